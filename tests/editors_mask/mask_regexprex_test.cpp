// The regular-expression mode with literal completion over a day-month-year
// pattern: typing with completed separators, Backspace and Delete over
// completed literals, caret units, selections, a fixed prefix, paste, beeps.
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/regexprautomat.h"
#include "mask_support.h"

using namespace mask_test;

namespace {

struct ScriptCase {
    const char* start;  // stored text ("" for an empty editor)
    int caret;          // caret put there by the mouse (-1: at the end)
    const char* script; // keys, see mask_test::play
    const char* result; // text with the caret as '|' or the selection in [ ]
    int beeps;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << '"' << c.start << "\" caret " << c.caret << ": " << c.script;
}

class RegExprExModeTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(RegExprExModeTest, PlaysScript) {
    const ScriptCase& c = GetParam();
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.setBeepOnError(true);
    mode.ModeSetMask(kDayMonthYear);
    target.store(QString::fromUtf8(c.start));
    mode.SetModeText(target.text());
    if (c.caret >= 0) {
        target.setSelection(c.caret, c.caret);
        mode.NoteMouseAction();
    }
    BeepCounter beeps;
    play(mode, target, QString::fromUtf8(c.script));
    EXPECT_EQ(target.render(), c.result) << c.script;
    EXPECT_EQ(beeps.count, c.beeps) << c.script;
    EXPECT_EQ((mode.head() + mode.tail()).toStdString(), target.text().toStdString())
        << "model and shown text differ after " << c.script;
}

const ScriptCase kScripts[] = {
    // the ro_RO date typed key by key
    {"", -1, "1", "1|", 0},
    {"", -1, "12", "12.|", 0},
    {"", -1, "120", "12.0|", 0},
    {"", -1, "1205", "12.05.|", 0},
    {"", -1, "12052008", "12.05.2008|", 0},
    {"", -1, "120520089", "12.05.2008|", 1},
    {"", -1, "12052008{BS}", "12.05.200|", 0},
    {"", -1, "12{BS}", "1|", 0},
    {"", -1, "4", "4.|", 0},
    {"", -1, "4.", "4.|", 1},
    // more first keys
    {"", -1, "3", "3|", 0},
    {"", -1, "31", "31.|", 0},
    {"", -1, "1.", "1.|", 0},
    {"", -1, "00", "0|", 1},
    {"", -1, "x", "|", 1},
    // caret units: never between a character and its completed literal
    {"12.05.2008", 1, "{R}", "12.|05.2008", 0},
    {"12.05.2008", 3, "{L}", "1|2.05.2008", 0},
    {"12.05.2008", 2, "{R}", "12.|05.2008", 0},
    {"12.05.2008", 5, "{L}{L}", "1|2.05.2008", 0},
    {"12.05.2008", 4, "{HOME}", "|12.05.2008", 0},
    {"12.05.2008", 3, "{END}", "12.05.2008|", 0},
    // Backspace over a completed literal, with and without a tail that fits
    {"12.", -1, "{BS}", "1|", 0},
    {"12.05.2008", 3, "{BS}", "1|", 0},
    {"12.05.2008", 6, "{BS}", "12.0|", 0},
    {"12.05.2008", 4, "{BS}", "12.|5.2008", 0},
    {"", -1, "1{BS}{BS}", "|", 0},
    // Delete at the start of the month keeps the caret where it was
    {"12.05.2008", 3, "{DEL}", "12.|5.2008", 0},
    {"12.05.2008", 10, "{DEL}", "12.05.2008|", 0},
    // typing left of a tail that still fits, and one that no longer does
    {"12.05.2008", 3, "{DEL}1", "12.1|", 0},
    {"12.05.2008", 3, "{DEL}0", "12.0|5.2008", 0},
    {"12.05.2008", 0, "{DEL}", "|2.05.2008", 0},
    {"12.05.2008", 0, "{DEL}{DEL}", "|", 0},
    // shifted keys select by units
    {"12.05.2008", 0, "{SR}", "[1]2.05.2008", 0},
    {"12.05.2008", 0, "{SR}{SR}", "[12.]05.2008", 0},
    {"12.05.2008", 0, "{SEND}7", "7.|", 0},
    {"12.05.2008", 0, "{SEND}{BS}", "|", 0},
    {"12.05.2008", 0, "{SEND}x", "[12.05.2008]", 1},
};

INSTANTIATE_TEST_SUITE_P(DayMonthYear, RegExprExModeTest, ::testing::ValuesIn(kScripts));

TEST(RegExprExModeBeep, RefusalsBeepOnlyWithBeepOnError) {
    for (bool beepOnError : {false, true}) {
        TextDouble target;
        TcxMaskEditRegExprExMode mode(&target);
        mode.setBeepOnError(beepOnError);
        mode.ModeSetMask(kDayMonthYear);
        BeepCounter beeps;
        play(mode, target, "4.x1");
        EXPECT_EQ(target.render(), "4.1|");
        EXPECT_EQ(beeps.count, beepOnError ? 2 : 0) << beepOnError;
    }
}

TEST(RegExprExModeSelection, AllSelectedTextIsReplacedByTheTypedCharacter) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(kDayMonthYear);
    target.store("12.05.2008");
    mode.SetModeText(target.text());
    mode.PrepareSelectAll();
    target.setSelection(0, int(target.text().size()));
    play(mode, target, "7");
    EXPECT_EQ(target.render(), "7.|");
    play(mode, target, "1");
    EXPECT_EQ(target.render(), "7.1|");
}

TEST(RegExprExModePaste, PastedTextKeepsWhatThePatternTakesInOrder) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(kDayMonthYear);
    const QString clip = QStringLiteral("2008-05-12");
    mode.PasteStarting();
    mode.setClipboardTextLength(int(clip.size()));
    const QString shown = mode.FormatThroughMask(clip, true);
    EXPECT_EQ(shown.toStdString(), "20.");
    target.store(shown);
    mode.SetModeText(shown);
    mode.PasteDone();
    EXPECT_EQ(target.render(), "20.|");
    play(mode, target, "5");
    EXPECT_EQ(target.render(), "20.5.|");
}

TEST(RegExprExModePrefix, FixedPrefixIsTheEmptyTextAndCannotBeDeleted) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.setBeepOnError(true);
    mode.ModeSetMask(QStringLiteral(R"x('No. '\d\d)x"));
    EXPECT_EQ(mode.EmptyMaskText().toStdString(), "No. ");
    EXPECT_TRUE(mode.TextFitsMask("No. "));
    EXPECT_FALSE(mode.TextFitsMask("No. 1"));
    EXPECT_TRUE(mode.TextFitsMask("No. 12"));

    target.store(mode.EmptyMaskText());
    mode.SetModeText(target.text());
    BeepCounter beeps;
    play(mode, target, "{BS}");
    EXPECT_EQ(target.render(), "No. |");
    target.setSelection(0, 0);
    mode.NoteMouseAction();
    play(mode, target, "{DEL}");
    EXPECT_EQ(target.render(), "|No. ");
    EXPECT_EQ(beeps.count, 2);
    play(mode, target, "{END}4{HOME}");
    EXPECT_EQ(target.render(), "No. |4");
    target.setSelection(0, int(target.text().size()));
    mode.NoteMouseAction();
    play(mode, target, "7");
    EXPECT_EQ(target.render(), "No. 7|");
}

TEST(RegExprExModeUnits, ALongCompletedRunStopsAtStridesAndMovesAndDeletesByThem) {
    // After "a" the pattern demands 600 x's; completion stops every
    // kCompletionStride characters, and each x typed there completes the next
    // stretch: units of whole stretches.
    const int stride = int(TcxRegExprAutomat::kCompletionStride);
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.setBeepOnError(true);
    mode.ModeSetMask(QStringLiteral("[ab]x{600}"));
    BeepCounter beeps;
    play(mode, target, "a");
    EXPECT_EQ(target.text(), "a" + QString(stride - 1, u'x'));
    EXPECT_EQ(target.caret(), stride);
    play(mode, target, "xxb");
    EXPECT_EQ(target.text(), "a" + QString(600, u'x'));
    EXPECT_EQ(beeps.count, 1); // nothing comes after the x's
    EXPECT_EQ(mode.unitBounds(), (QList<int>{0, stride, 2 * stride, 601}));
    play(mode, target, "{L}");
    EXPECT_EQ(target.caret(), 2 * stride);
    play(mode, target, "{L}{L}");
    EXPECT_EQ(target.caret(), 0);
    play(mode, target, "{SR}");
    EXPECT_EQ(target.selLength(), stride);
    play(mode, target, "{END}{BS}");
    EXPECT_EQ(target.render(), "a" + QString(2 * stride - 1, u'x').toStdString() + "|");
    play(mode, target, "{BS}{BS}");
    EXPECT_EQ(target.render(), "|");
}

TEST(RegExprExModeSmartWords, AWordThatOnlyOneLetterStartsIsCompleted) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(QStringLiteral("('today'|'tomorrow'|'yesterday')((\\+|-)\\d\\d?)?"));
    play(mode, target, "Y");
    EXPECT_EQ(target.render(), "yesterday|");
    target.store({});
    mode.SetModeText({});
    play(mode, target, "t");
    EXPECT_EQ(target.render(), "to|") << "every word that starts with t goes on with o";
    play(mode, target, "M");
    EXPECT_EQ(target.render(), "tomorrow|");
    play(mode, target, "+3");
    EXPECT_EQ(target.render(), "tomorrow+3|");
    play(mode, target, "{BS}{BS}{BS}");
    EXPECT_EQ(target.render(), "to|");
}

} // namespace

TEST(RegExprExModeSelection, RefusedCharacterOverAMouseSelectionLeavesTheTextAsItWas) {
    // Found by the masked-typing fuzz target: a refused character typed over a
    // selection that a drag made put the selection back twice.
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(R"(([012]|[123]0|31)\.(0?[1-9]|1[012])\.\d\d\d\d)");
    play(mode, target, "1205d\\{L}{L}{BS}");
    const QString before = target.text();
    ASSERT_EQ(before, "0.5.");
    target.setSelection(1, 4); // ".5." dragged with the mouse
    mode.NoteMouseAction();
    QChar refused = u'\\';
    EXPECT_FALSE(mode.KeyChar(refused));
    EXPECT_EQ(target.text(), before);
    EXPECT_EQ((mode.head() + mode.tail()), target.text()) << "model and shown text agree";
    QChar next = u'x';
    mode.KeyChar(next);
    EXPECT_EQ(target.text(), before);
}

namespace {

// The mask admits text as it stands, with an incomplete date still a valid
// beginning.
bool admitted(TcxMaskEditRegExprExMode& mode, const QString& text) {
    const bool ignore = mode.IgnoreMaskBlank();
    mode.setIgnoreMaskBlank(true);
    const bool fits = mode.TextFitsMask(text);
    mode.setIgnoreMaskBlank(ignore);
    return fits;
}

class RegExprExLocaleTest : public LocaleFixture {};

TEST_F(RegExprExLocaleTest, DeletingADraggedSelectionNeverLeavesATextTheMaskRefuses) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(dateMaskFor("ro_RO"));
    play(mode, target, "1925");
    ASSERT_EQ(target.render(), "19.2.5|");
    // ".2.5" dragged with the mouse: the selection grows to whole units, so
    // "9" goes with the "." completed after it.
    target.setSelection(2, 6);
    mode.NoteMouseAction();
    play(mode, target, "{BS}");
    EXPECT_EQ(target.render(), "1|");
    EXPECT_TRUE(admitted(mode, target.text()));
    play(mode, target, "2");
    EXPECT_EQ(target.render(), "12.|");
    play(mode, target, "0320089");
    EXPECT_EQ(target.render(), "12.03.2008|") << "a fifth year digit is refused";
    EXPECT_TRUE(mode.TextFitsMask(target.text()));
}

TEST_F(RegExprExLocaleTest, EverySelectionIsMadeOfWholeUnits) {
    struct Case {
        int anchor;
        int caret;
        const char* after; // the selection after the next handler reads it
    };
    const Case cases[] = {
        {2, 6, "1[9.2.5]"}, {3, 4, "19.[2.]5"}, {1, 2, "1[9.]2.5"},
        {0, 6, "[19.2.5]"}, {6, 2, "1[9.2.5]"}, {2, 2, "1|9.2.5"},
    };
    for (const Case& c : cases) {
        TextDouble target;
        TcxMaskEditRegExprExMode mode(&target);
        mode.ModeSetMask(dateMaskFor("ro_RO"));
        play(mode, target, "1925");
        target.setSelection(c.anchor, c.caret);
        mode.NoteMouseAction();
        QChar refused = u'x';
        EXPECT_FALSE(mode.KeyChar(refused));
        EXPECT_EQ(target.render(), c.after) << c.anchor << "-" << c.caret;
        EXPECT_EQ(target.text(), "19.2.5");
    }
}

} // namespace
