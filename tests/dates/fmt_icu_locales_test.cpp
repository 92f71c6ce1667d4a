// Masks of real ICU locales: each one is well formed in the mask dialect
// (checked by translating it into a QRegularExpression), admits the locale's
// own short-date texts (their years widened to four digits) where the format is
// analysable, and admits the smart words; era-based short dates leave only the
// words.
#include "fmt_fixture.h"

#include "platform/clock.h"

#include <QRegularExpression>

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

using namespace fmt_test;

namespace {

// The mask dialect as a QRegularExpression: quoted text and escapes are
// literals, white space outside quotes is ignored, "/" and ":" are the
// separators, "\d" a digit; groups, alternatives, classes and "?" carry over.
QString toPcre(const QString& mask, QChar dateSeparator, QChar timeSeparator, bool* ok) {
    // Builds the pattern piece by piece. A failure sets *ok to false and returns the part built so
    // far, so callers must check ok before trusting the result.
    QString out;
    *ok = true;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // Quoted text is collected whole, then escaped, so regular-expression signs inside quotes
        // match themselves. A doubled quote inside quotes gives one literal quote, so "'it''s'"
        // yields "it's".
        if (c == u'\'') {
            QString literal;
            for (++i;; ++i) {
                // The text ended before the closing quote.
                if (i >= mask.size()) {
                    *ok = false; // unclosed quote
                    return out;
                }
                if (mask[i] == u'\'') {
                    if (i + 1 < mask.size() && mask[i + 1] == u'\'') {
                        literal += u'\'';
                        ++i;
                        continue;
                    }
                    break;
                }
                literal += mask[i];
            }
            out += QRegularExpression::escape(literal);
        } else if (c == u'\\') {
            // A backslash as the last character has nothing to escape.
            if (++i >= mask.size()) {
                *ok = false;
                return out;
            }
            // Only "\d" keeps its class meaning. Any other escaped character, such as "\.",
            // becomes that literal character.
            out += mask[i] == u'd' ? QStringLiteral("\\d") : QRegularExpression::escape(mask[i]);
        } else if (c.isSpace()) {
            continue;
        } else if (c == u'/') {
            // The mask's "/" stands for whatever date separator is current. With "." as the
            // separator, "\d\d/\d\d" becomes "\d\d\.\d\d".
            out += QRegularExpression::escape(dateSeparator);
        } else if (c == u':') {
            out += QRegularExpression::escape(timeSeparator);
        } else {
            // Anything else is copied unchanged. This is how groups, "|", classes and "?" keep
            // their meaning.
            out += c;
        }
    }
    return out;
}

// Reads the separators from formatSettings at call time, so it must run after the test's locale is
// made current. Anchoring makes the whole text match, not a prefix. Without it, "today+12345"
// would pass by matching "today+1234".
QRegularExpression compiled(const QString& mask) {
    bool ok = false;
    const FormatSettings& s = formatSettings();
    const QString pcre = toPcre(mask, s.dateSeparator, s.timeSeparator, &ok);
    EXPECT_TRUE(ok) << mask.toStdString();
    QRegularExpression re(QRegularExpression::anchoredPattern(pcre));
    EXPECT_TRUE(re.isValid()) << mask.toStdString() << "\n" << re.errorString().toStdString();
    return re;
}

// The locale's own short-date text of a Gregorian date, as ICU writes it.
QString icuShortDate(const char* localeId, int year, int month, int day) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale(localeId)));
    // With its year widened to four digits, as the platform layer reads it.
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        const QString widened = platform::LocaleSettings::withFourDigitYears(
            QString(reinterpret_cast<const QChar*>(pattern.getBuffer()), pattern.length()));
        simple->applyPattern(icu::UnicodeString(reinterpret_cast<const UChar*>(widened.utf16()),
                                                int32_t(widened.size())));
    }
    // GMT on both the formatter and the calendar, with the time at noon, keeps the formatted day
    // equal to the requested day.
    format->setTimeZone(*icu::TimeZone::getGMT());
    // An en_US calendar makes year, month and day mean a Gregorian date, whatever calendar the
    // tested locale uses.
    std::unique_ptr<icu::Calendar> gregorian(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("en_US"), status));
    // Clearing first means fields that set() does not touch come from the epoch, not from the
    // current time.
    gregorian->clear();
    // ICU months count from zero, so March is 2.
    gregorian->set(year, month - 1, day, 12, 0);
    const UDate when = gregorian->getTime(status);
    icu::UnicodeString text;
    format->format(when, text);
    QString q(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
    // Removes the left-to-right, right-to-left and Arabic letter marks, so the matched text holds
    // only its visible characters.
    q.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C));
    return q;
}

// One real locale: its expected StandardDateMask, and whether its date format info is empty, so
// that the masks take only the smart words.
struct LocaleCase {
    const char* id;
    const char* standardDateMask; // "" when the short date has an era
    bool wordsOnly;
};

// Makes gtest show the locale id, not raw bytes, when it prints a failing parameter.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.id;
}

// Fixes the clock at 12 March 2008 10:00, so results tied to today do not depend on the real date.
// TearDown clears the clock before the base class restores the locale.
class IcuLocaleMasks : public FormatTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override {
        FormatTest::SetUp();
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 10, 0, 0, 0}; });
    }
    void TearDown() override {
        platform::setClock({});
        FormatTest::TearDown();
    }
};

TEST_P(IcuLocaleMasks, WellFormedAndAdmitTheLocalesOwnDates) {
    const LocaleCase& t = GetParam();
    useLocale(platform::LocaleSettings::fromIcu(QString::fromLatin1(t.id)));
    TcxFormatController c;
    EXPECT_EQ(c.StandardDateMask(), QString::fromUtf8(t.standardDateMask));

    const QRegularExpression date = compiled(c.RegExprDateMask());
    const QRegularExpression dateTime = compiled(c.RegExprDateTimeMask());
    // Every one of these words must pass both masks: a word alone, a word with an offset, and a
    // day name with an offset.
    for (const char* word : {"today", "eom-12", "Saturday+1234", "bom"}) {
        EXPECT_TRUE(date.match(QString::fromLatin1(word)).hasMatch()) << t.id << " " << word;
        EXPECT_TRUE(dateTime.match(QString::fromLatin1(word)).hasMatch()) << t.id << " " << word;
    }
    // "now" names a time, so only the date-time mask takes it.
    EXPECT_FALSE(date.match(QStringLiteral("now")).hasMatch()) << t.id;
    EXPECT_TRUE(dateTime.match(QStringLiteral("now+1")).hasMatch()) << t.id;
    // A five-digit offset is refused, while the four-digit "+1234" above is admitted.
    EXPECT_FALSE(date.match(QStringLiteral("today+12345")).hasMatch()) << t.id;

    EXPECT_EQ(c.DateFormatInfo().isEmpty(), t.wordsOnly) << t.id;
    // With no analysable date format, both masks begin with the quoted word alternatives, and
    // there is no date text to check.
    if (t.wordsOnly) {
        EXPECT_TRUE(c.RegExprDateMask().startsWith(QStringLiteral("('today'"))) << t.id;
        EXPECT_TRUE(c.RegExprDateTimeMask().startsWith(QStringLiteral("('today'"))) << t.id;
        return;
    }
    // Covers single-digit month and day, the last day of a year, and a year after the fixed today.
    for (const auto& [y, m, d] :
         {std::tuple{2008, 3, 5}, std::tuple{2008, 12, 31}, std::tuple{2019, 10, 10}}) {
        const QString text = icuShortDate(t.id, y, m, d);
        EXPECT_TRUE(date.match(text).hasMatch()) << t.id << " " << text.toStdString() << "\n"
                                                 << c.RegExprDateMask().toStdString();
        // The date-time mask asks for the space before the optional time.
        EXPECT_TRUE(dateTime.match(text + u' ').hasMatch()) << t.id << " " << text.toStdString();
    }
    // A single letter is neither digits nor a smart word.
    EXPECT_FALSE(date.match(QStringLiteral("x")).hasMatch()) << t.id;
}

INSTANTIATE_TEST_SUITE_P(
    RealLocales, IcuLocaleMasks,
    ::testing::Values(LocaleCase{"ro_RO", R"x(!99\.99\.9999;1; )x", false},
                      LocaleCase{"en_US", "!99/99/9999;1; ", false},
                      LocaleCase{"de_DE", R"x(!99\.99\.9999;1; )x", false},
                      LocaleCase{"fr_FR", "!99/99/9999;1; ", false},
                      LocaleCase{"hu_HU", R"x(!9999\.\ 99\.\ 99\.;1; )x", false},
                      LocaleCase{"ko_KR", R"x(!9999\.\ 99\.\ 99\.;1; )x", false},
                      LocaleCase{"zh_CN", "!9999/99/99;1; ", false},
                      LocaleCase{"ja_JP", "!9999/99/99;1; ", false},
                      LocaleCase{"ja_JP@calendar=japanese", "", true},
                      LocaleCase{"th_TH", "!99/99/9999;1; ", false},
                      LocaleCase{"he_IL", R"x(!99\.99\.9999;1; )x", false},
                      LocaleCase{"ar_SA", "", true},
                      LocaleCase{"ru_RU", R"x(!99\.99\.9999;1; )x", false},
                      LocaleCase{"en_US_POSIX", "!99/99/9999;1; ", false}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
        // gtest test names allow only letters, digits and underscores, so
        // "ja_JP@calendar=japanese" becomes "ja_JP_calendar_japanese".
        std::string name = info.param.id;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(FormatTest, RomanianDateTimeMaskAdmitsATime) {
    useLocale(platform::LocaleSettings::fromIcu(QStringLiteral("ro_RO")));
    TcxFormatController c;
    EXPECT_EQ(c.StandardDateTimeMask(), R"x(!99\.99\.9999\ 99:99:99;1; )x");
    EXPECT_EQ(c.DateTimeEditTextFormat(), "dd'.'mm'.'yyyy' 'hh:nn:ss");
    const QRegularExpression dateTime = compiled(c.RegExprDateTimeMask());
    EXPECT_TRUE(dateTime.match(QStringLiteral("15.03.2008 23:59:07")).hasMatch());
    // Also admits the abbreviated month name with its own dot, followed by the date separator, and
    // an hour without a leading zero.
    EXPECT_TRUE(dateTime.match(QStringLiteral("15.mar..2008 7:05:00")).hasMatch());
    // The 24-hour field stops at 23.
    EXPECT_FALSE(dateTime.match(QStringLiteral("15.03.2008 24:00:00")).hasMatch());
}

TEST_F(FormatTest, KoreanMarkerBeforeTheHour) {
    useLocale(platform::LocaleSettings::fromIcu(QStringLiteral("ko_KR")));
    TcxFormatController c;
    // The AM/PM item comes before the 12-hour item, so the date-time mask must take the locale's
    // designator ahead of the hour.
    EXPECT_EQ(itemsText(c.TimeFormatInfo()), "8:AMPM|0: |4:12H|10:|5:NN|10:|6:SS");
    const QRegularExpression dateTime = compiled(c.RegExprDateTimeMask());
    EXPECT_TRUE(dateTime.match(QStringLiteral("2008. 3. 15. 오후 3:04:05")).hasMatch())
        << c.RegExprDateTimeMask().toStdString();
}

} // namespace
