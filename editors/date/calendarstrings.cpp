// Button captions of the calendar, translated for the current language. Covered by
// tests/editors_date/calendar_widget_test.cpp and tests/i18n/translations_test.cpp.
#include "editors/date/calendarstrings.h"

#include "platform/translations.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace {

// Replaced captions; user-interface thread only, like the calendar.
std::array<std::optional<QString>, cxCalendarStringCount>& localised() {
    static std::array<std::optional<QString>, cxCalendarStringCount> texts;
    return texts;
}

bool validId(TcxCalendarStringId id) {
    return id >= 0 && id < cxCalendarStringCount;
}

// Our catalogue's text where it has one (Romanian, German), else the word the
// platform translates for the user's language, else the English text.
QString fixedText(const char* source, platform::PlatformText word) {
    if (QString own = platform::ownTranslation("TcxCalendar", source); !own.isEmpty())
        return own;
    if (QString text = platform::platformText(word); !text.isEmpty())
        return text;
    return QString::fromLatin1(source);
}

} // namespace

QString cxGetDefaultCalendarString(TcxCalendarStringId id) {
    switch (id) {
    case cxSDatePopupToday:
        return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Today"), platform::PlatformText::Today);
    case cxSDatePopupNow:
        return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Now"), platform::PlatformText::Now);
    case cxSDatePopupClear:
        return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Clear"), platform::PlatformText::Clear);
    case cxSDatePopupOK:
        return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "OK"), platform::PlatformText::Ok);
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
