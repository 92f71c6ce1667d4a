// The smart-word texts: identifiers and defaults, a localisation replacing
// them, and the masks picking the current texts up at each refresh.
#include "fmt_fixture.h"

using namespace fmt_test;

namespace {

using SmartWordTexts = FormatTest;

TEST_F(SmartWordTexts, DefaultsByIdentifier) {
    // The pairs are in identifier order, which the loop checks by comparing each identifier with
    // its index.
    const std::pair<TcxSmartWordId, const char*> words[] = {
        {cxSDateToday, "today"},
        {cxSDateYesterday, "yesterday"},
        {cxSDateTomorrow, "tomorrow"},
        {cxSDateSunday, "Sunday"},
        {cxSDateMonday, "Monday"},
        {cxSDateTuesday, "Tuesday"},
        {cxSDateWednesday, "Wednesday"},
        {cxSDateThursday, "Thursday"},
        {cxSDateFriday, "Friday"},
        {cxSDateSaturday, "Saturday"},
        {cxSDateFirst, "first"},
        {cxSDateSecond, "second"},
        {cxSDateThird, "third"},
        {cxSDateFourth, "fourth"},
        {cxSDateFifth, "fifth"},
        {cxSDateSixth, "sixth"},
        {cxSDateSeventh, "seventh"},
        {cxSDateBOM, "bom"},
        {cxSDateEOM, "eom"},
        {cxSDateNow, "now"},
    };
    const auto all = cxSmartWords();
    // cxSmartWords indexes the same texts by identifier, so each default must show through both
    // readers.
    for (int i = 0; i < cxSmartWordCount; ++i) {
        EXPECT_EQ(int(words[i].first), i);
        EXPECT_EQ(cxGetResourceString(words[i].first), QString::fromUtf8(words[i].second));
        EXPECT_EQ(all[i], QString::fromUtf8(words[i].second));
    }
    // 20 is one past the last pair of the table above. Identifiers outside the range on either
    // side give an empty string.
    EXPECT_EQ(cxGetResourceString(TcxSmartWordId(20)), "");
    EXPECT_EQ(cxGetResourceString(TcxSmartWordId(-1)), "");
}

TEST_F(SmartWordTexts, LocalisationReplacesAndResetRestores) {
    // cxSetResourceString replaces the text of one identifier. The defaults stay readable through
    // cxGetDefaultResourceString, and cxResetResourceStrings puts every identifier back, including
    // the one set empty.
    cxSetResourceString(cxSDateToday, QStringLiteral("azi"));
    cxSetResourceString(cxSDateNow, QString());
    EXPECT_EQ(cxGetResourceString(cxSDateToday), "azi");
    EXPECT_EQ(cxSmartWords()[cxSDateToday], "azi");
    EXPECT_EQ(cxGetResourceString(cxSDateNow), ""); // an empty translation is a translation
    EXPECT_EQ(cxGetDefaultResourceString(cxSDateToday), "today");
    cxResetResourceStrings();
    EXPECT_EQ(cxGetResourceString(cxSDateToday), "today");
    EXPECT_EQ(cxGetResourceString(cxSDateNow), "now");
}

TEST_F(SmartWordTexts, MasksReadTheWordsAtEachRefresh) {
    useLocale(dottedLocale());
    // Constructed before the word changes, so its masks hold the texts read at construction.
    TcxFormatController c;
    EXPECT_TRUE(c.RegExprDateMask().contains("|('today'|"));
    cxSetResourceString(cxSDateToday, QStringLiteral("azi"));
    EXPECT_TRUE(c.RegExprDateMask().contains("|('today'|")); // not before the refresh
    // refresh() rebuilds both the date mask and the date-time mask from the current texts.
    c.refresh();
    EXPECT_TRUE(c.RegExprDateMask().contains("|('azi'|'yesterday'|"));
    EXPECT_TRUE(c.RegExprDateTimeMask().contains("|('azi'|'yesterday'|"));
}

// The alternatives of a mask's smart-word group, e.g. "'today'", "'bom'".
QStringList smartWordAlternatives(const QString& mask) {
    // The mask must end with this fixed tail: the close of the word group, then an optional sign
    // with one to four digits. Chopping the tail leaves the head ending inside the group, and the
    // text after the last ")|(" is the group's list. For example, a head ending ")|('today'|'bom'"
    // gives "'today'" and "'bom'".
    const QString tail = QStringLiteral(R"x()((\+|-)\d(\d(\d\d?)?)?)?)x");
    EXPECT_TRUE(mask.endsWith(tail)) << mask.toStdString();
    const QString head = mask.chopped(tail.size());
    return head.mid(head.lastIndexOf(QStringLiteral(")|(")) + 3).split(u'|');
}

TEST_F(SmartWordTexts, AnEmptyTranslationLeavesNoEmptyAlternative) {
    useLocale(dottedLocale());
    // The first, a middle and the last word of the date mask.
    for (const TcxSmartWordId id : {cxSDateToday, cxSDateTuesday, cxSDateEOM}) {
        // Reset first, so that in each round only one word is blank, and the controller is built
        // after the change so it reads that blank.
        cxResetResourceStrings();
        cxSetResourceString(id, QString());
        TcxFormatController c;
        const QStringList date = smartWordAlternatives(c.RegExprDateMask());
        // The date mask lists every word but 'now', cxSmartWordCount - 1 of them, so with one
        // blank it has cxSmartWordCount - 2. The date-time mask lists all the words, so with one
        // blank it has cxSmartWordCount - 1.
        EXPECT_EQ(date.size(), cxSmartWordCount - 2) << int(id);
        EXPECT_FALSE(date.contains(QString()))
            << int(id) << ": " << c.RegExprDateMask().toStdString();
        const QStringList dateTime = smartWordAlternatives(c.RegExprDateTimeMask());
        EXPECT_EQ(dateTime.size(), cxSmartWordCount - 1) << int(id);
        EXPECT_FALSE(dateTime.contains(QString())) << int(id);
    }
}

TEST_F(SmartWordTexts, QuotingKeepsApostrophesOutOfQuotes) {
    struct Case {
        const char* text;
        const char* quoted;
    };
    // Each run of the text between apostrophes is quoted, and each apostrophe is written as \'
    // outside the quotes, with no empty quotes for a run of length zero. So "o'clock" gives 'o',
    // \', 'clock', and the empty text gives nothing.
    const Case cases[] = {
        {"today", "'today'"},
        {"o'clock", R"x('o'\''clock')x"},
        {"'x''", R"x(\''x'\'\')x"},
        {"a b", "'a b'"},
        {"", ""},
    };
    for (const Case& t : cases)
        EXPECT_EQ(TcxFormatController::quotedForRegExpr(QString::fromUtf8(t.text)),
                  QString::fromUtf8(t.quoted))
            << t.text;

    useLocale(dottedLocale());
    // A translated word with an apostrophe goes into both masks in that quoted form: last in the
    // date mask before the offset tail, and just before 'now' in the date-time mask.
    cxSetResourceString(cxSDateEOM, QStringLiteral("s'fârșit"));
    TcxFormatController c;
    EXPECT_TRUE(c.RegExprDateMask().endsWith(R"x('bom'|'s'\''fârșit')((\+|-)\d(\d(\d\d?)?)?)?)x"))
        << c.RegExprDateMask().toStdString();
    EXPECT_TRUE(c.RegExprDateTimeMask().contains(R"x('s'\''fârșit'|'now'))x"));
}

} // namespace
