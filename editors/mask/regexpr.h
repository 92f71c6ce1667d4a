// The regular-expression mask engine. It compiles a mask pattern into a
// TcxRegExprAutomat and then matches text one typed character at a time: offer a
// character, step back, ask whether the text is complete, and (with completion
// on) have fixed characters produced through OnLiteralAdded. There is no search,
// no capture and no backtracking.
//
// Patterns are read as UTF-16 code units: a pattern character matches the typed
// code unit equal to it, so locale words in any script can be typed. Compile
// errors are collected and raised together as one EcxRegExprError.
//
// Covered by tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp (against
// PCRE2) and fuzz/regexpr; timed in bench/regexpr.
#pragma once

#include "editors/mask/regexprerror.h"
#include "editors/mask/regexprstrings.h"

#include <QChar>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TcxRegExprAutomat;
class TcxRegExprParserAlt;
class TcxRegExprParserAlts;
class TcxRegExprParserBlockItem;
class TcxRegExprParserItem;
class TcxRegExprItem;
class TcxRegExprQuantifier;

// Lexeme kinds.
enum : int {
    lkChar = 0,           // a plain, escaped, quoted or \xHH character
    lkOperator = 1,       // ( ) * + ? | [ { and, in context, ] ^ - , }
    lkNumber = 2,         // digits inside braces
    lkAll = 3,            // .
    lkWord = 4,           // \w
    lkNotWord = 5,        // \W
    lkDigit = 6,          // \d
    lkNotDigit = 7,       // \D
    lkSpace = 8,          // \s
    lkNotSpace = 9,       // \S
    lkReference = 10,     // \1 .. \9
    lkDateSeparator = 11, // /
    lkTimeSeparator = 12, // :
};

struct TcxLexem {
    int column = 0;
    int kind = lkChar;
    int line = 0;
    QChar character; // the character, or the reference digit
    QString digits;  // the digits of a number

    QString value() const { return kind == lkNumber ? digits : QString(character); }
    bool isOperator(char16_t op) const { return kind == lkOperator && character == QChar(op); }
};

using TcxLexems = std::vector<TcxLexem>;

class TcxRegExpr {
public:
    // A brace count above this is a pattern error: counts are expanded into
    // copies at compile time.
    static constexpr int kMaxBraceCount = 1000;
    // Bounds that keep compiling finite: states of the expanded pattern (copies
    // included) and nesting of groups.
    static constexpr long long kMaxStates = 100'000;
    static constexpr int kMaxNesting = 256;
    // Groups inside groups once quantifier wrapping, brace expansion and
    // copies are counted: x{0,1000} alone nests 1000 deep.
    static constexpr int kMaxDepth = 1500;

    TcxRegExpr();
    ~TcxRegExpr();
    TcxRegExpr(const TcxRegExpr&) = delete;
    TcxRegExpr& operator=(const TcxRegExpr&) = delete;

    // Compiles the pattern; raises EcxRegExprError with every error found and
    // leaves the engine not compiled on failure.
    void CompilePattern(const QString& source);
    // Reads the pattern as UTF-8 text from an open device. No device, or one
    // that cannot be read, raises "The source stream is not assigned".
    void CompilePattern(QIODevice* source);
    bool PatternReady() const { return m_compiled; }
    // The pattern last handed to CompilePattern; a second engine compiled from
    // it behaves the same.
    const QString& source() const { return m_source; }

    // These raise EcxEditError "Regular expression is not compiled" without a pattern.
    bool FeedChar(QChar& c);
    QString FeedText(const QString& text);
    bool StepBack();
    void Restart();
    bool IsComplete() const;
    bool AtStart() const;

    bool CompletionEnabled() const { return m_completionEnabled; }
    // Turning completion on while a pattern is compiled completes at once.
    void SetCompletionEnabled(bool enabled);
    bool CaseInsensitive() const { return m_caseInsensitive; }
    void SetCaseInsensitive(bool caseInsensitive) { m_caseInsensitive = caseInsensitive; }

    // Called with each character that literal completion produces, and once for
    // each completed character that a step back removes. They must not call
    // back into the engine.
    std::function<void(QChar)> OnLiteralAdded;
    std::function<void()> OnLiteralRemoved;

    const TcxRegExprErrors& errors() const { return m_errors; }
    const TcxLexems& lexems() const { return m_lexems; }
    // States of the compiled automaton, start state included; 0 when not compiled.
    std::size_t stateCount() const;
    // State sets the automaton has learnt the steps of (bounded; see TcxRegExprAutomat).
    std::size_t learntStateSets() const;

private:
    void clear();
    [[noreturn]] void raiseErrors();
    void checkCompiled() const;
    void addError(int line, int column, const QString& message);
    void addError(const TcxLexem& at, const QString& message);

    // lexing
    bool atEnd() const { return m_pos >= m_source.size(); }
    QChar peekChar() const { return m_source.at(m_pos); }
    QChar readChar();
    void skipWhite();
    void addLexem(int kind, QChar c, int line, int column);
    void lex();
    void lexQuoted();
    void lexEscape(int line, int column);
    void lexClassMember(QChar c, int line, int column);
    void lexClass();
    void lexBrace();

    // parsing
    const TcxLexem* lexemAt(std::size_t index) const;
    void parseAlts(TcxRegExprParserAlts& alts, bool inGroup);
    bool parseItem(TcxRegExprParserAlt& alt, const TcxLexem& lexem, bool inGroup, bool& endAlt);
    void parseGroup(TcxRegExprParserAlt& alt, const TcxLexem& open);
    void parseClass(TcxRegExprParserAlt& alt, const TcxLexem& open);
    void parseReference(TcxRegExprParserAlt& alt, const TcxLexem& lexem);
    void parseBrace(TcxRegExprParserAlt& alt, const TcxLexem& open);
    void applyQuantifier(TcxRegExprParserAlt& alt, const TcxLexem& at);
    void applyBrace(TcxRegExprParserAlt& alt, const TcxLexem& open, int n, int m);
    void skipBraceRest();
    void checkDepth(const TcxRegExprParserItem& item, const TcxLexem& at);
    std::unique_ptr<TcxRegExprItem> makeTest(const TcxLexem& lexem) const;
    void addItem(TcxRegExprParserAlt& alt, std::unique_ptr<TcxRegExprParserItem> item);
    bool reserveStates(long long count, const TcxLexem& at);

    QString m_source;
    TcxRegExprErrors m_errors;
    TcxLexems m_lexems;
    std::vector<TcxRegExprParserBlockItem*> m_groups; // in the order of their '('
    // Items taken out of the tree during parsing; kept so that m_groups stays valid.
    std::vector<std::unique_ptr<TcxRegExprParserItem>> m_discarded;
    std::unique_ptr<TcxRegExprAutomat> m_automat;

    qsizetype m_pos = 0;      // read position in m_source
    std::size_t m_lexPos = 0; // next lexeme to parse
    int m_line = 1;
    int m_column = 0;
    int m_nesting = 0;
    long long m_stateTotal = 0;
    bool m_abort = false; // a limit was hit: parsing stops
    QChar m_decimalSeparator;
    bool m_compiled = false;
    bool m_caseInsensitive = false;
    bool m_completionEnabled = false;
};
