// The application icon "MAINICON" is built into the program: one 32 x 32 image.
#include "app/application.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

TEST(ApplicationIcon, MainIconIsEmbedded) {
    app::initResources();
    const QImage image(QStringLiteral(":/MAINICON"));
    ASSERT_FALSE(image.isNull()) << "resource :/MAINICON is missing";
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_TRUE(image.hasAlphaChannel());

    // The window's icon has its pixels, one for one.
    const QIcon icon = app::mainIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(image.format());
    EXPECT_EQ(shown, image);
}
