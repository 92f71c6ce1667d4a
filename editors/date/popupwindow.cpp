// Popup window base: owner bounds and placement. Covered by
// tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#include "editors/date/popupwindow.h"

using lookandfeel::TRect;

TcxPopupWindow::TcxPopupWindow(QWidget* ownerControl)
    // A tool-tip window is the desktop's borderless, unmanaged, never-activated
    // top-level window: the owner's window keeps the keyboard and an active caption.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_owner(ownerControl) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TcxPopupWindow::updateOwnerBounds() {
    if (m_owner)
        m_ownerBounds = TRect::fromQRect(m_owner->geometry());
}

TRect TcxPopupWindow::OwnerScreenBounds() const {
    if (!m_owner)
        return m_ownerBounds;
    if (m_owner->isWindow())
        return m_ownerBounds;
    const QWidget* parent = m_owner->parentWidget();
    const QPoint origin = parent ? parent->mapToGlobal(QPoint(0, 0)) : QPoint();
    return m_ownerBounds.moved(origin.x(), origin.y());
}

QSize TcxPopupWindow::CalculateSize() {
    return size();
}

QPoint TcxPopupWindow::CalculatePosition() {
    updateOwnerBounds();
    popup::PositionRequest request;
    request.owner = OwnerScreenBounds();
    const QSize s = size();
    request.width = s.width();
    request.height = s.height();
    request.direction = m_direction;
    request.alignHorz = m_alignHorz;
    request.alignVert = m_alignVert;
    request.shadow = drawsShadow();
    const popup::Position p = popup::calculatePosition(request, popup::platformWorkArea());
    m_placedGripCorner = p.gripCorner;
    return {p.x, p.y};
}

void TcxPopupWindow::ClosePopup() {
    hide();
}
