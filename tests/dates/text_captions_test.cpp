// Captions of the drop-down calendar: month names, the month-and-year title
// with its fallback, the year, weekday letters by character set, day numbers.
#include "text_fixture.h"

#include "dates/calendars.h"
#include "dates/datecaptions.h"
#include "dates/runtimeformat.h"

using namespace text_test;

namespace {

class CaptionsTest : public TextTest {};

TEST_F(CaptionsTest, MonthNames) {
    useIcuLocale("en_US");
    const auto table = CreateLocaleCalendarTable();
    EXPECT_EQ(MonthNameText(*table, 39522.75), QStringLiteral("March"));
    EXPECT_EQ(MonthNameOf(2008, 2, *table), QStringLiteral("February"));
    EXPECT_EQ(MonthNameOf(2008, 13, *table), QString());
    EXPECT_EQ(MonthNameOf(2008, 0, *table), QString());
    EXPECT_EQ(MonthNameOf(10000, 1, *table), QString());
    useIcuLocale("ru_RU");
    // The name of the month itself, not the form a day number takes.
    EXPECT_EQ(MonthNameText(*table, 39522.0), QStringLiteral("март"));
}

TEST_F(CaptionsTest, HebrewLeapMonthsComeFromTheLocale) {
    useIcuLocale("he_IL@calendar=hebrew");
    const auto table = CreateLocaleCalendarTable();
    const auto& locale = platform::currentLocale();
    // 5768 is a leap year: month 7 is Adar II; 5769 is not: month 7 is Nisan.
    EXPECT_EQ(MonthNameOf(5768, 7, *table), locale.longMonthNamesLeap[6]);
    EXPECT_EQ(MonthNameOf(5769, 7, *table), locale.longMonthNames[6]);
    EXPECT_NE(MonthNameOf(5768, 7, *table), MonthNameOf(5769, 7, *table));
    EXPECT_EQ(MonthNameOf(5768, 13, *table), locale.longMonthNamesLeap[12]);
    EXPECT_EQ(MonthNameOf(5769, 13, *table), QString());
}

TEST_F(CaptionsTest, MonthYearTitles) {
    useIcuLocale("en_US");
    EXPECT_EQ(MonthYearText(nullptr, 39522.0), QStringLiteral("March 2008"));
    useIcuLocale("hu_HU");
    EXPECT_EQ(MonthYearText(nullptr, 39522.0), QStringLiteral("2008. március"));
    useIcuLocale("ja_JP@calendar=japanese");
    EXPECT_EQ(MonthYearText(nullptr, 39522.0), QStringLiteral("H20年3月"));
    EXPECT_EQ(YearText(nullptr, 39522.0), QStringLiteral("20"));
    useIcuLocale("th_TH");
    EXPECT_EQ(YearText(nullptr, 39522.0), QStringLiteral("2551"));
}

TEST_F(CaptionsTest, TitlesOfAnotherCalendarFallBackToRuntimeNamesAndNumbers) {
    useIcuLocale("en_US");
    const auto hijri = CreateCalendarTable(platform::CAL_HIJRI);
    const TcxEraDateTime r = hijri->Split(39522.0);
    const QString month = formatSettings().longMonthNames[size_t(r.Month - 1)];
    EXPECT_EQ(MonthNameText(*hijri, 39522.0), month);
    EXPECT_EQ(YearText(hijri.get(), 39522.0), QString::number(r.Year));
    EXPECT_EQ(MonthYearText(hijri.get(), 39522.0), month + u' ' + QString::number(r.Year));

    // A locale without a year-month pattern takes the same fallback.
    platform::LocaleSettings l = dottedLocale();
    l.yearMonthPattern.clear();
    useLocale(l);
    EXPECT_EQ(MonthYearText(nullptr, 39522.0), QStringLiteral("March 2008"));
}

TEST_F(CaptionsTest, WeekDayLetters) {
    useIcuLocale("en_US");
    const char* expected[] = {"M", "T", "W", "T", "F", "S", "S"};
    for (int index = 1; index <= 7; ++index)
        EXPECT_EQ(WeekDayLetter(index, DEFAULT_CHARSET), QString::fromUtf8(expected[index - 1]))
            << index;
    EXPECT_EQ(WeekDayLetter(0, DEFAULT_CHARSET), QString());
    EXPECT_EQ(WeekDayLetter(8, DEFAULT_CHARSET), QString());
    // The Chinese and Arabic character sets keep the last character.
    EXPECT_EQ(WeekDayLetter(1, GB2312_CHARSET), QStringLiteral("o"));
    EXPECT_EQ(WeekDayLetter(1, CHINESEBIG5_CHARSET), QStringLiteral("o"));
    EXPECT_EQ(WeekDayLetter(1, ARABIC_CHARSET), QStringLiteral("o"));
    EXPECT_EQ(WeekDayLetter(1, 0), QStringLiteral("M"));

    useIcuLocale("zh_CN"); // "周一" .. "周日": the first character is the same for all
    EXPECT_EQ(WeekDayLetter(1, DEFAULT_CHARSET), QStringLiteral("一"));
    EXPECT_EQ(WeekDayLetter(7, DEFAULT_CHARSET), QStringLiteral("日"));
    useIcuLocale("zh_TW");
    EXPECT_EQ(WeekDayLetter(3, DEFAULT_CHARSET), QStringLiteral("三"));

    // Without shortest names the abbreviated ones serve.
    platform::LocaleSettings l = dottedLocale();
    l.shortestDayNames = {};
    l.shortDayNames = {"dum", "lun", "mar", "mie", "joi", "vin", "sam"};
    useLocale(l);
    EXPECT_EQ(WeekDayLetter(4, DEFAULT_CHARSET), QStringLiteral("j"));
    EXPECT_EQ(WeekDayLetter(7, GB2312_CHARSET), QStringLiteral("m"));
}

TEST_F(CaptionsTest, DayNumbers) {
    EXPECT_EQ(DayNumberText(39522.75), QStringLiteral("15"));
    EXPECT_EQ(DayNumberText(39508.0), QStringLiteral("1"));
    // Outside the table's range the runtime's short-date text with "d" serves.
    EXPECT_EQ(DayNumberText(ymd(50, 3, 7)), QStringLiteral("7"));
    useIcuLocale("ar_SA");
    const auto hijri = CreateLocaleCalendarTable();
    EXPECT_EQ(DayNumberText(39522.0), QString::number(hijri->Split(39522.0).Day));
}

} // namespace
