// Border and button style mappings.
#include "lookandfeel/borderstyles.h"

namespace lookandfeel {

// Picks the default border from the look kind. lfUltraFlat, and any value not listed, falls
// through to ebsUltraFlat.
TcxEditBorderStyle defaultBorderStyle(TcxLookAndFeelKind kind) {
    switch (kind) {
    case lfFlat:
        return ebsFlat;
    case lfStandard:
        return ebs3D;
    case lfOffice11:
        return ebsOffice11;
    case lfUltraFlat:
        break;
    }
    return ebsUltraFlat;
}

// Under hot tracking the border steps up a level: none becomes flat, single becomes thick, and
// flat becomes 3D. Ultra-flat and Office 11 keep their own style.
TcxEditBorderStyle hotTrackBorderStyle(TcxEditBorderStyle normal) {
    switch (normal) {
    case ebsNone:
        return ebsFlat;
    case ebsSingle:
    case ebsThick:
        return ebsThick;
    case ebsFlat:
    case ebs3D:
        return ebs3D;
    default:
        return normal;
    }
}

TcxEditButtonStyle resolveButtonStyle(TcxEditButtonStyle style, bool inplace,
                                      TcxEditBorderStyle borderStyle, bool hotTrack,
                                      TcxLookAndFeelKind kind) {
    // An explicit button style always wins over every derived rule.
    if (style != btsDefault)
        return style;
    // ebsNone reaches this switch only with hot tracking on, and it then gives btsSimple. An
    // inplace editor skips the switch, so an inplace ebs3D editor under lfFlat gets btsFlat.
    if (!inplace && (borderStyle != ebsNone || hotTrack)) {
        switch (borderStyle) {
        case ebsNone:
            return btsSimple;
        case ebsSingle:
            return btsHotFlat;
        case ebsThick:
        case ebs3D:
            return bts3D;
        case ebsFlat:
            return btsFlat;
        case ebsUltraFlat:
            return btsUltraFlat;
        case ebsOffice11:
            return btsOffice11;
        }
    }
    switch (kind) {
    case lfFlat:
        return btsFlat;
    case lfStandard:
        return bts3D;
    case lfOffice11:
        return btsOffice11;
    case lfUltraFlat:
        break;
    }
    return btsUltraFlat;
}

// Ultra-flat and Office 11 borders are drawn as single in the view; every other style passes
// through unchanged.
TcxEditBorderStyle viewBorderStyle(TcxEditBorderStyle style) {
    return style == ebsUltraFlat || style == ebsOffice11 ? ebsSingle : style;
}

// Thick, flat and 3D borders take 2 pixels, none takes 0, and every other style takes 1.
int containerBorderWidth(TcxContainerBorderStyle style) {
    switch (style) {
    case cbsNone:
        return 0;
    case cbsThick:
    case cbsFlat:
    case cbs3D:
        return 2;
    default:
        return 1;
    }
}

TcxLookAndFeelKind popupLookAndFeelKind(bool inplace, TcxLookAndFeelKind editorKind,
                                        bool hasButtons, TcxEditButtonStyle firstButtonStyle) {
    // An inplace editor's popup simply follows the editor's look kind.
    if (inplace)
        return editorKind;
    if (!hasButtons)
        return lfStandard;
    // Otherwise the first button's style decides, and bts3D, or any other style not listed, gives
    // lfStandard.
    switch (firstButtonStyle) {
    case btsFlat:
    case btsSimple:
    case btsHotFlat:
        return lfFlat;
    case btsUltraFlat:
        return lfUltraFlat;
    case btsOffice11:
        return lfOffice11;
    default:
        return lfStandard;
    }
}

} // namespace lookandfeel
