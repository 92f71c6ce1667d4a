// A drop-down editor whose content is a control it is given (PopupControl):
// the control is moved into the drop-down window while it shows, sized to
// the window's client area, handed the keyboard, and given back afterwards.
// Covered by tests/editors_date/dropdown_edit_test.cpp.
#pragma once

#include "editors/date/dropdownedit.h"

#include <QPointer>

class TcxCustomPopupEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxCustomPopupEdit(QWidget* parent = nullptr)
        : TcxCustomPopupEdit(parent, std::make_unique<TcxCustomPopupEditProperties>()) {}

    QWidget* PopupControl() const { return m_popupControl; }
    void setPopupControl(QWidget* control) { m_popupControl = control; }

    QSize DropDownContentSize() const override;

protected:
    TcxCustomPopupEdit(QWidget* parent, std::unique_ptr<TcxCustomPopupEditProperties> properties)
        : TcxCustomDropDownEdit(parent, std::move(properties)) {}

    bool CanDropDown() const override { return m_popupControl != nullptr; }
    TcxCustomEditPopupWindow* newDropDownWindow() override;
    void InitDropDown() override;
    QWidget* DropDownFocusTarget() const override { return m_popupControl; }
    void PlaceDropDownContent(const QRect& rect) override;
    void SaveDropDownContent() override;
    void RestoreDropDownContent() override;
    bool windowCapturesFocus() const override { return true; }

private:
    QPointer<QWidget> m_popupControl;
    struct Saved {
        QPointer<QWidget> parent;
        QRect geometry;
        bool visible = false;
        bool valid = false;
    } m_saved;
};
