// The time editor. Covered by tests/editors_date/timeedit_test.cpp.
#include "editors/date/timeedit.h"

#include "dates/formatsettings.h"
#include "dates/runtimeformat.h"
#include "platform/clock.h"
#include "platform/localenotifier.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Seconds of the day run 0..86399; a time as a fraction of a day is seconds divided by this.
constexpr int kSecondsPerDay = 86400;
// Half a day: the AM/PM step adds or removes it.
constexpr int kHalfDay = 43200;

// The number of digit positions with their separators: 8, 5 or 2.
int digitsLength(TcxTimeEditTimeFormat format) {
    switch (format) {
    case tfHourMin:
        return 5;
    case tfHour:
        return 2;
    default:
        return 8;
    }
}

// Indexed by TcxTimeEditTimeFormat (hours-minutes-seconds, hours-minutes, hours); the 12-hour
// masks are cut from these.
const std::array<QString, 3> k24HourMasks = {QStringLiteral("00:00:00;1;0"),
                                             QStringLiteral("00:00;1;0"), QStringLiteral("00;1;0")};

// Built from the runtime format settings of one generation; read again when
// the settings move on (a locale made current, the settings read again).
struct TwelveHourMasks {
    // Placeholders: built starts false, so editMask rebuilds the table before it first hands out a
    // 12-hour mask.
    std::array<QString, 3> masks = {QStringLiteral("00:00:00 LL;1;0"),
                                    QStringLiteral("00:00 LL;1;0"), QStringLiteral("00 LL;1;0")};
    bool built = false;
    // The format settings generation the masks were built for; editMask rebuilds on any mismatch.
    std::uint64_t settingsGeneration = 0;
};

// A cache of the user-interface thread, the only one with time editors.
TwelveHourMasks& twelveHourMasks() {
    static TwelveHourMasks masks;
    return masks;
}

// Removes trailing spaces only; leading spaces and other whitespace stay.
QString rtrimmed(QString text) {
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString amDesignator() {
    return formatSettings().timeAMString;
}

QString pmDesignator() {
    return formatSettings().timePMString;
}

// Reads the two-digit number at index; a short text or a non-digit clears ok, which is never set
// back to true, so callers share one ok and a single failure sticks.
int twoDigits(const QString& text, int index, bool& ok) {
    if (index + 1 >= text.size() || !text.at(index).isDigit() || !text.at(index + 1).isDigit()) {
        ok = false;
        return 0;
    }
    return text.at(index).digitValue() * 10 + text.at(index + 1).digitValue();
}

} // namespace

namespace timeformat {

QString textFormat(TcxTimeEditTimeFormat format, bool use24Hour) {
    static const std::array<const char*, 3> formats = {"hh:nn:ss", "hh:nn", "hh"};
    // The array is indexed by the enum value, so its order must follow TcxTimeEditTimeFormat.
    QString text = QString::fromLatin1(formats[size_t(format)]);
    if (!use24Hour)
        text += QStringLiteral(" ampm");
    return text;
}

void rebuildMasks() {
    TwelveHourMasks& table = twelveHourMasks();
    // First, as it brings the settings up to the current locale.
    table.settingsGeneration = formatSettingsGeneration();
    // The designator part of noon's text: spaces stay, every other character
    // becomes an optional any-character position.
    const QString noon = dates::formatRuntime(QStringLiteral("hh:mm:ss AMPM"), 1.5);
    QString tail;
    // mid(8) skips the eight characters of the 'hh:mm:ss' part, keeping the separator and
    // designator: a text '12:00:00 PM' gives the tail ' cc'.
    for (const QChar c : noon.mid(8))
        tail += c == u' ' ? QChar(u' ') : QChar(u'c');
    tail = rtrimmed(tail);
    // Each 24-hour mask keeps its digits and separators and takes the tail: with ' cc', the
    // hours-minutes mask keeps 5 characters and becomes '00:00 cc;1;0'.
    for (size_t i = 0; i < 3; ++i) {
        const int keep = digitsLength(TcxTimeEditTimeFormat(i));
        table.masks[i] = k24HourMasks[i].left(keep) + tail + QStringLiteral(";1;0");
    }
    table.built = true;
}

QString editMask(TcxTimeEditTimeFormat format, bool use24Hour) {
    if (use24Hour)
        return k24HourMasks[size_t(format)];
    TwelveHourMasks& table = twelveHourMasks();
    if (!table.built || table.settingsGeneration != formatSettingsGeneration())
        rebuildMasks();
    return table.masks[size_t(format)];
}

TcxTimeItem itemAt(TcxTimeEditTimeFormat format, bool use24Hour, int position) {
    TcxTimeItem item;
    item.use24Hour = use24Hour;
    item.amDesignator = amDesignator();
    item.pmDesignator = pmDesignator();
    const int digits = digitsLength(format);
    // Any position past the digits of a 12-hour text is the designator, which starts after the
    // separating space: for tfHourMin (5 positions) at position 7.
    if (!use24Hour && position > digits) {
        item.kind = TcxTimeItemKind::AmPm;
        item.start = digits + 2;
        // The designators may be longer than two characters ("a.m.").
        item.length =
            int(std::max({qsizetype(2), item.amDesignator.size(), item.pmDesignator.size()}));
        return item;
    }
    // The format letter at the position; a separator takes the letter after it.
    const QString letters = textFormat(format, true);
    int i = std::clamp(position - 1, 0, int(letters.size()) - 1);
    while (i < letters.size() - 1 && !letters.at(i).isLetter())
        ++i;
    switch (letters.at(i).unicode()) {
    case u'n':
        item.kind = TcxTimeItemKind::Minute;
        item.start = 4;
        break;
    case u's':
        item.kind = TcxTimeItemKind::Second;
        item.start = 7;
        break;
    default:
        item.kind = TcxTimeItemKind::Hour;
        item.start = 1;
        break;
    }
    item.length = 2;
    return item;
}

QString formatTime(TcxTimeEditTimeFormat format, bool use24Hour, double t) {
    // Only the time of day counts: the date part and the sign go, so -1.25 formats like 0.25,
    // 06:00:00.
    double fraction = std::fabs(t - std::trunc(t));
    return rtrimmed(dates::formatRuntime(textFormat(format, use24Hour), fraction));
}

// Digits are read at fixed indexes 0, 3 and 6; the separators between them are not checked.
bool parseTime(TcxTimeEditTimeFormat format, bool use24Hour, const QString& text, int& seconds) {
    bool ok = true;
    int hour = twoDigits(text, 0, ok);
    const int minute = format != tfHour ? twoDigits(text, 3, ok) : 0;
    const int second = format == tfHourMinSec ? twoDigits(text, 6, ok) : 0;
    if (!ok || minute > 59 || second > 59)
        return false;
    if (use24Hour) {
        if (hour > 23)
            return false;
    } else {
        if (hour > 12)
            return false;
        const QString designator = text.mid(digitsLength(format) + 1).trimmed();
        // Any designator other than the PM one, an empty one included, counts as AM.
        const bool pm = !designator.isEmpty() && !pmDesignator().isEmpty() &&
                        designator.compare(pmDesignator(), Qt::CaseInsensitive) == 0;
        // 12 stands for midnight or noon: '12:30 AM' gives 1800 seconds, '12:30 PM' 45000, '01:00
        // PM' 46800.
        if (hour == 12)
            hour = 0;
        if (pm)
            hour += 12;
    }
    // Always within 0..86399: at most 23 hours, 59 minutes and 59 seconds pass the checks above.
    seconds = hour * 3600 + minute * 60 + second;
    return true;
}

} // namespace timeformat

// The mask mode.

TcxTimeEditMaskMode::TcxTimeEditMaskMode(IcxMaskTextTarget* editor, TcxTimeEditTimeFormat format,
                                         bool use24Hour)
    : TcxMaskEditStandardMode(editor), m_format(format), m_use24Hour(use24Hour) {}

// Positions here count from 1 while the mask counts from 0. Literals blank to a space, designator
// positions have no blank (QChar(0)), digits blank to '0'.
QChar TcxTimeEditMaskMode::BlankAt(int position) const {
    if (standardMask().isLiteral(position - 1))
        return u' ';
    if (timeformat::itemAt(m_format, m_use24Hour, position).kind == TcxTimeItemKind::AmPm)
        return QChar(0);
    return u'0';
}

bool TcxTimeEditMaskMode::KeyChar(QChar& c) {
    if (!m_editor || standardMask().count() == 0)
        return TcxMaskEditStandardMode::KeyChar(c);
    const int p = m_editor->selStart();
    const int size = int(m_editor->text().size());
    // Nothing can be typed at or past the end of the text.
    if (p >= size)
        return false;
    if (standardMask().isLiteral(p))
        return TcxMaskEditStandardMode::KeyChar(c); // steps over the literal, then comes back
    if (!normalizeTyped(c))
        return false;
    QChar typed = c;
    if (!standardMask().item(p).accepts(typed)) {
        beep();
        return false;
    }
    // A wider selection is cleared first, so the rule works on the text after the deletion.
    if (m_editor->selLength() > 1)
        KeyDelete();
    QString text = m_editor->text();
    // The rule counts positions from 1, the editor's selection start from 0.
    const TcxTimeItem item = timeformat::itemAt(m_format, m_use24Hour, p + 1);
    const TcxTimeCharAnswer answer = applyTimeCharRule(item, text, typed, p + 1);
    m_shift = false;
    // From here on the answer is false: the mode writes the text and caret itself, so the base
    // never inserts c.
    switch (answer.verdict) {
    case TcxTimeCharVerdict::Refuse:
        beep();
        return false;
    case TcxTimeCharVerdict::Consumed: {
        // The caret from the designator case may point past the text; it is clamped, and the
        // character after it selected.
        const int caret = std::clamp(answer.caret, 0, int(text.size()));
        m_editor->setTextAndSelection(text, caret, std::min(caret + 1, int(text.size())));
        return false;
    }
    case TcxTimeCharVerdict::Accept:
        break;
    }
    // An Accept may name the next position, after the rule already wrote a '0' into text at the
    // typed place; both reach the editor in one setTextAndSelection.
    const int at = answer.position - 1;
    if (at >= text.size())
        return false;
    text[at] = answer.ch;
    c = answer.ch;
    m_editor->setTextAndSelection(text, at, at + 1);
    // The new character is selected first, then the one-character caret moves on as with the Right
    // key.
    KeyRight();
    return false;
}

// Settings.

TcxTimeEditProperties::TcxTimeEditProperties() {
    // Starts with the classic mask of the defaults: 24-hour hours, minutes and seconds.
    setMaskDirect(emkStandard, timeformat::editMask(m_timeFormat, m_use24HourFormat));
}

void TcxTimeEditProperties::setTimeFormat(TcxTimeEditTimeFormat value) {
    if (m_timeFormat == value)
        return;
    // Groups the mask change and Changed into one update.
    TcxPropertiesUpdate update(*this);
    m_timeFormat = value;
    refreshMask();
    Changed();
}

void TcxTimeEditProperties::setUse24HourFormat(bool value) {
    if (m_use24HourFormat == value)
        return;
    TcxPropertiesUpdate update(*this);
    m_use24HourFormat = value;
    refreshMask();
    Changed();
}

void TcxTimeEditProperties::refreshMask() {
    setMaskDirect(emkStandard, timeformat::editMask(m_timeFormat, m_use24HourFormat));
}

int TcxTimeEditProperties::secondsOf(const TcxEditValue& value) const {
    const auto secondsOfDay = [](double t) {
        const double fraction = std::fabs(t - std::trunc(t));
        // The fraction of a day rounded to whole seconds; the modulo turns a fraction that rounds
        // up to a full day, such as 0.999999999, into 0.
        return int(std::llround(fraction * kSecondsPerDay)) % kSecondsPerDay;
    };
    if (isNullEditValue(value))
        return 0;
    if (const auto* d = std::get_if<double>(&value))
        return secondsOfDay(*d);
    if (const auto* d = std::get_if<TcxDateValue>(&value))
        return secondsOfDay(d->value);
    // An integer value has no time part and gives 0.
    if (std::holds_alternative<std::int64_t>(value))
        return 0;
    if (const auto* s = std::get_if<QString>(&value)) {
        int h = 0, m = 0, sec = 0, ms = 0;
        if (dates::tryRuntimeStrToTime(*s, h, m, sec, ms))
            return (h * 3600 + m * 60 + sec) % kSecondsPerDay;
        const platform::LocalDateTime now = platform::now();
        return now.hour * 3600 + now.minute * 60 + now.second;
    }
    throw EcxEditError(QCoreApplication::translate("TcxEdit", "Could not convert to time"));
}

std::unique_ptr<TcxMaskEditCustomMode>
TcxTimeEditProperties::CreateMode(TcxEditMaskKind kind, IcxMaskTextTarget* editor) const {
    if (kind != emkStandard)
        return TcxCustomMaskEditProperties::CreateMode(kind, editor);
    return std::make_unique<TcxTimeEditMaskMode>(editor, m_timeFormat, m_use24HourFormat);
}

QString TcxTimeEditProperties::FormatDisplayValue(const TcxEditValue& value, bool focused) const {
    // A null value shows nothing while unfocused, but the time 0 while focused, so the mask has
    // digits to edit.
    if (isNullEditValue(value) && !focused)
        return {};
    const double t = secondsOf(value) / double(kSecondsPerDay);
    // Unfocused with UseTimeFormatWhenUnfocused off, the locale's long time format replaces the
    // editor's own format.
    if (!focused && !m_useTimeFormatWhenUnfocused)
        return rtrimmed(dates::formatRuntime(formatSettings().longTimeFormat, t));
    const QString text = timeformat::formatTime(m_timeFormat, m_use24HourFormat, t);
    if (focused && IsMasked())
        return TcxCustomMaskEditProperties::FormatDisplayValue(TcxEditValue{text}, true);
    return text;
}

void TcxTimeEditProperties::CheckDisplayValue(QString& displayValue, QString& errorText,
                                              TcxCustomEdit& editor, bool& error) {
    // The mask check comes first; a text that fits the mask can still fail parseTime, as
    // '25:00:00' in 24-hour mode. A blank text is not an error here.
    TcxCustomMaskEditProperties::CheckDisplayValue(displayValue, errorText, editor, error);
    int seconds = 0;
    if (!error && !displayValue.trimmed().isEmpty() &&
        !timeformat::parseTime(m_timeFormat, m_use24HourFormat, displayValue, seconds))
        error = true;
    if (error && errorText.isEmpty())
        errorText = QCoreApplication::translate("TcxEdit", "Could not convert to time");
}

void TcxTimeEditProperties::Assign(const TcxCustomEditProperties& source) {
    TcxPropertiesUpdate update(*this);
    TcxCustomMaskEditProperties::Assign(source);
    // Time settings are copied only from another time editor's settings; the mask is put in force
    // again since the format or hour mode may differ.
    if (auto* s = dynamic_cast<const TcxTimeEditProperties*>(&source)) {
        m_timeFormat = s->m_timeFormat;
        m_use24HourFormat = s->m_use24HourFormat;
        m_circular = s->m_circular;
        m_increment = s->m_increment;
        m_largeIncrement = s->m_largeIncrement;
        m_autoCorrectHours = s->m_autoCorrectHours;
        m_showDate = s->m_showDate;
        m_useTimeFormatWhenUnfocused = s->m_useTimeFormatWhenUnfocused;
        m_useCtrlIncrement = s->m_useCtrlIncrement;
        refreshMask();
    }
}

// The editor.

TcxTimeEdit::TcxTimeEdit(QWidget* parent)
    : TcxCustomMaskEdit(parent, std::make_unique<TcxTimeEditProperties>()) {
    // Any change of the inner line edit's text, typed or set, emits timeChanged.
    connect(innerEdit(), &QLineEdit::textChanged, this, [this] { emit timeChanged(); });
    connect(&platform::LocaleNotifier::instance(), &platform::LocaleNotifier::localeChanged, this,
            [this] {
                // A new locale may bring other designators: editMask rebuilds the 12-hour masks
                // once the settings generation has moved on, and the shown text is redone.
                Properties().refreshMask();
                RefreshDisplayText();
            });
    SetShowsLocaleForm(true);
    RefreshDisplayText();
}

TcxTimeEdit::~TcxTimeEdit() = default;

int TcxTimeEdit::seconds() const {
    const TcxTimeEditProperties& p = ActiveProperties();
    // Typed text counts as soon as it is typed; otherwise the value does, with
    // the parts the format does not show.
    int s = 0;
    // ModifiedAfterEnter alone decides; typed text that does not parse falls back to the value.
    if (ModifiedAfterEnter() &&
        timeformat::parseTime(p.TimeFormat(), p.Use24HourFormat(), GetShownText(), s))
        return s;
    return p.secondsOf(EditValue());
}

double TcxTimeEdit::Time() const {
    return seconds() / double(kSecondsPerDay);
}

void TcxTimeEdit::setTime(double t) {
    const double fraction = std::fabs(t - std::trunc(t));
    setEditValue(TcxDateValue{fraction});
}

// The selection start plus one, as itemAt counts positions from 1.
int TcxTimeEdit::caretPosition() const {
    return InnerTextEdit()->SelStart() + 1;
}

bool TcxTimeEdit::step(int count) {
    const TcxTimeEditProperties& p = ActiveProperties();
    const TcxTimeItem item =
        timeformat::itemAt(p.TimeFormat(), p.Use24HourFormat(), std::max(1, caretPosition()));
    int t = seconds();
    switch (item.kind) {
    case TcxTimeItemKind::AmPm:
        // The AM/PM item flips by half a day whatever the count: 03:00 becomes 15:00 and back.
        t = t < kHalfDay ? t + kHalfDay : t - kHalfDay;
        break;
    case TcxTimeItemKind::Hour:
        t += count * 3600;
        break;
    case TcxTimeItemKind::Minute:
        t += count * 60;
        break;
    case TcxTimeItemKind::Second:
        t += count;
        break;
    }
    // Circular wraps through midnight both ways, the second modulo mending C++'s signed remainder:
    // 23:30 plus an hour (88200) gives 1800, 00:00:30 minus a minute (-30) gives 86370. Otherwise
    // the value stops at 0 or 86399.
    if (p.Circular())
        t = ((t % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    else
        t = std::clamp(t, 0, kSecondsPerDay - 1);
    {
        // The user action covers only the value change; when editing is refused, the value and
        // selection stay as they were.
        TcxEditUserAction user(*this);
        if (!RequestEditing())
            return false;
        ApplyEditValue(TcxDateValue{t / double(kSecondsPerDay)});
    }
    // The item is selected again, cut to what the shown text still holds, as a designator shown
    // shorter than the item length would overrun it.
    const int length = std::min(item.length, int(GetShownText().size()) - (item.start - 1));
    InnerTextEdit()->SetSelStart(item.start - 1);
    InnerTextEdit()->SetSelLength(std::max(0, length));
    return true;
}

bool TcxTimeEdit::KeyDown(QKeyEvent* event) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (!alt) {
        const TcxTimeEditProperties& p = ActiveProperties();
        int count = 0;
        // Other keys, Alt combinations and an increment of 0 (count stays 0) go on to the mask
        // editor.
        switch (event->key()) {
        case Qt::Key_Up:
            count = p.Increment();
            break;
        case Qt::Key_Down:
            count = -p.Increment();
            break;
        case Qt::Key_PageUp:
            count = p.LargeIncrement();
            break;
        case Qt::Key_PageDown:
            count = -p.LargeIncrement();
            break;
        default:
            break;
        }
        if (count != 0) {
            // The key counts as handled even when step is refused.
            step(count);
            return true;
        }
    }
    return TcxCustomMaskEdit::KeyDown(event);
}

TcxEditValue TcxTimeEdit::ParseDisplayValue(const QString& text, bool) {
    const TcxTimeEditProperties& p = ActiveProperties();
    int s = 0;
    if (timeformat::parseTime(p.TimeFormat(), p.Use24HourFormat(), text, s))
        return TcxDateValue{s / double(kSecondsPerDay)};
    // Text that does not parse gives an empty value; the focused flag plays no part.
    return {};
}

QSize TcxTimeEdit::sizeHint() const {
    const TcxTimeEditProperties& p = ActiveProperties();
    // Measures the text of time 0 in the current format, the designator included in 12-hour mode.
    const QString zero = timeformat::formatTime(p.TimeFormat(), p.Use24HourFormat(), 0);
    const QFontMetrics fm(font());
    // The text area's margins (3 + 4), the line edit's own (2 + 2) and the caret.
    return {fm.horizontalAdvance(zero) + 12, fm.height() + 8};
}
