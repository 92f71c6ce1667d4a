// Parsing of the regular-expression mask engine: the lexemes into the parse
// tree, counting the automaton states it will take. Covered by
// tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp and
// fuzz/regexpr.
#include "editors/mask/regexpr.h"
#include "editors/mask/regexpritem.h"
#include "editors/mask/regexprparser.h"
#include "editors/mask/regexprquantifier.h"

namespace {

using T = TcxRegExprText;

// Gives the item the quantifier, or, when it already has one, wraps it in a
// group of its own that takes the quantifier (so x+? means (x+)?).
void attachQuantifier(std::unique_ptr<TcxRegExprParserItem>& slot,
                      const TcxRegExprQuantifier* quantifier) {
    // Pointer identity with the simple quantifier marks an item that has no quantifier yet.
    if (slot->quantifier() == TcxRegExprSimpleQuantifier::instance()) {
        slot->setQuantifier(quantifier);
        return;
    }
    // For example, a+? becomes a group holding a+, with '?' on the group, and the depth grows by
    // one.
    auto block = std::make_unique<TcxRegExprParserBlockItem>();
    block->alts().add().items.push_back(std::move(slot));
    block->setQuantifier(quantifier);
    block->updateDepth();
    slot = std::move(block);
}

} // namespace

const TcxLexem* TcxRegExpr::lexemAt(std::size_t index) const {
    // Returns null past the end, which every reading loop takes as its stop.
    return index < m_lexems.size() ? &m_lexems[index] : nullptr;
}

// The running total only grows. The "too complex" error is added only by the reservation that
// crosses kMaxStates, so later ones abort without another message; every failure sets m_abort.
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
    // The negated kinds build the same test with inverse set, so \D gives TcxRegExprDigit(true).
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

// Each pass reads one alternative. An empty pattern, or one ending in '|', is reported as an empty
// alternative. A leading or doubled '|' is reported and skipped. A ')' where a group's alternative
// should start, as in "()" or "(a|)", is reported as an empty group and closes it.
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
            // parseItem returns false on the ')' that closes this group, which ends the group's
            // alternatives.
            if (!parseItem(alt, *lexem, inGroup, endAlt) || m_abort)
                return;
            if (endAlt)
                break;
        }
        // Running out of lexemes at top level is the normal end of the pattern.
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
        // Number lexemes are consumed by parseBrace; one that reaches here, such as after a '{'
        // with no item before it, is an error.
        addError(lexem, regExprText(T::scxRegExprIllegalIntegerValue));
        return true;
    case lkReference:
        parseReference(alt, lexem);
        return true;
    case lkOperator:
        break;
    default:
        // Every other non-operator kind is one character test in one state.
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
        // A ')' outside any group is reported and skipped.
        addError(lexem, regExprText(T::scxRegExprIllegalSymbol, QStringLiteral(")")));
        return true;
    case u'|':
        // '|' ends the alternative; parseAlts starts the next one.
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
    // Checked before recursing, so kMaxNesting bounds the recursion of parseAlts.
    if (m_nesting >= kMaxNesting) {
        addError(open, regExprText(T::scxRegExprTooDeep));
        m_abort = true;
        return;
    }
    reserveStates(2, open);
    auto block = std::make_unique<TcxRegExprParserBlockItem>();
    TcxRegExprParserBlockItem* group = block.get();
    // The group is registered before its content is read, so groups are numbered by their opening
    // parentheses: in ((a)b), group 1 is the outer one. The raw pointer follows the item object,
    // which wrapping in groups moves only by its owning pointer.
    m_groups.push_back(group);
    addItem(alt, std::move(block));
    ++m_nesting;
    parseAlts(group->alts(), true);
    --m_nesting;
    // The depth can be known only once the content is read.
    group->updateDepth();
    checkDepth(*group, open);
}

void TcxRegExpr::parseReference(TcxRegExprParserAlt& alt, const TcxLexem& lexem) {
    // n is 1 to 9. An n greater than the number of groups opened so far, as in (a)\2, is an error.
    const int n = lexem.character.unicode() - u'0';
    if (n > int(m_groups.size())) {
        addError(lexem, regExprText(T::scxRegExprTooBigReferenceNumber));
        return;
    }
    // A group still open is copied as far as it has been read.
    const TcxRegExprParserBlockItem* group = m_groups[n - 1];
    // The copy costs as many states as the group holds; on overflow nothing is added.
    if (!reserveStates(group->stateCount(), lexem))
        return;
    // The copy keeps the group's quantifier as it stands now, so in (a)+\1 the reference is also
    // repeated.
    addItem(alt, group->clone());
}

void TcxRegExpr::applyQuantifier(TcxRegExprParserAlt& alt, const TcxLexem& at) {
    const QChar q = at.character;
    // A quantifier needs an item before it in the same alternative, so "*a" and "a|+b" are errors.
    if (alt.items.empty()) {
        addError(at, regExprText(T::scxRegExprIllegalQuantifier, q));
        return;
    }
    std::unique_ptr<TcxRegExprParserItem>& item = alt.items.back();
    // '*' or '+' on something that can match nothing is refused, as in (a?)* and a?+. '?' is
    // always accepted.
    if (q != u'?' && item->mayBeEmpty()) {
        addError(at, regExprText(q == u'*' ? T::scxRegExprCantUseStarQuantifier
                                           : T::scxRegExprCantUsePlusQuantifier));
        return;
    }
    const TcxRegExprQuantifier* quantifier = q == u'?'   ? TcxRegExprQuestionQuantifier::instance()
                                             : q == u'*' ? TcxRegExprStarQuantifier::instance()
                                                         : TcxRegExprPlusQuantifier::instance();
    // Two states are counted for the quantifier, whether or not attachQuantifier wraps the item.
    m_stateTotal += 2;
    attachQuantifier(item, quantifier);
    // Wrapping adds a level, so the depth limit is checked again.
    checkDepth(*item, at);
}

// Consumes lexemes through the next '}' or to the end.
void TcxRegExpr::skipBraceRest() {
    while (const TcxLexem* lexem = lexemAt(m_lexPos)) {
        ++m_lexPos;
        if (lexem->isOperator(u'}'))
            return;
    }
}

void TcxRegExpr::parseBrace(TcxRegExprParserAlt& alt, const TcxLexem& open) {
    // With no item before it, the brace is reported but not skipped; its numbers then reach
    // parseItem as stray lexemes.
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
    // Accumulates decimal digits and stops once the value exceeds kMaxBraceCount, so long digit
    // runs cannot overflow: "123" goes 1, 12, 123. A count that is too big is reported, yields 0
    // and sets tooBig, and the brace is still read to its end.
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
            // This check is skipped when a count was too big, since that count's 0 is not a real
            // bound.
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
    // A count that was too big has been reported already, and the item is left unchanged.
    if (!tooBig)
        applyBrace(alt, open, n, m);
}

// x{n} is a group of n copies of x; x{n,} adds a copy with '*'; x{n,m} adds a
// chain of m - n optional copies, each reachable only through the one before:
// x{2,4} is x x (x (x)?)?. With n = 0 the whole group may be absent.
void TcxRegExpr::applyBrace(TcxRegExprParserAlt& alt, const TcxLexem& open, int n, int m) {
    // The item the braces follow is replaced in place.
    std::unique_ptr<TcxRegExprParserItem>& slot = alt.items.back();
    // An item that is already optional cannot take a count, so "a?{2}" is refused.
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
    // {n} and {n,m} take m copies, and {n,} takes n plus one starred copy. a{2,4} needs 4 copies
    // and 2 chain groups, so 1 * 4 + 2 * 2 + 4 = 12 states are reserved.
    const long long copies = m < 0 ? n + 1 : m;
    const long long chainGroups = m > n ? m - n : 0;
    if (!reserveStates(slot->stateCount() * copies + 2 * chainGroups + 4, open))
        return;

    // The first copy taken is the original item itself. Every later copy is a clone of it, which
    // prototype still points at wherever the original ends up.
    std::unique_ptr<TcxRegExprParserItem> original = std::move(slot);
    const TcxRegExprParserItem* prototype = original.get();
    auto take = [&]() -> std::unique_ptr<TcxRegExprParserItem> {
        if (original)
            return std::move(original);
        return prototype->clone();
    };

    auto block = std::make_unique<TcxRegExprParserBlockItem>();
    // With n = 0 the whole group is optional: a{0,2} becomes ((a(a)?)?)?.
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
        // The chain is built from the last optional copy outward, so each link holds its copy
        // followed by the next link. For x{2,4} the list is [x3, x4], giving (x4)? and then
        // (x3(x4)?)?.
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
    // The original goes unused only when n is 0 and no optional copy was taken, as in a{0,} or
    // a{0}. It is kept rather than destroyed, so a pointer to it in m_groups still refers to a
    // live item.
    if (original)
        m_discarded.push_back(std::move(original));
    block->updateDepth();
    slot = std::move(block);
    // The new group and chain links add levels, so the depth limit is checked on the result.
    checkDepth(*slot, open);
}

// A class becomes a single test in one state, however many members it has.
void TcxRegExpr::parseClass(TcxRegExprParserAlt& alt, const TcxLexem& open) {
    auto enumeration = std::make_unique<TcxRegExprUserEnumeration>();
    const TcxLexem* lexem = lexemAt(m_lexPos);
    if (lexem && lexem->isOperator(u'^')) {
        enumeration->setInverse(true);
        ++m_lexPos;
        lexem = lexemAt(m_lexPos);
    }
    // "[]" and "[^]" are reported; the empty class is still added as an item below.
    if (lexem && lexem->isOperator(u']')) {
        addError(*lexem, regExprText(T::scxRegExprCantCreateEmptyEnum));
        ++m_lexPos;
    } else {
        while ((lexem = lexemAt(m_lexPos))) {
            ++m_lexPos;
            if (lexem->isOperator(u']'))
                break;
            // A '-' never starts a member.
            if (lexem->isOperator(u'-')) {
                // A range operator with no member before it, or right after a range.
                addError(*lexem, regExprText(T::scxRegExprIllegalSymbol, QStringLiteral("-")));
                continue;
            }
            const TcxLexem* dash = lexemAt(m_lexPos);
            const TcxLexem* end = lexemAt(m_lexPos + 1);
            // A range needs a member, '-' and a non-operator member. Its bounds must rise
            // strictly: [a-z] gives one subrange, while [z-a] and [a-a] are reported. In every
            // case all three lexemes are consumed.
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
            // Any other member, class escapes such as \d included, is its own test.
            enumeration->add(makeTest(*lexem));
        }
    }
    reserveStates(1, open);
    addItem(alt, std::make_unique<TcxRegExprParserSimpleItem>(std::move(enumeration)));
}
