// Colour contrast and the readable variant of a fixed colour.
#include "lookandfeel/contrast.h"

#include <QPalette>
#include <gtest/gtest.h>

namespace {

using lookandfeel::contrastRatio;
using lookandfeel::readableOn;

// Maroon as a TColor, so readableOn results can be compared with it directly.
const platform::TColor kMaroon = platform::rgbColor(128, 0, 0);

// The ratio does not depend on argument order; black on white gives the maximum 21 and identical
// colours give 1.
TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(35, 38, 41), QColor(35, 38, 41)), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(128, 0, 0), Qt::white), 10.9, 0.05);
    EXPECT_NEAR(contrastRatio(QColor(128, 0, 0), QColor(35, 38, 41)), 1.39, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

struct Background {
    const char* name;
    QColor color;
};

// Every background must end up with at least 3.0 contrast against the colour shown.
TEST(Contrast, AFixedColourIsKeptWhereItCanBeSeenAndShadedWhereNot) {
    const Background cases[] = {
        {"white", Qt::white},
        {"classic face", QColor(212, 208, 200)},
        {"dark base", QColor(35, 38, 41)},
        {"black", Qt::black},
        {"mid grey", QColor(118, 118, 118)},
        {"navy", QColor(10, 36, 106)},
        {"dark red", QColor(90, 0, 0)},
        {"maroon itself", QColor(128, 0, 0)},
    };
    for (const Background& b : cases) {
        SCOPED_TRACE(b.name);
        const platform::TColor background =
            platform::rgbColor(b.color.red(), b.color.green(), b.color.blue());
        const platform::TColor result = readableOn(kMaroon, background);
        const QColor shown = platform::colorToRgb(result);
        EXPECT_GE(contrastRatio(shown, b.color), 3.0) << shown.name().toStdString();
        // Where maroon already reaches 3.0 it must come back unchanged; otherwise a shaded result
        // that is not white or black must keep hue 0 and so stay a red.
        if (contrastRatio(QColor(128, 0, 0), b.color) >= 3.0) {
            EXPECT_EQ(result, kMaroon);
        } else if (shown != Qt::white && shown != Qt::black) {
            EXPECT_EQ(shown.hslHue(), 0) << shown.name().toStdString(); // still a red
        }
    }
}

// pinSystemPalette makes clWindow resolve to the pinned Base colour, so readableOn judges the
// system colour by its current value.
TEST(Contrast, SystemColoursResolveThroughThePalette) {
    QPalette dark;
    dark.setColor(QPalette::Active, QPalette::Base, QColor(35, 38, 41));
    platform::pinSystemPalette(dark);
    const QColor onDark = platform::colorToRgb(readableOn(kMaroon, platform::clWindow));
    EXPECT_GE(contrastRatio(onDark, QColor(35, 38, 41)), 3.0);
    QPalette light;
    light.setColor(QPalette::Active, QPalette::Base, Qt::white);
    platform::pinSystemPalette(light);
    EXPECT_EQ(readableOn(kMaroon, platform::clWindow), kMaroon);
    // The palette is reset before the checks that do not depend on it.
    platform::resetSystemPalette();
    // Colours without a value are left alone.
    EXPECT_EQ(readableOn(platform::clNone, platform::clWindow), platform::clNone);
    EXPECT_EQ(readableOn(kMaroon, platform::clDefault), kMaroon);
}

} // namespace
