// The conversion error of the date routines: an impossible date, time or number.
// The text conversions catch it and answer NullDate. Covered by
// tests/dates/cal_datevalue.cpp and tests/dates/cal_parse.cpp.
#pragma once

#include <QString>
#include <stdexcept>

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString& Message() const { return m_message; }

private:
    QString m_message;
};
