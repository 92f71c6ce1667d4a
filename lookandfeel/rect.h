// The rectangle the painters compute with: (Left, Top, Right, Bottom) holds the
// pixels Left <= x < Right and Top <= y < Bottom, unlike QRect's inclusive
// right and bottom. Covered by tests/lookandfeel (painter geometry).
#pragma once

#include <QRect>

namespace lookandfeel {

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr TRect inflated(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    constexpr TRect inset(int d) const { return inflated(-d, -d); }
    constexpr TRect moved(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr bool operator==(const TRect&) const = default;

    QRect toQRect() const { return isEmpty() ? QRect() : QRect(left, top, width(), height()); }
    static TRect fromQRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
};

} // namespace lookandfeel
