// Masked input on a QLineEdit: the adapter is the mode's text control and the
// filter that routes the line edit's keys, characters, pastes and cuts through
// the mode. Caret and selection changes the mode did not make (mouse, select
// all, program requests) are passed on as mouse actions, and text replaced
// from outside passes through the mask. Covered by
// tests/editors_date/dateedit_mask_test.cpp.
#pragma once

#include "editors/mask/maskeditcustommode.h"

#include <QObject>
#include <memory>

class QKeyEvent;
class QLineEdit;

class TcxMaskLineEditAdapter : public QObject, public IcxMaskTextTarget {
    Q_OBJECT
public:
    explicit TcxMaskLineEditAdapter(QLineEdit* edit);
    ~TcxMaskLineEditAdapter() override;

    // Takes the mode (none: plain input) and passes the shown text to it.
    void setMode(std::unique_ptr<TcxMaskEditCustomMode> mode);
    TcxMaskEditCustomMode* mode() const { return m_mode.get(); }
    bool maskInUse() const;

    QString text() const override;
    int selStart() const override;
    int selLength() const override;
    int caret() const override;
    void setTextAndSelection(const QString& text, int anchor, int caret) override;
    void setSelection(int anchor, int caret) override;

    // Pastes the clipboard text through the mask; cuts the selection.
    void paste();
    void cut();

signals:
    // The mode changed the text on the user's behalf.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* key);
    bool typeText(const QString& text);
    void forward(QKeyEvent* key);
    void externalTextChange();
    void selectionMoved();

    QLineEdit* m_edit;
    std::unique_ptr<TcxMaskEditCustomMode> m_mode;
    int m_internal = 0; // changes made by the mode or the adapter itself
    bool m_forwarding = false;
};
