// The date field's native look: with the native style on, frame, background
// and drop-down button come from the current QStyle (Fusion here), which
// differs from the ultra-flat look and follows a palette change.
#include "calendar_fixture.h"
#include "editors/date/dateedit.h"

#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

class NativeLook : public calendar_test::CalendarFixture {};

} // namespace

TEST_F(NativeLook, DateFieldFollowsTheStyleAndPalette) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    TcxDateEdit edit;
    edit.setStyle(fusion.get());
    edit.resize(121, 21);
    const QRect button = edit.buttonRect().toQRect();
    const QImage flat = edit.grab().toImage();
    // The ultra-flat look: a ring in the editor's colour around a button-face fill.
    EXPECT_EQ(flat.pixelColor(button.topLeft() + QPoint(2, 2)), QColor(212, 208, 200));

    edit.Style().LookAndFeel().setNativeStyle(true);
    QPalette palette = fusion->standardPalette();
    edit.setPalette(palette);
    const QImage native = edit.grab().toImage();
    EXPECT_NE(native.copy(button), flat.copy(button));
    EXPECT_NE(native.pixelColor(0, 10), flat.pixelColor(0, 10)); // the frame

    palette.setColor(QPalette::Button, QColor(40, 40, 200));
    edit.setPalette(palette);
    const QImage blue = edit.grab().toImage();
    EXPECT_NE(blue.copy(button), native.copy(button));
    const QColor face = blue.pixelColor(button.left() + 3, button.top() + 3);
    EXPECT_GT(face.blue(), face.red() + 60);

    // Back to the painter's look.
    edit.Style().LookAndFeel().setNativeStyle(false);
    EXPECT_EQ(edit.grab().toImage().pixelColor(button.topLeft() + QPoint(2, 2)),
              QColor(212, 208, 200));
}
