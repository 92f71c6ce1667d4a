// Date to text: DateToText's flags and fallbacks, the locale-pattern formatter
// and the runtime pattern language of the edit text formats.
#include "text_fixture.h"

#include "dates/calendars.h"
#include "dates/datetext.h"
#include "dates/localeformat.h"
#include "dates/runtimeformat.h"

using namespace text_test;

namespace {

// Adds nothing to TextTest, so each test starts on the dotted dd.MM.yyyy locale with the clock
// fixed, and TearDown puts the saved locale back even after a test switches to an ICU locale.
class FormatTextTest : public TextTest {};

TEST_F(FormatTextTest, NullDateIsEmptyForEveryFlag) {
    // The empty id keeps the fixture's dotted locale and the second id switches to ICU's Japanese
    // era calendar, so the null date is checked under a Gregorian and a non-Gregorian calendar.
    for (const char* id : {"", "ja_JP@calendar=japanese"}) {
        if (*id)
            useIcuLocale(id);
        // The three low bits of flags cover all eight combinations of forEditing, withTime and
        // fourDigitYear; for example flags 5 is forEditing and fourDigitYear without withTime.
        for (int flags = 0; flags < 8; ++flags)
            EXPECT_EQ(DateToText(flags & 1, flags & 2, flags & 4, NullDate), QString())
                << id << " flags " << flags;
    }
}

TEST_F(FormatTextTest, DisplayAndEditingForms) {
    struct Case {
        bool forEditing, withTime, fourDigitYear;
        TDateTime x;
        const char* expected;
    };
    // The fraction of x is the time of day: 39448.75 is 1 January 2008 at 18:00, and -1.25 is read
    // as the day 29.12.1899 plus a quarter day, 06:00.
    const Case cases[] = {
        {false, false, false, 39448.0, "01.01.2008"},
        // The display form shows any time of day, whatever the with-time flag.
        {false, false, false, 39448.75, "01.01.2008 18:00:00"},
        {false, true, false, 39448.75, "01.01.2008 18:00:00"},
        // Editing: the date edit text format drops the time, the date-time one keeps it.
        {true, false, false, 39448.75, "01.01.2008"},
        {true, true, false, 39448.75, "01.01.2008 18:00:00"},
        {true, true, false, 39448.0, "01.01.2008 00:00:00"},
        // Before 1900 the time still reads forward from midnight.
        {false, false, false, -1.25, "29.12.1899 06:00:00"},
        {true, true, false, -1.25, "29.12.1899 06:00:00"},
        {false, false, false, ymd(9999, 12, 31), "31.12.9999"},
    };
    // The three flags stream as digits such as "110" before the value, which names the failing
    // case in the message.
    for (const Case& c : cases)
        EXPECT_EQ(DateToText(c.forEditing, c.withTime, c.fourDigitYear, c.x),
                  QString::fromUtf8(c.expected))
            << c.forEditing << c.withTime << c.fourDigitYear << " " << c.x;
}

TEST_F(FormatTextTest, FourDigitYearWidensATwoDigitYearPattern) {
    platform::LocaleSettings l = dottedLocale();
    l.shortDatePattern = QStringLiteral("dd.MM.yy");
    useLocale(l);
    // Without fourDigitYear the locale's yy is used as it stands, so the year shows as "08".
    EXPECT_EQ(DateToText(false, false, false, 39448.0), QStringLiteral("01.01.08"));
    EXPECT_EQ(DateToText(false, false, true, 39448.0), QStringLiteral("01.01.2008"));
    // Only the unquoted yy is widened; the quoted 'yy' is literal text and comes out as "yy"
    // unchanged.
    l.shortDatePattern = QStringLiteral("yy/M/d 'yy'");
    useLocale(l);
    EXPECT_EQ(DateToText(false, false, true, 39448.0), QStringLiteral("2008/1/1 yy"));
    // Already four digits, or a single y: left alone.
    l.shortDatePattern = QStringLiteral("d.M.yyyy");
    useLocale(l);
    EXPECT_EQ(DateToText(false, false, true, 39448.0), QStringLiteral("1.1.2008"));
    l.shortDatePattern = QStringLiteral("d.M.y");
    useLocale(l);
    EXPECT_EQ(DateToText(false, false, true, 39448.0), QStringLiteral("1.1.8"));
}

// These patterns come from ICU's locale data, so the expected texts follow ICU: the Japanese
// locale writes the era and era year (H20) and the Thai locale writes its own calendar's year
// (2551).
TEST_F(FormatTextTest, RealLocales) {
    useIcuLocale("en_US");
    EXPECT_EQ(DateToText(false, false, false, 39522.5), QStringLiteral("3/15/2008 12:00:00 PM"));
    EXPECT_EQ(DateToText(false, false, true, 39522.0), QStringLiteral("3/15/2008"));
    // The editing form pads month and day ("03/15/2008") where the display form does not
    // ("3/15/2008"), so the edit text format is not the locale's short date pattern.
    EXPECT_EQ(DateToText(true, false, false, 39522.5), QStringLiteral("03/15/2008"));
    EXPECT_EQ(DateToText(true, true, false, 39522.5), QStringLiteral("03/15/2008 12:00:00 PM"));
    useIcuLocale("hu_HU");
    EXPECT_EQ(DateToText(false, false, false, 39522.0), QStringLiteral("2008. 03. 15."));
    useIcuLocale("ko_KR");
    EXPECT_EQ(DateToText(false, false, false, 39522.0), QStringLiteral("2008. 3. 15."));
    useIcuLocale("ja_JP@calendar=japanese");
    EXPECT_EQ(DateToText(false, false, false, 39522.0), QStringLiteral("H20/3/15"));
    // Non-Gregorian: the runtime's long time follows a time of day.
    EXPECT_EQ(DateToText(false, false, false, 39522.75), QStringLiteral("H20/3/15 18:00:00"));
    useIcuLocale("th_TH");
    EXPECT_EQ(DateToText(false, false, false, 39522.0), QStringLiteral("15/3/2551"));
}

TEST_F(FormatTextTest, EveryDayOfTheRuntimeHasATextThatReadsBack) {
    // Before year 100 the Gregorian table has no record; the runtime's short
    // date format writes the day with four year digits all the same.
    for (const TDateTime x : {ymd(1, 1, 1), ymd(8, 4, 15), ymd(50, 1, 1), ymd(99, 12, 31)}) {
        // Ten characters means dd.MM plus four year digits, e.g. "15.04.0008" for year 8.
        const QString text = DateToText(false, false, false, x);
        EXPECT_EQ(text.size(), 10) << text.toStdString();
        // Each text is read back through the smart conversion and must give the same day.
        EXPECT_EQ(TextToDateSmart(text), x) << text.toStdString();
    }
    EXPECT_EQ(DateToText(false, false, false, ymd(8, 4, 15)), QStringLiteral("15.04.0008"));
    EXPECT_EQ(DateToText(false, false, false, ymd(100, 1, 1)), QStringLiteral("01.01.0100"));
    // Past 9999 there is no date to write.
    EXPECT_EQ(DateToText(false, false, false, 3e6), QString());
}

TEST_F(FormatTextTest, LocalePatternLetters) {
    platform::LocaleSettings l = dottedLocale();
    l.amDesignator = QStringLiteral("a.m.");
    l.pmDesignator = QStringLiteral("p.m.");
    useLocale(l);
    // The table takes its names from the current locale, so it is built after useLocale has set
    // the a.m. and p.m. designators.
    const auto table = CreateLocaleCalendarTable();
    // 14:07:09 exercises both hour forms: h gives 2, H gives 14.
    const TDateTime x = ymdhm(2008, 3, 5, 14, 7, 9); // a Wednesday
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // "t" writes the first character of the designator ("p") and "tt" the whole of it; text in
    // single quotes is literal and a doubled quote writes one quote.
    const Case cases[] = {
        {"d dd ddd dddd", "5 05 Wed Wednesday"},
        {"M MM MMM MMMM", "3 03 Mar March"},
        {"y yy yyyy", "8 08 2008"},
        {"g yyyy", "AD 2008"},
        {"h hh H HH m mm s ss", "2 02 14 14 7 07 9 09"},
        {"t tt", "p p.m."},
        {"'d''MM' ''yyyy", "d'MM '2008"},
        {"dd 'de' MMMM", "05 de March"},
        {"yyyy年M月d日", "2008年3月5日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dates::formatLocalePattern(QString::fromUtf8(c.pattern), x, *table),
                  QString::fromUtf8(c.expected))
            << c.pattern;
    // Midnight in 12-hour form writes 12, not 0.
    EXPECT_EQ(dates::formatLocalePattern(QStringLiteral("h tt"), ymdhm(2008, 3, 5, 0, 30), *table),
              QStringLiteral("12 a.m."));
    // Month names of another calendar are unknown to a Gregorian locale.
    const auto hijri = CreateCalendarTable(platform::CAL_HIJRI);
    // The result is tested as a truth value: it is false when the pattern asks for month names the
    // Hijri table lacks, while a purely numeric pattern still succeeds.
    EXPECT_FALSE(dates::formatLocalePattern(QStringLiteral("MMMM"), x, *hijri));
    EXPECT_TRUE(dates::formatLocalePattern(QStringLiteral("d/M/yyyy"), x, *hijri));
}

TEST_F(FormatTextTest, RuntimePatternLanguage) {
    // 0.123 / 86400 of a day adds 123 milliseconds, which the z and zzz cases read back.
    const TDateTime x = ymdhm(2008, 3, 15, 14, 5, 9) + 0.123 / 86400; // a Saturday
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // In the runtime language mm directly after an hour means minutes, otherwise the month; "/"
    // and ":" are written as the locale's separators, which is why "dd/mm/yyyy" gives
    // "15.03.2008".
    const Case cases[] = {
        {"dd/mm/yyyy", "15.03.2008"},
        {"d/m/yy", "15.3.08"},
        {"ddd dddd mmm mmmm", "Sat Saturday Mar March"},
        {"DD/MM/YYYY", "15.03.2008"},
        {"hh:nn:ss", "14:05:09"},
        {"hh:mm", "14:05"},
        {"h:n:s.zzz z", "14:5:9.123 123"},
        {"h:nn am/pm", "2:05 pm"},
        {"h:nn AM/PM", "2:05 PM"},
        {"h:nn a/p", "2:05 p"},
        {"hh:nn ampm", "02:05 PM"},
        {"'dd' \"mm\" dd", "dd mm 15"},
        {"dd' 'mm", "15 03"},
        {"ddddd", "15.03.2008"},
        {"t", "14:05"},
        {"tt", "14:05:09"},
        {"c", "15.03.2008 14:05:09"},
        {"aaa aaaa", "Sat Saturday"},
        {"x%-", "x%-"},
    };
    // The current locale is the dotted one here, which supplies the separators and the c, t and tt
    // forms.
    for (const Case& c : cases)
        EXPECT_EQ(dates::formatRuntime(QString::fromUtf8(c.pattern), x),
                  QString::fromUtf8(c.expected))
            << c.pattern;
    // As with the locale formatter, hour 0 under am/pm is written 12.
    EXPECT_EQ(dates::formatRuntime(QStringLiteral("h am/pm"), ymdhm(2008, 3, 15, 0, 30)),
              QStringLiteral("12 am"));
    // With a zero time of day, "c" writes the date alone.
    EXPECT_EQ(dates::formatRuntime(QStringLiteral("c"), 39522.0), QStringLiteral("15.03.2008"));
    // An unterminated quote runs to the end.
    EXPECT_EQ(dates::formatRuntime(QStringLiteral("yyyy 'text"), x), QStringLiteral("2008 text"));
}

TEST_F(FormatTextTest, RuntimeEraSpecifiersUseTheLocaleCalendar) {
    // Era (g) and era year (e) come from the current locale's calendar, so the Japanese locale
    // must be active before formatting.
    useIcuLocale("ja_JP@calendar=japanese");
    EXPECT_EQ(dates::formatRuntime(QStringLiteral("g e/mm/dd"), 39522.0),
              QStringLiteral("H 20/03/15"));
}

} // namespace
