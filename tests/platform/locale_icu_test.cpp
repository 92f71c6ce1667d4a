// ICU readings of real locales, the CLDR pattern conversion and the choice of
// the locale name from the environment variables.
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/patterntokens.h"

#include <gtest/gtest.h>

#include <QString>

// Putting this printer in the namespace that holds QString lets GoogleTest find it through
// argument-dependent lookup, so failed QString comparisons print as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using platform::LocaleSettings;

// One row of expected readings for one locale. The id is decoded as Latin-1 and every other string
// as UTF-8 before comparison. firstWeek is compared as given against firstWeekOfYear; the table
// uses only 0 and 2.
struct Readings {
    const char* id;
    const char* language;
    int calendar;
    const char* shortDate;
    const char* longDate;
    const char* longTime;
    const char* dateSeparator;
    const char* timeSeparator;
    const char* am;
    const char* pm;
    bool leadingZero;
    bool hour24;
    bool markerFirst;
    int firstDay; // 0 Monday .. 6 Sunday
    int firstWeek;
    const char* january; // long and short
    const char* jan;
    const char* monday; // long day name
    const char* eras;   // joined by "|"
};

// The parameter prints as its id alone, so a failure names the locale instead of dumping every
// field of the row.
void PrintTo(const Readings& c, std::ostream* os) {
    *os << c.id;
}

// Value-parameterised fixture: AreWhatIcuSays runs once for each Readings value listed in the
// instantiation below.
class IcuReadings : public ::testing::TestWithParam<Readings> {};

TEST_P(IcuReadings, AreWhatIcuSays) {
    const Readings& t = GetParam();
    // The name must come back exactly as given, keyword part included, for example
    // "ja_JP@calendar=japanese".
    const LocaleSettings l = LocaleSettings::fromIcu(QString::fromLatin1(t.id));
    EXPECT_EQ(l.name, QString::fromLatin1(t.id));
    EXPECT_EQ(l.language, QString::fromUtf8(t.language));
    EXPECT_EQ(l.calendarType, t.calendar);
    EXPECT_EQ(l.shortDatePattern, QString::fromUtf8(t.shortDate));
    EXPECT_EQ(l.longDatePattern, QString::fromUtf8(t.longDate));
    EXPECT_EQ(l.longTimePattern, QString::fromUtf8(t.longTime));
    EXPECT_EQ(l.dateSeparator, QString::fromUtf8(t.dateSeparator));
    EXPECT_EQ(l.timeSeparator, QString::fromUtf8(t.timeSeparator));
    EXPECT_EQ(l.amDesignator, QString::fromUtf8(t.am));
    EXPECT_EQ(l.pmDesignator, QString::fromUtf8(t.pm));
    EXPECT_EQ(l.hourLeadingZero, t.leadingZero);
    EXPECT_EQ(l.hour24, t.hour24);
    EXPECT_EQ(l.ampmPrecedesTime, t.markerFirst);
    EXPECT_EQ(l.firstDayOfWeek, t.firstDay);
    EXPECT_EQ(l.firstWeekOfYear, t.firstWeek);
    EXPECT_EQ(l.longMonthNames[0], QString::fromUtf8(t.january));
    EXPECT_EQ(l.shortMonthNames[0], QString::fromUtf8(t.jan));
    // Index 1 is Monday because the day-name arrays start on Sunday (DaysStartOnSunday below).
    // firstDayOfWeek counts differently, with 0 as Monday, so en_US expects 6.
    EXPECT_EQ(l.longDayNames[1], QString::fromUtf8(t.monday));
    // Joining with '|' checks the count and the order of the eras in one comparison. th_TH and
    // ar_SA expect a single era, so their strings have no separator.
    EXPECT_EQ(l.eraNames.join(u'|'), QString::fromUtf8(t.eras));

    // Bidirectional marks never reach a pattern or a name.
    const QString marks = QStringLiteral("\u200E\u200F\u061C");
    // This also covers shortTimePattern and yearMonthPattern, which the table does not pin. The
    // eras are joined with nothing, so a mark inside any era name still shows up.
    for (const QString& s :
         {l.shortDatePattern, l.longDatePattern, l.shortTimePattern, l.longTimePattern,
          l.yearMonthPattern, l.amDesignator, l.pmDesignator, l.eraNames.join(QString())})
        for (QChar m : marks)
            EXPECT_FALSE(s.contains(m)) << t.id << " " << s.toStdString();
    // Month names get their own loop because each one must also be non-empty, and none of the
    // twelve or more entries may carry a mark.
    for (const auto& names : {l.shortMonthNames, l.longMonthNames})
        for (const QString& name : names) {
            EXPECT_FALSE(name.isEmpty()) << t.id;
            for (QChar m : marks)
                EXPECT_FALSE(name.contains(m)) << t.id;
        }
}

// The third argument turns each id into the test-name suffix, so a failing locale is named in the
// test name itself.
INSTANTIATE_TEST_SUITE_P(
    RealLocales, IcuReadings,
    ::testing::Values(
        Readings{"ro_RO", "ro", platform::CAL_GREGORIAN, "dd.MM.yyyy", "dddd, d MMMM yyyy",
                 "HH:mm:ss", ".", ":", "a.m.", "p.m.", true, true, false, 0, 0, "ianuarie", "ian.",
                 "luni", "î.Hr.|d.Hr."},
        Readings{"en_US", "en", platform::CAL_GREGORIAN, "M/d/yyyy", "dddd, MMMM d, yyyy",
                 "h:mm:ss tt", "/", ":", "AM", "PM", false, false, false, 6, 0, "January", "Jan",
                 "Monday", "BC|AD"},
        Readings{"de_DE", "de", platform::CAL_GREGORIAN, "dd.MM.yyyy", "dddd, d. MMMM yyyy",
                 "HH:mm:ss", ".", ":", "AM", "PM", true, true, false, 0, 2, "Januar", "Jan",
                 "Montag", "v. Chr.|n. Chr."},
        Readings{"fr_FR", "fr", platform::CAL_GREGORIAN, "dd/MM/yyyy", "dddd d MMMM yyyy",
                 "HH:mm:ss", "/", ":", "AM", "PM", true, true, false, 0, 2, "janvier", "janv.",
                 "lundi", "av. J.-C.|ap. J.-C."},
        Readings{"hu_HU", "hu", platform::CAL_GREGORIAN, "yyyy. MM. dd.", "yyyy. MMMM d., dddd",
                 "H:mm:ss", ".", ":", "de.", "du.", false, true, false, 0, 2, "január", "jan.",
                 "hétfő", "i. e.|i. sz."},
        Readings{"ko_KR", "ko", platform::CAL_GREGORIAN, "yyyy. M. d.",
                 "yyyy년 M월 d일 dddd", "tt h:mm:ss", ".", ":", "오전", "오후", false, false, true,
                 6, 0, "1월", "1월", "월요일", "BC|AD"},
        Readings{"zh_CN", "zh", platform::CAL_GREGORIAN, "yyyy/M/d", "yyyy年M月d日dddd", "HH:mm:ss",
                 "/", ":", "上午", "下午", true, true, false, 0, 0, "一月", "1月", "星期一",
                 "公元前|公元"},
        Readings{"ja_JP", "ja", platform::CAL_GREGORIAN, "yyyy/MM/dd", "yyyy年M月d日dddd",
                 "H:mm:ss", "/", ":", "午前", "午後", false, true, false, 6, 0, "1月", "1月",
                 "月曜日", "紀元前|西暦"},
        // The era calendar from the keyword: narrow era letters from Meiji on.
        Readings{"ja_JP@calendar=japanese", "ja", platform::CAL_JAPAN, "gyyyy/M/d",
                 "gyyyy年M月d日dddd", "H:mm:ss", "/", ":", "午前", "午後", false, true, false, 6,
                 0, "1月", "1月", "月曜日", "M|T|S|H|R"},
        // Buddhist by CLDR default.
        Readings{"th_TH", "th", platform::CAL_THAI, "d/M/yyyy", "ddddที่ d MMMM g yyyy", "HH:mm:ss",
                 "/", ":", "ก่อนเที่ยง", "หลังเที่ยง", true, true, false, 6, 0, "มกราคม", "ม.ค.",
                 "วันจันทร์", "พ.ศ."},
        Readings{"he_IL", "he", platform::CAL_GREGORIAN, "d.M.yyyy", "dddd, d בMMMM yyyy",
                 "H:mm:ss", ".", ":", "לפנה״צ", "אחה״צ", false, true, false, 6, 0, "ינואר", "ינו׳",
                 "יום שני", "לפנה״ס|לספירה"},
        // Umm al-Qura by CLDR default; the right-to-left marks of «d‏/M‏/y» are gone.
        Readings{"ar_SA", "ar", platform::CAL_HIJRI, "d/M/yyyy g", "dddd، d MMMM yyyy g",
                 "h:mm:ss tt", "/", ":", "ص", "م", false, false, false, 6, 0, "محرم", "محرم",
                 "الاثنين", "هـ"},
        Readings{"ru_RU", "ru", platform::CAL_GREGORIAN, "dd.MM.yyyy", "dddd, d MMMM yyyy 'г'.",
                 "HH:mm:ss", ".", ":", "AM", "PM", true, true, false, 0, 2, "январь", "янв.",
                 "понедельник", "до н. э.|н. э."},
        Readings{"zh_TW@calendar=roc", "zh", platform::CAL_TAIWAN, "gyyyy/M/d",
                 "gyyyy年M月d日 dddd", "tth:mm:ss", "/", ":", "上午", "下午", false, false, true, 6,
                 0, "1月", "1月", "星期一", "民國前|民國"},
        Readings{"ko_KR@calendar=dangi", "ko", platform::CAL_KOREA, "yyyy. M. d.",
                 "yyyy년 MMM d일 dddd", "tt h:mm:ss", ".", ":", "오전", "오후", false, false, true,
                 6, 0, "1월", "1월", "월요일", "BC|AD"},
        // A calendar without a platform identifier is read as Gregorian throughout.
        Readings{"fa_IR", "fa", platform::CAL_GREGORIAN, "yyyy/M/d", "dddd d MMMM yyyy", "H:mm:ss",
                 "/", ":", "قبل‌ازظهر", "بعدازظهر", false, true, false, 5, 0, "ژانویه",
                 "ژانویه", "دوشنبه", "ق.م.|م."},
        Readings{"en_US_POSIX", "en", platform::CAL_GREGORIAN, "M/d/yyyy", "dddd, MMMM d, yyyy",
                 "h:mm:ss tt", "/", ":", "AM", "PM", false, false, false, 6, 0, "January", "Jan",
                 "Monday", "BC|AD"}),
    [](const ::testing::TestParamInfo<Readings>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names.
        // "ja_JP@calendar=japanese" becomes "ja_JP_calendar_japanese". The cast to unsigned char
        // keeps std::isalnum defined for bytes above 127.
        std::string name = info.param.id;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(IcuReadingsHebrew, LeapYearMonthsInPlatformOrder) {
    const LocaleSettings l = LocaleSettings::fromIcu(QStringLiteral("he_IL@calendar=hebrew"));
    EXPECT_EQ(l.calendarType, platform::CAL_HEBREW);
    EXPECT_EQ(l.dateSeparator, " "); // «d בMMMM yyyy»
    EXPECT_EQ(l.longMonthNames[0], "תשרי");
    EXPECT_EQ(l.longMonthNames[5], "אדר"); // common year: Adar sixth
    EXPECT_EQ(l.longMonthNames[6], "ניסן");
    EXPECT_EQ(l.longMonthNames[11], "אלול");
    EXPECT_EQ(l.longMonthNamesLeap[5], "אדר א׳"); // leap year: Adar I, Adar II
    EXPECT_EQ(l.longMonthNamesLeap[6], "אדר ב׳");
    EXPECT_EQ(l.longMonthNamesLeap[7], "ניסן");
    EXPECT_EQ(l.longMonthNamesLeap[12], "אלול");

    // With a Gregorian calendar, the leap list repeats the twelve common names and leaves the
    // thirteenth entry empty.
    const LocaleSettings g = LocaleSettings::fromIcu(QStringLiteral("he_IL"));
    EXPECT_EQ(g.longMonthNamesLeap[11], g.longMonthNames[11]);
    EXPECT_EQ(g.longMonthNamesLeap[12], "");
}

// Day arrays run from Sunday at 0 to Saturday at 6 whatever the locale's first day.
// shortestDayNames holds the narrow one-letter forms.
TEST(IcuReadingsNames, DaysStartOnSunday) {
    const LocaleSettings l = LocaleSettings::fromIcu(QStringLiteral("en_US"));
    EXPECT_EQ(l.longDayNames[0], "Sunday");
    EXPECT_EQ(l.longDayNames[6], "Saturday");
    EXPECT_EQ(l.shortDayNames[0], "Sun");
    EXPECT_EQ(l.shortestDayNames[3], "W"); // the narrow names
    EXPECT_EQ(LocaleSettings::fromIcu(QStringLiteral("ro_RO")).shortestDayNames[1], "L");
    EXPECT_EQ(l.longMonthNames[11], "December");
    EXPECT_EQ(l.yearMonthPattern, "MMMM yyyy");
    EXPECT_EQ(l.shortTimePattern, "h:mm tt"); // ICU's narrow no-break space is a plain one
    EXPECT_EQ(LocaleSettings::fromIcu(QStringLiteral("de_DE")).decimalSeparator, ",");
    EXPECT_EQ(LocaleSettings::fromIcu(QStringLiteral("hu_HU")).yearMonthPattern, "yyyy. MMMM");
}

// Every case here pins the clock to 12 March 2008, so each computed window has a known upper year.
// TearDown passes an empty clock so the pinned date is cleared after each test.
class TwoDigitYearWindows : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 10, 0, 0, 0}; });
    }
    void TearDown() override { platform::setClock({}); }
};

// The expected maximum is the current year in each calendar plus 19. Gregorian 2008 gives 2027, so
// two-digit years cover 1928 to 2027, which is 80 years back and 19 ahead. Buddhist 2551 gives
// 2570, Umm al-Qura 1429 gives 1448 and Hebrew 5768 gives 5787. The era calendars stay at 99.
TEST_F(TwoDigitYearWindows, EightyYearsBackTwentyAheadInEachCalendar) {
    // 12 March 2008 is Buddhist 2551, Hebrew 5768 and Umm al-Qura 1429.
    const std::map<int, int> expected = {
        {platform::CAL_GREGORIAN, 2027}, {platform::CAL_GREGORIAN_US, 2027},
        {platform::CAL_JAPAN, 99},       {platform::CAL_TAIWAN, 99},
        {platform::CAL_KOREA, 99},       {platform::CAL_HIJRI, 1448},
        {platform::CAL_THAI, 2570},      {platform::CAL_HEBREW, 5787}};
    // The same map is expected whatever the locale's own calendar is (Gregorian, Buddhist or Umm
    // al-Qura), so the windows depend on the date alone.
    for (const char* id : {"ro_RO", "th_TH", "ar_SA"})
        EXPECT_EQ(LocaleSettings::fromIcu(QString::fromLatin1(id)).twoDigitYearMax, expected) << id;

    // Setting the clock inside the test overrides the one from SetUp. With 2030 the Gregorian
    // maximum moves to 2049, which is 2030 + 19.
    platform::setClock([] { return platform::LocalDateTime{2030, 1, 1, 0, 0, 0, 0}; });
    EXPECT_EQ(LocaleSettings::fromIcu(QStringLiteral("en_US"))
                  .twoDigitYearMax.at(platform::CAL_GREGORIAN),
              2049);
}

// An unknown locale keeps its requested name but is read as Gregorian, with non-empty patterns and
// month names and a one-character date separator.
TEST(IcuReadingsFallback, UnknownLocaleFallsBackToRootData) {
    const LocaleSettings l = LocaleSettings::fromIcu(QStringLiteral("xx_YY"));
    EXPECT_EQ(l.name, "xx_YY");
    EXPECT_EQ(l.calendarType, platform::CAL_GREGORIAN);
    EXPECT_FALSE(l.shortDatePattern.isEmpty());
    EXPECT_FALSE(l.longMonthNames[0].isEmpty());
    EXPECT_EQ(l.dateSeparator.size(), 1);
}

// CLDR letters map to the Windows-style pattern letters used by the settings. A single y widens to
// yyyy, while yy stays. The narrow MMMMM becomes MMM, K becomes h, kk becomes HH and SSS becomes
// zzz. Era G forms become g or gg, and U becomes yyyy. Time-zone, quarter and week fields are
// dropped along with the spaces next to them. Bidi marks are removed and no-break spaces become
// plain spaces.
TEST(CldrPatternConversion, Table) {
    struct Case {
        const char* cldr;
        const char* windows;
    };
    const Case cases[] = {
        {"y", "yyyy"},
        {"yy", "yy"},
        {"yyyy", "yyyy"},
        {"d.M.y", "d.M.yyyy"},
        {"EEEE, MMMM d, y", "dddd, MMMM d, yyyy"},
        {"E d MMM", "ddd d MMM"},
        {"LLLL y", "MMMM yyyy"},
        {"MMMMM", "MMM"},
        {"h:mm a", "h:mm tt"},
        {"a h:mm", "tt h:mm"},
        {"Bh:mm", "tth:mm"},
        {"K:mm", "h:mm"},
        {"kk:mm:ss", "HH:mm:ss"},
        {"HH:mm:ss.SSS", "HH:mm:ss.zzz"},
        {"HH:mm:ss zzzz", "HH:mm:ss"},
        {"GGGGGy/M/d", "gyyyy/M/d"},
        {"GGGG y", "gg yyyy"},
        {"G y", "g yyyy"},
        {"d MMM y 'г'.", "d MMM yyyy 'г'."},
        {"h 'o''clock' a", "h 'o''clock' tt"},
        {"''yy", "''yy"},
        {"d 'de' MMMM 'de", "d 'de' MMMM 'de'"}, // an unclosed quote is closed
        {"d\u200F/M\u200F/y", "d/M/yyyy"},
        {"h:mm\u202Fa", "h:mm tt"},
        {"d\u00A0MMM", "d MMM"},
        {"'\u200Ex'", "'x'"},
        {"QQQ y, w", "yyyy,"},
        {"U年MMMd", "yyyy年MMMd"},
    };
    // The CLDR input is printed with each failure so the row can be found.
    for (const Case& t : cases)
        EXPECT_EQ(LocaleSettings::patternFromCldr(QString::fromUtf8(t.cldr)),
                  QString::fromUtf8(t.windows))
            << t.cldr;
}

// The order is LC_ALL, then LC_TIME, then LANG, and an empty value counts as unset. C, POSIX and
// C.UTF-8 become en_US_POSIX, even when a later variable names a real locale. The encoding and
// POSIX modifiers such as @euro or @latin are removed. A calendar keyword is kept and lower-cased,
// even after a C locale.
TEST(LocaleNameFromEnvironment, Table) {
    struct Case {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* name;
    };
    const Case cases[] = {
        {"ro_RO.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ro_RO"},
        {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"},
        {"", "", "fr_FR.UTF-8", "fr_FR"},
        {nullptr, nullptr, nullptr, "en_US_POSIX"},
        {"", "", "", "en_US_POSIX"},
        {"C", "de_DE", nullptr, "en_US_POSIX"}, // LC_ALL wins even when it is C
        {"POSIX", nullptr, nullptr, "en_US_POSIX"},
        {"C.UTF-8", nullptr, nullptr, "en_US_POSIX"},
        {nullptr, nullptr, "de_DE.ISO-8859-15@euro", "de_DE"},
        {nullptr, "sr_RS@latin", nullptr, "sr_RS"},
        {nullptr, "ja_JP.UTF-8@calendar=japanese", nullptr, "ja_JP@calendar=japanese"},
        {nullptr, "ja_JP@calendar=Japanese", nullptr, "ja_JP@calendar=japanese"},
        {"C.UTF-8@calendar=hebrew", nullptr, nullptr, "en_US_POSIX@calendar=hebrew"},
        {nullptr, nullptr, "ar_SA.UTF-8@calendar=islamic-civil", "ar_SA@calendar=islamic-civil"},
        {nullptr, "th_TH", nullptr, "th_TH"},
    };
    // A null variable prints as "-" so a failing row shows which of the three were unset.
    for (const Case& t : cases)
        EXPECT_EQ(LocaleSettings::localeNameFromEnvironment(t.lcAll, t.lcTime, t.lang),
                  QString::fromUtf8(t.name))
            << (t.lcAll ? t.lcAll : "-") << " " << (t.lcTime ? t.lcTime : "-") << " "
            << (t.lang ? t.lang : "-");
}

// Keywords other than a known calendar are dropped, and each one is named on a line on stderr.
// calendar=lunar is dropped as well because its value is not a known calendar. A known calendar
// and a POSIX modifier pass without any message.
TEST(LocaleNameFromEnvironment, UnknownKeywordsAreDroppedAndNamedOnStderr) {
    struct Case {
        const char* lcTime;
        const char* name;
        const char* stderrText;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8@calendar=japanese;fw=mon", "ja_JP@calendar=japanese",
         "transTalvon: locale keyword \"fw=mon\" ignored\n"},
        {"de_DE@colour=blue", "de_DE", "transTalvon: locale keyword \"colour=blue\" ignored\n"},
        {"de_DE@calendar=lunar", "de_DE",
         "transTalvon: locale keyword \"calendar=lunar\" ignored\n"},
        {"th_TH@calendar=buddhist", "th_TH@calendar=buddhist", ""},
        {"sr_RS@latin", "sr_RS", ""}, // a POSIX modifier, not a keyword
    };
    for (const Case& t : cases) {
        ::testing::internal::CaptureStderr();
        // LC_ALL and LANG are null, so LC_TIME alone decides the name.
        const QString name = LocaleSettings::localeNameFromEnvironment(nullptr, t.lcTime, nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), t.stderrText) << t.lcTime;
        EXPECT_EQ(name, QString::fromUtf8(t.name)) << t.lcTime;
    }
    // The kept keyword chooses the calendar.
    EXPECT_EQ(LocaleSettings::fromIcu(QStringLiteral("de_DE@calendar=japanese")).calendarType,
              platform::CAL_JAPAN);
}

// Only y runs shorter than four letters are widened to yyyy. Text in quotes stays as it is. A
// doubled apostrophe is a literal, so the yy after it is still a field and is widened.
TEST(FourDigitYears, TwoDigitYearFieldsAreWidenedAndNothingElse) {
    struct Case {
        const char* pattern;
        const char* widened;
    };
    const Case cases[] = {
        {"M/d/yy", "M/d/yyyy"},       {"dd.MM.yy", "dd.MM.yyyy"},
        {"yy. M. d.", "yyyy. M. d."}, {"d/M/y", "d/M/yyyy"},
        {"dd.MM.yyyy", "dd.MM.yyyy"}, {"gyyyy/M/d", "gyyyy/M/d"},
        {"d 'yy' yy", "d 'yy' yyyy"}, // quoted letters are text
        {"''yy", "''yyyy"},           {"d MMM yyyy 'г'.", "d MMM yyyy 'г'."},
        {"h:mm:ss tt", "h:mm:ss tt"},
    };
    for (const Case& t : cases)
        EXPECT_EQ(LocaleSettings::withFourDigitYears(QString::fromUtf8(t.pattern)),
                  QString::fromUtf8(t.widened))
            << t.pattern;
}

// The tokenizer splits a pattern into field tokens and literal tokens. A field token carries a
// letter and its run length. A literal token carries text and a quoted flag. "''" outside quotes
// gives an unquoted apostrophe, and "''" inside quotes gives an apostrophe within the quoted text.
TEST(PatternTokens, FieldsQuotedTextAndApostrophes) {
    const auto tokens = platform::tokenizePattern(u"d 'de' MMMM ''yy 'o''clock'");
    QStringList seen;
    for (const platform::PatternToken& t : tokens)
        seen << (t.field
                     ? QStringLiteral("%1%2").arg(t.letter).arg(t.length)
                     : (t.quoted ? QStringLiteral("q[%1]") : QStringLiteral("[%1]")).arg(t.text));
    // Trace: d gives d1, then the space, then quoted "de", a space, MMMM as M4, a space, the
    // escaped apostrophe, yy as y2, a space, and quoted "o'clock" with its doubled apostrophe
    // collapsed.
    EXPECT_EQ(seen.join(u' '), "d1 [ ] q[de] [ ] M4 [ ] ['] y2 [ ] q[o'clock]");
    // An unclosed quote runs to the end.
    const auto open = platform::tokenizePattern(u"d 'de");
    // "d 'de" yields exactly three tokens: d1, the space, and "de" taken as quoted text even
    // though no closing quote follows.
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[2].text, "de");
    EXPECT_TRUE(open[2].quoted);
}

} // namespace
