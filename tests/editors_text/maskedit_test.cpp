// The masked editor's settings and its mask layer: a mask that does not
// compile keeps the old one with the joined message, MaxLength is 0 under a
// mask, the incomplete text is "The edit value is invalid" unless
// IgnoreMaskBlank, and typing goes through the mode.
#include "editors/core/editerror.h"
#include "editors/mask/maskedit.h"
#include "platform/exceptions.h"
#include "platform/locale.h"
#include "platform/localenotifier.h"

#include "support/onexit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {
const QString kDayMonthYear =
    QStringLiteral("([012]?[1-9]|[123]0|31)\\.(0?[1-9]|1[012])\\.\\d\\d\\d\\d");
}

TEST(MaskEdit, MaskThatDoesNotCompileKeepsTheOldOne) {
    TcxMaskEdit e;
    int notices = 0;
    e.Properties().setMaskKind(emkRegExprEx);
    e.Properties().setEditMask(kDayMonthYear);
    e.Properties().OnChange = [&](TcxCustomEdit*) { ++notices; };
    try {
        e.Properties().setEditMask(QStringLiteral("(12"));
        FAIL() << "an unbalanced pattern was taken";
    } catch (const EcxMaskEditError& error) {
        EXPECT_TRUE(error.message().startsWith("Regular expression errors:\r\n"))
            << error.message().toStdString();
    }
    EXPECT_EQ(e.Properties().EditMask(), kDayMonthYear);
    ASSERT_NE(e.maskMode(), nullptr);
    EXPECT_EQ(e.maskMode()->mask(), kDayMonthYear);
}

TEST(MaskEdit, MaxLengthIsZeroUnderAMaskAndKindChangesClearTheMask) {
    TcxMaskEdit e;
    e.Properties().setMaxLength(4);
    EXPECT_EQ(e.Properties().MaxLength(), 4);
    e.Properties().setMaskKind(emkRegExpr);
    e.Properties().setEditMask(QStringLiteral("\\d+"));
    EXPECT_EQ(e.Properties().MaxLength(), 0);
    EXPECT_TRUE(e.Properties().ValidateOnEnter());
    e.Properties().setMaskKind(emkRegExprEx);
    EXPECT_EQ(e.Properties().EditMask(), "\\d+") << "between the regular-expression kinds it stays";
    e.Properties().setMaskKind(emkStandard);
    EXPECT_EQ(e.Properties().EditMask(), "");
    EXPECT_FALSE(e.MaskInUse());
}

TEST(MaskEdit, IncompleteTextIsRefusedUnlessBlanksAreIgnored) {
    QWidget host;
    auto* e = new TcxMaskEdit(&host);
    e->Properties().setMaskKind(emkRegExprEx);
    e->Properties().setEditMask(kDayMonthYear);
    QStringList errors;
    platform::setExceptionHandler([&](std::exception_ptr p) {
        try {
            std::rethrow_exception(p);
        } catch (const std::exception& x) {
            errors << QString::fromUtf8(x.what());
        }
    });
    const testsupport::OnExit resetHandler([] { platform::setExceptionHandler({}); });
    host.show();
    e->innerEdit()->setFocus();
    QTest::keyClicks(e->innerEdit(), "1205");
    EXPECT_EQ(e->text(), "12.05.");
    QTest::keyClick(e->innerEdit(), Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The edit value is invalid");
    e->Properties().setIgnoreMaskBlank(true);
    QTest::keyClick(e->innerEdit(), Qt::Key_Return);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(editValueToString(e->EditValue()), "12.05.");
    QTest::keyClicks(e->innerEdit(), "2008x");
    EXPECT_EQ(e->text(), "12.05.2008");
}

namespace {
// The menu's entry whose text (before the shortcut) is `text`.
QAction* menuAction(QMenu& menu, const char* text) {
    for (QAction* a : menu.actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String(text))
            return a;
    return nullptr;
}
} // namespace

TEST(MaskEdit, ContextMenuUndoAndRedoStepThroughTheMasksHistory) {
    QWidget host;
    auto* e = new TcxMaskEdit(&host);
    e->Properties().setMaskKind(emkRegExprEx);
    e->Properties().setEditMask(kDayMonthYear);
    host.show();
    e->innerEdit()->setFocus();
    {
        std::unique_ptr<QMenu> menu(e->createContextMenu());
        ASSERT_NE(menuAction(*menu, "&Undo"), nullptr);
        EXPECT_FALSE(menuAction(*menu, "&Undo")->isEnabled()) << "nothing typed yet";
    }
    QTest::keyClicks(e->innerEdit(), "12");
    EXPECT_EQ(e->text(), "12.");
    QTest::keyClicks(e->innerEdit(), "5");
    EXPECT_EQ(e->text(), "12.5.") << "a month of 5 completes its separator";
    int changes = 0;
    e->Properties().OnChange = [&](TcxCustomEdit*) { ++changes; };
    {
        std::unique_ptr<QMenu> menu(e->createContextMenu());
        QAction* undo = menuAction(*menu, "&Undo");
        ASSERT_TRUE(undo->isEnabled());
        EXPECT_FALSE(menuAction(*menu, "&Redo")->isEnabled());
        undo->trigger();
    }
    // One typed unit back: the "5" with the separator it completed.
    EXPECT_EQ(e->text(), "12.");
    EXPECT_EQ(changes, 1);
    {
        std::unique_ptr<QMenu> menu(e->createContextMenu());
        QAction* redo = menuAction(*menu, "&Redo");
        ASSERT_TRUE(redo->isEnabled());
        redo->trigger();
    }
    EXPECT_EQ(e->text(), "12.5.");
    // Paste from the menu goes through the mask: refused characters are left out.
    QApplication::clipboard()->setText(QStringLiteral("x0"));
    {
        std::unique_ptr<QMenu> menu(e->createContextMenu());
        menuAction(*menu, "&Paste")->trigger();
    }
    EXPECT_EQ(e->text(), "12.5.0");
}

namespace {
// A masked editor in a window with a button to leave it for.
class MaskEditInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        other = new QPushButton(QStringLiteral("other"), host.get());
        edit = new TcxMaskEdit(host.get());
        layout->addWidget(other);
        layout->addWidget(edit);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    void TearDown() override { host.reset(); }
    QLineEdit* inner() const { return edit->innerEdit(); }
    void enter() { inner()->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }

    std::unique_ptr<QWidget> host;
    QPushButton* other = nullptr;
    TcxMaskEdit* edit = nullptr;
};

// Word deletion in «12.05.2008»: Ctrl+Delete, Ctrl+Backspace and Shift+Delete
// delete what the mode accounted for, in the plain regular-expression mode as
// in the extended one, so the engine and the text stay together and the next
// typed characters continue the shown text.
struct WordDeletionCase {
    const char* name;
    TcxEditMaskKind kind;
    int caret;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* after;
    const char* typed;
    const char* afterTyping;
};

void PrintTo(const WordDeletionCase& c, std::ostream* os) {
    *os << c.name;
}

class WordDeletion : public MaskEditInWindow,
                     public ::testing::WithParamInterface<WordDeletionCase> {};

TEST_P(WordDeletion, GoesThroughTheMask) {
    const WordDeletionCase& c = GetParam();
    edit->Properties().setMaskKind(c.kind);
    edit->Properties().setEditMask(kDayMonthYear);
    edit->setEditValue(QStringLiteral("12.05.2008"));
    enter();
    inner()->setCursorPosition(c.caret);
    QTest::keyClick(inner(), c.key, c.mods);
    EXPECT_EQ(edit->text(), c.after);
    QTest::keyClicks(inner(), c.typed);
    EXPECT_EQ(edit->text(), c.afterTyping);
}

const WordDeletionCase kWordDeletion[] = {
    {"PlainCtrlDeleteBeforeMonth", emkRegExpr, 3, Qt::Key_Delete, Qt::ControlModifier, "12.5.2008",
     "0", "12.05.2008"},
    {"PlainCtrlBackspaceAtEnd", emkRegExpr, 10, Qt::Key_Backspace, Qt::ControlModifier, "12.05.200",
     "19", "12.05.2001"},
    {"PlainShiftDeleteAtEnd", emkRegExpr, 10, Qt::Key_Delete, Qt::ShiftModifier, "12.05.200", "19",
     "12.05.2001"},
    {"ExtendedCtrlDeleteBeforeMonth", emkRegExprEx, 3, Qt::Key_Delete, Qt::ControlModifier,
     "12.5.2008", "0", "12.05.2008"},
    {"ExtendedCtrlBackspaceAtEnd", emkRegExprEx, 10, Qt::Key_Backspace, Qt::ControlModifier,
     "12.05.200", "19", "12.05.2001"},
};

INSTANTIATE_TEST_SUITE_P(Keys, WordDeletion, ::testing::ValuesIn(kWordDeletion),
                         [](const auto& info) { return std::string(info.param.name); });

// Unfocused, a classic mask shows its blanks as spaces; focused, as its blank
// character; AlwaysShowBlanksAndLiterals keeps the blanks.
TEST_F(MaskEditInWindow, ClassicMaskShowsBlanksAsSpacesWhileUnfocused) {
    struct Row {
        const char* name;
        bool alwaysShow;
        const char* unfocused;
    };
    const Row rows[] = {{"default", false, "12.05.    "}, {"always show", true, "12.05.____"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        edit->setEditValue(QString());
        edit->Properties().setAlwaysShowBlanksAndLiterals(r.alwaysShow);
        edit->Properties().setEditMask(QStringLiteral("99.99.9999"));
        enter();
        EXPECT_EQ(edit->text(), "__.__.____");
        QTest::keyClicks(inner(), "1205");
        EXPECT_EQ(edit->text(), "12.05.____");
        leave();
        EXPECT_EQ(edit->text(), r.unfocused);
        if (!r.alwaysShow) {
            EXPECT_EQ(editValueToString(edit->EditValue()), "12.05.    ");
        }
        enter();
        EXPECT_EQ(edit->text(), "12.05.____");
        leave();
    }
}

// Shift+Left from the classic mask's one-character caret.
TEST_F(MaskEditInWindow, ClassicShiftLeftGrowsTheCaretSelectionLeftwards) {
    edit->Properties().setEditMask(QStringLiteral("99.99.9999"));
    edit->setEditValue(QStringLiteral("12.05.2008"));
    enter();
    inner()->setCursorPosition(4); // the mode shows it as the selected "5"
    EXPECT_EQ(inner()->selectedText(), "5");
    QTest::keyClick(inner(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(inner()->selectedText(), ".05");
    EXPECT_EQ(inner()->cursorPosition(), 2);
    EXPECT_EQ(edit->text(), "12.05.2008");
}

// The kind and the mask set in one update: the new mask stays, in either
// order; the kind alone across the classic/regular-expression line clears it.
TEST(MaskEdit, KindAndMaskInOneUpdateKeepTheNewMask) {
    for (bool kindFirst : {true, false}) {
        SCOPED_TRACE(kindFirst ? "kind first" : "mask first");
        TcxMaskEdit e;
        e.Properties().setEditMask(QStringLiteral("99.99"));
        e.Properties().BeginUpdate();
        if (kindFirst)
            e.Properties().setMaskKind(emkRegExprEx);
        e.Properties().setEditMask(kDayMonthYear);
        if (!kindFirst)
            e.Properties().setMaskKind(emkRegExprEx);
        e.Properties().EndUpdate();
        EXPECT_EQ(e.Properties().EditMask(), kDayMonthYear);
        ASSERT_NE(e.maskMode(), nullptr);
        EXPECT_EQ(e.maskMode()->MaskKindOf(), emkRegExprEx);
        EXPECT_EQ(e.maskMode()->mask(), kDayMonthYear);
    }
    TcxMaskEdit e;
    e.Properties().setEditMask(QStringLiteral("99.99"));
    e.Properties().BeginUpdate();
    e.Properties().setMaskKind(emkRegExpr);
    e.Properties().EndUpdate();
    EXPECT_EQ(e.Properties().EditMask(), "");
    EXPECT_FALSE(e.MaskInUse());
}

// A locale change reaches a masked editor as it reaches the date field: a
// classic mask takes the new date separator, unfocused and focused.
TEST_F(MaskEditInWindow, ClassicMaskFollowsALocaleChange) {
    const platform::LocaleSettings saved = platform::currentLocale();
    platform::LocaleSettings slash = saved;
    slash.dateSeparator = QStringLiteral("/");
    platform::LocaleSettings dot = saved;
    dot.dateSeparator = QStringLiteral(".");
    platform::setCurrentLocale(slash);
    platform::LocaleNotifier::instance().notifyLocaleChanged();
    edit->Properties().setEditMask(QStringLiteral("99/99/9999"));
    edit->setEditValue(QStringLiteral("12/05/2008"));
    EXPECT_EQ(edit->text(), "12/05/2008");
    platform::setCurrentLocale(dot);
    platform::LocaleNotifier::instance().notifyLocaleChanged();
    EXPECT_EQ(edit->text(), "12.05.2008");
    enter();
    inner()->setCursorPosition(0);
    QTest::keyClicks(inner(), "0");
    EXPECT_EQ(edit->text(), "02.05.2008");
    platform::setCurrentLocale(saved);
    platform::LocaleNotifier::instance().notifyLocaleChanged();
}

// AutoSelect off: a focus from the keyboard leaves the caret where it was.
TEST_F(MaskEditInWindow, AutoSelectOffHoldsForTabAndShiftTab) {
    struct Row {
        const char* name;
        bool masked;
        bool autoSelect;
        Qt::Key key;
        const char* selected;
    };
    const Row rows[] = {
        {"plain, Tab, on", false, true, Qt::Key_Tab, "12.05.2008"},
        {"plain, Shift+Tab, on", false, true, Qt::Key_Backtab, "12.05.2008"},
        {"plain, Tab, off", false, false, Qt::Key_Tab, ""},
        {"plain, Shift+Tab, off", false, false, Qt::Key_Backtab, ""},
        {"masked, Tab, off", true, false, Qt::Key_Tab, ""},
        {"masked, Shift+Tab, off", true, false, Qt::Key_Backtab, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        other->setFocus(Qt::OtherFocusReason);
        edit->Properties().setMaskKind(r.masked ? emkRegExprEx : emkStandard);
        edit->Properties().setEditMask(r.masked ? kDayMonthYear : QString());
        edit->Properties().setAutoSelect(r.autoSelect);
        edit->setEditValue(QStringLiteral("12.05.2008"));
        QTest::keyClick(other, r.key,
                        r.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(inner()->hasFocus());
        EXPECT_EQ(inner()->selectedText(), r.selected);
        if (r.masked) {
            // The mode follows the caret it finds: typing goes on at the caret.
            inner()->setCursorPosition(3);
            QTest::keyClick(inner(), Qt::Key_Delete);
            EXPECT_EQ(edit->text(), "12.5.2008");
        }
    }
}
} // namespace
