// The two reference locales (US slashes with a 12-hour clock, dotted 24-hour),
// every derived string byte for byte, and the unusual short date formats.
#include "fmt_fixture.h"

using namespace fmt_test;

namespace {

const QString kWords = QStringLiteral(
    "'today'|'yesterday'|'tomorrow'|'Sunday'|'Monday'|'Tuesday'|'Wednesday'|'Thursday'|"
    "'Friday'|'Saturday'|'first'|'second'|'third'|'fourth'|'fifth'|'sixth'|'seventh'|'bom'|"
    "'eom'");
const QString kTail = QStringLiteral(R"x(((\+|-)\d(\d(\d\d?)?)?)?)x");

using FormatControllerExamples = FormatTest;

TEST_F(FormatControllerExamples, TwelveHourSlashLocale) {
    useLocale(usLocale());
    TcxFormatController c;

    EXPECT_EQ(itemsText(c.DateFormatInfo()), "2:M|9:|3:D|9:|1:YYYY");
    EXPECT_EQ(itemsText(c.TimeFormatInfo()), "4:12H|10:|5:NN|10:|6:SS|0: |8:AMPM");
    EXPECT_EQ(c.StandardDateMask(), "!99/99/9999;1; ");
    EXPECT_EQ(c.StandardDateTimeMask(), R"x(!99/99/9999\ 99:99:99\ cc;1; )x");
    EXPECT_EQ(c.DateEditTextFormat(), "mm/dd/yyyy");
    EXPECT_EQ(c.DateTimeEditTextFormat(), "mm/dd/yyyy' 'hh:nn:ss' 'ampm");
    const QString date = QStringLiteral(
        R"x(((0?[1-9]|1[012])|('Jan'|'Feb'|'Mar'|'Apr'|'May'|'Jun'|'Jul'|'Aug'|'Sep'|'Oct'|'Nov'|'Dec'))\/([012]?[1-9]|[123]0|31)\/\d\d\d\d)x");
    EXPECT_EQ(c.RegExprDateMask(), "(" + date + ")|(" + kWords + ")" + kTail);
    EXPECT_EQ(c.RegExprDateTimeMask(),
              "(" + date + R"x( ' '((0?[1-9]|1[012])\:[0-5]?\d\:[0-5]?\d' '('AM'|'PM')?)?)|()x" +
                  kWords + "|'now')" + kTail);
    EXPECT_EQ(c.WeekStartDay(), 0);
    EXPECT_EQ(c.FirstWeekRule(), 0);
}

TEST_F(FormatControllerExamples, TwentyFourHourDottedLocale) {
    useLocale(dottedLocale());
    TcxFormatController c;

    EXPECT_EQ(itemsText(c.DateFormatInfo()), "3:DD|0:.|2:MM|0:.|1:YYYY");
    EXPECT_EQ(itemsText(c.TimeFormatInfo()), "4:24HH|10:|5:NN|10:|6:SS");
    EXPECT_EQ(c.StandardDateMask(), R"x(!99\.99\.9999;1; )x");
    EXPECT_EQ(c.StandardDateTimeMask(), R"x(!99\.99\.9999\ 99:99:99;1; )x");
    EXPECT_EQ(c.DateEditTextFormat(), "dd'.'mm'.'yyyy");
    EXPECT_EQ(c.DateTimeEditTextFormat(), "dd'.'mm'.'yyyy' 'hh:nn:ss");
    const QString date = QStringLiteral(
        R"x(([012]?[1-9]|[123]0|31)'.'((0?[1-9]|1[012])|('m1'|'m2'|'m3'|'m4'|'m5'|'m6'|'m7'|'m8'|'m9'|'m10'|'m11'|'m12'))'.'\d\d\d\d)x");
    EXPECT_EQ(c.RegExprDateMask(), "(" + date + ")|(" + kWords + ")" + kTail);
    EXPECT_EQ(c.RegExprDateTimeMask(), "(" + date +
                                           R"x( ' '(([01]?\d|2[0-3])\:[0-5]?\d\:[0-5]?\d)?)|()x" +
                                           kWords + "|'now')" + kTail);
    EXPECT_EQ(c.WeekStartDay(), 1);
}

struct ShortDateCase {
    const char* pattern;
    const char* items;
    const char* classicMask;
    const char* editFormat;
    const char* regExprStart; // the date part of RegExprDateMask after "("
};

void PrintTo(const ShortDateCase& c, std::ostream* os) {
    *os << c.pattern;
}

class ShortDateFormats : public FormatTest, public ::testing::WithParamInterface<ShortDateCase> {};

TEST_P(ShortDateFormats, DeriveItemsMasksAndEditFormat) {
    const ShortDateCase& t = GetParam();
    auto locale = usLocale();
    locale.shortDatePattern = QString::fromUtf8(t.pattern);
    useLocale(locale);
    TcxFormatController c;
    EXPECT_EQ(itemsText(c.DateFormatInfo()), QString::fromUtf8(t.items));
    EXPECT_EQ(c.StandardDateMask(), QString::fromUtf8(t.classicMask));
    EXPECT_EQ(c.DateEditTextFormat(), QString::fromUtf8(t.editFormat));
    EXPECT_TRUE(c.RegExprDateMask().startsWith("(" + QString::fromUtf8(t.regExprStart)))
        << c.RegExprDateMask().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    UnusualPatterns, ShortDateFormats,
    ::testing::Values(
        ShortDateCase{"yy/MM/dd", "1:YY|9:|2:MM|9:|3:DD", "!99/99/99;1; ", "yy/mm/dd",
                      R"x(\d\d\/((0?[1-9]|1[012])|('Jan')x"},
        // Single letters widen to two-digit fields.
        ShortDateCase{"d/M/yy", "3:D|9:|2:M|9:|1:YY", "!99/99/99;1; ", "dd/mm/yy",
                      R"x(([012]?[1-9]|[123]0|31)\/((0?[1-9]|1[012])|('Jan')x"},
        // The second day run is dropped and the literals around it join.
        ShortDateCase{"dddd, MMMM d, yyyy", "3:DDDD|0:, |2:MMMM|0: , |1:YYYY",
                      R"x(!lll\,\ lll\ \,\ 9999;1; )x", "ddd', 'mmm' , 'yyyy",
                      R"x(([012]?[1-9]|[123]0|31)', '((0?[1-9]|1[012])|('January'|'February')x"},
        // An era gives an empty info: only the smart words can be typed.
        ShortDateCase{"gg yyyy/M/d", "", "", "", "'today'"},
        // A literal apostrophe stays a valid literal in the mask and the edit format.
        ShortDateCase{"d\"'\"M", "3:D|0:'|2:M", "!99\\'99;1; ", "dd\"'\"mm",
                      R"x(([012]?[1-9]|[123]0|31)\'((0?[1-9]|1[012])|('Jan')x"}));

TEST_F(FormatControllerExamples, EraFormatLeavesOnlyTheSmartWords) {
    auto locale = usLocale();
    locale.shortDatePattern = QStringLiteral("g yyyy/M/d");
    useLocale(locale);
    TcxFormatController c;
    EXPECT_TRUE(c.DateFormatInfo().isEmpty());
    EXPECT_TRUE(c.DateTimeFormatInfo().isEmpty());
    EXPECT_EQ(c.StandardDateMask(), "");
    EXPECT_EQ(c.StandardDateTimeMask(), "");
    EXPECT_EQ(c.RegExprDateMask(), "(" + kWords + ")" + kTail);
    EXPECT_EQ(c.RegExprDateTimeMask(), "(" + kWords + "|'now')" + kTail);
}

TEST_F(FormatControllerExamples, SpaceDateSeparatorIsQuotedInTheRegExprOnly) {
    auto locale = usLocale();
    locale.dateSeparator = QStringLiteral(" ");
    useLocale(locale);
    TcxFormatController c;
    EXPECT_TRUE(c.RegExprDateMask().contains(R"x(|'Dec'))' '([012]?[1-9]|[123]0|31)' '\d\d\d\d)x"))
        << c.RegExprDateMask().toStdString();
    EXPECT_EQ(c.StandardDateMask(), "!99/99/9999;1; ");
}

TEST_F(FormatControllerExamples, LocaleDesignatorsWithDots) {
    auto locale = usLocale();
    locale.amDesignator = QStringLiteral("a.m.");
    locale.pmDesignator = QStringLiteral("p.m.");
    useLocale(locale);
    TcxFormatController c;
    EXPECT_TRUE(c.RegExprDateTimeMask().contains(R"x(' '('a.m.'|'p.m.')?)?)|()x"))
        << c.RegExprDateTimeMask().toStdString();
    EXPECT_TRUE(c.StandardDateTimeMask().endsWith(R"x(99:99:99\ cccc;1; )x"))
        << c.StandardDateTimeMask().toStdString();
}

TEST_F(FormatControllerExamples, DesignatorPrefixAndMissingDesignator) {
    auto locale = usLocale();
    locale.ampmPrecedesTime = true;
    locale.hourLeadingZero = true;
    locale.amDesignator = QStringLiteral("AM");
    locale.pmDesignator = QString(); // falls back to the runtime's "pm"
    useLocale(locale);
    TcxFormatController c;
    EXPECT_EQ(itemsText(c.TimeFormatInfo()), "8:AMPM|0: |4:12HH|10:|5:NN|10:|6:SS");
    EXPECT_TRUE(c.RegExprDateTimeMask().contains(
        R"x( ' '(('AM'|'pm')?' '(0?[1-9]|1[012])\:[0-5]?\d\:[0-5]?\d)?)x"))
        << c.RegExprDateTimeMask().toStdString();
}

TEST_F(FormatControllerExamples, TimeRegExprOfTheDesignatorStyles) {
    useLocale(usLocale());
    struct Case {
        const char* format;
        const char* expr;
    };
    const Case cases[] = {
        {"h:mm", R"x(([01]?\d|2[0-3])\:[0-5]?\d)x"},
        {"h:nn:ss a/p", R"x((0?[1-9]|1[012])\:[0-5]?\d\:[0-5]?\d' '(A|P)?)x"},
        {"hh:nn am/pm", R"x((0?[1-9]|1[012])\:[0-5]?\d' '(AM|PM)?)x"},
        {"AMPM h", R"x(('AM'|'PM')?' '(0?[1-9]|1[012]))x"},
    };
    for (const Case& t : cases) {
        TcxDateTimeFormatInfo info;
        TcxFormatController::AnalyseFormat(QString::fromUtf8(t.format), info);
        EXPECT_EQ(TcxFormatController::timeRegExpr(info), QString::fromUtf8(t.expr)) << t.format;
    }
}

TEST_F(FormatControllerExamples, TimeOnlyClassicMask) {
    useLocale(usLocale());
    TcxDateTimeFormatInfo info;
    TcxFormatController::AnalyseFormat(QStringLiteral("d/M hh:nn:ss AMPM"), info);
    EXPECT_EQ(TcxFormatController::classicMask(info, TcxFormatController::cmmTime),
              R"x(\ 00:00:00\ cc;1;0)x");
    EXPECT_EQ(TcxFormatController::classicMask(info, TcxFormatController::cmmDate),
              R"x(!99/99\ \ ;1; )x");
}

} // namespace
