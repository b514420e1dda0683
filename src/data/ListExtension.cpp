/*
 * Draws the random indices for Shuffle from one Mersenne Twister shared by the whole program.
 * generator seeds it from the clock at first use, and seed replaces that state with a repeatable
 * one.
 */
#include "data/ListExtension.h"

#include <chrono>
#include <limits>
#include <random>

namespace {

struct ShuffleGenerator {
    std::mt19937 engine;
    bool seeded = false;
};

ShuffleGenerator& generator()
{
    static ShuffleGenerator shared;
    if (!shared.seeded) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        shared.engine.seed(
            static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        shared.seeded = true;
    }
    return shared;
}

}  // namespace

void ListExtension::seed(std::uint32_t pSeed)
{
    // generator marks the state as seeded before the given seed is applied, so the clock cannot
    // replace it later.
    auto& shared = generator();
    shared.engine.seed(pSeed);
}

std::size_t ListExtension::draw(std::size_t pBound)
{
    if (pBound <= 1) {
        return 0;
    }
    // Rejection keeps every index equally likely and, unlike the standard distributions, draws the same on every
    // platform for one seed.
    constexpr std::uint64_t range = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const std::uint64_t bound = pBound;
    // The largest multiple of the bound within 2^32: for a bound of 10 it is 4294967290, and the
    // six values from there up are drawn again.
    const std::uint64_t limit = range - range % bound;
    auto& engine = generator().engine;
    while (true) {
        const std::uint64_t value = engine();
        if (value < limit) {
            return static_cast<std::size_t>(value % bound);
        }
    }
}
