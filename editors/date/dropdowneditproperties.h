// The drop-down settings of an editor with a drop-down window (a masked
// editor's settings plus the window's), and the reasons a drop-down closes.
// Covered by tests/editors_date/dropdown_edit_test.cpp.
#pragma once

#include "editors/date/popupwindowplacement.h"
#include "editors/mask/maskedit.h"

// Why the drop-down closed; the first request of a drop-down wins, a posted
// close (the content asking) and an accepted pick overwrite it.
enum TcxCloseReason { crNone = 0, crTab = 1, crToggle = 2, crCancel = 3, crAccept = 4 };

// The window's size and edge settings (PopupAutoSize, PopupClientEdge,
// PopupSizeable, PopupSysPanelStyle, PopupWidth, PopupHeight, PopupMinWidth,
// PopupMinHeight) come with popup::DropDownWindowSettings, which goes to the
// window as a whole.
class TcxCustomDropDownEditProperties : public TcxCustomMaskEditProperties,
                                        public popup::DropDownWindowSettings {
public:
    bool ImmediateDropDown = true;
    bool ImmediatePopup = true;
    popup::TcxPopupAlignHorz PopupAlignment = popup::TcxPopupAlignHorz::left;
    popup::TcxPopupDirection direction = popup::TcxPopupDirection::vertical;
    popup::TcxPopupAlignVert verticalAlignment = popup::TcxPopupAlignVert::bottom;
    bool PostPopupValueOnTab = false;
};

class TcxCustomPopupEditProperties : public TcxCustomDropDownEditProperties {};
