// Typing into the date field's inner line edit through the locale's
// regular-expression date mask: separators completed, refused keys dropped,
// smart words, paste, Backspace over completed separators, the mask following
// a locale change, and commits of what the mask lets through.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "dates/smartwords.h"
#include "editors/core/editerror.h"
#include "editors/date/dateedit.h"
#include "editors/mask/maskeditcustommode.h"
#include "field_support.h"
#include "platform/clock.h"
#include "platform/feedback.h"
#include "platform/locale.h"
#include "platform/localenotifier.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using field_test::useLocale;

// Saves the current locale and pins the clock before each test, then undoes both afterwards, so a
// locale switched by useLocale or setCurrentLocale in one test does not carry into the next.
class MaskedDateFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        cxResetResourceStrings();
        // Pins "now" to 12 March 2008 09:30, so smart words such as today, yesterday and
        // tomorrow+3 resolve to fixed serial dates.
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
    }
    void TearDown() override {
        // Hands setClock an empty callable in place of the fixed one, undoing SetUp in the reverse
        // order.
        platform::setClock({});
        platform::setCurrentLocale(m_saved);
    }
    // A shown, focused field holding the value, whole text selected.
    static void prepare(TcxDateEdit& e, double value) {
        e.setDate(value);
        e.show();
        e.innerEdit()->setFocus();
        // With the whole text selected, the first typed key replaces the shown date, so each case
        // is typed into what is in effect an empty field.
        e.innerEdit()->selectAll();
    }

private:
    platform::LocaleSettings m_saved;
};

// One typing case: the locale given to useLocale, the keys typed one by one, and the exact text
// the field must show afterwards.
struct TypingCase {
    const char* locale;
    const char* typed;
    const char* shown;
};

// Lets gtest name a failing case by its locale and typed keys rather than by the struct's raw
// bytes.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.locale << " \"" << c.typed << '"';
}

class MaskedTyping : public MaskedDateFieldTest,
                     public ::testing::WithParamInterface<TypingCase> {};

TEST_P(MaskedTyping, ShowsWhatTheMaskLetsThrough) {
    const TypingCase& c = GetParam();
    useLocale(QString::fromUtf8(c.locale));
    TcxDateEdit e;
    // 39448 is 01.01.2008, the starting value that the typing replaces.
    prepare(e, 39448.0);
    QTest::keyClicks(e.innerEdit(), QString::fromUtf8(c.typed));
    EXPECT_EQ(e.text().toStdString(), c.shown) << c.locale << " typed " << c.typed;
    // The caret must end after any separator the mask completed; for ro_RO "12" the text is "12."
    // and the caret sits at 3.
    EXPECT_EQ(e.innerEdit()->cursorPosition(), e.text().size());
}

// Worked example for ro_RO "1205": "1" and "2" make "12." with its separator completed, then "0"
// and "5" make "12.05.". In "x1a" both letters are refused and only "1" stays. For en_US, "3"
// already shows "3/" because no two-digit month starts with 3.
const TypingCase kTyping[] = {
    {"ro_RO", "1", "1"},
    {"ro_RO", "12", "12."},
    {"ro_RO", "1205", "12.05."},
    {"ro_RO", "12.05.2008", "12.05.2008"}, // typed separators after completed ones are dropped
    {"ro_RO", "120520089", "12.05.2008"},
    {"ro_RO", "4.", "4."},
    {"ro_RO", "1.5.2008", "1.5.2008"},
    {"ro_RO", "x1a", "1"},
    {"en_US", "3", "3/"},
    {"en_US", "315", "3/15/"},
    // The en_US short date is M/d/yyyy: the mask takes four year digits, no fifth
    {"en_US", "3152008", "3/15/2008"},
    {"en_US", "3/15/2008", "3/15/2008"},
    {"en_US", "123120089", "12/31/2008"},
    {"en_US", "13", "1"}, // no month 13
    {"en_US", "Y", "yesterday"},
    {"en_US", "tod", "today"},
    {"en_US", "tom+3", "tomorrow+3"},
    {"en_US", "today-12x", "today-12"},
};

INSTANTIATE_TEST_SUITE_P(Locales, MaskedTyping, ::testing::ValuesIn(kTyping));

// Backspace right after a completed separator removes the separator together with the digit before
// it, so "12." goes back to "1".
TEST_F(MaskedDateFieldTest, BackspaceRemovesACompletedSeparatorWithItsDigit) {
    useLocale("ro_RO");
    TcxDateEdit e;
    prepare(e, 39448.0);
    QTest::keyClicks(e.innerEdit(), "12");
    ASSERT_EQ(e.text(), "12.");
    QTest::keyClick(e.innerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "1");

    // In the middle: the rest no longer fits after "1" and goes.
    e.innerEdit()->selectAll();
    QTest::keyClicks(e.innerEdit(), "12052008");
    // Position 3 is just after "12.", so this Backspace removes the first "." together with the
    // "2".
    e.innerEdit()->setCursorPosition(3);
    QTest::keyClick(e.innerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "1");
}

// Right from position 1 lands at 3, stepping over "2" and the completed "." in one move. Left from
// 3 returns to 1.
TEST_F(MaskedDateFieldTest, CaretStepsOverCompletedSeparators) {
    useLocale("ro_RO");
    TcxDateEdit e;
    prepare(e, 39448.0);
    QTest::keyClicks(e.innerEdit(), "12052008");
    e.innerEdit()->setCursorPosition(1);
    QTest::keyClick(e.innerEdit(), Qt::Key_Right);
    EXPECT_EQ(e.innerEdit()->cursorPosition(), 3);
    QTest::keyClick(e.innerEdit(), Qt::Key_Left);
    EXPECT_EQ(e.innerEdit()->cursorPosition(), 1);
    QTest::keyClick(e.innerEdit(), Qt::Key_End);
    QTest::keyClick(e.innerEdit(), Qt::Key_Home);
    // Home puts the caret at 0, so Delete removes the leading "1"; a one-digit day such as
    // "2.05.2008" is still admitted.
    QTest::keyClick(e.innerEdit(), Qt::Key_Delete);
    EXPECT_EQ(e.text(), "2.05.2008");
}

// A pasted text keeps only what the mask takes. From "2008-05-12" the test expects "20." with the
// caret after it.
TEST_F(MaskedDateFieldTest, PasteKeepsOnlyWhatTheMaskTakes) {
    useLocale("ro_RO");
    TcxDateEdit e;
    prepare(e, 39448.0);
    QApplication::clipboard()->setText("2008-05-12");
    QTest::keyClick(e.innerEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), "20.");
    EXPECT_EQ(e.innerEdit()->cursorPosition(), 3);

    e.innerEdit()->selectAll();
    QApplication::clipboard()->setText("15.03.2008");
    QTest::keyClick(e.innerEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), "15.03.2008");
    QTest::keyClick(e.innerEdit(), Qt::Key_Return);
    // 15.03.2008 commits as 39522.
    EXPECT_EQ(e.Date(), 39522.0);
}

// The mask checks only the shape of the text, so "2/30/2008" is shown. Committing it throws and
// leaves Date at 39448; "3/1" throws for want of a year.
TEST_F(MaskedDateFieldTest, WhatTheMaskAdmitsIsStillCheckedAsADate) {
    useLocale("en_US");
    TcxDateEdit e;
    prepare(e, 39448.0);
    QTest::keyClicks(e.innerEdit(), "2/30/2008");
    ASSERT_EQ(e.text(), "2/30/2008");
    EXPECT_THROW(e.validateEdit(), EcxEditValidationError);
    EXPECT_EQ(e.Date(), 39448.0);

    e.innerEdit()->selectAll();
    QTest::keyClicks(e.innerEdit(), "3/1");
    EXPECT_THROW(e.validateEdit(), EcxEditValidationError) << "no year";

    e.innerEdit()->selectAll();
    QTest::keyClicks(e.innerEdit(), "tomorrow+3");
    e.validateEdit();
    // The clock gives 12 March 2008 (39519), so tomorrow is 39520 and +3 makes 39523.
    EXPECT_EQ(e.Date(), 39523.0);
}

TEST_F(MaskedDateFieldTest, RefusedKeysBeepOnlyWhenAsked) {
    useLocale("ro_RO");
    int beeps = 0;
    platform::setBeepHook([&beeps] { ++beeps; });
    TcxDateEdit e;
    prepare(e, 39448.0);
    // "x" is refused without a beep, because the field leaves BeepOnError off.
    QTest::keyClicks(e.innerEdit(), "4.x");
    EXPECT_EQ(e.text(), "4.");
    EXPECT_EQ(beeps, 0) << "the field keeps BeepOnError off";
    e.maskMode()->setBeepOnError(true);
    // After "4." a typed "." is refused and beeps, "x" is refused and beeps, and "1" is taken: two
    // beeps, text "4.1".
    QTest::keyClicks(e.innerEdit(), ".x1");
    EXPECT_EQ(e.text(), "4.1");
    EXPECT_EQ(beeps, 2);
    platform::setBeepHook({});
}

TEST_F(MaskedDateFieldTest, MaskFollowsALocaleChange) {
    useLocale("en_US");
    TcxDateEdit e;
    prepare(e, 39448.0);
    EXPECT_EQ(e.text(), "1/1/2008");
    // The en_US text "1/1/2008" (M/d/yyyy) is shown again as ro_RO "01.01.2008" once the change is
    // announced, and later typing follows the ro_RO mask.
    platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
    platform::LocaleNotifier::instance().notifyLocaleChanged();
    EXPECT_EQ(e.text(), "01.01.2008");
    e.innerEdit()->selectAll();
    QTest::keyClicks(e.innerEdit(), "1205");
    EXPECT_EQ(e.text(), "12.05.");
}

TEST_F(MaskedDateFieldTest, ClearedTextCommitsNull) {
    useLocale("ro_RO");
    TcxDateEdit e;
    prepare(e, 39448.0);
    // prepare selected the whole text, so this one Backspace empties the field; Return then
    // commits the empty text as NullDate.
    QTest::keyClick(e.innerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "");
    QTest::keyClick(e.innerEdit(), Qt::Key_Return);
    EXPECT_EQ(e.Date(), NullDate);
}

} // namespace
