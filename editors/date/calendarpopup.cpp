// The drop-down calendar. Covered by tests/editors_date/calendar_widget_test.cpp.
#include "editors/date/calendarpopup.h"

#include "editors/date/monthlist.h"

#include <QKeyEvent>
#include <QMouseEvent>

TcxPopupCalendar::TcxPopupCalendar(QWidget* parent) : TcxCustomCalendar(parent) {
    m_ownerDate = SelectedDate();
}

void TcxPopupCalendar::SetSelectedDate(TDateTime date, bool bringIntoView) {
    // What the owner (or the frame) sets with bringing into view is the date
    // a held mouse returns to; the keys go through the base class directly.
    if (bringIntoView && !m_internalChange)
        m_ownerDate = date;
    TcxCustomCalendar::SetSelectedDate(date, bringIntoView);
}

void TcxPopupCalendar::UpdateHotCaption(QPoint pos) {
    const bool dropped = DroppedDown ? DroppedDown() : isVisible();
    if (dropped)
        TcxCustomCalendar::UpdateHotCaption(pos);
    else
        setHotCaption(0);
}

void TcxPopupCalendar::RequestClose(int reason) {
    TcxCustomCalendar::RequestClose(reason);
    emit closeRequested(reason);
}

void TcxPopupCalendar::keyPressEvent(QKeyEvent* event) {
    // The keys below come after the navigation keys of the base class.
    m_internalChange = true;
    const auto target = keyTarget(event);
    if (target)
        TcxCustomCalendar::SetSelectedDate(*target, true);
    m_internalChange = false;
    if (target) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The date-and-time kind moves the focus among its own controls.
        if (Kind() == ckDateTime) {
            event->accept();
            return;
        }
        if (PostPopupValueOnTab && PostPopupValueOnTab())
            emit datePicked(PickedDateTime());
        emit tabPressed(event->key() == Qt::Key_Backtab || (shift & Qt::ShiftModifier));
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!isMonthListShowing()) {
            emit datePicked(PickedDateTime());
            RequestClose(ccrAccept);
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        if (isMonthListShowing() && monthList()->clickMode())
            monthList()->CloseUp(false);
        else
            RequestClose(ccrCancel);
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (shift == Qt::AltModifier) {
            RequestClose(ccrToggle);
            event->accept();
            return;
        }
        break;
    case Qt::Key_F4:
        if (!(shift & Qt::AltModifier)) {
            RequestClose(ccrToggle);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    TcxCustomCalendar::keyPressEvent(event);
}

void TcxPopupCalendar::mouseMoveEvent(QMouseEvent* event) {
    TcxCustomCalendar::mouseMoveEvent(event);
    // Dragging out of the calendar gives up the day chosen on the way.
    if ((event->buttons() & Qt::LeftButton) && !isRepeating() && !isMonthListShowing() &&
        !rect().contains(event->position().toPoint())) {
        const TDateTime owner = OwnerDate ? OwnerDate() : m_ownerDate;
        m_internalChange = true;
        TcxCustomCalendar::SetSelectedDate(owner, false);
        m_internalChange = false;
        repaintDayArea();
    }
}
