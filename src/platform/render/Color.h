#pragma once
// An RGBA colour with components from 0 to 1, as tints and backgrounds use it.

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB, as the art's palette is written.
    static constexpr Color hex(std::uint32_t pRgb, float pAlpha = 1)
    {
        return {static_cast<float>((pRgb >> 16) & 0xFF) / 255.f, static_cast<float>((pRgb >> 8) & 0xFF) / 255.f,
                static_cast<float>(pRgb & 0xFF) / 255.f, pAlpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float pAlpha) const { return {r, g, b, pAlpha}; }
    // Component by component, as a tint multiplies a picture.
    constexpr Color operator*(Color pOther) const { return {r * pOther.r, g * pOther.g, b * pOther.b, a * pOther.a}; }

    bool operator==(const Color&) const = default;
};

// Each component from pFrom towards pTo; t is clamped to 0..1.
constexpr Color lerp(Color pFrom, Color pTo, float pT)
{
    const float t = std::clamp(pT, 0.f, 1.f);
    return {pFrom.r + (pTo.r - pFrom.r) * t, pFrom.g + (pTo.g - pFrom.g) * t, pFrom.b + (pTo.b - pFrom.b) * t,
            pFrom.a + (pTo.a - pFrom.a) * t};
}

}  // namespace engine
