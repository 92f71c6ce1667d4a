// The date edit's classic mask mode. Over the generated date-and-time mask
// (date-and-time kind, classic mask input) the time positions blank to '0'
// (the AM/PM position is never blanked), so an untouched time reads as
// zeros, and a character typed at an hour, minute, second or AM/PM position
// must also pass the time character rule (editors/date/timecharrule.h), which
// may rewrite the item itself. Anywhere else, and over any other mask, it is
// the plain classic mode.
// Covered by tests/editors_date/dateedit_datetime_test.cpp.
#pragma once

#include "editors/mask/maskeditstandardmode.h"

class TcxCustomDateEditProperties;

class TcxDateEditMaskStandardMode : public TcxMaskEditStandardMode {
public:
    // properties may be null (a mode that only formats); it must outlive the mode.
    TcxDateEditMaskStandardMode(IcxMaskTextTarget* editor,
                                const TcxCustomDateEditProperties* properties);

    QChar BlankAt(int position) const override;

protected:
    bool editorAcceptsChar(QChar& c, int position) override;

private:
    // Whether the time rules apply: the settings use the generated classic
    // date-and-time mask and this mode holds it.
    bool timeRulesApply() const;
    // Puts the caret at index i, or on the next editable position after it.
    void caretToEditable(int i);

    const TcxCustomDateEditProperties* m_properties;
};
