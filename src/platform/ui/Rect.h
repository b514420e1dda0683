#pragma once
// An axis-aligned rectangle: its corner with the smallest coordinates and its size.

#include "platform/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges included, so a point on the border of two touching rectangles hits both.
    constexpr bool contains(Vec2 pPoint) const
    {
        return pPoint.x >= x && pPoint.x <= x + width && pPoint.y >= y && pPoint.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

// The overlap of two rectangles (zero-sized when they do not meet).
constexpr Rect intersection(const Rect& pA, const Rect& pB)
{
    const float left = pA.x > pB.x ? pA.x : pB.x;
    const float bottom = pA.y > pB.y ? pA.y : pB.y;
    const float right = pA.xMax() < pB.xMax() ? pA.xMax() : pB.xMax();
    const float top = pA.yMax() < pB.yMax() ? pA.yMax() : pB.yMax();
    return {left, bottom, right > left ? right - left : 0, top > bottom ? top - bottom : 0};
}

}  // namespace engine
