/*
 * Checks the two conversions that keep numbers inside an integer type: truncate, from floating
 * point, and add, for sums. Both stop at the limits of the target type where a plain cast would be
 * undefined or a sum would overflow. NaN has no nearest limit and becomes 0.
 */
#include "data/NumberCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using C = NumberCast;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr int INT_HIGH = std::numeric_limits<int>::max();
constexpr int INT_LOW = std::numeric_limits<int>::min();

struct Case {
    const char* what;
    // long double lets results of several integer types, signed and unsigned, share one table.
    long double got;
    long double expected;
};

}  // namespace

TEST(NumberCast, TruncatesTowardZeroAndHoldsEveryOtherValueAtTheLimits)
{
    // A float cannot hold 2147483647: its neighbours are 2147483520, which must pass unchanged,
    // and 2^31, which is one too many and must be held. A double holds the limit exactly, so
    // fractions on both sides of it can be tried.
    const Case cases[] = {
        {"positive fraction", C::truncate(2.9f), 2},
        {"negative fraction", C::truncate(-2.9f), -2},
        {"below one", C::truncate(0.99f), 0},
        {"negative zero", C::truncate(-0.0f), 0},
        {"huge production time", C::truncate(41e9f * 10.0f), INT_HIGH},
        {"negative huge", C::truncate(-4.1e11f), INT_LOW},
        {"NaN", C::truncate(NaN), 0},
        {"NaN as double", C::truncate(static_cast<double>(NaN)), 0},
        {"infinity", C::truncate(INF), INT_HIGH},
        {"negative infinity", C::truncate(-INF), INT_LOW},
        {"largest float below 2^31", C::truncate(2147483520.0f), 2147483520},
        {"2^31 as float", C::truncate(2147483648.0f), INT_HIGH},
        {"-2^31 as float", C::truncate(-2147483648.0f), INT_LOW},
        {"int max as double", C::truncate(2147483647.0), INT_HIGH},
        {"just under int max", C::truncate(2147483646.9), 2147483646},
        {"just past int max", C::truncate(2147483647.5), INT_HIGH},
        {"just past int min", C::truncate(-2147483648.9), INT_LOW},
        {"unsigned: negative", C::truncate<std::uint32_t>(-1.0), 0},
        {"unsigned: minus a half", C::truncate<std::uint32_t>(-0.5f), 0},
        {"unsigned: max", C::truncate<std::uint32_t>(4294967295.5), std::numeric_limits<std::uint32_t>::max()},
        {"unsigned: past max", C::truncate<std::uint32_t>(1e10), std::numeric_limits<std::uint32_t>::max()},
        {"64 bits: past max", C::truncate<std::int64_t>(9.3e18f), std::numeric_limits<std::int64_t>::max()},
        {"64 bits: past min", C::truncate<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min()},
        {"64 bits: in range", C::truncate<std::int64_t>(-5e15), -5e15},
        {"16 bits", C::truncate<std::int16_t>(40000.0f), std::numeric_limits<std::int16_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(NumberCast, ASumIsHeldAtTheLimitsInsteadOfWrapping)
{
    using C = NumberCast;
    constexpr int HIGH = std::numeric_limits<int>::max();
    constexpr int LOW = std::numeric_limits<int>::min();
    // These run at compile time, where a signed overflow inside add would be an error and not a
    // silent wrap.
    static_assert(C::add(HIGH, 1) == HIGH);
    static_assert(C::add(HIGH, HIGH) == HIGH);
    static_assert(C::add(LOW, -1) == LOW);
    // Operands of opposite sign cannot overflow, so the exact sum comes back: 2147483647 -
    // 2147483648 = -1.
    static_assert(C::add(HIGH, LOW) == -1);
    static_assert(C::add(LOW, HIGH) == -1);
    static_assert(C::add(2, -5) == -3);
    // The true sum is 4400000000; wrapping would give 105032704.
    static_assert(C::add(std::uint32_t{4000000000u}, std::uint32_t{400000000u}) == 4294967295u);
    // A civ leaving a saturated sum takes its share back from the limit.
    EXPECT_EQ(C::add(C::add(HIGH, 10), -10), HIGH - 10);
}
