/*
 * Imports a small worksheet of three asteroid tables and rolls loot from it to check chances,
 * quantities, the astronomy bonus and the import rules. The fixture seeds the random generator and
 * imports the rows before each test, so a test's counts do not depend on what ran earlier. Passing
 * the bonus to getLoot keeps a roll independent of any game; leaving it out makes the roll look at
 * the current GameInfo.
 */
#include "data/LootTableSO.h"

#include "model/GameInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::LogCapture;
using json = nlohmann::json;
using Loot = Constants::LOOT_TABLE_TYPES;
using Type = Constants::RESOURCE_TYPES;

namespace {

class LootTableSOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Random::seed(7);
        // The second row has no Name, so it joins the table opened above it: ICE_ASTEROID ends up
        // with two entries, one certain and one that needs a bonus.
        ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
            {"Name": "ICE_ASTEROID", "Resource": "ICE", "Min": 2, "Max": 5, "Proba": 100},
            {"Resource": "RARE_GAS", "Min": 1, "Max": 1, "Proba": 0},
            {"Name": "MINERAL_ASTEROID", "Resource": "GOLD", "Min": 1, "Max": 3, "Proba": 50},
            {"Name": "METAL_ASTEROID", "Resource": "IRON", "Min": 4, "Max": 4, "Proba": 0.5}
        ])")));
    }

    LootTableSO mTable;
};

}  // namespace

TEST_F(LootTableSOTest, EachEntryIsRolledOnItsOwnWithItsChance)
{
    LogCapture quiet;
    std::set<int> iceQuantities;
    int gold = 0;
    for (int roll = 0; roll < 400; ++roll) {
        const auto ice = mTable.getLoot(Loot::ICE_ASTEROID, 0);
        ASSERT_EQ(ice.size(), 1u) << "a chance of 100 always drops, one of 0 never";
        EXPECT_EQ(ice[0].PrimaryType(), Type::ICE);
        iceQuantities.insert(ice[0].Quantity());
        gold += static_cast<int>(mTable.getLoot(Loot::MINERAL_ASTEROID, 0).size());
    }
    EXPECT_EQ(iceQuantities, (std::set<int>{2, 3, 4, 5})) << "Min and Max both included";
    // 400 rolls at 50 percent average 200 drops with a standard deviation of 10, so the bounds lie
    // five deviations away.
    EXPECT_GT(gold, 150);
    EXPECT_LT(gold, 250);
}

TEST_F(LootTableSOTest, TheAstronomyBonusRaisesEveryChance)
{
    LogCapture log;
    const auto ice = mTable.getLoot(Loot::ICE_ASTEROID, 100);
    // The bonus is added to the chance: 0 + 100 makes RARE_GAS certain, whereas a factor would
    // leave it at 0.
    ASSERT_EQ(ice.size(), 2u);
    EXPECT_EQ(ice[1].PrimaryType(), Type::RARE_GAS);
    EXPECT_TRUE(log.contains("Loot 1 RARE_GAS"));
    // A chance of half a percent drops on a draw of 0 only.
    int iron = 0;
    for (int roll = 0; roll < 2000; ++roll) {
        iron += static_cast<int>(mTable.getLoot(Loot::METAL_ASTEROID, 0).size());
    }
    EXPECT_GT(iron, 5);
    EXPECT_LT(iron, 50);
}

TEST_F(LootTableSOTest, TheBonusIsTheAstronomyOfTheGameInProgress)
{
    LogCapture quiet;
    EXPECT_EQ(mTable.getLoot(Loot::ICE_ASTEROID).size(), 1u) << "no game, no bonus";
    auto& game = GameInfo::create();
    EXPECT_EQ(mTable.getLoot(Loot::ICE_ASTEROID).size(), 1u) << "astronomy not acquired";
    // The same table answers differently after this write, so the bonus is read at each roll and
    // not kept from the import.
    game.researchParamOne[static_cast<std::size_t>(Constants::RESEARCH_TYPES::ASTRONOMY)] = 100;
    EXPECT_EQ(mTable.getLoot(Loot::ICE_ASTEROID).size(), 2u);
    // The instance outlives the test body unless cleared, and the first check above needs a
    // process without a game.
    GameInfo::setInstance(nullptr);
}

TEST_F(LootTableSOTest, TablesMustComeOnceEachInKindOrder)
{
    const struct {
        const char* name;
        const char* rows;
        const char* report;
    } cases[] = {
        {"a first row without a table", R"([{"Resource": "ICE", "Min": 1, "Max": 1, "Proba": 5}])",
         "the first row must name its table"},
        {"metal before mineral",
         R"([{"Name": "ICE_ASTEROID", "Resource": "ICE"}, {"Name": "METAL_ASTEROID", "Resource": "IRON"}])",
         "the table of MINERAL_ASTEROID is expected here"},
        {"a kind missing", R"([{"Name": "ICE_ASTEROID", "Resource": "ICE"}])", "1 loot tables for 3"},
        {"an entry without its resource", R"([{"Name": "ICE_ASTEROID", "Min": 1}])", "column \"Resource\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(mTable.DoSomethingWithTheData(json::parse(c.rows)));
        EXPECT_TRUE(log.contains(c.report));
        // A refused import leaves the fixture's tables in place, down to the two ice entries.
        ASSERT_EQ(mTable.listOfLootTableStruct.size(), 3u);
        EXPECT_EQ(mTable.listOfLootTableStruct[0].listOfLootResource.size(), 2u);
    }
    LogCapture log;
    EXPECT_TRUE(LootTableSO().getLoot(Loot::METAL_ASTEROID, 0).empty());
    EXPECT_TRUE(log.contains("No loot table for METAL_ASTEROID"));
}
