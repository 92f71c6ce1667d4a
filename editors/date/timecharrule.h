// The rule a character typed into a time item must pass: the hour, minute,
// second and AM/PM items of the date edit's date-and-time mask and of the
// calendar's time editor. The rule may accept the character (possibly at the
// next position, after writing a '0' in front of it), refuse it, or rewrite
// the item itself and consume the character.
// Covered by tests/editors_date/timecharrule_test.cpp.
#pragma once

#include <QString>

enum class TcxTimeItemKind { Hour, Minute, Second, AmPm };

// One time item of a masked text.
struct TcxTimeItem {
    TcxTimeItemKind kind = TcxTimeItemKind::Hour;
    int start = 1;  // first position in the text, counted from 1
    int length = 2; // number of positions
    QString amDesignator = QStringLiteral("AM");
    QString pmDesignator = QStringLiteral("PM");
    bool use24Hour = true; // hours 0..23 when on, 1..12 when off
};

enum class TcxTimeCharVerdict {
    Accept,  // put `ch` at `position`
    Refuse,  // the character is not taken
    Consumed // the item was rewritten in the text; move the caret to `caret`
};

struct TcxTimeCharAnswer {
    TcxTimeCharVerdict verdict = TcxTimeCharVerdict::Refuse;
    QChar ch;         // Accept: the character to insert (its case may differ from the typed one)
    int position = 0; // Accept: where it goes, counted from 1 (the typed position or the next)
    int caret = 0;    // Consumed: the new caret index, counted from 0
};

// Checks the character c typed at position p (counted from 1) of text against
// the item under p. text is changed in place when the rule writes into the item
// (a Consumed answer, or an Accept at the next position after a '0' was put at
// p). A p outside the item is refused.
TcxTimeCharAnswer applyTimeCharRule(const TcxTimeItem& item, QString& text, QChar c, int p);

// The position within an AM/PM item (counted from 1) at which the two
// designators first differ, ignoring case; when one starts with the whole
// other, the position after the shorter one.
int designatorSplitPosition(const QString& am, const QString& pm);
