#include "game/ProductionSchedule.h"

#include "model/Structure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ticks = std::vector<std::uint32_t>;

Ticks ticksOf(const ProductionSchedule& pSchedule)
{
    Ticks ticks;
    for (const auto& [tick, bucket] : pSchedule.buckets()) {
        ticks.push_back(tick);
    }
    return ticks;
}

// Moves, removals and re-placings keep every structure in exactly the bucket of its tick, buckets in tick order,
// emptied buckets gone and their storage reused under their new ticks.
TEST(ProductionScheduleTest, EachStructureStandsInTheBucketOfItsTickOnly)
{
    struct Move {
        std::size_t structure;
        std::uint32_t tick;  // 0 leaves
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;
        std::array<std::uint32_t, 3> expectedTicks;  // 0: not scheduled
        Ticks buckets;
    };
    const Case cases[] = {
        {"placed apart", {{0, 5}, {1, 7}, {2, 5}}, {5, 7, 5}, {5, 7}},
        {"moved on, the old bucket emptied", {{0, 5}, {0, 9}}, {9, 0, 0}, {9}},
        {"emptied buckets stand again for new ticks",
         {{0, 5}, {1, 6}, {0, 20}, {1, 21}, {2, 3}},
         {20, 21, 3},
         {3, 20, 21}},
        {"placed at 0 it only leaves", {{0, 5}, {0, 0}, {1, 0}}, {0, 0, 0}, {}},
        {"placed twice at one tick it stands once", {{0, 5}, {0, 5}, {1, 5}}, {5, 5, 0}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Structure, 3> structures;
        ProductionSchedule schedule;
        for (const Move& move : c.moves) {
            schedule.place(structures[move.structure], move.tick);
        }
        std::size_t scheduled = 0;
        for (std::size_t index = 0; index < structures.size(); ++index) {
            const std::uint32_t tick = c.expectedTicks[index];
            EXPECT_EQ(schedule.contains(structures[index]), tick != 0) << "structure " << index;
            EXPECT_EQ(schedule.tickOf(structures[index]).value_or(0), tick) << "structure " << index;
            if (tick != 0) {
                ++scheduled;
                const ProductionSchedule::Bucket* bucket = schedule.bucketAt(tick);
                ASSERT_NE(bucket, nullptr);
                EXPECT_EQ(std::count(bucket->begin(), bucket->end(), &structures[index]), 1);
            }
        }
        EXPECT_EQ(schedule.size(), scheduled);
        EXPECT_EQ(ticksOf(schedule), c.buckets);
    }
}

TEST(ProductionScheduleTest, AClearedOrNewScheduleNeverTakesAStructureForOneOfItsOwn)
{
    Structure kept;
    auto first = std::make_unique<ProductionSchedule>();
    first->place(kept, 8);
    first->clear();
    EXPECT_FALSE(first->contains(kept)) << "cleared without touching the structures";
    EXPECT_EQ(first->size(), 0u);
    first->place(kept, 8);
    EXPECT_TRUE(first->isAt(kept, 8)) << "placed again after the clear, not taken as already there";
    ASSERT_NE(first->bucketAt(8), nullptr);
    EXPECT_EQ(first->bucketAt(8)->size(), 1u);

    // A schedule that replaces a destroyed one, wherever it lives, starts empty for the structures that outlived it.
    first.reset();
    ProductionSchedule second;
    EXPECT_FALSE(second.contains(kept));
    EXPECT_FALSE(second.remove(kept));
    second.place(kept, 8);
    EXPECT_TRUE(second.isAt(kept, 8));
    EXPECT_EQ(second.size(), 1u);
}

TEST(ProductionScheduleTest, ATakenBucketLeavesItsStructuresDueForTheWalkerToPlace)
{
    std::array<Structure, 3> structures;
    ProductionSchedule schedule;
    schedule.place(structures[0], 4);
    schedule.place(structures[1], 4);
    schedule.place(structures[2], 6);

    ProductionSchedule::Bucket walked{&structures[2]};
    ASSERT_TRUE(schedule.takeBucket(4, walked));
    EXPECT_EQ(walked, (ProductionSchedule::Bucket{&structures[0], &structures[1]})) << "the old content dropped";
    EXPECT_EQ(schedule.bucketAt(4), nullptr);
    EXPECT_TRUE(schedule.isAt(structures[0], 4)) << "still due at its tick while it is walked";
    EXPECT_EQ(schedule.size(), 3u);

    // The walker moves one on, leaves the other, and a structure joins the walked tick meanwhile.
    schedule.place(structures[0], 9);
    schedule.place(structures[2], 4);
    EXPECT_EQ(schedule.bucketAt(4)->size(), 1u) << "the newcomer alone, in a new bucket";
    EXPECT_TRUE(schedule.removeAt(structures[1], 4));
    EXPECT_FALSE(schedule.contains(structures[1]));
    EXPECT_EQ(ticksOf(schedule), (Ticks{4, 9}));
    EXPECT_EQ(schedule.size(), 2u);

    EXPECT_FALSE(schedule.takeBucket(5, walked));
    EXPECT_TRUE(walked.empty());
}

// After a walk took a tick's bucket, structures that join that tick again stand in a new bucket there, and they
// leave it as any other: what the schedule remembers of the walk never hides a bucket that exists.
TEST(ProductionScheduleTest, ABucketMadeAgainAtTheWalkedTickIsFoundForEveryMove)
{
    std::array<Structure, 4> structures;
    ProductionSchedule schedule;
    schedule.place(structures[0], 4);
    schedule.place(structures[1], 4);
    schedule.place(structures[3], 12);
    ProductionSchedule::Bucket walked;
    ASSERT_TRUE(schedule.takeBucket(4, walked));

    schedule.place(structures[2], 4);
    schedule.place(structures[0], 12);
    EXPECT_TRUE(schedule.removeAt(structures[1], 4)) << "a walked one leaves, the newcomer stays";
    ASSERT_NE(schedule.bucketAt(4), nullptr);
    EXPECT_EQ(*schedule.bucketAt(4), (ProductionSchedule::Bucket{&structures[2]}));
    EXPECT_EQ(*schedule.bucketAt(12), (ProductionSchedule::Bucket{&structures[3], &structures[0]}));
    EXPECT_TRUE(schedule.removeAt(structures[2], 4));
    EXPECT_EQ(schedule.bucketAt(4), nullptr) << "emptied, it went";
    EXPECT_EQ(ticksOf(schedule), (Ticks{12}));

    schedule.place(structures[1], 4);
    schedule.place(structures[1], 20);
    EXPECT_EQ(schedule.bucketAt(4), nullptr);
    EXPECT_TRUE(schedule.remove(structures[3]));
    EXPECT_TRUE(schedule.remove(structures[0]));
    EXPECT_EQ(schedule.bucketAt(12), nullptr);

    // The storage of the emptied buckets stands for new ticks, each found under its own tick only.
    schedule.place(structures[0], 12);
    schedule.place(structures[2], 30);
    schedule.place(structures[3], 12);
    EXPECT_EQ(ticksOf(schedule), (Ticks{12, 20, 30}));
    EXPECT_EQ(*schedule.bucketAt(12), (ProductionSchedule::Bucket{&structures[0], &structures[3]}));
    EXPECT_EQ(*schedule.bucketAt(30), (ProductionSchedule::Bucket{&structures[2]}));
    EXPECT_EQ(schedule.size(), 4u);

    // A bucket emptied right after it was made is made again at its tick, not found among the spares.
    schedule.place(structures[2], 40);
    EXPECT_TRUE(schedule.remove(structures[2]));
    schedule.place(structures[2], 40);
    ASSERT_NE(schedule.bucketAt(40), nullptr);
    EXPECT_EQ(*schedule.bucketAt(40), (ProductionSchedule::Bucket{&structures[2]}));
    EXPECT_EQ(ticksOf(schedule), (Ticks{12, 20, 40}));
}

}  // namespace
