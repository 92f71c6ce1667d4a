// The localizable texts of the regular-expression engine, one per resource name.
// A text is looked up at each use through Qt's translation machinery (context
// "TcxRegExpr"), so an installed translator localizes every message; without one
// the English default below is used. Covered by tests/editors_mask/regexpr_test.cpp.
#pragma once

#include <QString>

enum class TcxRegExprText {
    scxRegExprNotAssignedSourceStream,
    scxRegExprEmptySourceStream,
    scxRegExprMissing,
    scxRegExprUnnecessary,
    scxRegExprIncorrectSpace,
    scxRegExprHexNumberExpected0,
    scxRegExprHexNumberExpected,
    scxRegExprIllegalSymbol,
    scxRegExprIllegalQuantifier,
    scxRegExprNotSupportQuantifier,
    scxRegExprCantUsePlusQuantifier,
    scxRegExprCantUseStarQuantifier,
    scxRegExprCantCreateEmptyAlt,
    scxRegExprCantCreateEmptyBlock,
    scxRegExprIllegalIntegerValue,
    scxRegExprTooBigReferenceNumber,
    scxRegExprCantCreateEmptyEnum,
    scxRegExprSubrangeOrder,
    scxRegExprIncorrectParameterQuantifier,
    scxRegExprCantUseParameterQuantifier,
    scxRegExprNotCompiled,
    scxRegExprLine,
    scxRegExprChar,
    // Limits of this engine that keep compile time, memory and stack use bounded.
    scxRegExprTooBigParameterQuantifier,
    scxRegExprTooComplex,
    scxRegExprTooDeep,
};

// The current text of a resource; "%s" marks the argument where the message has one.
QString regExprText(TcxRegExprText id);

// The text with its "%s" replaced by arg.
QString regExprText(TcxRegExprText id, const QString& arg);
