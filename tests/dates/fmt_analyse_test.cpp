// Format analysis: every construct, nesting, the hour prefix, the lone marker,
// and the widths and positions of items in classic-mask text.
#include "fmt_fixture.h"

#include <cmath>

using namespace fmt_test;

namespace {

using FormatAnalysis = FormatTest;

TEST_F(FormatAnalysis, Constructs) {
    useLocale(usLocale()); // short date M/d/yyyy, times "h:mm AMPM" / "h:mm:ss AMPM"
    struct Case {
        const char* format;
        const char* items;
    };
    const Case cases[] = {
        // The runtime's own formats, analysed in place.
        {"", "2:M|9:|3:D|9:|1:YYYY|0: |4:12H|10:|5:NN|10:|6:SS|0: |8:AMPM"},
        {"c", "2:M|9:|3:D|9:|1:YYYY|0: |4:12H|10:|5:NN|10:|6:SS|0: |8:AMPM"},
        {"ddddd", "2:M|9:|3:D|9:|1:YYYY"},
        {"dddddd", "3:DDDD|0:, |2:MMMM|0: , |1:YYYY"}, // its second day is dropped
        {"t", "4:12H|10:|5:NN|0: |8:AMPM"},
        {"tt", "4:12H|10:|5:NN|10:|6:SS|0: |8:AMPM"},
        // Runs and their caps; letters in either case.
        {"yyy", "1:YYYY"},
        {"e", "1:YY"},
        {"EEEE", "1:YYYY"},
        {"MMMMM", "2:MMMM"},
        {"HHH", "4:24HH"},
        {"nnn:sss.zzzz", "5:NN|10:|6:SS|0:.|7:ZZZ"},
        {"dd", "3:DD"},
        // "M" is a minute right after an hour letter, quoted text and
        // punctuation between them do not matter.
        {"h:mm", "4:24H|10:|5:NN"},
        {"h'x'.m", "4:24H|0:x.|5:N"},
        {"h d m", "4:24H|0: |3:D|0: |2:M"},
        // Marker forms; case kept as written.
        {"h am/pm", "4:12H|0: |8:am/pm"},
        {"h A/p", "4:12H|0: |8:A/p"},
        {"h ampm", "4:12H|0: |8:AMPM"},
        {"aaaa", "3:DDDD"},
        {"AAA", "3:DDD"},
        {"ab", "0:ab"},
        // A marker without an hour has nothing to qualify and goes.
        {"d AM/PM", "3:D|0: "},
        // Quotes of both kinds; an unclosed one runs to the end.
        {"d'.M'\"y\"", "3:D|0:.My"},
        {"d 'M", "3:D|0: M"},
        // Only the first item of a kind counts; separators repeat.
        {"d/M/d:m", "3:D|9:|2:M|9:|10:"},
        // Any era fails the whole analysis.
        {"d/M/yyyy g", ""},
        {"Gd", ""},
    };
    for (const Case& t : cases)
        EXPECT_EQ(analysed(QString::fromUtf8(t.format)), QString::fromUtf8(t.items)) << t.format;
}

TEST_F(FormatAnalysis, NestingGoesOneLevelDeep) {
    auto locale = usLocale();
    locale.shortDatePattern = QStringLiteral("d/M/yyyy t c ddddd dddddd");
    useLocale(locale);
    // The short date's own "t", "c" and day runs of 5 and 6 add nothing.
    EXPECT_EQ(analysed("ddddd"), "3:D|9:|2:M|9:|1:YYYY|0:    ");
    EXPECT_EQ(analysed("c"), "3:D|9:|2:M|9:|1:YYYY|0:     |4:12H|10:|5:NN|10:|6:SS|0: |8:AMPM");

    locale.shortDatePattern = QStringLiteral("gg yyyy/M/d");
    useLocale(locale);
    EXPECT_EQ(analysed("c"), ""); // an era inside a nested format fails too
}

TEST_F(FormatAnalysis, FailedAnalysisEmptiesAFilledInfo) {
    useLocale(usLocale());
    TcxDateTimeFormatInfo info;
    TcxFormatController::AnalyseFormat("d/M", info);
    ASSERT_FALSE(info.isEmpty());
    TcxFormatController::AnalyseFormat("d/M g", info);
    EXPECT_TRUE(info.Items.empty());
    for (bool defined : info.DefinedItems)
        EXPECT_FALSE(defined);
}

TEST_F(FormatAnalysis, DefinedItemsFollowTheItems) {
    useLocale(usLocale());
    TcxDateTimeFormatInfo info;
    TcxFormatController::AnalyseFormat("d AM/PM", info);
    EXPECT_TRUE(info.DefinedItems[dtikDay]);
    EXPECT_TRUE(info.DefinedItems[dtikLiteral]);
    EXPECT_FALSE(info.DefinedItems[dtikAmPm]); // cleared with the lone marker
    EXPECT_FALSE(info.DefinedItems[dtikYear]);
}

TEST_F(FormatAnalysis, ItemWidths) {
    auto locale = usLocale();
    locale.amDesignator = QStringLiteral("a.m.");
    locale.pmDesignator = QStringLiteral("pm");
    useLocale(locale);
    struct Case {
        quint8 kind;
        const char* data;
        int width;
    };
    const Case cases[] = {
        {dtikLiteral, ", ", 2},     {dtikYear, "YY", 2},        {dtikYear, "YYYY", 4},
        {dtikMonth, "M", 2},        {dtikMonth, "MMM", 3},      {dtikDay, "DDDD", 3},
        {dtikHour, "12H", 2},       {dtikMinute, "N", 2},       {dtikSecond, "SS", 2},
        {dtikAmPm, "a/p", 1},       {dtikAmPm, "Am/Pm", 2},     {dtikAmPm, "AMPM", 4},
        {dtikDateSeparator, "", 1}, {dtikTimeSeparator, "", 1}, {dtikMillisecond, "ZZZ", 0},
    };
    for (const Case& t : cases)
        EXPECT_EQ(TcxFormatController::ItemTextLength({t.kind, QString::fromUtf8(t.data)}), t.width)
            << int(t.kind) << " " << t.data;
}

TEST_F(FormatAnalysis, ItemAtPosition) {
    useLocale(usLocale());
    TcxFormatController c;
    const TcxDateTimeFormatInfo& date = c.DateFormatInfo(); // widths 2, 1, 2, 1, 4
    EXPECT_EQ(TcxFormatController::FormatTextLength(date), 10);
    struct Case {
        int position;
        bool found;
        quint8 kind;
        int start;
        int length;
    };
    const Case cases[] = {
        {0, false, 0, 0, 0},        {1, true, dtikMonth, 1, 2},
        {2, true, dtikMonth, 1, 2}, {3, true, dtikDateSeparator, 3, 1},
        {4, true, dtikDay, 4, 2},   {10, true, dtikYear, 7, 4},
        {11, false, 0, 0, 0},       {-3, false, 0, 0, 0},
    };
    for (const Case& t : cases) {
        TcxDateTimeFormatItemPosition p;
        ASSERT_EQ(TcxFormatController::ItemAtPosition(date, t.position, p), t.found) << t.position;
        if (t.found) {
            EXPECT_EQ(p.Kind, t.kind) << t.position;
            EXPECT_EQ(p.Start, t.start) << t.position;
            EXPECT_EQ(p.Length, t.length) << t.position;
        }
    }

    TcxDateTimeFormatItemPosition p;
    EXPECT_FALSE(TcxFormatController::ItemAtPosition(TcxDateTimeFormatInfo{}, 1, p));
}

TEST_F(FormatAnalysis, ItemAtPositionGivesTheMarkerStyle) {
    useLocale(usLocale());
    struct Case {
        const char* format;
        int position; // of the marker
        int style;
    };
    const Case cases[] = {{"hh a/p", 4, 0}, {"hh am/pm", 5, 1}, {"hh AMPM", 4, 2}};
    for (const Case& t : cases) {
        TcxDateTimeFormatInfo info;
        TcxFormatController::AnalyseFormat(QString::fromUtf8(t.format), info);
        TcxDateTimeFormatItemPosition p;
        ASSERT_TRUE(TcxFormatController::ItemAtPosition(info, t.position, p)) << t.format;
        EXPECT_EQ(p.Kind, dtikAmPm) << t.format;
        EXPECT_EQ(p.Start, 4) << t.format;
        EXPECT_EQ(p.AmPmStyle, t.style) << t.format;
    }
}

TEST_F(FormatAnalysis, ZeroWidthItemsCoverNoPosition) {
    useLocale(usLocale());
    TcxDateTimeFormatInfo info;
    TcxFormatController::AnalyseFormat("ss.zzz!", info); // widths 2, 1, 0, 1
    TcxDateTimeFormatItemPosition p;
    ASSERT_TRUE(TcxFormatController::ItemAtPosition(info, 4, p));
    EXPECT_EQ(p.Kind, dtikLiteral);
    EXPECT_EQ(p.Start, 4);
}

TEST_F(FormatAnalysis, LocaleWeekStartDay) {
    auto locale = usLocale();
    // Platform numbering 0 Monday .. 6 Sunday in, 0 Sunday .. 6 Saturday out;
    // a value out of range reads as the default Monday.
    const int platformDays[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    const int expected[] = {1, 2, 3, 4, 5, 6, 0, 1, 1};
    for (int i = 0; i < 9; ++i) {
        locale.firstDayOfWeek = platformDays[i];
        useLocale(locale);
        EXPECT_EQ(TcxFormatController::LocaleWeekStartDay(), expected[i]) << platformDays[i];
        EXPECT_EQ(TcxFormatController().WeekStartDay(), expected[i]) << platformDays[i];
    }
}

TEST_F(FormatAnalysis, DayIndexInWeek) {
    auto locale = usLocale();
    const double sunday = 39523.0; // 16 March 2008
    const double saturday = 0.0;   // 30 December 1899
    const double friday = -1.25;   // 29 December 1899, 06:00
    const double thursday = -2.0;  // 28 December 1899
    struct Case {
        int platformFirstDay;
        double date;
        int index;
    };
    const Case cases[] = {
        {0, sunday, 6},   {6, sunday, 0},  {0, sunday + 0.99, 6}, {6, saturday, 6},
        {0, saturday, 5}, {6, friday, 5},  {6, thursday, 4},      {5, saturday, 0},
        {5, friday, 6},   {0, 39519.0, 2}, // Wednesday 12 March 2008
    };
    for (const Case& t : cases) {
        locale.firstDayOfWeek = t.platformFirstDay;
        useLocale(locale);
        TcxFormatController c;
        EXPECT_EQ(c.DayIndexInWeek(t.date), t.index) << t.platformFirstDay << " " << t.date;
    }
}

} // namespace
