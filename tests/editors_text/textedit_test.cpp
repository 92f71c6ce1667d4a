// The text editor: key routing (Up, Down, Page Up, Page Down consumed,
// Left and Right collapsing a selection, the Enter beep), auto-select by
// keyboard and program focus but not by a click, alignment while editing and
// the double-click timer that follows a realigning click,
// MaxLength on typing and pasting, CharCase, the password character,
// read-only, the hint text, and the inner control's placement.
#include "editors/text/textedit.h"
#include "platform/feedback.h"
#include "platform/textmetrics.h"
#include "support/paramname.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {
class TextEditInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        other = new QPushButton(QStringLiteral("other"), host.get());
        edit = new TcxTextEdit(host.get());
        layout->addWidget(other);
        layout->addWidget(edit);
        platform::setBeepHook([this] { ++beeps; });
        other->setFocus();
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    void TearDown() override {
        platform::setBeepHook({});
        host.reset();
    }
    QLineEdit* inner() const { return edit->innerEdit(); }

    std::unique_ptr<QWidget> host;
    QPushButton* other = nullptr;
    TcxTextEdit* edit = nullptr;
    int beeps = 0;
};

struct KeyCase {
    const char* name;
    int selStart, selLength; // before the key (length 0: caret only)
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int caret;        // cursor position after
    int selectedSize; // selection length after
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class TextKeys : public TextEditInWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TextKeys, CaretAndSelection) {
    const KeyCase& c = GetParam();
    edit->setEditValue(QStringLiteral("abcdef"));
    inner()->setFocus(Qt::TabFocusReason);
    if (c.selLength)
        inner()->setSelection(c.selStart, c.selLength);
    else
        inner()->setCursorPosition(c.selStart);
    QTest::keyClick(inner(), c.key, c.mods);
    EXPECT_EQ(edit->text(), "abcdef") << c.name;
    EXPECT_EQ(inner()->cursorPosition(), c.caret) << c.name;
    EXPECT_EQ(inner()->selectedText().size(), c.selectedSize) << c.name;
}

const KeyCase kKeys[] = {
    {"Left collapses a selection to its start", 1, 3, Qt::Key_Left, Qt::NoModifier, 1, 0},
    {"Right collapses a selection to its end", 1, 3, Qt::Key_Right, Qt::NoModifier, 4, 0},
    {"Shift+Left extends instead", 1, 3, Qt::Key_Left, Qt::ShiftModifier, 3, 2},
    {"Left without a selection moves one place", 3, 0, Qt::Key_Left, Qt::NoModifier, 2, 0},
    {"Up is consumed", 3, 0, Qt::Key_Up, Qt::NoModifier, 3, 0},
    {"Down is consumed", 3, 0, Qt::Key_Down, Qt::NoModifier, 3, 0},
    {"Page Up is consumed", 3, 0, Qt::Key_PageUp, Qt::NoModifier, 3, 0},
    {"Page Down is consumed", 3, 0, Qt::Key_PageDown, Qt::NoModifier, 3, 0},
    {"Home goes to the start", 3, 0, Qt::Key_Home, Qt::NoModifier, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Text, TextKeys, ::testing::ValuesIn(kKeys),
                         testsupport::NameFromSentence());
} // namespace

TEST_F(TextEditInWindow, EnterBeepsOnlyWithBeepOnEnter) {
    inner()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(edit->BeepOnEnter());
    QTest::keyClick(inner(), Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    edit->setBeepOnEnter(false);
    QTest::keyClick(inner(), Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
}

TEST_F(TextEditInWindow, AutoSelectByKeyboardAndProgramNotByClick) {
    edit->setEditValue(QStringLiteral("hello"));
    inner()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(inner()->selectedText(), "hello") << "Tab";
    other->setFocus(Qt::TabFocusReason);
    inner()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(inner()->selectedText(), "hello") << "program";
    other->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(inner(), Qt::LeftButton, {}, QPoint(2, inner()->height() / 2));
    EXPECT_TRUE(inner()->hasFocus());
    EXPECT_EQ(inner()->selectedText(), "") << "a click places the caret";
    other->setFocus(Qt::TabFocusReason);
    edit->Properties().setAutoSelect(false);
    inner()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(inner()->selectedText(), "") << "AutoSelect off";
}

TEST_F(TextEditInWindow, LeftAlignedWhileEditing) {
    edit->Properties().setAlignment({taRightJustify, taVCenter});
    EXPECT_TRUE(inner()->alignment() & Qt::AlignRight);
    edit->Properties().setUseLeftAlignmentOnEditing(true);
    inner()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(inner()->alignment() & Qt::AlignLeft);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(inner()->alignment() & Qt::AlignRight);
}

// A click that focuses a right-aligned editor moves its text to the left; a
// second press within the platform's double-click time still selects a word,
// unless a key or a focus change came in between.
TEST_F(TextEditInWindow, DoubleClickAcrossTheRealigningClick) {
    struct Case {
        const char* name;
        bool rightAligned;
        int between; // 0 nothing, 1 a key, 2 the focus away and back by program
        QString selected;
        bool timerAfterFirst;
    };
    const Case cases[] = {
        {"second press within the time", true, 0, QStringLiteral("hello"), true},
        {"a key stops the timer", true, 1, QString(), true},
        {"focus loss stops the timer", true, 2, QString(), true},
        {"left-aligned: no realignment, no timer", false, 0, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor each time: a press soon after a double click would be
        // the platform's triple click.
        auto* edit = new TcxTextEdit(host.get());
        host->layout()->addWidget(edit);
        const auto inner = [edit] { return edit->innerEdit(); };
        other->setFocus(Qt::TabFocusReason);
        edit->setEditValue(QStringLiteral("hello world"));
        edit->Properties().setAlignment(
            {c.rightAligned ? taRightJustify : taLeftJustify, taVCenter});
        edit->Properties().setUseLeftAlignmentOnEditing(true);
        const QPoint onHello(8, inner()->height() / 2);
        QTest::mouseClick(inner(), Qt::LeftButton, {}, onHello);
        ASSERT_TRUE(inner()->hasFocus());
        EXPECT_TRUE(inner()->alignment() & Qt::AlignLeft);
        EXPECT_EQ(edit->doubleClickTimerActive(), c.timerAfterFirst);
        EXPECT_EQ(inner()->selectedText(), "");
        if (c.between == 1) {
            QTest::keyClick(inner(), Qt::Key_Shift);
            EXPECT_FALSE(edit->doubleClickTimerActive());
        } else if (c.between == 2) {
            other->setFocus(Qt::TabFocusReason);
            EXPECT_FALSE(edit->doubleClickTimerActive());
            inner()->setFocus(Qt::OtherFocusReason);
            inner()->deselect();
        }
        // The test's clicks are spaced beyond the double-click time, so the
        // platform alone would only place the caret again.
        QTest::mouseClick(inner(), Qt::LeftButton, {}, onHello);
        EXPECT_EQ(inner()->selectedText(), c.selected);
        delete edit;
    }
}

TEST_F(TextEditInWindow, MaxLengthCutsTypingAndPasting) {
    edit->Properties().setMaxLength(5);
    inner()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(inner(), "abcdefg");
    EXPECT_EQ(edit->text(), "abcde");
    // Pasting over "bc" keeps the head within the limit and drops the rest.
    inner()->setSelection(1, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("XYZW"));
    QTest::keyClick(inner(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "aXYZW");
    EXPECT_EQ(inner()->cursorPosition(), 5);
    // A paste that cannot even keep the text before the caret is refused.
    inner()->setCursorPosition(5);
    QTest::keyClick(inner(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "aXYZW");
}

TEST_F(TextEditInWindow, CaseEchoReadOnlyAndHint) {
    edit->Properties().setCharCase(ecUpperCase);
    inner()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(inner(), "abc");
    EXPECT_EQ(edit->text(), "ABC");
    edit->Properties().setEchoMode(eemPassword);
    EXPECT_EQ(inner()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(inner()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), int('*'));
    edit->Properties().setPasswordChar(QLatin1Char('#'));
    EXPECT_EQ(inner()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), int('#'));
    edit->Properties().setReadOnly(true);
    QTest::keyClicks(inner(), "zz");
    EXPECT_EQ(edit->text(), "ABC");
    edit->setTextHint(QStringLiteral("type here"));
    EXPECT_EQ(inner()->placeholderText(), "type here");
}

TEST_F(TextEditInWindow, InnerControlSitsInTheTextAreaByVerticalAlignment) {
    edit->resize(121, 40);
    const QFont f = inner()->font();
    const int h = std::max(platform::layoutTextHeight(f), QFontMetrics(f).height());
    constexpr int top = TcxTextEdit::kTextOffsetTop;
    const int bottom = 40 - TcxTextEdit::kTextOffsetBottom; // one past the text area
    struct Row {
        TcxEditVertAlignment vert;
        int top;
    } rows[] = {{taTopJustify, top},
                {taBottomJustify, bottom - h},
                {taVCenter, top + (bottom - top - h) / 2}};
    for (const Row& r : rows) {
        edit->Properties().setAlignment({taLeftJustify, r.vert});
        EXPECT_EQ(inner()->geometry().top(), std::max(top, r.top)) << int(r.vert);
        EXPECT_EQ(inner()->geometry().left(), 3);
        EXPECT_EQ(inner()->height(), h);
    }
}

TEST_F(TextEditInWindow, AtItsOwnHeightTheTextHasEqualRoomAboveAndBelow) {
    // The default alignment is top: the editor's own height leaves the same
    // gap above and below the line, as Qt's own line edit does.
    for (int pixels : {11, 13, 17, 24}) {
        QFont f = edit->font();
        f.setPixelSize(pixels);
        edit->setFont(f);
        edit->resize(edit->sizeHint());
        const int above = inner()->geometry().top();
        const int below = edit->height() - 1 - inner()->geometry().bottom();
        EXPECT_EQ(above, below) << pixels << " px";
        EXPECT_EQ(inner()->height(),
                  std::max(platform::layoutTextHeight(f), QFontMetrics(f).height()))
            << pixels << " px";
    }
}

TEST_F(TextEditInWindow, UnfocusedALongTextShowsFromItsStart) {
    edit->resize(60, edit->sizeHint().height());
    inner()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(inner(), "a long text that does not fit the field");
    EXPECT_EQ(inner()->cursorPosition(), inner()->text().size());
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(inner()->cursorPosition(), 0) << "leaving shows the start";
    inner()->setCursorPosition(5);
    edit->setEditValue(QStringLiteral("another long text set by the program"));
    EXPECT_EQ(inner()->cursorPosition(), 0) << "a text set while unfocused shows the start";
}
