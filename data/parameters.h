// The ordered parameters of a command, looked up by name.
// Covered by tests/data/data_parameters_test.cpp.
#pragma once

#include "data/parameter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class TParameters {
public:
    // ownerName goes in front of the lookup error ("cmdTransfer: ...").
    explicit TParameters(std::string ownerName = {}) : m_ownerName(std::move(ownerName)) {}

    int count() const { return static_cast<int>(m_items.size()); }
    TParameter& operator[](int index) { return *m_items.at(static_cast<size_t>(index)); }
    const TParameter& operator[](int index) const {
        return *m_items.at(static_cast<size_t>(index));
    }

    TParameter& addParameter(std::string name);
    void clear() { m_items.clear(); }
    // The first parameter whose name matches, ignoring the case of the letters
    // a to z only; nullptr when none does.
    TParameter* findParam(std::string_view name);
    // As findParam, but raises EDatabaseError "Parameter '%s' not found".
    TParameter& paramByName(std::string_view name);
    // Keeps the parameters named in names, in that order, making new ones for
    // names not present; the others are dropped.
    void rebuild(const std::vector<std::string>& names);

    void setOwnerName(std::string name) { m_ownerName = std::move(name); }

private:
    std::string m_ownerName;
    // Stable addresses: callers keep references across additions.
    std::vector<std::unique_ptr<TParameter>> m_items;
};

// Name comparison of the dataset framework: case is ignored for A-Z only.
bool sameParameterName(std::string_view a, std::string_view b);

} // namespace data
