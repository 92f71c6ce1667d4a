// The drop-down window of a popup editor: the editor moves its content
// control into it while it shows. Covered by tests/editors_date/dropdown_edit_test.cpp.
#pragma once

#include "editors/date/popupwindowedit.h"

class TcxPopupEditPopupWindow : public TcxCustomEditPopupWindow {
    Q_OBJECT
public:
    using TcxCustomEditPopupWindow::TcxCustomEditPopupWindow;
};
