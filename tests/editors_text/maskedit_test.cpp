// The masked editor's settings and its mask layer: a mask that does not
// compile keeps the old one with the joined message, MaxLength is 0 under a
// mask, the incomplete text is "The edit value is invalid" unless
// IgnoreMaskBlank, and typing goes through the mode.
#include "editors/core/editerror.h"
#include "editors/mask/maskedit.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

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
