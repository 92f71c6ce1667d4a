// The editors' error family. Every error carries its message text; what()
// gives it as UTF-8 for the application's error display.
// Covered by tests/editors_date.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

class EdxException : public std::exception {
public:
    explicit EdxException(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

class EcxEditError : public EdxException {
public:
    using EdxException::EdxException;
};

// Input that the editor refuses ("Invalid Date", "Value out of bounds").
class EcxEditValidationError : public EcxEditError {
public:
    using EcxEditError::EcxEditError;
};

class EcxMaskEditError : public EcxEditError {
public:
    using EcxEditError::EcxEditError;
};
