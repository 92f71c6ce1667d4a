// Linking and stepping of the regular-expression automaton. Covered by
// tests/editors_mask/regexpr_test.cpp, regexpr_pcre_test.cpp and fuzz/regexpr.
#include "editors/mask/regexprautomat.h"

#include "editors/mask/regexpr.h"

#include "dates/formatsettings.h"

#include <algorithm>

TcxRegExprAutomat::TcxRegExprAutomat(TcxRegExpr* owner, std::unique_ptr<TcxRegExprParserAlts> tree)
    : m_owner(owner), m_tree(std::move(tree)) {}

TcxRegExprAutomat::~TcxRegExprAutomat() = default;

void TcxRegExprAutomat::addSuccessor(TcxRegExprState* from, TcxRegExprState* to) {
    // Transitions are gathered as (source index, target) pairs. collectStates must already have
    // set m_index, because distributeSuccessors sorts the pairs by that index.
    m_edges.emplace_back(from->m_index, to);
}

// Numbers states in preorder. A block contributes its entry and exit before the states inside it,
// and a simple item contributes its in-state. Each number is the state's slot in m_states and the
// source key of its transitions.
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
            // An optional item lets the scan go on, so the first mandatory item is the last lead.
            // For a? b c the leads are a and b.
            if (!item->mayBeAbsent())
                break;
        }
    }
}

void TcxRegExprAutomat::linkAlt(TcxRegExprParserAlt& alt) {
    auto& items = alt.items;
    // Each item's out-state leads to the following items up to and including the first mandatory
    // one. For a b? c, a leads to b and c, b leads to c, and c leads nowhere here because
    // linkBlock ties the tail to the exit.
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
        // Checked after every item, so a pattern whose transitions explode stops linking early.
        // Each caller repeats the same test, and build turns it into false.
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
        // One edge from entry straight to exit is enough however many alternatives can be wholly
        // absent. The break keeps it from being added twice.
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
    // Each alternative's tail leads to the exit. The scan goes back from the last item through the
    // last mandatory one, so for a b? c? the out-states of c, b and a all reach the exit.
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
        // The same backward scan as the tail links. A block is marked through its own
        // alternatives, because holdsFinal reads the flag of simple states only.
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
    // start[k+1] counts the edges of state k, and the prefix sum turns the counts into offsets.
    // Sources 0, 2, 0 over three states give counts [0,2,0,1] and offsets [0,2,2,3]. State 0 gets
    // pool slots 0 and 1, state 1 none, and state 2 slot 2.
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
        // The states keep raw pointers into m_successorPool, so the pool must not be resized after
        // this.
        m_states[i]->m_successors = m_successorPool.data() + start[i];
        m_states[i]->m_successorCount = start[i + 1] - start[i];
    }
    m_edges.clear();
    m_edges.shrink_to_fit();
}

bool TcxRegExprAutomat::build() {
    // The start state is a simple state without an item and takes index 0. Because its item is
    // null, singleLiteral refuses any set that holds it.
    m_start = std::make_unique<TcxRegExprSimpleState>(nullptr);
    m_states.push_back(m_start.get());
    collectStates(*m_tree);
    // Two transitions per state is only a first guess; the vector still grows past it.
    m_edges.reserve(m_states.size() * 2);
    addLeads(m_start.get(), *m_tree);
    for (const auto& alt : m_tree->alts) {
        // An alternative with nothing mandatory matches the empty text, so the start set is
        // already final.
        if (alt.allMayBeAbsent())
            m_start->setFinal(true);
    }
    for (auto& alt : m_tree->alts) {
        linkAlt(alt);
        // On failure build returns before any state gets its successor list and before the first
        // node is interned.
        if (m_edges.size() > std::size_t(kMaxTransitions))
            return false;
    }
    // Successors can be laid out only once every edge exists. restart comes last and interns the
    // start set as the current node.
    distributeSuccessors();
    markFinal(*m_tree);
    restart();
    return true;
}

std::uint32_t TcxRegExprAutomat::nextStamp() {
    // Marks are compared with the stamp. When the counter wraps to 0, every mark is cleared and
    // counting restarts at 1, so a mark left from an old stamp cannot pass as visited.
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
    // With once, each state, block states included, is visited at most once per walk. Without it,
    // repeats are kept but bounded by kWalkBudget visits and kStateSetBound accepted states.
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
            // The frame is advanced before visit and before the push, because push_back may
            // reallocate m_stack and leave frame dangling.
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
    // The first pass keeps repeated states. If it overruns, the second pass starts from an empty
    // set and takes each state once, so it cannot overrun.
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

std::size_t TcxRegExprAutomat::distinctStates(const TcxRegExprStates& set) {
    // A set no larger than the bound cannot hold more distinct states than that. Callers only
    // compare the result with kCompletionSetBound, so the size gives the same answer without
    // marking.
    if (set.size() <= kCompletionSetBound)
        return set.size();
    const std::uint32_t stamp = nextStamp();
    std::size_t count = 0;
    for (TcxRegExprState* state : set) {
        if (state->mark != stamp) {
            state->mark = stamp;
            ++count;
        }
    }
    return count;
}

bool TcxRegExprAutomat::singleLiteral(const TcxRegExprStates& set, QChar& c) {
    if (set.empty())
        return false;
    // Every state must be simple and carry an item whose literal is the same character. An empty
    // set, the itemless start state or an item without a literal makes the set no literal.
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

std::size_t TcxRegExprAutomat::hashOf(const TcxRegExprStates& states) {
    // The hash depends on order, and so does the vector comparison in intern. The same states in
    // another order therefore become a different node.
    std::size_t h = states.size();
    for (const TcxRegExprState* state : states)
        h = (h ^ state->m_index) * 0x100000001B3ull;
    return h;
}

// The node of the set, taking its contents when it is new (`states` is left
// empty or unspecified either way).
std::uint32_t TcxRegExprAutomat::intern(TcxRegExprStates& states) {
    // Every node in the bucket of equal hashes is compared in full, so hash collisions cost time
    // but never merge two sets.
    const std::size_t h = hashOf(states);
    auto [first, last] = m_nodeIndex.equal_range(h);
    for (auto it = first; it != last; ++it) {
        if (m_nodes[it->second].states == states)
            return it->second;
    }
    // A new node's id is its index. emplace_back may reallocate m_nodes, so callers holding a Node
    // reference must fetch it again.
    const auto id = std::uint32_t(m_nodes.size());
    Node& n = m_nodes.emplace_back();
    n.final = holdsFinal(states);
    m_nodeStates += states.size();
    n.states = std::move(states);
    states = TcxRegExprStates();
    m_nodeIndex.emplace(h, id);
    return id;
}

TcxRegExprAutomat::Node& TcxRegExprAutomat::node(std::uint32_t id) {
    Node& n = m_nodes[id];
    // Invalidation is lazy: refresh bumps m_epoch, and each node drops its cached literal and
    // completion only when it is next reached.
    if (n.epoch != m_epoch) {
        n.epoch = m_epoch;
        n.literalKnown = false;
        n.completionKnown = false;
    }
    return n;
}

// Forgets the learnt moves when the case rule or the format settings changed,
// and the nodes outside the history when the memory bound was passed.
void TcxRegExprAutomat::refresh() {
    const bool caseRule = m_owner->CaseInsensitive();
    const std::uint64_t gen = formatSettingsGeneration();
    if (caseRule != m_caseRule || gen != m_settingsGen) {
        m_caseRule = caseRule;
        m_settingsGen = gen;
        ++m_epoch;
        // Moves depend on check, which reads the case rule and the separators. They are all
        // dropped together while the table keeps its capacity. The nodes stay, and their derived
        // data expires through the epoch.
        std::fill(m_moves.begin(), m_moves.end(), Move());
        m_moveCount = 0;
    }
    // Compaction runs only here, at the start of a step, so node ids held during a step stay
    // valid.
    if (m_nodes.size() > m_compactNodes || m_nodeStates > m_compactStates)
        compact();
}

void TcxRegExprAutomat::compact() {
    std::vector<Node> kept;
    // Nodes are kept in history order, then the current one. An id met twice maps to the same new
    // node through renumbered.
    std::vector<std::uint32_t> renumbered(m_nodes.size(), kNone);
    auto keep = [&](std::uint32_t& id) {
        if (renumbered[id] == kNone) {
            renumbered[id] = std::uint32_t(kept.size());
            kept.push_back(std::move(m_nodes[id]));
        }
        id = renumbered[id];
    };
    for (std::uint32_t& id : m_history)
        keep(id);
    keep(m_current);
    m_nodes = std::move(kept);
    m_nodeIndex.clear();
    m_nodeStates = 0;
    for (std::uint32_t id = 0; id < m_nodes.size(); ++id) {
        // Completions are node ids that the renumbering invalidates. Literals depend only on the
        // states, so they stay known.
        m_nodes[id].completionKnown = false;
        m_nodeStates += m_nodes[id].states.size();
        m_nodeIndex.emplace(hashOf(m_nodes[id].states), id);
    }
    // Moves name node ids too, so the table is emptied but keeps its size.
    m_moves.assign(m_moves.size(), Move());
    m_moveCount = 0;
    // If 10,000 nodes survive, the next compaction waits for max(16,384, 20,000) = 20,000 nodes.
    m_compactNodes = std::max(kNodeBound, 2 * m_nodes.size());
    m_compactStates = std::max(kNodeStateBound, 2 * m_nodeStates);
}

bool TcxRegExprAutomat::literalOf(std::uint32_t id, QChar& c) {
    Node& n = node(id);
    if (!n.literalKnown) {
        n.literal = singleLiteral(n.states, n.literalChar);
        n.literalKnown = true;
    }
    c = n.literalChar;
    return n.literal;
}

std::uint32_t TcxRegExprAutomat::completionOf(std::uint32_t id, QChar& c) {
    // m_scratch receives every simple state one character further on. Completion steps only when
    // all of them are the same literal and the set is within the bound, and the step goes to that
    // set's node.
    if (!node(id).completionKnown) {
        candidates(m_nodes[id].states, m_scratch);
        QChar literal;
        std::uint32_t next = kNone;
        // A set of more than kCompletionSetBound different states is no step
        // of completion: the bound belongs to the set, so every run over a path
        // stops at the same place wherever it started, and stepping back
        // agrees with it.
        if (singleLiteral(m_scratch, literal) && distinctStates(m_scratch) <= kCompletionSetBound)
            next = intern(m_scratch); // may move m_nodes
        Node& n = m_nodes[id];
        n.completion = next;
        n.completionChar = literal;
        n.completionKnown = true;
    }
    c = m_nodes[id].completionChar;
    return m_nodes[id].completion;
}

TcxRegExprAutomat::Move* TcxRegExprAutomat::findMove(std::uint64_t key) {
    if (m_moves.empty())
        return nullptr;
    const std::size_t mask = m_moves.size() - 1;
    // The key is multiplied by a 64-bit odd constant, and the bits from 40 up pick the slot (the
    // shift binds before the mask). An empty slot, with key 0, ends the probe. The table is at
    // most half full, so such a slot always exists.
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 40 & mask;; i = (i + 1) & mask) {
        if (m_moves[i].key == key)
            return &m_moves[i];
        if (m_moves[i].key == 0)
            return nullptr;
    }
}

void TcxRegExprAutomat::addMove(const Move& move) {
    // The table grows before an insert would pass half full: from 0 to 64 slots, then doubling, so
    // the size stays a power of two. The re-inserting calls cannot grow it again, since the new
    // table holds at least twice the old count.
    if (2 * (m_moveCount + 1) > m_moves.size()) {
        std::vector<Move> old(std::max<std::size_t>(64, 2 * m_moves.size()));
        old.swap(m_moves);
        m_moveCount = 0;
        for (const Move& m : old) {
            if (m.key != 0)
                addMove(m);
        }
    }
    const std::size_t mask = m_moves.size() - 1;
    std::size_t i = (move.key * 0x9E3779B97F4A7C15ull) >> 40 & mask;
    while (m_moves[i].key != 0)
        i = (i + 1) & mask;
    m_moves[i] = move;
    ++m_moveCount;
}

void TcxRegExprAutomat::push(std::uint32_t next) {
    // The history holds the nodes left behind. pop needs a non-empty history, which stepBack
    // checks before each call.
    m_history.push_back(m_current);
    m_current = next;
}

void TcxRegExprAutomat::pop() {
    m_current = m_history.back();
    m_history.pop_back();
}

void TcxRegExprAutomat::restart() {
    m_history.clear();
    // A compaction may have dropped or renumbered the start set's node.
    TcxRegExprStates start{m_start.get()};
    m_current = intern(start);
}

bool TcxRegExprAutomat::feed(QChar& c, bool complete) {
    // refresh runs before the look-up so that moves learnt under an earlier case rule or separator
    // setting are never replayed.
    refresh();
    if (!move(c))
        return false;
    if (complete)
        completeFromHere();
    return true;
}

bool TcxRegExprAutomat::next(QChar& c) {
    refresh();
    return move(c);
}

bool TcxRegExprAutomat::move(QChar& c) {
    // Node 3 offered 'A' (0x41) gives (3 << 16 | 0x41) + 1 = 196,674. The plus one keeps node 0
    // with character 0 off key 0, which marks an empty slot.
    const std::uint64_t key = (std::uint64_t(m_current) << 16 | c.unicode()) + 1;
    if (const Move* move = findMove(key)) {
        // Refusals are cached too, with next set to kNone. result replays any case rewrite made
        // when the move was first learnt.
        c = QChar(move->result);
        if (move->next == kNone)
            return false;
        push(move->next);
        return true;
    }
    const bool caseInsensitive = m_caseRule;
    const QChar offered = c;
    auto accept = [&](TcxRegExprSimpleState* state) {
        return state->item()->check(c, caseInsensitive);
    };
    m_scratch.clear();
    if (!walk(m_nodes[m_current].states, m_scratch, accept, false)) {
        // The overrunning pass may already have rewritten c through a case-insensitive check, so
        // the retry starts again from the character offered.
        c = offered;
        m_scratch.clear();
        walk(m_nodes[m_current].states, m_scratch, accept, true);
    }
    Move move;
    move.key = key;
    move.result = c.unicode();
    // An empty set means no state accepted c. The move keeps kNone and is still recorded, so the
    // same refusal later costs one look-up.
    if (!m_scratch.empty())
        move.next = intern(m_scratch);
    addMove(move);
    if (move.next == kNone)
        return false;
    push(move.next);
    return true;
}

void TcxRegExprAutomat::completeLiterals() {
    refresh();
    completeFromHere();
}

void TcxRegExprAutomat::completeFromHere() {
    // Every completed literal moves along a path of the automaton; a run longer
    // than its state count could only come from a cycle, so it is cut there.
    std::size_t guard = m_states.size() + 1;
    // With 10 states, at most 11 literals are added per call. The loop also stops at a final set,
    // at a stride boundary, or where the candidates are not one literal.
    while (!m_nodes[m_current].final && guard-- > 0) {
        if (completionStopsAt(m_history.size()))
            break;
        QChar c;
        const std::uint32_t next = completionOf(m_current, c);
        if (next == kNone)
            break;
        push(next);
        // The node is pushed before the callback runs, so the callback already sees the history
        // that includes the new literal.
        if (m_owner->OnLiteralAdded)
            m_owner->OnLiteralAdded(c);
    }
}

bool TcxRegExprAutomat::stepBack() {
    refresh();
    if (m_owner->CompletionEnabled()) {
        QChar c;
        // Mirrors completeFromHere's conditions. A node counts as completed while it is a literal,
        // its predecessor is not final, the predecessor's depth is no stride stop and the
        // predecessor has a completion. Each such node is popped and reported, then the final pop
        // removes the typed character itself.
        while (!m_history.empty() && literalOf(m_current, c)) {
            const std::uint32_t previous = m_history.back();
            QChar p;
            if (m_nodes[previous].final || completionStopsAt(m_history.size() - 1) ||
                completionOf(previous, p) == kNone)
                break;
            pop();
            if (m_owner->OnLiteralRemoved)
                m_owner->OnLiteralRemoved();
        }
    }
    // False only when nothing is left to undo.
    if (m_history.empty())
        return false;
    pop();
    return true;
}
