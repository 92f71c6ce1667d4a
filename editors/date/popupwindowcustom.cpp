// Showing and closing a popup window of the shown-popup list. Covered by
// tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#include "editors/date/popupwindowcustom.h"

#include "editors/date/popupwindowlist.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QWindow>

using lookandfeel::TRect;

namespace {
struct ActivationLock {
    ActivationLock() { TcxPopupWindowList::instance().lockActivation(); }
    ~ActivationLock() { TcxPopupWindowList::instance().unlockActivation(); }
};
struct ShowingMark {
    ShowingMark() { TcxPopupWindowList::instance().setShowingMark(true); }
    ~ShowingMark() { TcxPopupWindowList::instance().setShowingMark(false); }
};
} // namespace

QEvent::Type TcxCustomPopupWindow::showMessage() {
    static const QEvent::Type type = platform::registerPrivateMessage();
    return type;
}

QEvent::Type TcxCustomPopupWindow::closeMessage() {
    static const QEvent::Type type = platform::registerPrivateMessage();
    return type;
}

TcxCustomPopupWindow::TcxCustomPopupWindow(QWidget* ownerControl) : TcxPopupWindow(ownerControl) {
    hide();
}

TcxCustomPopupWindow::~TcxCustomPopupWindow() {
    removePendingShow();
    TcxPopupWindowList::instance().remove(this);
}

QWidget* TcxCustomPopupWindow::keyTarget() const {
    if (QWidget* f = focusWidget())
        return f;
    return m_focusedControl ? m_focusedControl.data() : const_cast<TcxCustomPopupWindow*>(this);
}

void TcxCustomPopupWindow::syncKeyFocus(Qt::FocusReason reason) {
    QWidget* now = IsShown() ? focusWidget() : nullptr;
    if (now == m_keyFocus)
        return;
    const QPointer<QWidget> before = m_keyFocus;
    m_keyFocus = now;
    if (before) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(before, &out);
        if (before)
            before->update();
    }
    if (now && now == m_keyFocus) {
        QFocusEvent in(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(now, &in);
        now->update();
    }
}

bool TcxCustomPopupWindow::IsShown() const {
    return TcxPopupWindowList::instance().contains(this);
}

void TcxCustomPopupWindow::postShow() {
    if (m_showPending)
        return;
    m_showPending = true;
    platform::postPrivateMessage(this, showMessage());
}

void TcxCustomPopupWindow::postClose() {
    platform::postPrivateMessage(this, closeMessage());
}

void TcxCustomPopupWindow::removePendingShow() {
    if (!m_showPending)
        return;
    m_showPending = false;
    platform::removePostedMessages(this, showMessage());
}

TRect TcxCustomPopupWindow::ClampToWorkArea(const TRect& bounds) {
    return popup::clampToWorkArea(bounds, popup::platformWorkArea());
}

void TcxCustomPopupWindow::placeWindow() {
    const QSize s = CalculateSize();
    resize(s);
    const QPoint p = CalculatePosition();
    TRect bounds{p.x(), p.y(), p.x() + s.width(), p.y() + s.height()};
    if (ClampingEnabled())
        bounds = ClampToWorkArea(bounds);
    setGeometry(bounds.toQRect());
}

QWidget* TcxCustomPopupWindow::chooseFocus(QWidget* given) const {
    const auto canFocus = [](QWidget* w) {
        return w && w->isEnabled() && w->isVisibleTo(w->window()) &&
               w->focusPolicy() != Qt::NoFocus;
    };
    if (!m_captureFocus)
        return given;
    if (canFocus(given) && (given->focusPolicy() & Qt::TabFocus))
        return given;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && canFocus(w))
            return w;
    return const_cast<TcxCustomPopupWindow*>(this);
}

void TcxCustomPopupWindow::prepareNativeWindow() {
    // The window belongs to its owner's window, as a nested menu belongs to
    // its menu: a Wayland compositor opens the popup from that window and
    // stacks it above it (the month list above the calendar's drop-down, not
    // beside it under the main window). Without it Qt takes the window with
    // the keyboard focus, or none, and the popup turns into a top-level.
    QWidget* ownerWindow = m_owner ? m_owner->window() : nullptr;
    if (!ownerWindow || ownerWindow == this)
        return;
    (void)winId();
    QWindow* parent = ownerWindow->windowHandle();
    if (QWindow* own = windowHandle(); own && parent && own->transientParent() != parent)
        own->setTransientParent(parent);
}

void TcxCustomPopupWindow::Popup(QWidget* focusedControl) {
    if (!m_owner || !m_owner->isVisible())
        ownerUnavailable();
    if (IsShown() || !m_owner || !m_owner->isVisible())
        return;
    m_justClosedBy = 0;
    placeWindow();
    const QRect bounds = geometry();
    prepareNativeWindow();
    {
        ShowingMark mark;
        TcxPopupWindowList::instance().add(this);
        emit showing();
        setGeometry(bounds);
        show();
        setGeometry(bounds);
        if (QWidget* f = chooseFocus(focusedControl)) {
            ActivationLock lock;
            f->setFocus(Qt::PopupFocusReason);
        }
        syncKeyFocus(Qt::PopupFocusReason);
        raise();
    }
    emit showed();
}

void TcxCustomPopupWindow::ClosePopup() {
    auto& list = TcxPopupWindowList::instance();
    if (!list.contains(this))
        return;
    {
        ActivationLock lock;
        // Popups opened from inside this one (the calendar's month list) go
        // first, the newest first: a Wayland compositor takes a nested popup
        // away only before its parent.
        const std::vector<TcxCustomPopupWindow*> shown(list.windows());
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            QWidget* owner = (*it)->OwnerControl();
            if (*it != this && list.contains(*it) && owner && isAncestorOf(owner))
                (*it)->ClosePopup();
        }
        list.remove(this);
        emit closing();
        // The focus child leaves as a focused control does when its window
        // goes: editors inside finish their edit.
        syncKeyFocus(Qt::OtherFocusReason);
        hide();
        emit closed();
        if (QWidget* grabber = QWidget::mouseGrabber(); grabber && isAncestorOf(grabber))
            grabber->releaseMouse();
    }
}

bool TcxCustomPopupWindow::event(QEvent* e) {
    if (e->type() == showMessage()) {
        m_showPending = false;
        Popup(m_focusedControl);
        return true;
    }
    if (e->type() == closeMessage()) {
        lockDeactivation();
        ClosePopup();
        unlockDeactivation();
        // The owner takes the keyboard back.
        if (m_owner && m_owner->isVisible() && m_owner->window()->isActiveWindow())
            m_owner->setFocus(Qt::PopupFocusReason);
        return true;
    }
    return TcxPopupWindow::event(e);
}

void TcxCustomPopupWindow::closeEvent(QCloseEvent* e) {
    // A close request to the popup closes the popup only, as a press outside
    // it does; the owner's window closes on its own close request. A Wayland
    // compositor sends one when it dismisses the popup (a click elsewhere, a
    // focus or workspace switch: xdg_popup.popup_done), and has taken the
    // window off the screen by then, so a request from the window system
    // (spontaneous) is not the owner's to refuse; the program's own close()
    // asks the owner first. Qt's own closing is left out (ignored): the
    // window closes through ClosePopup, in and out of the shown-popup list.
    e->ignore();
    if (!e->spontaneous() && onCloseQuery && !onCloseQuery())
        return;
    ClosePopup();
}
