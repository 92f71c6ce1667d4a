// The automaton of a compiled regular-expression mask: it links the states of
// the parse tree, keeps the current state set and a history of earlier sets,
// and moves on one character at a time. Literal completion and the step back
// over completed literals live here; TcxRegExpr supplies the switches and the
// callbacks.
//
// Each state set met is kept once, as a node, and what a character does to a
// node is remembered the first time it is worked out (a lazily built DFA over
// the sets, as RE2 does): typing a mask's usual texts then costs a table look-up
// per character. The memory is bounded; past the bound the nodes no longer in
// the history are dropped and relearnt. A change of the case rule or of the
// format settings (the separators' characters) forgets what was learnt. Covered by
// tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp and fuzz/regexpr.
#pragma once

#include "editors/mask/regexprparser.h"
#include "editors/mask/regexprstate.h"

#include <QChar>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
    // Literal completion does not step into a set of more than this many
    // different states (repeats of a state do not count). Nested
    // repeats of one character (such as (((x{11,}){10}){9,}){45}b) demand tens
    // of thousands of literals through sets that grow with every one, which
    // would cost seconds and gigabytes; where completion stops, the rest is
    // typed. The generated date masks' sets hold a few dozen states.
    static constexpr std::size_t kCompletionSetBound = 1024;
    // Nor does it go on past a multiple of this many characters from the
    // start: a pattern such as (x{89}y)++{860} demands 77,400 literals through
    // sets that repeat their states; the character typed there goes on.
    // Like the set bound, the stop depends only on where the text stands, so
    // every run over a place agrees with every other.
    static constexpr std::size_t kCompletionStride = 256;
    static bool completionStopsAt(std::size_t depth) {
        return depth > 0 && depth % kCompletionStride == 0;
    }
    // Transitions the linking may create before the pattern counts as too complex.
    static constexpr long long kMaxTransitions = 250'000;

    TcxRegExprAutomat(TcxRegExpr* owner, std::unique_ptr<TcxRegExprParserAlts> tree);
    ~TcxRegExprAutomat();
    TcxRegExprAutomat(const TcxRegExprAutomat&) = delete;
    TcxRegExprAutomat& operator=(const TcxRegExprAutomat&) = delete;

    // Links the states; false when the pattern needs more than kMaxTransitions.
    bool build();

    bool next(QChar& c);
    // next, then with `complete` the literals that follow until a final set.
    bool feed(QChar& c, bool complete);
    bool stepBack();
    void restart();
    void completeLiterals();
    bool isFinal() const { return m_nodes[m_current].final; }
    bool atStart() const {
        const TcxRegExprStates& set = m_nodes[m_current].states;
        return !set.empty() && set.front() == m_start.get();
    }

    const TcxRegExprStates& current() const { return m_nodes[m_current].states; }
    std::size_t historyDepth() const { return m_history.size(); }
    std::size_t stateCount() const { return m_states.size(); }
    // Nodes learnt so far; for the tests of the memory bound.
    std::size_t nodeCount() const { return m_nodes.size(); }

    // Past either bound the learnt nodes outside the history are dropped at the
    // next step. A history longer than the bound raises it to twice what it
    // keeps, so the dropping stays rare however long the text.
    static constexpr std::size_t kNodeBound = 1 << 14;
    static constexpr std::size_t kNodeStateBound = 1 << 21;

private:
    template <class Accept>
    bool walk(const TcxRegExprStates& from, TcxRegExprStates& out, Accept& accept, bool once);
    void candidates(const TcxRegExprStates& from, TcxRegExprStates& out);
    static bool holdsFinal(const TcxRegExprStates& set);
    static bool singleLiteral(const TcxRegExprStates& set, QChar& c);
    // How many different states set holds (at most its size).
    std::size_t distinctStates(const TcxRegExprStates& set);
    std::uint32_t nextStamp();

    // A state set met while stepping, and what is known about it.
    struct Node {
        TcxRegExprStates states;
        bool final = false;
        // Derived from the items; valid while epoch equals m_epoch.
        std::uint64_t epoch = 0;
        bool literalKnown = false;
        bool literal = false; // the set is one literal character, literalChar
        QChar literalChar;
        // The set every candidate of this one gives when they are all the same
        // literal: the node (kNone when not) and its character.
        bool completionKnown = false;
        std::uint32_t completion = 0;
        QChar completionChar;
    };
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // What a character offered at a node gives: the character as accepted (a
    // case rule may rewrite it) and the next node, kNone when refused.
    struct Move {
        std::uint64_t key = 0; // node << 16 | offered character, plus one
        std::uint32_t next = kNone;
        char16_t result = 0;
    };

    bool move(QChar& c);
    void completeFromHere();
    std::uint32_t intern(TcxRegExprStates& states);
    Node& node(std::uint32_t id);
    void refresh();
    void compact();
    bool literalOf(std::uint32_t id, QChar& c);
    std::uint32_t completionOf(std::uint32_t id, QChar& c);
    Move* findMove(std::uint64_t key);
    void addMove(const Move& move);
    static std::size_t hashOf(const TcxRegExprStates& states);
    void push(std::uint32_t next);
    void pop();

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

    std::vector<Node> m_nodes;
    std::unordered_multimap<std::size_t, std::uint32_t> m_nodeIndex; // by hashOf(states)
    std::size_t m_nodeStates = 0;                                    // states held by all nodes
    std::size_t m_compactNodes = kNodeBound;
    std::size_t m_compactStates = kNodeStateBound;
    // Open addressing, linear probing; capacity a power of two, at most half full.
    std::vector<Move> m_moves;
    std::size_t m_moveCount = 0;
    std::uint64_t m_epoch = 1;
    bool m_caseRule = false;         // the case rule the moves were learnt under
    std::uint64_t m_settingsGen = 0; // the format settings they were learnt under

    std::uint32_t m_current = 0;
    std::vector<std::uint32_t> m_history; // the earlier nodes, oldest first
    TcxRegExprStates m_scratch;
    std::vector<std::span<TcxRegExprState* const>> m_stack;
    std::uint32_t m_stamp = 0;
};
