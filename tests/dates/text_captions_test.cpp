// Captions of the drop-down calendar: month names, the month-and-year title
// with its fallback, the year, the weekday letters in every locale, day numbers.
#include "text_fixture.h"

#include "dates/calendars.h"
#include "dates/datecaptions.h"
#include "dates/runtimeformat.h"

#include <QLocale>
#include <unicode/brkiter.h>
#include <unicode/locid.h>

#include <memory>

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

// Monday .. Sunday as native calendars head their columns: CLDR's stand-alone
// narrow names, each a whole character with its marks.
struct Letters {
    const char* locale;
    const char* letters; // Monday first, separated by blanks
};

TEST_F(CaptionsTest, WeekDayLettersAreTheNarrowNames) {
    const Letters cases[] = {
        {"en_US", "M T W T F S S"},
        {"ro_RO", "L M M J V S D"}, // capitals: a lower-case "l" reads as a bar
        {"fr_FR", "L M M J V S D"},
        {"ru_RU", "П В С Ч П С В"},
        {"de_DE", "M D M D F S S"},
        {"ar_EG", "ن ث ر خ ج س ح"},  // not the last letters, two of them "ء"
        {"fa_IR", "د س چ پ ج ش ی"},  // not the digits of the short names
        {"hi_IN", "सो मं बु गु शु श र"}, // vowel signs stay with their letters
        {"he_IL", "ב ג ד ה ו ש א"},
        {"ja_JP", "月 火 水 木 金 土 日"},
        {"zh_CN", "一 二 三 四 五 六 日"}, // not the common first character "周"
        {"zh_TW", "一 二 三 四 五 六 日"},
        {"az_AZ", "B Ç Ç C C Ş B"}, // narrow names are digits: the letters of the short ones
    };
    for (const Letters& c : cases) {
        SCOPED_TRACE(c.locale);
        useIcuLocale(c.locale);
        QStringList letters;
        for (int index = 1; index <= 7; ++index)
            letters << WeekDayLetter(index, DEFAULT_CHARSET);
        EXPECT_EQ(letters.join(u' '), QString::fromUtf8(c.letters));
        // The character set argument no longer picks the last character.
        for (int charset : {0, GB2312_CHARSET, CHINESEBIG5_CHARSET, ARABIC_CHARSET})
            EXPECT_EQ(WeekDayLetter(3, charset), letters[2]) << charset;
        EXPECT_EQ(WeekDayLetter(0, DEFAULT_CHARSET), QString());
        EXPECT_EQ(WeekDayLetter(8, DEFAULT_CHARSET), QString());
    }
}

TEST_F(CaptionsTest, WeekDayLettersFallBackToWiderNames) {
    platform::LocaleSettings l = dottedLocale();
    l.shortestDayNames = {};
    l.shortDayNames = {"dum", "lun", "mar", "mie", "joi", "vin", "sam"};
    useLocale(l);
    EXPECT_EQ(WeekDayLetter(4, DEFAULT_CHARSET), QStringLiteral("j"));
    EXPECT_EQ(WeekDayLetter(7, GB2312_CHARSET), QStringLiteral("d"));
    // A narrow name that is a digit gives way to the short name, and a short
    // name that is one too to the long name.
    l.shortestDayNames = {"1", "2", "3", "4", "5", "6", "7"};
    l.shortDayNames[1] = QStringLiteral("۲ش");
    l.longDayNames[1] = QStringLiteral("دوشنبه");
    useLocale(l);
    EXPECT_EQ(WeekDayLetter(1, DEFAULT_CHARSET), QStringLiteral("د"));
    EXPECT_EQ(WeekDayLetter(2, DEFAULT_CHARSET), QStringLiteral("m"));
}

// Every locale ICU ships: seven letters, none empty, none a digit, each one
// whole grapheme (by ICU's own character breaks) that begins a name of its day.
// The loop reads every locale from ICU: about a second.
TEST_F(CaptionsTest, EveryIcuLocaleHasSevenWholeLetters) {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    ASSERT_GT(count, 500);
    for (int32_t i = 0; i < count; ++i) {
        const char* id = locales[i].getName();
        SCOPED_TRACE(id);
        useIcuLocale(id);
        const platform::LocaleSettings& locale = platform::currentLocale();
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> characters(
            icu::BreakIterator::createCharacterInstance(locales[i], status));
        ASSERT_TRUE(U_SUCCESS(status));
        for (int index = 1; index <= 7; ++index) {
            const QString letter = WeekDayLetter(index, DEFAULT_CHARSET);
            ASSERT_FALSE(letter.isEmpty()) << index;
            for (uint c : letter.toUcs4())
                EXPECT_FALSE(QChar::isDigit(c)) << index << " " << letter.toStdString();
            const icu::UnicodeString text(reinterpret_cast<const UChar*>(letter.utf16()),
                                          int32_t(letter.size()));
            characters->setText(text);
            // One grapheme; ICU also breaks after a zero-width joiner, which asks
            // for the conjunct Sinhala writes as one letter ("බ්‍ර").
            for (int32_t at = characters->next(); at < int32_t(letter.size());
                 at = characters->next())
                EXPECT_EQ(letter[at - 1], QChar(0x200D))
                    << index << " " << letter.toStdString() << " is not one grapheme";
            const size_t day = size_t(index % 7);
            bool begins = false;
            for (const QString& name : {locale.shortestDayNames[day], locale.shortDayNames[day],
                                        locale.longDayNames[day]}) {
                const QString trimmed = name.trimmed();
                if (!trimmed.startsWith(letter))
                    continue;
                // A grapheme of the name ends where the letter ends.
                const icu::UnicodeString whole(reinterpret_cast<const UChar*>(trimmed.utf16()),
                                               int32_t(trimmed.size()));
                characters->setText(whole);
                begins = begins || characters->isBoundary(int32_t(letter.size()));
            }
            EXPECT_TRUE(begins) << index << " " << letter.toStdString();
        }
    }
}

TEST_F(CaptionsTest, DayNumbers) {
    EXPECT_EQ(DayNumberText(39522.75), QStringLiteral("15"));
    EXPECT_EQ(DayNumberText(39508.0), QStringLiteral("1"));
    // Outside the table's range the runtime's short-date text with "d" serves.
    EXPECT_EQ(DayNumberText(ymd(50, 3, 7)), QStringLiteral("7"));
    useIcuLocale("ar_SA");
    const auto hijri = CreateLocaleCalendarTable();
    // In the digits Qt's own formatter writes for the locale.
    EXPECT_EQ(DayNumberText(39522.0),
              QLocale(QStringLiteral("ar_SA")).toString(hijri->Split(39522.0).Day));
}

TEST_F(CaptionsTest, NumbersInTheLocalesOwnDigits) {
    useIcuLocale("ar_EG");
    const auto table = CreateLocaleCalendarTable();
    EXPECT_EQ(DayNumberText(39522.0), QStringLiteral("١٥"));
    EXPECT_EQ(YearText(table.get(), 39522.0), QStringLiteral("٢٠٠٨"));
    EXPECT_TRUE(MonthYearText(table.get(), 39522.0).endsWith(QStringLiteral("٢٠٠٨")))
        << MonthYearText(table.get(), 39522.0).toStdString();
    useIcuLocale("fa_IR");
    EXPECT_EQ(DayNumberText(39522.0), QStringLiteral("۱۵"));
}

} // namespace
