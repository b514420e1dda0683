/*
 * Pins the ranges and the exact sequence of the shared generator. Tests seed it before drawing, so
 * their results repeat from run to run. Integer ranges leave out the second bound, float ranges
 * allow both, and both kinds accept reversed bounds. The raw words are compared with
 * `std::mt19937`, since any difference would change the draws stored elsewhere.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

using engine::Random;

namespace {

TEST(RandomTest, IntegerDrawsAreHalfOpen)
{
    struct Case {
        const char* name;
        int min;
        int max;
        int low;   // smallest possible draw
        int high;  // largest possible draw
    };
    // The first bound can be drawn and the second cannot, in either direction: 0 to 4 gives 0 to
    // 3, and 4 to 0 gives 4 down to 1.
    const Case cases[] = {
        {"small", 0, 4, 0, 3},           {"negative", -3, 2, -3, 1}, {"single", 7, 8, 7, 7},
        {"empty gives min", 5, 5, 5, 5}, {"reversed", 4, 0, 1, 4},   {"widest", INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(11);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int drawn = Random::range(c.min, c.max);
            ASSERT_GE(drawn, c.low);
            ASSERT_LE(drawn, c.high);
            seen.insert(drawn);
        }
        // The width is taken in long long because the widest case would overflow int. Only narrow
        // ranges are checked for completeness, as 2000 draws cannot cover a wide one.
        if (static_cast<long long>(c.high) - c.low < 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << "every value turns up";
        }
    }
}

TEST(RandomTest, FloatDrawsIncludeBothEnds)
{
    Random::seed(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float r = Random::range(-2.5f, 0.5f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 0.5f);
        const float reversed = Random::range(1.f, -1.f);
        ASSERT_GE(reversed, -1.f);
        ASSERT_LE(reversed, 1.f);
    }
    EXPECT_EQ(Random::range(2.f, 2.f), 2.f);
}

TEST(RandomTest, SameSeedSameDraws)
{
    auto draws = [](std::uint32_t pSeed) {
        Random::seed(pSeed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            // Integer and float draws alternate, so the seed has to fix the mixed sequence and not
            // just one kind.
            out.push_back(static_cast<float>(Random::range(0, 1000)));
            out.push_back(Random::range(0.f, 1.f));
        }
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
    // Fixed across platforms and library versions: the generator's output sequence is standard.
    Random::seed(5489u);
    // 5489 is the default seed of `std::mt19937`, and this is its first output.
    EXPECT_EQ(Random::next(), 3499211612u);
}

// Saves, replays and recorded digests hold draws of the standard generator: the engine's own must give the same
// words, over several refills of its state and after a seed given mid-sequence.
TEST(RandomTest, RawDrawsAreTheStandardGenerators)
{
    for (const std::uint32_t seed : {0u, 1u, 5489u, 42u, 0xffffffffu}) {
        SCOPED_TRACE(seed);
        std::mt19937 standard(seed);
        // Moves the generator off the start of a sequence, so the seeding below must also discard
        // its position.
        Random::next();
        Random::seed(seed);
        // The generator's state holds 624 words, so this crosses four refills and goes 7 draws
        // into the next block.
        for (int i = 0; i < 624 * 4 + 7; ++i) {
            ASSERT_EQ(Random::next(), static_cast<std::uint32_t>(standard())) << "draw " << i;
        }
    }
}

}  // namespace
