// Integer, month-name and Hebrew numeral reading for the calendar tables.
// Covered by tests/dates/cal_parse.cpp.
#include "dates/dateparse.h"

#include "dates/calendartable.h"
#include "dates/converterror.h"
#include "platform/locale.h"

#include <climits>

namespace dates {
namespace {

// Numeral values of U+05D0 alef .. U+05EA tav, final forms included.
constexpr int hebrewLetterValues[27] = {
    1,   2,   3,   4,   5,  6,  7,  8, 9, 10, // alef .. yod
    20,  20,  30,  40,  40, 50, 50, // final kaf, kaf, lamed, final mem, mem, final nun, nun
    60,  70,  80,  80,  90, 90,     // samekh, ayin, final pe, pe, final tsadi, tsadi
    100, 200, 300, 400,             // qof, resh, shin, tav
};
// A code unit u in alef..tav maps to entry u - hebrewAlef of hebrewLetterValues, so these two
// bounds keep that index inside its 27 entries.
constexpr char16_t hebrewAlef = 0x05D0;
constexpr char16_t hebrewTav = 0x05EA;
constexpr char16_t geresh = 0x05F3;
constexpr char16_t gershayim = 0x05F4;

// Any code unit up to U+0020 is blank, control characters included; Unicode spaces above it are
// not.
bool isBlank(QChar c) {
    return c.unicode() <= 0x20;
}

} // namespace

// Blanks are trimmed from both ends and one sign is taken before the digits. Each digit is added
// into a long long that may reach INT_MAX + 1, so the sum cannot overflow and "-2147483648" still
// reaches INT_MIN, while "2147483648" passes the loop and fails the final range check.
int parseInteger(const QString& text) {
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (i < end && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // fail always throws; its int return type only lets each failure site read as return fail().
    const auto fail = [&text]() -> int {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    };
    // An empty, all-blank or sign-only text fails here.
    if (i == end)
        return fail();
    long long value = 0;
    for (; i < end; ++i) {
        const char16_t c = text[i].unicode();
        // Only ASCII digits are read; other Unicode digits fail.
        if (c < u'0' || c > u'9')
            return fail();
        value = value * 10 + (c - u'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return fail();
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return fail();
    return static_cast<int>(value);
}

// Months are tried in order 1..12, so a text naming two months gives the lower.
int localeMonthIndex(const QString& text) {
    const platform::LocaleSettings& locale = platform::currentLocale();
    for (int i = 0; i < 12; ++i) {
        const QString& longName = locale.longMonthNames[static_cast<size_t>(i)];
        const QString& shortName = locale.shortMonthNames[static_cast<size_t>(i)];
        // An unset name must not match an empty text.
        if ((!longName.isEmpty() && text.compare(longName, Qt::CaseInsensitive) == 0) ||
            (!shortName.isEmpty() && text.compare(shortName, Qt::CaseInsensitive) == 0))
            return i + 1;
    }
    return 0;
}

int twoDigitYearMax(int calendarId) {
    const auto& windows = platform::currentLocale().twoDigitYearMax;
    const auto it = windows.find(calendarId);
    // Without a window for the calendar, two-digit years are placed in the hundred years ending
    // 2029.
    return it != windows.end() ? it->second : 2029;
}

// Letters outside alef..tav, geresh and gershayim among them, add nothing, so the marks of a
// printed numeral do not change its value.
int hebrewNumeralValue(const QString& text) {
    int sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= hebrewAlef && u <= hebrewTav)
            sum += hebrewLetterValues[u - hebrewAlef];
    }
    return sum;
}

QString hebrewNumeralText(int value) {
    static const char16_t ones[] = {0,      0x05D0, 0x05D1, 0x05D2, 0x05D3,
                                    0x05D4, 0x05D5, 0x05D6, 0x05D7, 0x05D8};
    static const char16_t tens[] = {0,      0x05D9, 0x05DB, 0x05DC, 0x05DE,
                                    0x05E0, 0x05E1, 0x05E2, 0x05E4, 0x05E6};
    static const char16_t hundreds[] = {0, 0x05E7, 0x05E8, 0x05E9, 0x05EA};
    if (value < 1 || value > 999)
        return QString();
    QString letters;
    // Hundreds above 400 repeat the last entry: 900 gives h = 9, two 400 entries leave h = 1, then
    // hundreds[1].
    int h = value / 100;
    while (h > 4) {
        letters += QChar(hundreds[4]);
        h -= 4;
    }
    if (h > 0)
        letters += QChar(hundreds[h]);
    // Only the last two digits decide the 15 and 16 spelling, so 315 takes it too.
    const int rest = value % 100;
    if (rest == 15 || rest == 16) {
        // Yod-he and yod-vav spell divine names; tet-vav and tet-zayin are written.
        letters += QChar(ones[9]);
        // ones[9] then ones[rest - 9] writes 15 as 9 + 6 and 16 as 9 + 7.
        letters += QChar(ones[rest - 9]);
    } else {
        if (rest / 10 > 0)
            letters += QChar(tens[rest / 10]);
        if (rest % 10 > 0)
            letters += QChar(ones[rest % 10]);
    }
    if (letters.size() == 1)
        return letters + QChar(geresh);
    return letters.left(letters.size() - 1) + QChar(gershayim) + letters.right(1);
}

QString calendarMonthName(const TcxCustomCalendarTable& table, int year, int month) {
    if (!table.MonthInRange(year, month))
        return QString();
    const platform::LocaleSettings& locale = platform::currentLocale();
    // The locale's names are those of its own calendar.
    if (locale.calendarType != table.CalendarId())
        return QString();
    // A 13-month year reads longMonthNamesLeap by month - 1; other years stop at month 12 before
    // longMonthNames is indexed.
    if (table.MonthCount(year) == 13) {
        const QString& name = locale.longMonthNamesLeap[static_cast<size_t>(month - 1)];
        return name;
    }
    if (month > 12)
        return QString();
    return locale.longMonthNames[static_cast<size_t>(month - 1)];
}

} // namespace dates
