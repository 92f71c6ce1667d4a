// The masked editor's settings and its mask layer: a mask that does not
// compile keeps the old one with the joined message, MaxLength is 0 under a
// mask, the incomplete text is "The edit value is invalid" unless
// IgnoreMaskBlank, and typing goes through the mode.
#include "editors/core/editerror.h"
#include "editors/mask/maskedit.h"
#include "platform/exceptions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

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
    platform::setExceptionHandler({});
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
