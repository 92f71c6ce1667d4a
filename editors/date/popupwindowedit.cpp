// The editor's drop-down window: size, placement, border and shadow.
// Covered by tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#include "editors/date/popupwindowedit.h"

#include "editors/date/dropdownedit.h"
#include "lookandfeel/lookandfeelpainter.h"
#include "platform/exceptions.h"

#include <QPainter>
#include <QWindow>

using namespace lookandfeel;
using namespace platform;

TcxCustomEditPopupWindow::TcxCustomEditPopupWindow(TcxCustomDropDownEdit* editor)
    : TcxCustomPopupWindow(editor), m_editor(editor) {}

popup::BorderExtents TcxCustomEditPopupWindow::borderExtents() const {
    return popup::borderExtents(m_settings);
}

QRect TcxCustomEditPopupWindow::clientRect() const {
    const popup::BorderExtents e = borderExtents();
    return rect().adjusted(e.left, e.top, -e.right, -e.bottom);
}

void TcxCustomEditPopupWindow::updateOwnerBounds() {
    TcxCustomPopupWindow::updateOwnerBounds();
    // The editor's bottom shadow strip is not part of its visible box; the
    // window still reaches over the right one.
    if (m_editor && m_editor->drawsShadow())
        m_ownerBounds.bottom -= popup::kShadowSize;
}

QSize TcxCustomEditPopupWindow::CalculateSize() {
    m_gripCorner = popup::TcxPopupGripCorner::bottomRight;
    updateOwnerBounds();
    popup::SizeRequest r;
    r.extents = borderExtents();
    r.content = m_editor ? m_editor->DropDownContentSize() : QSize();
    r.ownerWidth = m_ownerBounds.width();
    return popup::calculateSize(m_settings, r);
}

QPoint TcxCustomEditPopupWindow::CalculatePosition() {
    const QPoint p = TcxCustomPopupWindow::CalculatePosition();
    m_gripCorner = m_placedGripCorner;
    return p;
}

void TcxCustomEditPopupWindow::ownerUnavailable() {
    if (m_editor)
        m_editor->FinalizeDropDown();
}

void TcxCustomEditPopupWindow::keyNotUsed(QKeyEvent* event) {
    if (m_editor)
        platform::guarded([&] { m_editor->dropDownKeyDown(event); });
}

void TcxCustomEditPopupWindow::prepareNativeWindow() {
    TcxCustomPopupWindow::prepareNativeWindow();
    QWindow* window = windowHandle();
    QWidget* ownerWindow = m_owner ? m_owner->window() : nullptr;
    if (!window || !ownerWindow || ownerWindow == this)
        return;
    // A Wayland client does not learn where its windows are on the screen, so
    // the position computed above is only relative to the owner's window and
    // the compositor alone knows the screen's edges. Qt's Wayland plugin
    // reads these window properties when it creates the popup (newer Qt
    // releases; older ones anchor at the window's corner and ignore them):
    // the owner's visible box in its window, inside that window as the
    // protocol asks, and how to flip and slide around it.
    const QPoint origin = m_owner->mapTo(ownerWindow, QPoint(0, 0));
    const QRect box =
        QRect(origin, QSize(m_ownerBounds.width(), m_ownerBounds.height())) & ownerWindow->rect();
    if (box.isEmpty())
        return;
    const popup::NativeAnchor a = popup::nativeAnchor(Direction(), AlignHorz(), AlignVert());
    window->setProperty("_q_waylandPopupAnchorRect", box);
    window->setProperty("_q_waylandPopupAnchor", QVariant::fromValue(a.anchor));
    window->setProperty("_q_waylandPopupGravity", QVariant::fromValue(a.gravity));
    window->setProperty("_q_waylandPopupConstraintAdjustment", a.constraintAdjustment);
}

bool TcxCustomEditPopupWindow::ClampingEnabled() const {
    return m_editor && m_editor->clampDropDownToWorkArea();
}

void TcxCustomEditPopupWindow::updateRegion() {
    const TRect owner = OwnerScreenBounds();
    const QPoint at = pos();
    const bool up = m_gripCorner == popup::TcxPopupGripCorner::topLeft ||
                    m_gripCorner == popup::TcxPopupGripCorner::topRight;
    const QRegion region = popup::windowRegion(size(), m_settings.shadow, m_settings.nativeStyle,
                                               up, owner.left - at.x(), owner.right - at.x());
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void TcxCustomEditPopupWindow::paintEvent(QPaintEvent*) {
    using P = TcxCustomLookAndFeelPainter;
    QPainter canvas(this);
    TRect r = TRect::fromQRect(rect());
    if (m_settings.shadow) {
        r.right -= popup::kShadowSize;
        r.bottom -= popup::kShadowSize;
        P::PaintContainerShadow(canvas, r);
    }
    if (m_settings.nativeStyle) {
        P::frameRect(canvas, r, clBtnText);
        r = r.inset(1);
    } else {
        switch (m_settings.borderStyle) {
        case epbsDefault:
            break;
        case epbsSingle:
            P::frameRect(canvas, r, clBtnText);
            r = r.inset(1);
            break;
        case epbsFlat:
        case epbsFrame3D:
            P::frame3D(canvas, r, cl3DLight, cl3DDkShadow);
            r = r.inset(1);
            P::frame3D(canvas, r, clBtnHighlight, clBtnShadow);
            r = r.inset(1);
            if (m_settings.borderStyle == epbsFrame3D) {
                P::frameRect(canvas, r, clInactiveBorder);
                r = r.inset(1);
                P::frameRect(canvas, r, clBtnFace);
                r = r.inset(1);
            }
            break;
        }
    }
    if (m_settings.PopupClientEdge) {
        P::frame3D(canvas, r, clBtnShadow, clBtnHighlight);
        r = r.inset(1);
        if (m_settings.nativeStyle || m_settings.borderStyle != epbsFlat) {
            P::frame3D(canvas, r, cl3DDkShadow, cl3DLight);
            r = r.inset(1);
        }
    }
    P::fillRect(canvas, r, clBtnFace);
}
