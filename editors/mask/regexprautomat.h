// The automaton of a compiled regular-expression mask: it links the states of
// the parse tree, keeps the current state set and a history of earlier sets,
// and moves on one character at a time. Literal completion and the step back
// over completed literals live here; TcxRegExpr supplies the switches and the
// callbacks. Covered by tests/editors_mask/regexpr_test.cpp,
// regexpr_pcre_test.cpp and fuzz/regexpr.
#pragma once

#include "editors/mask/regexprparser.h"
#include "editors/mask/regexprstate.h"

#include <QChar>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class TcxRegExpr;

class TcxRegExprAutomat {
public:
    // A state set may repeat states, and in patterns such as (a|a)* it doubles
    // with every character. A step that would produce more states than this,
    // or walk more transitions than kWalkBudget, is redone taking every state
    // once, at its first occurrence. The generated date masks stay far below.
    static constexpr std::size_t kStateSetBound = 4096;
    static constexpr std::size_t kWalkBudget = 4 * kStateSetBound;
    // Transitions the linking may create before the pattern counts as too complex.
    static constexpr long long kMaxTransitions = 250'000;

    TcxRegExprAutomat(TcxRegExpr* owner, std::unique_ptr<TcxRegExprParserAlts> tree);
    ~TcxRegExprAutomat();
    TcxRegExprAutomat(const TcxRegExprAutomat&) = delete;
    TcxRegExprAutomat& operator=(const TcxRegExprAutomat&) = delete;

    // Links the states; false when the pattern needs more than kMaxTransitions.
    bool build();

    bool next(QChar& c);
    bool stepBack();
    void restart();
    void completeLiterals();
    bool isFinal() const { return holdsFinal(m_current); }
    bool atStart() const { return !m_current.empty() && m_current.front() == m_start.get(); }

    const TcxRegExprStates& current() const { return m_current; }
    std::size_t historyDepth() const { return m_depth; }
    std::size_t stateCount() const { return m_states.size(); }

private:
    template <class Accept>
    bool walk(const TcxRegExprStates& from, TcxRegExprStates& out, Accept& accept, bool once);
    void candidates(const TcxRegExprStates& from, TcxRegExprStates& out);
    static bool holdsFinal(const TcxRegExprStates& set);
    static bool singleLiteral(const TcxRegExprStates& set, QChar& c);
    void push(TcxRegExprStates& next);
    void pop();
    std::uint32_t nextStamp();

    void collectStates(TcxRegExprParserAlts& alts);
    void addLeads(TcxRegExprState* state, TcxRegExprParserAlts& alts);
    void linkAlt(TcxRegExprParserAlt& alt);
    void linkBlock(TcxRegExprParserBlockItem& block);
    void addSuccessor(TcxRegExprState* from, TcxRegExprState* to);
    void distributeSuccessors();
    static void markFinal(TcxRegExprParserAlts& alts);

    TcxRegExpr* m_owner;
    std::unique_ptr<TcxRegExprParserAlts> m_tree;
    std::unique_ptr<TcxRegExprSimpleState> m_start;
    std::vector<TcxRegExprState*> m_states; // every state, indexed by m_index
    // Transitions in the order the linking rules add them, then laid out per
    // state in one array that the states' successor lists point into.
    std::vector<std::pair<std::uint32_t, TcxRegExprState*>> m_edges;
    std::vector<TcxRegExprState*> m_successorPool;

    TcxRegExprStates m_current;
    // m_history[0 .. m_depth) are the earlier sets; entries past m_depth keep
    // their capacity for reuse, so typing allocates nothing once warmed up.
    std::vector<TcxRegExprStates> m_history;
    std::size_t m_depth = 0;
    TcxRegExprStates m_scratch;
    std::vector<std::span<TcxRegExprState* const>> m_stack;
    std::uint32_t m_stamp = 0;
};
