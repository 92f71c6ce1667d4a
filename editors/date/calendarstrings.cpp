// Button captions of the calendar, translated for the current language. Covered by
// tests/editors_date/calendar_widget_test.cpp and tests/i18n/translations_test.cpp.
#include "editors/date/calendarstrings.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace {

std::array<std::optional<QString>, cxCalendarStringCount>& localised() {
    static std::array<std::optional<QString>, cxCalendarStringCount> texts;
    return texts;
}

bool validId(TcxCalendarStringId id) {
    return id >= 0 && id < cxCalendarStringCount;
}

} // namespace

QString cxGetDefaultCalendarString(TcxCalendarStringId id) {
    switch (id) {
    case cxSDatePopupToday:
        return QCoreApplication::translate("TcxCalendar", "Today");
    case cxSDatePopupNow:
        return QCoreApplication::translate("TcxCalendar", "Now");
    case cxSDatePopupClear:
        return QCoreApplication::translate("TcxCalendar", "Clear");
    case cxSDatePopupOK:
        return QCoreApplication::translate("TcxCalendar", "OK");
    }
    return {};
}

QString cxGetCalendarString(TcxCalendarStringId id) {
    if (validId(id) && localised()[size_t(id)])
        return *localised()[size_t(id)];
    return cxGetDefaultCalendarString(id);
}

void cxSetCalendarString(TcxCalendarStringId id, const QString& text) {
    if (validId(id))
        localised()[size_t(id)] = text;
}

void cxResetCalendarStrings() {
    localised().fill(std::nullopt);
}
