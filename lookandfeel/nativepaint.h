// The native look of an editor: its frame, background and buttons drawn by the
// widget's current QStyle (a line-edit panel, command-button panels and the
// style's down arrow), so that under Fusion, Breeze or a GTK-matching style the
// field looks like the desktop's own. The geometry is the editor's: the same
// inner rectangle and button slots as the painter-drawn look.
// Covered by tests/editors_date/nativelook_test.cpp.
#pragma once

#include "lookandfeel/editorbuttons.h"

class QWidget;

namespace lookandfeel {

void paintNativeEditorFrame(QPainter& canvas, const QWidget& widget,
                            const EditorFramePaintInfo& info, bool mouseOver);

} // namespace lookandfeel
