// The text and selection that a mask mode edits: a single-line text control
// seen through the few operations the modes need. The QLineEdit adapter
// (masklineeditadapter.h) and the test double of tests/editors_mask implement it.
// Covered by tests/editors_mask/mask_*.cpp.
#pragma once

#include <QString>

class IcxMaskTextTarget {
public:
    virtual ~IcxMaskTextTarget() = default;

    virtual QString text() const = 0;
    // The selection's start (the caret when nothing is selected) and length.
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    // The caret: one end of the selection.
    virtual int caret() const = 0;
    // An edit made on the user's behalf: the text is replaced and the selection
    // runs from anchor to caret; the control reports it as a user change.
    virtual void setTextAndSelection(const QString& text, int anchor, int caret) = 0;
    // Moves the selection without touching the text, for the mode's own
    // bookkeeping (no mouse-action notice follows).
    virtual void setSelection(int anchor, int caret) = 0;
};
