// Button captions of the calendar. Covered by tests/editors_date/calendar_widget_test.cpp.
#include "editors/date/calendarstrings.h"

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
        return QStringLiteral("Today");
    case cxSDatePopupNow:
        return QStringLiteral("Now");
    case cxSDatePopupClear:
        return QStringLiteral("Clear");
    case cxSDatePopupOK:
        return QStringLiteral("OK");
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
