// The shown-popup list and its hooks in the application-wide event filter.
// Covered by tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#include "editors/date/popupwindowlist.h"

#include "editors/date/popupwindowcustom.h"
#include "platform/eventhooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

TcxPopupWindowList& TcxPopupWindowList::instance() {
    // User-interface thread only, as are the popup windows it lists.
    static TcxPopupWindowList list;
    return list;
}

bool TcxPopupWindowList::contains(const TcxCustomPopupWindow* window) const {
    return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

void TcxPopupWindowList::add(TcxCustomPopupWindow* window) {
    if (contains(window))
        return;
    m_windows.push_back(window);
    // The hooks cost nothing while no popup shows: they are registered with
    // the first popup and removed with the last.
    if (m_hookId == 0)
        m_hookId = platform::EventHooks::instance().add(
            [this](QObject* watched, QEvent* event) { return hook(watched, event); });
}

void TcxPopupWindowList::remove(TcxCustomPopupWindow* window) {
    std::erase(m_windows, window);
    if (m_windows.empty() && m_hookId != 0) {
        platform::EventHooks::instance().remove(m_hookId);
        m_hookId = 0;
    }
}

bool TcxPopupWindowList::hook(QObject* watched, QEvent* event) {
    if (m_windows.empty())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        if (!watched->isWidgetType())
            return false;
        // A press inside a popup may have moved its focus child (the
        // platform gives the focus before the press is delivered).
        if (auto* popup =
                qobject_cast<TcxCustomPopupWindow*>(static_cast<QWidget*>(watched)->window());
            popup && contains(popup))
            popup->syncKeyFocus(Qt::MouseFocusReason);
        return mouseHook(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched->isWidgetType())
            return keyHook(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::Hide:
        if (watched->isWidgetType())
            closeForHiddenOwner(static_cast<QWidget*>(watched));
        return false;
    case QEvent::WindowDeactivate:
        if (watched->isWidgetType() && m_activationLock == 0)
            closeForDeactivatedForm(static_cast<QWidget*>(watched));
        return false;
    case QEvent::ApplicationDeactivate:
        closeAll();
        return false;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            closeAll();
        return false;
    default:
        return false;
    }
}

void TcxPopupWindowList::closeByHook(TcxCustomPopupWindow* window) {
    setShowingMark(true);
    window->lockDeactivation();
    window->ClosePopup();
    window->unlockDeactivation();
    setShowingMark(false);
}

bool TcxPopupWindowList::mouseHook(QWidget* target, QMouseEvent* event) {
    // The press travels up the parents while nobody takes it; judge it once,
    // at the widget it was meant for.
    if (QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
        under && under != target && target->isAncestorOf(under))
        return false;
    bool eat = false;
    bool again = true;
    while (again) {
        again = false;
        for (TcxCustomPopupWindow* w : std::vector(m_windows)) {
            if (!contains(w))
                continue;
            // Presses inside the window are its own.
            if (target->window() == w)
                continue;
            QWidget* owner = w->OwnerControl();
            if (!owner)
                continue;
            QWidget* form = owner->window();
            auto* formPopup = qobject_cast<TcxCustomPopupWindow*>(form);
            const bool inForm = target->window() == form;
            if (!inForm && !(formPopup && !contains(formPopup)))
                continue;
            const bool onOwner =
                (target == owner || owner->isAncestorOf(target)) &&
                event->button() == Qt::LeftButton &&
                w->OwnerScreenBounds().toQRect().contains(event->globalPosition().toPoint());
            w->setJustClosedBy(onOwner ? event->timestamp() : 0);
            closeByHook(w);
            if (onOwner && !owner->isVisible())
                eat = true;
            again = true;
            break;
        }
    }
    return eat;
}

bool TcxPopupWindowList::keyHook(QWidget* target, QKeyEvent* event) {
    // Only the first delivery, to the window's focus widget, is redirected;
    // keys sent into a popup are left alone.
    if (target != QApplication::focusWidget())
        return false;
    TcxCustomPopupWindow* newest = nullptr;
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
        if ((*it)->CaptureFocus()) {
            newest = *it;
            break;
        }
    if (!newest || target->window() == newest ||
        qobject_cast<TcxCustomPopupWindow*>(target->window()))
        return false;
    QWidget* owner = newest->OwnerControl();
    if (!owner || target->window() != owner->window())
        return false;

    // The owner window's accelerators stay quiet while the popup shows: Alt
    // with anything but the navigation keys and F4, and F10, are dropped.
    const int key = event->key();
    const bool navigation = (key >= Qt::Key_Home && key <= Qt::Key_PageDown) || key == Qt::Key_F4;
    const bool altKey = key == Qt::Key_Alt || (event->modifiers() & Qt::AltModifier);
    if (!newest->ModalMode() && ((altKey && !navigation) || key == Qt::Key_F10)) {
        event->accept();
        return true;
    }

    // The owner window's shortcuts wait while the popup shows: the key comes
    // as a key press, which goes to the popup.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // The key is the popup's alone: delivered to its focus child as the
    // platform delivers a key (taken unless every widget up to the window
    // ignores it); what nobody there uses is offered to the owner's drop-down
    // keys and then dropped. The field behind never sees it.
    if (event->type() == QEvent::KeyPress && newest->previewKey(event)) {
        newest->syncKeyFocus(Qt::OtherFocusReason);
        event->accept();
        return true;
    }
    QWidget* to = newest->keyTarget();
    QKeyEvent forwarded(event->type(), key, event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                        event->isAutoRepeat(), quint16(event->count()));
    forwarded.setAccepted(true);
    QCoreApplication::sendEvent(to, &forwarded);
    if (contains(newest)) {
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        newest->syncKeyFocus(
            tab ? (key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier)
                       ? Qt::BacktabFocusReason
                       : Qt::TabFocusReason)
                : Qt::OtherFocusReason);
        if (!forwarded.isAccepted() && event->type() == QEvent::KeyPress)
            newest->keyNotUsed(&forwarded);
    }
    event->accept();
    return true;
}

void TcxPopupWindowList::closeForHiddenOwner(QWidget* hidden) {
    // Every popup from the newest down to the one whose owner went out of sight.
    auto it = std::find_if(m_windows.begin(), m_windows.end(), [hidden](TcxCustomPopupWindow* w) {
        QWidget* owner = w->OwnerControl();
        return owner && (owner == hidden || hidden->isAncestorOf(owner));
    });
    if (it == m_windows.end())
        return;
    const std::vector<TcxCustomPopupWindow*> doomed(it, m_windows.end());
    for (auto w = doomed.rbegin(); w != doomed.rend(); ++w)
        (*w)->ClosePopup();
}

void TcxPopupWindowList::closeForDeactivatedForm(QWidget* form) {
    if (!form->isWindow() || qobject_cast<TcxCustomPopupWindow*>(form))
        return;
    // Another window of the program took the activation: the popups of this
    // window's controls close, the newest first.
    const std::vector<TcxCustomPopupWindow*> shown(m_windows);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        TcxCustomPopupWindow* w = *it;
        QWidget* owner = w->OwnerControl();
        if (contains(w) && owner && owner->window() == form && w->deactivationLock() == 0 &&
            w->isEnabled())
            w->ClosePopup();
    }
}

void TcxPopupWindowList::closeAll() {
    const std::vector<TcxCustomPopupWindow*> shown(m_windows);
    for (TcxCustomPopupWindow* w : shown)
        if (contains(w) && w->isEnabled())
            w->ClosePopup();
}
