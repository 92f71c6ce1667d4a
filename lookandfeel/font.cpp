// Font object: style set mapping onto QFont.
#include "lookandfeel/font.h"

#include <QGuiApplication>

namespace lookandfeel {

// The set is built only from the QFont flags. Color is not part of it, so a font that differs only
// in colour gives the same set.
TFontStyles TFont::Style() const {
    TFontStyles s;
    if (font.bold())
        s.include(fsBold);
    if (font.italic())
        s.include(fsItalic);
    if (font.underline())
        s.include(fsUnderline);
    if (font.strikeOut())
        s.include(fsStrikeOut);
    return s;
}

// Each of the four flags is set or cleared from the set, so a set without fsBold turns bold off
// rather than leaving it as it was.
void TFont::setStyle(TFontStyles s) {
    font.setBold(s.contains(fsBold));
    font.setItalic(s.contains(fsItalic));
    font.setUnderline(s.contains(fsUnderline));
    font.setStrikeOut(s.contains(fsStrikeOut));
}

TFont TFont::defaultFont() {
    TFont f;
    // The application's default font, which QGuiApplication::font() returns.
    f.font = QGuiApplication::font();
    f.Color = platform::clWindowText;
    return f;
}

} // namespace lookandfeel
