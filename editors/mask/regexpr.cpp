// The regular-expression mask engine: compiling a pattern (its lexing is in
// regexprlexing.cpp, its parsing in regexprparsing.cpp, the automaton in
// regexprautomat.cpp) and the matching operations. Covered by
// tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp and fuzz/regexpr.
#include "editors/mask/regexpr.h"

#include "editors/mask/regexprautomat.h"
#include "editors/mask/regexprchars.h"
#include "editors/mask/regexprparser.h"
#include "platform/locale.h"

#include <QIODevice>

namespace {

using T = TcxRegExprText;
using regexpr_chars::isWhite;

} // namespace

TcxRegExpr::TcxRegExpr() = default;

TcxRegExpr::~TcxRegExpr() = default;

// Resets everything a compile builds. The case and completion options and the decimal separator
// are kept. Lines count from 1, columns from 0.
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

// Drops the automaton and the group pointers before throwing, so no partial pattern stays usable.
// The collected errors remain readable through errors().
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
    // Clears first, so this error is the only one reported.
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
    // A pattern of only white space is an error before lexing starts.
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
    // Uses the first character of the locale's decimal separator, or '.' when the locale gives
    // none.
    m_decimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.at(0);

    // Each stage stops the compile if it added errors. All errors of a stage are thrown together,
    // and later stages do not run.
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
    // Marked compiled before completing literals, since completion feeds the automaton.
    m_compiled = true;
    if (m_completionEnabled)
        m_automat->completeLiterals();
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
        // Keeps only the characters the automaton accepts. A refused character is skipped and
        // later ones are still tried. next is used rather than feed, so no literal completion
        // happens here.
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
    // Completion runs only on the switch from off to on, and only with a compiled pattern.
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
