// The shown form of a field's text: the locale's digits and a leading mark
// that fixes the locale's direction, read back to the text it stands for, and
// the digits and direction read from ICU.
#include "platform/locale.h"
#include "platform/shownform.h"

#include <QChar>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kArabicDigits = QStringLiteral("٠١٢٣٤٥٦٧٨٩");
const QString kPersianDigits = QStringLiteral("۰۱۲۳۴۵۶۷۸۹");
const QChar kRlm(char16_t(0x200F));
const QChar kLrm(char16_t(0x200E));

struct FormCase {
    const char* name;
    QString digits;
    bool rightToLeft;
    QString text;
    QString shown;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(ShownFormTest, ShowsTheLocalesDigitsAndDirectionAndReadsThemBack) {
    const FormCase& c = GetParam();
    const platform::ShownForm form(c.digits, c.rightToLeft);
    const QString shown = form.shown(c.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(form.text(shown), c.text);
    // Every position of the text maps to the character that shows it and back.
    const int lead = shown.size() - c.text.size();
    for (int p = 0; p <= c.text.size(); ++p) {
        EXPECT_EQ(form.shownPosition(shown, p), p + lead) << p;
        EXPECT_EQ(form.textPosition(shown, p + lead), p) << p;
    }
    // The place before the mark is the text's start.
    EXPECT_EQ(form.textPosition(shown, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownFormTest,
    ::testing::Values(FormCase{"PlainLatin", {}, false, "15.03.2008 14:30", "15.03.2008 14:30"},
                      FormCase{"PlainEmpty", {}, false, "", ""},
                      FormCase{"ArabicDigitsRightToLeft", kArabicDigits, true, "15/3/2008 03:45 ص",
                               kRlm + QStringLiteral("١٥/٣/٢٠٠٨ ٠٣:٤٥ ص")},
                      // Before the marker arrives the direction is already the locale's.
                      FormCase{"ArabicDigitsWithoutMarker", kArabicDigits, true, "15/3/2008 03:45",
                               kRlm + QStringLiteral("١٥/٣/٢٠٠٨ ٠٣:٤٥")},
                      FormCase{"PersianDigits", kPersianDigits, true, "1387/12/25",
                               kRlm + QStringLiteral("۱۳۸۷/۱۲/۲۵")},
                      FormCase{"RightToLeftLatinDigits",
                               {},
                               true,
                               "15.03.2008 14:30",
                               kRlm + QStringLiteral("15.03.2008 14:30")},
                      FormCase{"RightToLeftEmptyHasNoMark", kArabicDigits, true, "", ""},
                      // A left-to-right locale marks a text only when it holds right-to-left
                      // letters or Arabic digits.
                      FormCase{"LeftToRightWithArabicLetter",
                               {},
                               false,
                               "15/3/2008 ص",
                               kLrm + QStringLiteral("15/3/2008 ص")},
                      FormCase{"BengaliDigits", QStringLiteral("০১২৩৪৫৬৭৮৯"), false, "15/3/2008",
                               QStringLiteral("১৫/৩/২০০৮")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShownForm, ReadsBackOnlyTheLocalesDigitsAndItsOwnMark) {
    const platform::ShownForm form(kArabicDigits, true);
    // Latin digits typed into a plain line edit stay digits of the text;
    // other scripts' digits are not the form's to translate.
    EXPECT_EQ(form.text(kRlm + QStringLiteral("١5/٣/2008")), QStringLiteral("15/3/2008"));
    EXPECT_EQ(form.text(QStringLiteral("۱٥")), QStringLiteral("۱5"));
    // A plain form reads every text as it stands, marks of its own included.
    const platform::ShownForm plain;
    EXPECT_TRUE(plain.isPlain());
    EXPECT_EQ(plain.shown(QStringLiteral("15/3")), QStringLiteral("15/3"));
    // The plain form is every other editor's: right-to-left letters get no
    // mark, and a mark the person typed stays part of the text.
    const QString hebrew = QStringLiteral("שלום 15");
    EXPECT_EQ(plain.shown(hebrew), hebrew);
    EXPECT_EQ(plain.text(kRlm + hebrew), kRlm + hebrew);
    EXPECT_EQ(plain.textPosition(kRlm + hebrew, 1), 1);
}

TEST(ShownForm, IgnoresDigitSetsThatAreNotTen) {
    EXPECT_TRUE(platform::ShownForm(QStringLiteral("٠١٢"), false).isPlain());
    EXPECT_TRUE(platform::ShownForm(QStringLiteral("0123456789"), false).isPlain());
}

struct LocaleCase {
    const char* locale;
    QString digits;
    bool rightToLeft;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale;
}

class LocaleDigitsTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleDigitsTest, ComeFromTheLocalesDefaultNumberingSystem) {
    const LocaleCase& c = GetParam();
    const platform::LocaleSettings s = platform::LocaleSettings::fromIcu(c.locale);
    EXPECT_EQ(s.digits, c.digits);
    EXPECT_EQ(s.rightToLeft, c.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleDigitsTest,
    ::testing::Values(
        LocaleCase{"en_US", "0123456789", false}, LocaleCase{"ro_RO", "0123456789", false},
        LocaleCase{"ar_EG", kArabicDigits, true}, LocaleCase{"fa_IR", kPersianDigits, true},
        LocaleCase{"he_IL", "0123456789", true}, LocaleCase{"ar_MA", "0123456789", true},
        LocaleCase{"bn_BD", QStringLiteral("০১২৩৪৫৬৭৮৯"), false},
        LocaleCase{"th_TH", "0123456789", false}, LocaleCase{"hi_IN", "0123456789", false}),
    [](const auto& info) {
        return QString::fromLatin1(info.param.locale).remove('_').toStdString();
    });

// The digits are those ICU's own number formatter writes for the locale,
// where each is one UTF-16 unit (else Latin ones stand in).
TEST(LocaleDigits, AreThoseOfTheLocalesNumberFormatterInEveryIcuLocale) {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    int native = 0;
    for (int32_t i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(locales[i].getName());
        const platform::LocaleSettings s = platform::LocaleSettings::fromIcu(name);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createInstance(locales[i], status));
        ASSERT_TRUE(U_SUCCESS(status)) << name.toStdString();
        format->setGroupingUsed(false);
        icu::UnicodeString written;
        format->format(int32_t(1234567890), written);
        const QString formatted = QString::fromUtf16(written.getBuffer(), written.length())
                                      .remove(kRlm)
                                      .remove(kLrm)
                                      .remove(QChar(0x061C));
        const QString expected = s.digits.mid(1) + s.digits.at(0);
        if (formatted.size() == 10)
            EXPECT_EQ(formatted, expected) << name.toStdString();
        else
            EXPECT_EQ(s.digits, QStringLiteral("0123456789")) << name.toStdString();
        native += s.digits != QStringLiteral("0123456789");
    }
    // ar, fa, bn, mr, ne, my and others write their own digits.
    EXPECT_GT(native, 20);
}

} // namespace
