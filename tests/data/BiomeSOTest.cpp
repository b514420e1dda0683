/*
 * Feeds small JSON tables to BiomeSO and checks both what the table then holds and what is logged.
 * One test loads two rows and reads them back by ground, and another shows that a refused load
 * leaves the earlier rows in place. The last one runs the static row check, which needs no table
 * object and returns the number of problems it found.
 */
#include "data/BiomeSO.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using Ground = Constants::GROUND_TYPE;
using RES = Constants::RESOURCE_TYPES;

TEST(BiomeSOLoad, ARowGivesTheGroundsResourcesColourAndRegeneration)
{
    BiomeSO table;
    ASSERT_TRUE(table.loadAuthoredBiomes(json::parse(R"([
        {"GroundType": "FERTILE", "PrefResources": "40 CLAY+30 WATER", "Color": "7DB346", "RegenValue": 1},
        {"GroundType": "ROCK", "PrefResources": "", "Color": "000000"}])")));
    const auto fertile = table.getBiomeStruct(Ground::FERTILE);
    EXPECT_EQ(fertile.prefResources, (std::vector{RES::CLAY, RES::WATER}));
    EXPECT_EQ(fertile.qtyResources, (std::vector{40, 30}));
    EXPECT_EQ(fertile.color, engine::Color::hex(0x7DB346));
    EXPECT_EQ(fertile.regenValue, 1);
    EXPECT_TRUE(table.getBiomeStruct(Ground::ROCK).prefResources.empty());
    EXPECT_EQ(table.getBiomeStruct(Ground::SWAMP).groundType, Ground::FERTILE) << "a ground without a row: row 0";

    LogCapture log;
    EXPECT_EQ(BiomeSO().getBiomeStruct(Ground::ICE).regenValue, 0);
    EXPECT_TRUE(log.contains("The biome table is empty"));
}

TEST(BiomeSOLoad, ABadRowRefusesTheWholeTable)
{
    // In order: a repeated ground, a name that is no ground, NONE (a member of the enumeration,
    // yet refused as a row), a colour that is not hex, a missing colour and a quantity that is no
    // number.
    const char* broken[] = {
        R"([{"GroundType": "FERTILE", "Color": "FFFFFF"}, {"GroundType": "FERTILE", "Color": "FFFFFF"}])",
        R"([{"GroundType": "LAVA", "Color": "FFFFFF"}])",
        R"([{"GroundType": "NONE", "Color": "FFFFFF"}])",
        R"([{"GroundType": "ICE", "Color": "white"}])",
        R"([{"GroundType": "ICE"}])",
        R"([{"GroundType": "ICE", "Color": "FFFFFF", "PrefResources": "lots WATER"}])",
    };
    for (const char* rows : broken) {
        SCOPED_TRACE(rows);
        BiomeSO table;
        // A good ROCK row goes in first, so a load that cleared or half filled the table before it
        // failed would show in the size and ground checked below.
        ASSERT_TRUE(table.loadAuthoredBiomes(json::parse(R"([{"GroundType": "ROCK", "Color": "808080"}])")));
        LogCapture log;
        EXPECT_FALSE(table.loadAuthoredBiomes(json::parse(rows)));
        EXPECT_FALSE(log.entries().empty());
        ASSERT_EQ(table.listOfBiomeStruct.size(), 1u);
        EXPECT_EQ(table.listOfBiomeStruct[0].groundType, Ground::ROCK);
    }
}

TEST(BiomeSOCheck, EveryGroundOnceWithRealResources)
{
    auto rows = json::array();
    for (const auto& member : Constants::members<Ground>()) {
        if (member.value != Ground::NONE && member.value != Ground::JUNGLE) {
            rows.push_back({{"GroundType", member.name}, {"PrefResources", "10 STONE"}, {"Color", "808080"}});
        }
    }
    // ICE already has a row from the loop, so this row brings two problems, the repeat and the
    // zero quantity; JUNGLE, left out above, is the third.
    rows.push_back({{"GroundType", "ICE"}, {"PrefResources", "0 ICE"}, {"Color", "FFFFFF"}});
    LogCapture log;
    EXPECT_EQ(BiomeSO::checkAuthoredRows(rows, "biomes"), 3);
    EXPECT_TRUE(log.contains("JUNGLE"));
    EXPECT_TRUE(log.contains("ICE stands in several rows"));
    EXPECT_TRUE(log.contains("\"0 ICE\" is no quantity"));
}
