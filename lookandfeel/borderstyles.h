// Border and button styles, and how the look-and-feel kind reaches them: the
// default border style of a kind, the border a hot-tracking editor shows when
// focused or hot, the default button style, and the border widths.
// Covered by tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/lookandfeel.h"

namespace lookandfeel {

enum TcxContainerBorderStyle {
    cbsNone,
    cbsSingle,
    cbsThick,
    cbsFlat,
    cbs3D,
    cbsUltraFlat,
    cbsOffice11
};
enum TcxEditBorderStyle { ebsNone, ebsSingle, ebsThick, ebsFlat, ebs3D, ebsUltraFlat, ebsOffice11 };
enum TcxEditButtonStyle {
    btsDefault,
    bts3D,
    btsFlat,
    btsSimple,
    btsHotFlat,
    btsUltraFlat,
    btsOffice11
};

// The border style of an editor style that sets none.
TcxEditBorderStyle defaultBorderStyle(TcxLookAndFeelKind kind);

// The border the focused and hot styles take from the normal style while
// hot-tracking is on.
TcxEditBorderStyle hotTrackBorderStyle(TcxEditBorderStyle normal);

// The style of a button that sets none (btsDefault); any other style is kept.
// A standalone editor with a border or hot-tracking follows its border style,
// every other editor its look-and-feel kind.
TcxEditButtonStyle resolveButtonStyle(TcxEditButtonStyle style, bool inplace,
                                      TcxEditBorderStyle borderStyle, bool hotTrack,
                                      TcxLookAndFeelKind kind);

// For layout and the frame line, ultra-flat and Office 11 borders are single.
TcxEditBorderStyle viewBorderStyle(TcxEditBorderStyle style);

// Line width of each container border style.
int containerBorderWidth(TcxContainerBorderStyle style);

// The look-and-feel kind of a drop-down's popup controls.
TcxLookAndFeelKind popupLookAndFeelKind(bool inplace, TcxLookAndFeelKind editorKind,
                                        bool hasButtons, TcxEditButtonStyle firstButtonStyle);

} // namespace lookandfeel
