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
    std::unique_ptr<TcxRegExprParserAlt> clone() const;
};

class TcxRegExprParserAlts {
public:
    std::vector<std::unique_ptr<TcxRegExprParserAlt>> alts;

    TcxRegExprParserAlt& add();
    std::unique_ptr<TcxRegExprParserAlts> clone() const;
};

class TcxRegExprParserItem {
public:
    virtual ~TcxRegExprParserItem() = default;

    const TcxRegExprQuantifier* quantifier() const { return m_quantifier; }
    void setQuantifier(const TcxRegExprQuantifier* q) { m_quantifier = q; }
    bool mayBeAbsent() const { return m_quantifier->mayBeAbsent(); }

    virtual bool isBlock() const = 0;
    // The state that the item is entered through and the one it is left from.
    virtual TcxRegExprState* inState() const = 0;
    virtual TcxRegExprState* outState() const = 0;
    // True when the item can match nothing: its quantifier may be absent, or
    // one alternative of a group consists of items that may be empty.
    virtual bool mayBeEmpty() const = 0;
    // States the item holds, nested groups included.
    virtual long long stateCount() const = 0;
    virtual std::unique_ptr<TcxRegExprParserItem> clone() const = 0;

protected:
    const TcxRegExprQuantifier* m_quantifier = TcxRegExprSimpleQuantifier::instance();
};

class TcxRegExprParserSimpleItem : public TcxRegExprParserItem {
public:
    explicit TcxRegExprParserSimpleItem(std::unique_ptr<TcxRegExprItem> test)
        : m_state(std::make_unique<TcxRegExprSimpleState>(std::move(test))) {}

    TcxRegExprSimpleState* state() const { return m_state.get(); }

    bool isBlock() const override { return false; }
    TcxRegExprState* inState() const override { return m_state.get(); }
    TcxRegExprState* outState() const override { return m_state.get(); }
    bool mayBeEmpty() const override { return mayBeAbsent(); }
    long long stateCount() const override { return 1; }
    std::unique_ptr<TcxRegExprParserItem> clone() const override;

private:
    std::unique_ptr<TcxRegExprSimpleState> m_state;
};

class TcxRegExprParserBlockItem : public TcxRegExprParserItem {
public:
    TcxRegExprParserBlockItem()
        : m_alts(std::make_unique<TcxRegExprParserAlts>()),
          m_entry(std::make_unique<TcxRegExprBlockState>()),
          m_exit(std::make_unique<TcxRegExprBlockState>()) {}

    TcxRegExprParserAlts& alts() const { return *m_alts; }
    TcxRegExprBlockState* entry() const { return m_entry.get(); }
    TcxRegExprBlockState* exit() const { return m_exit.get(); }

    bool isBlock() const override { return true; }
    TcxRegExprState* inState() const override { return m_entry.get(); }
    TcxRegExprState* outState() const override { return m_exit.get(); }
    bool mayBeEmpty() const override;
    long long stateCount() const override;
    std::unique_ptr<TcxRegExprParserItem> clone() const override;

private:
    std::unique_ptr<TcxRegExprParserAlts> m_alts;
    std::unique_ptr<TcxRegExprBlockState> m_entry;
    std::unique_ptr<TcxRegExprBlockState> m_exit;
};
