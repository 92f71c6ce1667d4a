// The calendar's month list. Covered by
// tests/editors_date/calendar_widget_test.cpp.
#include "editors/date/monthlist.h"

#include "dates/datecaptions.h"
#include "editors/date/calendar.h"
#include "lookandfeel/lookandfeelpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using lookandfeel::TcxCustomLookAndFeelPainter;
using lookandfeel::TRect;

namespace {

constexpr int kPressAndDragItems = 7;
// Scroll intervals by the cursor's distance from the list, in item heights.
constexpr int kScrollIntervalsMs[] = {500, 250, 100, 50};

} // namespace

TcxMonthListBox::TcxMonthListBox(TcxCustomCalendar* calendar)
    : TcxCustomPopupWindow(calendar), m_calendar(calendar) {
    setCaptureFocus(false);
    setModalMode(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

TcxMonthListBox::~TcxMonthListBox() {
    m_timer.stop();
}

TDateTime TcxMonthListBox::itemDate(int index) const {
    return m_calendar->dates().table().PlusMonths(m_topDate, index);
}

QString TcxMonthListBox::itemText(int index) const {
    const auto& table = m_calendar->dates().table();
    const TDateTime d = itemDate(index);
    if (!table.DateInRange(d))
        return {};
    return m_clickMode ? MonthNameText(table, d) : MonthYearText(&table, d);
}

void TcxMonthListBox::Popup() {
    const auto& table = m_calendar->dates().table();
    const auto& layout = m_calendar->layout();
    const TDateTime first = m_calendar->FirstDate();
    const TcxEraDateTime current = table.Split(first);
    m_clickMode = m_calendar->isMonthListClickMode();
    m_itemCount = m_clickMode ? table.MonthCount(current.Era, current.Year) : kPressAndDragItems;
    setFont(m_calendar->font());
    m_itemHeight = layout.headerHeight() - 2;
    const int w = 6 * layout.columnWidth() + 2;
    const int h = m_itemCount * m_itemHeight + 2;
    if (m_clickMode) {
        m_topDate = table.Compose(TcxEraDate{current.Era, current.Year, 1, 1});
    } else {
        // The arithmetic clamps at the calendar system's first date, so near
        // it the list starts there instead of repeating a month.
        TcxEraDateTime top = table.Split(table.PlusMonths(first, -3));
        top.Day = 1;
        m_topDate = table.Compose(top);
    }
    const TRect caption = layout.monthCaptionRect();
    const QPoint middle = m_calendar->mapToGlobal(
        QPoint((caption.left + caption.right) / 2, (caption.top + caption.bottom) / 2));
    m_popupBounds = QRect(middle.x() - w / 2, middle.y() - h / 2, w, h);
    m_hotItem = -1;
    m_scrollDirection = 0;
    // The calendar's box, so that a press on it is seen as a press on the owner.
    updateOwnerBounds();
    TcxCustomPopupWindow::Popup(nullptr);
}

void TcxMonthListBox::ClosePopup() {
    m_timer.stop();
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    TcxCustomPopupWindow::ClosePopup();
}

void TcxMonthListBox::CloseUp(bool apply) {
    if (!IsShown())
        return;
    ClosePopup();
    if (apply && m_hotItem >= 0)
        m_calendar->SetFirstDate(itemDate(m_hotItem));
}

void TcxMonthListBox::setHotItem(int item) {
    if (item == m_hotItem)
        return;
    m_hotItem = item;
    update();
}

void TcxMonthListBox::trackMouse(QPoint globalPos) {
    const QPoint p = mapFromGlobal(globalPos);
    if (rect().contains(p)) {
        setHotItem(std::min(p.y() / std::max(1, m_itemHeight), m_itemCount - 1));
        m_timer.stop();
        return;
    }
    setHotItem(-1);
    int distance = 0; // pixels above the top edge or below the bottom edge
    if (p.y() < 0) {
        m_scrollDirection = -1;
        distance = -p.y();
    } else if (p.y() >= height()) {
        m_scrollDirection = 1;
        distance = p.y() - height();
    } else {
        m_timer.stop();
        return;
    }
    const int k = std::min(distance / std::max(1, m_itemHeight), 3);
    const int interval = kScrollIntervalsMs[k];
    if (!m_timer.isActive() || m_timer.interval() != interval)
        m_timer.start(interval, [this] { scrollTick(); });
}

void TcxMonthListBox::scrollTick() {
    m_topDate = m_calendar->dates().table().PlusMonths(m_topDate, m_scrollDirection);
    update();
}

void TcxMonthListBox::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    const TRect all{0, 0, width(), height()};
    const platform::TColor back = m_calendar->Color();
    TcxCustomLookAndFeelPainter::frameRect(canvas, all, platform::clBlack);
    TcxCustomLookAndFeelPainter::fillRect(canvas, all.inset(1), back);
    canvas.setFont(font());
    for (int i = 0; i < m_itemCount; ++i) {
        const TRect band{1, 1 + i * m_itemHeight, width() - 1, 1 + (i + 1) * m_itemHeight};
        const bool hot = i == m_hotItem;
        TcxCustomLookAndFeelPainter::fillRect(canvas, band, hot ? platform::clWindowText : back);
        canvas.setPen(platform::colorToRgb(hot ? back : platform::clWindowText));
        canvas.drawText(band.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, itemText(i));
    }
}

void TcxMonthListBox::mouseMoveEvent(QMouseEvent* event) {
    if (m_clickMode)
        trackMouse(event->globalPosition().toPoint());
}

void TcxMonthListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_clickMode || event->button() != Qt::LeftButton)
        return;
    trackMouse(event->globalPosition().toPoint());
    CloseUp(true);
}
