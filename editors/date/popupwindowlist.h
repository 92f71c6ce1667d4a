// The program-wide list of shown popup windows, oldest first, and the hooks
// that close them: a press outside a popup (unless on the popup's own
// window), the owner's window losing activation, the application losing
// activation, the owner being hidden. It also routes keys to the newest
// focus-capturing popup and keeps the owner window's accelerators (Alt with
// a letter, F10) quiet while one shows. The hooks sit in the application-wide
// event filter only while the list is not empty.
// Covered by tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#pragma once

#include <QObject>
#include <vector>

class QMouseEvent;
class QKeyEvent;
class QWidget;
class TcxCustomPopupWindow;

class TcxPopupWindowList {
public:
    static TcxPopupWindowList& instance();

    const std::vector<TcxCustomPopupWindow*>& windows() const { return m_windows; }
    bool empty() const { return m_windows.empty(); }
    bool contains(const TcxCustomPopupWindow* window) const;
    void add(TcxCustomPopupWindow* window);
    void remove(TcxCustomPopupWindow* window);

    // Raised while a popup closes or moves its focus: activation changes it
    // causes are not the user's.
    int activationLock() const { return m_activationLock; }
    void lockActivation() { ++m_activationLock; }
    void unlockActivation() { --m_activationLock; }
    // Set while a popup shows and while a click closes one.
    bool showingMark() const { return m_showing > 0; }
    void setShowingMark(bool on) { m_showing += on ? 1 : -1; }

private:
    TcxPopupWindowList() = default;
    bool hook(QObject* watched, QEvent* event);
    bool mouseHook(QWidget* target, QMouseEvent* event);
    bool keyHook(QWidget* target, QKeyEvent* event);
    void closeForHiddenOwner(QWidget* hidden);
    void closeForDeactivatedForm(QWidget* form);
    void closeAll();
    void closeByHook(TcxCustomPopupWindow* window);

    std::vector<TcxCustomPopupWindow*> m_windows;
    int m_hookId = 0;
    int m_activationLock = 0;
    int m_showing = 0;
};
