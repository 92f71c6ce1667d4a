// Text to date in non-Gregorian locale calendars: era names in front of the
// date, era years, the order from the pattern, two-word month names, the time
// after the date, and the round trip through DateToText.
#include "text_fixture.h"

#include "dates/calendars.h"
#include "dates/datetext.h"

using namespace text_test;

namespace {

struct TextCase {
    const char* text;
    TDateTime expected; // NullDate: refused
};

class CalendarParseTest : public TextTest {
protected:
    // Each text goes through both readers. TryTextToDate must succeed exactly for the texts not
    // marked refused, and the date it leaves must equal the expected value, which is NullDate for
    // refused ones.
    static void expectParses(const char* locale, std::initializer_list<TextCase> cases) {
        for (const TextCase& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            EXPECT_DOUBLE_EQ(TextToDateSmart(text), c.expected) << locale << ": " << c.text;
            TDateTime date = 0;
            EXPECT_EQ(TryTextToDate(text, date), c.expected != NullDate)
                << locale << ": " << c.text;
            EXPECT_DOUBLE_EQ(date, c.expected) << locale << ": " << c.text;
        }
    }
};

TEST_F(CalendarParseTest, JapaneseEraTextInAJapaneseCalendarLocale) {
    useIcuLocale("ja_JP@calendar=japanese"); // short date "gyyyy/M/d", narrow eras
    // ASSERT stops the test if ICU gave another calendar, as every case below depends on the
    // Japanese one.
    ASSERT_EQ(platform::currentLocale().calendarType, platform::CAL_JAPAN);
    // H20/3/15 is 39522.0, and R1 is 2019, so "20/3/15" without an era name, read in the current
    // era of the table, lands in 2038. Era letters are taken in either case, and blanks around the
    // text and after the era letter are passed over. The refused cases cover an unknown era
    // letter, 30 February, month 13, hour 25, a missing day and a smart word.
    expectParses("ja_JP@japanese", {
                                       {"H20/3/15", 39522.0},
                                       {"h20/3/15", 39522.0},
                                       {" H 20/3/15 ", 39522.0},
                                       {"S64/1/7", ymd(1989, 1, 7)},
                                       {"M45/7/29", ymd(1912, 7, 29)},
                                       {"R2/3/15", ymd(2020, 3, 15)},
                                       {"R1/5/1", ymd(2019, 5, 1)},
                                       {"H31/4/30", ymd(2019, 4, 30)},
                                       // Without an era name, the current era of the table.
                                       {"20/3/15", ymd(2038, 3, 15)},
                                       // Before Meiji the field shows the Gregorian date.
                                       {"1850-01-01", ymd(1850, 1, 1)},
                                       {"1850-01-01 14:30", ymdhm(1850, 1, 1, 14, 30)},
                                       {"1850-13-01", NullDate},
                                       {"H20/3/15 14:30", ymdhm(2008, 3, 15, 14, 30)},
                                       {"X20/3/15", NullDate},
                                       {"H20/2/30", NullDate},
                                       {"H20/13/1", NullDate},
                                       {"H20/3/15 25:00", NullDate},
                                       {"H20/3", NullDate},
                                       // Smart words belong to the Gregorian date field only.
                                       {"today", NullDate},
                                       {"", NullDate},
                                   });
}

TEST_F(CalendarParseTest, OneEraCalendars) {
    useIcuLocale("th_TH"); // Buddhist, "d/M/yy", window up to 2570
    ASSERT_EQ(platform::currentLocale().calendarType, platform::CAL_THAI);
    // Buddhist years run 543 ahead, so 2551 is 2008. "51" becomes 2551, inside the window up to
    // 2570, while "71" would be 2571, past the window, so it is taken as 2471, that is 1928.
    expectParses("th_TH", {
                              {"15/3/51", 39522.0},
                              {"15/3/2551", 39522.0},
                              {"15/3/71", ymd(1928, 3, 15)},
                              {"32/3/51", NullDate},
                          });
    // In the Taiwan calendar, year 97 is 2008, 1911 ahead, with or without the era name in front.
    useIcuLocale("zh_TW@calendar=roc"); // "gyyyy/M/d" with 民國
    ASSERT_EQ(platform::currentLocale().calendarType, platform::CAL_TAIWAN);
    expectParses("zh_TW@roc", {
                                  {"民國97/3/15", 39522.0},
                                  {"97/3/15", 39522.0},
                                  {"民國97/3/15 14:30", ymdhm(2008, 3, 15, 14, 30)},
                              });
}

TEST_F(CalendarParseTest, AnEraWrittenAfterTheDateIsPassedOver) {
    useIcuLocale("ar_SA"); // Hijri, "d/M/yyyy g"
    ASSERT_EQ(platform::currentLocale().calendarType, platform::CAL_HIJRI);
    const auto table = CreateLocaleCalendarTable();
    // The Hijri day, month and year come from splitting 39522.0 with the locale's own table, so
    // the text matches whatever that table computes.
    const TcxEraDateTime r = table->Split(39522.0);
    const QString text = QStringLiteral("%1/%2/%3").arg(r.Day).arg(r.Month).arg(r.Year);
    EXPECT_EQ(TextToDateSmart(text), 39522.0) << text.toStdString();
    // The last era name is appended after a blank, where the pattern "d/M/yyyy g" puts it. The
    // reader must pass over it and give the same day.
    const QString withEra = text + u' ' + platform::currentLocale().eraNames.last();
    EXPECT_EQ(TextToDateSmart(withEra), 39522.0) << withEra.toStdString();
}

TEST_F(CalendarParseTest, MonthNamesOfTwoWordsJoinWhenTheSeparatorIsABlank) {
    // 15 Adar II 5768 in Hebrew numerals.
    platform::LocaleSettings l = platform::LocaleSettings::fromIcu("he_IL@calendar=hebrew");
    // A full month name with a blank as separator; the two-word name "אדר ב׳" must be read as one
    // month rather than split at its blank.
    l.shortDatePattern = QStringLiteral("d MMMM yyyy");
    l.dateSeparator = QStringLiteral(" ");
    useLocale(l);
    // Day, month name and year are written in Hebrew numerals. "15 7 5768" is the same day by
    // numbers: month 7 of 5768.
    expectParses("he_IL@hebrew", {
                                     {"ט״ו אדר ב׳ תשס״ח", ymd(2008, 3, 22)},
                                     {"ט״ו אדר ב׳ תשס״ח 10:00", ymdhm(2008, 3, 22, 10, 0)},
                                     {"15 7 5768", ymd(2008, 3, 22)},
                                 });
}

TEST_F(CalendarParseTest, HebrewMonthNamesAreNamesBeforeNumerals) {
    useIcuLocale("he_IL@calendar=hebrew");
    // 6 Av 5604: read as a numeral, אב (1 + 2) would be Kislev.
    const QString text = DateToText(false, false, true, ymd(1844, 7, 22));
    EXPECT_EQ(TextToDateSmart(text), ymd(1844, 7, 22)) << text.toStdString();
    // After the last year of the table, and before its first, the Gregorian form.
    for (const TDateTime x : {ymd(2240, 1, 1), ymd(1500, 6, 1), ymd(9999, 12, 31)}) {
        // Each of these days must still be written and must read back to the same value, the last
        // day of year 9999 included.
        const QString outside = DateToText(false, false, true, x);
        EXPECT_FALSE(outside.isEmpty());
        EXPECT_EQ(TextToDateSmart(outside), x) << outside.toStdString();
    }
}

TEST_F(CalendarParseTest, DisplayTextReadsBack) {
    for (const char* id : {"ja_JP@calendar=japanese", "th_TH", "zh_TW@calendar=roc", "ar_SA",
                           "en_US", "ro_RO", "ko_KR@calendar=dangi", "he_IL@calendar=hebrew"}) {
        useIcuLocale(id);
        // Three days per locale, each written by DateToText and read back through both readers.
        // The locales mix era, lunar and Gregorian calendars, so each failure names the locale and
        // the text.
        for (const TDateTime x : {39522.0, ymd(1990, 12, 31), ymd(2019, 6, 1)}) {
            const QString text = DateToText(false, false, true, x);
            EXPECT_EQ(TextToDateSmart(text), x) << id << ": " << text.toStdString();
            TDateTime date = 0;
            EXPECT_TRUE(TryTextToDate(text, date)) << id << ": " << text.toStdString();
            EXPECT_EQ(date, x) << id << ": " << text.toStdString();
        }
    }
}

} // namespace
