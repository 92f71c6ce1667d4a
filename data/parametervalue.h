// The value of a command parameter: null, a date value (days since
// 30 December 1899, time of day as the fraction) or a wide-character text.
// Covered by tests/data/data_parameters_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace data {

class ParameterValue {
public:
    enum class Kind { Null, Date, Text };

    ParameterValue() = default;
    static ParameterValue date(double days) { return ParameterValue(Storage(days)); }
    static ParameterValue text(std::u16string text) {
        return ParameterValue(Storage(std::move(text)));
    }
    // A program text in UTF-8.
    static ParameterValue text(std::string_view utf8);

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    double asDate() const { return std::get<double>(m_value); }
    const std::u16string& asText() const { return std::get<std::u16string>(m_value); }

    // The length that the size rule compares: -1 for null and for an empty
    // text, the characters of a text, 16 for anything else.
    int dataSize() const;

    bool operator==(const ParameterValue&) const = default;

private:
    using Storage = std::variant<std::monostate, double, std::u16string>;
    explicit ParameterValue(Storage value) : m_value(std::move(value)) {}
    Storage m_value;
};

} // namespace data
