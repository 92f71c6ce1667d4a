// The month calendar control of the date field's drop-down: a header with the
// month and year captions and the navigation arrows, the weekday row, the 6 x 7
// grid of days with optional week numbers, and the date buttons "Today", "Now",
// "Clear" and "OK". The date-and-time kind adds a title with the picked moment
// and a time part: a time editor and an analogue clock beside the grid.
// The geometry lives in TcxCalendarLayout and the dates in TcxCalendarDates;
// this widget turns Qt events into calls on them and paints through the
// painter of its look-and-feel, or through the current QStyle when the look's
// native style is on. The class is written in three files by job:
// calendar.cpp (construction, settings, layout and state), calendarinput.cpp
// (mouse, keyboard and the date buttons) and calendarpaint.cpp.
// Covered by tests/editors_date/calendar_widget_test.cpp (painting through its cell
// colour cases), calendar_datetime_test.cpp and calendar_layout_test.cpp.
#pragma once

#include "editors/date/calendardates.h"
#include "editors/date/calendarlayout.h"
#include "editors/date/clock.h"
#include "editors/date/timeedit.h"
#include "lookandfeel/button.h"
#include "lookandfeel/enumset.h"
#include "lookandfeel/lookandfeel.h"
#include "platform/feedback.h"
#include "platform/syscolors.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class TcxMonthListBox;

enum TDateButton { btnClear, btnNow, btnToday, btnOk };
enum TcxCalendarKind { ckDate, ckDateTime };
using TDateButtons = lookandfeel::TEnumSet<TDateButton>;

// Close reasons a calendar asks its drop-down for.
enum TcxCalendarCloseReason {
    ccrNone = 0,
    ccrTab = 1,
    ccrToggle = 2,
    ccrCancel = 3,
    ccrAccept = 4
};

class TcxCustomCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TcxCustomCalendar(QWidget* parent = nullptr);
    ~TcxCustomCalendar() override;

    bool ArrowsForYear() const { return m_arrowsForYear; }
    void setArrowsForYear(bool value);
    TDateButtons DateButtons() const { return m_dateButtons; }
    void setDateButtons(TDateButtons value);
    bool Flat() const { return m_flat; }
    void setFlat(bool value);
    bool WeekNumbers() const { return m_weekNumbers; }
    void setWeekNumbers(bool value);
    bool YearsInMonthList() const { return m_yearsInMonthList; }
    void setYearsInMonthList(bool value);
    platform::TColor Color() const { return m_color; }
    void setColor(platform::TColor value);
    lookandfeel::TcxLookAndFeel& LookAndFeel() { return m_lookAndFeel; }
    TcxCalendarKind Kind() const { return m_kind; }
    void setKind(TcxCalendarKind value);
    // The time editor's format, set by the owner.
    TcxTimeEditTimeFormat TimeFormat() const;
    void setTimeFormat(TcxTimeEditTimeFormat value);
    bool Use24HourFormat() const;
    void setUse24HourFormat(bool value);
    // The time editor's time of day (a fraction of a day); the owner sets it
    // from its date when the drop-down opens.
    double Time() const;
    void setTime(double value);
    // What a pick hands the owner: the selected day, and with the date-and-time
    // kind the time editor's time added (subtracted for a negative day);
    // NullDate when no date is selected. datePicked carries this value.
    TDateTime PickedDateTime() const;

    TDateTime FirstDate() const { return m_dates.firstDate(); }
    TDateTime SelectedDate() const { return m_dates.selectedDate(); }
    virtual void SetFirstDate(TDateTime date);
    // Selects a date (NullDate for none); the owner and the keys bring its
    // month into view, a mouse selection does not.
    virtual void SetSelectedDate(TDateTime date, bool bringIntoView = true);
    // Picks a day as Enter does: selects it, tells the owner and asks to
    // close. A screen reader's action on a day cell comes here.
    void pickDay(TDateTime day);

    // The drop-down frame's view of the calendar.
    void setDate(double date) { SetSelectedDate(date, true); }
    double date() const { return SelectedDate(); }

    TDateTime GridStart() const { return m_dates.gridStart(); }
    TDateTime GridEnd() const { return m_dates.gridEnd(); }
    TDateTime LastDayOfMonth() const { return m_dates.lastDayOfMonth(); }
    // The date of the day cell under a point, NullDate elsewhere.
    virtual TDateTime DateAtPoint(QPoint point) const;
    QSize CalcSize() const { return {m_layout.width(), m_layout.height()}; }
    virtual void Recalculate();

    const TcxCalendarLayout& layout() const { return m_layout; }
    const TcxCalendarDates& dates() const { return m_dates; }
    // The day a navigation key moves the selection to. Right to left, Left
    // goes forward and Right back, as the week runs.
    std::optional<TDateTime> keyTarget(const QKeyEvent* event) const;
    // 0 none, 1 month caption, 2 year caption.
    int hotCaption() const { return m_hotCaption; }
    bool isRepeating() const { return m_repeatTimer.isActive(); }
    TcxButton* todayButton() const { return m_buttons[TcxCalendarLayout::lbToday]; }
    TcxButton* nowButton() const { return m_buttons[TcxCalendarLayout::lbNow]; }
    TcxButton* clearButton() const { return m_buttons[TcxCalendarLayout::lbClear]; }
    TcxButton* okButton() const { return m_buttons[TcxCalendarLayout::lbOk]; }
    TcxTimeEdit* timeEdit() const { return m_timeEdit; }
    TcxClock* clock() const { return m_clock; }
    TcxMonthListBox* monthList() const { return m_monthList.get(); }
    bool isMonthListShowing() const;
    // Press-and-drag unless ArrowsForYear is on and YearsInMonthList off.
    bool isMonthListClickMode() const { return m_arrowsForYear && !m_yearsInMonthList; }
    // The repeat timer's tick, also for tests that cannot wait for the timer.
    void repeatTick();

    QSize sizeHint() const override { return CalcSize(); }
    QSize minimumSizeHint() const override { return CalcSize(); }

signals:
    // The user picked a date (NullDate after "Clear"); with the date-and-time
    // kind it carries the time of day as well (PickedDateTime).
    void datePicked(double date);
    // "Clear" was pressed; datePicked(NullDate) follows.
    void clearPressed();

protected:
    virtual void UpdateHotCaption(QPoint pos);
    virtual void RequestClose(int reason);
    void setHotCaption(int value);
    void repaintDayArea();
    lookandfeel::TcxLookAndFeelPainterClass painter() const;
    bool isOffice11() const;
    void openMonthList();

    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buttonClicked(TDateButton tag);
    void updateButtons();
    void timeChanged();
    bool nativeLook() const { return m_lookAndFeel.NativeStyle(); }
    void paintHeaderBand(QPainter& canvas, const lookandfeel::TRect& r) const;
    void paintTitle(QPainter& canvas) const;
    void paintBottomArea(QPainter& canvas) const;
    TcxCalendarLayout::Input layoutInput() const;
    int fontSizePoints() const;
    QFont weekNumberFont() const;
    void paintHeader(QPainter& canvas) const;
    void paintGrid(QPainter& canvas) const;

    TcxCalendarDates m_dates;
    TcxCalendarLayout m_layout;
    lookandfeel::TcxLookAndFeel m_lookAndFeel;
    platform::RepeatTimer m_repeatTimer;
    std::unique_ptr<TcxMonthListBox> m_monthList;
    // Indexed by TcxCalendarLayout::lbToday .. lbOk.
    std::array<TcxButton*, 4> m_buttons{};
    TcxTimeEdit* m_timeEdit = nullptr;
    TcxClock* m_clock = nullptr;
    TcxCalendarKind m_kind = ckDate;
    bool m_arrowsForYear = true;
    TDateButtons m_dateButtons{btnClear, btnToday};
    bool m_flat = true;
    bool m_weekNumbers = false;
    bool m_yearsInMonthList = true;
    platform::TColor m_color = platform::clWindow;
    int m_hotCaption = 0;
    QPoint m_mousePos{-1, -1};
    bool m_leftDown = false;
};
