// Text to date in Gregorian locales: CleanDateText, TryTextToDate, the lenient
// platform parse with real ICU locales (texts users of other date controls
// report broken), two-digit-year windows, times of day, and the order of the
// runtime's fallbacks.
#include "text_fixture.h"

#include "dates/datetext.h"
#include "dates/localeparse.h"

using namespace text_test;

namespace {

struct ConvertCase {
    const char* text;
    TDateTime expected; // NullDate: the text must be refused
};

class ConvertTest : public TextTest {
protected:
    // Copies the text because CleanDateText changes its argument in place; replaceSeparators
    // defaults to true, as most cases here need.
    static QString cleaned(const char* text, bool replaceSeparators = true) {
        QString s = QString::fromUtf8(text);
        CleanDateText(s, replaceSeparators);
        return s;
    }
    // The same checks as the calendar tests, with TryTextToDate first. A refused text must still
    // leave the expected NullDate in the output, and TextToDateSmart must agree with it.
    static void expectConversions(const char* locale, std::initializer_list<ConvertCase> cases) {
        for (const ConvertCase& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            TDateTime date = 0;
            const bool ok = TryTextToDate(text, date);
            EXPECT_EQ(ok, c.expected != NullDate) << locale << ": " << c.text;
            EXPECT_DOUBLE_EQ(date, c.expected) << locale << ": " << c.text;
            EXPECT_DOUBLE_EQ(TextToDateSmart(text), c.expected) << locale << ": " << c.text;
        }
    }
};

TEST_F(ConvertTest, CleanDateTextBlanksSeparatorsAndCollapsesBlankRuns) {
    // The fixture's locale uses "." as date separator, so each dot becomes a blank; with false the
    // text stays as typed.
    EXPECT_EQ(cleaned("15.03.2008"), QStringLiteral("15 03 2008"));
    EXPECT_EQ(cleaned("15.03.2008", false), QStringLiteral("15.03.2008"));
    // Runs of blanks collapse to their first character before the separators go.
    EXPECT_EQ(cleaned("  15 \t 03\t\t2008  "), QStringLiteral("15 03\t2008"));
    // Each separator becomes a blank of its own after the collapsing, so "15..03" keeps two
    // blanks. In the case above, the leading and trailing blanks are trimmed as well.
    EXPECT_EQ(cleaned("15..03"), QStringLiteral("15  03"));
}

TEST_F(ConvertTest, CleanDateTextBlanksTheLiteralsOfTheDateFormat) {
    platform::LocaleSettings l = dottedLocale();
    // The literal characters of the short-date pattern are blanked like separators, and the
    // trailing one leaves no blank behind. "2008年3月15日" cleans to "2008 3 15", which then reads as
    // the day 39522.0.
    l.language = QStringLiteral("zh");
    l.shortDatePattern = QStringLiteral("yyyy'年'M'月'd'日'");
    l.dateSeparator = QStringLiteral("/");
    useLocale(l);
    EXPECT_EQ(cleaned("2008年3月15日"), QStringLiteral("2008 3 15"));
    TDateTime date = 0;
    EXPECT_TRUE(TryTextToDate(QStringLiteral("2008年3月15日"), date));
    EXPECT_EQ(date, 39522.0);

    // Literals go whatever their case; the separators and designators stay.
    l = dottedLocale();
    l.shortDatePattern = QStringLiteral("dd 'de' MM 'de' yyyy");
    l.dateSeparator = QStringLiteral("-");
    useLocale(l);
    // The literal "de" goes whether written "DE" or "De". In the next case the "-" separators turn
    // to blanks, while the time's ":" and "PM" are left for the time reader.
    EXPECT_EQ(cleaned("15 DE 03 De 2008"), QStringLiteral("15 03 2008"));
    EXPECT_EQ(cleaned("15-03-2008 11:00 PM"), QStringLiteral("15 03 2008 11:00 PM"));
}

TEST_F(ConvertTest, TryTextToDateReadsLocaleDatesOnly) {
    // The fixture's dd.MM.yyyy locale is current. Accepted: a one-digit year ("8" as 2008), times
    // with seconds or am/pm, English month names full or short, a weekday in front, the ISO form,
    // and years before 1900. Refused: day 32, hour 24, "13 pm", an hour without minutes, four time
    // parts, a repeated month, an unknown word, a missing day, and a time alone.
    expectConversions("dd.MM.yyyy", {
                                        {"15.03.2008", 39522.0},
                                        {"  15.03.2008  ", 39522.0},
                                        {"15.3.8", 39522.0},
                                        {"15.03.2008 14:30", ymdhm(2008, 3, 15, 14, 30)},
                                        {"15.03.2008 14:30:15", ymdhm(2008, 3, 15, 14, 30, 15)},
                                        {"15.03.2008 2:30 pm", ymdhm(2008, 3, 15, 14, 30)},
                                        {"15 March 2008", 39522.0},
                                        {"15 mar 2008", 39522.0},
                                        {"Saturday 15.03.2008", 39522.0},
                                        {"2008-03-15", 39522.0},
                                        {"01.01.1850", ymd(1850, 1, 1)},
                                        {"", NullDate},
                                        {"32.03.2008", NullDate},
                                        {"15.03.2008 24:00", NullDate},
                                        {"15.03.2008 13:00 pm", NullDate},
                                        {"15.03.2008 14", NullDate},
                                        {"15.03.2008 1:2:3:4", NullDate},
                                        {"15 March March 2008", NullDate},
                                        {"15 foo 2008", NullDate},
                                        {"March 2008", NullDate},
                                        {"14:30", NullDate},
                                    });
    // No smart words here.
    TDateTime date = 0;
    EXPECT_FALSE(TryTextToDate(QStringLiteral("today"), date));
    EXPECT_EQ(date, NullDate);
}

TEST_F(ConvertTest, RealLocaleTextsReportedBrokenElsewhere) {
    // Hungarian writes the year first, with a dot and a blank after each part, including a
    // trailing dot; every form reads as 39522.0.
    useIcuLocale("hu_HU");
    expectConversions("hu_HU", {
                                   {"2008. 03. 15.", 39522.0},
                                   {"2008.03.15", 39522.0},
                                   {"2008. március 15.", 39522.0},
                                   {"2008. 03. 15. 14:30", ymdhm(2008, 3, 15, 14, 30)},
                               });
    useIcuLocale("ko_KR");
    // Korean: a two-digit year, the units 년, 월 and 일 taken as literals, and 오후 before the time
    // marking the afternoon, so "2:30" becomes 14:30.
    expectConversions("ko_KR", {
                                   {"2008. 3. 15.", 39522.0},
                                   {"08. 3. 15.", 39522.0},
                                   {"2008년 3월 15일", 39522.0},
                                   {"2008. 3. 15. 오후 2:30", ymdhm(2008, 3, 15, 14, 30)},
                               });
    useIcuLocale("zh_CN");
    // Chinese: the same day with the literals 年, 月 and 日, with slashes, and with 下午 before the
    // time for the afternoon.
    expectConversions("zh_CN", {
                                   {"2008年3月15日", 39522.0},
                                   {"2008/3/15", 39522.0},
                                   {"2008年3月15日 下午2:30", ymdhm(2008, 3, 15, 14, 30)},
                               });
    useIcuLocale("fr_FR");
    // French month names are read in any case, abbreviated with or without the dot ("févr.",
    // "févr", "sept"), and after a weekday name. "ju", which begins two month names, is refused.
    expectConversions("fr_FR", {
                                   {"15 mars 2008", 39522.0},
                                   {"15 MARS 2008", 39522.0},
                                   {"15 févr. 2008", ymd(2008, 2, 15)},
                                   {"15 févr 2008", ymd(2008, 2, 15)},
                                   {"15 février 2008", ymd(2008, 2, 15)},
                                   {"15 sept 2008", ymd(2008, 9, 15)},
                                   {"15/03/2008", 39522.0},
                                   {"samedi 15 mars 2008", 39522.0},
                                   {"15 ju 2008", NullDate},
                               });
    useIcuLocale("ru_RU");
    // Russian takes the genitive form "марта" and the trailing year word "г.".
    expectConversions("ru_RU", {
                                   {"15 марта 2008", 39522.0},
                                   {"15 марта 2008 г.", 39522.0},
                                   {"15.03.2008", 39522.0},
                               });
    // Time patterns with words of their own ("H:mm:ss 'ч'.", "HH 'h' mm 'min' ss 's'").
    useIcuLocale("bg_BG");
    // The word "г." after the year and "ч." after the time are passed over.
    expectConversions("bg_BG", {
                                   {"15.03.08 г. 18:00:00 ч.", ymdhm(2008, 3, 15, 18, 0)},
                               });
    useIcuLocale("fr_CA");
    // The Canadian French time pattern spells the units "h", "min" and "s" between the numbers.
    expectConversions("fr_CA", {
                                   {"2008-03-15 18 h 00 min 00 s", ymdhm(2008, 3, 15, 18, 0)},
                               });
    useIcuLocale("en_US");
    // In en_US the month comes first, so "15/3/2008" has month 15 and is refused. "Wed, 3/12/2008"
    // is 39519.0, three days before 39522.0, with the weekday in front accepted. 12 am is hour 0,
    // 12 PM is hour 12, and "3 PM" needs no minutes here, unlike "14" alone in the dotted locale.
    expectConversions("en_US", {
                                   {"3/15/2008", 39522.0},
                                   {"March 15, 2008", 39522.0},
                                   {"Wed, 3/12/2008", 39519.0},
                                   {"3/15/2008 2:30 PM", ymdhm(2008, 3, 15, 14, 30)},
                                   {"3/15/2008 12:05 am", ymdhm(2008, 3, 15, 0, 5)},
                                   {"3/15/2008 12:05 PM", ymdhm(2008, 3, 15, 12, 5)},
                                   {"3/15/2008 3 PM", ymdhm(2008, 3, 15, 15, 0)},
                                   {"15/3/2008", NullDate},
                               });
}

TEST_F(ConvertTest, TwoDigitYearsFollowTheLocalesWindow) {
    // ICU's window on 12 March 2008: 1928..2027.
    useIcuLocale("de_DE");
    // In that window "27" is 2027, "28" is 1928 and "00" is 2000. Four digits give the year as
    // written, and so do three: "028" is year 28, not 2028.
    expectConversions("de_DE", {
                                   {"15.03.08", 39522.0},
                                   {"15.03.27", ymd(2027, 3, 15)},
                                   {"15.03.28", ymd(1928, 3, 15)},
                                   {"15.03.00", ymd(2000, 3, 15)},
                                   {"15.03.2028", ymd(2028, 3, 15)},
                                   {"15.03.028", ymd(28, 3, 15)},
                               });
    useIcuLocale("en_US");
    // en_US takes the same window.
    expectConversions("en_US", {{"3/15/27", ymd(2027, 3, 15)}, {"3/15/28", ymd(1928, 3, 15)}});
    // A window of the locale's own.
    platform::LocaleSettings l = dottedLocale();
    // twoDigitYearMax maps a calendar to the last year of its window. With 2049, "49" is 2049 and
    // "50" falls back a century to 1950.
    l.twoDigitYearMax = {{platform::CAL_GREGORIAN, 2049}};
    useLocale(l);
    expectConversions("window 2049", {{"1.1.49", ymd(2049, 1, 1)}, {"1.1.50", ymd(1950, 1, 1)}});
}

TEST_F(ConvertTest, FallbacksRunInOrderShortDateThenNumber) {
    // A blank date separator survives the cleaning, so the runtime's short-date
    // reader can take a day and month of today's year that the platform refuses.
    platform::LocaleSettings l = dottedLocale();
    l.shortDatePattern = QStringLiteral("dd MM yyyy");
    l.dateSeparator = QStringLiteral(" ");
    useLocale(l);
    TDateTime date = 0;
    // The platform parse refuses a day and month alone. TryTextToDate then tries the runtime's
    // short-date reader, which fills in the current year; as the result 39522.0 shows, that year
    // is 2008 in this fixture.
    EXPECT_FALSE(dates::platformTextToDate(QStringLiteral("15 03"), date));
    EXPECT_TRUE(TryTextToDate(QStringLiteral("15 03"), date));
    EXPECT_EQ(date, 39522.0);
    // The full text passes too, whichever reader takes it.
    EXPECT_TRUE(TryTextToDate(QStringLiteral("15 03 2008"), date));
    EXPECT_EQ(date, 39522.0);

    // Last, the text as a number, with the locale's decimal separator.
    useIcuLocale("en_US");
    // "39522.5" is no date to the platform parse, so the last fallback reads it as the day number
    // itself, fractions and negatives included.
    EXPECT_FALSE(dates::platformTextToDate(QStringLiteral("39522.5"), date));
    EXPECT_TRUE(TryTextToDate(QStringLiteral("39522.5"), date));
    EXPECT_EQ(date, 39522.5);
    EXPECT_TRUE(TryTextToDate(QStringLiteral("-1.25"), date));
    EXPECT_EQ(date, -1.25);
    useIcuLocale("de_DE");
    // In de_DE the comma is the decimal separator, so "39522,25" gives 39522.25.
    EXPECT_TRUE(TryTextToDate(QStringLiteral("39522,25"), date));
    EXPECT_EQ(date, 39522.25);
    // A number outside the days of years 1..9999 is no date.
    for (const char* text : {"1e300", "2958466", "-693594", "1e-400x"}) {
        // "1e300" and "2958466" lie past the end of that span and "-693594" before its start,
        // while "1e-400x" ends in a letter. Each is refused, with NullDate left in the output.
        EXPECT_FALSE(TryTextToDate(QString::fromUtf8(text), date)) << text;
        EXPECT_EQ(date, NullDate) << text;
    }
}

TEST_F(ConvertTest, DigitsOfOtherScriptsMarksAndNoBreakSpacesAreRead) {
    struct Case {
        const char* locale;
        const char* text;
    };
    // Each is 15 March 2008 as a user pastes it from another program.
    const Case cases[] = {
        {"en_US", "３/１５/２００８"},       // fullwidth digits
        {"en_US", "٣/١٥/٢٠٠٨"},              // Arabic-Indic digits
        {"ar_EG", "١٥/٣/٢٠٠٨"},              // as ICU writes it in ar_EG
        {"ar_EG", "15\u200F/3\u200F/2008"},  // right-to-left marks
        {"fa_IR", "۲۰۰۸/۳/۱۵"},              // Persian digits
        {"hi_IN", "१५/३/२००८"},              // Devanagari digits
        {"bn_BD", "১৫/৩/২০০৮"},              // Bengali digits
        {"de_DE", "15.\u00A003.\u202F2008"}, // no-break spaces
        {"ro_RO", "\u200E15.03.2008\u200E"}, // left-to-right marks
    };
    for (const Case& t : cases) {
        // Each case switches the locale first, and the digits are read whether or not they are the
        // current locale's own: en_US takes Arabic-Indic digits just as ar_EG does.
        useIcuLocale(t.locale);
        const QString text = QString::fromUtf8(t.text);
        EXPECT_EQ(TextToDateSmart(text), 39522.0) << t.locale << " " << t.text;
        TDateTime date = 0;
        EXPECT_TRUE(TryTextToDate(text, date)) << t.locale << " " << t.text;
        EXPECT_EQ(date, 39522.0) << t.locale << " " << t.text;
    }
}

} // namespace
