// Lexing of the regular-expression mask engine: the pattern's characters
// into lexemes, with their lines and columns for the error messages. Covered
// by tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp and
// fuzz/regexpr.
#include "editors/mask/regexpr.h"
#include "editors/mask/regexprchars.h"

namespace {

using T = TcxRegExprText;
using regexpr_chars::isWhite;

// Only the ASCII digits 0 to 9. QChar::isDigit would also accept digits of other scripts, and the
// count conversion in parseBrace (d - '0') would misread those.
bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Gives the value of one hexadecimal digit in either case, or -1: 'b' gives 1 + 10 = 11, and 'G'
// gives -1.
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
    // Built once on the first call, then shared by reference.
    static const QString arg = QStringLiteral(" ' ");
    return arg;
}

} // namespace

// Callers check atEnd first. After the call, (m_line, m_column) is the returned character's own
// position, with columns counted from 1. An LF resets the column, so the next character is at
// column 1, and a CR advances the line, so "\r\n" moves one line down and starts again at column
// 1.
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

// Consumes through readChar so that the line and column keep counting the skipped whitespace.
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
    // Every lexeme consumes at least one source character, so the source length bounds the number
    // of lexemes and the vector never has to grow again.
    m_lexems.reserve(m_source.size());
    // Holds the net count of '(' minus ')' and is checked only at the end. "(a))" ends at -1 and
    // reports an unnecessary ')'; ")a(" ends at 0 and is left to the parser.
    int parentheses = 0;
    while (!atEnd()) {
        const QChar c = readChar();
        // Captured right after reading, so these are this character's position and not that of
        // whatever a helper reads next.
        const int line = m_line;
        const int column = m_column;
        // Outside quotes and escapes, whitespace only separates. A literal space must be quoted,
        // since an escaped one is an error.
        if (isWhite(c))
            continue;
        switch (c.unicode()) {
        case u'\'':
            // The quote itself yields no lexeme; lexQuoted consumes through the closing quote.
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
        // '/' and ':' become the locale's separators. Written as \/ or \:, they fall to the
        // escape's default case and stay literal characters.
        case u'/':
            addLexem(lkDateSeparator, c, line, column);
            break;
        case u':':
            addLexem(lkTimeSeparator, c, line, column);
            break;
        case u'[':
            addLexem(lkOperator, c, line, column);
            // The bracket content is lexed here, so the characters inside follow the class rules
            // rather than this switch.
            lexClass();
            break;
        case u'{':
            addLexem(lkOperator, c, line, column);
            // Braces get their own lexer, which turns each run of digits into a single number
            // lexeme.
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

// Every character up to the closing quote becomes a literal, whitespace and operators included.
// Two quotes in a row stand for one quote character, so 'a''b' yields a, ' and b, while '' on its
// own yields nothing.
void TcxRegExpr::lexQuoted() {
    for (;;) {
        if (atEnd()) {
            // Reported just past the last character, where the closing quote is expected.
            addError(m_line, m_column + 1, regExprText(T::scxRegExprMissing, quoteArgument()));
            return;
        }
        const QChar c = readChar();
        const int line = m_line;
        const int column = m_column;
        if (c == u'\'') {
            if (atEnd() || peekChar() != u'\'')
                return;
            // The second quote of a pair is consumed, and the lexeme keeps the first quote's
            // position.
            readChar();
        }
        addLexem(lkChar, c, line, column);
    }
}

// After a backslash at (line, column); the lexeme takes the backslash's position.
void TcxRegExpr::lexEscape(int line, int column) {
    // A backslash at the very end yields no lexeme and no error.
    if (atEnd())
        return;
    const QChar c = readChar();
    // Whitespace cannot be escaped: the error points at the whitespace and nothing is added.
    if (isWhite(c)) {
        addError(m_line, m_column, regExprText(T::scxRegExprIncorrectSpace));
        return;
    }
    const char16_t u = c.unicode();
    // \1 to \9 name a group. \0 falls to the default case and is the literal 0.
    if (u >= u'1' && u <= u'9') {
        addLexem(lkReference, c, line, column);
        return;
    }
    switch (u) {
    // Takes exactly two hex digits, so the value is 0 to 255: \x4A gives 4 * 16 + 10 = 74. On a
    // missing or bad digit the error points at it, and the digits already read are dropped.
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
        // The decimal separator becomes a fixed literal, taken from m_decimalSeparator at lexing
        // time. This differs from / and :, whose tests read the locale when matching.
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
    // Every other escaped character stands for itself, so \. \( \' and \/ are literal characters.
    default:
        addLexem(lkChar, c, line, column);
        return;
    }
}

// Inside brackets only quotes, separators and escapes are special. '(' '*' '.' and the like are
// literal, so [.] matches a dot.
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
    // Leading whitespace is skipped, so "[ ]" is an empty class, not a space.
    skipWhite();
    if (atEnd()) {
        missing();
        return;
    }
    QChar c = readChar();
    // An immediate ']' closes an empty class; the parser reports it.
    if (c == u']') {
        addLexem(lkOperator, c, m_line, m_column);
        return;
    }
    // '^' is an operator only as the first member, and a leading '-' is a literal there. Later,
    // '^' reaches lexClassMember and is a literal.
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
        // A '-' is a range operator unless ']' is the next non-white character. [a-] holds a and a
        // literal '-', while [a-z] gives a, the '-' operator and z.
        if (c == u'-') {
            skipWhite();
            const bool last = !atEnd() && peekChar() == u']';
            addLexem(last ? lkChar : lkOperator, c, line, column);
            continue;
        }
        lexClassMember(c, line, column);
    }
}

// Keeps digits, commas and the closing brace and skips whitespace. Any other character is reported
// one by one while reading goes on to '}'.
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
        // A run of digits forms one number lexeme: "{12, 3}" gives 12, ',', 3 and '}'. The
        // character field holds the first digit and the digits field holds the whole run, with no
        // length limit here.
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
