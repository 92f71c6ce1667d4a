// Smart input: the twenty words with offsets, and TextToDateSmart's checks and
// fallbacks, today fixed at Wednesday 12 March 2008 in a dd.MM.yyyy locale whose
// week starts on Monday.
#include "text_fixture.h"

#include "dates/datetext.h"

using namespace text_test;

namespace {

struct SmartCase {
    const char* text;
    TDateTime expected;
};

class SmartInputTest : public TextTest {};

TEST_F(SmartInputTest, WordsOffsetsAndDatesOfTheEditCaseList) {
    const SmartCase cases[] = {
        {"today", 39519.0},
        {"TODAY", 39519.0},
        {"  today  ", 39519.0},
        {"\ttoday\n", 39519.0},
        {"yesterday", 39518.0},
        {"tomorrow+3", 39523.0},
        {"today + 7", 39526.0},
        {"today+7", 39526.0},
        {"today-0012", 39507.0},
        {"TOMORROW - 2", 39518.0},
        // Malformed offsets leave the word's date.
        {"today+x", 39519.0},
        {"today+", 39519.0},
        {"today+7x", 39519.0},
        {"todayx", 39519.0},
        {"today 7", 39519.0},
        // Weekdays: the nearest on or after today.
        {"Monday", 39524.0},
        {"Wednesday", 39519.0},
        {"Tuesday", 39525.0},
        {"Sunday", 39523.0},
        {"saturday-7", 39515.0},
        {"Mondays", 39524.0},
        // Days of the current week, counted from Monday.
        {"first", 39517.0},
        {"third", 39519.0},
        {"seventh", 39523.0},
        {"bom", 39508.0},
        {"eom", 39538.0},
        {"bom-1", 39507.0},
        {"eom+1", 39539.0},
        // Locale dates and the number fallback.
        {"15.03.2008", 39522.0},
        {" 15.03.2008 ", 39522.0},
        {"39522", 39522.0},
    };
    for (const SmartCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TextToDateSmart(text), c.expected) << c.text;
        TDateTime date = 0;
        EXPECT_TRUE(TryTextToDateSmart(text, date)) << c.text;
        EXPECT_EQ(date, c.expected) << c.text;
    }
}

TEST_F(SmartInputTest, TextsThatAreNoDateGiveTheNullDate) {
    const char* texts[] = {
        "",
        "   ",
        "\t\n",
        "hello",
        "Mon",
        "32.03.2008",
        "29.02.2007",
        "15.13.2008",
        "15.03",
        "15.03.2008 25:00",
        "-",
        "1e400",
        "nan",
        "inf",
        "2958466",
        "15.03.10000",
        "-700000",
        "today+3000000",
        // A day count beyond 32 bits, whatever its year.
        "today+2147483647",
        // The date separator is made a blank before the number is read.
        "39522.5",
    };
    for (const char* text : texts) {
        EXPECT_EQ(TextToDateSmart(QString::fromUtf8(text)), NullDate) << text;
        TDateTime date = 0;
        EXPECT_FALSE(TryTextToDateSmart(QString::fromUtf8(text), date)) << text;
        EXPECT_EQ(date, NullDate) << text;
    }
}

TEST_F(SmartInputTest, YearLimitsOfTheSmartConversion) {
    // The last day of 9999 passes; the day after it is refused.
    EXPECT_EQ(TextToDateSmart(QStringLiteral("31.12.9999")), ymd(9999, 12, 31));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("2958465")), 2958465.0);
    // There is no lower year limit beyond year 1.
    EXPECT_EQ(TextToDateSmart(QStringLiteral("01.01.0050")), ymd(50, 1, 1));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("today-660000")), 39519.0 - 660000);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("today-800000")), NullDate);
}

TEST_F(SmartInputTest, TheDateFieldReadsNoLoneNumberAsADayCount) {
    // A day typed without its month and year ("17." with the separator the
    // mask completes) is a date cut short, not day 17 of 1900.
    for (const char* text : {"17.", "17", "1", "31", "39522", "-2", "12.0"}) {
        TDateTime date = 0;
        EXPECT_FALSE(dates::dateFieldCommit(QString::fromUtf8(text), date)) << text;
        EXPECT_EQ(date, NullDate) << text;
    }
    // The converter itself still reads them as day counts.
    EXPECT_EQ(TextToDateSmart(QStringLiteral("17.")), 17.0);
    // Dates, two-digit years and smart words commit as before.
    const SmartCase dates[] = {
        {"15.03.2008", 39522.0}, {"15.3.08", 39522.0}, {" 01.01.0008 ", ymd(8, 1, 1)},
        {"today+3", 39522.0},    {"eom", 39538.0},
    };
    for (const SmartCase& c : dates) {
        TDateTime date = 0;
        EXPECT_TRUE(dates::dateFieldCommit(QString::fromUtf8(c.text), date)) << c.text;
        EXPECT_EQ(date, c.expected) << c.text;
    }
}

TEST_F(SmartInputTest, NowKeepsTheTimeOfDayAndOtherWordsGiveMidnight) {
    const TDateTime now = dates::joinDayAndTime(39519, dates::encodeTime(10, 20, 30, 400));
    EXPECT_DOUBLE_EQ(TextToDateSmart(QStringLiteral("now")), now);
    EXPECT_DOUBLE_EQ(TextToDateSmart(QStringLiteral("NOW+1")), now + 1);
    EXPECT_EQ(TimePart(TextToDateSmart(QStringLiteral("today"))), 0.0);
    EXPECT_EQ(TimePart(TextToDateSmart(QStringLiteral("eom"))), 0.0);
}

TEST_F(SmartInputTest, NowReadsTheClockOnceAcrossMidnight) {
    // A clock that ticks past midnight between two readings: "now" must keep
    // the day and the time of day of one and the same reading.
    int reads = 0;
    platform::setClock([&reads] {
        platform::LocalDateTime t{2008, 3, 12, 23, 59, 59, 999};
        if (reads++ > 0)
            t = {2008, 3, 13, 0, 0, 0, 0};
        return t;
    });
    const TDateTime expected = dates::joinDayAndTime(39519, dates::encodeTime(23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(TextToDateSmart(QStringLiteral("now")), expected);
    EXPECT_EQ(reads, 1);
}

TEST_F(SmartInputTest, MonthWordsFollowTheClock) {
    platform::setClock([] {
        platform::LocalDateTime t = fixedNow();
        t.month = 2;
        t.day = 10;
        return t;
    });
    EXPECT_EQ(TextToDateSmart(QStringLiteral("eom")), ymd(2008, 2, 29));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("bom")), ymd(2008, 2, 1));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("bom-1")), ymd(2008, 1, 31));
    platform::setClock([] {
        platform::LocalDateTime t = fixedNow();
        t.year = 2100;
        t.month = 2;
        return t;
    });
    EXPECT_EQ(TextToDateSmart(QStringLiteral("eom")), ymd(2100, 2, 28));
}

TEST_F(SmartInputTest, WeekDaysCountFromTheLocalesFirstDay) {
    platform::LocaleSettings sundayFirst = dottedLocale();
    sundayFirst.firstDayOfWeek = 6;
    useLocale(sundayFirst);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("first")), ymd(2008, 3, 9));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("seventh")), ymd(2008, 3, 15));
    // The named weekdays do not depend on it.
    EXPECT_EQ(TextToDateSmart(QStringLiteral("Monday")), ymd(2008, 3, 17));
}

TEST_F(SmartInputTest, TranslatedWordsAreReadAtEachUse) {
    cxSetResourceString(cxSDateToday, QStringLiteral("azi"));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("AZI+1")), 39520.0);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("today")), NullDate);
    cxResetResourceStrings();
    EXPECT_EQ(TextToDateSmart(QStringLiteral("azi")), NullDate);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("today")), 39519.0);
}

TEST_F(SmartInputTest, TheLongerOfTwoWordsSharingAPrefixWins) {
    // "mar" (Tuesday) is a prefix of "marti" (yesterday here).
    cxSetResourceString(cxSDateTuesday, QStringLiteral("mar"));
    cxSetResourceString(cxSDateYesterday, QStringLiteral("marti"));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("marti")), 39518.0);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("Mar")), 39525.0);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("mart")), 39525.0);
}

TEST_F(SmartInputTest, AnEmptyTranslationMatchesNothing) {
    cxSetResourceString(cxSDateToday, QString());
    TDateTime date = 0;
    EXPECT_FALSE(SmartWordToDate(QStringLiteral("hello"), date));
    EXPECT_EQ(TextToDateSmart(QStringLiteral("hello")), NullDate);
    EXPECT_EQ(TextToDateSmart(QStringLiteral("15.03.2008")), 39522.0);
}

TEST_F(SmartInputTest, SmartWordToDateAnswersOnlyForWords) {
    TDateTime date = -1;
    EXPECT_FALSE(SmartWordToDate(QStringLiteral("15.03.2008"), date));
    EXPECT_EQ(date, -1);
    EXPECT_TRUE(SmartWordToDate(QStringLiteral("eom-31"), date));
    EXPECT_EQ(date, ymd(2008, 2, 29));
}

TEST_F(SmartInputTest, DateFieldEntryPoints) {
    TDateTime value = 0;
    EXPECT_TRUE(dates::dateFieldCommit(QStringLiteral("tomorrow"), value));
    EXPECT_EQ(value, 39520.0);
    EXPECT_EQ(dates::dateFieldText(value), QStringLiteral("13.03.2008"));
    EXPECT_TRUE(dates::dateFieldCommit(QStringLiteral("01.01.2008"), value));
    EXPECT_EQ(value, 39448.0);
    EXPECT_FALSE(dates::dateFieldCommit(QStringLiteral("13.13.2008"), value));
    EXPECT_EQ(value, NullDate);
    EXPECT_EQ(dates::dateFieldText(NullDate), QString());
    // The field shows no time of day.
    EXPECT_EQ(dates::dateFieldText(39448.75), QStringLiteral("01.01.2008"));
}

} // namespace
