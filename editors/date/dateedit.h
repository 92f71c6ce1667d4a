// The date field: a single-line editor whose committed value is a date or
// null. Typing is filtered by the locale's regular-expression date mask (with
// literal completion; smart words with day offsets pass too). Typed text
// becomes the value when the field loses the focus or on Enter; text that is
// not a date is refused with "Invalid Date" and the focus stays in the field.
// Covered by tests/editors_date and tests/app.
#pragma once

#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "editors/core/editvalue.h"

#include <QWidget>

class QLineEdit;
class TcxMaskEditCustomMode;
class TcxMaskLineEditAdapter;

class TcxDateEdit : public QWidget, private IcxFormatControllerListener {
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

protected:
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
};
