// The date field: a masked drop-down editor whose committed value is a date
// or null. The input kind decides the mask (by default the locale's
// regular-expression date mask with literal completion, which also admits
// the smart words with day offsets). Typed text becomes the value at the
// core's commit points (Enter, leaving the field); text that is not a date is
// refused with "Invalid Date" (or replaced by today or null, as DateOnError
// says), a date outside an active MinDate/MaxDate with "Value out of bounds".
// With the date kind and SaveTime a time of day is kept across dates typed
// without one. The date-and-time kind types a time after the date, through
// the regular-expression mask or the classic mask (whose time positions follow
// the time character rule); outside the Gregorian calendars the input is
// standard, without a mask. The drop-down shows the month calendar (with its
// time part for the date-and-time kind) set up from the settings on every
// opening; a pick becomes the value at once.
// Covered by tests/editors_date/dateedit_value_test.cpp, dateedit_commit_test.cpp,
// dateedit_mask_test.cpp, dateedit_calendar_test.cpp, dateedit_property_test.cpp,
// dateedit_datetime_test.cpp, tests/app and tests/e2e/datetime_e2e_test.cpp.
#pragma once

#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "editors/date/calendar.h"
#include "editors/date/dropdownpopupedit.h"

#include <functional>

class TcxPopupCalendar;
class TcxCustomDateEdit;

enum TcxInputKind { ikStandard, ikMask, ikRegExpr };
enum TDateOnError { deNoChange, deToday, deNull };

class TcxDateEditPropertiesValues : public TcxTextEditPropertiesValues {
public:
    using TcxTextEditPropertiesValues::TcxTextEditPropertiesValues;
    bool DateButtons() const { return m_dateButtons; }
    void setDateButtons(bool v) { setFlag(m_dateButtons, v); }
    bool InputKind() const { return m_inputKind; }
    void setInputKind(bool v) { setFlag(m_inputKind, v); }
    bool MinDate() const { return MinValue(); }
    void setMinDate(bool v) { setMinValue(v); }
    bool MaxDate() const { return MaxValue(); }
    void setMaxDate(bool v) { setMaxValue(v); }
    void RestoreDefaults() override;
    void Assign(const TcxCustomEditPropertiesValues& source) override;

private:
    friend class TcxCustomDateEditProperties;
    bool m_dateButtons = false;
    bool m_inputKind = false;
};

class TcxCustomDateEditProperties : public TcxCustomPopupEditProperties,
                                    private IcxFormatControllerListener {
public:
    TcxCustomDateEditProperties();
    ~TcxCustomDateEditProperties() override;

    TcxDateEditPropertiesValues& AssignedValues() override;

    bool ArrowsForYear() const { return m_arrowsForYear; }
    void setArrowsForYear(bool v) { set(m_arrowsForYear, v); }
    // Computed default until assigned: Clear and Today (date kind), Clear and Now.
    TDateButtons DateButtons() const;
    void setDateButtons(TDateButtons v);
    TDateOnError DateOnError() const { return m_dateOnError; }
    void setDateOnError(TDateOnError v) { set(m_dateOnError, v); }
    // Standard outside the Gregorian calendars; else the assigned kind, or
    // regular expression (date kind) / classic mask (date and time).
    TcxInputKind InputKind() const;
    void setInputKind(TcxInputKind v);
    TcxCalendarKind Kind() const { return m_kind; }
    void setKind(TcxCalendarKind v) { set(m_kind, v); }
    bool SaveTime() const { return m_saveTime; }
    void setSaveTime(bool v) { set(m_saveTime, v); }
    bool ShowTime() const { return m_showTime; }
    void setShowTime(bool v) { set(m_showTime, v); }
    bool WeekNumbers() const { return m_weekNumbers; }
    void setWeekNumbers(bool v) { set(m_weekNumbers, v); }
    bool YearsInMonthList() const { return m_yearsInMonthList; }
    void setYearsInMonthList(bool v) { set(m_yearsInMonthList, v); }
    // 0 is no bound.
    double MinDate() const { return assigned().MinValue() ? m_minDate : 0.0; }
    void setMinDate(double v);
    double MaxDate() const { return assigned().MaxValue() ? m_maxDate : 0.0; }
    void setMaxDate(double v);
    // A non-zero bound is active; both only when MaxDate > MinDate.
    bool MinDateActive() const;
    bool MaxDateActive() const;

    // The text that counts as no date. While editing over the generated
    // classic date-and-time mask: a blank date with an untouched (zero) time.
    QString EmptyText(bool editing) const;
    // Kind date and time with classic mask input over the generated mask.
    bool UsesGeneratedDateTimeMask() const;
    // The date edit's own classic mode for emkStandard.
    std::unique_ptr<TcxMaskEditCustomMode> CreateMode(TcxEditMaskKind kind,
                                                      IcxMaskTextTarget* editor) const override;
    // Whether a value's time of day stays in its text.
    bool NeedsTime(double value, bool editing) const;
    // The edit text of a date (validation's normal form).
    QString EditTextOfDate(double date) const;
    // Text to date: null for the blank and empty texts; the plain conversion;
    // today for a failure with deToday. No saved time.
    TcxEditValue TextToValue(const QString& text, bool editing) const;

    QString FormatDisplayValue(const TcxEditValue& value, bool focused) const override;
    void CheckDisplayValue(QString& displayValue, QString& errorText, TcxCustomEdit& editor,
                           bool& error) override;
    void Assign(const TcxCustomEditProperties& source) override;

protected:
    void BeforeAnnounce() override;

private:
    const TcxDateEditPropertiesValues& assigned() const {
        return static_cast<const TcxDateEditPropertiesValues&>(
            TcxCustomEditProperties::AssignedValues());
    }
    void FormatChanged() override;
    // Sets MaskKind and EditMask from the effective input kind.
    void ApplyMaskRule();

    bool m_arrowsForYear = true;
    TDateButtons m_dateButtons;
    TDateOnError m_dateOnError = deNoChange;
    TcxInputKind m_inputKind = ikRegExpr;
    TcxCalendarKind m_kind = ckDate;
    bool m_saveTime = true;
    bool m_showTime = true;
    bool m_weekNumbers = false;
    bool m_yearsInMonthList = true;
    double m_minDate = 0.0;
    double m_maxDate = 0.0;
};

class TcxDateEditProperties : public TcxCustomDateEditProperties {};

class TcxCustomDateEdit : public TcxCustomPopupEdit {
    Q_OBJECT
public:
    explicit TcxCustomDateEdit(QWidget* parent = nullptr);
    ~TcxCustomDateEdit() override;

    TcxCustomDateEditProperties& Properties() {
        return static_cast<TcxCustomDateEditProperties&>(TcxCustomEdit::Properties());
    }
    const TcxCustomDateEditProperties& Properties() const {
        return static_cast<const TcxCustomDateEditProperties&>(TcxCustomEdit::Properties());
    }
    TcxCustomDateEditProperties& ActiveProperties() const {
        return static_cast<TcxCustomDateEditProperties&>(TcxCustomEdit::ActiveProperties());
    }

    // The committed date; null reads as the null date. Reading has no side effects.
    double Date() const;
    // The null date stores null; a date without a time of day takes the saved
    // time (date kind with SaveTime); a date with one stores it as it is.
    void setDate(double value);
    // The time of day kept across dates typed without one.
    double SavedTime() const { return m_savedTime; }

    // Commits the shown text as the core does on Enter: true when it was valid
    // (or nothing was typed); an invalid text is raised as EcxEditValidationError
    // after the focus went back to the field.
    bool validateEdit();

    // The drop-down's content. The field takes it over: it lives in the
    // drop-down window, hidden between drop-downs, and is freed with the field.
    void setPopupContent(QWidget* content);
    // Makes the content on the first drop-down when none was given.
    void setPopupContentFactory(std::function<QWidget*(TcxCustomDateEdit*)> factory) {
        m_contentFactory = std::move(factory);
    }
    // The date the field held when the drop-down last opened (the null date before).
    double DropDownDate() const { return m_dropDownDate; }
    // The calendar's pick: the date (with the date kind and SaveTime the
    // drop-down date's time of day, with the date-and-time kind the time
    // editor's time) becomes the value at once, the text is selected, the field counts as
    // changed since it was entered; the close reason becomes accept.
    void AcceptCalendarDate(double date);
    // The display text of a date picked in the calendar.
    QString CalendarDateText(double date) const;
    // Creates the month calendar and wires it to this field.
    TcxPopupCalendar* MakePopupCalendar();
    TcxPopupCalendar* Calendar() const { return m_calendar; }

signals:
    // Each drop-down, before the window is sized: a content other than the
    // month calendar sets itself up for this date and takes its size.
    void popupContentSetup(double dropDownDate);

protected:
    TcxCustomDateEdit(QWidget* parent, std::unique_ptr<TcxCustomDateEditProperties> properties);

    TcxEditValue ParseDisplayValue(const QString& text, bool focused) override;
    // The mask shapes the text only while the field is focused or validating.
    bool ShownTextThroughMask() const override { return Focused() || IsVerifying(); }
    void StoreEditValueHook(const TcxEditValue& value) override;
    void PropertiesChanged() override;
    TcxCustomEditPopupWindow* newDropDownWindow() override;
    void DropDown() override;
    void ApplyDropDownSettings() override;
    void DropDownShown() override;
    void DropDownClosed() override;
    bool clampDropDownToWorkArea() const override { return false; }
    bool postOnCloseUp() const override { return true; }

private:
    friend class TcxCustomDateEditProperties;
    // The validation step of the date layer.
    void ValidateDateText(QString& displayValue, QString& errorText, bool& error);
    void ApplyEmptyValueRule(double date, QString& displayValue);
    void ClampToBounds();
    void setupCalendar();
    // The calendar's time editor format from the locale's date-and-time format.
    void setupCalendarTimeFormat(TcxPopupCalendar& calendar) const;
    double WithSavedTime(double date) const;

    double m_dropDownDate = NullDate;
    double m_savedTime = 0.0;
    TcxPopupCalendar* m_calendar = nullptr;
    std::function<QWidget*(TcxCustomDateEdit*)> m_contentFactory;
    bool m_settingUpCalendar = false; // picks are ignored while the calendar is set up
};

class TcxDateEdit : public TcxCustomDateEdit {
    Q_OBJECT
public:
    explicit TcxDateEdit(QWidget* parent = nullptr)
        : TcxCustomDateEdit(parent, std::make_unique<TcxDateEditProperties>()) {}

    TcxDateEditProperties& Properties() {
        return static_cast<TcxDateEditProperties&>(TcxCustomEdit::Properties());
    }
    const TcxDateEditProperties& Properties() const {
        return static_cast<const TcxDateEditProperties&>(TcxCustomEdit::Properties());
    }
};
