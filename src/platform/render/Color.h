#pragma once
// An RGBA colour with components from 0 to 1, as tints and backgrounds use it.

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

    bool operator==(const Color&) const = default;
};

}  // namespace engine
