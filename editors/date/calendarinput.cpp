// The month calendar's input: the mouse (picks, the repeating arrows, the
// month list, the wheel over the captions), the keyboard (navigation, Tab
// through the date-and-time kind's stops, Enter in the time editor) and the
// date buttons. Covered by tests/editors_date/calendar_widget_test.cpp,
// calendar_datetime_test.cpp, dropdown_keys_test.cpp and rtl_test.cpp.
#include "editors/date/calendar.h"

#include "editors/date/calendaraccessible.h"
#include "editors/date/monthlist.h"
#include "platform/clock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

using lookandfeel::TRect;

namespace {

constexpr int kRepeatIntervalMs = 200; // arrow repetition

bool contains(const TRect& r, QPoint p) {
    return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

} // namespace

// Hot captions.

void TcxCustomCalendar::UpdateHotCaption(QPoint pos) {
    if (isMonthListShowing() || QWidget::mouseGrabber())
        return;
    int caption = 0;
    if (contains(m_layout.monthCaptionRect(), pos))
        caption = 1;
    else if (m_arrowsForYear && contains(m_layout.yearCaptionRect(), pos))
        caption = 2;
    setHotCaption(caption);
}

void TcxCustomCalendar::enterEvent(QEnterEvent* event) {
    m_mousePos = event->position().toPoint();
    UpdateHotCaption(m_mousePos);
    QWidget::enterEvent(event);
}

void TcxCustomCalendar::leaveEvent(QEvent* event) {
    m_mousePos = {-1, -1};
    UpdateHotCaption(m_mousePos);
    QWidget::leaveEvent(event);
}

// Mouse.

void TcxCustomCalendar::repeatTick() {
    const int arrow = m_layout.arrowAt(m_mousePos);
    if (arrow >= 0)
        SetFirstDate(m_dates.arrowTarget(arrow));
}

void TcxCustomCalendar::mousePressEvent(QMouseEvent* event) {
    m_mousePos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press beside an open month list in click mode closes the list (the
    // popup hooks may have closed it already on this press) and then acts as
    // any press: a day is picked, an arrow steps. On the month caption it
    // only closes the list, so that the caption opens and closes it in turn.
    bool listClosed = m_monthList->takeJustClosed(event->timestamp());
    if (isMonthListShowing()) {
        m_monthList->CloseUp(false);
        listClosed = true;
    }
    if (listClosed && contains(m_layout.monthCaptionHitRect(), m_mousePos))
        return;
    m_leftDown = true;
    if (const TDateTime d = DateAtPoint(m_mousePos); d != NullDate) {
        SetSelectedDate(d, false);
    } else if (m_layout.arrowAt(m_mousePos) >= 0) {
        repeatTick();
        m_repeatTimer.start(kRepeatIntervalMs, [this] { repeatTick(); });
    } else if (contains(m_layout.monthCaptionHitRect(), m_mousePos)) {
        openMonthList();
    }
}

void TcxCustomCalendar::mouseMoveEvent(QMouseEvent* event) {
    m_mousePos = event->position().toPoint();
    if (isMonthListShowing() && !m_monthList->clickMode()) {
        m_monthList->trackMouse(event->globalPosition().toPoint());
        return;
    }
    UpdateHotCaption(m_mousePos);
    if ((event->buttons() & Qt::LeftButton) && !m_repeatTimer.isActive()) {
        if (const TDateTime d = DateAtPoint(m_mousePos); d != NullDate)
            SetSelectedDate(d, false);
    }
}

void TcxCustomCalendar::mouseReleaseEvent(QMouseEvent* event) {
    m_mousePos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool wasDown = m_leftDown;
    m_leftDown = false;
    if (isMonthListShowing() && !m_monthList->clickMode()) {
        m_monthList->trackMouse(event->globalPosition().toPoint());
        m_monthList->CloseUp(true);
        return;
    }
    if (m_repeatTimer.isActive()) {
        m_repeatTimer.stop();
        return;
    }
    if (!wasDown)
        return;
    if (m_kind == ckDateTime) {
        // A click only selects; a double click or a button picks.
        if (SelectedDate() != NullDate)
            SetFirstDate(DatePart(SelectedDate()));
        return;
    }
    const QPoint p = m_mousePos;
    if (!rect().contains(p) || contains(m_layout.monthCaptionRect(), p) ||
        (m_arrowsForYear && contains(m_layout.yearCaptionRect(), p)))
        return;
    if (const TDateTime d = DateAtPoint(p); d != NullDate)
        emit datePicked(PickedDateTime());
    RequestClose(ccrAccept);
}

void TcxCustomCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_kind != ckDateTime || event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    m_mousePos = event->position().toPoint();
    const TDateTime d = DateAtPoint(m_mousePos);
    if (d == NullDate)
        return;
    m_leftDown = false;
    SetSelectedDate(d, true);
    emit datePicked(PickedDateTime());
    RequestClose(ccrAccept);
}

void TcxCustomCalendar::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const int delta = event->angleDelta().y();
    if (isMonthListShowing() || delta == 0) {
        event->ignore();
        return;
    }
    // Turned away from the user (positive) goes back in time.
    const int step = delta > 0 ? -1 : 1;
    const auto& table = m_dates.table();
    if (contains(m_layout.monthCaptionRect(), p))
        SetFirstDate(table.PlusMonths(m_dates.firstDate(), step));
    else if (m_arrowsForYear && contains(m_layout.yearCaptionRect(), p))
        SetFirstDate(table.PlusYears(m_dates.firstDate(), step));
    else {
        event->ignore();
        return;
    }
    event->accept();
}

// Keyboard.

bool TcxCustomCalendar::focusNextPrevChild(bool next) {
    // The date-only calendar handles Tab itself.
    if (m_kind != ckDateTime)
        return false;
    // The date-and-time kind gives Tab up: it moves through the grid, the time
    // editor and the visible buttons in their order.
    std::vector<QWidget*> stops{this, m_timeEdit->innerEdit()};
    for (TcxButton* button : m_buttons) {
        if (button->isVisibleTo(this) && button->isEnabled())
            stops.push_back(button);
    }
    // The window's focus child: in the drop-down the window never holds the
    // application's focus, which stays with the field.
    const QWidget* focus = window()->focusWidget();
    int index = 0;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (focus && (focus == stops[i] || stops[i]->isAncestorOf(focus)))
            index = int(i);
    }
    const int n = int(stops.size());
    index = (index + (next ? 1 : n - 1)) % n;
    stops[size_t(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    calendar_accessible::notifyFocusStop(this, stops[size_t(index)]);
    return true;
}

bool TcxCustomCalendar::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the time editor presses the default button ("OK").
    if (watched == m_timeEdit->innerEdit() && event->type() == QEvent::KeyPress &&
        m_kind == ckDateTime) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            buttonClicked(btnOk);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<TDateTime> TcxCustomCalendar::keyTarget(const QKeyEvent* event) const {
    int key = event->key();
    if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    return m_dates.navigationTarget(key, event->modifiers());
}

void TcxCustomCalendar::keyPressEvent(QKeyEvent* event) {
    if (const auto target = keyTarget(event)) {
        SetSelectedDate(*target, true);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Date buttons.

void TcxCustomCalendar::buttonClicked(TDateButton tag) {
    // The date kind has no clock: its time stays midnight.
    const double clockTime = m_kind == ckDateTime ? m_clock->Time() : 0.0;
    TDateTime picked = NullDate;
    switch (tag) {
    case btnClear:
        break;
    case btnNow: {
        const platform::LocalDateTime now = platform::now();
        picked = TcxCalendarDates::today() + (now.hour * 3600000.0 + now.minute * 60000.0 +
                                              now.second * 1000.0 + now.millisecond) /
                                                 86400000.0;
        break;
    }
    case btnToday:
        picked = TcxCalendarDates::today() + clockTime;
        break;
    case btnOk: {
        // With no day selected there is nothing to add the time to.
        const TDateTime selected = SelectedDate();
        if (selected != NullDate) {
            const TDateTime day = DatePart(selected);
            picked = day + (day >= 0 ? 1 : -1) * clockTime;
        }
        break;
    }
    }
    if (m_kind == ckDateTime) {
        m_clock->setTime(picked == NullDate ? 0.0 : TimePart(picked));
        m_timeEdit->setTime(m_clock->Time());
    }
    if (tag == btnClear)
        emit clearPressed();
    SetSelectedDate(picked, true);
    emit datePicked(PickedDateTime());
    RequestClose(ccrAccept);
}
