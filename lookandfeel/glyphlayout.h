// Where a push button puts its glyph and its caption inside the caption area:
// the glyph to the left, right, top or bottom of the text, with a margin from
// the area's edge and a spacing between glyph and text (-1 for either means
// "centre": an equal share of the free space). Covered by
// tests/lookandfeel/glyphlayout_test.cpp.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lookandfeel {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct ButtonGlyphPlacement {
    QPoint glyph; // top-left corner of the glyph
    QRect text;   // the caption's bounds
};

ButtonGlyphPlacement placeButtonGlyph(const QRect& area, QSize glyph, QSize text,
                                      TButtonLayout layout, int margin, int spacing);

} // namespace lookandfeel
