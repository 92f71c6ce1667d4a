// The plain regular-expression mode's key handling, what both regular-
// expression kinds count as fitting text, mask compile errors, and typing into
// the date masks generated from real ICU locales (en_US M/d/yy, ro_RO
// dd.MM.yyyy) with completion.
#include "editors/core/editerror.h"
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/maskeditregexprmode.h"
#include "mask_support.h"

#include <memory>

using namespace mask_test;

namespace {

// One typing scenario: the stored start text, a selection made by the mouse (selStart -1 leaves
// the caret at the end, selLength 0 gives a bare caret), the key script, the expected rendering
// with the caret as '|' or the selection in brackets, and the expected beep count.
struct PlainCase {
    const char* start;
    int selStart; // -1: caret at the end
    int selLength;
    const char* script;
    const char* result;
    int beeps;
};

// Googletest calls this to name a failing parameter; it prints the start text, the selection as
// start+length, and the script.
void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << '"' << c.start << "\" " << c.selStart << '+' << c.selLength << ": " << c.script;
}

class RegExprModeTest : public ::testing::TestWithParam<PlainCase> {};

// Order matters: the mask is set before the text is stored, SetModeText brings the mode's model in
// line with the shown text, and NoteMouseAction follows setSelection so that the mode reads the
// new selection.
TEST_P(RegExprModeTest, PlaysScript) {
    const PlainCase& c = GetParam();
    TextDouble target;
    TcxMaskEditRegExprMode mode(&target);
    mode.setBeepOnError(true);
    mode.ModeSetMask(kDayMonthYear);
    target.store(QString::fromUtf8(c.start));
    mode.SetModeText(target.text());
    if (c.selStart >= 0) {
        target.setSelection(c.selStart, c.selStart + c.selLength);
        mode.NoteMouseAction();
    }
    // Made only after setup, so just the script's beeps are counted.
    BeepCounter beeps;
    play(mode, target, QString::fromUtf8(c.script));
    EXPECT_EQ(target.render(), c.result) << c.script;
    EXPECT_EQ(beeps.count, c.beeps) << c.script;
    // The mode's text before and after the caret must join to exactly the shown text after every
    // script.
    EXPECT_EQ((mode.head() + mode.tail()).toStdString(), target.text().toStdString());
}

// Without completion nothing is added for the user. In "4x." the x is refused with one beep, and
// the typed "." then follows the 4. In "120" the 0 is refused with one beep, because a separator
// must come after the day.
const PlainCase kPlain[] = {
    // no completion: separators are typed
    {"", -1, 0, "12", "12|", 0},
    {"", -1, 0, "12.05.2008", "12.05.2008|", 0},
    {"", -1, 0, "4x.", "4.|", 1},
    {"", -1, 0, "120", "12|", 1},
    // Backspace and Delete left of a tail that no longer fits drop the tail
    {"12.05.2008", 2, 0, "{BS}", "1|.05.2008", 0},
    {"12.05.2008", 3, 0, "{BS}", "12|", 0},
    {"12.05.2008", 3, 0, "{DEL}", "12.|5.2008", 0},
    {"12.05.2008", 0, 0, "{DEL}{DEL}", "|", 0},
    {"12.05.2008", 1, 0, "{L}{R}{R}{END}{HOME}", "|12.05.2008", 0},
    // a typed character over a selection whose replacement breaks the tail
    {"12.05.2008", 3, 1, "1", "12.1|", 1},
    {"12.05.2008", 3, 2, "1", "12.1|.2008", 0},
    {"12.05.2008", 3, 2, "1{BS}", "12.|", 0},
    {"12.05.2008", 3, 2, "x", "12.[05].2008", 1},
    {"12.05.2008", 3, 2, "11", "12.11|.2008", 0},
    {"12.05.2008", 0, 10, "{DEL}", "|", 0},
    // a stored text leaves the caret at its end, where typing goes on
    {"12", -1, 0, ".05", "12.05|", 0},
    {"12.05.2008", -1, 0, "{BS}", "12.05.200|", 0},
};

INSTANTIATE_TEST_SUITE_P(DayMonthYear, RegExprModeTest, ::testing::ValuesIn(kPlain));

// The same checks run for both kinds through one base pointer, with no target since only fitting
// is tested. IgnoreMaskBlank lets a valid beginning such as "12.05.20" fit, while "12.x", which
// nothing can complete, still fails.
TEST(MaskFits, EmptyAndCompleteTextsFitIncompleteOnesOnlyWithIgnoreMaskBlank) {
    for (int kind : {emkRegExpr, emkRegExprEx}) {
        std::unique_ptr<TcxMaskEditRegExprMode> mode;
        if (kind == emkRegExpr)
            mode = std::make_unique<TcxMaskEditRegExprMode>(nullptr);
        else
            mode = std::make_unique<TcxMaskEditRegExprExMode>(nullptr);
        mode->ModeSetMask(kDayMonthYear);
        EXPECT_EQ(mode->MaskKindOf(), kind);
        EXPECT_EQ(mode->EmptyMaskText(), "");
        EXPECT_TRUE(mode->TextFitsMask(""));
        EXPECT_TRUE(mode->TextFitsMask("12.05.2008"));
        EXPECT_FALSE(mode->TextFitsMask("12.05.20"));
        EXPECT_FALSE(mode->TextFitsMask("1.5.08"));
        EXPECT_FALSE(mode->TextFitsMask("32.05.2008"));
        mode->setIgnoreMaskBlank(true);
        EXPECT_TRUE(mode->TextFitsMask("12.05.20"));
        EXPECT_FALSE(mode->TextFitsMask("12.x"));
    }
}

// FormatThroughMask keeps the longest prefix the pattern takes. In "2008-05-12" the day takes "20"
// and the next "0" has no place, so the plain mode gives "20" and completion then adds ".".
TEST(MaskFormat, StoredTextKeepsWhatTheMaskTakes) {
    TcxMaskEditRegExprMode plain(nullptr);
    TcxMaskEditRegExprExMode ex(nullptr);
    plain.ModeSetMask(kDayMonthYear);
    ex.ModeSetMask(kDayMonthYear);
    EXPECT_EQ(plain.FormatThroughMask("2008-05-12", true), "20");
    EXPECT_EQ(ex.FormatThroughMask("2008-05-12", true), "20.") << "completion adds the separator";
    EXPECT_EQ(ex.FormatThroughMask("12.05.2008", false), "12.05.2008");
}

// A failed ModeSetMask throws EcxMaskEditError. Its message is a fixed header followed by at least
// some detail, and afterwards the earlier mask still governs mask() and fitting.
TEST(MaskErrors, AMaskThatDoesNotCompileKeepsThePreviousOne) {
    TcxMaskEditRegExprExMode mode(nullptr);
    mode.ModeSetMask(kDayMonthYear);
    try {
        mode.ModeSetMask("(12");
        FAIL() << "an unbalanced pattern compiled";
    } catch (const EcxMaskEditError& error) {
        EXPECT_TRUE(error.message().startsWith("Regular expression errors:\r\n"))
            << error.message().toStdString();
        EXPECT_GT(error.message().size(), QString("Regular expression errors:\r\n").size());
    }
    EXPECT_EQ(mode.mask(), kDayMonthYear);
    EXPECT_TRUE(mode.TextFitsMask("12.05.2008"));
}

// Strings made only of spaces, tabs, line breaks, form feed and NUL count as no mask. A mask of
// two spaces therefore turns masking off, and KeyChar lets any key through.
TEST(MaskInUse, WhiteSpaceAloneIsNoMask) {
    EXPECT_FALSE(TcxMaskEditCustomMode::maskInUse(""));
    EXPECT_FALSE(TcxMaskEditCustomMode::maskInUse(QString(" \t\r\n") + QChar(12) + QChar(0)));
    EXPECT_TRUE(TcxMaskEditCustomMode::maskInUse(" x "));
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask("  ");
    QChar c = u'q';
    EXPECT_TRUE(mode.KeyChar(c)) << "without a mask every key passes";
}

struct LocaleCase {
    const char* locale;
    const char* script;
    const char* result;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale << ": " << c.script;
}

// The locale fixture comes from the test support, and dateMaskFor builds the regular-expression
// date mask for the named locale.
class IcuDateMaskTest : public LocaleFixture, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(IcuDateMaskTest, TypesThroughTheGeneratedMask) {
    const LocaleCase& c = GetParam();
    const QString mask = dateMaskFor(QString::fromUtf8(c.locale));
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(mask);
    play(mode, target, QString::fromUtf8(c.script));
    EXPECT_EQ(target.render(), c.result) << c.locale << " " << c.script;
    EXPECT_EQ((mode.head() + mode.tail()).toStdString(), target.text().toStdString());
}

// In en_US, "12" completes "/" because no month has three digits, while "1" does not, since it may
// begin 10 to 12. "fe" completes to "feb/", and "S" stays as typed because several words begin
// with s. In ro_RO a ninth digit after a four-digit year is dropped.
const LocaleCase kIcu[] = {
    {"en_US", "3", "3/|"},
    {"en_US", "3158", "3/15/8|"},
    {"en_US", "31508", "3/15/08|"},
    {"en_US", "1", "1|"},
    {"en_US", "12", "12/|"},
    {"en_US", "12{BS}", "1|"},
    {"en_US", "3/", "3/|"},
    {"en_US", "fe", "feb/|"},
    {"en_US", "feb/29/08{HOME}{R}", "f|eb/29/08"},
    {"en_US", "Y", "yesterday|"},
    {"en_US", "S", "s|"}, // several words: nothing completed
    {"en_US", "eo+12", "eom+12|"},
    {"ro_RO", "31", "31.|"},
    {"ro_RO", "3105", "31.05.|"},
    {"ro_RO", "310520089", "31.05.2008|"},
    {"ro_RO", "3105{BS}{BS}", "31.|"},
    {"ro_RO", "31.05.2008{HOME}{DEL}", "|1.05.2008"},
    {"ro_RO", "1.mai", "1.mai.|"},
    {"ro_RO", "tod-3", "today-3|"},
};

INSTANTIATE_TEST_SUITE_P(Locales, IcuDateMaskTest, ::testing::ValuesIn(kIcu));

} // namespace
