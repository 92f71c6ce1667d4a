// The time character rule on hour, minute, second and AM/PM items: accepted,
// refused and rewritten items, the '0' written before a digit that cannot
// start the item, and the designator pairs of different shapes.
#include "editors/date/timecharrule.h"

#include <gtest/gtest.h>

namespace {

using Verdict = TcxTimeCharVerdict;

// Builds a test item with defaults for a two-character 24-hour item with AM and PM designators.
// The starts used in this file count from 1: in "11:00:00 AM" the hour starts at 1, the minute at
// 4, the second at 7 and the designator at 10.
TcxTimeItem item(TcxTimeItemKind kind, int start, int length = 2, bool use24 = true,
                 const char* am = "AM", const char* pm = "PM") {
    TcxTimeItem i;
    i.kind = kind;
    i.start = start;
    i.length = length;
    i.use24Hour = use24;
    i.amDesignator = QString::fromUtf8(am);
    i.pmDesignator = QString::fromUtf8(pm);
    return i;
}

// One call of the rule with its expected answer. Fields that the expected verdict does not use are
// left at zero and never compared.
struct Case {
    const char* what;
    TcxTimeItem item;
    const char* text;
    char16_t c;
    int p;
    Verdict verdict;
    char16_t ch;       // Accept: the character to insert
    int position;      // Accept: where
    int caret;         // Consumed: the caret
    const char* after; // the text after the rule
};

// Runs one case and checks only the fields its verdict defines. Refuse checks nothing but the
// text, which must then be unchanged.
void check(const Case& k) {
    SCOPED_TRACE(k.what);
    QString text = QString::fromUtf8(k.text);
    // The rule gets the local copy by reference and may rewrite it, so the final comparison sees
    // those edits.
    const TcxTimeCharAnswer a = applyTimeCharRule(k.item, text, QChar(k.c), k.p);
    // An assertion here stops the case, so a wrong verdict does not also report fields that belong
    // to another verdict.
    ASSERT_EQ(a.verdict, k.verdict);
    if (k.verdict == Verdict::Accept) {
        EXPECT_EQ(a.ch, QChar(k.ch));
        EXPECT_EQ(a.position, k.position);
    } else if (k.verdict == Verdict::Consumed) {
        EXPECT_EQ(a.caret, k.caret);
    }
    EXPECT_EQ(text, QString::fromUtf8(k.after));
}

// These items are shared by the numeric and designator tests and describe the layout "hh:mm:ss
// AM".
const TcxTimeItem h24 = item(TcxTimeItemKind::Hour, 1);
// Same position as h24 but in 12-hour mode, which changes which first digits may start the hour.
const TcxTimeItem h12 = item(TcxTimeItemKind::Hour, 1, 2, false);
const TcxTimeItem min = item(TcxTimeItemKind::Minute, 4);
const TcxTimeItem sec = item(TcxTimeItemKind::Second, 7);
const TcxTimeItem ampm = item(TcxTimeItemKind::AmPm, 10);

} // namespace

// In "24h first 3 on 15", the rule rewrites the first digit to '0' ("05:00:00") and accepts '3' at
// position 2, so the hour becomes 03. In "2 over 5 -> 20", it writes both digits itself, answers
// Consumed and leaves the caret at 1.
TEST(TimeCharRule, NumberItems) {
    const Case cases[] = {
        {"hour in range", h24, "00:00:00", u'1', 1, Verdict::Accept, u'1', 1, 0, "00:00:00"},
        {"24h hour 23", h24, "03:00:00", u'2', 1, Verdict::Accept, u'2', 1, 0, "03:00:00"},
        {"24h hour 2 over 5 -> 20", h24, "05:00:00", u'2', 1, Verdict::Consumed, 0, 0, 1,
         "20:00:00"},
        {"24h first digit over 2", h24, "00:00:00", u'7', 1, Verdict::Accept, u'7', 2, 0,
         "00:00:00"},
        {"24h first 3 on 15", h24, "15:00:00", u'3', 1, Verdict::Accept, u'3', 2, 0, "05:00:00"},
        {"24h second digit 4 on 2x", h24, "20:00:00", u'4', 2, Verdict::Accept, u'4', 2, 0,
         "00:00:00"},
        {"24h second digit in range", h24, "20:00:00", u'3', 2, Verdict::Accept, u'3', 2, 0,
         "20:00:00"},
        {"12h 0 on 10 shifts", h12, "10:00:00", u'0', 1, Verdict::Consumed, 0, 0, 1, "01:00:00"},
        {"12h 0 on 05 stays", h12, "05:00:00", u'0', 1, Verdict::Accept, u'0', 1, 0, "05:00:00"},
        {"12h 1 on 05 -> 10", h12, "05:00:00", u'1', 1, Verdict::Consumed, 0, 0, 1, "10:00:00"},
        {"12h 1 on 02 -> 12", h12, "02:00:00", u'1', 1, Verdict::Accept, u'1', 1, 0, "02:00:00"},
        {"12h 2 at first", h12, "01:00:00", u'2', 1, Verdict::Accept, u'2', 2, 0, "01:00:00"},
        {"12h second 0 on 0x", h12, "01:00:00", u'0', 2, Verdict::Refuse, 0, 0, 0, "01:00:00"},
        {"12h second 5 on 1x", h12, "12:00:00", u'5', 2, Verdict::Accept, u'5', 2, 0, "02:00:00"},
        {"minute 6 at first", min, "00:00:00", u'6', 4, Verdict::Accept, u'6', 5, 0, "00:00:00"},
        {"minute 5 at first", min, "00:09:00", u'5', 4, Verdict::Accept, u'5', 4, 0, "00:09:00"},
        {"second 9 at second", sec, "00:00:50", u'9', 8, Verdict::Accept, u'9', 8, 0, "00:00:50"},
        {"letter refused", min, "00:00:00", u'x', 4, Verdict::Refuse, 0, 0, 0, "00:00:00"},
        {"outside the item", min, "00:00:00", u'1', 3, Verdict::Refuse, 0, 0, 0, "00:00:00"},
    };
    for (const Case& k : cases)
        check(k);
}

TEST(TimeCharRule, AmPmItems) {
    // Single-letter designators, so choosing one fills the whole item at once.
    const TcxTimeItem ap = item(TcxTimeItemKind::AmPm, 10, 1, false, "A", "P");
    // German-style designators that share nothing; a pair sharing a prefix; a
    // pair where one designator is the start of the other.
    const TcxTimeItem vorm = item(TcxTimeItemKind::AmPm, 1, 6, false, "vorm.", "nachm.");
    // Four-character designators whose dots match; only the first letter differs.
    const TcxTimeItem dots = item(TcxTimeItemKind::AmPm, 10, 4, false, "a.m.", "p.m.");
    // These designators share "X", so they first differ at position 2, and typing at position 1
    // must match the shared letter.
    const TcxTimeItem shared = item(TcxTimeItemKind::AmPm, 1, 3, false, "XAM", "XPM");
    // "AM" is the start of "AMX", so in a three-character item the shorter one is padded with a
    // space, as in "AM ".
    const TcxTimeItem prefix = item(TcxTimeItemKind::AmPm, 1, 3, false, "AM", "AMX");
    // When a designator is chosen by a Consumed answer, the caret lands just past the item:
    // "11:00:00 AM" with 'p' gives "PM" and caret 12, which is 10 + 2. For vorm the caret is 1 + 6
    // = 7, and for dots it is 10 + 4 = 14.
    const Case cases[] = {
        {"p picks PM", ampm, "11:00:00 AM", u'p', 10, Verdict::Consumed, 0, 0, 12, "11:00:00 PM"},
        {"a picks AM", ampm, "11:00:00 PM", u'A', 10, Verdict::Consumed, 0, 0, 12, "11:00:00 AM"},
        {"neither", ampm, "11:00:00 AM", u'x', 10, Verdict::Refuse, 0, 0, 0, "11:00:00 AM"},
        {"after k: same letter", ampm, "11:00:00 PM", u'm', 11, Verdict::Accept, u'M', 11, 0,
         "11:00:00 PM"},
        {"after k: other letter", ampm, "11:00:00 PM", u'p', 11, Verdict::Refuse, 0, 0, 0,
         "11:00:00 PM"},
        {"single letter", ap, "11:00:00 A", u'p', 10, Verdict::Consumed, 0, 0, 11, "11:00:00 P"},
        {"n picks nachm.", vorm, "vorm.  08:00", u'N', 1, Verdict::Consumed, 0, 0, 7,
         "nachm. 08:00"},
        {"v picks vorm. padded", vorm, "nachm. 08:00", u'v', 1, Verdict::Consumed, 0, 0, 7,
         "vorm.  08:00"},
        {"p in a.m.", dots, "11:00:00 a.m.", u'P', 10, Verdict::Consumed, 0, 0, 14,
         "11:00:00 p.m."},
        {"before k: the AM letter", shared, "XAM", u'x', 1, Verdict::Accept, u'X', 1, 0, "XAM"},
        {"before k: another letter", shared, "XAM", u'y', 1, Verdict::Refuse, 0, 0, 0, "XAM"},
        {"at k of a shared prefix", shared, "XAM", u'p', 2, Verdict::Consumed, 0, 0, 4, "XPM"},
        {"k after the shorter", prefix, "AM ", u'x', 3, Verdict::Consumed, 0, 0, 4, "AMX"},
        {"before k of a prefix pair", prefix, "AM ", u'm', 2, Verdict::Accept, u'M', 2, 0, "AM "},
    };
    for (const Case& k : cases)
        check(k);
}

// The split is the first position, counted from 1, where the two designators differ, ignoring
// case: "XAM" and "xpm" give 2. When one designator is the start of the other, the split is one
// past the shorter: "AM" and "amx" give 3.
TEST(TimeCharRule, DesignatorSplit) {
    EXPECT_EQ(designatorSplitPosition(QStringLiteral("AM"), QStringLiteral("PM")), 1);
    EXPECT_EQ(designatorSplitPosition(QStringLiteral("a.m."), QStringLiteral("P.M.")), 1);
    EXPECT_EQ(designatorSplitPosition(QStringLiteral("XAM"), QStringLiteral("xpm")), 2);
    EXPECT_EQ(designatorSplitPosition(QStringLiteral("AM"), QStringLiteral("amx")), 3);
}
