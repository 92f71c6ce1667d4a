// Popup editors: moving the content control in and out of the window.
// Covered by tests/editors_date/dropdown_edit_test.cpp.
#include "editors/date/dropdownpopupedit.h"

#include "editors/core/editerror.h"
#include "editors/date/popupwindowpopupedit.h"

QSize TcxCustomPopupEdit::DropDownContentSize() const {
    return m_popupControl ? m_popupControl->size() : QSize();
}

TcxCustomEditPopupWindow* TcxCustomPopupEdit::newDropDownWindow() {
    return new TcxPopupEditPopupWindow(this);
}

void TcxCustomPopupEdit::InitDropDown() {
    QWidget* c = m_popupControl;
    if (c && (c == PopupWindow() || c == this || c->isAncestorOf(this)))
        throw EcxEditError(QStringLiteral("Circular referencing is not allowed"));
    TcxCustomDropDownEdit::InitDropDown();
}

void TcxCustomPopupEdit::PlaceDropDownContent(const QRect& rect) {
    if (m_popupControl)
        m_popupControl->setGeometry(rect);
}

void TcxCustomPopupEdit::SaveDropDownContent() {
    QWidget* c = m_popupControl;
    if (!c || m_saved.valid)
        return;
    m_saved = {c->parentWidget(), c->geometry(), c->isVisibleTo(c->parentWidget()), true};
    if (c->parentWidget() != PopupWindow())
        c->setParent(PopupWindow());
    c->show();
}

void TcxCustomPopupEdit::RestoreDropDownContent() {
    QWidget* c = m_popupControl;
    if (!c || !m_saved.valid)
        return;
    c->hide();
    if (c->parentWidget() != m_saved.parent)
        c->setParent(m_saved.parent);
    c->setGeometry(m_saved.geometry);
    c->setVisible(m_saved.visible);
    m_saved.valid = false;
}
