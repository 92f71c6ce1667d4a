// Exceptions raised by the editors. Every failure of an editor carries a message
// text that the application's error display shows as it stands; the editors
// derive their own kinds (validation, mask, regular expression) from
// EcxEditError. Covered through tests/editors_mask (regexpr_test.cpp).
#pragma once

#include <QString>
#include <exception>

// Root of the library's exceptions: a message, nothing else.
class EdxException : public std::exception {
public:
    explicit EdxException(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8; // kept so that what() stays valid as long as the exception
};

class EcxEditError : public EdxException {
public:
    using EdxException::EdxException;
};
