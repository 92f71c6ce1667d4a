// The date field: a single-line editor whose committed value is a date or
// null. Typing is filtered by the locale's regular-expression date mask (with
// literal completion; smart words with day offsets pass too). Typed text
// becomes the value when the field loses the focus or on Enter; text that is
// not a date is refused with "Invalid Date" and the focus stays in the field.
// A drop-down button at the right opens the drop-down window (button, Alt+Down,
// Alt+Up, F4); its content is a control given with setPopupContent (the month
// calendar), which reports a pick through AcceptCalendarDate and asks to close
// through PostCloseDropDown.
// Covered by tests/editors_date and tests/app.
#pragma once

#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "editors/core/editvalue.h"
#include "editors/date/dropdownpopupedit.h"
#include "lookandfeel/rect.h"

#include <functional>

class QLineEdit;
class TcxPopupCalendar;
class TcxMaskEditCustomMode;
class TcxMaskLineEditAdapter;

class TcxDateEdit : public TcxCustomPopupEdit, private IcxFormatControllerListener {
    Q_OBJECT
public:
    explicit TcxDateEdit(QWidget* parent = nullptr);
    ~TcxDateEdit() override;

    // The committed value: null or a date (a program may store a number or a string).
    const TcxEditValue& EditValue() const { return m_editValue; }
    void setEditValue(const TcxEditValue& value);

    // The committed date; null reads as the null date. Reading has no side effects.
    double Date() const;
    // Writing the null date stores null; any other date is stored date-typed.
    void setDate(double value);

    // The text shown in the field (what the user is typing, before it is committed).
    QString text() const;
    QLineEdit* innerEdit() const { return m_inner; }
    // The mask mode serving the inner edit; none when the locale's calendar
    // takes no mask.
    TcxMaskEditCustomMode* maskMode() const;

    // Commits the shown text: true when it became the value. On refusal the
    // error is raised as an exception carrying "Invalid Date".
    void validateEdit();

    QSize sizeHint() const override;

    // The drop-down's content. The field takes it over: it lives in the
    // drop-down window, hidden between drop-downs, and is freed with the field.
    void setPopupContent(QWidget* content);
    // Makes the content on the first drop-down when none was given.
    void setPopupContentFactory(std::function<QWidget*(TcxDateEdit*)> factory) {
        m_contentFactory = std::move(factory);
    }
    // The date the field held when the drop-down last opened (the null date before).
    double DropDownDate() const { return m_dropDownDate; }
    // The content's pick: the date goes into the field and becomes its value at
    // once (with the drop-down date's time of day); the close reason becomes
    // accept. The content then closes the drop-down with PostCloseDropDown.
    void AcceptCalendarDate(double date);
    // Creates the drop-down's month calendar and wires it to this field: its
    // picks, its close requests and its Tab. Called on the first drop-down.
    TcxPopupCalendar* MakePopupCalendar();
    // The drop-down button's rectangle in the field.
    lookandfeel::TRect buttonRect() const;

signals:
    // Each drop-down, before the window is sized: the content sets itself up
    // for this date (the field's date, or the typed one) and takes its size.
    void popupContentSetup(double dropDownDate);

protected:
    TcxCustomEditPopupWindow* newDropDownWindow() override;
    void DropDown() override;
    void ApplyDropDownSettings() override;
    bool clampDropDownToWorkArea() const override { return false; }
    bool postOnCloseUp() const override { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormatChanged() override;
    // Builds the mask the input kind calls for from the format controller.
    void applyMask();
    bool isEmptyText(const QString& text) const;
    void showValue();
    void layoutInner();

    TcxEditValue m_editValue;
    QLineEdit* m_inner = nullptr;
    TcxMaskLineEditAdapter* m_mask = nullptr;
    bool m_modified = false;
    bool m_errorPending = false; // the refusal of a focus-out is being shown
    double m_dropDownDate;
    std::function<QWidget*(TcxDateEdit*)> m_contentFactory;
    bool m_settingUpCalendar = false; // picks are ignored while the calendar is set up
};
