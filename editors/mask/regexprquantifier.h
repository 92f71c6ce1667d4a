// The quantifiers of the regular-expression engine. A quantifier only answers
// whether its item may be absent and whether it may repeat; it holds no state,
// so every item refers to one shared instance per kind. Covered by
// tests/editors_mask/regexpr_test.cpp.
#pragma once

#include <QChar>

class TcxRegExprQuantifier {
public:
    virtual ~TcxRegExprQuantifier() = default;
    virtual bool mayBeAbsent() const = 0;
    virtual bool mayRepeat() const = 0;
    // The character the quantifier is written with, or a null character.
    virtual QChar symbol() const = 0;
};

class TcxRegExprSimpleQuantifier : public TcxRegExprQuantifier {
public:
    bool mayBeAbsent() const override { return false; }
    bool mayRepeat() const override { return false; }
    QChar symbol() const override { return QChar(); }
    static const TcxRegExprQuantifier* instance() {
        static const TcxRegExprSimpleQuantifier q;
        return &q;
    }
};

class TcxRegExprQuestionQuantifier : public TcxRegExprQuantifier {
public:
    bool mayBeAbsent() const override { return true; }
    bool mayRepeat() const override { return false; }
    QChar symbol() const override { return QLatin1Char('?'); }
    static const TcxRegExprQuantifier* instance() {
        static const TcxRegExprQuestionQuantifier q;
        return &q;
    }
};

class TcxRegExprStarQuantifier : public TcxRegExprQuantifier {
public:
    bool mayBeAbsent() const override { return true; }
    bool mayRepeat() const override { return true; }
    QChar symbol() const override { return QLatin1Char('*'); }
    static const TcxRegExprQuantifier* instance() {
        static const TcxRegExprStarQuantifier q;
        return &q;
    }
};

class TcxRegExprPlusQuantifier : public TcxRegExprQuantifier {
public:
    bool mayBeAbsent() const override { return false; }
    bool mayRepeat() const override { return true; }
    QChar symbol() const override { return QLatin1Char('+'); }
    static const TcxRegExprQuantifier* instance() {
        static const TcxRegExprPlusQuantifier q;
        return &q;
    }
};
