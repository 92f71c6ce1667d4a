// Glyph and caption placement. Covered by tests/lookandfeel/glyphlayout_test.cpp.
#include "lookandfeel/glyphlayout.h"

namespace lookandfeel {

// Example: area 100x20, glyph 16x16, text 40x12, blGlyphLeft, margin and spacing -1. Glyph
// y=(20-16+1)/2=2 and text y=(20-12+1)/2=4. Free space is 100-16-40=44, so margin and spacing are
// both 44/3=14. The glyph goes at x=14 and the text at 14+16+14=44, ending at 84.
ButtonGlyphPlacement placeButtonGlyph(const QRect& area, QSize glyph, QSize text,
                                      TButtonLayout layout, int margin, int spacing) {
    const int cw = area.width();
    const int ch = area.height();
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    QPoint g;
    QPoint t;
    // Across the layout direction both are centred.
    if (horizontal) {
        // The +1 puts the odd pixel above or left: with a height of 21 and a glyph of 16, 3 pixels
        // go above and 2 below.
        g.setY((ch - glyph.height() + 1) / 2);
        t.setY((ch - text.height() + 1) / 2);
    } else {
        g.setX((cw - glyph.width() + 1) / 2);
        t.setX((cw - text.width() + 1) / 2);
    }
    // Without a text or without a glyph there is nothing to space.
    if (text.width() == 0 || glyph.width() == 0)
        spacing = 0;
    const int free =
        horizontal ? cw - glyph.width() - text.width() : ch - glyph.height() - text.height();
    if (margin == -1) {
        if (spacing == -1) {
            margin = free / 3;
            spacing = margin;
        } else {
            // Centres the glyph-and-text pair. With free=44 and spacing=4, margin=(44-4+1)/2=20.
            margin = (free - spacing + 1) / 2;
        }
    } else if (spacing == -1) {
        // With the margin fixed, the text is centred in what remains past the glyph. With margin
        // 4: rest=100-4-16=80, spacing=(80-40)/2=20, and the text spans 40..80.
        const int rest = horizontal ? cw - margin - glyph.width() : ch - margin - glyph.height();
        spacing = (rest - (horizontal ? text.width() : text.height())) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        g.setX(margin);
        t.setX(g.x() + glyph.width() + spacing);
        break;
    case blGlyphRight:
        // Mirror of blGlyphLeft: the margin is counted from the right (or bottom) edge, and the
        // text sits before the glyph.
        g.setX(cw - margin - glyph.width());
        t.setX(g.x() - spacing - text.width());
        break;
    case blGlyphTop:
        g.setY(margin);
        t.setY(g.y() + glyph.height() + spacing);
        break;
    case blGlyphBottom:
        g.setY(ch - margin - glyph.height());
        t.setY(g.y() - spacing - text.height());
        break;
    }
    // Positions were worked out relative to the area, so its top-left corner is added to both. The
    // text rectangle keeps the text's size.
    return {g + area.topLeft(), QRect(t + area.topLeft(), text)};
}

} // namespace lookandfeel
