// The date edit's classic mask mode; see dateeditmaskstandardmode.h.
#include "editors/date/dateeditmaskstandardmode.h"

#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/dateedit.h"
#include "editors/date/timecharrule.h"

#include <algorithm>
#include <optional>

namespace {

// The time item of the date-and-time format under a 1-based position.
std::optional<TcxTimeItem> timeItemAt(int position) {
    // A 1-based position that falls on no item of the date-and-time format gives no item, and the
    // caller then treats the position as plain mask.
    const TcxDateTimeFormatInfo& info = GlobalFormatController()->DateTimeFormatInfo();
    TcxDateTimeFormatItemPosition at;
    if (!TcxFormatController::ItemAtPosition(info, position, at))
        return std::nullopt;
    TcxTimeItem item;
    // Only hour, minute, second and AM/PM items map to a time item; every other kind, such as a
    // date part, gives no item.
    switch (at.Kind) {
    case dtikHour:
        item.kind = TcxTimeItemKind::Hour;
        break;
    case dtikMinute:
        item.kind = TcxTimeItemKind::Minute;
        break;
    case dtikSecond:
        item.kind = TcxTimeItemKind::Second;
        break;
    case dtikAmPm:
        item.kind = TcxTimeItemKind::AmPm;
        break;
    default:
        return std::nullopt;
    }
    item.start = at.Start;
    item.length = at.Length;
    // AmPmStyle 0 gives the one-letter designators and 1 the two-letter ones; any other value
    // takes the designators from the format settings.
    switch (at.AmPmStyle) {
    case 0:
        item.amDesignator = QStringLiteral("A");
        item.pmDesignator = QStringLiteral("P");
        break;
    case 1:
        item.amDesignator = QStringLiteral("AM");
        item.pmDesignator = QStringLiteral("PM");
        break;
    default:
        item.amDesignator = formatSettings().timeAMString;
        item.pmDesignator = formatSettings().timePMString;
        break;
    }
    // The clock comes from the first hour item of the whole format, not from the item under the
    // position: it is 24-hour only when that item's data starts with "24", and a format without an
    // hour item stays on 12 hours.
    item.use24Hour = false;
    for (const TcxDateTimeFormatItem& i : info.Items) {
        if (i.Kind == dtikHour) {
            item.use24Hour = i.Data.startsWith(QLatin1String("24"));
            break;
        }
    }
    return item;
}

} // namespace

TcxDateEditMaskStandardMode::TcxDateEditMaskStandardMode(
    IcxMaskTextTarget* editor, const TcxCustomDateEditProperties* properties)
    : TcxMaskEditStandardMode(editor), m_properties(properties) {}

// A null properties pointer always falls back to the plain mode, and so does a mode whose current
// mask is not the controller's standard date-and-time mask.
bool TcxDateEditMaskStandardMode::timeRulesApply() const {
    return m_properties && m_properties->UsesGeneratedDateTimeMask() &&
           mask() == GlobalFormatController()->StandardDateTimeMask();
}

QChar TcxDateEditMaskStandardMode::BlankAt(int position) const {
    if (!timeRulesApply())
        return TcxMaskEditStandardMode::BlankAt(position);
    const std::optional<TcxTimeItem> item = timeItemAt(position);
    if (!item)
        return QChar(u' ');
    return item->kind == TcxTimeItemKind::AmPm ? QChar() : QChar(u'0');
}

// Clamps i to 0..size, skips literals forward and selects the one character found so the next key
// overwrites it; at the end of the text the selection is empty. Example: size 8 with a literal at
// index 2 and i = 2 selects 3..4.
void TcxDateEditMaskStandardMode::caretToEditable(int i) {
    const TcxStandardMask& m = standardMask();
    const int size = int(m_editor->text().size());
    i = std::clamp(i, 0, size);
    while (i < size && m.isLiteral(i))
        ++i;
    m_editor->setSelection(i, std::min(i + 1, size));
}

bool TcxDateEditMaskStandardMode::editorAcceptsChar(QChar& c, int position) {
    if (!m_editor || !timeRulesApply())
        return true;
    const std::optional<TcxTimeItem> item = timeItemAt(position);
    if (!item)
        return true;
    // The rule reads the item as it stands once a wider selection is blanked.
    if (m_editor->selLength() > 1) {
        // KeyDelete blanks the whole selection; the selection then shrinks to the single character
        // at the 1-based position, which is index position - 1.
        KeyDelete();
        m_editor->setSelection(position - 1, position);
    }
    // The rule edits this copy of the text; the editor only sees it through setTextAndSelection.
    QString text = m_editor->text();
    const TcxTimeCharAnswer answer = applyTimeCharRule(*item, text, c, position);
    // Returning true hands the character back to the base mode, which gets a null character on
    // Refuse; returning false means this mode has handled the key.
    switch (answer.verdict) {
    case TcxTimeCharVerdict::Refuse:
        c = QChar(); // refused: a beep when BeepOnError
        return true;
    case TcxTimeCharVerdict::Consumed:
        // On Consumed the rule has already rewritten the text; its caret is then moved on past any
        // literal.
        m_editor->setTextAndSelection(text, answer.caret, answer.caret);
        caretToEditable(answer.caret);
        return false;
    case TcxTimeCharVerdict::Accept:
        break;
    }
    // The rule may have written into the item (a '0' before the digit), and
    // may place the character one position on: the mode writes it itself.
    const int at = answer.position - 1;
    // An out-of-range position writes nothing, but the key still counts as handled.
    if (at < 0 || at >= text.size())
        return false;
    text[at] = answer.ch;
    m_editor->setTextAndSelection(text, at, at + 1);
    // Shift is released so that KeyRight moves the caret past the written character rather than
    // extending the selection.
    setShiftHeld(false);
    KeyRight();
    return false;
}
