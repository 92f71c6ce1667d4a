// The time character rule; see timecharrule.h.
#include "editors/date/timecharrule.h"

#include <algorithm>

namespace {

// Highest value of a number item: 23 or 12 for hours by use24Hour, 59 otherwise; AM/PM items never
// reach numberItem.
int maxOf(const TcxTimeItem& item) {
    switch (item.kind) {
    case TcxTimeItemKind::Hour:
        return item.use24Hour ? 23 : 12;
    default:
        return 59;
    }
}

// Lowest value: 1 only for a 12-hour hour, so 00 is out of range there.
int minOf(const TcxTimeItem& item) {
    return item.kind == TcxTimeItemKind::Hour && !item.use24Hour ? 1 : 0;
}

// Character at index i (counted from 0), a space past the end.
QChar charAt(const QString& text, int i) {
    return i >= 0 && i < text.size() ? text.at(i) : QChar(u' ');
}

// Pads the text with spaces up to index i first, so a short text grows instead of being indexed
// past its end.
void putAt(QString& text, int i, QChar c) {
    if (text.size() <= i)
        text = text.leftJustified(i + 1, u' ');
    text[i] = c;
}

int digitValue(QChar c) {
    return c.isDigit() ? c.digitValue() : 0;
}

bool sameLetter(QChar a, QChar b) {
    return a.toCaseFolded() == b.toCaseFolded();
}

TcxTimeCharAnswer accept(QChar c, int position) {
    TcxTimeCharAnswer a;
    a.verdict = TcxTimeCharVerdict::Accept;
    a.ch = c;
    a.position = position;
    return a;
}

TcxTimeCharAnswer consumed(int caret) {
    TcxTimeCharAnswer a;
    a.verdict = TcxTimeCharVerdict::Consumed;
    a.caret = caret;
    return a;
}

// Tries the two digits with c put in place; when the value falls out of range, the first-digit
// cases rewrite the item instead of refusing. Non-ASCII digits are refused.
TcxTimeCharAnswer numberItem(const TcxTimeItem& item, QString& text, QChar c, int p) {
    if (!c.isDigit() || c.unicode() > 0x7f)
        return {};
    const int first = item.start - 1; // index of the item's first digit
    const bool atFirst = p == item.start;
    QChar d0 = charAt(text, first);
    QChar d1 = charAt(text, first + 1);
    (atFirst ? d0 : d1) = c;
    // A blank or non-digit neighbour counts as 0 through charAt and digitValue.
    const int value = digitValue(d0) * 10 + digitValue(d1);
    if (value >= minOf(item) && value <= maxOf(item))
        return accept(c, p);
    if (atFirst) {
        const QChar maxFirst = QString::number(maxOf(item)).at(0);
        // Only a 12-hour hour whose second digit is 0 gets here: the old first digit moves right,
        // so '0' typed over '10' gives '01', with the caret on the second digit (index p).
        if (c == u'0') {
            const QChar old = charAt(text, first);
            putAt(text, first, u'0');
            putAt(text, first + 1, old);
            return consumed(p);
        }
        // A digit no value can start with: in 24-hour mode '5' typed over '12' writes '0' and
        // accepts '5' at the next position, giving '05'.
        if (c > maxFirst) {
            putAt(text, first, u'0');
            return accept(c, p + 1);
        }
        // c can start a value but the old second digit spoils it: in 24-hour mode '2' over '19'
        // gives '20', caret on the second digit.
        putAt(text, first, c);
        putAt(text, first + 1, u'0');
        return consumed(p);
    }
    // A '0' that leaves the value out of range ('30', or 12-hour '00') is refused; any other digit
    // gets a '0' in front, so '3' then '5' gives '05'.
    if (c == u'0')
        return {};
    putAt(text, first, u'0');
    return accept(c, p);
}

// Before the split the typed letter must match the shared letter of the AM designator, whose case
// is kept; after it, the letter already in the text; at the split it picks the whole designator.
TcxTimeCharAnswer amPmItem(const TcxTimeItem& item, QString& text, QChar c, int p) {
    const QString& am = item.amDesignator;
    const QString& pm = item.pmDesignator;
    const int k = designatorSplitPosition(am, pm);
    const int q = p - item.start + 1; // position within the item
    if (q < k) {
        if (q <= am.size() && sameLetter(c, am.at(q - 1)))
            return accept(am.at(q - 1), p);
        return {};
    }
    if (q > k) {
        const QChar here = charAt(text, p - 1);
        if (sameLetter(c, here))
            return accept(here, p);
        return {};
    }
    const QString* chosen = nullptr;
    if (k <= am.size() && sameLetter(c, am.at(k - 1)))
        chosen = &am;
    else if (k <= pm.size() && sameLetter(c, pm.at(k - 1)))
        chosen = &pm;
    if (!chosen)
        return {};
    // Padded with spaces or cut to the item length; the caret index returned is start + length,
    // e.g. 11 for an item at positions 9 and 10.
    const QString word = chosen->leftJustified(item.length, u' ', true);
    for (int i = 0; i < item.length; ++i)
        putAt(text, item.start - 1 + i, word.at(i));
    return consumed(item.start + item.length);
}

} // namespace

// 'AM' against 'PM' splits at 1; 'AM' against 'AMX' gives 3, past the shorter; designators equal
// but for case give their length + 1.
int designatorSplitPosition(const QString& am, const QString& pm) {
    const int n = static_cast<int>(std::min(am.size(), pm.size()));
    for (int i = 0; i < n; ++i) {
        if (!sameLetter(am.at(i), pm.at(i)))
            return i + 1;
    }
    return n + 1;
}

TcxTimeCharAnswer applyTimeCharRule(const TcxTimeItem& item, QString& text, QChar c, int p) {
    if (p < item.start || p >= item.start + item.length)
        return {};
    if (item.kind == TcxTimeItemKind::AmPm)
        return amPmItem(item, text, c, p);
    return numberItem(item, text, c, p);
}
