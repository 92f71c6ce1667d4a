// The application icon "MAINICON" is built into the program: one 32 x 32 image.
#include "app/application.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

TEST(ApplicationIcon, MainIconIsEmbedded) {
    app::initResources();
    const QImage image(QStringLiteral(":/MAINICON"));
    ASSERT_FALSE(image.isNull()) << "resource :/MAINICON is missing";
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_TRUE(image.hasAlphaChannel());
}
