// The month list that opens over the calendar's month caption. In
// press-and-drag mode it shows seven months around the displayed one, follows
// the held mouse, scrolls while the cursor is above or below it and shows the
// month under the cursor when the button is released. In click mode it lists
// the months of the displayed year and a click picks one.
//
// It is a popup window of the shown-popup list that never takes the focus,
// shown over the caption: a press outside it closes it through the list's
// hooks like any other popup (a press on the calendar's drop-down closes only
// the list, a press outside both closes both). The calendar feeds it the moves
// and the release of the press that opened it, since that press holds the mouse.
// Covered by tests/editors_date/calendar_widget_test.cpp (the month list cases)
// and tests/editors_date/dateedit_calendar_test.cpp
// (FieldCalendarTest.MonthListIsAShownPopupClosedByOutsidePresses).
#pragma once

#include "dates/datevalue.h"
#include "editors/date/popupwindowcustom.h"
#include "platform/feedback.h"

class TcxCustomCalendar;

class TcxMonthListBox : public TcxCustomPopupWindow {
    Q_OBJECT
public:
    explicit TcxMonthListBox(TcxCustomCalendar* calendar);
    ~TcxMonthListBox() override;

    // Opens over the calendar's month caption.
    void Popup();
    // Closes; with apply, the hot item's month becomes the calendar's month.
    void CloseUp(bool apply);
    // Closing by any way stops the scrolling and gives up the mouse.
    void ClosePopup() override;
    bool isShowing() const { return IsShown(); }
    bool clickMode() const { return m_clickMode; }

    int itemCount() const { return m_itemCount; }
    int itemHeight() const { return m_itemHeight; }
    int hotItem() const { return m_hotItem; }
    // The first day of the month that an item shows.
    TDateTime itemDate(int index) const;
    TDateTime topDate() const { return m_topDate; }
    QString itemText(int index) const;

    // Where the held mouse is, in global coordinates.
    void trackMouse(QPoint globalPos);
    int scrollDirection() const { return m_scrollDirection; }
    bool isScrolling() const { return m_timer.isActive(); }
    int scrollInterval() const { return m_timer.interval(); }
    // One tick of the scroll timer.
    void scrollTick();

    QSize CalculateSize() override { return m_popupBounds.size(); }
    QPoint CalculatePosition() override { return m_popupBounds.topLeft(); }
    // Placed over the caption, never pulled into the work area.
    bool ClampingEnabled() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHotItem(int item);

    TcxCustomCalendar* m_calendar;
    platform::RepeatTimer m_timer;
    QRect m_popupBounds;
    bool m_clickMode = false;
    int m_itemCount = 0;
    int m_itemHeight = 0;
    int m_hotItem = -1;
    int m_scrollDirection = 0;
    TDateTime m_topDate = NullDate;
};
