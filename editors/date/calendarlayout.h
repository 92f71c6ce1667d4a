// Geometry of the date-only month calendar: the metrics derived from the font,
// the size, the header, arrow, caption, grid and day-area rectangles, the date
// buttons' places, and hit testing of a point against them. A plain value the
// calendar widget recomputes whenever its font, options or look-and-feel change.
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
        int maxMonthWidth = 0; // widest month name of the displayed year
        int maxYearWidth = 0;  // widest year caption that can show
        bool arrowsForYear = true;
        bool flat = true;
        bool weekNumbers = false;
        bool office11 = false;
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
    bool hasBottomArea() const { return m_input.todayVisible || m_input.clearVisible; }
    int arrowCount() const { return m_input.arrowsForYear ? 4 : 2; }

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Rectangles, already moved by the horizontal offset.
    const TRect& arrowRect(int index) const { return m_arrows[size_t(index)]; }
    const TRect& monthCaptionRect() const { return m_monthCaption; }
    const TRect& yearCaptionRect() const { return m_yearCaption; }
    const TRect& headerRect() const { return m_header; }
    const TRect& gridRect() const { return m_grid; }
    // The six day rows under the weekday row, between the week column plus a
    // side strip on the left and a side strip on the right.
    TRect dayArea() const;
    TRect cellRect(int col, int row) const;
    TRect weekNumberRect(int row) const;
    // The y of the separator above the buttons.
    int bottomSeparatorY() const { return m_height - m_bottomHeight - 1; }
    TRect todayButtonRect() const;
    TRect clearButtonRect() const;

    // The part under a point of the client area. Day cells take precedence,
    // then the arrows, the captions, the weekday row and the week numbers.
    TcxCalendarHit hitTest(QPoint p) const;
    // The arrow under a point, -1 when none.
    int arrowAt(QPoint p) const;
    // The month caption as a mouse press sees it: one pixel shorter at the
    // bottom, and at the top too when the calendar is not flat.
    TRect monthCaptionHitRect() const;

private:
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
    int m_width = 20;
    int m_height = 20;
    std::array<TRect, 4> m_arrows{};
    TRect m_monthCaption;
    TRect m_yearCaption;
    TRect m_header;
    TRect m_grid;
};
