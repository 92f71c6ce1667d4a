// Calendar geometry. Covered by tests/editors_date/calendar_layout_test.cpp.
#include "editors/date/calendarlayout.h"

#include "platform/textmetrics.h"

#include <algorithm>

using lookandfeel::TRect;
using platform::mulDiv;

namespace {

// The right and bottom edges are excluded, so two touching rectangles never both contain the same
// point.
bool contains(const TRect& r, QPoint p) {
    return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

} // namespace

// The order is required. The metrics feed the size, and the size (width, height, horizontal
// offset) feeds the rectangles. The stored input is what the later queries, such as the button
// rectangles and the mirroring, read.
void TcxCalendarLayout::calculate(const Input& in) {
    m_input = in;
    calculateMetrics();
    calculateSize();
    calculateRectangles();
}

void TcxCalendarLayout::calculateMetrics() {
    const Input& in = m_input;
    const int s = in.fontSize; // points, > 0 for any usable font
    const bool dt = in.dateTime;

    m_weekNumberWidth = in.weekNumberWidth;
    // A day column is three digits wide and each side margin two. Example: a digit width of 7
    // gives 21 and 14.
    m_columnWidth = 3 * in.digitWidth;
    m_sideWidth = 2 * in.digitWidth;
    m_rowHeight = in.digitHeight + 2;
    // The Office 11 header of the date kind draws a frame of its own, one
    // pixel of which is taken from the header band.
    m_headerHeight = m_rowHeight + 3 - (in.office11 && !dt ? 1 : 0);
    m_weekdayRowHeight = m_rowHeight + 1;

    const int visibleButtons = visibleButtonCount(); // 0..4
    // The widest caption plus one column of padding. With no visible buttons only the padding is
    // left.
    m_buttonWidth = (visibleButtons > 0 ? in.widestButtonCaption : 0) + m_columnWidth;
    m_halfFontSize = s / 2;
    // 20/13 is the push button's height for a 13-pixel text in the stored layouts.
    m_buttonHeight = mulDiv(in.buttonTextHeight, 20, 13) + 1;
    if (dt) {
        // Example: size 12 gives 15 + 1 = 16, which is even, so 17.
        int b = mulDiv(s, 5, 4) + 1;
        if (b % 2 == 0)
            ++b; // odd, so the buttons sit in its middle
        m_bottomHeight = b + m_buttonHeight;
    } else {
        m_bottomHeight = mulDiv(s, 3, 4) + m_buttonHeight - 1 + m_halfFontSize;
    }
    m_timeMargin = mulDiv(s, 3, 4);
}

void TcxCalendarLayout::calculateSize() {
    const Input& in = m_input;
    const bool dt = in.dateTime;
    const int m = m_timeMargin;
    // The week-number column, the two sides and seven day columns. Example: columns 21 and sides
    // 14 without week numbers give 28 + 147 = 175.
    m_gridWidth = weekColumnWidth() + 2 * m_sideWidth + 7 * m_columnWidth;
    m_height = m_weekdayRowHeight + 6 * m_rowHeight + m_headerHeight + 1;
    if (hasBottomArea())
        m_height += m_bottomHeight;
    // The date-and-time kind adds its title band (another header height), the margin and half the
    // font size. The date kind adds one pixel.
    m_height += dt ? m_headerHeight + m + m_halfFontSize : 1;
    if (in.office11 && !dt)
        m_height += 2; // the Office 11 header's top margin
    m_width = m_gridWidth;
    m_timePartInset = 0;
    m_clockSide = 0;
    m_timeEditWidth = 0;
    if (dt) {
        // Half of the band's height above the buttons. Because that height is odd, the division is
        // exact: a height of 11 gives 5.
        const int t = (m_bottomHeight - 1 - m_buttonHeight) / 2;
        m_timePartInset = t;
        // The clock's side takes what remains of the height after the title, the margin, the
        // bottom band, the time editor and three insets.
        m_clockSide = m_height - m_headerHeight - m - m_bottomHeight - in.timeEditHeight - 3 * t;
        m_timeEditWidth = in.timeEditWidth + in.digitWidth;
        const int timeColumn = 2 * t + std::max(m_clockSide, m_timeEditWidth);
        // The margins on both sides, the grid, one column as a gap, then the time column.
        m_width = 2 * m + m_gridWidth + m_columnWidth + timeColumn;
    }
    const int buttonRow = m_columnWidth + visibleButtonCount() * (m_buttonWidth + m_columnWidth);
    if (buttonRow > m_width) {
        // A wider button row centres the rest by half the excess. Example: a row of 240 over a
        // width of 200 gives 20, and 10 in the date-and-time kind.
        m_horizontalOffset = (buttonRow - m_width) / 2;
        if (dt)
            m_horizontalOffset /= 2;
        m_width = buttonRow;
    } else {
        m_horizontalOffset = 0;
    }
}

// All rectangles are built left to right; visual() mirrors them for right-to-left.
void TcxCalendarLayout::calculateRectangles() {
    const Input& in = m_input;
    const bool dt = in.dateTime;
    const int m = m_timeMargin;
    // The Office 11 header of the date kind keeps a 2-pixel margin
    // at the left, top and right; a raised (not flat) header, and every
    // date-and-time header, keeps 1 pixel for its frame.
    const bool office11Margins = in.office11 && !dt;
    const int ml = office11Margins ? 2 : 0;
    const int mt = office11Margins ? 2 : 0;
    const int mr = office11Margins ? 2 : 0;
    const int a = dt ? 1 : (in.flat ? 0 : 1);
    const int cw = m_columnWidth;
    const int g = m_gridWidth;
    const int hh = m_headerHeight;

    m_title = {};
    if (dt) {
        m_title = {0, 0, m_width, hh};
        if (in.office11)
            m_title = {2, 2, m_width - 2, hh};
    }
    m_arrows.fill(TRect{});
    // One column less 2 wide, resting on the header's bottom pixel row.
    const TRect prev{a + ml, a + mt, a + ml + cw - 2, mt + hh - 1};
    const TRect rightMost{g - cw - a - mr + 2, a + mt, g - a - mr, mt + hh - 1};
    m_arrows[arPrevMonth] = prev;
    if (!in.arrowsForYear) {
        m_arrows[arNextMonth] = rightMost;
        m_monthCaption = {prev.right, mt, rightMost.left, mt + hh};
        m_yearCaption = {};
    } else {
        m_arrows[arNextYear] = rightMost;
        // The space left beside the two widest captions is shared between them
        // in proportion to their widths; may be negative for a narrow grid.
        const int free = g - 2 * a - ml - mr - in.maxMonthWidth - in.maxYearWidth - 4 * cw + 8;
        const int captions = in.maxMonthWidth + in.maxYearWidth; // >= 0
        const int x =
            (captions > 0 ? free * in.maxMonthWidth / captions : 0) + in.maxMonthWidth + prev.right;
        m_arrows[arNextMonth] = {x, prev.top, x + cw - 2, prev.bottom};
        // The previous-year arrow sits directly to the right of the next-month arrow.
        m_arrows[arPrevYear] = m_arrows[arNextMonth].moved(cw - 2, 0);
        m_monthCaption = {prev.right, mt, m_arrows[arNextMonth].left, mt + hh};
        m_yearCaption = {m_arrows[arPrevYear].right, mt, rightMost.left, mt + hh};
    }
    // The date kind's header spans the whole width. The date-and-time kind's header spans only the
    // grid, beside the time column.
    m_header = {0, m_monthCaption.top, dt ? g : m_width, m_monthCaption.bottom};
    // Starts one pixel below the captions and covers the weekday row, six rows and a closing
    // pixel.
    m_grid = {0, m_monthCaption.bottom + 1, g,
              m_monthCaption.bottom + 1 + m_weekdayRowHeight + 6 * m_rowHeight + 1};

    // The date kind centres under a wider button row; the date-and-time kind
    // also moves everything below the title and inside the margin.
    const int dx = m_horizontalOffset + (dt ? m : 0);
    const int dy = dt ? m + m_title.bottom : 0;
    // Two arrows use the first two slots (previous and next month).
    for (int i = 0; i < arrowCount(); ++i)
        m_arrows[size_t(i)] = m_arrows[size_t(i)].moved(dx, dy);
    if (in.arrowsForYear)
        m_yearCaption = m_yearCaption.moved(dx, dy);
    m_monthCaption = m_monthCaption.moved(dx, dy);
    m_grid = m_grid.moved(dx, dy);
    // Only the date-and-time kind moves the header. The date kind's header stays at x 0 across the
    // full width.
    if (dt)
        m_header = m_header.moved(dx, dy);
}

bool TcxCalendarLayout::isButtonVisible(int button) const {
    switch (button) {
    case lbToday:
        return m_input.todayVisible;
    case lbNow:
        // Now and OK exist only in the date-and-time kind.
        return m_input.dateTime && m_input.nowVisible;
    case lbClear:
        return m_input.clearVisible;
    case lbOk:
        return m_input.dateTime;
    default:
        return false;
    }
}

int TcxCalendarLayout::visibleButtonCount() const {
    int n = 0;
    // Counts the ids from lbToday through lbOk.
    for (int b = lbToday; b <= lbOk; ++b)
        n += isButtonVisible(b) ? 1 : 0;
    return n;
}

TRect TcxCalendarLayout::ltrButtonRect(int button) const {
    if (!isButtonVisible(button))
        return {};
    const int w = m_width;
    const int bw = m_buttonWidth;
    if (!m_input.dateTime) {
        // This top uses the stored height plus half the font size, less the bottom band.
        const int top = m_height + m_halfFontSize - m_bottomHeight;
        int left = 0;
        if (button == lbToday)
            left = m_input.clearVisible ? (w - 2 * bw) / 3 : (w - bw) / 2;
        else
            left = m_input.todayVisible ? w - bw - (w - 2 * bw) / 3 : w - bw - (w - bw) / 2;
        return {left, top, left + bw + 1, top + m_buttonHeight};
    }
    // The date-and-time row: the last button at the right, the others from the
    // left (or, with two buttons, just before the last one).
    const int top = m_height - m_bottomHeight + 1 + m_timePartInset;
    const int gap = mulDiv(m_input.fontSize, 5, 4);
    const int count = visibleButtonCount();
    int index = 0; // among the visible buttons
    for (int b = lbToday; b < button; ++b)
        index += isButtonVisible(b) ? 1 : 0;
    const int lastLeft = w - gap - bw - 1;
    int left = lastLeft;
    if (index < count - 1) {
        if (count == 2)
            left = lastLeft - gap - bw - 1;
        else
            left = gap + index * (bw + gap + 1);
    }
    return {left, top, left + bw + 1, top + m_buttonHeight};
}

TRect TcxCalendarLayout::ltrTimeEditRect() const {
    if (!m_input.dateTime)
        return {};
    const int m = m_timeMargin;
    const int t = m_timePartInset;
    const int top = m_height - m_bottomHeight - m_input.timeEditHeight - t;
    // Centres the editor on the point half of the margin, clock and insets away from the right
    // edge, shifted back by the centring offset.
    const int left =
        m_width - (m + m_clockSide + 2 * t) / 2 - m_timeEditWidth / 2 - m_horizontalOffset;
    return {left, top, left + m_timeEditWidth, top + m_input.timeEditHeight};
}

TRect TcxCalendarLayout::ltrClockRect() const {
    if (!m_input.dateTime)
        return {};
    const int m = m_timeMargin;
    const int t = m_timePartInset;
    // The clock is right-aligned inside the margin and inset, just below the margin and the header
    // height.
    const int left = m_width - m - t - m_clockSide - m_horizontalOffset;
    const int top = m + m_headerHeight + t;
    return {left, top, left + m_clockSide, top + m_clockSide};
}

int TcxCalendarLayout::timeSeparatorX() const {
    // In the middle of the column-wide gap between the grid and the time column. A single pixel
    // column mirrors to width - 1 - x.
    const int x = m_grid.right + m_columnWidth / 2 + m_horizontalOffset;
    return m_input.rightToLeft ? m_width - 1 - x : x;
}

TRect TcxCalendarLayout::visual(const TRect& r) const {
    // An empty rectangle is returned as it is, so hidden parts stay empty. Example: width 200
    // mirrors 10..30 to 170..190, since right edges are exclusive.
    if (!m_input.rightToLeft || r == TRect{})
        return r;
    return {m_width - r.right, r.top, m_width - r.left, r.bottom};
}

QPoint TcxCalendarLayout::ltrPoint(QPoint p) const {
    return m_input.rightToLeft ? QPoint(m_width - 1 - p.x(), p.y()) : p;
}

int TcxCalendarLayout::weekColumnWidth() const {
    // Five pixels separate the week numbers from the day cells.
    return m_input.weekNumbers ? m_weekNumberWidth + 5 : 0;
}

TRect TcxCalendarLayout::ltrDayArea() const {
    const int top = m_grid.top + m_weekdayRowHeight;
    return {m_grid.left + weekColumnWidth() + m_sideWidth, top, m_grid.right - m_sideWidth,
            top + 6 * m_rowHeight};
}

TRect TcxCalendarLayout::ltrCellRect(int col, int row) const {
    const TRect days = ltrDayArea();
    const int left = days.left + col * m_columnWidth;
    const int top = days.top + row * m_rowHeight;
    return {left, top, left + m_columnWidth, top + m_rowHeight};
}

TRect TcxCalendarLayout::weekNumberRect(int row) const {
    const int left = m_grid.left + m_sideWidth;
    const int top = ltrDayArea().top + row * m_rowHeight;
    return visual({left, top, left + m_weekNumberWidth, top + m_rowHeight});
}

TRect TcxCalendarLayout::weekdayLetterRect(int col) const {
    const TRect cell = ltrCellRect(col, 0);
    // The weekday letters end 2 pixels above the day area. Every cell's text leaves its 3
    // rightmost pixels free.
    const int separatorY = m_grid.top + m_weekdayRowHeight - 2;
    return visual({cell.left, m_grid.top, cell.right - 3, separatorY});
}

TRect TcxCalendarLayout::dayNumberRect(int col, int row) const {
    const TRect cell = ltrCellRect(col, row);
    return visual({cell.left, cell.top, cell.right - 3, cell.bottom});
}

int TcxCalendarLayout::weekNumberSeparatorX() const {
    const int x = ltrDayArea().left - 3; // in the middle of the 5-pixel gap
    return m_input.rightToLeft ? m_width - 1 - x : x;
}

int TcxCalendarLayout::ltrArrowAt(QPoint p) const {
    // The index of the first arrow that contains p is returned as the arrow's id.
    for (int i = 0; i < arrowCount(); ++i)
        if (contains(m_arrows[size_t(i)], p))
            return i;
    return -1;
}

TRect TcxCalendarLayout::monthCaptionHitRect() const {
    TRect r = monthCaptionRect();
    // Trimmed by one pixel at the bottom, and also at the top unless the header is flat in the
    // date kind.
    if (!m_input.flat || m_input.dateTime)
        r.top += 1;
    r.bottom -= 1;
    return r;
}

TcxCalendarHit TcxCalendarLayout::ltrHitTest(QPoint p) const {
    // Expects a point already in left-to-right terms. The day cells are tested first, then the
    // arrows, the captions, the weekday band and the week-number column. Example: with column 21,
    // a point 45 pixels into the day area lands in column 2.
    if (!contains({0, 0, m_width, m_height}, p))
        return {};
    const TRect days = ltrDayArea();
    if (contains(days, p))
        return {chpDay, (p.x() - days.left) / m_columnWidth, (p.y() - days.top) / m_rowHeight};
    if (const int arrow = ltrArrowAt(p); arrow >= 0)
        return {TcxCalendarHitPart(chpPrevMonth + arrow)};
    if (contains(m_monthCaption, p))
        return {chpMonthCaption};
    if (m_input.arrowsForYear && contains(m_yearCaption, p))
        return {chpYearCaption};
    // The weekday band is the part of the grid above the day area.
    if (contains({m_grid.left, m_grid.top, m_grid.right, days.top}, p))
        return {chpWeekdayRow};
    if (m_input.weekNumbers && contains({m_grid.left, days.top, days.left, days.bottom}, p))
        return {chpWeekNumbers};
    return {};
}
