// The date field's drop-down window. It never runs a modal loop: the field
// stays the active window's focus and the window's content gets the keys
// first (see TcxCustomPopupWindow). Covered by tests/editors_date/dropdown_edit_test.cpp.
#pragma once

#include "editors/date/popupwindowpopupedit.h"

class TcxDateEditPopupWindow : public TcxPopupEditPopupWindow {
    Q_OBJECT
public:
    explicit TcxDateEditPopupWindow(TcxCustomDropDownEdit* editor)
        : TcxPopupEditPopupWindow(editor) {
        setModalMode(false);
    }
};
