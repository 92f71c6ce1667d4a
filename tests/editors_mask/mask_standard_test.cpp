// The classic edit mask mode: mask syntax and text fitting, overwrite typing
// over fixed positions, deletion back to blanks, caret steps over literals,
// the fit check and the display forms, with the date and time separators of
// the locale that was current when the mask was set.
#include "editors/mask/maskeditstandardmode.h"
#include "mask_support.h"

#include <ostream>

using namespace mask_test;

namespace {

const QString kDate = QStringLiteral("!99/99/0000;1;_");

// A locale with "/" and ":" separators unless a test says otherwise.
class StandardFixture : public LocaleFixture {
protected:
    void SetUp() override {
        LocaleFixture::SetUp();
        useSeparators(QStringLiteral("/"), QStringLiteral(":"));
    }
    static void useSeparators(const QString& date, const QString& time) {
        platform::LocaleSettings locale;
        locale.dateSeparator = date;
        locale.timeSeparator = time;
        platform::setCurrentLocale(locale);
    }
};

struct FormatCase {
    const char* mask;
    const char* text;
    const char* formatted;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" <- \"" << c.text << '"';
}

class StandardFormatTest : public StandardFixture,
                           public ::testing::WithParamInterface<FormatCase> {};

TEST_P(StandardFormatTest, FitsTextIntoPositions) {
    const FormatCase& c = GetParam();
    TcxMaskEditStandardMode mode(nullptr);
    mode.ModeSetMask(QString::fromUtf8(c.mask));
    EXPECT_EQ(mode.FormatThroughMask(QString::fromUtf8(c.text), true).toStdString(), c.formatted)
        << c.mask << " <- " << c.text;
}

const FormatCase kFormat[] = {
    {"!99/99/0000;1;_", "", "__/__/____"},
    {"!99/99/0000;1;_", "12/05/2008", "12/05/2008"},
    // the leading flag fills from the right
    {"!99/99/0000;1;_", "1/5/2008", "_1/_5/2008"},
    {"99/99/0000;1;_", "1/5/2008", "1_/5_/2008"},
    {"!99/99/9999;1; ", "", "  /  /    "},
    // a character no position takes is dropped; a blank is used up in place
    {"00", "a1b2c", "12"},
    {"00", " 1", "_1"},
    {"00;1;*", "*1", "*1"},
    // case control, and "<>" switching it off
    {">LL<ll", "abCD", "ABcd"},
    {">l<>l", "aB", "AB"},
    {"<CC", "XY", "xy"},
    {">CC", "\xC4\x81\xC3\xA9", "\xC4\x80\xC3\x89"},
    // letters and digits are the 8-bit ASCII ones only
    {"LL",
     "\xC3\xA9\xC4\x81"
     "ab",
     "ab"},
    {"AAA", "a1\xD9\xA3-b", "a1b"},
    {"##", "+-", "+-"},
    {"#0", "-7x", "-7"},
    // escapes, and control characters that are literals where they stand
    {"\\99", "95", "95"},
    {"\\99", "5", "95"},
    {"9\\", "7", "7"},
    {"9!", "3", "3!"},
    {"9;9", "12", "1;2"},
    {"99;1;", "12", "12;1;"},
    {"99;2", "12", "12;2"},
    // literals not saved: a literal-free text skips the literal positions
    {"(999);0;_", "123", "(123)"},
    {"(999);0;_", "(456)", "(456)"},
    {"99-99;0", "1234", "12-34"},
    // the short forms keep the default blank
    {"(99);1", "1", "(1_)"},
};

INSTANTIATE_TEST_SUITE_P(Masks, StandardFormatTest, ::testing::ValuesIn(kFormat));

TEST_F(StandardFixture, ParsesFlagsFromTheControlSuffix) {
    TcxMaskEditStandardMode mode(nullptr);
    mode.ModeSetMask(kDate);
    EXPECT_TRUE(mode.standardMask().leading());
    EXPECT_TRUE(mode.standardMask().saveLiterals());
    EXPECT_EQ(mode.standardMask().count(), 10);
    EXPECT_EQ(mode.BlankAt(1), QChar(u'_'));
    // so typed zeros are digits, not blanks shown as spaces
    mode.ModeSetMask(QStringLiteral("99-99;0"));
    EXPECT_EQ(mode.DisplayWithoutBlanks(QStringLiteral("10-20"), false), QStringLiteral("1020"));

    mode.ModeSetMask(QStringLiteral("99:99;0;*"));
    EXPECT_FALSE(mode.standardMask().leading());
    EXPECT_FALSE(mode.standardMask().saveLiterals());
    EXPECT_EQ(mode.standardMask().count(), 5);
    EXPECT_EQ(mode.BlankAt(2), QChar(u'*'));

    // defaults: literals saved, "_" blank
    mode.ModeSetMask(QStringLiteral("99"));
    EXPECT_TRUE(mode.standardMask().saveLiterals());
    EXPECT_EQ(mode.standardMask().blank(), QChar(u'_'));
    // the short forms set the flag and keep the default blank
    mode.ModeSetMask(QStringLiteral("99;0"));
    EXPECT_FALSE(mode.standardMask().saveLiterals());
    EXPECT_EQ(mode.standardMask().blank(), QChar(u'_'));
    mode.ModeSetMask(QStringLiteral("99;1"));
    EXPECT_TRUE(mode.standardMask().saveLiterals());
    EXPECT_EQ(mode.standardMask().blank(), QChar(u'_'));
    EXPECT_EQ(mode.BlankAt(1), QChar(u'_'));
    // so typed zeros are digits, not blanks shown as spaces
    mode.ModeSetMask(QStringLiteral("99-99;0"));
    EXPECT_EQ(mode.DisplayWithoutBlanks(QStringLiteral("10-20"), false), QStringLiteral("1020"));
}

TEST_F(StandardFixture, SeparatorsAreReadWhenTheMaskIsSet) {
    useSeparators(QStringLiteral("."), QStringLiteral("h"));
    TcxMaskEditStandardMode mode(nullptr);
    mode.ModeSetMask(QStringLiteral("99/99 99:99;1;_"));
    useSeparators(QStringLiteral("-"), QStringLiteral(":"));
    EXPECT_EQ(mode.FormatThroughMask({}, true).toStdString(), "__.__ __h__");
    mode.ModeSetMask(mode.mask());
    EXPECT_EQ(mode.FormatThroughMask({}, true).toStdString(), "__-__ __:__");
}

TEST_F(StandardFixture, EmptyAndDisplayForms) {
    TcxMaskEditStandardMode mode(nullptr);
    mode.ModeSetMask(QStringLiteral("!99/99/9999;1; "));
    EXPECT_EQ(mode.EmptyMaskText().toStdString(), "  /  /    ");
    // the blank is a space: the empty editor looks the same focused or not
    EXPECT_EQ(mode.DisplayWithoutBlanks({}, false).toStdString(), "  /  /    ");

    mode.ModeSetMask(kDate);
    EXPECT_EQ(mode.EmptyMaskText().toStdString(), "  /  /    ");
    EXPECT_EQ(mode.DisplayWithoutBlanks(QStringLiteral("12/_5/20__"), false).toStdString(),
              "12/ 5/20  ");

    mode.ModeSetMask(QStringLiteral("99/99;0;_"));
    EXPECT_EQ(mode.EmptyMaskText().toStdString(), "    ");
    EXPECT_EQ(mode.DisplayWithoutBlanks(QStringLiteral("12/_4"), false).toStdString(), "12 4");
    EXPECT_EQ(mode.DisplayWithoutBlanks(QStringLiteral("1234"), false).toStdString(), "1234");
}

struct FitCase {
    const char* mask;
    const char* text;
    bool fits;
    bool fitsIgnoringBlanks;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" on \"" << c.text << '"';
}

class StandardFitTest : public StandardFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(StandardFitTest, ChecksWholeText) {
    const FitCase& c = GetParam();
    TcxMaskEditStandardMode mode(nullptr);
    mode.ModeSetMask(QString::fromUtf8(c.mask));
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(mode.TextFitsMask(text), c.fits) << c.mask << " " << c.text;
    mode.setIgnoreMaskBlank(true);
    EXPECT_EQ(mode.TextFitsMask(text), c.fitsIgnoringBlanks) << c.mask << " " << c.text;
}

const FitCase kFit[] = {
    {"!99/99/0000;1;_", "12/05/2008", true, true},
    {"!99/99/0000;1;_", "_1/ 5/2008", true, true},
    // required positions must be filled
    {"!99/99/0000;1;_", "12/05/200_", false, false},
    {"!99/99/0000;1;_", "__/__/____", false, true},
    {"!99/99/0000;1;_", "  /  /    ", false, true},
    {"!99/99/0000;1;_", "12-05-2008", false, false},
    {"!99/99/0000;1;_", "12/05/20089", false, false},
    {"!99/99/0000;1;_", "12/05/20a8", false, false},
    {"!99/99/9999;1; ", "  /  /    ", true, true},
    {">LL", "AB", true, true},
    {">LL", "ab", true, true},
    {"#9", "+ ", true, true},
};

INSTANTIATE_TEST_SUITE_P(Masks, StandardFitTest, ::testing::ValuesIn(kFit));

struct KeyCase {
    const char* mask;
    const char* start; // passed through the mask
    int caret;         // -1: at the end
    int selLength;     // 0: the caret selection the mode makes itself
    const char* script;
    const char* result;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" on \"" << c.start << "\" caret " << c.caret << ": " << c.script;
}

class StandardKeyTest : public StandardFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(StandardKeyTest, PlaysScript) {
    const KeyCase& c = GetParam();
    TextDouble target;
    TcxMaskEditStandardMode mode(&target);
    mode.setBeepOnError(true);
    mode.ModeSetMask(QString::fromUtf8(c.mask));
    target.store(mode.FormatThroughMask(QString::fromUtf8(c.start), true));
    mode.SetModeText(target.text());
    if (c.caret >= 0) {
        target.setSelection(c.caret, c.caret + c.selLength);
        mode.NoteMouseAction();
    }
    BeepCounter beeps;
    play(mode, target, QString::fromUtf8(c.script));
    EXPECT_EQ(target.render(), c.result) << c.mask << " " << c.script;
    EXPECT_EQ(beeps.count, 0) << c.script;
    EXPECT_EQ(target.text().size(), mode.standardMask().count());
}

const KeyCase kKeys[] = {
    // typing overwrites and steps over literals
    {"!99/99/0000;1;_", "", 0, 0, "1", "1[_]/__/____"},
    {"!99/99/0000;1;_", "", 0, 0, "12", "12/[_]_/____"},
    {"!99/99/0000;1;_", "", 0, 0, "12052008", "12/05/2008|"},
    {"!99/99/0000;1;_", "", 0, 0, "120520089", "12/05/2008|"},
    {"!99/99/0000;1;_", "12/05/2008", 3, 0, "11", "12/11/[2]008"},
    // a refused character changes nothing and does not beep
    {"!99/99/0000;1;_", "", 0, 0, "1a2", "12/[_]_/____"},
    {"!99/99/0000;1;_", "", 0, 0, "12/3", "12/3[_]/____"},
    {"!99/99/9999;1; ", "", 0, 0, "1x", "1[ ]/  /    "},
    // at a literal the character goes to the next editable position
    {"!99/99/0000;1;_", "", 2, 0, "5", "__/5[_]/____"},
    {"\\99", "", 0, 0, "5", "95|"},
    // a selection is blanked before the character is written
    {"!99/99/0000;1;_", "12/05/2008", 0, 5, "9", "9[_]/__/2008"},
    // Delete blanks editable positions of the selection only
    {"!99/99/0000;1;_", "12/05/2008", 1, 6, "{DEL}", "1[_/__/_]008"},
    {"!99/99/0000;1;_", "12/05/2008", 3, 0, "{DEL}", "12/[_]5/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 2, 0, "{DEL}", "12[/]05/2008"},
    {"!99/99/0000;1;_", "12/05/2008", -1, 0, "{DEL}", "12/05/2008|"},
    // Backspace steps back over literals and blanks
    {"!99/99/0000;1;_", "12/05/2008", -1, 0, "{BS}", "12/05/200[_]"},
    {"!99/99/0000;1;_", "12/05/2008", 3, 0, "{BS}", "1[_]/05/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 3, 0, "{BS}{BS}{BS}", "[_]_/05/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 0, 0, "{BS}", "[_]2/05/2008"},
    {"(999)", "123", 1, 0, "{BS}", "([_]23)"},
    {"!99/99/0000;1;_", "12/05/2008", 1, 6, "{BS}", "1[_/__/_]008"},
    // caret moves
    {"!99/99/0000;1;_", "12/05/2008", -1, 0, "{L}", "12/05/200[8]"},
    {"!99/99/0000;1;_", "12/05/2008", -1, 0, "{L}{L}{L}{L}{L}", "12/0[5]/2008"},
    {"(999)", "123", 1, 0, "{L}", "([1]23)"},
    {"!99/99/0000;1;_", "12/05/2008", 1, 0, "{R}", "12/[0]5/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 9, 0, "{R}", "12/05/2008|"},
    {"!99/99/0000;1;_", "12/05/2008", -1, 0, "{R}", "12/05/2008|"},
    {"(999)", "123", 3, 0, "{R}", "(123)|"},
    {"(999)", "123", -1, 0, "{HOME}", "([1]23)"},
    {"!99/99/0000;1;_", "12/05/2008", 4, 0, "{END}", "12/05/2008|"},
    // from a longer selection Left goes to its start, Right to its end
    // without the literals that end it
    {"!99/99/0000;1;_", "12/05/2008", 1, 5, "{L}", "1[2]/05/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 1, 5, "{R}", "12/05[/]2008"},
    {"(999)", "123", 0, 5, "{L}", "([1]23)"},
    // Shift grows the caret selection
    // from the one-character caret: after the character, two Left keys and
    // the key itself, all with Shift
    {"!99/99/0000;1;_", "12/05/2008", 4, 0, "{SL}", "12[/05]/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 1, 0, "{SL}", "[12]/05/2008"},
    {"!99/99/0000;1;_", "12/05/2008", 4, 0, "{SR}", "12/0[5/]2008"},
    {"!99/99/0000;1;_", "12/05/2008", 4, 0, "{SEND}", "12/0[5/2008]"},
    {"!99/99/0000;1;_", "12/05/2008", 4, 0, "{SHOME}", "[12/0]5/2008"},
    // case control while typing
    {">LL<ll", "", 0, 0, "abCD", "ABcd|"},
    {"LL", "", 0, 0,
     "\xC3\xA9"
     "a",
     "a[_]"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, StandardKeyTest, ::testing::ValuesIn(kKeys));

// A mode whose editor vetoes characters, as the date edit's own mode does.
class VetoMode : public TcxMaskEditStandardMode {
public:
    using TcxMaskEditStandardMode::TcxMaskEditStandardMode;

protected:
    bool editorAcceptsChar(QChar& c, int position) override {
        positions.push_back(position);
        if (c == u'8')
            return false;
        if (c == u'9')
            c = QChar(0);
        else if (c == u'1')
            c = u'7';
        return true;
    }

public:
    std::vector<int> positions;
};

TEST_F(StandardFixture, EditorCharacterCheck) {
    TextDouble target;
    VetoMode mode(&target);
    mode.setBeepOnError(true);
    mode.ModeSetMask(kDate);
    target.store(mode.FormatThroughMask({}, true));
    target.setSelection(0, 0);
    mode.NoteMouseAction();
    BeepCounter beeps;
    play(mode, target, QStringLiteral("8912"));
    EXPECT_EQ(target.render(), "72/[_]_/____");
    EXPECT_EQ(beeps.count, 1);
    // 1-based positions; a refused class never reaches the editor
    EXPECT_EQ(mode.positions, (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(StandardFixture, CaretAtStartAndEnd) {
    TextDouble target;
    TcxMaskEditStandardMode mode(&target);
    mode.ModeSetMask(QStringLiteral("(999)"));
    target.store(mode.FormatThroughMask(QStringLiteral("123"), true));
    target.setSelection(1, 1);
    mode.NoteMouseAction();
    EXPECT_TRUE(mode.CaretAtStart());
    EXPECT_FALSE(mode.CaretAtEnd());
    target.setSelection(2, 2);
    mode.NoteMouseAction();
    EXPECT_FALSE(mode.CaretAtStart());
    play(mode, target, QStringLiteral("{END}"));
    EXPECT_TRUE(mode.CaretAtEnd());
}

TEST_F(StandardFixture, PasteGoesThroughTheMask) {
    TextDouble target;
    TcxMaskEditStandardMode mode(&target);
    mode.ModeSetMask(QStringLiteral("99/99/0000;1;_"));
    target.store(mode.FormatThroughMask({}, true));
    target.setSelection(0, 0);
    mode.NoteMouseAction();
    const QString clip = QStringLiteral("1205");
    mode.setClipboardTextLength(int(clip.size()));
    mode.PasteStarting();
    ASSERT_EQ(target.render(), "[__/_]_/____");
    QString text = target.text();
    text.replace(target.selStart(), target.selLength(), clip);
    target.setTextAndSelection(mode.FormatThroughMask(text, true), 4, 4);
    mode.SetModeText(target.text());
    mode.PasteDone();
    // the caret lands at the paste start plus the clipboard length, inside the text
    EXPECT_EQ(target.render(), "12/0[5]/____");
}

TEST_F(StandardFixture, NoMaskLetsKeysThrough) {
    TextDouble target;
    TcxMaskEditStandardMode mode(&target);
    mode.ModeSetMask(QStringLiteral("  "));
    target.store(QStringLiteral("ab"));
    play(mode, target, QStringLiteral("{BS}c"));
    EXPECT_EQ(target.render(), "ac|");
    EXPECT_EQ(mode.FormatThroughMask(QStringLiteral("xyz"), true).toStdString(), "xyz");
}

} // namespace
