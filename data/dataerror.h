// The common base of the errors that the data-access components raise. The
// application's error display reads message(). Covered by tests/data/db_*.cpp.
#pragma once

#include <exception>
#include <string>

namespace data {

class EDataError : public std::exception {
public:
    explicit EDataError(std::string message) : m_message(std::move(message)) {}

    // UTF-8 text for the operator.
    const std::string& message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace data
