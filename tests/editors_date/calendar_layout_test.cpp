// The calendar's geometry from its font measurements and options, and hit
// testing of points against it.
#include "calendar_fixture.h"
#include "editors/date/calendarlayout.h"
#include "editors/date/calendarpopup.h"

#include <QAbstractButton>
#include <QFontMetrics>

using lookandfeel::TRect;

namespace {

// W0 7, H0 13, 8 points, captions of 30 pixels, widest month 60 and year 28.
TcxCalendarLayout::Input sampleInput() {
    // Only the measurements are set, so every option keeps the default of Input; with those
    // defaults the first test below shows four arrows and both the Today and Clear buttons.
    TcxCalendarLayout::Input in;
    in.fontSize = 8;
    in.digitWidth = 7;
    in.digitHeight = 13;
    in.buttonTextHeight = 13;
    in.weekNumberWidth = 8;
    in.widestButtonCaption = 30;
    in.maxMonthWidth = 60;
    in.maxYearWidth = 28;
    return in;
}

} // namespace

// Each value follows from the sample. The day area is 7 columns of 21 between two 14-pixel side
// strips: 14 + 7 * 21 = 161, and 161 + 14 = 175 for the grid width. The grid starts one pixel
// under the 18-pixel header, at 19, and runs 16 for the weekday row, 6 rows of 15 and one more
// pixel, to 126. Adding the 30-pixel bottom area gives the height of 156.
TEST(CalendarLayout, MetricsSizeAndRectanglesOfTheDefaultCalendar) {
    const TcxCalendarLayout l(sampleInput());
    EXPECT_EQ(l.columnWidth(), 21);
    EXPECT_EQ(l.sideWidth(), 14);
    EXPECT_EQ(l.rowHeight(), 15);
    EXPECT_EQ(l.headerHeight(), 18);
    EXPECT_EQ(l.weekdayRowHeight(), 16);
    EXPECT_EQ(l.buttonWidth(), 51);
    EXPECT_EQ(l.buttonHeight(), 21);
    EXPECT_EQ(l.halfFontSize(), 4);
    EXPECT_EQ(l.bottomHeight(), 30);
    EXPECT_EQ(l.gridWidth(), 175);
    EXPECT_EQ(l.width(), 175);
    EXPECT_EQ(l.height(), 156);
    EXPECT_EQ(l.horizontalOffset(), 0);

    // Rectangles are left, top, right, bottom with the right and bottom edges outside, as the hit
    // tests below confirm. This arrow is therefore 19 wide and 17 high, one less than the header.
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arPrevMonth), (TRect{0, 0, 19, 17}));
    // free = 175 - 60 - 28 - 84 + 8 = 11; x = 11 * 60 / 88 + 60 + 19 = 86.
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arNextMonth), (TRect{86, 0, 105, 17}));
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arPrevYear), (TRect{105, 0, 124, 17}));
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arNextYear), (TRect{156, 0, 175, 17}));
    EXPECT_EQ(l.monthCaptionRect(), (TRect{19, 0, 86, 18}));
    EXPECT_EQ(l.yearCaptionRect(), (TRect{124, 0, 156, 18}));
    EXPECT_EQ(l.headerRect(), (TRect{0, 0, 175, 18}));
    EXPECT_EQ(l.gridRect(), (TRect{0, 19, 175, 126}));
    EXPECT_EQ(l.dayArea(), (TRect{14, 35, 161, 125}));
    // The last cell is column 6 of row 5: left 14 + 6 * 21 = 140, top 35 + 5 * 15 = 110. Its
    // bottom edge is the separator line at 125.
    EXPECT_EQ(l.cellRect(6, 5), (TRect{140, 110, 161, 125}));
    EXPECT_EQ(l.bottomSeparatorY(), 125);
    // Buttons are one pixel wider than buttonWidth (51 + 1 = 52) and start four pixels under the
    // grid's bottom edge at 126.
    EXPECT_EQ(l.todayButtonRect(), (TRect{24, 130, 76, 151}));
    EXPECT_EQ(l.clearButtonRect(), (TRect{100, 130, 152, 151}));
}

// Each block changes one option of the sample and checks only what that option moves.
TEST(CalendarLayout, OptionVariants) {
    {
        SCOPED_TRACE("two arrows, raised");
        auto in = sampleInput();
        in.arrowsForYear = false;
        in.flat = false;
        const TcxCalendarLayout l(in);
        EXPECT_EQ(l.arrowCount(), 2);
        // Raised arrows are inset one pixel on every side. With only the month arrows, the caption
        // fills everything between them, 20 to 155, and its hit rectangle shares the arrows'
        // vertical inset.
        EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arPrevMonth), (TRect{1, 1, 20, 17}));
        EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arNextMonth), (TRect{155, 1, 174, 17}));
        EXPECT_EQ(l.monthCaptionRect(), (TRect{20, 0, 155, 18}));
        EXPECT_EQ(l.monthCaptionHitRect(), (TRect{20, 1, 155, 17}));
    }
    {
        SCOPED_TRACE("Office 11 painter: margins, one pixel less header, two more height");
        auto in = sampleInput();
        in.office11 = true;
        const TcxCalendarLayout l(in);
        // The header sits two pixels down and the arrows two pixels in from either edge.
        EXPECT_EQ(l.headerHeight(), 17);
        EXPECT_EQ(l.height(), 157);
        EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arPrevMonth), (TRect{2, 2, 21, 18}));
        EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arNextYear), (TRect{154, 2, 173, 18}));
        EXPECT_EQ(l.headerRect(), (TRect{0, 2, 175, 19}));
        EXPECT_EQ(l.gridRect().top, 20);
    }
    {
        SCOPED_TRACE("week numbers widen the grid");
        auto in = sampleInput();
        in.weekNumbers = true;
        const TcxCalendarLayout l(in);
        // The week-number column adds 13 pixels, 175 + 13 = 188, and moves the first day column
        // from 14 to 27. Its cells are weekNumberWidth (8) wide and start at the side strip. Row 1
        // spans 50 to 65, the second day row.
        EXPECT_EQ(l.gridWidth(), 188);
        EXPECT_EQ(l.dayArea().left, 27);
        EXPECT_EQ(l.weekNumberRect(1), (TRect{14, 50, 22, 65}));
    }
    {
        SCOPED_TRACE("no buttons: no bottom area");
        auto in = sampleInput();
        in.todayVisible = in.clearVisible = false;
        const TcxCalendarLayout l(in);
        // With no button shown, the width is just the 21 that buttonWidth adds to the widest
        // caption, and the grid's bottom edge becomes the calendar's.
        EXPECT_EQ(l.buttonWidth(), 21);
        EXPECT_EQ(l.height(), 126);
        EXPECT_TRUE(l.todayButtonRect().isEmpty());
    }
    {
        SCOPED_TRACE("one button is centred");
        auto in = sampleInput();
        in.clearVisible = false;
        const TcxCalendarLayout l(in);
        // A lone button is centred at (175 - 51) / 2 = 62 and again spans 52 pixels.
        EXPECT_EQ(l.todayButtonRect(), (TRect{62, 130, 114, 151}));
    }
}

// Two buttons need 21 + 2 * (81 + 21) = 225 pixels, more than the 175 of the grid, so the width
// becomes 225. The arrows, grid and day area all move right by (225 - 175) / 2 = 25, while the
// header band spans the full width.
TEST(CalendarLayout, AButtonRowWiderThanTheGridCentresTheContent) {
    auto in = sampleInput();
    in.widestButtonCaption = 60; // BW 81: row 21 + 2 * 102 = 225
    const TcxCalendarLayout l(in);
    EXPECT_EQ(l.width(), 225);
    EXPECT_EQ(l.horizontalOffset(), 25);
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arPrevMonth), (TRect{25, 0, 44, 17}));
    EXPECT_EQ(l.arrowRect(TcxCalendarLayout::arNextYear), (TRect{181, 0, 200, 17}));
    EXPECT_EQ(l.headerRect(), (TRect{0, 0, 225, 18}));
    EXPECT_EQ(l.gridRect(), (TRect{25, 19, 200, 126}));
    EXPECT_EQ(l.dayArea(), (TRect{39, 35, 186, 125}));
    // Each button is 81 + 1 = 82 wide and placed across the whole 225-pixel row rather than
    // shifted with the grid.
    EXPECT_EQ(l.todayButtonRect(), (TRect{21, 130, 103, 151}));
    EXPECT_EQ(l.clearButtonRect(), (TRect{123, 130, 205, 151}));
}

// A point exactly on a right or bottom edge belongs to the next region, so the cases probe both
// sides of each boundary. For example, (34, 49) is the last pixel of cell 0,0 and (35, 50) the
// first of cell 1,1.
TEST(CalendarLayout, HitTesting) {
    const TcxCalendarLayout l(sampleInput());
    struct Case {
        QPoint p;
        TcxCalendarHit hit;
    };
    const Case cases[] = {
        {{5, 5}, {chpPrevMonth}},     {{90, 5}, {chpNextMonth}},
        {{110, 5}, {chpPrevYear}},    {{174, 16}, {chpNextYear}},
        {{50, 5}, {chpMonthCaption}}, {{140, 5}, {chpYearCaption}},
        {{5, 17}, {chpNone}},  // below the arrow, left of the caption
        {{50, 18}, {chpNone}}, // between header and grid
        {{50, 20}, {chpWeekdayRow}},  {{14, 35}, {chpDay, 0, 0}},
        {{34, 49}, {chpDay, 0, 0}},   {{35, 50}, {chpDay, 1, 1}},
        {{160, 124}, {chpDay, 6, 5}}, {{161, 40}, {chpNone}},  // right side strip
        {{13, 40}, {chpNone}},                                 // left side strip
        {{100, 125}, {chpNone}},      {{100, 140}, {chpNone}}, // button row belongs to the buttons
        {{175, 5}, {chpNone}},        {{-1, 5}, {chpNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x() << "," << c.p.y());
        EXPECT_EQ(l.hitTest(c.p), c.hit);
    }
    auto in = sampleInput();
    in.weekNumbers = true;
    const TcxCalendarLayout withWeeks(in);
    // Only the part is compared for a week-number hit, not its column or row.
    EXPECT_EQ(withWeeks.hitTest({16, 40}).part, chpWeekNumbers);
    EXPECT_EQ(withWeeks.hitTest({27, 40}), (TcxCalendarHit{chpDay, 0, 0}));
}

class CalendarWidgetLayout : public calendar_test::CalendarFixture {};

// The popup is measured from its real font, so the test stops early unless the font found has a
// 7-pixel digit, as the pinned DejaVu Sans does.
TEST_F(CalendarWidgetLayout, SizesComeFromThePinnedFont) {
    TcxPopupCalendar c;
    c.setFont(calendar_test::calendarFont());
    const QFontMetrics fm(c.font());
    ASSERT_EQ(fm.horizontalAdvance(QStringLiteral("0")), 7) << "DejaVu Sans at 11 pixels";
    const auto& l = c.layout();
    EXPECT_EQ(l.input().fontSize, 8); // 11 pixels at 96 dpi
    EXPECT_EQ(l.input().digitHeight, 13);
    EXPECT_EQ(l.columnWidth(), 21);
    EXPECT_EQ(l.rowHeight(), 15);
    EXPECT_EQ(l.bottomHeight(), 30);
    // The button width is the wider of the two default captions plus 21, the same rule the sample
    // expresses with a caption of 30 and a width of 51.
    const int bw = std::max(fm.horizontalAdvance(QStringLiteral("Today")),
                            fm.horizontalAdvance(QStringLiteral("Clear"))) +
                   21;
    EXPECT_EQ(l.buttonWidth(), bw);
    // The calendar takes the larger of the grid width and the button row, which is 21 plus two
    // buttons each followed by 21.
    EXPECT_EQ(c.size(), QSize(std::max(175, 21 + 2 * (bw + 21)), 156));
    EXPECT_EQ(c.sizeHint(), c.size());
    EXPECT_EQ(c.todayButton()->geometry(), l.todayButtonRect().toQRect());
    EXPECT_EQ(c.clearButton()->geometry(), l.clearButtonRect().toQRect());

    // The size follows the settings and cannot be changed from outside.
    c.setWeekNumbers(true);
    EXPECT_EQ(c.width(), l.gridWidth());
    EXPECT_GT(c.width(), 175);
    // The resize does not stick: the widget keeps the size CalcSize derives from its settings.
    c.resize(400, 400);
    EXPECT_EQ(c.size(), c.CalcSize());
    // An empty button set drops the bottom area, leaving the 126 of the grid, and hides the Today
    // button.
    c.setDateButtons({});
    EXPECT_EQ(c.height(), 126);
    EXPECT_FALSE(c.todayButton()->isVisibleTo(&c));
}
