// The captions of the calendar's date buttons as localisable texts with fixed
// identifiers, kept like the smart words: a localisation replaces a text and
// the calendar reads the texts again whenever it builds its buttons.
// Covered by tests/editors_date/calendar_widget_test.cpp.
#pragma once

#include <QString>

enum TcxCalendarStringId : int {
    cxSDatePopupToday,
    cxSDatePopupNow,
    cxSDatePopupClear,
    cxSDatePopupOK,
};

inline constexpr int cxCalendarStringCount = 4;

// The current text: the localised one when set, else the built-in English one.
QString cxGetCalendarString(TcxCalendarStringId id);
QString cxGetDefaultCalendarString(TcxCalendarStringId id);
void cxSetCalendarString(TcxCalendarStringId id, const QString& text);
void cxResetCalendarStrings();
