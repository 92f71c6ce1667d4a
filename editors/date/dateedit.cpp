// The date field: its settings (mask rule, computed defaults, bounds), the
// text-to-value, display and validation steps, the saved time, the value
// interface and the drop-down calendar. Covered by
// tests/editors_date/dateedit_value_test.cpp, dateedit_commit_test.cpp and
// dateedit_datetime_test.cpp.
#include "editors/date/dateedit.h"

#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/datetext.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateeditmaskstandardmode.h"
#include "editors/date/popupwindowdateedit.h"
#include "platform/clock.h"
#include "platform/exceptions.h"

#include <QCoreApplication>
#include <cmath>

namespace {
// The fractional part of a date value as a non-negative number: the magnitude is used for negative
// dates, so -3.25 gives 0.25. Callers therefore add or subtract it according to the sign of the
// day.
double timeOfDay(double x) {
    return std::fabs(x - std::trunc(x));
}

// Today's date at midnight, with no time of day. The calendar falls back to it when the drop-down
// date is null.
double today() {
    const platform::LocalDateTime n = platform::now();
    return dates::encodeDate(n.year, n.month, n.day);
}

// Today (date kind) or now (date and time kind).
double todayOrNow(TcxCalendarKind kind) {
    const platform::LocalDateTime n = platform::now();
    const double day = dates::encodeDate(n.year, n.month, n.day);
    if (kind == ckDate)
        return day;
    // Seconds since midnight over 86400 give the day fraction; for example 18:00:00 is 64800 /
    // 86400 = 0.75.
    return day + double(n.hour * 3600 + n.minute * 60 + n.second) / 86400.0;
}

// Strips only trailing spaces, such as the blanks a mask leaves after its last typed position.
// Leading and inner spaces stay.
QString trimTrailing(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The refusal texts, in the user's language (English when no translation is installed).
QString invalidDateText() {
    return QCoreApplication::translate("TcxEdit", "Invalid Date");
}
QString outOfBoundsText() {
    return QCoreApplication::translate("TcxEdit", "Value out of bounds");
}
QString cannotConvertText() {
    return QCoreApplication::translate("TcxEdit", "Could not convert to date");
}
} // namespace

// ---- assigned values -------------------------------------------------------

void TcxDateEditPropertiesValues::RestoreDefaults() {
    // The owner's update bracket groups the base reset and both flag resets into one change.
    m_owner.BeginUpdate();
    TcxTextEditPropertiesValues::RestoreDefaults();
    // Clearing the flags returns DateButtons and InputKind to their computed defaults rather than
    // to their stored values.
    setDateButtons(false);
    setInputKind(false);
    m_owner.EndUpdate();
}

// Copies the base flags, then copies the two date flags only when the source is also a date values
// object. Any other source leaves them as they were.
void TcxDateEditPropertiesValues::Assign(const TcxCustomEditPropertiesValues& source) {
    TcxTextEditPropertiesValues::Assign(source);
    if (auto* s = dynamic_cast<const TcxDateEditPropertiesValues*>(&source)) {
        m_dateButtons = s->m_dateButtons;
        m_inputKind = s->m_inputKind;
    }
}

// ---- settings --------------------------------------------------------------

TcxCustomDateEditProperties::TcxCustomDateEditProperties() {
    // The date-specific values object is installed first. The later setters and every
    // AssignedValues cast depend on it being this type.
    setAssignedValues(std::make_unique<TcxDateEditPropertiesValues>(*this));
    setCaseInsensitive(true);
    ImmediateDropDown = false;
    PopupSizeable = false;
    BeginUpdate();
    // The mask rule runs in the constructor, so a new field starts with the mask of its default
    // input kind.
    ApplyMaskRule();
    EndUpdate(false);
    // Registering makes FormatChanged run when the locale formats change. The destructor
    // unregisters, so the controller keeps no pointer to destroyed properties.
    GlobalFormatController()->AddListener(this);
}

TcxCustomDateEditProperties::~TcxCustomDateEditProperties() {
    GlobalFormatController()->RemoveListener(this);
}

TcxDateEditPropertiesValues& TcxCustomDateEditProperties::AssignedValues() {
    // The cast holds because the constructor installed a TcxDateEditPropertiesValues.
    return static_cast<TcxDateEditPropertiesValues&>(TcxCustomTextEditProperties::AssignedValues());
}

void TcxCustomDateEditProperties::FormatChanged() {
    // The locale's formats changed: the generated masks with them.
    Changed();
}

TDateButtons TcxCustomDateEditProperties::DateButtons() const {
    auto& values =
        static_cast<const TcxDateEditPropertiesValues&>(TcxCustomEditProperties::AssignedValues());
    // Until assigned, the buttons follow Kind, so changing the kind also changes the default
    // buttons.
    if (values.DateButtons())
        return m_dateButtons;
    return m_kind == ckDate ? TDateButtons{btnClear, btnToday} : TDateButtons{btnClear, btnNow};
}

void TcxCustomDateEditProperties::setDateButtons(TDateButtons v) {
    BeginUpdate();
    m_dateButtons = v;
    // Setting the flag makes the stored set win over the computed default from now on, even when
    // it equals the default.
    AssignedValues().m_dateButtons = true;
    Changed();
    EndUpdate();
}

TcxInputKind TcxCustomDateEditProperties::InputKind() const {
    // The assigned kind is ignored here but kept, so it applies again once the calendar is
    // Gregorian.
    if (!IsGregorianCalendar())
        return ikStandard;
    auto& values =
        static_cast<const TcxDateEditPropertiesValues&>(TcxCustomEditProperties::AssignedValues());
    if (values.InputKind())
        return m_inputKind;
    return m_kind == ckDate ? ikRegExpr : ikMask;
}

void TcxCustomDateEditProperties::setInputKind(TcxInputKind v) {
    BeginUpdate();
    m_inputKind = v;
    AssignedValues().m_inputKind = true;
    Changed();
    EndUpdate();
}

void TcxCustomDateEditProperties::setMinDate(double v) {
    // Skips the change only when the bound is already assigned with the same value. An unassigned
    // bound is always assigned, even to the same number, so that MinDate starts returning it.
    if (AssignedValues().MinValue() && m_minDate == v)
        return;
    BeginUpdate();
    m_minDate = v;
    AssignedValues().setMinValue(true);
    Changed();
    EndUpdate();
}

void TcxCustomDateEditProperties::setMaxDate(double v) {
    if (AssignedValues().MaxValue() && m_maxDate == v)
        return;
    BeginUpdate();
    m_maxDate = v;
    AssignedValues().setMaxValue(true);
    Changed();
    EndUpdate();
}

bool TcxCustomDateEditProperties::MinDateActive() const {
    const double lo = MinDate(), hi = MaxDate();
    // A zero bound is off. When both bounds are set, each is active only if MaxDate exceeds
    // MinDate: MinDate 45000 with MaxDate 44000, or two equal bounds, makes neither active. A
    // MaxDate of 0 leaves MinDate active alone.
    return lo != 0 && (hi == 0 || hi > lo);
}

bool TcxCustomDateEditProperties::MaxDateActive() const {
    const double lo = MinDate(), hi = MaxDate();
    return hi != 0 && (lo == 0 || hi > lo);
}

void TcxCustomDateEditProperties::ApplyMaskRule() {
    TcxFormatController* f = GlobalFormatController();
    // The mask kind and text follow the effective input kind and the calendar kind. Standard input
    // keeps the current mask kind with an empty mask text.
    switch (InputKind()) {
    case ikMask:
        setMaskDirect(emkStandard,
                      m_kind == ckDate ? f->StandardDateMask() : f->StandardDateTimeMask());
        break;
    case ikRegExpr:
        setMaskDirect(emkRegExprEx,
                      m_kind == ckDate ? f->RegExprDateMask() : f->RegExprDateTimeMask());
        break;
    case ikStandard:
        setMaskDirect(MaskKind(), QString());
        break;
    }
}

void TcxCustomDateEditProperties::BeforeAnnounce() {
    BeginUpdate();
    // Regenerates MaskKind and EditMask from the current input kind, calendar kind and locale
    // formats.
    ApplyMaskRule();
    EndUpdate(false);
}

void TcxCustomDateEditProperties::Assign(const TcxCustomEditProperties& source) {
    // The update guard groups the base assignment and the copied fields into one change. A source
    // that is not date properties copies only the base settings.
    TcxPropertiesUpdate update(*this);
    TcxCustomPopupEditProperties::Assign(source);
    auto* s = dynamic_cast<const TcxCustomDateEditProperties*>(&source);
    if (!s)
        return;
    m_arrowsForYear = s->m_arrowsForYear;
    m_dateOnError = s->m_dateOnError;
    m_kind = s->m_kind;
    m_saveTime = s->m_saveTime;
    m_showTime = s->m_showTime;
    m_weekNumbers = s->m_weekNumbers;
    m_yearsInMonthList = s->m_yearsInMonthList;
    m_minDate = s->m_minDate;
    m_maxDate = s->m_maxDate;
    auto& mine = AssignedValues();
    auto& theirs = static_cast<const TcxDateEditPropertiesValues&>(
        s->TcxCustomEditProperties::AssignedValues());
    // Both assigned flags are copied, but a value is copied only when the source had assigned it.
    // An unassigned source therefore leaves its computed default in effect here, not its stored
    // field.
    mine.m_dateButtons = theirs.m_dateButtons;
    mine.m_inputKind = theirs.m_inputKind;
    if (theirs.m_dateButtons)
        m_dateButtons = s->m_dateButtons;
    if (theirs.m_inputKind)
        m_inputKind = s->m_inputKind;
    Changed();
}

bool TcxCustomDateEditProperties::UsesGeneratedDateTimeMask() const {
    // True only when EditMask is exactly the generated classic date-and-time mask. A custom mask
    // makes it false, and EmptyText then skips the zero-time adjustment.
    return m_kind == ckDateTime && InputKind() == ikMask && MaskKind() == emkStandard &&
           EditMask() == GlobalFormatController()->StandardDateTimeMask();
}

std::unique_ptr<TcxMaskEditCustomMode>
TcxCustomDateEditProperties::CreateMode(TcxEditMaskKind kind, IcxMaskTextTarget* editor) const {
    // The classic mask kind gets the date edit's own mode, which is handed these properties. Other
    // kinds use the base modes.
    if (kind == emkStandard)
        return std::make_unique<TcxDateEditMaskStandardMode>(editor, this);
    return TcxCustomPopupEditProperties::CreateMode(kind, editor);
}

QString TcxCustomDateEditProperties::EmptyText(bool editing) const {
    // The mask's blank text (empty without a mask).
    QString text = EmptyString();
    if (!editing || !UsesGeneratedDateTimeMask())
        return text;
    // The time portion as the zero date shows it: a blank date whose time was
    // left untouched counts as empty.
    const QString zero = DateToText(true, true, false, 0.0);
    // n is the length of the locale's time format. The last n characters of the blank mask text
    // are replaced by the last n characters of the zero date's text. With an 8-character time
    // format, for example, a blank date followed by that zero time then compares equal to the
    // empty text.
    const int n = TcxFormatController::FormatTextLength(GlobalFormatController()->TimeFormatInfo());
    // A non-positive length, or one longer than either text, returns the plain blank text, so
    // replace and right never go out of range.
    if (n <= 0 || n > text.size() || n > zero.size())
        return text;
    text.replace(text.size() - n, n, zero.right(n));
    return text;
}

bool TcxCustomDateEditProperties::NeedsTime(double value, bool editing) const {
    // Without editing, the date-and-time kind or ShowTime keeps the time. While editing, the date
    // kind keeps it only with ShowTime, a non-zero time and standard input.
    if (!editing)
        return m_kind == ckDateTime || m_showTime;
    const bool hasTime = timeOfDay(value) != 0;
    if (m_kind == ckDateTime)
        return hasTime || InputKind() == ikMask;
    return m_showTime && hasTime && InputKind() == ikStandard;
}

QString TcxCustomDateEditProperties::EditTextOfDate(double date) const {
    const QString text =
        trimTrailing(DateToText(InputKind() == ikMask, m_kind == ckDateTime, false, date));
    if (InputKind() != ikStandard || date == NullDate)
        return text;
    // Without a mask the text is the locale's short date, which the value is
    // read back from: a two-digit year outside the century window would come
    // back as another day, so the year is written out then.
    TDateTime back = NullDate;
    // The parsed-back text is compared by whole day only, so a time-of-day difference alone never
    // triggers the written-out year form.
    if (TryTextToDate(text, back) && std::trunc(back) == std::trunc(date))
        return text;
    return trimTrailing(DateToText(false, m_kind == ckDateTime, true, date));
}

TcxEditValue TcxCustomDateEditProperties::TextToValue(const QString& text, bool editing) const {
    // Both the raw blank text and the editing empty text (the zero-time variant) read as null.
    if (text == EmptyString() || text == EmptyText(editing))
        return std::monostate{};
    TDateTime d = NullDate;
    // A parse that yields the null date still counts as a failure, so the null date is never a
    // parsed value.
    if (TryTextToDate(text, d) && d != NullDate)
        return TcxDateValue{d};
    // Only deToday changes a failed parse here. deNoChange and deNull both give null;
    // ValidateDateText tells them apart.
    if (m_dateOnError == deToday)
        return TcxDateValue{todayOrNow(m_kind)};
    return std::monostate{};
}

QString TcxCustomDateEditProperties::FormatDisplayValue(const TcxEditValue& value,
                                                        bool focused) const {
    double d = NullDate;
    // Every value form is first reduced to a number. Text is parsed with the focus state as the
    // editing flag. Text that is not a date, and any other variant type, raises EConvertError.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                d = NullDate;
            } else if constexpr (std::is_same_v<T, TcxDateValue>) {
                d = v.value;
            } else if constexpr (std::is_same_v<T, double>) {
                d = v;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                d = double(v);
            } else if constexpr (std::is_same_v<T, QString>) {
                const TcxEditValue parsed = TextToValue(v, focused);
                if (!std::holds_alternative<TcxDateValue>(parsed) ||
                    std::get<TcxDateValue>(parsed).value == NullDate)
                    throw EConvertError(cannotConvertText());
                d = std::get<TcxDateValue>(parsed).value;
            } else {
                throw EConvertError(cannotConvertText());
            }
        },
        value);
    // Null shows the empty text for the current focus state.
    if (d == NullDate)
        return EmptyText(focused);
    // Truncating first means the formatted text never carries a time that NeedsTime rules out.
    if (!NeedsTime(d, focused))
        d = std::trunc(d);
    // Without focus the plain form is used whatever the input kind. With focus the mask form is
    // used, and a masked field passes it through the mask's own display formatting.
    if (!focused)
        return trimTrailing(DateToText(false, false, false, d));
    const QString text =
        trimTrailing(DateToText(InputKind() == ikMask, m_kind == ckDateTime, false, d));
    return IsMasked() ? TcxCustomMaskEditProperties::FormatDisplayValue(text, true) : text;
}

void TcxCustomDateEditProperties::CheckDisplayValue(QString& displayValue, QString& errorText,
                                                    TcxCustomEdit& editor, bool& error) {
    // Date fields validate through ValidateDateText so that DateOnError, the bounds and the saved
    // time apply. Any other editor gets the base check.
    if (auto* date = dynamic_cast<TcxCustomDateEdit*>(&editor)) {
        date->ValidateDateText(displayValue, errorText, error);
        return;
    }
    TcxCustomPopupEditProperties::CheckDisplayValue(displayValue, errorText, editor, error);
}

// ---- the editor ------------------------------------------------------------

TcxCustomDateEdit::TcxCustomDateEdit(QWidget* parent)
    : TcxCustomDateEdit(parent, std::make_unique<TcxCustomDateEditProperties>()) {}

TcxCustomDateEdit::TcxCustomDateEdit(QWidget* parent,
                                     std::unique_ptr<TcxCustomDateEditProperties> properties)
    : TcxCustomPopupEdit(parent, std::move(properties)) {
    CreateDropDownWindow();
    SetShowsLocaleForm(true);
    RefreshDisplayText();
    // The default factory makes the month calendar only on the first drop-down. Content set before
    // then replaces it, because DropDown calls the factory only when no popup control exists.
    setPopupContentFactory(
        [](TcxCustomDateEdit* edit) -> QWidget* { return edit->MakePopupCalendar(); });
}

TcxCustomDateEdit::~TcxCustomDateEdit() {
    // Marking the field as destroying first makes StoreEditValueHook return early while the
    // drop-down window is torn down.
    markDestroying();
    destroyDropDownWindow();
}

double TcxCustomDateEdit::WithSavedTime(double date) const {
    const double day = std::trunc(date);
    // The saved fraction is added to non-negative days and subtracted from negative ones, matching
    // timeOfDay's magnitude form. Day 45000 with saved 0.5 gives 45000.5; day -3 gives -3.5.
    return day >= 0 ? day + m_savedTime : day - m_savedTime;
}

TcxEditValue TcxCustomDateEdit::ParseDisplayValue(const QString& text, bool focused) {
    const TcxCustomDateEditProperties& p = ActiveProperties();
    TcxEditValue v = p.TextToValue(text, focused);
    if (auto* d = std::get_if<TcxDateValue>(&v)) {
        // The saved time is added here and in Date, never inside TextToValue.
        if (d->value != NullDate && p.Kind() == ckDate && p.SaveTime())
            d->value = WithSavedTime(d->value);
    }
    return v;
}

void TcxCustomDateEdit::StoreEditValueHook(const TcxEditValue& value) {
    if (IsDestroying())
        return;
    const TcxCustomDateEditProperties& p = ActiveProperties();
    // The date-and-time kind leaves the saved time untouched.
    if (p.Kind() != ckDate)
        return;
    // Without SaveTime, and for null, integer or other values, the saved time resets to zero.
    // Otherwise it becomes the stored value's time of day.
    double saved = 0.0;
    if (p.SaveTime()) {
        if (auto* s = std::get_if<QString>(&value)) {
            TDateTime d = NullDate;
            if (TryTextToDate(*s, d) && d != NullDate)
                saved = timeOfDay(d);
        } else if (auto* d = std::get_if<TcxDateValue>(&value)) {
            saved = d->value == NullDate ? 0.0 : timeOfDay(d->value);
        } else if (auto* x = std::get_if<double>(&value)) {
            saved = timeOfDay(*x);
        }
    }
    m_savedTime = saved;
}

double TcxCustomDateEdit::Date() const {
    const TcxEditValue& v = EditValue();
    if (auto* d = std::get_if<TcxDateValue>(&v))
        return d->value;
    if (auto* x = std::get_if<double>(&v))
        return *x;
    if (auto* i = std::get_if<std::int64_t>(&v))
        return double(*i);
    // A text value is parsed with the current focus state and gets the saved time the same way
    // ParseDisplayValue adds it.
    if (auto* s = std::get_if<QString>(&v)) {
        const TcxCustomDateEditProperties& p = ActiveProperties();
        const TcxEditValue parsed = p.TextToValue(*s, Focused());
        if (auto* d = std::get_if<TcxDateValue>(&parsed)) {
            if (d->value != NullDate && p.Kind() == ckDate && p.SaveTime())
                return WithSavedTime(d->value);
            return d->value;
        }
    }
    return NullDate;
}

void TcxCustomDateEdit::setDate(double value) {
    if (value == NullDate) {
        setEditValue(std::monostate{});
        return;
    }
    const TcxCustomDateEditProperties& p = ActiveProperties();
    // Only a date without a time of day is adjusted. With SaveTime and a saved time of 0.25, 45000
    // becomes 45000.25; without SaveTime it stays the whole day.
    if (p.Kind() == ckDate && timeOfDay(value) == 0)
        value = p.SaveTime() ? WithSavedTime(value) : std::trunc(value);
    setEditValue(TcxDateValue{value});
}

bool TcxCustomDateEdit::validateEdit() {
    TcxEditChangeEventsHold held(*this);
    // VerifyEdit runs the validation path, which for date fields is ValidateDateText. The commit
    // happens only when validation passes and the text changed since the field was entered.
    if (!VerifyEdit(true))
        return false;
    if (ModifiedAfterEnter())
        CommitEditValue(false);
    return true;
}

void TcxCustomDateEdit::ValidateDateText(QString& displayValue, QString& errorText, bool& error) {
    const TcxCustomDateEditProperties& p = ActiveProperties();
    error = false;
    // The error text is preset, so any failing step reports the invalid-date text unless a later
    // step replaces it.
    errorText = invalidDateText();
    bool handled = false;
    double date = 0.0;
    const QString empty = p.EmptyText(true);
    const bool hasHandler = TcxCustomEditProperties::HasValidateHandler(*this);
    auto convert = [&] {
        TDateTime d = NullDate;
        // dateFieldCommit is used here rather than TextToValue, so a failed parse stays an error
        // until DateOnError is applied below.
        error = !dates::dateFieldCommit(displayValue, d);
        if (!error)
            date = d;
    };
    try {
        if (displayValue != empty)
            convert();
        if (hasHandler) {
            // The handler sees the normalised edit text of a parsed date. Whatever text it leaves
            // is converted again, so the date matches that text.
            if (displayValue != empty && !error)
                displayValue = p.EditTextOfDate(date);
            handled = p.DoValidate(*this, displayValue, errorText, error);
            if (!error && displayValue != empty)
                convert();
        } else if (error) {
            // Used only without a handler. deNoChange keeps the error, deToday takes today (or now
            // for the date-and-time kind), and deNull clears to null, which then reaches the empty
            // rule.
            switch (p.DateOnError()) {
            case deNoChange:
                break;
            case deToday:
                date = todayOrNow(p.Kind());
                error = false;
                break;
            case deNull:
                date = NullDate;
                error = false;
                break;
            }
        }
    } catch (...) {
        // Any exception from conversion or the handler counts as an invalid date.
        error = true;
    }
    if (error) {
        // The typed text stays unless a handler corrected it.
        if (!handled)
            displayValue = GetShownText();
        return;
    }
    try {
        // A null date or the empty text goes to the empty rule and skips the bounds check.
        if (date == NullDate || displayValue == empty) {
            ApplyEmptyValueRule(date, displayValue);
            return;
        }
        // Only active bounds are checked, and a date equal to a bound passes.
        if ((p.MinDateActive() && date < p.MinDate()) ||
            (p.MaxDateActive() && date > p.MaxDate())) {
            error = true;
            errorText = outOfBoundsText();
            displayValue = GetShownText();
            return;
        }
        // For the date kind a typed time of day becomes the new saved time, and a whole date takes
        // the saved time under SaveTime. Typing 45000.75 saves 0.75, so a later 45001 becomes
        // 45001.75.
        if (p.Kind() == ckDate) {
            if (timeOfDay(date) != 0)
                m_savedTime = timeOfDay(date);
            else if (p.SaveTime())
                date = WithSavedTime(date);
            else
                m_savedTime = 0.0;
        }
        // The display text becomes the normalised edit text of the resulting date.
        displayValue = p.EditTextOfDate(date);
    } catch (...) {
        error = true;
        displayValue = GetShownText();
    }
}

void TcxCustomDateEdit::ApplyEmptyValueRule(double date, QString& displayValue) {
    const TcxCustomDateEditProperties& p = ActiveProperties();
    TcxEditValue value;
    // With the date kind and SaveTime, a non-null date that reaches this rule keeps only the saved
    // time as the value: day zero at that time, shown as its edit text. Otherwise the value is
    // null, the saved time resets and the editing empty text is shown.
    if (date != NullDate && p.Kind() == ckDate && p.SaveTime() && m_savedTime != 0) {
        value = TcxDateValue{m_savedTime};
        displayValue = p.EditTextOfDate(m_savedTime);
    } else {
        value = std::monostate{};
        m_savedTime = 0.0;
        displayValue = p.EmptyText(true);
    }
    SetEditValueFromPipeline(value, false);
}

void TcxCustomDateEdit::PropertiesChanged() {
    TcxCustomPopupEdit::PropertiesChanged();
    // While the user has unsaved typing, a settings change leaves both the text and the value
    // alone.
    if (ModifiedAfterEnter())
        return;
    try {
        // Refreshing can throw EConvertError for a value the display step cannot show; clamping
        // still runs afterwards.
        RefreshDisplayText();
    } catch (const EConvertError&) {
        // A value the display step cannot show stays as it is.
    }
    ClampToBounds();
}

void TcxCustomDateEdit::ClampToBounds() {
    TcxEditUserAction user(*this, ModifiedAfterEnter());
    const TcxCustomDateEditProperties& p = ActiveProperties();
    // A null date is never clamped. Otherwise the date moves to the active bound it crosses,
    // through setDate so that the saved-time rule applies.
    const double d = Date();
    if (d == NullDate)
        return;
    if (p.MinDateActive() && d < p.MinDate())
        setDate(p.MinDate());
    else if (p.MaxDateActive() && d > p.MaxDate())
        setDate(p.MaxDate());
}

// ---- drop-down -------------------------------------------------------------

TcxCustomEditPopupWindow* TcxCustomDateEdit::newDropDownWindow() {
    return new TcxDateEditPopupWindow(this);
}

void TcxCustomDateEdit::setPopupContent(QWidget* content) {
    // Content is hidden and moved into the popup window before it becomes the popup control. A
    // null content just clears the control.
    if (content) {
        content->hide();
        content->setParent(PopupWindow());
    }
    setPopupControl(content);
}

TcxPopupCalendar* TcxCustomDateEdit::MakePopupCalendar() {
    auto* calendar = new TcxPopupCalendar;
    m_calendar = calendar;
    // The calendar reads the field's date, drop-down state and Tab setting through callbacks, so
    // it needs no pointer to the field.
    calendar->OwnerDate = [this] { return Date(); };
    calendar->DroppedDown = [this] { return DroppedDown(); };
    calendar->PostPopupValueOnTab = [this] { return DropDownProperties().PostPopupValueOnTab; };
    connect(calendar, &TcxPopupCalendar::closeRequested, this,
            [this](int reason) { PostCloseDropDown(TcxCloseReason(reason)); });
    connect(calendar, &TcxCustomCalendar::datePicked, this, [this](double date) {
        // Picks emitted while setupCalendar selects a date are ignored, so setting up never
        // changes the value.
        if (!m_settingUpCalendar)
            platform::guarded([&] { AcceptCalendarDate(date); });
    });
    // The calendar's buttons, time editor and clock, and the calendar itself,
    // draw with the look of the drop-down's controls.
    calendar->LookAndFeel().setMaster(&PopupControlsLookAndFeel());
    // The field keeps the keyboard focus while the calendar shows: Tab takes
    // the field's Tab path (closing with the reason tab when the settings
    // post on Tab), moves the focus on, and the drop-down closes as the
    // field loses it.
    connect(calendar, &TcxPopupCalendar::tabPressed, this, [this](bool backward) {
        dropDownTab();
        focusNextPrevChild(!backward);
    });
    // Clearing the pointer on destruction keeps the null checks in the other methods valid.
    connect(calendar, &QObject::destroyed, this, [this] { m_calendar = nullptr; });
    return calendar;
}

void TcxCustomDateEdit::DropDown() {
    if (!PopupControl() && m_contentFactory)
        setPopupContent(m_contentFactory(this));
    TcxCustomPopupEdit::DropDown();
}

void TcxCustomDateEdit::ApplyDropDownSettings() {
    TcxCustomPopupEdit::ApplyDropDownSettings();
    // The date being typed counts when the field was changed and not yet checked.
    m_dropDownDate = Date();
    if (Focused() && ModifiedAfterEnter() && !IsVerified()) {
        const TcxEditValue typed = ParseDisplayValue(GetShownText(), true);
        const auto* d = std::get_if<TcxDateValue>(&typed);
        m_dropDownDate = d ? d->value : NullDate;
    }
    // Only the calendar, when it is the current content, is set up here. Any other content gets
    // the signal.
    if (m_calendar && PopupControl() == m_calendar)
        setupCalendar();
    else
        emit popupContentSetup(m_dropDownDate);
}

void TcxCustomDateEdit::setupCalendar() {
    const TcxCustomDateEditProperties& p = ActiveProperties();
    TcxPopupCalendar* calendar = m_calendar;
    m_settingUpCalendar = true;
    calendar->setColor(platform::clWindow);
    calendar->setFlat(PopupControlsLookAndFeel().Kind() != lookandfeel::lfStandard);
    calendar->setDateButtons(p.DateButtons());
    calendar->setArrowsForYear(p.ArrowsForYear());
    calendar->setKind(p.Kind());
    setupCalendarTimeFormat(*calendar);
    calendar->setWeekNumbers(p.WeekNumbers());
    calendar->setYearsInMonthList(p.YearsInMonthList());
    // A null drop-down date falls back to today.
    const double d = m_dropDownDate == NullDate ? today() : m_dropDownDate;
    // The time editor starts at the moment's time of day.
    if (p.Kind() == ckDateTime)
        calendar->setTime(timeOfDay(d));
    // The month shown is the field's, whatever month the calendar was left on.
    calendar->SetFirstDate(std::trunc(d));
    calendar->SetSelectedDate(std::trunc(d), true);
    calendar->setFont(font());
    calendar->Recalculate();
    calendar->resize(calendar->sizeHint());
    // The flag is cleared last, so every pick emitted during setup is ignored.
    m_settingUpCalendar = false;
}

void TcxCustomDateEdit::setupCalendarTimeFormat(TcxPopupCalendar& calendar) const {
    // The time editor shows the items of the locale's long time format.
    const TcxDateTimeFormatInfo& info = GlobalFormatController()->DateTimeFormatInfo();
    const auto defined = [&](TcxDateTimeFormatItemKind kind) { return info.DefinedItems[kind]; };
    // The format is the finest time item the locale defines: seconds, then minutes, then the hour.
    // With no time item it stays at hour, minute and second.
    TcxTimeEditTimeFormat format = tfHourMinSec;
    if (defined(dtikSecond))
        format = tfHourMinSec;
    else if (defined(dtikMinute))
        format = tfHourMin;
    else if (defined(dtikHour))
        format = tfHour;
    bool use24Hour = false;
    for (const TcxDateTimeFormatItem& item : info.Items) {
        if (item.Kind == dtikHour) {
            // Only the first hour item decides the clock. Without an hour item the 12-hour form is
            // used.
            use24Hour = item.Data.startsWith(QLatin1String("24"));
            break;
        }
    }
    calendar.setTimeFormat(format);
    calendar.setUse24HourFormat(use24Hour);
}

void TcxCustomDateEdit::DropDownShown() {
    TcxCustomPopupEdit::DropDownShown();
    if (m_calendar && PopupControl() == m_calendar)
        m_calendar->Recalculate();
}

void TcxCustomDateEdit::DropDownClosed() {
    TcxCustomPopupEdit::DropDownClosed();
    if (m_calendar)
        m_calendar->update();
}

QString TcxCustomDateEdit::CalendarDateText(double date) const {
    const TcxCustomDateEditProperties& p = ActiveProperties();
    // A non-standard input kind or a null date only formats. Standard input checks the round trip
    // by whole day and, when it fails, writes the year out, keeping the time only when NeedsTime
    // allows it.
    if (p.InputKind() != ikStandard || date == NullDate)
        return p.FormatDisplayValue(date == NullDate ? TcxEditValue{} : TcxDateValue{date}, true);
    const QString text = p.FormatDisplayValue(TcxDateValue{date}, true);
    const TcxEditValue back = p.TextToValue(text, true);
    const auto* d = std::get_if<TcxDateValue>(&back);
    if (d && std::trunc(d->value) == std::trunc(date))
        return text;
    const double shown = p.NeedsTime(date, true) ? date : std::trunc(date);
    return trimTrailing(DateToText(false, p.Kind() == ckDateTime, true, shown));
}

void TcxCustomDateEdit::AcceptCalendarDate(double date) {
    // The close reason is set before any early return, so even an unchanged pick closes as accept.
    m_closeReason = crAccept;
    const TcxCustomDateEditProperties& p = ActiveProperties();
    double d = date;
    if (p.Kind() == ckDateTime && d != NullDate && m_calendar) {
        // The day with the time shown in the calendar's time editor.
        const double day = std::trunc(d);
        // Day 45000 with a time-editor value of 0.5 gives 45000.5; a negative day subtracts the
        // time instead.
        d = day >= 0 ? day + m_calendar->Time() : day - m_calendar->Time();
    } else if (p.Kind() == ckDate && p.SaveTime() && d != NullDate) {
        // The date kind with SaveTime carries over the time of day the field had when the
        // drop-down opened. A null drop-down date adds no time.
        const double t = m_dropDownDate == NullDate ? 0.0 : timeOfDay(m_dropDownDate);
        d = d >= 0 ? d + t : d - t;
    }
    const QString text = CalendarDateText(d);
    // The same date with the same text changes nothing and makes no editing request.
    if (Date() == d && GetShownText() == text)
        return;
    // A refused editing request leaves the value and the text untouched.
    if (!RequestEditing())
        return;
    TcxEditChangeEventsHold held(*this);
    setDate(d);
    // Marking the field as changed since it was entered makes the later commit treat the pick like
    // typed input. The shown text is then replaced by the calendar text and selected.
    setModifiedAfterEnter(true);
    SetShownText(text);
    SelectAll();
}
