// The runtime format settings built from a locale: era rewriting, the time
// formats built from the hour style, and the defaults for missing readings.
#include "fmt_fixture.h"

using namespace fmt_test;

namespace {

TEST(FormatSettingsEra, Rewriting) {
    struct Case {
        const char* pattern;
        int calendar;
        const char* language;
        const char* rewritten;
    };
    const Case cases[] = {
        {"gg yyyy/M/d", platform::CAL_JAPAN, "ja", "ggg eeee/M/d"},
        {"GG YY.m.d", platform::CAL_TAIWAN, "zh", "ggg ee.m.d"},
        {"y/M/d", platform::CAL_KOREA, "ko", "e/M/d"},
        {"yyy", platform::CAL_JAPAN, "ja", "eee"},
        {"g yyyyy", platform::CAL_JAPAN, "ja", "g eeeee"},
        {"'yy' yyyy", platform::CAL_JAPAN, "ja", "'yy' eeee"}, // quoted text is left alone
        {"gg yyyy/M/d", platform::CAL_GREGORIAN, "ja", "yyyy/M/d"},
        {"yyyy'g'/M/d G", platform::CAL_GREGORIAN, "zh", "yyyy'g'/M/d"},
        {"yyyy. M. d. g", platform::CAL_THAI, "ko", "yyyy. M. d."},
        {"gg yyyy/M/d", platform::CAL_GREGORIAN, "en", "gg yyyy/M/d"},
        {"d/M/yyyy g", platform::CAL_HIJRI, "ar", "d/M/yyyy g"},
    };
    for (const Case& t : cases)
        EXPECT_EQ(FormatSettings::eraRewritten(QString::fromUtf8(t.pattern), t.calendar,
                                               QString::fromUtf8(t.language)),
                  QString::fromUtf8(t.rewritten))
            << t.pattern << " " << t.calendar << " " << t.language;
}

TEST(FormatSettingsTime, FormatsFromTheHourStyle) {
    struct Case {
        bool leadingZero;
        bool hour24;
        bool markerFirst;
        const char* shortFormat;
        const char* longFormat;
    };
    const Case cases[] = {
        {false, false, false, "h:mm AMPM", "h:mm:ss AMPM"},
        {true, false, true, "AMPM hh:mm", "AMPM hh:mm:ss"},
        {true, true, false, "hh:mm", "hh:mm:ss"},
        {false, true, true, "h:mm", "h:mm:ss"}, // 24 hours: no marker wherever it would go
    };
    for (const Case& t : cases) {
        platform::LocaleSettings l;
        l.hourLeadingZero = t.leadingZero;
        l.hour24 = t.hour24;
        l.ampmPrecedesTime = t.markerFirst;
        const FormatSettings s = FormatSettings::fromLocale(l);
        EXPECT_EQ(s.shortTimeFormat, QString::fromUtf8(t.shortFormat));
        EXPECT_EQ(s.longTimeFormat, QString::fromUtf8(t.longFormat));
    }
}

TEST(FormatSettingsDefaults, MissingReadingsTakeTheDefaults) {
    platform::LocaleSettings l;
    l.shortDatePattern.clear();
    l.longDatePattern.clear();
    l.dateSeparator.clear();
    l.timeSeparator.clear();
    l.amDesignator.clear();
    l.pmDesignator.clear();
    const FormatSettings s = FormatSettings::fromLocale(l);
    EXPECT_EQ(s.shortDateFormat, "m/d/yy");
    EXPECT_EQ(s.longDateFormat, "mmmm d, yyyy");
    EXPECT_EQ(s.dateSeparator, u'/');
    EXPECT_EQ(s.timeSeparator, u':');
    EXPECT_EQ(s.timeAMString, "am");
    EXPECT_EQ(s.timePMString, "pm");
}

TEST(FormatSettingsLocale, ReadingsCarriedOver) {
    platform::LocaleSettings l;
    l.shortDatePattern = QStringLiteral("gg y/M/d");
    l.longDatePattern = QStringLiteral("gg y'年'M'月'd'日'");
    l.calendarType = platform::CAL_JAPAN;
    l.language = QStringLiteral("ja");
    l.dateSeparator = QStringLiteral("-/");
    l.timeSeparator = QStringLiteral(".");
    l.amDesignator = QStringLiteral("午前");
    l.longMonthNames[2] = QStringLiteral("3月");
    const FormatSettings s = FormatSettings::fromLocale(l);
    EXPECT_EQ(s.shortDateFormat, "ggg e/M/d");
    EXPECT_EQ(s.longDateFormat, "ggg e'年'M'月'd'日'");
    EXPECT_EQ(s.dateSeparator, u'-'); // the first character only
    EXPECT_EQ(s.timeSeparator, u'.');
    EXPECT_EQ(s.timeAMString, "午前");
    EXPECT_EQ(s.longMonthNames[2], "3月");
}

using RuntimeFormatSettings = FormatTest;

TEST_F(RuntimeFormatSettings, ReadAgainOnlyWhenAsked) {
    useLocale(usLocale());
    EXPECT_EQ(formatSettings().shortDateFormat, "M/d/yyyy");
    platform::setCurrentLocale(dottedLocale());
    EXPECT_EQ(formatSettings().shortDateFormat, "M/d/yyyy");
    readFormatSettings();
    EXPECT_EQ(formatSettings().shortDateFormat, "dd.MM.yyyy");
}

} // namespace
