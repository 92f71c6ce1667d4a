// The ordered parameters of a command.
#include "data/parameters.h"

#include "data/databaseerror.h"

#include <algorithm>

namespace data {

namespace {

char foldAsciiLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

} // namespace

bool sameParameterName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldAsciiLetter(x) == foldAsciiLetter(y);
           });
}

TParameter& TParameters::addParameter(std::string name) {
    return *m_items.emplace_back(std::make_unique<TParameter>(std::move(name)));
}

TParameter* TParameters::findParam(std::string_view name) {
    for (auto& p : m_items)
        if (sameParameterName(p->name(), name))
            return p.get();
    return nullptr;
}

TParameter& TParameters::paramByName(std::string_view name) {
    if (TParameter* p = findParam(name))
        return *p;
    throw EDatabaseError::forComponent(m_ownerName,
                                       "Parameter '" + std::string(name) + "' not found");
}

void TParameters::rebuild(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<TParameter>> kept;
    for (const std::string& name : names) {
        auto it = std::find_if(m_items.begin(), m_items.end(),
                               [&](const auto& p) { return p && p->name() == name; });
        if (it != m_items.end())
            kept.push_back(std::move(*it));
        else
            kept.push_back(std::make_unique<TParameter>(name));
    }
    m_items = std::move(kept);
}

} // namespace data
