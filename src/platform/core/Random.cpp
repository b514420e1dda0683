#include "platform/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {

// The standard fixes mt19937's output sequence, unlike the std distributions, so draws are mapped here by hand.
std::mt19937& generator()
{
    static std::mt19937 g(Random::DEFAULT_SEED);
    return g;
}

// Unbiased draw in 0..pSpan-1 (multiply-shift with rejection).
std::uint32_t below(std::uint32_t pSpan)
{
    std::uint64_t product = static_cast<std::uint64_t>(Random::next()) * pSpan;
    auto low = static_cast<std::uint32_t>(product);
    if (low < pSpan) {
        const std::uint32_t threshold = (0u - pSpan) % pSpan;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Random::next()) * pSpan;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

void Random::seed(std::uint32_t pSeed)
{
    generator().seed(pSeed);
}

std::uint32_t Random::next()
{
    return static_cast<std::uint32_t>(generator()());
}

int Random::range(int pMinInclusive, int pMaxExclusive)
{
    if (pMinInclusive == pMaxExclusive) {
        return pMinInclusive;
    }
    if (pMaxExclusive < pMinInclusive) {
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(pMinInclusive) - pMaxExclusive);
        return static_cast<int>(static_cast<std::int64_t>(pMinInclusive) - below(span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(pMaxExclusive) - pMinInclusive);
    return static_cast<int>(static_cast<std::int64_t>(pMinInclusive) + below(span));
}

float Random::value()
{
    // 24 bits over 2^24 - 1 steps reach 1.0 exactly, and every step is a float.
    return static_cast<float>(next() >> 8) / 16777215.f;
}

float Random::range(float pMinInclusive, float pMaxInclusive)
{
    const float drawn = pMinInclusive + (pMaxInclusive - pMinInclusive) * value();
    // Rounding must never step outside the ends the caller asked for.
    return std::clamp(drawn, std::min(pMinInclusive, pMaxInclusive), std::max(pMinInclusive, pMaxInclusive));
}

}  // namespace engine
