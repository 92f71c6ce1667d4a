// The window font's face. The window asks for Tahoma; where the system has no
// Tahoma, Wine's metric-compatible Tahoma (Debian's fonts-wine, which keeps
// it outside the fontconfig path) is loaded for this program, so that
// captions measure what the stored layout was made for in every language.
// Covered by tests/app/frmmain_test.cpp.
#pragma once

class QString;

namespace platform {

// Makes `family` available when the system lacks it and a bundled face of
// that name is installed; true when the family can be used afterwards.
// Called after the application object exists; loads at most once. Loads the
// regular face only: registering a face costs start-up time.
bool ensureWindowFontFamily(const QString& family);

// The bold face of a family that ensureWindowFontFamily loaded (once; nothing
// for a family the system has). For after the window's first paint, since the
// window starts without bold text; until then bold text would be emboldened
// from the regular face.
void ensureWindowFontBoldFace(const QString& family);

} // namespace platform
