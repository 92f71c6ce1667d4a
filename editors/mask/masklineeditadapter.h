// Masked input on a QLineEdit: the adapter is the mode's text control and the
// filter that routes the line edit's keys, characters, pastes and cuts through
// the mode. Caret and selection changes the mode did not make (mouse, select
// all, program requests) are passed on as mouse actions, and text replaced
// from outside passes through the mask. Typed and pasted text is normalized
// (native digits, bidi marks, no-break spaces) before the mask sees it, and
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y step through the mode's undo history. Covered
// by tests/editors_mask/masklineeditadapter_widget_test.cpp and
// tests/editors_date/dateedit_mask_test.cpp.
#pragma once

#include "editors/mask/maskeditcustommode.h"
#include "platform/shownform.h"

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
    // The form the line edit shows the mode's text in (plain while none is
    // set); the caller keeps it alive as long as the adapter. text(), the
    // positions and setTextAndSelection speak of the mode's text.
    void setShownForm(const platform::ShownForm* form) { m_form = form; }

    QString text() const override;
    int selStart() const override;
    int selLength() const override;
    int caret() const override;
    void setTextAndSelection(const QString& text, int anchor, int caret) override;
    void setSelection(int anchor, int caret) override;

    // Pastes the clipboard text through the mask; cuts or deletes the
    // selection. A read-only line edit keeps its text (a cut only copies).
    void paste();
    void cut();
    void deleteSelection();

    // Undo and redo for the field's keys and context menu: the mode's history
    // while a mask is in use, the line edit's own otherwise.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

signals:
    // The mode changed the text on the user's behalf.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* key);
    bool handleEditCommand(QKeyEvent* key);
    bool handleCaretOrDeletion(QKeyEvent* key, bool shift);
    // Whether the key edits the text (typing, deleting, pasting, cutting, undo, redo).
    static bool changesText(const QKeyEvent* key);
    static bool isUndoKey(const QKeyEvent* key);
    static bool isRedoKey(const QKeyEvent* key);
    bool typeText(const QString& text);
    void forward(QKeyEvent* key);
    void externalTextChange();
    void selectionMoved();

    const platform::ShownForm& form() const;
    int shownPosition(int p) const;
    void showText(const QString& text);

    QLineEdit* m_edit;
    const platform::ShownForm* m_form = nullptr;
    std::unique_ptr<TcxMaskEditCustomMode> m_mode;
    int m_internal = 0; // changes made by the mode or the adapter itself
    bool m_forwarding = false;
};
