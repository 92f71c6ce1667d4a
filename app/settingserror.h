// The error of a deployment settings file that cannot be read at start-up, or
// whose entries are missing or malformed when a transfer needs them. Its text
// names the file and never holds a secret. Covered by
// tests/data/settings_test.cpp.
#pragma once

#include <exception>
#include <string>

namespace app {

class ESettingsError : public std::exception {
public:
    explicit ESettingsError(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace app
