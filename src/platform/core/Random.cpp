#include "platform/core/Random.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The standard's mt19937 (its output sequence is fixed by the standard, unlike the std distributions, so draws are
// mapped here by hand), on 32-bit words: std::mt19937 holds 64-bit ones on this platform, and the draws of a game
// day are a good part of its cost. Constant-initialised, so it is ready before any static constructor draws.
class Twister {
public:
    constexpr explicit Twister(std::uint32_t pSeed) { seed(pSeed); }

    constexpr void seed(std::uint32_t pSeed)
    {
        mState[0] = pSeed;
        for (std::uint32_t index = 1; index < SIZE; ++index) {
            const std::uint32_t last = mState[index - 1];
            mState[index] = 1812433253u * (last ^ (last >> 30)) + index;
        }
        mNext = SIZE;
    }

    std::uint32_t operator()()
    {
        if (mNext >= SIZE) {
            twist();
        }
        std::uint32_t word = mState[mNext++];
        word ^= word >> 11;
        word ^= (word << 7) & 0x9d2c5680u;
        word ^= (word << 15) & 0xefc60000u;
        return word ^ (word >> 18);
    }

private:
    static constexpr std::uint32_t SIZE = 624;
    static constexpr std::uint32_t SHIFT = 397;

    static constexpr std::uint32_t mixed(std::uint32_t pHigh, std::uint32_t pLow, std::uint32_t pFar)
    {
        const std::uint32_t joined = (pHigh & 0x80000000u) | (pLow & 0x7fffffffu);
        return pFar ^ (joined >> 1) ^ ((joined & 1u) ? 0x9908b0dfu : 0u);
    }

    void twist()
    {
        std::uint32_t index = 0;
        for (; index < SIZE - SHIFT; ++index) {
            mState[index] = mixed(mState[index], mState[index + 1], mState[index + SHIFT]);
        }
        for (; index < SIZE - 1; ++index) {
            mState[index] = mixed(mState[index], mState[index + 1], mState[index + SHIFT - SIZE]);
        }
        mState[SIZE - 1] = mixed(mState[SIZE - 1], mState[0], mState[SHIFT - 1]);
        mNext = 0;
    }

    std::array<std::uint32_t, SIZE> mState{};
    std::uint32_t mNext = SIZE;
};

constinit Twister gGenerator(Random::DEFAULT_SEED);

// Unbiased draw in 0..pSpan-1 (multiply-shift with rejection).
std::uint32_t below(std::uint32_t pSpan)
{
    std::uint64_t product = static_cast<std::uint64_t>(gGenerator()) * pSpan;
    auto low = static_cast<std::uint32_t>(product);
    if (low < pSpan) {
        const std::uint32_t threshold = (0u - pSpan) % pSpan;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(gGenerator()) * pSpan;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

void Random::seed(std::uint32_t pSeed)
{
    gGenerator.seed(pSeed);
}

std::uint32_t Random::next()
{
    return gGenerator();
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
