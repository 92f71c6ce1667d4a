// The calendar of the date field's drop-down: the month calendar plus the keys
// that close the drop-down (Enter, Escape, Alt+Up/Down, F4, Tab) and the close
// request it sends to the drop-down frame. What it needs to know of its owner
// editor comes through three hooks, so the frame wires it without this class
// knowing the editor.
// Covered by tests/editors_date/calendar_widget_test.cpp.
#pragma once

#include "editors/date/calendar.h"

#include <functional>

class TcxPopupCalendar : public TcxCustomCalendar {
    Q_OBJECT
public:
    explicit TcxPopupCalendar(QWidget* parent = nullptr);

    // The owner's Date, restored when a held mouse leaves the calendar. By
    // default the date last given through setDate.
    std::function<TDateTime()> OwnerDate;
    // Whether the owner's drop-down is showing; hot captions track only then.
    // By default whether the calendar is visible.
    std::function<bool()> DroppedDown;
    // The owner's PostPopupValueOnTab; off by default.
    std::function<bool()> PostPopupValueOnTab;

    void SetSelectedDate(TDateTime date, bool bringIntoView = true) override;

signals:
    // OnCloseRequest: the drop-down should close with this reason
    // (TcxCalendarCloseReason: toggle 2, cancel 3, accept 4).
    void closeRequested(int reason);
    // Tab (or Shift+Tab) reached the calendar; the owner moves the focus on.
    void tabPressed(bool backward);

protected:
    void UpdateHotCaption(QPoint pos) override;
    void RequestClose(int reason) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TDateTime m_ownerDate = NullDate;
    bool m_internalChange = false;
};
