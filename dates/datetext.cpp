// Smart input, text to date and date to text. Covered by
// tests/dates/text_smart_test.cpp, text_convert_test.cpp, text_format_test.cpp
// and fuzz/datetext.
#include "dates/datetext.h"

#include "dates/calendarparse.h"
#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/dateparse.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "dates/localeformat.h"
#include "dates/localeparse.h"
#include "dates/runtimeformat.h"
#include "dates/smartwords.h"
#include "platform/clock.h"
#include "platform/inputtext.h"
#include "platform/locale.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

// The platform's date formatter writes into a buffer of this many characters.
constexpr qsizetype maxFormattedLength = 100;
// Candidates outside a 32-bit day count are no dates.
constexpr double dayCountLimit = 2147483647.0;

bool isBlank(QChar c) {
    return c.unicode() <= 0x20;
}

// Trimmed of characters up to U+0020, the runtime's rule (QString::trimmed
// would also take Unicode spaces and leave control characters).
QString trimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// The date of the word with the given index at the clock reading `now`. The
// clock is read once by the caller so that day and time of day agree.
TDateTime wordDate(int index, const platform::LocalDateTime& now) {
    const TDateTime t = dates::encodeDate(now.year, now.month, now.day);
    int year, month, day;
    dates::decodeDate(t, year, month, day);
    switch (index) {
    case cxSDateToday:
        return t;
    case cxSDateYesterday:
        return t - 1;
    case cxSDateTomorrow:
        return t + 1;
    case cxSDateBOM:
        return dates::encodeDate(year, month, 1);
    case cxSDateEOM:
        return dates::encodeDate(year, month, GregorianMonthDays(year, month));
    case cxSDateNow:
        return dates::joinDayAndTime(
            dates::dayNumber(t),
            dates::encodeTime(now.hour, now.minute, now.second, now.millisecond));
    default:
        break;
    }
    if (index >= cxSDateSunday && index <= cxSDateSaturday) {
        const int weekday = dates::dayOfWeekIndex(t) + 1;  // Sunday 1 .. Saturday 7
        const int d = index - cxSDateSunday + 1 - weekday; // -6..6
        return d >= 0 ? t + d : t + 7 + d;
    }
    // cxSDateFirst .. cxSDateSeventh: the days of the current week.
    const int position = GlobalFormatController()->DayIndexInWeek(t); // 0..6
    return t - (position - (index - cxSDateFirst));
}

// Whether a text that is no date form may still be read as a plain number of
// days. Text typed into a date field may not: there a lone number is a date cut
// short ("17." with month and year still to come), not day 17 of 1900.
enum class NumberReading { Allowed, Refused };

// The platform parse with the runtime's fallbacks: the short-date reader, then
// (when allowed) the text as a number. Raises EConvertError when all fail.
TDateTime platformParse(const QString& text, NumberReading numbers) {
    TDateTime result;
    if (dates::platformTextToDate(text, result))
        return result;
    if (numbers == NumberReading::Refused)
        return dates::runtimeStrToDate(text);
    try {
        return dates::runtimeStrToDate(text);
    } catch (const EConvertError&) {
    }
    return dates::runtimeStrToFloatDate(text);
}

// The smart conversion: a smart word, else the locale's date form; the null
// date for anything else and for a date outside years 1..9999.
TDateTime smartTextToDate(const QString& text, NumberReading numbers) {
    try {
        QString s = trimBlanks(platform::normalizeInputText(text));
        if (s.isEmpty())
            return NullDate;
        if (!IsGregorianCalendar())
            return dates::calendarTextToDate(s);
        TDateTime candidate;
        if (!SmartWordToDate(s, candidate)) {
            CleanDateText(s, true);
            candidate = platformParse(s, numbers);
        }
        if (!(candidate < dayCountLimit) || !(candidate > -dayCountLimit - 1))
            return NullDate;
        int year, month, day;
        dates::decodeDate(candidate, year, month, day);
        if (day == 0 || year > MaxYear)
            return NullDate;
        return candidate;
    } catch (const std::exception&) {
        return NullDate;
    }
}

// The platform's general date-to-text conversion: the runtime's short date and,
// with a time of day, its long time; "" outside the days the runtime can
// decompose (years 1..9999). Years before MinYear are dates too: a date typed
// as 15.04.0008 must not be shown as an empty field.
QString generalDateText(TDateTime x) {
    if (!(x >= dates::firstDecomposableDay && x < dates::endOfDecomposableDays))
        return {};
    QString text = dates::formatRuntime(QStringLiteral("ddddd"), x);
    if (TimePart(x) != 0)
        text += u' ' + dates::formatRuntime(QStringLiteral("tt"), x);
    return text;
}

std::optional<QString> formatWithinBuffer(const QString& pattern, TDateTime x,
                                          const TcxCustomCalendarTable& table) {
    auto text = dates::formatLocalePattern(pattern, x, table);
    if (text && text->size() > maxFormattedLength)
        return std::nullopt;
    return text;
}

void replaceCaseless(QString& text, const QString& literal) {
    qsizetype at = text.indexOf(literal, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        text.replace(at, literal.size(), QString(literal.size(), u' '));
        at = text.indexOf(literal, at + literal.size(), Qt::CaseInsensitive);
    }
}

} // namespace

bool SmartWordToDate(const QString& text, TDateTime& date) {
    const auto words = cxSmartWords();
    std::array<int, cxSmartWordCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&words](int a, int b) {
        if (words[a].size() != words[b].size())
            return words[a].size() > words[b].size();
        return words[a].compare(words[b], Qt::CaseInsensitive) > 0;
    });
    int index = -1;
    qsizetype length = 0;
    for (int candidate : order) {
        const QString& word = words[candidate];
        // An empty translation would match every text.
        if (word.isEmpty() || text.size() < word.size())
            continue;
        if (QStringView(text).left(word.size()).compare(word, Qt::CaseInsensitive) == 0) {
            index = candidate;
            length = word.size();
            break;
        }
    }
    if (index < 0)
        return false;
    date = wordDate(index, platform::now());

    const QString rest = trimBlanks(text.mid(length));
    if (rest.size() >= 2 && (rest[0] == u'+' || rest[0] == u'-')) {
        try {
            const std::int64_t n = dates::parseInteger(trimBlanks(rest.mid(1)));
            date = dates::shiftDays(date, rest[0] == u'+' ? n : -n);
        } catch (const EConvertError&) {
            // A malformed offset leaves the word's own date.
        }
    }
    return true;
}

TDateTime TextToDateSmart(const QString& text) {
    return smartTextToDate(text, NumberReading::Allowed);
}

bool TryTextToDateSmart(const QString& text, TDateTime& date) {
    date = TextToDateSmart(text);
    return date != NullDate;
}

bool TryTextToDate(const QString& text, TDateTime& date) {
    date = NullDate;
    try {
        QString s = platform::normalizeInputText(text);
        if (IsGregorianCalendar()) {
            CleanDateText(s, true);
            date = platformParse(s, NumberReading::Allowed);
        } else {
            date = dates::calendarTextToDate(s);
        }
        return true;
    } catch (const std::exception&) {
        date = NullDate;
        return false;
    }
}

void CleanDateText(QString& text, bool replaceSeparators) {
    const platform::LocaleSettings& locale = platform::currentLocale();
    QStringList keep;
    if (replaceSeparators) {
        keep << locale.dateSeparator.left(1) << locale.timeSeparator.left(1)
             << (locale.amDesignator.isEmpty() ? QStringLiteral("am") : locale.amDesignator)
             << (locale.pmDesignator.isEmpty() ? QStringLiteral("pm") : locale.pmDesignator);
    } else {
        const FormatSettings& settings = formatSettings();
        keep << QString(settings.dateSeparator) << QString(settings.timeSeparator)
             << settings.timeAMString << settings.timePMString;
    }
    for (QString& entry : keep)
        entry = entry.trimmed().toUpper();

    const TcxFormatController* controller = GlobalFormatController();
    for (const TcxDateTimeFormatInfo* info :
         {&controller->DateFormatInfo(), &controller->TimeFormatInfo()}) {
        for (const TcxDateTimeFormatItem& item : info->Items) {
            if (item.Kind != dtikLiteral)
                continue;
            const QString literal = item.Data.trimmed().toUpper();
            if (!literal.isEmpty() && !keep.contains(literal))
                replaceCaseless(text, literal);
        }
    }

    text = trimBlanks(text);
    QString collapsed;
    collapsed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && isBlank(text[i]) && isBlank(text[i - 1]))
            continue; // a run keeps its first character
        collapsed += text[i];
    }
    text = collapsed;

    if (replaceSeparators && !locale.dateSeparator.isEmpty())
        text.replace(locale.dateSeparator[0], u' ');
}

QString DateToText(bool forEditing, bool withTime, bool fourDigitYear, TDateTime x) {
    if (x == NullDate)
        return {};
    const platform::LocaleSettings& locale = platform::currentLocale();
    const auto table = CreateLocaleCalendarTable();
    if (!IsGregorianCalendar(table.get())) {
        auto text = formatWithinBuffer(locale.shortDatePattern, x, *table);
        // A day the table cannot hold has no text in its calendar; the
        // Gregorian fallback reads back through the calendar parse.
        if (!text)
            return dates::gregorianFallbackText(x);
        if (TimePart(x) > 0)
            *text += u' ' + dates::formatRuntime(formatSettings().longTimeFormat, x);
        return *text;
    }
    if (forEditing) {
        const TcxFormatController* controller = GlobalFormatController();
        return withTime ? dates::formatRuntime(controller->DateTimeEditTextFormat(), x)
                        : dates::formatRuntime(controller->DateEditTextFormat(), DatePart(x));
    }
    QString pattern = locale.shortDatePattern;
    if (fourDigitYear) {
        const QString lower = pattern.toLower();
        if (lower.contains(QLatin1String("yy")) && !lower.contains(QLatin1String("yyy"))) {
            const qsizetype at = lower.indexOf(QLatin1String("yy"));
            pattern.insert(at + 2, QString(2, pattern[at]));
        }
    }
    auto text = formatWithinBuffer(pattern, x, *table);
    if (!text)
        return generalDateText(x);
    if (TimePart(x) != 0) {
        const auto time = formatWithinBuffer(locale.longTimePattern, x, *table);
        if (!time)
            return generalDateText(x);
        *text += u' ' + *time;
    }
    return *text;
}

namespace dates {

QString dateFieldText(TDateTime value) {
    QString text = DateToText(false, false, false, DatePart(value));
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool dateFieldCommit(const QString& text, TDateTime& value) {
    value = smartTextToDate(text, NumberReading::Refused);
    return value != NullDate;
}

} // namespace dates
