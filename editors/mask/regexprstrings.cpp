// Default texts of the regular-expression engine's resources. Covered by
// tests/editors_mask/regexpr_test.cpp.
#include "editors/mask/regexprstrings.h"

#include <QCoreApplication>

namespace {

const char* defaultText(TcxRegExprText id) {
    switch (id) {
    case TcxRegExprText::scxRegExprNotAssignedSourceStream:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The source stream is not assigned");
    case TcxRegExprText::scxRegExprEmptySourceStream:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The source stream is empty");
    case TcxRegExprText::scxRegExprMissing:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Missing '%s'");
    case TcxRegExprText::scxRegExprUnnecessary:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Unnecessary '%s'");
    case TcxRegExprText::scxRegExprIncorrectSpace:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The space character is not allowed after '\\'");
    case TcxRegExprText::scxRegExprHexNumberExpected0:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Hexadecimal number expected");
    case TcxRegExprText::scxRegExprHexNumberExpected:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Hexadecimal number expected but '%s' found");
    case TcxRegExprText::scxRegExprIllegalSymbol:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Illegal '%s'");
    case TcxRegExprText::scxRegExprIllegalQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Illegal quantifier '%s'");
    case TcxRegExprText::scxRegExprNotSupportQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The parameter quantifiers are not supported");
    case TcxRegExprText::scxRegExprCantUsePlusQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The '+' quantifier cannot be applied here");
    case TcxRegExprText::scxRegExprCantUseStarQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The '*' quantifier cannot be applied here");
    case TcxRegExprText::scxRegExprCantCreateEmptyAlt:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The alternative should not be empty");
    case TcxRegExprText::scxRegExprCantCreateEmptyBlock:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The block should not be empty");
    case TcxRegExprText::scxRegExprIllegalIntegerValue:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Illegal integer value");
    case TcxRegExprText::scxRegExprTooBigReferenceNumber:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Too big reference number");
    case TcxRegExprText::scxRegExprCantCreateEmptyEnum:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Can't create empty enumeration");
    case TcxRegExprText::scxRegExprSubrangeOrder:
        return QT_TRANSLATE_NOOP(
            "TcxRegExpr",
            "The starting character of the subrange must be less than the finishing one");
    case TcxRegExprText::scxRegExprIncorrectParameterQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Incorrect parameter quantifier");
    case TcxRegExprText::scxRegExprCantUseParameterQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The parameter quantifier cannot be applied here");
    case TcxRegExprText::scxRegExprNotCompiled:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Regular expression is not compiled");
    case TcxRegExprText::scxRegExprLine:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Line");
    case TcxRegExprText::scxRegExprChar:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "Char");
    case TcxRegExprText::scxRegExprTooBigParameterQuantifier:
        return QT_TRANSLATE_NOOP("TcxRegExpr",
                                 "The count of a parameter quantifier must not exceed %s");
    case TcxRegExprText::scxRegExprTooComplex:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The regular expression is too complex");
    case TcxRegExprText::scxRegExprTooDeep:
        return QT_TRANSLATE_NOOP("TcxRegExpr", "The blocks are nested too deeply");
    }
    return "";
}

} // namespace

QString regExprText(TcxRegExprText id) {
    return QCoreApplication::translate("TcxRegExpr", defaultText(id));
}

QString regExprText(TcxRegExprText id, const QString& arg) {
    QString text = regExprText(id);
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        text.replace(at, 2, arg);
    return text;
}
