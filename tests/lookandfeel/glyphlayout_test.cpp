// Glyph and caption placement of a push button: each side with a fixed margin
// and spacing, the centred forms (-1), and a button without a caption.
#include "lookandfeel/glyphlayout.h"

#include <gtest/gtest.h>

using namespace lookandfeel;

TEST(GlyphLayout, Placements) {
    struct Case {
        const char* what;
        TButtonLayout layout;
        int margin;
        int spacing;
        QSize text;
        QPoint glyph;
        QRect textRect;
    };
    // Area (10, 5) 100 x 30, glyph 16 x 16.
    const Case cases[] = {
        {"left, spacing 4, centred", blGlyphLeft, -1, 4, {40, 13}, {30, 12}, {50, 14, 40, 13}},
        {"left, margin 2", blGlyphLeft, 2, 4, {40, 13}, {12, 12}, {32, 14, 40, 13}},
        {"right, margin 2", blGlyphRight, 2, 4, {40, 13}, {92, 12}, {48, 14, 40, 13}},
        {"all centred", blGlyphLeft, -1, -1, {40, 13}, {24, 12}, {54, 14, 40, 13}},
        {"margin, spacing centred", blGlyphLeft, 2, -1, {40, 13}, {12, 12}, {49, 14, 40, 13}},
        {"top, spacing 4", blGlyphTop, -1, 4, {40, 13}, {52, 4}, {40, 24, 40, 13}},
        {"bottom, margin 1", blGlyphBottom, 1, 2, {40, 13}, {52, 18}, {40, 3, 40, 13}},
        {"no caption", blGlyphLeft, -1, 4, {0, 0}, {52, 12}, {68, 20, 0, 0}},
    };
    const QRect area(10, 5, 100, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ButtonGlyphPlacement p =
            placeButtonGlyph(area, {16, 16}, c.text, c.layout, c.margin, c.spacing);
        EXPECT_EQ(p.glyph, c.glyph);
        EXPECT_EQ(p.text, c.textRect);
    }
}
