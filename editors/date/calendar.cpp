// The month calendar widget: construction, settings, metrics and layout,
// the displayed and selected dates, the hot captions' state and closing. Its
// input is in calendarinput.cpp and its painting in calendarpaint.cpp.
// Covered by tests/editors_date/calendar_widget_test.cpp,
// calendar_datetime_test.cpp and dropdown_keys_test.cpp.
#include "editors/date/calendar.h"

#include "dates/datecaptions.h"
#include "editors/core/editaccessible.h"
#include "editors/date/calendaraccessible.h"
#include "editors/date/calendarstrings.h"
#include "editors/date/monthlist.h"
#include "lookandfeel/office11painter.h"
#include "platform/textmetrics.h"

#include <QAccessible>
#include <QFontMetrics>
#include <algorithm>

using lookandfeel::TRect;
using namespace platform;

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

// Font, direction and showing.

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
