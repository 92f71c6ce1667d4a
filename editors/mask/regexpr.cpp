// The regular-expression mask engine: lexing, parsing, compiling and the
// matching operations. Covered by tests/editors_mask/regexpr_test.cpp,
// regexpr_pcre_test.cpp and fuzz/regexpr.
#include "editors/mask/regexpr.h"

#include "editors/mask/regexprautomat.h"
#include "editors/mask/regexpritem.h"
#include "editors/mask/regexprparser.h"
#include "editors/mask/regexprquantifier.h"
#include "platform/locale.h"

#include <QIODevice>

namespace {

using T = TcxRegExprText;

bool isWhite(QChar c) {
    const char16_t u = c.unicode();
    return u == 32 || u == 0 || u == 9 || u == 10 || u == 12 || u == 13;
}

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The quoted argument of the "missing" and "illegal" messages for a quote.
const QString& quoteArgument() {
    static const QString arg = QStringLiteral(" ' ");
    return arg;
}

// Gives the item the quantifier, or, when it already has one, wraps it in a
// group of its own that takes the quantifier (so x+? means (x+)?).
void attachQuantifier(std::unique_ptr<TcxRegExprParserItem>& slot,
                      const TcxRegExprQuantifier* quantifier) {
    if (slot->quantifier() == TcxRegExprSimpleQuantifier::instance()) {
        slot->setQuantifier(quantifier);
        return;
    }
    auto block = std::make_unique<TcxRegExprParserBlockItem>();
    block->alts().add().items.push_back(std::move(slot));
    block->setQuantifier(quantifier);
    block->updateDepth();
    slot = std::move(block);
}

} // namespace

TcxRegExpr::TcxRegExpr() = default;

TcxRegExpr::~TcxRegExpr() = default;

void TcxRegExpr::clear() {
    m_automat.reset();
    m_discarded.clear();
    m_groups.clear();
    m_lexems.clear();
    m_errors.clear();
    m_source.clear();
    m_pos = 0;
    m_lexPos = 0;
    m_line = 1;
    m_column = 0;
    m_nesting = 0;
    m_stateTotal = 0;
    m_abort = false;
    m_compiled = false;
}

void TcxRegExpr::raiseErrors() {
    m_automat.reset();
    m_discarded.clear();
    m_groups.clear();
    throw EcxRegExprError(m_errors);
}

void TcxRegExpr::addError(int line, int column, const QString& message) {
    m_errors.append(TcxRegExprError{line, column, message});
}

void TcxRegExpr::addError(const TcxLexem& at, const QString& message) {
    addError(at.line, at.column, message);
}

void TcxRegExpr::CompilePattern(QIODevice* source) {
    if (!source || !source->isReadable()) {
        clear();
        addError(0, 0, regExprText(T::scxRegExprNotAssignedSourceStream));
        raiseErrors();
    }
    CompilePattern(QString::fromUtf8(source->readAll()));
}

void TcxRegExpr::CompilePattern(const QString& source) {
    clear();
    m_source = source;
    bool blank = true;
    for (QChar c : m_source) {
        if (!isWhite(c)) {
            blank = false;
            break;
        }
    }
    if (blank) {
        addError(0, 0, regExprText(T::scxRegExprEmptySourceStream));
        raiseErrors();
    }
    const QString& decimal = platform::currentLocale().decimalSeparator;
    m_decimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.at(0);

    lex();
    if (!m_errors.isEmpty())
        raiseErrors();

    auto tree = std::make_unique<TcxRegExprParserAlts>();
    parseAlts(*tree, false);
    if (!m_errors.isEmpty())
        raiseErrors();

    m_automat = std::make_unique<TcxRegExprAutomat>(this, std::move(tree));
    if (!m_automat->build()) {
        addError(0, 0, regExprText(T::scxRegExprTooComplex));
        raiseErrors();
    }
    m_compiled = true;
    if (m_completionEnabled)
        m_automat->completeLiterals();
}

// ---------------------------------------------------------------- lexing

QChar TcxRegExpr::readChar() {
    const QChar c = m_source.at(m_pos++);
    if (c.unicode() == 13)
        ++m_line;
    if (c.unicode() == 10)
        m_column = 0;
    else
        ++m_column;
    return c;
}

void TcxRegExpr::skipWhite() {
    while (!atEnd() && isWhite(peekChar()))
        readChar();
}

void TcxRegExpr::addLexem(int kind, QChar c, int line, int column) {
    TcxLexem lexem;
    lexem.column = column;
    lexem.kind = kind;
    lexem.line = line;
    lexem.character = c;
    m_lexems.push_back(std::move(lexem));
}

void TcxRegExpr::lex() {
    m_lexems.reserve(m_source.size());
    int parentheses = 0;
    while (!atEnd()) {
        const QChar c = readChar();
        const int line = m_line;
        const int column = m_column;
        if (isWhite(c))
            continue;
        switch (c.unicode()) {
        case u'\'':
            lexQuoted();
            break;
        case u'(':
            ++parentheses;
            addLexem(lkOperator, c, line, column);
            break;
        case u')':
            --parentheses;
            addLexem(lkOperator, c, line, column);
            break;
        case u'*':
        case u'+':
        case u'?':
        case u'|':
            addLexem(lkOperator, c, line, column);
            break;
        case u'.':
            addLexem(lkAll, c, line, column);
            break;
        case u'/':
            addLexem(lkDateSeparator, c, line, column);
            break;
        case u':':
            addLexem(lkTimeSeparator, c, line, column);
            break;
        case u'[':
            addLexem(lkOperator, c, line, column);
            lexClass();
            break;
        case u'{':
            addLexem(lkOperator, c, line, column);
            lexBrace();
            break;
        case u'\\':
            lexEscape(line, column);
            break;
        default:
            addLexem(lkChar, c, line, column);
            break;
        }
    }
    if (parentheses > 0)
        addError(0, 0, regExprText(T::scxRegExprMissing, QStringLiteral(")")));
    else if (parentheses < 0)
        addError(0, 0, regExprText(T::scxRegExprUnnecessary, QStringLiteral(")")));
}

void TcxRegExpr::lexQuoted() {
    for (;;) {
        if (atEnd()) {
            addError(m_line, m_column + 1, regExprText(T::scxRegExprMissing, quoteArgument()));
            return;
        }
        const QChar c = readChar();
        const int line = m_line;
        const int column = m_column;
        if (c == u'\'') {
            if (atEnd() || peekChar() != u'\'')
                return;
            readChar();
        }
        addLexem(lkChar, c, line, column);
    }
}

// After a backslash at (line, column); the lexeme takes the backslash's position.
void TcxRegExpr::lexEscape(int line, int column) {
    if (atEnd())
        return;
    const QChar c = readChar();
    if (isWhite(c)) {
        addError(m_line, m_column, regExprText(T::scxRegExprIncorrectSpace));
        return;
    }
    const char16_t u = c.unicode();
    if (u >= u'1' && u <= u'9') {
        addLexem(lkReference, c, line, column);
        return;
    }
    switch (u) {
    case u'x': {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            if (atEnd()) {
                addError(m_line, m_column + 1, regExprText(T::scxRegExprHexNumberExpected0));
                return;
            }
            const QChar h = readChar();
            const int digit = hexValue(h);
            if (digit < 0) {
                addError(m_line, m_column, regExprText(T::scxRegExprHexNumberExpected, h));
                return;
            }
            value = value * 16 + digit;
        }
        addLexem(lkChar, QChar(char16_t(value)), line, column);
        return;
    }
    case u'a':
        addLexem(lkChar, QChar(char16_t(7)), line, column);
        return;
    case u'e':
        addLexem(lkChar, QChar(char16_t(27)), line, column);
        return;
    case u'f':
        addLexem(lkChar, QChar(char16_t(12)), line, column);
        return;
    case u'n':
        addLexem(lkChar, QChar(char16_t(10)), line, column);
        return;
    case u'r':
        addLexem(lkChar, QChar(char16_t(13)), line, column);
        return;
    case u't':
        addLexem(lkChar, QChar(char16_t(9)), line, column);
        return;
    case u'p':
        addLexem(lkChar, m_decimalSeparator, line, column);
        return;
    case u'w':
        addLexem(lkWord, c, line, column);
        return;
    case u'W':
        addLexem(lkNotWord, c, line, column);
        return;
    case u'd':
        addLexem(lkDigit, c, line, column);
        return;
    case u'D':
        addLexem(lkNotDigit, c, line, column);
        return;
    case u's':
        addLexem(lkSpace, c, line, column);
        return;
    case u'S':
        addLexem(lkNotSpace, c, line, column);
        return;
    default:
        addLexem(lkChar, c, line, column);
        return;
    }
}

void TcxRegExpr::lexClassMember(QChar c, int line, int column) {
    switch (c.unicode()) {
    case u'\'':
        lexQuoted();
        break;
    case u'/':
        addLexem(lkDateSeparator, c, line, column);
        break;
    case u':':
        addLexem(lkTimeSeparator, c, line, column);
        break;
    case u'\\':
        lexEscape(line, column);
        break;
    default:
        addLexem(lkChar, c, line, column);
        break;
    }
}

void TcxRegExpr::lexClass() {
    auto missing = [this] {
        addError(m_line, m_column + 1, regExprText(T::scxRegExprMissing, QStringLiteral("]")));
    };
    skipWhite();
    if (atEnd()) {
        missing();
        return;
    }
    QChar c = readChar();
    if (c == u']') {
        addLexem(lkOperator, c, m_line, m_column);
        return;
    }
    if (c == u'^')
        addLexem(lkOperator, c, m_line, m_column);
    else
        lexClassMember(c, m_line, m_column);
    for (;;) {
        skipWhite();
        if (atEnd()) {
            missing();
            return;
        }
        c = readChar();
        const int line = m_line;
        const int column = m_column;
        if (c == u']') {
            addLexem(lkOperator, c, line, column);
            return;
        }
        if (c == u'-') {
            skipWhite();
            const bool last = !atEnd() && peekChar() == u']';
            addLexem(last ? lkChar : lkOperator, c, line, column);
            continue;
        }
        lexClassMember(c, line, column);
    }
}

void TcxRegExpr::lexBrace() {
    for (;;) {
        if (atEnd()) {
            addError(m_line, m_column + 1, regExprText(T::scxRegExprMissing, QStringLiteral("}")));
            return;
        }
        const QChar c = readChar();
        const int line = m_line;
        const int column = m_column;
        if (isWhite(c))
            continue;
        if (isAsciiDigit(c)) {
            TcxLexem number;
            number.kind = lkNumber;
            number.line = line;
            number.column = column;
            number.character = c;
            number.digits = c;
            while (!atEnd() && isAsciiDigit(peekChar()))
                number.digits += readChar();
            m_lexems.push_back(std::move(number));
        } else if (c == u',') {
            addLexem(lkOperator, c, line, column);
        } else if (c == u'}') {
            addLexem(lkOperator, c, line, column);
            return;
        } else if (c == u'\'') {
            addError(line, column, regExprText(T::scxRegExprIllegalSymbol, quoteArgument()));
        } else {
            addError(line, column, regExprText(T::scxRegExprIllegalSymbol, c));
        }
    }
}

// ---------------------------------------------------------------- parsing

const TcxLexem* TcxRegExpr::lexemAt(std::size_t index) const {
    return index < m_lexems.size() ? &m_lexems[index] : nullptr;
}

bool TcxRegExpr::reserveStates(long long count, const TcxLexem& at) {
    const bool wasWithin = m_stateTotal <= kMaxStates;
    m_stateTotal += count;
    if (m_stateTotal <= kMaxStates)
        return true;
    if (wasWithin)
        addError(at, regExprText(T::scxRegExprTooComplex));
    m_abort = true;
    return false;
}

void TcxRegExpr::addItem(TcxRegExprParserAlt& alt, std::unique_ptr<TcxRegExprParserItem> item) {
    alt.items.push_back(std::move(item));
}

std::unique_ptr<TcxRegExprItem> TcxRegExpr::makeTest(const TcxLexem& lexem) const {
    switch (lexem.kind) {
    case lkAll:
        return std::make_unique<TcxRegExprAll>();
    case lkWord:
    case lkNotWord:
        return std::make_unique<TcxRegExprIdLetter>(lexem.kind == lkNotWord);
    case lkDigit:
    case lkNotDigit:
        return std::make_unique<TcxRegExprDigit>(lexem.kind == lkNotDigit);
    case lkSpace:
    case lkNotSpace:
        return std::make_unique<TcxRegExprSpace>(lexem.kind == lkNotSpace);
    case lkDateSeparator:
        return std::make_unique<TcxRegExprDateSeparator>();
    case lkTimeSeparator:
        return std::make_unique<TcxRegExprTimeSeparator>();
    default:
        // A plain character; inside a class also \1..\9, which can only mean the digit.
        return std::make_unique<TcxRegExprSymbol>(lexem.character);
    }
}

void TcxRegExpr::checkDepth(const TcxRegExprParserItem& item, const TcxLexem& at) {
    if (item.depth() > kMaxDepth) {
        addError(at, regExprText(T::scxRegExprTooDeep));
        m_abort = true;
    }
}

void TcxRegExpr::parseAlts(TcxRegExprParserAlts& alts, bool inGroup) {
    while (!m_abort) {
        const TcxLexem* first = lexemAt(m_lexPos);
        if (!first) {
            addError(0, 0, regExprText(T::scxRegExprCantCreateEmptyAlt));
            return;
        }
        if (first->isOperator(u'|')) {
            addError(*first, regExprText(T::scxRegExprCantCreateEmptyAlt));
            ++m_lexPos;
            continue;
        }
        if (inGroup && first->isOperator(u')')) {
            addError(*first, regExprText(T::scxRegExprCantCreateEmptyBlock));
            ++m_lexPos;
            return;
        }
        TcxRegExprParserAlt& alt = alts.add();
        bool endAlt = false;
        while (const TcxLexem* lexem = lexemAt(m_lexPos)) {
            ++m_lexPos;
            if (!parseItem(alt, *lexem, inGroup, endAlt) || m_abort)
                return;
            if (endAlt)
                break;
        }
        if (!endAlt) {
            // Out of lexemes inside a group: only possible after an unmatched
            // ')' that is reported already.
            if (inGroup && m_errors.isEmpty())
                addError(0, 0, regExprText(T::scxRegExprMissing, QStringLiteral(")")));
            return;
        }
    }
}

// False when the lexeme closes the group being parsed.
bool TcxRegExpr::parseItem(TcxRegExprParserAlt& alt, const TcxLexem& lexem, bool inGroup,
                           bool& endAlt) {
    switch (lexem.kind) {
    case lkNumber:
        addError(lexem, regExprText(T::scxRegExprIllegalIntegerValue));
        return true;
    case lkReference:
        parseReference(alt, lexem);
        return true;
    case lkOperator:
        break;
    default:
        reserveStates(1, lexem);
        addItem(alt, std::make_unique<TcxRegExprParserSimpleItem>(makeTest(lexem)));
        return true;
    }
    switch (lexem.character.unicode()) {
    case u'(':
        parseGroup(alt, lexem);
        return true;
    case u')':
        if (inGroup)
            return false;
        addError(lexem, regExprText(T::scxRegExprIllegalSymbol, QStringLiteral(")")));
        return true;
    case u'|':
        endAlt = true;
        return true;
    case u'?':
    case u'*':
    case u'+':
        applyQuantifier(alt, lexem);
        return true;
    case u'{':
        parseBrace(alt, lexem);
        return true;
    case u'[':
        parseClass(alt, lexem);
        return true;
    case u'}':
        addError(lexem, regExprText(T::scxRegExprIllegalSymbol, QStringLiteral("}")));
        return true;
    default:
        // ',' and '^' (and class operators, which parseClass consumes) mean nothing here.
        return true;
    }
}

void TcxRegExpr::parseGroup(TcxRegExprParserAlt& alt, const TcxLexem& open) {
    if (m_nesting >= kMaxNesting) {
        addError(open, regExprText(T::scxRegExprTooDeep));
        m_abort = true;
        return;
    }
    reserveStates(2, open);
    auto block = std::make_unique<TcxRegExprParserBlockItem>();
    TcxRegExprParserBlockItem* group = block.get();
    m_groups.push_back(group);
    addItem(alt, std::move(block));
    ++m_nesting;
    parseAlts(group->alts(), true);
    --m_nesting;
    group->updateDepth();
    checkDepth(*group, open);
}

void TcxRegExpr::parseReference(TcxRegExprParserAlt& alt, const TcxLexem& lexem) {
    const int n = lexem.character.unicode() - u'0';
    if (n > int(m_groups.size())) {
        addError(lexem, regExprText(T::scxRegExprTooBigReferenceNumber));
        return;
    }
    // A group still open is copied as far as it has been read.
    const TcxRegExprParserBlockItem* group = m_groups[n - 1];
    if (!reserveStates(group->stateCount(), lexem))
        return;
    addItem(alt, group->clone());
}

void TcxRegExpr::applyQuantifier(TcxRegExprParserAlt& alt, const TcxLexem& at) {
    const QChar q = at.character;
    if (alt.items.empty()) {
        addError(at, regExprText(T::scxRegExprIllegalQuantifier, q));
        return;
    }
    std::unique_ptr<TcxRegExprParserItem>& item = alt.items.back();
    if (q != u'?' && item->mayBeEmpty()) {
        addError(at, regExprText(q == u'*' ? T::scxRegExprCantUseStarQuantifier
                                           : T::scxRegExprCantUsePlusQuantifier));
        return;
    }
    const TcxRegExprQuantifier* quantifier = q == u'?'   ? TcxRegExprQuestionQuantifier::instance()
                                             : q == u'*' ? TcxRegExprStarQuantifier::instance()
                                                         : TcxRegExprPlusQuantifier::instance();
    m_stateTotal += 2;
    attachQuantifier(item, quantifier);
    checkDepth(*item, at);
}

void TcxRegExpr::skipBraceRest() {
    while (const TcxLexem* lexem = lexemAt(m_lexPos)) {
        ++m_lexPos;
        if (lexem->isOperator(u'}'))
            return;
    }
}

void TcxRegExpr::parseBrace(TcxRegExprParserAlt& alt, const TcxLexem& open) {
    if (alt.items.empty()) {
        addError(open, regExprText(T::scxRegExprIncorrectParameterQuantifier));
        return;
    }
    // A malformed quantifier is reported where reading stopped and skipped to its '}'.
    auto fail = [&](const TcxLexem* at) {
        addError(at ? *at : open, regExprText(T::scxRegExprIncorrectParameterQuantifier));
        skipBraceRest();
    };
    bool tooBig = false;
    auto number = [&](const TcxLexem& lexem) {
        int value = 0;
        for (QChar d : lexem.digits) {
            value = value * 10 + (d.unicode() - u'0');
            if (value > kMaxBraceCount) {
                tooBig = true;
                addError(lexem, regExprText(T::scxRegExprTooBigParameterQuantifier,
                                            QString::number(kMaxBraceCount)));
                return 0;
            }
        }
        return value;
    };

    const TcxLexem* lexem = lexemAt(m_lexPos);
    if (!lexem || lexem->kind != lkNumber)
        return fail(lexem);
    const int n = number(*lexem);
    ++m_lexPos;
    int m = n; // -1: no upper bound
    lexem = lexemAt(m_lexPos);
    if (lexem && lexem->isOperator(u'}')) {
        ++m_lexPos;
    } else if (lexem && lexem->isOperator(u',')) {
        ++m_lexPos;
        lexem = lexemAt(m_lexPos);
        if (lexem && lexem->isOperator(u'}')) {
            m = -1;
            ++m_lexPos;
        } else if (lexem && lexem->kind == lkNumber) {
            m = number(*lexem);
            if (!tooBig && m < n)
                return fail(lexem);
            ++m_lexPos;
            lexem = lexemAt(m_lexPos);
            if (!lexem || !lexem->isOperator(u'}'))
                return fail(lexem);
            ++m_lexPos;
        } else {
            return fail(lexem);
        }
    } else {
        return fail(lexem);
    }
    if (!tooBig)
        applyBrace(alt, open, n, m);
}

// x{n} is a group of n copies of x; x{n,} adds a copy with '*'; x{n,m} adds a
// chain of m - n optional copies, each reachable only through the one before:
// x{2,4} is x x (x (x)?)?. With n = 0 the whole group may be absent.
void TcxRegExpr::applyBrace(TcxRegExprParserAlt& alt, const TcxLexem& open, int n, int m) {
    std::unique_ptr<TcxRegExprParserItem>& slot = alt.items.back();
    if (slot->mayBeAbsent()) {
        addError(open, regExprText(T::scxRegExprCantUseParameterQuantifier));
        return;
    }
    // A repeated copy of an item that can match nothing would let the automaton
    // run around a loop of group states without consuming a character.
    if (m < 0 && slot->mayBeEmpty()) {
        addError(open, regExprText(T::scxRegExprCantUseStarQuantifier));
        return;
    }
    const long long copies = m < 0 ? n + 1 : m;
    const long long chainGroups = m > n ? m - n : 0;
    if (!reserveStates(slot->stateCount() * copies + 2 * chainGroups + 4, open))
        return;

    std::unique_ptr<TcxRegExprParserItem> original = std::move(slot);
    const TcxRegExprParserItem* prototype = original.get();
    auto take = [&]() -> std::unique_ptr<TcxRegExprParserItem> {
        if (original)
            return std::move(original);
        return prototype->clone();
    };

    auto block = std::make_unique<TcxRegExprParserBlockItem>();
    block->setQuantifier(n == 0 ? TcxRegExprQuestionQuantifier::instance()
                                : TcxRegExprSimpleQuantifier::instance());
    TcxRegExprParserAlt& sequence = block->alts().add();
    for (int i = 0; i < n; ++i)
        sequence.items.push_back(take());
    if (m < 0) {
        // Always a copy: the original may be a numbered group, whose own
        // quantifier a later reference must see unchanged.
        auto extra = prototype->clone();
        attachQuantifier(extra, TcxRegExprStarQuantifier::instance());
        sequence.items.push_back(std::move(extra));
    } else if (m > n) {
        std::vector<std::unique_ptr<TcxRegExprParserItem>> optional;
        optional.reserve(m - n);
        for (int i = n; i < m; ++i)
            optional.push_back(take());
        std::unique_ptr<TcxRegExprParserItem> chain;
        for (auto it = optional.rbegin(); it != optional.rend(); ++it) {
            auto link = std::make_unique<TcxRegExprParserBlockItem>();
            link->setQuantifier(TcxRegExprQuestionQuantifier::instance());
            TcxRegExprParserAlt& linkAlt = link->alts().add();
            linkAlt.items.push_back(std::move(*it));
            if (chain)
                linkAlt.items.push_back(std::move(chain));
            link->updateDepth();
            chain = std::move(link);
        }
        sequence.items.push_back(std::move(chain));
    }
    if (original)
        m_discarded.push_back(std::move(original));
    block->updateDepth();
    slot = std::move(block);
    checkDepth(*slot, open);
}

void TcxRegExpr::parseClass(TcxRegExprParserAlt& alt, const TcxLexem& open) {
    auto enumeration = std::make_unique<TcxRegExprUserEnumeration>();
    const TcxLexem* lexem = lexemAt(m_lexPos);
    if (lexem && lexem->isOperator(u'^')) {
        enumeration->setInverse(true);
        ++m_lexPos;
        lexem = lexemAt(m_lexPos);
    }
    if (lexem && lexem->isOperator(u']')) {
        addError(*lexem, regExprText(T::scxRegExprCantCreateEmptyEnum));
        ++m_lexPos;
    } else {
        while ((lexem = lexemAt(m_lexPos))) {
            ++m_lexPos;
            if (lexem->isOperator(u']'))
                break;
            if (lexem->isOperator(u'-')) {
                // A range operator with no member before it, or right after a range.
                addError(*lexem, regExprText(T::scxRegExprIllegalSymbol, QStringLiteral("-")));
                continue;
            }
            const TcxLexem* dash = lexemAt(m_lexPos);
            const TcxLexem* end = lexemAt(m_lexPos + 1);
            if (dash && dash->isOperator(u'-') && end && end->kind != lkOperator) {
                m_lexPos += 2;
                // Only characters bound a range; a class escape or a separator cannot.
                if (lexem->kind != lkChar || end->kind != lkChar)
                    addError(*dash, regExprText(T::scxRegExprIllegalSymbol, QStringLiteral("-")));
                else if (lexem->character < end->character)
                    enumeration->add(
                        std::make_unique<TcxRegExprSubrange>(lexem->character, end->character));
                else
                    addError(*end, regExprText(T::scxRegExprSubrangeOrder));
                continue;
            }
            enumeration->add(makeTest(*lexem));
        }
    }
    reserveStates(1, open);
    addItem(alt, std::make_unique<TcxRegExprParserSimpleItem>(std::move(enumeration)));
}

// ---------------------------------------------------------------- matching

void TcxRegExpr::checkCompiled() const {
    if (!m_compiled)
        throw EcxEditError(regExprText(T::scxRegExprNotCompiled));
}

bool TcxRegExpr::FeedChar(QChar& c) {
    checkCompiled();
    return m_automat->feed(c, m_completionEnabled);
}

QString TcxRegExpr::FeedText(const QString& text) {
    checkCompiled();
    QString accepted;
    accepted.reserve(text.size());
    for (QChar c : text) {
        if (m_automat->next(c))
            accepted += c;
    }
    return accepted;
}

bool TcxRegExpr::StepBack() {
    checkCompiled();
    return m_automat->stepBack();
}

void TcxRegExpr::Restart() {
    checkCompiled();
    m_automat->restart();
}

bool TcxRegExpr::IsComplete() const {
    checkCompiled();
    return m_automat->isFinal();
}

bool TcxRegExpr::AtStart() const {
    checkCompiled();
    return m_automat->atStart();
}

void TcxRegExpr::SetCompletionEnabled(bool enabled) {
    const bool turnedOn = enabled && !m_completionEnabled;
    m_completionEnabled = enabled;
    if (turnedOn && m_compiled)
        m_automat->completeLiterals();
}

std::size_t TcxRegExpr::stateCount() const {
    return m_compiled ? m_automat->stateCount() : 0;
}

std::size_t TcxRegExpr::learntStateSets() const {
    return m_compiled ? m_automat->nodeCount() : 0;
}
