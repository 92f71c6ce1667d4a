// The edit value of an editor: null, a string, a date, an integer, a
// floating-point number or a Boolean. Two values are equal only when their kinds
// and their values are equal. Covered by tests/editors_date.
#pragma once

#include <QString>
#include <cstdint>
#include <variant>

// A date-typed value: days since 30 December 1899, time of day as the fraction.
struct TcxDateValue {
    double value = 0.0;
    bool operator==(const TcxDateValue&) const = default;
};

using TcxEditValue =
    std::variant<std::monostate, QString, TcxDateValue, std::int64_t, double, bool>;

inline bool isNullEditValue(const TcxEditValue& v) {
    return std::holds_alternative<std::monostate>(v);
}
