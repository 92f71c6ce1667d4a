// Parse tree of the regular-expression engine: emptiness, size and deep copies.
// Covered by tests/editors_mask/regexpr_test.cpp.
#include "editors/mask/regexprparser.h"

bool TcxRegExprParserAlt::allMayBeAbsent() const {
    for (const auto& item : items) {
        if (!item->mayBeAbsent())
            return false;
    }
    return true;
}

bool TcxRegExprParserAlt::allMayBeEmpty() const {
    for (const auto& item : items) {
        if (!item->mayBeEmpty())
            return false;
    }
    return true;
}

std::unique_ptr<TcxRegExprParserAlt> TcxRegExprParserAlt::clone() const {
    auto copy = std::make_unique<TcxRegExprParserAlt>();
    copy->items.reserve(items.size());
    for (const auto& item : items)
        copy->items.push_back(item->clone());
    return copy;
}

TcxRegExprParserAlt& TcxRegExprParserAlts::add() {
    alts.push_back(std::make_unique<TcxRegExprParserAlt>());
    return *alts.back();
}

std::unique_ptr<TcxRegExprParserAlts> TcxRegExprParserAlts::clone() const {
    auto copy = std::make_unique<TcxRegExprParserAlts>();
    copy->alts.reserve(alts.size());
    for (const auto& alt : alts)
        copy->alts.push_back(alt->clone());
    return copy;
}

std::unique_ptr<TcxRegExprParserItem> TcxRegExprParserSimpleItem::clone() const {
    auto copy = std::make_unique<TcxRegExprParserSimpleItem>(m_state->item()->clone());
    copy->m_quantifier = m_quantifier;
    return copy;
}

bool TcxRegExprParserBlockItem::mayBeEmpty() const {
    if (mayBeAbsent())
        return true;
    for (const auto& alt : m_alts->alts) {
        if (alt->allMayBeEmpty())
            return true;
    }
    return false;
}

long long TcxRegExprParserBlockItem::stateCount() const {
    long long count = 2;
    for (const auto& alt : m_alts->alts) {
        for (const auto& item : alt->items)
            count += item->stateCount();
    }
    return count;
}

std::unique_ptr<TcxRegExprParserItem> TcxRegExprParserBlockItem::clone() const {
    auto copy = std::make_unique<TcxRegExprParserBlockItem>();
    copy->m_alts = m_alts->clone();
    copy->m_quantifier = m_quantifier;
    return copy;
}
