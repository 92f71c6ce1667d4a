// Error texts of the regular-expression engine. Covered by
// tests/editors_mask/regexpr_test.cpp.
#include "editors/mask/regexprerror.h"

#include "editors/mask/regexprstrings.h"

#include <QStringList>

// Line and column are each added only when positive, as a label text followed by the number. With
// neither, the message stands alone without the ": " separator.
QString TcxRegExprError::text() const {
    QString position;
    if (line > 0)
        position += regExprText(TcxRegExprText::scxRegExprLine) + QString::number(line);
    if (column > 0)
        position += QLatin1String(", ") + regExprText(TcxRegExprText::scxRegExprChar) +
                    QString::number(column);
    if (position.isEmpty())
        return message;
    return position + QLatin1String(": ") + message;
}

namespace {
QString joinedTexts(const TcxRegExprErrors& errors) {
    QStringList texts;
    for (const TcxRegExprError& error : errors)
        texts << error.text();
    return texts.join(QLatin1String("\r\n"));
}
} // namespace

// Base classes are initialized before members, so joinedTexts reads errors before m_errors moves
// from it.
EcxRegExprError::EcxRegExprError(TcxRegExprErrors errors)
    : EcxEditError(joinedTexts(errors)), m_errors(std::move(errors)) {}
