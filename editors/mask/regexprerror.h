// Errors of a regular-expression mask: the record of one pattern error with its
// position, and the exception that carries every error a compile found. The
// masked editor joins the records' texts into its own message. Covered by
// tests/editors_mask/regexpr_test.cpp.
#pragma once

#include "editors/core/editerror.h"

#include <QList>
#include <QString>

// One pattern error. Line and column are 0 when the error has no position.
struct TcxRegExprError {
    int line = 0;
    int column = 0;
    QString message;

    // "Line1, Char5: Illegal ')'", or the message alone without a position.
    QString text() const;
};

using TcxRegExprErrors = QList<TcxRegExprError>;

class EcxRegExprError : public EcxEditError {
public:
    // The message is the errors' texts, one per line (CR LF between them).
    explicit EcxRegExprError(TcxRegExprErrors errors);

    const TcxRegExprErrors& errors() const noexcept { return m_errors; }

private:
    TcxRegExprErrors m_errors;
};
