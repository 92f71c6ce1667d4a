// The month calendar widget. Covered by tests/editors_date/calendar_widget_test.cpp.
#include "editors/date/calendar.h"

#include "dates/datecaptions.h"
#include "dates/datetext.h"
#include "dates/formatcontroller.h"
#include "editors/core/editaccessible.h"
#include "editors/date/calendaraccessible.h"
#include "editors/date/calendarstrings.h"
#include "editors/date/monthlist.h"
#include "lookandfeel/contrast.h"
#include "lookandfeel/office11painter.h"
#include "platform/clock.h"
#include "platform/textmetrics.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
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

TcxCustomCalendar::TcxCustomCalendar(QWidget* parent) : QWidget(parent) {
    // Screen readers see the day grid as a table of dated cells. The editors'
    // factory goes first, so that ours, consulted before it, names the time
    // editor.
    static const bool accessible =
        (QAccessible::installFactory(&edit_accessible::factory),
         QAccessible::installFactory(&calendar_accessible::factory), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The time editor first: it leads the tab order of the date-and-time kind.
    m_timeEdit = new TcxTimeEdit(this);
    m_timeEdit->Properties().setCircular(true);
    m_timeEdit->Style().LookAndFeel().setMaster(&m_lookAndFeel);
    m_timeEdit->hide();
    m_timeEdit->innerEdit()->installEventFilter(this);
    connect(m_timeEdit, &TcxTimeEdit::timeChanged, this, [this] { timeChanged(); });
    m_clock = new TcxClock(this);
    m_clock->LookAndFeel().setMaster(&m_lookAndFeel);
    m_clock->hide();
    const std::array<TDateButton, 4> tags = {btnToday, btnNow, btnClear, btnOk};
    for (size_t i = 0; i < tags.size(); ++i) {
        auto* button = new TcxButton(this);
        button->setTag(tags[i]);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->LookAndFeel().setMaster(&m_lookAndFeel);
        const TDateButton tag = tags[i];
        connect(button, &QAbstractButton::clicked, this, [this, tag] { buttonClicked(tag); });
        m_buttons[i] = button;
    }
    okButton()->setDefault(true);
    m_monthList = std::make_unique<TcxMonthListBox>(this);
    m_lookAndFeel.OnChanged = [this](lookandfeel::TcxLookAndFeel*, auto) { Recalculate(); };
    updateButtons();
    Recalculate();
}

TcxCustomCalendar::~TcxCustomCalendar() {
    m_lookAndFeel.OnChanged = nullptr;
    m_repeatTimer.stop();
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
    m_clock->setColor(value);
    update();
}

void TcxCustomCalendar::setKind(TcxCalendarKind value) {
    if (m_kind == value)
        return;
    m_kind = value;
    Recalculate();
}

TcxTimeEditTimeFormat TcxCustomCalendar::TimeFormat() const {
    return m_timeEdit->Properties().TimeFormat();
}

void TcxCustomCalendar::setTimeFormat(TcxTimeEditTimeFormat value) {
    if (TimeFormat() == value)
        return;
    m_timeEdit->Properties().setTimeFormat(value);
    Recalculate();
}

bool TcxCustomCalendar::Use24HourFormat() const {
    return m_timeEdit->Properties().Use24HourFormat();
}

void TcxCustomCalendar::setUse24HourFormat(bool value) {
    if (Use24HourFormat() == value)
        return;
    m_timeEdit->Properties().setUse24HourFormat(value);
    Recalculate();
}

double TcxCustomCalendar::Time() const {
    return m_timeEdit->Time();
}

void TcxCustomCalendar::setTime(double value) {
    m_timeEdit->setTime(value);
    m_clock->setTime(m_timeEdit->Time());
}

TDateTime TcxCustomCalendar::PickedDateTime() const {
    const TDateTime selected = SelectedDate();
    if (m_kind != ckDateTime || selected == NullDate)
        return selected;
    const TDateTime day = DatePart(selected);
    return day + (day >= 0 ? 1 : -1) * Time();
}

void TcxCustomCalendar::timeChanged() {
    m_clock->setTime(m_timeEdit->Time());
    // The title shows the picked moment.
    QRect band(0, 0, width(), m_layout.headerHeight() - 1);
    if (!m_flat)
        band.adjust(1, 1, -1, -1);
    update(band);
}

void TcxCustomCalendar::updateButtons() {
    // The captions are resource strings, read again at each rebuild.
    todayButton()->setText(cxGetCalendarString(cxSDatePopupToday));
    nowButton()->setText(cxGetCalendarString(cxSDatePopupNow));
    clearButton()->setText(cxGetCalendarString(cxSDatePopupClear));
    okButton()->setText(cxGetCalendarString(cxSDatePopupOK));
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
    in.nowVisible = m_dateButtons.contains(btnNow);
    in.dateTime = m_kind == ckDateTime;
    const bool visible[4] = {in.todayVisible, in.dateTime && in.nowVisible, in.clearVisible,
                             in.dateTime};
    int widest = 0;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (visible[i])
            widest = std::max(widest, fm.horizontalAdvance(m_buttons[i]->text()));
    }
    in.widestButtonCaption = widest;
    if (in.dateTime) {
        const QSize timeSize = m_timeEdit->sizeHint();
        in.timeEditWidth = timeSize.width();
        in.timeEditHeight = timeSize.height();
    }
    in.arrowsForYear = m_arrowsForYear;
    in.flat = m_flat;
    in.weekNumbers = m_weekNumbers;
    in.office11 = isOffice11();
    in.rightToLeft = isRightToLeft();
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
    // The buttons and the time editor are tab stops of the date-and-time kind
    // only; the date kind keeps every key, Tab included, for itself.
    const bool dateTime = m_kind == ckDateTime;
    const Qt::FocusPolicy childFocus = dateTime ? Qt::StrongFocus : Qt::NoFocus;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        TcxButton* button = m_buttons[i];
        const TRect r = m_layout.buttonRect(int(i));
        button->setFocusPolicy(childFocus);
        button->setVisible(!r.isEmpty());
        if (!r.isEmpty())
            button->setGeometry(r.toQRect());
    }
    m_timeEdit->innerEdit()->setFocusPolicy(childFocus);
    m_timeEdit->setVisible(dateTime);
    m_clock->setVisible(dateTime);
    if (dateTime) {
        m_timeEdit->setGeometry(m_layout.timeEditRect().toQRect());
        m_clock->setGeometry(m_layout.clockRect().toQRect());
        m_clock->setColor(m_color);
    }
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
    calendar_accessible::notifyMonthShown(this);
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
    if (m_dates.firstDate() != firstBefore)
        calendar_accessible::notifyMonthShown(this);
    calendar_accessible::notifySelectedDay(this);
}

void TcxCustomCalendar::pickDay(TDateTime day) {
    SetSelectedDate(day, true);
    emit datePicked(PickedDateTime());
    RequestClose(ccrAccept);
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

void TcxCustomCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        for (TcxButton* button : m_buttons)
            button->setFont(font());
        m_timeEdit->setFont(font());
        Recalculate();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        Recalculate();
    }
    QWidget::changeEvent(event);
}

void TcxCustomCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    calendar_accessible::notifyShown(this);
}

// Painting.

void TcxCustomCalendar::paintHeaderBand(QPainter& canvas, const TRect& r) const {
    // The native look draws the band as the style's header section.
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = r.toQRect();
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    style()->drawControl(QStyle::CE_HeaderSection, &option, &canvas, this);
}

void TcxCustomCalendar::paintTitle(QPainter& canvas) const {
    const auto p = painter();
    TRect r = m_layout.titleRect();
    QColor textColor = rgb(p->HeaderTextColor());
    if (nativeLook()) {
        paintHeaderBand(canvas, r);
        textColor = palette().color(QPalette::ButtonText);
    } else {
        TcxCustomLookAndFeelPainter::fillRect(canvas, r, p->HeaderFillColor());
        if (m_flat) {
            hLine(canvas, r.left, r.right, r.bottom - 1, clBtnText);
            r.bottom -= 1;
        } else {
            TcxCustomLookAndFeelPainter::frame3D(canvas, r, clBtnHighlight, clBtnShadow);
            r = r.inset(1);
        }
    }
    const TDateTime picked = PickedDateTime();
    if (picked == NullDate)
        return;
    canvas.setFont(font());
    canvas.setPen(textColor);
    canvas.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine,
                    DateToText(false, true, false, picked));
}

void TcxCustomCalendar::paintHeader(QPainter& canvas) const {
    const auto p = painter();
    const bool dateTime = m_kind == ckDateTime;
    const bool native = nativeLook();
    const TColor headerColor = p->HeaderFillColor();
    const TRect header = m_layout.headerRect();
    if (native)
        paintHeaderBand(canvas, header);
    else
        TcxCustomLookAndFeelPainter::fillRect(canvas, header, headerColor);

    for (int i = 0; i < m_layout.arrowCount(); ++i) {
        TRect r = m_layout.arrowRect(i);
        // Right to left the previous arrows sit at the right and point there.
        const bool previous = (i == TcxCalendarLayout::arPrevMonth ||
                               i == TcxCalendarLayout::arPrevYear) != isRightToLeft();
        if (native) {
            QStyleOption option;
            option.initFrom(this);
            option.rect = r.toQRect();
            style()->drawPrimitive(previous ? QStyle::PE_IndicatorArrowLeft
                                            : QStyle::PE_IndicatorArrowRight,
                                   &option, &canvas, this);
            continue;
        }
        if (m_flat && !dateTime && !isOffice11()) {
            r.top += 1;
            r.bottom -= 1;
        }
        TcxCustomLookAndFeelPainter::fillRect(canvas, r, headerColor);
        p->PaintArrow(canvas, r, clBtnText, previous ? lookandfeel::apLeft : lookandfeel::apRight);
    }

    const auto& table = m_dates.table();
    const TDateTime first = m_dates.firstDate();
    const QColor textColor =
        native ? palette().color(QPalette::ButtonText) : rgb(p->HeaderTextColor());
    const auto drawCaption = [&](TRect r, const QString& text, int caption) {
        if (!m_flat || dateTime)
            r.top += 1;
        r.bottom -= 1;
        canvas.setPen(m_hotCaption == caption ? rgb(clHotLight) : textColor);
        canvas.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    };
    canvas.setFont(font());
    if (m_arrowsForYear) {
        drawCaption(m_layout.monthCaptionRect(), MonthNameText(table, first), 1);
        drawCaption(m_layout.yearCaptionRect(), YearText(&table, first), 2);
    } else {
        drawCaption(m_layout.monthCaptionRect(), MonthYearText(&table, first), 1);
    }

    if (native)
        return;
    if (!m_flat) {
        TcxCustomLookAndFeelPainter::frame3D(canvas, header, clBtnHighlight, clBtnShadow);
    } else if (dateTime) {
        TcxCustomLookAndFeelPainter::frameRect(canvas, header,
                                               isOffice11() ? m_color : clBtnShadow);
    } else if (isOffice11()) {
        TRect r = header;
        r.top -= 2;
        TcxCustomLookAndFeelPainter::frameRect(canvas, r, m_color);
        TcxCustomLookAndFeelPainter::frameRect(canvas, r.inset(1), m_color);
    } else {
        hLine(canvas, header.left, header.right, header.bottom - 1, clBtnText);
    }
}

void TcxCustomCalendar::paintBottomArea(QPainter& canvas) const {
    const auto p = painter();
    TRect r = m_layout.bottomAreaRect();
    TColor line = p->DefaultFrameColor();
    if (line == clDefault)
        line = clBtnText;
    hLine(canvas, r.left, r.right, r.top, line);
    r.top += 1;
    if (!m_flat) {
        TcxCustomLookAndFeelPainter::frame3D(canvas, r, clBtnHighlight, clBtnShadow);
        r = r.inset(1);
    }
    TcxCustomLookAndFeelPainter::fillRect(canvas, r, m_color);
    // The separator between the grid and the time part.
    const int x = m_layout.timeSeparatorX();
    const int bottom = m_layout.timeEditRect().bottom - 1;
    TcxCustomLookAndFeelPainter::fillRect(canvas, {x, m_layout.gridRect().top, x + 1, bottom},
                                          clBtnShadow);
}

void TcxCustomCalendar::paintGrid(QPainter& canvas) const {
    const auto p = painter();
    const TRect grid = m_layout.gridRect();
    const TRect days = m_layout.dayArea();
    const int weekStart = TcxCalendarDates::weekStart();
    TcxCustomLookAndFeelPainter::fillRect(canvas, grid, m_color);

    // Weekday letters, at the trailing edge of each column, 3 pixels before
    // it (the painter turns AlignRight around right to left).
    canvas.setFont(font());
    canvas.setPen(rgb(clBtnText));
    const int separatorY = grid.top + m_layout.weekdayRowHeight() - 2;
    for (int c = 0; c < 7; ++c) {
        const int weekday = (weekStart + c) % 7; // 0 Sunday .. 6 Saturday
        const QString letter = WeekDayLetter(weekday == 0 ? 7 : weekday, DEFAULT_CHARSET);
        canvas.drawText(m_layout.weekdayLetterRect(c).toQRect(),
                        Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, letter);
    }
    hLine(canvas, days.left, days.right, separatorY, clBtnShadow);
    hLine(canvas, days.left, days.right, separatorY + 1, clWindow);
    if (m_kind == ckDate && m_layout.hasBottomArea())
        hLine(canvas, days.left, days.right, m_layout.bottomSeparatorY(), clBtnShadow);

    const auto& table = m_dates.table();
    if (m_weekNumbers) {
        const int x = m_layout.weekNumberSeparatorX();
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
                // Maroon stands out on a light background only: on a dark one
                // the frame takes a lighter red that can still be seen.
                TcxCustomLookAndFeelPainter::frameRect(
                    canvas, r, lookandfeel::readableOn(kTodayFrameColor, m_color));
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
            // The number's rectangle, within the frame of today.
            const QRect textRect = r.toQRect() & m_layout.dayNumberRect(col, row).toQRect();
            canvas.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                            DayNumberText(d));
        }
    }
}

void TcxCustomCalendar::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    TcxCustomLookAndFeelPainter::fillRect(canvas, {0, 0, width(), height()}, m_color);
    if (m_kind == ckDateTime)
        paintTitle(canvas);
    paintHeader(canvas);
    paintGrid(canvas);
    if (m_kind == ckDateTime)
        paintBottomArea(canvas);
}
