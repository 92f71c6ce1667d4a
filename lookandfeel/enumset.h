// A small set over an enumeration or a numbered value (0..31), standing for the
// Pascal-style sets the controls store (assigned values, border sides, font
// styles). Covered by tests/lookandfeel through the classes that use it.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace lookandfeel {

template <typename E> class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> items) {
        for (E e : items)
            m_bits |= bit(e);
    }
    static constexpr TEnumSet fromBits(std::uint32_t bits) {
        TEnumSet s;
        s.m_bits = bits;
        return s;
    }

    constexpr bool contains(E e) const { return (m_bits & bit(e)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr std::uint32_t bits() const { return m_bits; }
    constexpr void include(E e) { m_bits |= bit(e); }
    constexpr void exclude(E e) { m_bits &= ~bit(e); }

    constexpr TEnumSet operator|(TEnumSet o) const { return fromBits(m_bits | o.m_bits); }
    constexpr TEnumSet operator-(TEnumSet o) const { return fromBits(m_bits & ~o.m_bits); }
    constexpr TEnumSet operator&(TEnumSet o) const { return fromBits(m_bits & o.m_bits); }
    constexpr bool operator==(const TEnumSet&) const = default;

private:
    static constexpr std::uint32_t bit(E e) { return std::uint32_t(1) << unsigned(e); }
    std::uint32_t m_bits = 0;
};

} // namespace lookandfeel
