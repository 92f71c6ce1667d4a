// Geometry of the month calendar, for the date kind and the date-and-time kind:
// the metrics derived from the font, the size, the title, header, arrow,
// caption, grid and day-area rectangles, the date buttons' places, the time
// editor and clock of the time part, and hit testing of a point against them.
// A plain value the calendar widget recomputes whenever its font, options or
// look-and-feel change.
// Covered by tests/editors_date/calendar_layout_test.cpp.
#pragma once

#include "lookandfeel/rect.h"

#include <QPoint>
#include <array>

// What a point of the calendar lies on.
enum TcxCalendarHitPart {
    chpNone,
    chpPrevMonth,
    chpNextMonth,
    chpPrevYear,
    chpNextYear,
    chpMonthCaption,
    chpYearCaption,
    chpWeekdayRow,
    chpWeekNumbers,
    chpDay,
};

struct TcxCalendarHit {
    TcxCalendarHitPart part = chpNone;
    int col = -1; // 0..6 for chpDay
    int row = -1; // 0..5 for chpDay

    bool operator==(const TcxCalendarHit&) const = default;
};

class TcxCalendarLayout {
public:
    using TRect = lookandfeel::TRect;

    // Arrow rectangle indices, in the order the arrows are stored.
    enum { arPrevMonth, arNextMonth, arPrevYear, arNextYear };
    // The date buttons in their row order.
    enum { lbToday, lbNow, lbClear, lbOk };

    // What the computation reads: font measurements and the options.
    struct Input {
        int fontSize = 8;            // S, points
        int digitWidth = 7;          // W0 = TextWidth("0")
        int digitHeight = 13;        // H0 = TextHeight("0")
        int buttonTextHeight = 13;   // TextHeight("Wg")
        int weekNumberWidth = 0;     // TextWidth("99") at MulDiv(S, 2, 3)
        int widestButtonCaption = 0; // widest caption of the visible buttons, 0 when none
        bool todayVisible = true;
        bool clearVisible = true;
        bool nowVisible = false; // date-and-time kind only
        bool dateTime = false;   // the date-and-time kind: time part, "OK" always shown
        int timeEditWidth = 0;   // what the time editor needs to show the time 0
        int timeEditHeight = 0;
        int maxMonthWidth = 0; // widest month name of the displayed year
        int maxYearWidth = 0;  // widest year caption that can show
        bool arrowsForYear = true;
        bool flat = true;
        bool weekNumbers = false;
        bool office11 = false;
        // Right to left: everything mirrored, the week running from the right.
        bool rightToLeft = false;
    };

    TcxCalendarLayout() = default;
    explicit TcxCalendarLayout(const Input& input) { calculate(input); }

    void calculate(const Input& input);

    const Input& input() const { return m_input; }

    // Metrics.
    int columnWidth() const { return m_columnWidth; }
    int sideWidth() const { return m_sideWidth; }
    int rowHeight() const { return m_rowHeight; }
    int headerHeight() const { return m_headerHeight; }
    int weekdayRowHeight() const { return m_weekdayRowHeight; }
    int weekNumberWidth() const { return m_weekNumberWidth; }
    int weekColumnWidth() const; // week-number width + 5 with week numbers, else 0
    int gridWidth() const { return m_gridWidth; }
    int buttonWidth() const { return m_buttonWidth; }
    int buttonHeight() const { return m_buttonHeight; }
    int halfFontSize() const { return m_halfFontSize; }
    int bottomHeight() const { return m_bottomHeight; }
    int horizontalOffset() const { return m_horizontalOffset; }
    bool hasBottomArea() const {
        return m_input.dateTime || m_input.todayVisible || m_input.clearVisible;
    }
    bool isButtonVisible(int button) const;
    int visibleButtonCount() const;
    // The date-and-time kind's margin m around the grid and time column, and
    // the inset t of the time part and the buttons in the bottom area.
    int timeMargin() const { return m_timeMargin; }
    int timePartInset() const { return m_timePartInset; }
    int clockSide() const { return m_clockSide; }
    int timeEditWidth() const { return m_timeEditWidth; }
    int arrowCount() const { return m_input.arrowsForYear ? 4 : 2; }

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Rectangles, already moved by the horizontal offset (and, for the
    // date-and-time kind, by the margin and the title), and mirrored right to
    // left. The arrows keep their meaning: the previous-month arrow is the
    // rightmost one right to left. Columns are the week's days in order.
    TRect titleRect() const { return visual(m_title); }
    TRect arrowRect(int index) const { return visual(m_arrows[size_t(index)]); }
    TRect monthCaptionRect() const { return visual(m_monthCaption); }
    TRect yearCaptionRect() const { return visual(m_yearCaption); }
    TRect headerRect() const { return visual(m_header); }
    TRect gridRect() const { return visual(m_grid); }
    // The six day rows under the weekday row, between the week column plus a
    // side strip on the leading side and a side strip on the trailing side.
    TRect dayArea() const { return visual(ltrDayArea()); }
    TRect cellRect(int col, int row) const { return visual(ltrCellRect(col, row)); }
    TRect weekNumberRect(int row) const;
    // Where a column's weekday letter goes: the column less 3 pixels at its
    // trailing edge, above the separator line.
    TRect weekdayLetterRect(int col) const;
    // Where a day number goes: the cell less 3 pixels at its trailing edge.
    TRect dayNumberRect(int col, int row) const;
    // The x of the separator line left of the week numbers (right of them
    // right to left).
    int weekNumberSeparatorX() const;
    // The y of the separator above the buttons.
    int bottomSeparatorY() const { return m_height - m_bottomHeight - 1; }
    TRect todayButtonRect() const { return buttonRect(lbToday); }
    TRect clearButtonRect() const { return buttonRect(lbClear); }
    // An empty rectangle for a button that is not shown.
    TRect buttonRect(int button) const { return visual(ltrButtonRect(button)); }
    // The time part (date-and-time kind; empty otherwise).
    TRect timeEditRect() const { return visual(ltrTimeEditRect()); }
    TRect clockRect() const { return visual(ltrClockRect()); }
    // The bottom area and the x of the separator between grid and time part.
    TRect bottomAreaRect() const { return {0, m_height - m_bottomHeight, m_width, m_height}; }
    int timeSeparatorX() const;

    // The part under a point of the client area. Day cells take precedence,
    // then the arrows, the captions, the weekday row and the week numbers.
    TcxCalendarHit hitTest(QPoint p) const { return ltrHitTest(ltrPoint(p)); }
    // The arrow under a point, -1 when none.
    int arrowAt(QPoint p) const { return ltrArrowAt(ltrPoint(p)); }
    // The month caption as a mouse press sees it: one pixel shorter at the
    // bottom, and at the top too when the calendar is not flat.
    TRect monthCaptionHitRect() const;

private:
    // The steps of calculate: the font-derived metrics, the calendar's size
    // and offset, then the rectangles of header and grid.
    void calculateMetrics();
    void calculateSize();
    void calculateRectangles();
    // The layout is worked out left to right; these turn its rectangles and
    // points into what is shown, and back.
    TRect visual(const TRect& r) const;
    QPoint ltrPoint(QPoint p) const;
    TRect ltrDayArea() const;
    TRect ltrCellRect(int col, int row) const;
    TRect ltrButtonRect(int button) const;
    TRect ltrTimeEditRect() const;
    TRect ltrClockRect() const;
    int ltrArrowAt(QPoint p) const;
    TcxCalendarHit ltrHitTest(QPoint p) const;

    Input m_input;
    int m_columnWidth = 0;
    int m_sideWidth = 0;
    int m_rowHeight = 0;
    int m_headerHeight = 0;
    int m_weekdayRowHeight = 0;
    int m_weekNumberWidth = 0;
    int m_gridWidth = 0;
    int m_buttonWidth = 0;
    int m_buttonHeight = 0;
    int m_halfFontSize = 0;
    int m_bottomHeight = 0;
    int m_horizontalOffset = 0;
    int m_timeMargin = 0;
    int m_timePartInset = 0;
    int m_clockSide = 0;
    int m_timeEditWidth = 0;
    int m_width = 20;
    int m_height = 20;
    std::array<TRect, 4> m_arrows{};
    TRect m_monthCaption;
    TRect m_yearCaption;
    TRect m_header;
    TRect m_grid;
    TRect m_title;
};
