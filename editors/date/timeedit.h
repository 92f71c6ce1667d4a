// The time editor of the calendar's date-and-time kind: a masked editor whose
// text is a time of day in one of three formats (hours, hours and minutes, or
// hours, minutes and seconds; 24-hour or with the locale's AM/PM designators),
// typed through the time character rule (timecharrule.h) and stepped with Up,
// Down, Page Up and Page Down by the item under the caret.
// Covered by tests/editors_date/timeedit_test.cpp.
#pragma once

#include "editors/date/timecharrule.h"
#include "editors/mask/maskedit.h"
#include "editors/mask/maskeditstandardmode.h"

enum TcxTimeEditTimeFormat { tfHourMinSec, tfHourMin, tfHour };

// Texts, masks and items of the time formats.
namespace timeformat {

// "hh:nn:ss", "hh:nn ampm", ... in the runtime pattern language.
QString textFormat(TcxTimeEditTimeFormat format, bool use24Hour);
// The classic edit mask ("00:00:00;1;0", ...). The 12-hour masks end in one
// required-or-optional character per designator character of the current
// locale, read from the runtime format settings.
QString editMask(TcxTimeEditTimeFormat format, bool use24Hour);
// Reads the 12-hour masks again from the current locale. editMask does so by
// itself at first use and whenever the runtime format settings have moved on.
void rebuildMasks();
// The time item under a position (counted from 1) of the text.
TcxTimeItem itemAt(TcxTimeEditTimeFormat format, bool use24Hour, int position);
// The text of a time of day (the fraction of t), without trailing spaces.
QString formatTime(TcxTimeEditTimeFormat format, bool use24Hour, double t);
// Reads a text in the format back into seconds of the day; false when the
// text does not hold one.
bool parseTime(TcxTimeEditTimeFormat format, bool use24Hour, const QString& text, int& seconds);

} // namespace timeformat

// The classic mask mode of the time editor: '0' is the blank of the digits,
// the designator positions have none, and a typed character must also pass
// the time character rule of the item under it.
class TcxTimeEditMaskMode : public TcxMaskEditStandardMode {
public:
    TcxTimeEditMaskMode(IcxMaskTextTarget* editor, TcxTimeEditTimeFormat format, bool use24Hour);

    QChar BlankAt(int position) const override;
    bool KeyChar(QChar& c) override;

private:
    TcxTimeEditTimeFormat m_format;
    bool m_use24Hour;
};

class TcxTimeEditProperties : public TcxCustomMaskEditProperties {
public:
    TcxTimeEditProperties();

    TcxTimeEditTimeFormat TimeFormat() const { return m_timeFormat; }
    void setTimeFormat(TcxTimeEditTimeFormat value);
    bool Use24HourFormat() const { return m_use24HourFormat; }
    void setUse24HourFormat(bool value);
    bool Circular() const { return m_circular; }
    void setCircular(bool value) { set(m_circular, value); }
    int Increment() const { return m_increment; }
    void setIncrement(int value) { set(m_increment, value); }
    int LargeIncrement() const { return m_largeIncrement; }
    void setLargeIncrement(int value) { set(m_largeIncrement, value); }
    bool AutoCorrectHours() const { return m_autoCorrectHours; }
    void setAutoCorrectHours(bool value) { set(m_autoCorrectHours, value); }
    bool ShowDate() const { return m_showDate; }
    void setShowDate(bool value) { set(m_showDate, value); }
    bool UseTimeFormatWhenUnfocused() const { return m_useTimeFormatWhenUnfocused; }
    void setUseTimeFormatWhenUnfocused(bool value) { set(m_useTimeFormatWhenUnfocused, value); }
    bool UseCtrlIncrement() const { return m_useCtrlIncrement; }
    void setUseCtrlIncrement(bool value) { set(m_useCtrlIncrement, value); }

    // Puts the mask of the format in force again (after a locale change).
    void refreshMask();

    // The time of day of an edit value, in seconds 0..86399. A string that is
    // no time gives the current time; a value of another kind raises
    // EcxEditError("Could not convert to time").
    int secondsOf(const TcxEditValue& value) const;

    std::unique_ptr<TcxMaskEditCustomMode> CreateMode(TcxEditMaskKind kind,
                                                      IcxMaskTextTarget* editor) const override;
    QString FormatDisplayValue(const TcxEditValue& value, bool focused) const override;
    void CheckDisplayValue(QString& displayValue, QString& errorText, TcxCustomEdit& editor,
                           bool& error) override;
    void Assign(const TcxCustomEditProperties& source) override;

private:
    TcxTimeEditTimeFormat m_timeFormat = tfHourMinSec;
    bool m_use24HourFormat = true;
    bool m_circular = false;
    int m_increment = 1;
    int m_largeIncrement = 10;
    bool m_autoCorrectHours = true;
    bool m_showDate = false;
    bool m_useTimeFormatWhenUnfocused = true;
    bool m_useCtrlIncrement = false;
};

class TcxTimeEdit : public TcxCustomMaskEdit {
    Q_OBJECT
public:
    explicit TcxTimeEdit(QWidget* parent = nullptr);
    ~TcxTimeEdit() override;

    TcxTimeEditProperties& Properties() {
        return static_cast<TcxTimeEditProperties&>(TcxCustomEdit::Properties());
    }
    const TcxTimeEditProperties& Properties() const {
        return static_cast<const TcxTimeEditProperties&>(TcxCustomEdit::Properties());
    }
    TcxTimeEditProperties& ActiveProperties() const {
        return static_cast<TcxTimeEditProperties&>(TcxCustomEdit::ActiveProperties());
    }

    // The time of day as a fraction of a day: the typed text while the user
    // edits, else the value (with what the format does not show).
    double Time() const;
    // Stores the fraction of t as the editor's value.
    void setTime(double t);

    // Up/Down by Increment, Page Up/Down by LargeIncrement, on the item under
    // the caret; the item is selected again afterwards. Answers false when
    // editing is not allowed.
    bool step(int count);

    // The width the editor needs to show the time 0 and the height of one line.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The shown time changed (typed, stepped or set).
    void timeChanged();

protected:
    TcxEditValue ParseDisplayValue(const QString& text, bool focused) override;
    bool KeyDown(QKeyEvent* event) override;

private:
    int seconds() const;
    int caretPosition() const;
};
