// The font object a style holds: a QFont with the colour and the style set
// (bold, italic, underline, strike-out) the controls store alongside it.
// Covered by tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/enumset.h"
#include "platform/syscolors.h"

#include <QFont>

namespace lookandfeel {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnumSet<TFontStyle>;

struct TFont {
    QFont font;
    platform::TColor Color = platform::clWindowText;

    TFontStyles Style() const;
    void setStyle(TFontStyles styles);
    bool operator==(const TFont& o) const { return font == o.font && Color == o.Color; }

    // The settings of a newly created font object: the desktop's control font
    // in the window text colour.
    static TFont defaultFont();
};

} // namespace lookandfeel
