// The parse tree of a regular-expression pattern: a list of alternatives, each a
// sequence of items; an item is one state with a character test, or a group with
// its own alternatives and an entry and an exit state. Every item carries one
// quantifier. The tree owns all states; TcxRegExprAutomat links them. Covered by
// tests/editors_mask/regexpr_test.cpp.
#pragma once

#include "editors/mask/regexprquantifier.h"
#include "editors/mask/regexprstate.h"

#include <memory>
#include <vector>

class TcxRegExprParserItem;

class TcxRegExprParserAlt {
public:
    std::vector<std::unique_ptr<TcxRegExprParserItem>> items;

    // Every item's quantifier allows it to be absent (true for no items).
    bool allMayBeAbsent() const;
    // Every item may match nothing (quantifier or, for a group, its content).
    bool allMayBeEmpty() const;
    TcxRegExprParserAlt clone() const;
};

class TcxRegExprParserAlts {
public:
    // An alternative is only added after the one before it is complete, so a
    // reference to the last one stays valid while it is being filled.
    std::vector<TcxRegExprParserAlt> alts;

    TcxRegExprParserAlt& add();
    TcxRegExprParserAlts clone() const;
};

class TcxRegExprParserItem {
public:
    virtual ~TcxRegExprParserItem() = default;

    const TcxRegExprQuantifier* quantifier() const { return m_quantifier; }
    void setQuantifier(const TcxRegExprQuantifier* q) { m_quantifier = q; }
    bool mayBeAbsent() const { return m_quantifier->mayBeAbsent(); }
    // Groups nested in the item: 0 for a simple item. Everything that walks the
    // tree recursively is bounded by it.
    int depth() const { return m_depth; }

    virtual bool isBlock() const = 0;
    // The state that the item is entered through and the one it is left from.
    virtual TcxRegExprState* inState() = 0;
    virtual TcxRegExprState* outState() = 0;
    // True when the item can match nothing: its quantifier may be absent, or
    // one alternative of a group consists of items that may be empty.
    virtual bool mayBeEmpty() const = 0;
    // States the item holds, nested groups included.
    virtual long long stateCount() const = 0;
    virtual std::unique_ptr<TcxRegExprParserItem> clone() const = 0;

protected:
    const TcxRegExprQuantifier* m_quantifier = TcxRegExprSimpleQuantifier::instance();
    int m_depth = 0;
};

class TcxRegExprParserSimpleItem : public TcxRegExprParserItem {
public:
    explicit TcxRegExprParserSimpleItem(std::unique_ptr<TcxRegExprItem> test)
        : m_state(std::move(test)) {}

    TcxRegExprSimpleState* state() { return &m_state; }

    bool isBlock() const override { return false; }
    TcxRegExprState* inState() override { return &m_state; }
    TcxRegExprState* outState() override { return &m_state; }
    bool mayBeEmpty() const override { return mayBeAbsent(); }
    long long stateCount() const override { return 1; }
    std::unique_ptr<TcxRegExprParserItem> clone() const override;

private:
    TcxRegExprSimpleState m_state;
};

class TcxRegExprParserBlockItem : public TcxRegExprParserItem {
public:
    TcxRegExprParserAlts& alts() { return m_alts; }
    const TcxRegExprParserAlts& alts() const { return m_alts; }
    TcxRegExprBlockState* entry() { return &m_entry; }
    TcxRegExprBlockState* exit() { return &m_exit; }
    // Recomputes depth() from the items of the alternatives.
    void updateDepth();

    bool isBlock() const override { return true; }
    TcxRegExprState* inState() override { return &m_entry; }
    TcxRegExprState* outState() override { return &m_exit; }
    bool mayBeEmpty() const override;
    long long stateCount() const override;
    std::unique_ptr<TcxRegExprParserItem> clone() const override;

private:
    TcxRegExprParserAlts m_alts;
    TcxRegExprBlockState m_entry;
    TcxRegExprBlockState m_exit;
};
