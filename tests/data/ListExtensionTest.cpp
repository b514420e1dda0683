/*
 * Checks that ListExtension::Shuffle keeps every element, leaves lists of none or one alone,
 * repeats itself for the same seed and spreads its results evenly. The generator behind it is
 * shared by all calls, so each test sets its own seed first. The two counting tests depend on
 * that: with a fixed seed their totals are the same on each run.
 */
#include "data/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Holds 0 to pCount - 1, so a value also tells the place it started from.
std::vector<int> numbers(int pCount)
{
    std::vector<int> list(static_cast<std::size_t>(pCount));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

std::vector<int> shuffled(int pCount)
{
    auto list = numbers(pCount);
    ListExtension::Shuffle(list);
    return list;
}

}  // namespace

TEST(ListExtensionShuffle, ShortListsStayAsTheyAre)
{
    ListExtension::seed(1);
    std::vector<int> empty;
    ListExtension::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    ListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ListExtensionShuffle, GivesAPermutation)
{
    ListExtension::seed(7);
    auto list = shuffled(40);
    // The sort below hides the order, so this is the line that shows the shuffle moved something.
    EXPECT_NE(list, numbers(40));
    std::ranges::sort(list);
    EXPECT_EQ(list, numbers(40));
}

// The generator is seeded once per run: shuffles straight after each other differ, and a run with the same seed
// replays them.
TEST(ListExtensionShuffle, OneSeedGivesDifferentShufflesInARowAndTheSameOnesNextRun)
{
    ListExtension::seed(2024);
    const auto first = shuffled(10);
    const auto second = shuffled(10);
    EXPECT_NE(first, second);

    ListExtension::seed(2024);
    EXPECT_EQ(shuffled(10), first);
    EXPECT_EQ(shuffled(10), second);

    ListExtension::seed(2025);
    EXPECT_NE(shuffled(10), first);
}

TEST(ListExtensionShuffle, TwoElementsSwapAboutHalfTheTime)
{
    ListExtension::seed(99);
    int swapped = 0;
    constexpr int SHUFFLES = 2000;
    for (int i = 0; i < SHUFFLES; ++i) {
        // The pair starts as 0, 1, so a 1 in front means it was swapped.
        swapped += shuffled(2).front() == 1 ? 1 : 0;
    }
    // Half of 2000 is 1000; the count must lie between 900 and 1100, both excluded.
    EXPECT_GT(swapped, SHUFFLES * 45 / 100);
    EXPECT_LT(swapped, SHUFFLES * 55 / 100);
}

TEST(ListExtensionShuffle, EveryPositionIsReachedEvenly)
{
    ListExtension::seed(5);
    std::vector<int> firstCounts(5, 0);
    constexpr int SHUFFLES = 5000;
    for (int i = 0; i < SHUFFLES; ++i) {
        ++firstCounts[static_cast<std::size_t>(shuffled(5).front())];
    }
    for (int count : firstCounts) {
        // Each of the five values should come first about 1000 times in 5000 shuffles, give or
        // take 200.
        EXPECT_NEAR(count, SHUFFLES / 5, SHUFFLES / 25);
    }
}
