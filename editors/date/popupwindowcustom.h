// A popup window that takes part in the shown-popup list: it shows on a
// posted show message, closes on a posted close message, on a close request
// to it (the popup only, never the owner's window; a Wayland compositor sends
// one when it dismisses the popup) or when the list's hooks see a click
// outside it, the application losing activation or the owner going away, and
// reports showing/showed/closing/closed to its owner. Its native window
// belongs to its owner's window (the transient parent), and popups opened
// from inside it close before it.
// Keyboard input while it is shown goes to its focused control first (the
// window itself is never activated); what the control leaves unaccepted
// reaches the owner's window as usual.
// Covered by tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#pragma once

#include "editors/date/popupwindow.h"

#include <QEvent>
#include <QPointer>
#include <functional>

class QKeyEvent;

class TcxCustomPopupWindow : public TcxPopupWindow {
    Q_OBJECT
public:
    explicit TcxCustomPopupWindow(QWidget* ownerControl);
    ~TcxCustomPopupWindow() override;

    bool CaptureFocus() const { return m_captureFocus; }
    void setCaptureFocus(bool on) { m_captureFocus = on; }
    bool ModalMode() const { return m_modalMode; }
    void setModalMode(bool on) { m_modalMode = on; }

    // The control that gets the keyboard while the window shows.
    QWidget* FocusedControl() const { return m_focusedControl; }
    void setFocusedControl(QWidget* control) { m_focusedControl = control; }
    // Where keys go now: the window's focus child, else the focused control.
    QWidget* keyTarget() const;
    // The window never holds the application's focus, so its focus child is
    // told by hand when it gains and loses the keyboard (as a focused control
    // would be): after the window shows, after a key or a press moved the
    // focus child, and when the window closes.
    void syncKeyFocus(Qt::FocusReason reason);
    // Sees a key press before the focus child does; true when it took the key.
    virtual bool previewKey(QKeyEvent*) { return false; }
    // A key the focus child and its parents left unused; what it does is the
    // owner's business (the editor's drop-down keys), else it is dropped.
    virtual void keyNotUsed(QKeyEvent*) {}

    // Shown exactly while in the shown-popup list.
    bool IsShown() const;
    void Popup(QWidget* focusedControl);
    void ClosePopup() override;

    // Posted show and close messages; a waiting show message is visible to
    // the owner so that a second request does not post another.
    void postShow();
    void postClose();
    bool showPending() const { return m_showPending; }
    void removePendingShow();

    // Answers whether the window may close when the program asks it to
    // (close()); a close request from the window system is not asked about.
    std::function<bool()> onCloseQuery;

    int deactivationLock() const { return m_deactivationLock; }
    void lockDeactivation() { ++m_deactivationLock; }
    void unlockDeactivation() { --m_deactivationLock; }

    // Set when a click on the owner closed the window, so that the same press
    // does not open it again; the owner takes it.
    // (identified by the press's timestamp).
    void setJustClosedBy(quint64 pressTimestamp) { m_justClosedBy = pressTimestamp; }
    bool takeJustClosed(quint64 pressTimestamp) {
        const bool was = m_justClosedBy != 0 && m_justClosedBy == pressTimestamp;
        m_justClosedBy = 0;
        return was;
    }
    // Size, position and clamp, then the window's bounds.
    void placeWindow();

    virtual bool ClampingEnabled() const { return true; }
    virtual lookandfeel::TRect ClampToWorkArea(const lookandfeel::TRect& bounds);

    static QEvent::Type showMessage();
    static QEvent::Type closeMessage();

signals:
    void showing();
    void showed();
    void closing();
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The owner cannot show the window (hidden or gone) when the show message arrives.
    virtual void ownerUnavailable() {}
    // Just before the window shows: its native window gets the owner's window
    // as its transient parent.
    virtual void prepareNativeWindow();
    // Chooses the control that gets the keyboard when the window shows.
    QWidget* chooseFocus(QWidget* given) const;

private:
    bool m_captureFocus = true;
    bool m_modalMode = true;
    bool m_showPending = false;
    quint64 m_justClosedBy = 0;
    int m_deactivationLock = 0;
    QPointer<QWidget> m_focusedControl;
    QPointer<QWidget> m_keyFocus;
};
