#pragma once
// The engine's one random generator: seeded once, it gives the same draws on every platform.

#include <cstdint>

namespace engine {

struct Random {
public:
    static void seed(std::uint32_t pSeed);
    // Half-open: minInclusive .. maxExclusive - 1; a when a == b. With max < min the draw is from (max, min].
    static int range(int pMinInclusive, int pMaxExclusive);
    // Both ends included, in either order.
    static float range(float pMinInclusive, float pMaxInclusive);
    // 0..1, both ends included.
    static float value();
    // 32 raw bits, for code that derives its own generator from the engine's.
    static std::uint32_t next();

    static constexpr std::uint32_t DEFAULT_SEED = 5489u;
};

}  // namespace engine
