// Tests of the regular-expression mask engine (editors/mask/regexpr*): pattern
// errors with their texts and positions, lexemes, what patterns accept and when
// a text is complete, literal completion and stepping back, case-insensitive
// rewriting, the locale separators, and the bounds on state sets.
#include "editors/mask/regexpr.h"
#include "editors/mask/regexprautomat.h"
#include "platform/locale.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// googletest uses this overload when it prints a QString in a failure message, so mismatches show
// readable quoted text.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// Entries are joined with " | " so that, in failure output, the separate errors of a multi-error
// list stay distinguishable.
void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QLatin1String(" | ")).toStdString() << ']';
}

namespace {

// Sets the separators that the matching and completion tests depend on: a pattern '/' matches a
// typed '.', ':' stays ':', and "\p" becomes ','.
platform::LocaleSettings testLocale() {
    platform::LocaleSettings s;
    s.name = QStringLiteral("ro_RO");
    s.language = QStringLiteral("ro");
    s.dateSeparator = QStringLiteral(".");
    s.timeSeparator = QStringLiteral(":");
    s.decimalSeparator = QStringLiteral(",");
    return s;
}

// Every test starts with the test locale, and TearDown restores default settings, so a locale that
// a test changes (Turkish casing, other separators) does not carry into the next test.
class RegExprTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setCurrentLocale(testLocale()); }
    void TearDown() override { platform::setCurrentLocale(platform::LocaleSettings{}); }

    // The error texts of a pattern that must not compile.
    static QStringList errorsOf(const QString& pattern) {
        // Expects the compile to throw EcxRegExprError. After the throw, PatternReady() must be
        // false and message() must equal the error texts joined by CRLF. If the pattern compiles,
        // the test fails and the helper returns an empty list.
        TcxRegExpr engine;
        try {
            engine.CompilePattern(pattern);
        } catch (const EcxRegExprError& e) {
            EXPECT_FALSE(engine.PatternReady());
            QStringList texts;
            for (const TcxRegExprError& error : e.errors())
                texts << error.text();
            EXPECT_EQ(e.message(), texts.join(QLatin1String("\r\n")));
            return texts;
        }
        ADD_FAILURE() << "compiled: " << pattern.toStdString();
        return {};
    }

    // FAIL() only returns from this helper, so the calling test keeps running with an uncompiled
    // engine; its next checks then fail too.
    static void compile(TcxRegExpr& engine, const QString& pattern) {
        try {
            engine.CompilePattern(pattern);
        } catch (const EcxRegExprError& e) {
            FAIL() << pattern.toStdString() << ": " << e.what();
        }
    }
};

// ------------------------------------------------------------------ errors

struct ErrorCase {
    // Pattern text as UTF-16 so that non-ASCII patterns need no conversion.
    const char16_t* pattern;
    // The exact texts expected, in the order the engine reports them.
    QStringList errors;
};

// Columns count from 1; in "a||b", for example, Char3 is the second '|'. Errors that have no
// position, such as an empty source or "Missing ')'", carry no "LineN, CharM:" prefix.
TEST_F(RegExprTest, PatternErrorsCarryTheirTextsAndPositions) {
    const std::vector<ErrorCase> cases = {
        {u"", {"The source stream is empty"}},
        {u" \t\r\n\f", {"The source stream is empty"}},
        {u"''", {"The alternative should not be empty"}},
        {u"a|", {"The alternative should not be empty"}},
        {u"|a", {"Line1, Char1: The alternative should not be empty"}},
        {u"a||b", {"Line1, Char3: The alternative should not be empty"}},
        {u"(|a)", {"Line1, Char2: The alternative should not be empty"}},
        {u"(a|)", {"Line1, Char4: The block should not be empty"}},
        {u"()", {"Line1, Char2: The block should not be empty"}},
        {u"a**", {"Line1, Char3: The '*' quantifier cannot be applied here"}},
        {u"a?+", {"Line1, Char3: The '+' quantifier cannot be applied here"}},
        {u"(a?)*", {"Line1, Char5: The '*' quantifier cannot be applied here"}},
        {u"(a|b*)+", {"Line1, Char7: The '+' quantifier cannot be applied here"}},
        {u"*a", {"Line1, Char1: Illegal quantifier '*'"}},
        {u"a|?", {"Line1, Char3: Illegal quantifier '?'"}},
        {u"abcd)(e", {"Line1, Char5: Illegal ')'"}},
        {u"(12", {"Missing ')'"}},
        {u"a)", {"Unnecessary ')'"}},
        {u"'abc", {"Line1, Char5: Missing ' ' '"}},
        {u"[abc", {"Line1, Char5: Missing ']'"}},
        {u"[a-", {"Line1, Char4: Missing ']'"}},
        {u"a{2", {"Line1, Char4: Missing '}'"}},
        {u"a{2'}", {"Line1, Char4: Illegal ' ' '"}},
        {u"a{2x}", {"Line1, Char4: Illegal 'x'"}},
        {u"\\ a", {"Line1, Char2: The space character is not allowed after '\\'"}},
        {u"\\x4", {"Line1, Char4: Hexadecimal number expected"}},
        {u"\\x4g", {"Line1, Char4: Hexadecimal number expected but 'g' found"}},
        {u"[]", {"Line1, Char2: Can't create empty enumeration"}},
        {u"[^]", {"Line1, Char3: Can't create empty enumeration"}},
        {u"[z-a]",
         {"Line1, Char4: The starting character of the subrange must be less than the "
          "finishing one"}},
        {u"[a-a]",
         {"Line1, Char4: The starting character of the subrange must be less than the "
          "finishing one"}},
        {u"[a-c-e]", {"Line1, Char5: Illegal '-'"}},
        {u"[a-\\d]", {"Line1, Char3: Illegal '-'"}},
        {u"{2}",
         {"Line1, Char1: Incorrect parameter quantifier", "Line1, Char2: Illegal integer value",
          "Line1, Char3: Illegal '}'"}},
        {u"x{3,2}", {"Line1, Char5: Incorrect parameter quantifier"}},
        {u"x{,2}", {"Line1, Char3: Incorrect parameter quantifier"}},
        {u"x{}", {"Line1, Char3: Incorrect parameter quantifier"}},
        {u"x{1,2,3}", {"Line1, Char6: Incorrect parameter quantifier"}},
        {u"x?{2}", {"Line1, Char3: The parameter quantifier cannot be applied here"}},
        {u"x*{2,}", {"Line1, Char3: The parameter quantifier cannot be applied here"}},
        {u"(a?){2,}", {"Line1, Char5: The '*' quantifier cannot be applied here"}},
        {u"\\1(ab)", {"Line1, Char1: Too big reference number"}},
        {u"(a)\\2", {"Line1, Char4: Too big reference number"}},
        {u"x{1001}", {"Line1, Char3: The count of a parameter quantifier must not exceed 1000"}},
        {u"x{2,99999999999}",
         {"Line1, Char5: The count of a parameter quantifier must not exceed 1000"}},
        // Lexing reports all its errors and parsing does not run after them.
        {u"*{x}[b", {"Line1, Char3: Illegal 'x'", "Line1, Char7: Missing ']'"}},
        {u"(['a", {"Line1, Char5: Missing ' ' '", "Line1, Char5: Missing ']'", "Missing ')'"}},
        // Parsing reports all of its own errors.
        {u"*a|?b{x", {"Line1, Char7: Illegal 'x'", "Line1, Char8: Missing '}'"}},
        {u"*a|?b)(",
         {"Line1, Char1: Illegal quantifier '*'", "Line1, Char4: Illegal quantifier '?'",
          "Line1, Char6: Illegal ')'", "The alternative should not be empty"}},
        // A carriage return starts a line; a line feed restarts the column.
        {u"a\r\nb)(c", {"Line2, Char2: Illegal ')'"}},
        {u"ab\ncd)(e", {"Line1, Char3: Illegal ')'"}},
    };
    // Each pattern gets a fresh engine inside errorsOf, so one case's failure cannot affect the
    // next.
    for (const ErrorCase& c : cases) {
        const QString pattern = QString::fromUtf16(c.pattern);
        EXPECT_EQ(errorsOf(pattern), c.errors) << "pattern " << pattern.toStdString();
    }
}

TEST_F(RegExprTest, ErrorTextShowsOnlyThePositionItHas) {
    EXPECT_EQ((TcxRegExprError{1, 5, "Illegal ')'"}.text()), QString("Line1, Char5: Illegal ')'"));
    EXPECT_EQ((TcxRegExprError{2, 0, "m"}.text()), QString("Line2: m"));
    EXPECT_EQ((TcxRegExprError{0, 0, "m"}.text()), QString("m"));
    // message() joins the texts of all errors with CRLF, in the order given.
    const EcxRegExprError e({{0, 0, "a"}, {1, 2, "b"}});
    EXPECT_EQ(e.message(), QString("a\r\nLine1, Char2: b"));
}

TEST_F(RegExprTest, LimitsOfTheEngineAreCompileErrors) {
    // Columns 1 to 300 are all '(', so the reported column kMaxNesting + 1 is the first
    // parenthesis beyond the allowed nesting.
    const QString deep = QString(300, u'(') + u'a' + QString(300, u')');
    EXPECT_EQ(errorsOf(deep), QStringList{QString("Line1, Char%1: The blocks are nested too deeply")
                                              .arg(TcxRegExpr::kMaxNesting + 1)});
    // Each further quantifier wraps the item in one more group.
    EXPECT_EQ(errorsOf("x" + QString(1600, u'?')),
              QStringList{QString("Line1, Char%1: The blocks are nested too deeply")
                              .arg(TcxRegExpr::kMaxDepth + 3)});
    // Char11 is the '{' of the outer count: the inner a{1000} already exists, and multiplying it
    // by 1000 is refused there.
    EXPECT_EQ(errorsOf("((a{1000}){1000})"),
              QStringList{"Line1, Char11: The regular expression is too complex"});
    // The group is 16 characters and each "\1" takes 2, so Char113 (16 + 48·2 + 1) is the 49th
    // reference; copying the 2000-item group that many times goes over the limit.
    const QString copies = QString("(a{1000}b{1000})") + QString("\\1").repeated(150);
    EXPECT_EQ(errorsOf(copies),
              QStringList{"Line1, Char113: The regular expression is too complex"});
    // Linking a long run of optional items is quadratic; it is cut off as well.
    QString optional;
    // Produces 1500 "a?" items, which the repeat below doubles to 3000 in a single alternative.
    for (int i = 0; i < 1500; ++i)
        optional += QLatin1String("a?");
    const QStringList errors = errorsOf(optional.repeated(2));
    ASSERT_EQ(errors.size(), 1);
    // This limit is reported without a position, unlike the brace and reference limits above.
    EXPECT_EQ(errors.front(), QString("The regular expression is too complex"));
}

TEST_F(RegExprTest, SourceStreamMustBeAssignedAndReadable) {
    TcxRegExpr engine;
    try {
        // A null device is rejected with its own message, separate from the unreadable-device case
        // below.
        engine.CompilePattern(static_cast<QIODevice*>(nullptr));
        FAIL() << "compiled without a source";
    } catch (const EcxRegExprError& e) {
        EXPECT_EQ(e.message(), QString("The source stream is not assigned"));
    }
    QBuffer closed;
    // A QBuffer that was never opened cannot be read, so compiling from it throws as well.
    EXPECT_THROW(engine.CompilePattern(&closed), EcxRegExprError);

    // The device's bytes are read as UTF-8, as the fromUtf8 comparison on the fed text shows.
    QByteArray data("'мая'\\d");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    engine.CompilePattern(&buffer);
    EXPECT_EQ(engine.FeedText(QString::fromUtf8("мая5")), QString::fromUtf8("мая5"));
    EXPECT_TRUE(engine.IsComplete());
}

// Before a successful compile, and after a failed one, every operation throws EcxEditError with
// the same message.
TEST_F(RegExprTest, OperationsNeedACompiledPattern) {
    TcxRegExpr engine;
    QChar c('a');
    const QString expected("Regular expression is not compiled");
    // EcxRegExprError is caught first, so that error kind counts as wrong even if it is also an
    // EcxEditError; only the general edit error passes.
    auto expectNotCompiled = [&](auto&& operation) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const EcxRegExprError&) {
            ADD_FAILURE() << "wrong exception kind";
        } catch (const EcxEditError& e) {
            EXPECT_EQ(e.message(), expected);
        }
    };
    auto all = [&] {
        expectNotCompiled([&] { engine.FeedChar(c); });
        expectNotCompiled([&] { engine.FeedText("a"); });
        expectNotCompiled([&] { engine.StepBack(); });
        expectNotCompiled([&] { engine.Restart(); });
        expectNotCompiled([&] { engine.IsComplete(); });
        expectNotCompiled([&] { engine.AtStart(); });
    };
    all();
    // A failed compile discards the pattern compiled before it.
    engine.CompilePattern("a");
    EXPECT_TRUE(engine.PatternReady());
    // A malformed pattern compiled over a good one leaves the engine with no pattern at all, not
    // the old one.
    EXPECT_THROW(engine.CompilePattern("(a"), EcxRegExprError);
    EXPECT_FALSE(engine.PatternReady());
    all();
}

// ------------------------------------------------------------------ lexemes

TEST_F(RegExprTest, LexemesHaveKindsValuesAndPositions) {
    TcxRegExpr engine;
    // Covers each lexeme kind: operators, a brace count with spaces, escapes, a reference, both
    // locale separators, a doubled quote inside quotes, a hex escape, and "\p".
    compile(engine, "a (b)*[^x-z]{12 ,30}\\d.\\1/:'q''r'\\x41\\p");
    struct L {
        int kind;
        const char* value;
        int column;
    };
    // Skipped white space still counts for columns: ',' sits at 17 because of the space at 16. In
    // 'q''r' the literal quote's lexeme takes the column of the first quote of the pair (30).
    // "\x41" becomes 'A' at the column of its backslash. "\p" becomes a plain character lexeme ','
    // already at compile, whereas '/' and ':' keep their separator kinds.
    const std::vector<L> expected = {
        {lkChar, "a", 1},       {lkOperator, "(", 3},       {lkChar, "b", 4},
        {lkOperator, ")", 5},   {lkOperator, "*", 6},       {lkOperator, "[", 7},
        {lkOperator, "^", 8},   {lkChar, "x", 9},           {lkOperator, "-", 10},
        {lkChar, "z", 11},      {lkOperator, "]", 12},      {lkOperator, "{", 13},
        {lkNumber, "12", 14},   {lkOperator, ",", 17},      {lkNumber, "30", 18},
        {lkOperator, "}", 20},  {lkDigit, "d", 21},         {lkAll, ".", 23},
        {lkReference, "1", 24}, {lkDateSeparator, "/", 26}, {lkTimeSeparator, ":", 27},
        {lkChar, "q", 29},      {lkChar, "'", 30},          {lkChar, "r", 32},
        {lkChar, "A", 34},      {lkChar, ",", 38},
    };
    const TcxLexems& lexems = engine.lexems();
    ASSERT_EQ(lexems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lexems[i].kind, expected[i].kind);
        EXPECT_EQ(lexems[i].value(), QString(expected[i].value));
        EXPECT_EQ(lexems[i].column, expected[i].column);
        EXPECT_EQ(lexems[i].line, 1);
    }
}

TEST_F(RegExprTest, ClassLexingTreatsDashAndSpecialsByPosition) {
    TcxRegExpr engine;
    // A leading '-' and one right before ']' (white space ignored) are literals;
    // '.', '(' and '[' inside a class are literals too.
    compile(engine, "[-a-c .(\\[ - ]");
    std::vector<int> kinds;
    QString values;
    for (const TcxLexem& l : engine.lexems()) {
        kinds.push_back(l.kind);
        values += l.value();
    }
    EXPECT_EQ(values, QString("[-a-c.([-]"));
    EXPECT_EQ(kinds, (std::vector<int>{lkOperator, lkChar, lkChar, lkOperator, lkChar, lkChar,
                                       lkChar, lkChar, lkChar, lkOperator}));
    // The class matches one character, so each candidate is tested from a fresh start. Acceptance
    // of 'b' shows that a-c is a range.
    for (QChar c : QString("-abc.([")) {
        engine.Restart();
        EXPECT_TRUE(engine.FeedChar(c)) << QString(c).toStdString();
    }
    QChar d('d');
    // 'd' lies outside a-c and is not listed, so it is refused; this proves that the inner '-' was
    // not taken literally.
    EXPECT_FALSE(engine.FeedChar(d));
}

// ------------------------------------------------------------------ matching

struct MatchCase {
    const char16_t* pattern;
    const char16_t* typed;
    // FeedText feeds one character at a time and keeps only the characters it accepts, going on
    // after any refused one.
    const char16_t* accepted; // what FeedText lets through
    // The expected IsComplete() once all of the typed text has been fed.
    bool complete;
};

TEST_F(RegExprTest, PatternsAcceptAndCompleteTexts) {
    // For example, "\d \d" fed "1 2" gives "12": the typed space is refused and '2' is still
    // accepted after '1'. "a|bc|d" fed "bd" gives "b", because after 'b' only 'c' may follow.
    const std::vector<MatchCase> cases = {
        // white space outside quotes is ignored, quoted space is kept
        {u"\\d \\d", u"12", u"12", true},
        {u"\\d \\d", u"1 2", u"12", true},
        {u"\\d' '\\d", u"1 2", u"1 2", true},
        {u"'it''s'", u"it's", u"it's", true},
        // braces
        {u"x{2,4}", u"x", u"x", false},
        {u"x{2,4}", u"xx", u"xx", true},
        {u"x{2,4}", u"xxx", u"xxx", true},
        {u"x{2,4}", u"xxxx", u"xxxx", true},
        {u"x{2,4}", u"xxxxx", u"xxxx", true},
        {u"x{3}", u"xxxx", u"xxx", true},
        {u"x{2,}", u"x", u"x", false},
        {u"x{2,}", u"xxxxxx", u"xxxxxx", true},
        {u"ax{0}", u"ax", u"a", true},
        {u"ax{0,2}", u"a", u"a", true},
        {u"ax{0,2}", u"axxx", u"axx", true},
        {u"a(bc){2}", u"abcbcb", u"abcbc", true},
        {u"x+{2}", u"xxxx", u"xxxx", true},
        // group copies copy the pattern, not the text
        {u"(ab)\\1", u"abab", u"abab", true},
        {u"(ab)\\1", u"aba", u"aba", false},
        {u"(a|b)\\1", u"ab", u"ab", true},
        {u"(a+)?\\1", u"aaa", u"aaa", true},
        {u"((a)b)\\2\\1", u"abaab", u"abaab", true},
        // optional items and groups
        {u"a?", u"", u"", true},
        {u"a?", u"a", u"a", true},
        {u"a(b?)", u"a", u"a", false},
        {u"a(b?)", u"ab", u"ab", true},
        {u"a(b?)c", u"ac", u"ac", true},
        {u"a+?", u"", u"", true},
        {u"a+?", u"aaa", u"aaa", true},
        {u"a*b", u"aaab", u"aaab", true},
        {u"(ab)+", u"ababa", u"ababa", false},
        {u"(a|bc)*d", u"abcbcad", u"abcbcad", true},
        {u"a|bc|d", u"bc", u"bc", true},
        {u"a|bc|d", u"bd", u"b", false},
        // character tests
        {u".", u"\u0416", u"\u0416", true},
        {u"\\.", u"x.", u".", true},
        {u"[a-c]+", u"abcd", u"abc", true},
        {u"[^a-c]", u"ad", u"d", true},
        {u"[abc\\d]+", u"a1d", u"a1", true},
        {u"\\w+", u"a_Z9-", u"a_Z9", true},
        {u"\\W", u"a-", u"-", true},
        {u"\\s\\s\\s", u"x \t\r", u" \t\r", true},
        {u"\\S", u" y", u"y", true},
        {u"\\D", u"1x", u"x", true},
        {u"\\x41\\x2a", u"A*", u"A*", true},
        {u"\\a\\e\\f\\n\\r\\t", u"\x07\x1b\x0c\x0a\x0d\x09", u"\x07\x1b\x0c\x0a\x0d\x09", true},
        {u"\\(\\\\\\'", u"(\\'", u"(\\'", true},
        {u"]}-^,", u"]}-^,", u"]}-^,", true},
        {u"a\\", u"a", u"a", true},
        // separators: '/' and ':' are the locale's, escaped they are themselves
        {u"/", u"/.", u".", true},
        {u"\\/", u"./", u"/", true},
        {u":", u":", u":", true},
        {u"[/:]+", u"/.:", u".:", true},
        {u"\\p", u".,", u",", true},
        // UTF-16 code units: words of any script
        {u"'\u043c\u0430\u0439'|'\u4e94\u6708'", u"\u4e94\u6708", u"\u4e94\u6708", true},
        {u"[\u0430-\u044f]+", u"\u0434\u0430x", u"\u0434\u0430", true},
    };
    for (const MatchCase& c : cases) {
        const QString pattern = QString::fromUtf16(c.pattern);
        SCOPED_TRACE(pattern.toStdString() + " <- " + QString::fromUtf16(c.typed).toStdString());
        // A fresh engine per case, so the accepted text depends only on this case's pattern and
        // input.
        TcxRegExpr engine;
        compile(engine, pattern);
        EXPECT_EQ(engine.FeedText(QString::fromUtf16(c.typed)), QString::fromUtf16(c.accepted));
        EXPECT_EQ(engine.IsComplete(), c.complete);
    }
}

TEST_F(RegExprTest, RejectionLeavesTheAutomatonWhereItWas) {
    TcxRegExpr engine;
    compile(engine, "ab");
    QChar a('a'), x('x'), b('b');
    EXPECT_TRUE(engine.FeedChar(a));
    // The refused 'x' leaves the automaton after "a", so the 'b' that follows still completes
    // "ab".
    EXPECT_FALSE(engine.FeedChar(x));
    EXPECT_TRUE(engine.FeedChar(b));
    EXPECT_TRUE(engine.IsComplete());
}

TEST_F(RegExprTest, StepBackAndRestartWalkTheHistory) {
    TcxRegExpr engine;
    compile(engine, "a(b|c)d");
    EXPECT_TRUE(engine.AtStart());
    // StepBack reports false and changes nothing when no character has been fed.
    EXPECT_FALSE(engine.StepBack()); // at the start nothing changes
    EXPECT_TRUE(engine.AtStart());
    EXPECT_EQ(engine.FeedText("acd"), QString("acd"));
    EXPECT_TRUE(engine.IsComplete());
    EXPECT_FALSE(engine.AtStart());
    // Undoes only the final 'd', so the text is "ac" and no longer complete.
    EXPECT_TRUE(engine.StepBack());
    EXPECT_FALSE(engine.IsComplete());
    QChar d('d'), b('b');
    EXPECT_TRUE(engine.FeedChar(d));
    EXPECT_TRUE(engine.StepBack());
    EXPECT_TRUE(engine.StepBack());
    // The two step-backs undid 'd' and 'c', so the alternative 'b' is accepted after "a".
    EXPECT_TRUE(engine.FeedChar(b)); // back after "a"
    EXPECT_TRUE(engine.StepBack());
    EXPECT_TRUE(engine.StepBack());
    EXPECT_TRUE(engine.AtStart());
    EXPECT_FALSE(engine.StepBack());
    EXPECT_EQ(engine.FeedText("ab"), QString("ab"));
    // Restart returns to the start in one call and leaves no steps to undo.
    engine.Restart();
    EXPECT_TRUE(engine.AtStart());
    EXPECT_FALSE(engine.StepBack());
}

TEST_F(RegExprTest, RecompilingDiscardsThePreviousPattern) {
    TcxRegExpr engine;
    compile(engine, "abc");
    EXPECT_EQ(engine.FeedText("ab"), QString("ab"));
    // Recompiling returns the engine to the start and clears the errors; the "ab" fed earlier is
    // gone.
    compile(engine, "x\\d");
    EXPECT_TRUE(engine.AtStart());
    EXPECT_TRUE(engine.errors().isEmpty());
    // 'a' and 'b' are refused at the start of "x\d", and only "x1" is accepted.
    EXPECT_EQ(engine.FeedText("abx1"), QString("x1"));
    EXPECT_TRUE(engine.IsComplete());

    // A second engine compiled from the source behaves the same.
    TcxRegExpr copy;
    // source() returns the pattern text, so a second engine compiled from it accepts the same
    // input.
    compile(copy, engine.source());
    EXPECT_EQ(copy.FeedText("abx1"), QString("x1"));
}

// ------------------------------------------------------------------ completion

class Recorder {
public:
    // Both callbacks capture this, so a Recorder must stay where it was built for as long as the
    // engine can call them.
    explicit Recorder(TcxRegExpr& engine) {
        engine.OnLiteralAdded = [this](QChar c) { added += c; };
        engine.OnLiteralRemoved = [this] { ++removed; };
    }
    QString added;
    int removed = 0;
};

// With completion on, a step whose only continuation is a fixed literal makes the engine produce
// that literal through OnLiteralAdded.
TEST_F(RegExprTest, CompletionProducesTheOnlyLiteralAndStepBackUndoesIt) {
    TcxRegExpr engine;
    Recorder events(engine);
    engine.SetCompletionEnabled(true);
    compile(engine, "\\d\\d\\.\\d\\d");
    QChar one('1'), two('2');
    EXPECT_TRUE(engine.FeedChar(one));
    // After "1" another digit is needed, which is no fixed literal, so nothing is produced.
    EXPECT_EQ(events.added, QString());
    EXPECT_TRUE(engine.FeedChar(two));
    EXPECT_EQ(events.added, QString("."));

    // A single step back removes the typed '2' together with the '.' produced after it, as the
    // removal count of 1 shows.
    EXPECT_TRUE(engine.StepBack());
    EXPECT_EQ(events.removed, 1);
    // Back after "1": a digit follows, the '.' does not.
    QChar dot('.'), three('3');
    EXPECT_FALSE(engine.FeedChar(dot));
    EXPECT_TRUE(engine.FeedChar(three));
    EXPECT_EQ(events.added, QString(".."));
}

// One case: the characters typed, and the literals produced after the last of them.
struct CompletionCase {
    const char* typed;
    const char* completed; // the literals produced after the last character
};

TEST_F(RegExprTest, CompletionFollowsTheDayMonthPattern) {
    // A day of 1 to 31, a '.', then a month of 1 to 12 with an optional leading zero.
    const QString pattern("([012]?[1-9]|[123]0|31)\\.(0?[1-9]|1[012])");
    // Each typed character is accepted; "." is produced, never typed.
    const std::vector<CompletionCase> cases = {
        {"4", "."},  {"1", ""}, {"31", "."}, {"3", ""},  {"12", "."},
        {"30", "."}, {"0", ""}, {"41", ""},  {"40", ""}, {"411", ""},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TcxRegExpr engine;
        engine.SetCompletionEnabled(true);
        compile(engine, pattern);
        Recorder events(engine);
        for (QChar ch : QString(c.typed)) {
            // Cleared before every character, so only the literals produced after the last one are
            // compared.
            events.added.clear();
            EXPECT_TRUE(engine.FeedChar(ch));
        }
        EXPECT_EQ(events.added, QString(c.completed));
    }
}

// After "1" the '.' is one option among several and is typed by the user, so stepping back treats
// it as a typed character and calls no removal callback.
TEST_F(RegExprTest, TypedLiteralAmongOtherChoicesStepsBackLikeACharacter) {
    TcxRegExpr engine;
    engine.SetCompletionEnabled(true);
    compile(engine, "([012]?[1-9]|[123]0|31)\\.(0?[1-9]|1[012])");
    Recorder events(engine);
    QChar one('1'), dot('.');
    EXPECT_TRUE(engine.FeedChar(one));
    EXPECT_TRUE(engine.FeedChar(dot)); // "." was one of several continuations
    EXPECT_TRUE(engine.StepBack());
    EXPECT_EQ(events.removed, 0);
    QChar zero('0');
    EXPECT_TRUE(engine.FeedChar(zero)); // back after "1": "10" is a day
}

TEST_F(RegExprTest, CompletionAtCompileAndWhenTurnedOn) {
    TcxRegExpr engine;
    Recorder events(engine);
    engine.SetCompletionEnabled(true);
    // With completion on before the compile, the fixed prefix "No." is produced at compile time,
    // so the engine no longer stands at the start.
    compile(engine, "'No.'\\d");
    EXPECT_EQ(events.added, QString("No."));
    EXPECT_FALSE(engine.AtStart());
    // Stepping back over a completed prefix returns to the start; nothing is
    // left to undo after that.
    EXPECT_FALSE(engine.StepBack());
    EXPECT_EQ(events.removed, 3);
    EXPECT_TRUE(engine.AtStart());

    TcxRegExpr later;
    Recorder laterEvents(later);
    compile(later, "'ab'\\d");
    EXPECT_EQ(laterEvents.added, QString());
    // Turning completion on after the compile produces the fixed prefix at that moment.
    later.SetCompletionEnabled(true);
    EXPECT_EQ(laterEvents.added, QString("ab"));
    later.SetCompletionEnabled(true); // already on: nothing more
    EXPECT_EQ(laterEvents.added, QString("ab"));
    // FeedText never completes.
    later.Restart();
    EXPECT_EQ(later.FeedText("a"), QString("a"));
    EXPECT_EQ(laterEvents.added, QString("ab"));
}

TEST_F(RegExprTest, CompletionUsesTheLocaleSeparators) {
    TcxRegExpr engine;
    Recorder events(engine);
    engine.SetCompletionEnabled(true);
    // '/' and ':' are completed with the current locale's separators, which are '.' and ':' here.
    compile(engine, "\\d/\\d:\\d");
    QChar one('1');
    EXPECT_TRUE(engine.FeedChar(one));
    EXPECT_EQ(events.added, QString("."));
    EXPECT_TRUE(engine.FeedChar(one));
    EXPECT_EQ(events.added, QString(".:"));
}

TEST_F(RegExprTest, CompletionStopsWhereTheTextIsComplete) {
    TcxRegExpr engine;
    Recorder events(engine);
    engine.SetCompletionEnabled(true);
    // After the digit the text is already complete, and "(bc)?" is optional, so completion does
    // not produce 'b'.
    compile(engine, "\\d(bc)?");
    QChar a('1');
    EXPECT_TRUE(engine.FeedChar(a));
    EXPECT_EQ(events.added, QString());
    EXPECT_TRUE(engine.IsComplete());
}

// ------------------------------------------------------------------ case

TEST_F(RegExprTest, CaseInsensitiveSymbolsRewriteToThePatternCase) {
    TcxRegExpr engine;
    engine.SetCaseInsensitive(true);
    Recorder events(engine);
    compile(engine, "'today'");
    QChar t('T'), o('O'), d('D');
    // FeedChar takes the character by reference and, when case is ignored, rewrites it to the
    // pattern's case: 'T' becomes 't'.
    EXPECT_TRUE(engine.FeedChar(t));
    EXPECT_EQ(t, QChar('t'));
    EXPECT_TRUE(engine.FeedChar(o));
    EXPECT_TRUE(engine.FeedChar(d));
    EXPECT_EQ(d, QChar('d'));
    // Enabling completion after "tod" produces "ay", the only continuation, and completes the
    // word.
    engine.SetCompletionEnabled(true); // after "tod" the rest is completed
    EXPECT_EQ(events.added, QString("ay"));
    EXPECT_TRUE(engine.IsComplete());
    engine.Restart();
    // FeedText returns the rewritten characters, not the ones typed.
    EXPECT_EQ(engine.FeedText("ToDaY"), QString("today"));

    // Among several words nothing is completed until one word remains.
    compile(engine, "'today'|'yesterday'|'tuesday'");
    events.added.clear();
    t = QChar('T');
    o = QChar('O');
    EXPECT_TRUE(engine.FeedChar(t));
    EXPECT_EQ(events.added, QString());
    EXPECT_TRUE(engine.FeedChar(o));
    EXPECT_EQ(events.added, QString("day"));
    EXPECT_TRUE(engine.IsComplete());
}

TEST_F(RegExprTest, RangesAreNotCaseFoldedButClassSymbolsAre) {
    TcxRegExpr engine;
    engine.SetCaseInsensitive(true);
    compile(engine, "[a-z]");
    QChar upper('A');
    // A range is compared exactly even with case ignored, so 'A' is outside a-z.
    EXPECT_FALSE(engine.FeedChar(upper));
    compile(engine, "[abc]");
    // Listed class characters are compared without case, and the accepted 'A' is rewritten to the
    // listed 'a'.
    EXPECT_TRUE(engine.FeedChar(upper));
    EXPECT_EQ(upper, QChar('a'));
    // Without the flag only the exact character matches.
    engine.SetCaseInsensitive(false);
    // The one-character class was consumed, so Restart is needed before the next test of a single
    // character.
    engine.Restart();
    QChar b('B');
    EXPECT_FALSE(engine.FeedChar(b));
}

TEST_F(RegExprTest, RewrittenCharacterIsWhatLaterTestsSee) {
    TcxRegExpr engine;
    engine.SetCaseInsensitive(true);
    // 'A' is tested first and turns "a" into "A", which [a-z] then refuses.
    compile(engine, "(A|[a-z])x");
    QChar a('a');
    EXPECT_TRUE(engine.FeedChar(a));
    EXPECT_EQ(a, QChar('A'));
    // In the other order [a-z] accepts "a" first, then 'A' rewrites it.
    compile(engine, "([a-z]|A)x");
    a = QChar('a');
    EXPECT_TRUE(engine.FeedChar(a));
    EXPECT_EQ(a, QChar('A'));
    // A rejected character may still come back rewritten.
    compile(engine, "[^B]");
    QChar b('b');
    EXPECT_FALSE(engine.FeedChar(b));
    EXPECT_EQ(b, QChar('B'));
}

TEST_F(RegExprTest, UpperCasingFollowsTheLocale) {
    TcxRegExpr engine;
    engine.SetCaseInsensitive(true);
    // The pattern words are matched by input that differs from them only in case.
    compile(engine, QString::fromUtf16(u"'\u043c\u0430\u0439'|'\u00e4'"));
    EXPECT_EQ(engine.FeedText(QString::fromUtf16(u"\u041c\u0410\u0419")),
              QString::fromUtf16(u"\u043c\u0430\u0439"));
    engine.Restart();
    EXPECT_EQ(engine.FeedText(QString::fromUtf16(u"\u00c4")), QString::fromUtf16(u"\u00e4"));

    compile(engine, "'i'");
    QChar capitalI('I');
    EXPECT_TRUE(engine.FeedChar(capitalI));

    platform::LocaleSettings turkish = testLocale();
    turkish.name = QStringLiteral("tr_TR");
    turkish.language = QStringLiteral("tr");
    // The locale is changed without recompiling, so the case rule is applied when characters are
    // fed, with the locale current at that time.
    platform::setCurrentLocale(turkish);
    engine.Restart();
    capitalI = QChar('I');
    // In the Turkish locale 'i' and 'I' are no longer a case pair, so the same pattern refuses
    // 'I'.
    EXPECT_FALSE(engine.FeedChar(capitalI)); // Turkish: "i" upper-cases to "İ"
    // U+0130 is the Turkish capital of 'i'. It is accepted and rewritten to the pattern's 'i'.
    QChar dotted(char16_t(0x0130));
    EXPECT_TRUE(engine.FeedChar(dotted));
    EXPECT_EQ(dotted, QChar('i'));
}

// ------------------------------------------------------------------ locale

TEST_F(RegExprTest, SeparatorsAreReadAtEachTestAndDecimalAtCompile) {
    TcxRegExpr engine;
    compile(engine, "/:\\p");
    platform::LocaleSettings other = testLocale();
    other.dateSeparator = QStringLiteral("-");
    other.timeSeparator = QStringLiteral("h");
    other.decimalSeparator = QStringLiteral(".");
    // Changed after the compile. The separator tests follow the new locale, while "\p" keeps the
    // ',' it was given at compile time.
    platform::setCurrentLocale(other);
    // '.' is refused, '-' accepted as the date separator, ':' refused, 'h' accepted as the time
    // separator, the new decimal '.' refused, and ',' accepted: "-h,".
    EXPECT_EQ(engine.FeedText(".-:h.,"), QString("-h,"));
    EXPECT_TRUE(engine.IsComplete());

    // A locale without a date separator falls back to "/", the runtime default.
    other.dateSeparator.clear();
    // With an empty date separator, the pattern '/' matches '/' and refuses '.' and '-'.
    platform::setCurrentLocale(other);
    compile(engine, "a/");
    EXPECT_EQ(engine.FeedText("a.-/"), QString("a/"));
}

// ------------------------------------------------------------------ bounds

TEST_F(RegExprTest, RepeatedStatesStayBounded) {
    TcxRegExpr engine;
    // Without a bound the state set doubles with every "a".
    compile(engine, "(a|a)*b");
    // All 60 characters are accepted, even though the alternatives could double the paths at every
    // 'a'.
    EXPECT_EQ(engine.FeedText(QString(60, u'a')), QString(60, u'a'));
    QChar b('b');
    EXPECT_TRUE(engine.FeedChar(b));
    EXPECT_TRUE(engine.IsComplete());
    // 60 'a's and the 'b' make 61 steps, each of which can be undone back to the start.
    for (int i = 0; i < 61; ++i)
        EXPECT_TRUE(engine.StepBack());
    EXPECT_TRUE(engine.AtStart());

    // Exponentially many paths through optional groups, none ending in a match.
    QString pattern;
    for (int i = 0; i < 40; ++i)
        pattern += QLatin1String("(x?)?");
    // Forty nested optional groups before 'y'. 'z' is refused and 'y' is accepted directly,
    // because every group may be skipped.
    compile(engine, pattern + "y");
    QChar z('z'), y('y');
    EXPECT_FALSE(engine.FeedChar(z));
    EXPECT_TRUE(engine.FeedChar(y));
    EXPECT_TRUE(engine.IsComplete());

    // Completion keeps to the bound as well.
    engine.SetCompletionEnabled(true);
    // Thirteen two-way groups, each taking only 'a', then 'b': completion produces every character
    // at compile, so the text is complete with nothing typed.
    compile(engine, "(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)(a|a)b");
    EXPECT_TRUE(engine.IsComplete());
}

// What a character does at a state set is learnt once and then looked up; the
// answers must not change with the learning.
TEST_F(RegExprTest, LearntStepsFollowTheCaseRule) {
    TcxRegExpr engine;
    // The first step taught with case ignored must not be reused once the flag is off, and must
    // hold again when it is back on.
    engine.SetCaseInsensitive(true);
    compile(engine, "[abc]d");
    QChar a('A');
    EXPECT_TRUE(engine.FeedChar(a));
    EXPECT_EQ(a, QChar('a'));
    engine.SetCaseInsensitive(false);
    engine.Restart();
    a = QChar('A');
    EXPECT_FALSE(engine.FeedChar(a)); // the same step now refused
    engine.SetCaseInsensitive(true);
    engine.Restart();
    a = QChar('A');
    EXPECT_TRUE(engine.FeedChar(a));
    EXPECT_EQ(a, QChar('a'));
}

TEST_F(RegExprTest, LearntStateSetsStayBoundedAndKeepTheirAnswers) {
    // N alternatives each a distinct first character and a fixed second one:
    // every first character leads to two state sets of its own, more than the
    // bound in all.
    const int n = int(TcxRegExprAutomat::kNodeBound) / 2 + 1000;
    QString pattern;
    for (int i = 0; i < n; ++i) {
        if (i)
            pattern += u'|';
        // The alternatives' first characters are distinct, consecutive code points.
        pattern += QChar(char16_t(0x4E00 + i));
        pattern += u'z';
    }
    TcxRegExpr engine;
    engine.SetCompletionEnabled(true);
    QString added;
    engine.OnLiteralAdded = [&](QChar c) { added += c; };
    compile(engine, pattern);
    // The second round asks again after earlier answers may have been dropped to stay within the
    // bound; the answers must stay the same.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < n; ++i) {
            engine.Restart();
            added.clear();
            QChar c(char16_t(0x4E00 + i));
            ASSERT_TRUE(engine.FeedChar(c)) << i;
            EXPECT_EQ(added, QString("z")) << i; // the second character completed
            EXPECT_TRUE(engine.IsComplete());
            // One code point past the last alternative, so no alternative starts with it.
            QChar other(char16_t(0x4E00 + n));
            engine.Restart();
            EXPECT_FALSE(engine.FeedChar(other));
        }
    }
    // Learnt state sets stay at most two above the bound, whatever the pattern needs.
    EXPECT_LE(engine.learntStateSets(), TcxRegExprAutomat::kNodeBound + 2);

    // A text longer than the bound keeps every step of its history.
    engine.SetCompletionEnabled(false);
    // A text of 40,000 characters, far above the node bound, must keep every step so that each can
    // be undone.
    compile(engine, "(x{1000}){40}");
    EXPECT_EQ(engine.FeedText(QString(40000, u'x')), QString(40000, u'x'));
    EXPECT_TRUE(engine.IsComplete());
    for (int i = 0; i < 40000; ++i)
        ASSERT_TRUE(engine.StepBack()) << i;
    EXPECT_TRUE(engine.AtStart());
}

TEST_F(RegExprTest, CompletionStopsBeforeASetOfTooManyDifferentStates) {
    // 1,100 alternatives of one x: the first character is the literal x, but
    // through that many states at once. Completion leaves it to be typed, and
    // goes on after it.
    QStringList xs;
    // One more set than the completion set bound allows, plus a margin, all reached by the same
    // literal 'x'.
    for (std::size_t i = 0; i < TcxRegExprAutomat::kCompletionSetBound + 76; ++i)
        xs << QStringLiteral("x");
    TcxRegExpr engine;
    engine.SetCompletionEnabled(true);
    QString added;
    engine.OnLiteralAdded = [&](QChar c) { added += c; };
    compile(engine, "(" + xs.join(u'|') + ")y");
    // At compile the only continuation is 'x', but it passes through too many states at once, so
    // nothing is produced.
    EXPECT_TRUE(added.isEmpty());
    QChar x('x');
    EXPECT_TRUE(engine.FeedChar(x));
    // Typing 'x' collapses the alternatives, and 'y' is then the only literal, so it is produced.
    EXPECT_EQ(added, "y");
    EXPECT_TRUE(engine.IsComplete());
}

TEST_F(RegExprTest, LongCompletionRunsStopAtEveryStrideAndGoOnWhenTyped) {
    // The comments below take a stride of 256.
    const int stride = int(TcxRegExprAutomat::kCompletionStride);
    TcxRegExpr engine;
    engine.SetCompletionEnabled(true);
    int added = 0;
    int removed = 0;
    engine.OnLiteralAdded = [&](QChar c) {
        EXPECT_EQ(c, QChar('x'));
        ++added;
    };
    engine.OnLiteralRemoved = [&] { ++removed; };
    compile(engine, "x{600}");
    // At compile the run stops after one stride, 256 of the 600 'x's.
    EXPECT_EQ(added, stride);
    QChar x('x');
    EXPECT_TRUE(engine.FeedChar(x)); // the 257th, typed: the run goes on to 512
    // The typed 257th character resumes the run up to 512, so 255 more are produced: 511, that is
    // 2·stride − 1.
    EXPECT_EQ(added, 2 * stride - 1);
    x = QChar('x');
    EXPECT_TRUE(engine.FeedChar(x));
    // The second typed 'x' is the 513th, after which the last 87 are produced: 598 produced and 2
    // typed.
    EXPECT_EQ(added, 600 - 2);
    EXPECT_TRUE(engine.IsComplete());
    // Each step back removes a typed character with the run completed after it.
    EXPECT_TRUE(engine.StepBack());
    // Removes the second typed 'x' with the 87 produced after it (600 − 512 − 1).
    EXPECT_EQ(removed, 600 - 2 * stride - 1);
    EXPECT_TRUE(engine.StepBack());
    // Removes the first typed 'x' with its 255 produced characters: 87 + 255 = 342, which is 600 −
    // stride − 2.
    EXPECT_EQ(removed, 600 - stride - 2);
    // Only the 256 produced at compile remain. Stepping over them reaches the start, returns
    // false, and brings removals to 598, equal to the produced count.
    EXPECT_FALSE(engine.StepBack());
    EXPECT_EQ(removed, added);
    EXPECT_TRUE(engine.AtStart());

    // Found by fuzzing: 77,400 literals through sets that repeat their states
    // took 23 s to complete when the mask was set.
    QString run;
    engine.OnLiteralAdded = [&](QChar c) {
        run += c;
        ++added;
    };
    compile(engine, "(x{89}y)++{860}");
    // The run stops at one stride, even though the pattern fixes far more literals; its first 90
    // are 89 'x's and a 'y'.
    EXPECT_EQ(run.size(), stride);
    EXPECT_EQ(run.left(90), QString(89, u'x') + u'y');
    EXPECT_FALSE(engine.IsComplete());

    // One character nested in repeats: the sets grow with every character,
    // and completion stops at the set bound before the next stride.
    added = 0;
    // Nested repeats make the state set grow with each 'x'. Completion produces one stride at
    // compile, then the loop types 'x's.
    compile(engine, "(((x{11,}){10}){9,}){45}b");
    EXPECT_EQ(added, stride);
    int typed = 0;
    while (typed < 8 * stride) {
        const int before = added;
        x = QChar('x');
        ASSERT_TRUE(engine.FeedChar(x));
        ++typed;
        // A typed character that produced nothing, at a total that is no multiple of the stride,
        // shows that the set bound stopped completion.
        if (added == before && (typed + added) % stride != 0)
            break; // a stop that is no stride: the set bound
    }
    EXPECT_LT(typed + added, 8 * stride);
    // Learnt state sets grow at most with the characters entered, plus two.
    EXPECT_LE(engine.learntStateSets(), std::size_t(typed + added) + 2);
    EXPECT_FALSE(engine.IsComplete());
}

TEST_F(RegExprTest, LargeBraceCountsStayLinear) {
    TcxRegExpr engine;
    compile(engine, "x{1000}");
    // The 1001st 'x' is refused because exactly 1000 are allowed.
    EXPECT_EQ(engine.FeedText(QString(1001, u'x')), QString(1000, u'x'));
    EXPECT_TRUE(engine.IsComplete());
    compile(engine, "x{0,1000}y");
    // The 1001st 'x' is refused, then 'y' is accepted after the 1000 already fed.
    EXPECT_EQ(engine.FeedText(QString(1000, u'x') + u'x' + u'y'), QString(1000, u'x') + u'y');
    EXPECT_TRUE(engine.IsComplete());
}

} // namespace
