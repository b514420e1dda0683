/*
 * Checks a fixed-capacity history of resources that drops its oldest entries when full. The main
 * test plays the same pushes into the ring and into a deque trimmed to the same size, then
 * compares order, size and both ends. A second test makes sure that a cleared ring keeps nothing
 * of its former content.
 */
#include "model/ResourceHistory.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using RES = Constants::RESOURCE_TYPES;

// Reads through the ring's own iteration, so the comparison also covers the order in which a
// range-based for visits the entries.
template <std::size_t N>
std::vector<int> quantities(const ResourceHistory<N>& pRing)
{
    std::vector<int> out;
    for (const Resource& held : pRing) {
        out.push_back(held.Quantity());
    }
    return out;
}

// Any run of single and bulk pushes leaves what a bounded queue of the same capacity would hold, oldest first.
TEST(ResourceHistoryTest, KeepsTheLastEntriesOldestFirstLikeABoundedQueue)
{
    struct Step {
        int value;
        std::size_t times;
        // One push of `times` copies, else `times` single pushes.
        bool bulk;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // With capacity 5, the wrapped case pushes 101 to 104, 205 to 208 and 309 to 312, and keeps
    // 208, 309, 310, 311, 312. The push past the capacity ends as four 9s followed by 302.
    const Case cases[] = {
        {"empty", {}},
        {"below capacity", {{1, 3, false}}},
        {"exactly full", {{1, 5, false}}},
        {"wrapped several times", {{1, 4, false}, {2, 4, false}, {3, 4, false}}},
        {"a bulk push below capacity after a wrap", {{1, 6, false}, {7, 3, true}}},
        {"a bulk push of the whole capacity", {{1, 2, false}, {9, 5, true}}},
        {"a bulk push past the capacity", {{1, 1, false}, {9, 40, true}, {3, 1, false}}},
        {"a bulk push of nothing", {{1, 2, false}, {2, 0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceHistory<5> ring;
        std::deque<int> expected;
        int serial = 0;
        for (const Step& step : c.steps) {
            // The ring gets one call for the whole step, while the loop below still feeds the
            // deque copy by copy. With zero times the loop does nothing, so the ring must stay as
            // it was.
            if (step.bulk) {
                ring.push_back(Resource(RES::WOOD, step.value), step.times);
            }
            for (std::size_t time = 0; time < step.times; ++time) {
                // Single pushes get distinct quantities, so that their order shows.
                const int value = step.bulk ? step.value : step.value * 100 + ++serial;
                if (!step.bulk) {
                    ring.push_back(Resource(RES::WOOD, value));
                }
                expected.push_back(value);
                if (expected.size() > 5) {
                    expected.pop_front();
                }
            }
        }
        EXPECT_EQ(quantities(ring), std::vector<int>(expected.begin(), expected.end()));
        ASSERT_EQ(ring.size(), expected.size());
        // Reading either end of an empty deque is undefined, so the empty case stops at the size.
        if (!expected.empty()) {
            EXPECT_EQ(ring.front().Quantity(), expected.front());
            EXPECT_EQ(ring.back().Quantity(), expected.back());
        }
    }
}

TEST(ResourceHistoryTest, ClearedItStartsOver)
{
    ResourceHistory<3> ring;
    // Seven pushes into three places wrap the ring, so it is cleared from a wrapped state and not
    // from a fresh one.
    for (int value = 1; value <= 7; ++value) {
        ring.push_back(Resource(RES::STONE, value));
    }
    ring.clear();
    EXPECT_TRUE(ring.empty());
    ring.push_back(Resource(RES::IRON, 4));
    EXPECT_EQ(quantities(ring), std::vector<int>{4});
    // IRON, not STONE, shows that the front is the new entry and not one left from before the
    // clear.
    EXPECT_EQ(ring.front().PrimaryType(), RES::IRON);
}

}  // namespace
