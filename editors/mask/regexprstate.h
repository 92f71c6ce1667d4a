// States of the regular-expression automaton. A simple state consumes one
// character through its test; a block state marks where a group is entered or
// left and only passes through to its successors. Successor lists are ordered
// and may repeat a state: the order decides the order of the state sets, which
// is observable through case rewriting. Covered by
// tests/editors_mask/regexpr_test.cpp.
#pragma once

#include "editors/mask/regexpritem.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TcxRegExprState {
public:
    TcxRegExprState(const TcxRegExprState&) = delete;
    TcxRegExprState& operator=(const TcxRegExprState&) = delete;

    bool isSimple() const { return m_simple; }
    // Set once by TcxRegExprAutomat when it links the states.
    std::span<TcxRegExprState* const> successors() const {
        return {m_successors, m_successorCount};
    }

    // Stamp of the last bounded walk that reached this state (see TcxRegExprAutomat).
    std::uint32_t mark = 0;

protected:
    explicit TcxRegExprState(bool simple) : m_simple(simple) {}
    ~TcxRegExprState() = default;

private:
    friend class TcxRegExprAutomat;
    bool m_simple;
    std::uint32_t m_successorCount = 0;
    TcxRegExprState* const* m_successors = nullptr;
    std::uint32_t m_index = 0; // position in the automaton's list of states
};

using TcxRegExprStates = std::vector<TcxRegExprState*>;

class TcxRegExprSimpleState : public TcxRegExprState {
public:
    // A state without a test is the automaton's start state.
    explicit TcxRegExprSimpleState(std::unique_ptr<TcxRegExprItem> item)
        : TcxRegExprState(true), m_item(std::move(item)) {}

    const TcxRegExprItem* item() const { return m_item.get(); }
    bool isFinal() const { return m_final; }
    void setFinal(bool final) { m_final = final; }

private:
    std::unique_ptr<TcxRegExprItem> m_item;
    bool m_final = false;
};

class TcxRegExprBlockState : public TcxRegExprState {
public:
    TcxRegExprBlockState() : TcxRegExprState(false) {}
};
