// Calendar captions. Covered by tests/dates/text_captions_test.cpp.
#include "dates/datecaptions.h"

#include "dates/calendars.h"
#include "dates/formatsettings.h"
#include "dates/localeformat.h"
#include "dates/runtimeformat.h"
#include "platform/locale.h"
#include "platform/shownform.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <memory>

namespace {

bool isGregorianId(int id) {
    return id == 1 || id == 2 || (id >= 9 && id <= 12);
}

// The first day of x's month in the table's calendar, with x's time.
TDateTime firstOfMonth(const TcxCustomCalendarTable& table, TDateTime x, TcxEraDateTime& r) {
    r = table.Split(x);
    r.Day = 1;
    return table.Compose(r);
}

// The table given, else the locale's own, which the holder frees.
const TcxCustomCalendarTable& tableOrLocale(const TcxCustomCalendarTable* table,
                                            std::unique_ptr<TcxCustomCalendarTable>& holder) {
    if (table)
        return *table;
    holder = CreateLocaleCalendarTable();
    return *holder;
}

// The first character of a name as a reader sees it, with the marks that belong
// to it: "सो" of "सो", never the bare "स".
// The numbers of the captions in the digits of the locale's own formatter.
QString inLocaleDigits(const QString& text) {
    return platform::withDigits(text, platform::currentLocale().digits);
}

QString firstGrapheme(const QString& name) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? name.left(end) : QString();
}

bool hasDigit(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.begin(), codes.end(), [](uint c) { return QChar::isDigit(c); });
}

} // namespace

QString MonthNameText(const TcxCustomCalendarTable& table, TDateTime x) {
    TcxEraDateTime r;
    const TDateTime first = firstOfMonth(table, x, r);
    if (const auto text = dates::formatLocalePattern(QStringLiteral("MMMM"), first, table))
        return *text;
    const auto& names = formatSettings().longMonthNames;
    return r.Month >= 1 && r.Month <= 12 ? names[size_t(r.Month - 1)] : QString();
}

QString MonthNameOf(int year, int month, const TcxCustomCalendarTable& table) {
    if (!table.MonthInRange(year, month))
        return {};
    return MonthNameText(table, table.Compose(year, month, 1));
}

namespace {

QString yearText(const TcxCustomCalendarTable* table, TDateTime x) {
    std::unique_ptr<TcxCustomCalendarTable> holder;
    const TcxCustomCalendarTable& t = tableOrLocale(table, holder);
    TcxEraDateTime r;
    const TDateTime first = firstOfMonth(t, x, r);
    if (const auto text = dates::formatLocalePattern(QStringLiteral("yyyy"), first, t))
        return *text;
    return QString::number(r.Year);
}

QString monthYearText(const TcxCustomCalendarTable* table, TDateTime x) {
    std::unique_ptr<TcxCustomCalendarTable> holder;
    const TcxCustomCalendarTable& t = tableOrLocale(table, holder);
    TcxEraDateTime r;
    const TDateTime first = firstOfMonth(t, x, r);
    // The locale's year-month pattern is that of its own calendar.
    const platform::LocaleSettings& locale = platform::currentLocale();
    const bool ownCalendar = locale.calendarType == t.CalendarId() ||
                             (isGregorianId(locale.calendarType) && isGregorianId(t.CalendarId()));
    if (ownCalendar && !locale.yearMonthPattern.isEmpty())
        if (const auto text = dates::formatLocalePattern(locale.yearMonthPattern, first, t))
            return *text;
    return MonthNameOf(r.Year, r.Month, t) + u' ' + yearText(&t, x);
}

} // namespace

QString MonthYearText(const TcxCustomCalendarTable* table, TDateTime x) {
    return inLocaleDigits(monthYearText(table, x));
}

QString YearText(const TcxCustomCalendarTable* table, TDateTime x) {
    return inLocaleDigits(yearText(table, x));
}

QString WeekDayLetter(int index, int /*charset*/) {
    // The texts are Unicode whatever the locale, so one rule serves every
    // script: the first whole character of the narrowest name that starts with a
    // letter. Taking the last character, as text in Chinese and Arabic code pages
    // once needed, gives the same "ء" for Tuesday and Wednesday in Arabic.
    if (index < 1 || index > 7)
        return {};
    const platform::LocaleSettings& locale = platform::currentLocale();
    const size_t day = size_t(index % 7); // the names start with Sunday
    // A few locales number the days in their narrow names ("7", "1" .. "6" in
    // az): a digit heads no column, so the next wider name gives the letter.
    for (const QString* name :
         {&locale.shortestDayNames[day], &locale.shortDayNames[day], &locale.longDayNames[day]}) {
        const QString letter = firstGrapheme(name->trimmed());
        if (!letter.isEmpty() && !hasDigit(letter))
            return letter;
    }
    return {};
}

QString DayNumberText(TDateTime x) {
    const auto table = CreateLocaleCalendarTable();
    if (const auto text = dates::formatLocalePattern(QStringLiteral("d"), x, *table))
        return inLocaleDigits(*text);
    return inLocaleDigits(dates::formatRuntime(QStringLiteral("d"), x));
}
