// Linking and stepping of the regular-expression automaton. Covered by
// tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp and fuzz/regexpr.
#include "editors/mask/regexprautomat.h"

#include "editors/mask/regexpr.h"

TcxRegExprAutomat::TcxRegExprAutomat(TcxRegExpr* owner, std::unique_ptr<TcxRegExprParserAlts> tree)
    : m_owner(owner), m_tree(std::move(tree)) {}

TcxRegExprAutomat::~TcxRegExprAutomat() = default;

void TcxRegExprAutomat::addSuccessor(TcxRegExprState* from, TcxRegExprState* to) {
    m_edges.emplace_back(from->m_index, to);
}

void TcxRegExprAutomat::collectStates(TcxRegExprParserAlts& alts) {
    auto add = [this](TcxRegExprState* state) {
        state->m_index = std::uint32_t(m_states.size());
        m_states.push_back(state);
    };
    for (auto& alt : alts.alts) {
        for (auto& item : alt.items) {
            if (item->isBlock()) {
                auto& block = static_cast<TcxRegExprParserBlockItem&>(*item);
                add(block.entry());
                add(block.exit());
                collectStates(block.alts());
            } else {
                add(item->inState());
            }
        }
    }
}

// The in-states of each alternative's items, up to and including the first one
// that cannot be absent.
void TcxRegExprAutomat::addLeads(TcxRegExprState* state, TcxRegExprParserAlts& alts) {
    for (auto& alt : alts.alts) {
        for (auto& item : alt.items) {
            addSuccessor(state, item->inState());
            if (!item->mayBeAbsent())
                break;
        }
    }
}

void TcxRegExprAutomat::linkAlt(TcxRegExprParserAlt& alt) {
    auto& items = alt.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        TcxRegExprState* out = items[i]->outState();
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            addSuccessor(out, items[j]->inState());
            if (!items[j]->mayBeAbsent())
                break;
        }
        // A repeated simple item loops to itself, a repeated group from its
        // exit back to its entry.
        if (items[i]->quantifier()->mayRepeat())
            addSuccessor(out, items[i]->inState());
        if (m_edges.size() > std::size_t(kMaxTransitions))
            return;
    }
    for (auto& item : items) {
        if (item->isBlock())
            linkBlock(static_cast<TcxRegExprParserBlockItem&>(*item));
        if (m_edges.size() > std::size_t(kMaxTransitions))
            return;
    }
}

void TcxRegExprAutomat::linkBlock(TcxRegExprParserBlockItem& block) {
    TcxRegExprParserAlts& alts = block.alts();
    addLeads(block.entry(), alts);
    for (const auto& alt : alts.alts) {
        if (alt.allMayBeAbsent()) {
            addSuccessor(block.entry(), block.exit());
            break;
        }
    }
    for (auto& alt : alts.alts) {
        linkAlt(alt);
        if (m_edges.size() > std::size_t(kMaxTransitions))
            return;
    }
    for (auto& alt : alts.alts) {
        for (auto it = alt.items.rbegin(); it != alt.items.rend(); ++it) {
            addSuccessor((*it)->outState(), block.exit());
            if (!(*it)->mayBeAbsent())
                break;
        }
    }
}

void TcxRegExprAutomat::markFinal(TcxRegExprParserAlts& alts) {
    for (auto& alt : alts.alts) {
        for (auto it = alt.items.rbegin(); it != alt.items.rend(); ++it) {
            if ((*it)->isBlock())
                markFinal(static_cast<TcxRegExprParserBlockItem&>(**it).alts());
            else
                static_cast<TcxRegExprParserSimpleItem&>(**it).state()->setFinal(true);
            if (!(*it)->mayBeAbsent())
                break;
        }
    }
}

// A stable counting sort of the transitions by source state keeps each
// state's successors in the order the rules added them.
void TcxRegExprAutomat::distributeSuccessors() {
    std::vector<std::uint32_t> start(m_states.size() + 1, 0);
    for (const auto& edge : m_edges)
        ++start[edge.first + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    m_successorPool.resize(m_edges.size());
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (const auto& edge : m_edges)
        m_successorPool[fill[edge.first]++] = edge.second;
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        m_states[i]->m_successors = m_successorPool.data() + start[i];
        m_states[i]->m_successorCount = start[i + 1] - start[i];
    }
    m_edges.clear();
    m_edges.shrink_to_fit();
}

bool TcxRegExprAutomat::build() {
    m_start = std::make_unique<TcxRegExprSimpleState>(nullptr);
    m_states.push_back(m_start.get());
    collectStates(*m_tree);
    m_edges.reserve(m_states.size() * 2);
    addLeads(m_start.get(), *m_tree);
    for (const auto& alt : m_tree->alts) {
        if (alt.allMayBeAbsent())
            m_start->setFinal(true);
    }
    for (auto& alt : m_tree->alts) {
        linkAlt(alt);
        if (m_edges.size() > std::size_t(kMaxTransitions))
            return false;
    }
    distributeSuccessors();
    markFinal(*m_tree);
    restart();
    return true;
}

std::uint32_t TcxRegExprAutomat::nextStamp() {
    if (++m_stamp == 0) {
        for (TcxRegExprState* state : m_states)
            state->mark = 0;
        m_stamp = 1;
    }
    return m_stamp;
}

// The simple states reached from the successors of each state of `from`, in
// order, passing through block states depth first; `accept` filters them. With
// `once` every state is taken at its first occurrence only; without it the walk
// gives up (false) when it grows past the bounds.
template <class Accept>
bool TcxRegExprAutomat::walk(const TcxRegExprStates& from, TcxRegExprStates& out, Accept& accept,
                             bool once) {
    const std::uint32_t stamp = once ? nextStamp() : 0;
    std::size_t work = 0;
    auto visit = [&](TcxRegExprState* t) -> int {
        // 0: go on, 1: block state to expand, -1: bound exceeded
        if (once) {
            if (t->mark == stamp)
                return 0;
            t->mark = stamp;
        } else if (++work > kWalkBudget) {
            return -1;
        }
        if (!t->isSimple())
            return 1;
        if (accept(static_cast<TcxRegExprSimpleState*>(t))) {
            out.push_back(t);
            if (!once && out.size() > kStateSetBound)
                return -1;
        }
        return 0;
    };
    for (TcxRegExprState* s : from) {
        // Depth first through block states: one frame per block being expanded.
        m_stack.clear();
        m_stack.push_back(s->successors());
        while (!m_stack.empty()) {
            std::span<TcxRegExprState* const>& frame = m_stack.back();
            if (frame.empty()) {
                m_stack.pop_back();
                continue;
            }
            TcxRegExprState* t = frame.front();
            frame = frame.subspan(1);
            const int r = visit(t);
            if (r < 0)
                return false;
            if (r == 1)
                m_stack.push_back(t->successors());
        }
    }
    return true;
}

void TcxRegExprAutomat::candidates(const TcxRegExprStates& from, TcxRegExprStates& out) {
    auto any = [](TcxRegExprSimpleState*) { return true; };
    out.clear();
    if (!walk(from, out, any, false)) {
        out.clear();
        walk(from, out, any, true);
    }
}

bool TcxRegExprAutomat::holdsFinal(const TcxRegExprStates& set) {
    for (const TcxRegExprState* state : set) {
        if (state->isSimple() && static_cast<const TcxRegExprSimpleState*>(state)->isFinal())
            return true;
    }
    return false;
}

bool TcxRegExprAutomat::singleLiteral(const TcxRegExprStates& set, QChar& c) {
    if (set.empty())
        return false;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (!set[i]->isSimple())
            return false;
        const TcxRegExprItem* item = static_cast<const TcxRegExprSimpleState*>(set[i])->item();
        QChar literal;
        if (!item || !item->literalChar(literal))
            return false;
        if (i == 0)
            c = literal;
        else if (literal != c)
            return false;
    }
    return true;
}

void TcxRegExprAutomat::push(TcxRegExprStates& next) {
    if (m_depth == m_history.size())
        m_history.emplace_back();
    std::swap(m_history[m_depth], m_current);
    ++m_depth;
    std::swap(m_current, next);
}

void TcxRegExprAutomat::pop() {
    --m_depth;
    std::swap(m_current, m_history[m_depth]);
}

void TcxRegExprAutomat::restart() {
    m_depth = 0;
    m_current.clear();
    m_current.push_back(m_start.get());
}

bool TcxRegExprAutomat::next(QChar& c) {
    const bool caseInsensitive = m_owner->CaseInsensitive();
    const QChar offered = c;
    auto accept = [&](TcxRegExprSimpleState* state) {
        return state->item()->check(c, caseInsensitive);
    };
    m_scratch.clear();
    if (!walk(m_current, m_scratch, accept, false)) {
        c = offered;
        m_scratch.clear();
        walk(m_current, m_scratch, accept, true);
    }
    if (m_scratch.empty())
        return false;
    push(m_scratch);
    return true;
}

void TcxRegExprAutomat::completeLiterals() {
    // Every completed literal moves along a path of the automaton; a run longer
    // than its state count could only come from a cycle, so it is cut there.
    std::size_t guard = m_states.size() + 1;
    while (!holdsFinal(m_current) && guard-- > 0) {
        candidates(m_current, m_scratch);
        QChar c;
        if (!singleLiteral(m_scratch, c))
            break;
        push(m_scratch);
        if (m_owner->OnLiteralAdded)
            m_owner->OnLiteralAdded(c);
    }
}

bool TcxRegExprAutomat::stepBack() {
    if (m_owner->CompletionEnabled()) {
        QChar c;
        while (m_depth > 0 && singleLiteral(m_current, c)) {
            const TcxRegExprStates& previous = m_history[m_depth - 1];
            candidates(previous, m_scratch);
            QChar p;
            if (!singleLiteral(m_scratch, p) || holdsFinal(previous))
                break;
            pop();
            if (m_owner->OnLiteralRemoved)
                m_owner->OnLiteralRemoved();
        }
    }
    if (m_depth == 0)
        return false;
    pop();
    return true;
}
