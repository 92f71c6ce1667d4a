// The month calendar's painting: the date-and-time kind's title, the header
// with its arrows and captions, the grid of weekday letters, week numbers and
// days, and the time part's bottom area, through the look-and-feel's painter
// or the current QStyle. Covered by tests/editors_date/calendar_widget_test.cpp
// (its cell colour cases), calendar_colours_test.cpp, calendar_datetime_test.cpp
// and nativelook_test.cpp.
#include "editors/date/calendar.h"

#include "dates/datecaptions.h"
#include "dates/datetext.h"
#include "dates/formatcontroller.h"
#include "lookandfeel/contrast.h"
#include "platform/locale.h"
#include "platform/shownform.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using lookandfeel::TcxCustomLookAndFeelPainter;
using lookandfeel::TRect;
using namespace platform;

namespace {

// The frame colour of today's cell. paintGrid never uses it directly: it passes it through
// readableOn together with the calendar colour, so the frame can come out lighter on a dark
// background.
constexpr TColor kTodayFrameColor = rgbColor(128, 0, 0);

QColor rgb(TColor c) {
    return colorToRgb(c);
}

// Draws a one-pixel line as a filled rectangle from row y to y + 1, so x2 is a right edge in the
// same sense as a TRect's right, as in hLine(header.left, header.right, ...).
void hLine(QPainter& canvas, int x1, int x2, int y, TColor color) {
    TcxCustomLookAndFeelPainter::fillRect(canvas, {x1, y, x2, y + 1}, color);
}

} // namespace

// Later steps paint over earlier ones. The background fill comes first so any gap between the
// parts shows the calendar colour. Only the date-and-time kind has a title and a bottom area, and
// its bottom area is painted after the grid; the date kind draws its button separator in
// paintGrid.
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

// initFrom takes the widget's palette, direction and enabled state. OnlyOneSection makes the style
// draw a standalone section with no neighbours. The native look uses this for both the title and
// the header.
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

// The text is the picked date formatted by DateToText and shown in the current locale's form. When
// the flat look draws its bottom line, or the raised look its 3D frame, the text rectangle shrinks
// by that edge so the centred text stays off it.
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
    // With no picked date the band is painted but left without text.
    const TDateTime picked = PickedDateTime();
    if (picked == NullDate)
        return;
    canvas.setFont(font());
    canvas.setPen(textColor);
    canvas.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine,
                    platform::ShownForm::ofLocale(platform::currentLocale())
                        .shown(DateToText(false, true, false, picked)));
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
        // Only the flat date kind outside Office11 paints the arrow in a rectangle one pixel
        // shorter at the top and bottom; the other looks use the full arrow rectangle.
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
    // Captions are identified as 1 for the month and 2 for the year, matched against m_hotCaption
    // to pick the hot-light colour. Without year arrows, month and year share one caption, 1.
    // Every caption loses its bottom pixel, and it also loses its top pixel when the look is not
    // flat or the kind is date-and-time.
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

    // In the native look the style's header section draws its own edges, so none of the frames
    // below are drawn.
    if (native)
        return;
    // The look decides the edge. Raised gets a 3D frame. Flat date-and-time gets a one-pixel
    // frame, in the calendar colour under Office11. Flat Office11 covers two rows above the header
    // and the header's outer two pixels at the sides and bottom with the calendar colour. Any
    // other flat look gets a dark line on the header's last row.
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

// The top line uses the painter's default frame colour, with clBtnText when that is clDefault. The
// rest of the area is then filled, inside a 3D frame when the look is not flat. The vertical
// separator is drawn after the fill, from the grid's top to one pixel above the time editor's
// bottom.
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
    // Two lines, shadow and then window colour one row lower, sit two rows above the weekday row's
    // end. They span only the day area, so the week-number column has no such lines.
    const int separatorY = grid.top + m_layout.weekdayRowHeight() - 2;
    for (int c = 0; c < 7; ++c) {
        // Columns start at the locale's first weekday. WeekDayLetter takes 1..7 with Sunday as 7,
        // so with weekStart 1, column 6 gives (1 + 6) % 7 = 0, which becomes 7.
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
    // Each row's week number is that of its first column's date, so a row whose first cell is not
    // a valid date gets no number. The number's digits are put in the locale's digit form. The
    // normal font is restored afterwards for the day numbers.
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
            canvas.drawText(
                m_layout.weekNumberRect(row).toQRect(),
                Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                platform::withDigits(QString::number(week), platform::currentLocale().digits));
        }
        canvas.setFont(font());
    }

    const TDateTime today = TcxCalendarDates::today();
    const TDateTime selected = m_dates.selectedDate();
    // With no selection, today's cell is highlighted instead. Otherwise the time is stripped, so a
    // date-and-time selection still matches the cell's date.
    const TDateTime selectedDay = selected == NullDate ? today : DatePart(selected);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const TDateTime d = m_dates.cellDate(col, row);
            TRect r = m_layout.cellRect(col, row);
            // Today's frame takes the cell's outer pixel, and the fill and the number go inside
            // it.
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
            // Selection wins over the grey of days outside the displayed month. An invalid date
            // still gets its background fill but no number.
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
