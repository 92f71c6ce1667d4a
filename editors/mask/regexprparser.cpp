// Parse tree of the regular-expression engine: emptiness, size and deep copies.
// Covered by tests/editors_mask/regexpr_test.cpp.
#include "editors/mask/regexprparser.h"

#include <algorithm>

// True for an alternative with no items; false as soon as one item's quantifier requires that
// item.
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

TcxRegExprParserAlt TcxRegExprParserAlt::clone() const {
    TcxRegExprParserAlt copy;
    copy.items.reserve(items.size());
    for (const auto& item : items)
        copy.items.push_back(item->clone());
    return copy;
}

TcxRegExprParserAlt& TcxRegExprParserAlts::add() {
    // emplace_back returns the new element. A later add may reallocate the vector and invalidate
    // this reference.
    return alts.emplace_back();
}

TcxRegExprParserAlts TcxRegExprParserAlts::clone() const {
    TcxRegExprParserAlts copy;
    copy.alts.reserve(alts.size());
    for (const auto& alt : alts)
        copy.alts.push_back(alt.clone());
    return copy;
}

std::unique_ptr<TcxRegExprParserItem> TcxRegExprParserSimpleItem::clone() const {
    // Only the cloned test and the quantifier carry over to the copy; the quantifier pointer is
    // shared.
    auto copy = std::make_unique<TcxRegExprParserSimpleItem>(m_state.item()->clone());
    copy->m_quantifier = m_quantifier;
    return copy;
}

// Sets the depth to one more than the deepest item: (a) is 1, ((a)) is 2, and an empty group is 1.
void TcxRegExprParserBlockItem::updateDepth() {
    int deepest = 0;
    for (const auto& alt : m_alts.alts) {
        for (const auto& item : alt.items)
            deepest = std::max(deepest, item->depth());
    }
    m_depth = deepest + 1;
}

bool TcxRegExprParserBlockItem::mayBeEmpty() const {
    if (mayBeAbsent())
        return true;
    for (const auto& alt : m_alts.alts) {
        if (alt.allMayBeEmpty())
            return true;
    }
    return false;
}

long long TcxRegExprParserBlockItem::stateCount() const {
    // Starts at two for the entry and exit states, then adds the items' counts: (ab|c) counts 2 +
    // 1 + 1 + 1 = 5.
    long long count = 2;
    for (const auto& alt : m_alts.alts) {
        for (const auto& item : alt.items)
            count += item->stateCount();
    }
    return count;
}

std::unique_ptr<TcxRegExprParserItem> TcxRegExprParserBlockItem::clone() const {
    auto copy = std::make_unique<TcxRegExprParserBlockItem>();
    copy->m_alts = m_alts.clone();
    copy->m_quantifier = m_quantifier;
    // A group still being read has a stale depth; the copy counts its own.
    copy->updateDepth();
    return copy;
}
