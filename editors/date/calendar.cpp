// The month calendar widget. Covered by tests/editors_date/calendar_widget_test.cpp.
#include "editors/date/calendar.h"

#include "dates/datecaptions.h"
#include "dates/formatcontroller.h"
#include "editors/date/calendaraccessible.h"
#include "editors/date/calendarstrings.h"
#include "editors/date/monthlist.h"
#include "lookandfeel/office11painter.h"
#include "platform/textmetrics.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

using lookandfeel::TcxCustomLookAndFeelPainter;
using lookandfeel::TRect;
using namespace platform;

namespace {

constexpr int kRepeatIntervalMs = 200; // arrow repetition
constexpr TColor kTodayFrameColor = rgbColor(128, 0, 0);

QColor rgb(TColor c) {
    return colorToRgb(c);
}

bool contains(const TRect& r, QPoint p) {
    return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

void hLine(QPainter& canvas, int x1, int x2, int y, TColor color) {
    TcxCustomLookAndFeelPainter::fillRect(canvas, {x1, y, x2, y + 1}, color);
}

} // namespace

// The push buttons of the bottom row, drawn by the calendar's painter. For the
// date-only calendar they are no tab stops: the calendar keeps the keys.
class TcxCustomCalendar::Button : public QAbstractButton {
public:
    Button(TcxCustomCalendar* calendar, TDateButton tag) : QAbstractButton(calendar), m_tag(tag) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        connect(this, &QAbstractButton::clicked, calendar,
                [calendar, tag] { calendar->buttonClicked(tag); });
    }
    TDateButton tag() const { return m_tag; }

protected:
    void paintEvent(QPaintEvent*) override {
        auto* calendar = static_cast<TcxCustomCalendar*>(parentWidget());
        const auto painter = calendar->painter();
        lookandfeel::TcxButtonState state = lookandfeel::cxbsNormal;
        if (!isEnabled())
            state = lookandfeel::cxbsDisabled;
        else if (isDown())
            state = lookandfeel::cxbsPressed;
        else if (underMouse() && painter->ButtonHotTracks())
            state = lookandfeel::cxbsHot;
        QPainter canvas(this);
        canvas.setFont(font());
        painter->PaintButton(canvas, TRect{0, 0, width(), height()}, state, clDefault, clDefault,
                             true, text());
    }
    void enterEvent(QEnterEvent* e) override {
        update();
        QAbstractButton::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        update();
        QAbstractButton::leaveEvent(e);
    }

private:
    TDateButton m_tag;
};

TcxCustomCalendar::TcxCustomCalendar(QWidget* parent) : QWidget(parent) {
    // Screen readers see the day grid as a table of dated cells.
    static const bool accessible =
        (QAccessible::installFactory(&calendar_accessible::factory), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_todayButton = new Button(this, btnToday);
    m_clearButton = new Button(this, btnClear);
    m_monthList = std::make_unique<TcxMonthListBox>(this);
    m_lookAndFeel.OnChanged = [this](lookandfeel::TcxLookAndFeel*, auto) {
        Recalculate();
        m_todayButton->update();
        m_clearButton->update();
    };
    updateButtons();
    Recalculate();
}

TcxCustomCalendar::~TcxCustomCalendar() {
    m_lookAndFeel.OnChanged = nullptr;
    m_repeatTimer.stop();
}

QAbstractButton* TcxCustomCalendar::todayButton() const {
    return m_todayButton;
}

QAbstractButton* TcxCustomCalendar::clearButton() const {
    return m_clearButton;
}

lookandfeel::TcxLookAndFeelPainterClass TcxCustomCalendar::painter() const {
    if (const auto p = m_lookAndFeel.Painter())
        return p;
    return lookandfeel::painterForKind(lookandfeel::lfUltraFlat);
}

bool TcxCustomCalendar::isOffice11() const {
    return painter() == lookandfeel::TcxOffice11LookAndFeelPainter::instance();
}

bool TcxCustomCalendar::isMonthListShowing() const {
    return m_monthList && m_monthList->isShowing();
}

// Settings. Each recalculates only when its value changes.

void TcxCustomCalendar::setArrowsForYear(bool value) {
    if (m_arrowsForYear == value)
        return;
    m_arrowsForYear = value;
    Recalculate();
}

void TcxCustomCalendar::setDateButtons(TDateButtons value) {
    m_dateButtons = value;
    updateButtons();
    Recalculate();
}

void TcxCustomCalendar::setFlat(bool value) {
    if (m_flat == value)
        return;
    m_flat = value;
    Recalculate();
}

void TcxCustomCalendar::setWeekNumbers(bool value) {
    if (m_weekNumbers == value)
        return;
    m_weekNumbers = value;
    Recalculate();
}

void TcxCustomCalendar::setYearsInMonthList(bool value) {
    if (m_yearsInMonthList == value)
        return;
    m_yearsInMonthList = value;
    Recalculate();
}

void TcxCustomCalendar::setColor(TColor value) {
    if (m_color == value)
        return;
    m_color = value;
    update();
}

void TcxCustomCalendar::updateButtons() {
    // The captions are resource strings, read again at each rebuild.
    m_todayButton->setText(cxGetCalendarString(cxSDatePopupToday));
    m_clearButton->setText(cxGetCalendarString(cxSDatePopupClear));
    m_todayButton->setVisible(m_dateButtons.contains(btnToday));
    m_clearButton->setVisible(m_dateButtons.contains(btnClear));
}

// Metrics.

int TcxCustomCalendar::fontSizePoints() const {
    const QFont f = font();
    if (f.pointSize() > 0)
        return f.pointSize();
    // A pixel-sized font: the point size the desktop would report for it.
    return mulDiv(f.pixelSize(), 72, logicalDpiY() > 0 ? logicalDpiY() : 96);
}

QFont TcxCustomCalendar::weekNumberFont() const {
    QFont f = font();
    const int size = mulDiv(fontSizePoints(), 2, 3);
    if (font().pointSize() > 0)
        f.setPointSize(std::max(1, size));
    else
        f.setPixelSize(std::max(1, mulDiv(size, logicalDpiY() > 0 ? logicalDpiY() : 96, 72)));
    return f;
}

TcxCalendarLayout::Input TcxCustomCalendar::layoutInput() const {
    const QFontMetrics fm(font());
    TcxCalendarLayout::Input in;
    in.fontSize = fontSizePoints();
    in.digitWidth = fm.horizontalAdvance(QStringLiteral("0"));
    in.digitHeight = layoutTextHeight(font());
    in.buttonTextHeight = in.digitHeight; // the font's height, whatever the text
    in.weekNumberWidth = QFontMetrics(weekNumberFont()).horizontalAdvance(QStringLiteral("99"));
    in.todayVisible = m_dateButtons.contains(btnToday);
    in.clearVisible = m_dateButtons.contains(btnClear);
    int widest = 0;
    if (in.todayVisible)
        widest = std::max(widest, fm.horizontalAdvance(m_todayButton->text()));
    if (in.clearVisible)
        widest = std::max(widest, fm.horizontalAdvance(m_clearButton->text()));
    in.widestButtonCaption = widest;
    in.arrowsForYear = m_arrowsForYear;
    in.flat = m_flat;
    in.weekNumbers = m_weekNumbers;
    in.office11 = isOffice11();
    if (m_arrowsForYear) {
        const auto& table = m_dates.table();
        const TDateTime first = m_dates.firstDate();
        const TcxEraDateTime r = table.Split(first);
        const int months = table.MonthCount(r.Era, r.Year); // 12 or 13
        for (int m = 1; m <= months; ++m) {
            TcxEraDate d{r.Era, r.Year, m, 1};
            if (table.DayInRange(d.Era, d.Year, d.Month, d.Day))
                in.maxMonthWidth = std::max(
                    in.maxMonthWidth, fm.horizontalAdvance(MonthNameText(table, table.Compose(d))));
        }
        for (int i = 1; i <= months; ++i)
            in.maxYearWidth = std::max(
                in.maxYearWidth, fm.horizontalAdvance(YearText(&table, table.PlusYears(first, i))));
    }
    return in;
}

void TcxCustomCalendar::Recalculate() {
    m_layout.calculate(layoutInput());
    setFixedSize(CalcSize());
    const TRect today = m_layout.todayButtonRect();
    const TRect clear = m_layout.clearButtonRect();
    if (!today.isEmpty())
        m_todayButton->setGeometry(today.toQRect());
    if (!clear.isEmpty())
        m_clearButton->setGeometry(clear.toQRect());
    updateGeometry();
    update();
}

// Dates.

void TcxCustomCalendar::SetFirstDate(TDateTime date) {
    const int yearBefore = m_dates.table().Split(m_dates.firstDate()).Year;
    if (!m_dates.setFirstDate(date))
        return;
    // The arrows sit beside the widest captions of the displayed year.
    if (m_arrowsForYear && m_dates.table().Split(m_dates.firstDate()).Year != yearBefore)
        Recalculate();
    update();
}

void TcxCustomCalendar::SetSelectedDate(TDateTime date, bool bringIntoView) {
    const TDateTime firstBefore = m_dates.firstDate();
    const int yearBefore = m_dates.table().Split(firstBefore).Year;
    if (!m_dates.setSelectedDate(date, bringIntoView))
        return;
    if (m_arrowsForYear && m_dates.table().Split(m_dates.firstDate()).Year != yearBefore)
        Recalculate();
    if (bringIntoView)
        update();
    else
        repaintDayArea();
}

void TcxCustomCalendar::repaintDayArea() {
    update(m_layout.dayArea().toQRect());
}

TDateTime TcxCustomCalendar::DateAtPoint(QPoint point) const {
    const TcxCalendarHit hit = m_layout.hitTest(point);
    if (hit.part != chpDay)
        return NullDate;
    return m_dates.cellDate(hit.col, hit.row);
}

// Hot captions.

void TcxCustomCalendar::setHotCaption(int value) {
    if (m_hotCaption == value)
        return;
    const auto captionRect = [this](int caption) {
        return caption == 1 ? m_layout.monthCaptionRect()
                            : (caption == 2 ? m_layout.yearCaptionRect() : TRect{});
    };
    update(captionRect(m_hotCaption).toQRect());
    m_hotCaption = value;
    update(captionRect(m_hotCaption).toQRect());
}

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

// Closing.

void TcxCustomCalendar::RequestClose(int) {
    m_repeatTimer.stop();
    if (isMonthListShowing())
        m_monthList->CloseUp(false);
}

void TcxCustomCalendar::openMonthList() {
    setHotCaption(0);
    m_monthList->Popup();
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
    // A click beside an open month list in click mode only closes the list
    // (the popup hooks may have closed it already on this press).
    if (isMonthListShowing()) {
        m_monthList->CloseUp(false);
        return;
    }
    if (m_monthList->takeJustClosed(event->timestamp()))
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
    const QPoint p = m_mousePos;
    if (!rect().contains(p) || contains(m_layout.monthCaptionRect(), p) ||
        (m_arrowsForYear && contains(m_layout.yearCaptionRect(), p)))
        return;
    if (const TDateTime d = DateAtPoint(p); d != NullDate)
        emit datePicked(SelectedDate());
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

bool TcxCustomCalendar::focusNextPrevChild(bool) {
    // The date-only calendar handles Tab itself.
    return false;
}

void TcxCustomCalendar::keyPressEvent(QKeyEvent* event) {
    if (const auto target = m_dates.navigationTarget(event->key(), event->modifiers())) {
        SetSelectedDate(*target, true);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Date buttons.

void TcxCustomCalendar::buttonClicked(TDateButton tag) {
    // The date-only calendar has no clock: its time stays midnight.
    TDateTime picked = NullDate;
    if (tag == btnToday)
        picked = TcxCalendarDates::today();
    if (tag == btnClear)
        emit clearPressed();
    SetSelectedDate(picked, true);
    emit datePicked(SelectedDate());
    RequestClose(ccrAccept);
}

void TcxCustomCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_todayButton->setFont(font());
        m_clearButton->setFont(font());
        Recalculate();
    }
    QWidget::changeEvent(event);
}

// Painting.

void TcxCustomCalendar::paintHeader(QPainter& canvas) const {
    const auto p = painter();
    const TColor headerColor = p->HeaderFillColor();
    const TRect header = m_layout.headerRect();
    TcxCustomLookAndFeelPainter::fillRect(canvas, header, headerColor);

    for (int i = 0; i < m_layout.arrowCount(); ++i) {
        TRect r = m_layout.arrowRect(i);
        if (m_flat && !isOffice11()) {
            r.top += 1;
            r.bottom -= 1;
        }
        TcxCustomLookAndFeelPainter::fillRect(canvas, r, headerColor);
        const bool previous =
            i == TcxCalendarLayout::arPrevMonth || i == TcxCalendarLayout::arPrevYear;
        p->PaintArrow(canvas, r, clBtnText, previous ? lookandfeel::apLeft : lookandfeel::apRight);
    }

    const auto& table = m_dates.table();
    const TDateTime first = m_dates.firstDate();
    const auto drawCaption = [&](TRect r, const QString& text, int caption) {
        if (!m_flat)
            r.top += 1;
        r.bottom -= 1;
        canvas.setPen(rgb(m_hotCaption == caption ? clHotLight : p->HeaderTextColor()));
        canvas.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    };
    canvas.setFont(font());
    if (m_arrowsForYear) {
        drawCaption(m_layout.monthCaptionRect(), MonthNameText(table, first), 1);
        drawCaption(m_layout.yearCaptionRect(), YearText(&table, first), 2);
    } else {
        drawCaption(m_layout.monthCaptionRect(), MonthYearText(&table, first), 1);
    }

    if (!m_flat) {
        TcxCustomLookAndFeelPainter::frame3D(canvas, header, clBtnHighlight, clBtnShadow);
    } else if (isOffice11()) {
        TRect r = header;
        r.top -= 2;
        TcxCustomLookAndFeelPainter::frameRect(canvas, r, m_color);
        TcxCustomLookAndFeelPainter::frameRect(canvas, r.inset(1), m_color);
    } else {
        hLine(canvas, header.left, header.right, header.bottom - 1, clBtnText);
    }
}

void TcxCustomCalendar::paintGrid(QPainter& canvas) const {
    const auto p = painter();
    const TRect grid = m_layout.gridRect();
    const TRect days = m_layout.dayArea();
    const int cw = m_layout.columnWidth();
    const int weekStart = TcxCalendarDates::weekStart();
    TcxCustomLookAndFeelPainter::fillRect(canvas, grid, m_color);

    // Weekday letters, right-aligned 3 pixels before each column's edge.
    canvas.setFont(font());
    canvas.setPen(rgb(clBtnText));
    const int separatorY = grid.top + m_layout.weekdayRowHeight() - 2;
    for (int c = 0; c < 7; ++c) {
        const int weekday = (weekStart + c) % 7; // 0 Sunday .. 6 Saturday
        const QString letter = WeekDayLetter(weekday == 0 ? 7 : weekday, DEFAULT_CHARSET);
        const QRect r(days.left + c * cw, grid.top, cw - 3, separatorY - grid.top);
        canvas.drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, letter);
    }
    hLine(canvas, days.left, days.right, separatorY, clBtnShadow);
    hLine(canvas, days.left, days.right, separatorY + 1, clWindow);
    if (m_layout.hasBottomArea())
        hLine(canvas, days.left, days.right, m_layout.bottomSeparatorY(), clBtnShadow);

    const auto& table = m_dates.table();
    if (m_weekNumbers) {
        const int x = days.left - 3; // in the middle of the 5-pixel gap
        TcxCustomLookAndFeelPainter::fillRect(canvas, {x, days.top, x + 1, days.bottom},
                                              clBtnShadow);
        canvas.setFont(weekNumberFont());
        canvas.setPen(rgb(clWindowText));
        const auto* controller = GlobalFormatController();
        for (int row = 0; row < 6; ++row) {
            const TDateTime d = m_dates.cellDate(0, row);
            if (!m_dates.isValidDate(d))
                continue;
            const int week = table.WeekNumber(weekStart, controller->FirstWeekRule(), d);
            canvas.drawText(m_layout.weekNumberRect(row).toQRect(),
                            Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                            QString::number(week));
        }
        canvas.setFont(font());
    }

    const TDateTime today = TcxCalendarDates::today();
    const TDateTime selected = m_dates.selectedDate();
    const TDateTime selectedDay = selected == NullDate ? today : DatePart(selected);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const TDateTime d = m_dates.cellDate(col, row);
            TRect r = m_layout.cellRect(col, row);
            if (d == today) {
                TcxCustomLookAndFeelPainter::frameRect(canvas, r, kTodayFrameColor);
                r = r.inset(1);
            }
            const bool isSelected = d == selectedDay;
            TcxCustomLookAndFeelPainter::fillRect(canvas, r,
                                                  isSelected ? p->SelectionFillColor() : m_color);
            TColor text = clWindowText;
            if (isSelected)
                text = p->SelectionTextColor();
            else if (!m_dates.isInDisplayedMonth(d))
                text = clGrayText;
            if (!m_dates.isValidDate(d))
                continue;
            canvas.setPen(rgb(text));
            QRect textRect = r.toQRect();
            textRect.setRight(m_layout.cellRect(col, row).right - 1 - 3);
            canvas.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                            DayNumberText(d));
        }
    }
}

void TcxCustomCalendar::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    TcxCustomLookAndFeelPainter::fillRect(canvas, {0, 0, width(), height()}, m_color);
    paintHeader(canvas);
    paintGrid(canvas);
}
