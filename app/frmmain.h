// The main window "Transfer TALVON -----> TALVON-Export": its stored layout
// (positions, sizes, captions, font, tab order), the scaling of that layout to
// the measured text height, and the button that runs the transfer.
// Covered by tests/app and tests/e2e.
#pragma once

#include "app/deploymentsettings.h"
#include "app/transferaction.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;
class TcxDateEdit;

namespace app {

class TfrmMain : public QWidget, private TransferView {
    Q_OBJECT
public:
    // `settings` are the deployment values the transfer connects with;
    // `screenDpi` 0 takes the screen's logical density.
    explicit TfrmMain(DeploymentSettings settings = {}, int screenDpi = 0,
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The controls of the stored layout, under their stored names.
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    TcxDateEdit* dtaDataTransfer = nullptr;
    QStatusBar* stsBar = nullptr;
    QPushButton* btnIesiri = nullptr;
    // The connection and the transfer dataset; nothing connects until a press.
    std::unique_ptr<data::TADOConnection> connTalvonExport;
    std::unique_ptr<data::TADODataSet> cmdTransfer;

    // The status bar's one text; assigning shows it at once (the bar is
    // repainted before a blocking call can start).
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text) override;

    // The measured text height and the factor the layout was scaled by (n/13).
    int textHeight() const { return m_textHeight; }
    // A stored position or size, scaled as the layout was.
    int scaled(int value) const;

    // The button's click handler: the transfer. A click while a transfer runs
    // is dropped.
    void btnIesiriClick(QObject* sender);
    bool transferRunning() const { return m_transferRunning; }
    // Replaces what a click runs (tests of the window alone).
    void setClickAction(std::function<void()> action) { m_clickAction = std::move(action); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double transferDate() const override;
    void runBlocking(const std::function<void()>& call) override;
    void pressed();
    void layoutStatusBar();
    void setUpFontAndColours(int screenDpi);
    void createLabels();
    void createDateField();
    void createStatusBar();

    DeploymentSettings m_settings;
    int m_textHeight = 13;
    QString m_statusText;
    std::function<void()> m_clickAction;
    bool m_painted = false;
    bool m_transferRunning = false;
    bool m_closeAfterTransfer = false;
};

} // namespace app
