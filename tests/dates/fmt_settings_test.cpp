// The runtime format settings built from a locale: era rewriting, the time
// formats built from the hour style, the defaults for missing readings, and
// the settings, the controllers and the mask engine following the locale made
// current.
#include "fmt_fixture.h"

#include "editors/mask/regexpr.h"

using namespace fmt_test;

namespace {

// Each case gives a pattern, a calendar type and a language, and what eraRewritten must return. In
// the era calendars under ja, zh and ko, the year letters become as many "e", and a run of "g" or
// "G" becomes "ggg", while a single "g" stays. Under a Gregorian or Thai calendar in those
// languages, the era letter and its blank are dropped. For en or ar the pattern comes back
// unchanged.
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
    // Streaming the pattern, calendar and language names the failing case in the failure message,
    // since the loop gives no other clue.
    for (const Case& t : cases)
        EXPECT_EQ(FormatSettings::eraRewritten(QString::fromUtf8(t.pattern), t.calendar,
                                               QString::fromUtf8(t.language)),
                  QString::fromUtf8(t.rewritten))
            << t.pattern << " " << t.calendar << " " << t.language;
}

// The cases show "hh" with a leading zero and "h" without it. The marker goes after the time as "
// AMPM" or before it as "AMPM " as markerFirst says. The long format is always the short one with
// ":ss" added.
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
        // Only the three hour-style fields change from one case to the next; every other reading
        // keeps its default.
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
    // Starting from the defaults, the six readings are cleared, so fromLocale has to supply a
    // value of its own for each.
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

// The Japanese calendar and language put both patterns through the era rewriting: "gg" becomes
// "ggg", the single "y" becomes "e", and the quoted literals pass through untouched.
TEST(FormatSettingsLocale, ReadingsCarriedOver) {
    platform::LocaleSettings l;
    l.shortDatePattern = QStringLiteral("gg y/M/d");
    l.longDatePattern = QStringLiteral("gg y'年'M'月'd'日'");
    l.calendarType = platform::CAL_JAPAN;
    l.language = QStringLiteral("ja");
    l.dateSeparator = QStringLiteral("-/");
    l.timeSeparator = QStringLiteral(".");
    l.amDesignator = QStringLiteral("午前");
    // The month arrays are zero-based, so index 2 holds the third month's name.
    l.longMonthNames[2] = QStringLiteral("3月");
    const FormatSettings s = FormatSettings::fromLocale(l);
    EXPECT_EQ(s.shortDateFormat, "ggg e/M/d");
    EXPECT_EQ(s.longDateFormat, "ggg e'年'M'月'd'日'");
    EXPECT_EQ(s.dateSeparator, u'-'); // the first character only
    EXPECT_EQ(s.timeSeparator, u'.');
    EXPECT_EQ(s.timeAMString, "午前");
    EXPECT_EQ(s.longMonthNames[2], "3月");
}

using OneSourceForTheLocale = FormatTest;

// Whether the mask engine takes the whole text: "/" in a mask is the runtime
// date separator.
bool engineAdmits(const QString& mask, const QString& text) {
    TcxRegExpr engine;
    engine.CompilePattern(mask);
    // Any character the engine refuses ends the check at once. A text fed through to its end still
    // counts only when IsComplete reports the pattern finished.
    for (QChar c : text)
        if (!engine.FeedChar(c))
            return false;
    return engine.IsComplete();
}

TEST_F(OneSourceForTheLocale, MakingALocaleCurrentIsAllItTakes) {
    useLocale(usLocale());
    // Built under the US locale, before the switch below, so its later results show that a
    // controller made earlier still follows the locale made current.
    TcxFormatController own;
    EXPECT_EQ(formatSettings().shortDateFormat, "M/d/yyyy");
    EXPECT_EQ(GlobalFormatController()->StandardDateMask(), "!99/99/9999;1; ");
    EXPECT_TRUE(engineAdmits(QStringLiteral("\\d/\\d"), QStringLiteral("1/2")));

    // Nothing but making the locale current: no explicit read of the settings comes before the
    // checks.
    platform::setCurrentLocale(dottedLocale());
    EXPECT_EQ(formatSettings().shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(formatSettings().dateSeparator, u'.');
    for (const TcxFormatController* c : {GlobalFormatController(), &own}) {
        // The dot appears in the mask escaped as a literal, where the US mask used the bare "/".
        EXPECT_EQ(c->StandardDateMask(), R"x(!99\.99\.9999;1; )x");
        EXPECT_EQ(c->DateEditTextFormat(), "dd'.'mm'.'yyyy");
        EXPECT_EQ(c->WeekStartDay(), 1); // Monday
        EXPECT_TRUE(c->RegExprDateMask().contains(QStringLiteral("'m12'")));
    }
    // The regular-expression engine's separator item reads the same settings.
    EXPECT_TRUE(engineAdmits(QStringLiteral("\\d/\\d"), QStringLiteral("1.2")));
    // After the switch, the "/" item matches only the current separator, so the slash itself no
    // longer passes.
    EXPECT_FALSE(engineAdmits(QStringLiteral("\\d/\\d"), QStringLiteral("1/2")));
}

TEST_F(OneSourceForTheLocale, UpdateSwitchOffKeepsTheSettingsUntilReadOnPurpose) {
    useLocale(usLocale());
    // The switch goes off before the locale changes; with it on, the change would be read at once,
    // as the test above shows.
    setUpdateFormatSettings(false);
    platform::setCurrentLocale(dottedLocale());
    EXPECT_EQ(formatSettings().shortDateFormat, "M/d/yyyy");
    EXPECT_EQ(GlobalFormatController()->StandardDateMask(), "!99/99/9999;1; ");
    // Reading on purpose takes in the now-current dotted locale, and the global controller's mask
    // follows without further calls.
    readFormatSettings();
    EXPECT_EQ(formatSettings().shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(GlobalFormatController()->StandardDateMask(), R"x(!99\.99\.9999;1; )x");
}

} // namespace
