// The push button widget: its painter's steps for the normal, focused-default
// and disabled looks, a glyph placed beside the caption, and the native look
// drawn by the current QStyle, which differs from the ultra-flat one and
// follows a palette change.
#include "lookandfeel/button.h"
#include "testpalette.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace lookandfeel;
using namespace platform;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        pinTestPalette();
        m_host.resize(200, 100);
        m_button = new TcxButton(&m_host);
        m_button->setText(QStringLiteral("Today"));
        m_button->setGeometry(10, 10, 60, 22);
        m_button->LookAndFeel().setKind(lfUltraFlat);
    }
    void TearDown() override { resetSystemPalette(); }
    QImage shot() const { return m_button->grab().toImage(); }

    QWidget m_host;
    TcxButton* m_button = nullptr;
};

} // namespace

TEST_F(ButtonTest, UltraFlatLooks) {
    QImage img = shot();
    EXPECT_EQ(m_button->paintState(), cxbsNormal);
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clBtnText));
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(59, 21), colorToRgb(clBtnText));

    m_button->setDefault(true);
    m_host.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    m_button->setFocus();
    EXPECT_EQ(m_button->paintState(), cxbsDefault);
    img = shot();
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clWindowFrame));
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(clWindowFrame));
    EXPECT_EQ(img.pixelColor(2, 2), colorToRgb(clBtnFace));

    m_button->setEnabled(false);
    EXPECT_EQ(m_button->paintState(), cxbsDisabled);
    img = shot();
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clBtnShadow));
}

TEST_F(ButtonTest, GlyphSitsBesideTheCaption) {
    QPixmap glyph(8, 8);
    glyph.fill(Qt::green);
    m_button->setText(QString());
    m_button->setGlyph(glyph);
    // Alone, the glyph is centred: (60 - 8) / 2 = 26 across, 7 down.
    QImage img = shot();
    EXPECT_EQ(img.pixelColor(26, 7), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(25, 7), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(33, 14), QColor(Qt::green));
    // With a margin of 3 it moves to the caption area's left edge plus 3.
    m_button->setMargin(3);
    img = shot();
    EXPECT_EQ(img.pixelColor(2 + 3, 7), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(26, 7), colorToRgb(clBtnFace));
}

TEST_F(ButtonTest, NativeLookFollowsTheStyleAndThePalette) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    m_button->setStyle(fusion.get());
    const QImage flat = shot();
    m_button->LookAndFeel().setNativeStyle(true);
    ASSERT_TRUE(m_button->drawsNatively());
    QPalette palette = fusion->standardPalette();
    m_button->setPalette(palette);
    const QImage native = shot();
    EXPECT_NE(native, flat);
    palette.setColor(QPalette::Button, QColor(200, 30, 30));
    m_button->setPalette(palette);
    const QImage red = shot();
    EXPECT_NE(red, native);
    // The face takes the new button colour.
    const QColor middle = red.pixelColor(30, 3);
    EXPECT_GT(middle.red(), middle.green() + 60);
}
