// The main window "Transfer TALVON -----> TALVON-Export": its stored layout
// (positions, sizes, captions, font, tab order), the scaling of that layout to
// the measured text height, and the button that runs the transfer.
// Covered by tests/app and tests/e2e.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
class TcxDateEdit;

namespace app {

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // `screenDpi` 0 takes the screen's logical density.
    explicit TfrmMain(int screenDpi = 0, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The controls of the stored layout, under their stored names.
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    TcxDateEdit* dtaDataTransfer = nullptr;
    QStatusBar* stsBar = nullptr;
    QPushButton* btnIesiri = nullptr;

    // The status bar's one text; assigning shows it at once (the bar is
    // repainted before a blocking call can start).
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);

    // The measured text height and the factor the layout was scaled by (n/13).
    int textHeight() const { return m_textHeight; }
    // A stored position or size, scaled as the layout was.
    int scaled(int value) const;

    // The button's click handler.
    void btnIesiriClick(QObject* sender);
    // What a click runs; tests put their own action here.
    void setClickAction(std::function<void()> action) { m_clickAction = std::move(action); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutStatusBar();

    int m_textHeight = 13;
    QString m_statusText;
    std::function<void()> m_clickAction;
};

} // namespace app
