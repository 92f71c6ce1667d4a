// The era list of a calendar table, oldest first; it owns its eras.
// Covered by tests/dates/cal_eras.cpp.
#pragma once

#include "dates/era.h"

#include <cstddef>
#include <vector>

class TcxEras {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    const TcxEra& operator[](int index) const {
        return m_items.at(static_cast<std::size_t>(index));
    }
    // Eras are added in ascending StartDate order.
    void add(const TcxEra& era) { m_items.push_back(era); }

private:
    std::vector<TcxEra> m_items;
};
