// Text height the way the stored layouts measured it: the font's
// ascent + descent in whole pixels, each rounded from the font's own
// (OS/2 table) design metrics at the font's pixel size.
// Covered by tests/platform.
#pragma once

class QFont;

namespace platform {

int layoutTextHeight(const QFont& font);

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c);

} // namespace platform
