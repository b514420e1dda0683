// The ranges the rule tables' columns declare: what the import makes of a value outside them.
#include "data/SheetRanges.h"
#include "data/PlanetMatriceSO.h"
#include "data/ScenarioSO.h"
#include "data/SheetColumn.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

using engine::LogCapture;
using json = nlohmann::json;

TEST(SheetRanges, TheImportClampsAValueIntoItsRangeAndSaysSoOnce)
{
    PlanetMatriceSO presets;
    auto calm = json::parse(R"({"Name": "calm", "Weight": 1, "Wind": 10, "minTemperature": 0, "maxTemperature": 10,
        "GraphicalPreset": "TEMPERATE", "MiniPlanetGraph": "IRON_C", "RES1": "WOOD", "RES2": "FOOD", "RES3": "STONE",
        "RES4": "WATER"})");
    auto gale = calm;
    gale["Name"] = "gale";
    gale["Wind"] = 400000;
    gale["minTemperature"] = -5000;
    // Wind 400000 and minTemperature -5000 lie outside their columns' ranges, while the rest of
    // gale is copied from calm and stays inside, so just those two cells can be reported.
    const json rows = {calm, gale};
    LogCapture log;
    ASSERT_TRUE(presets.DoSomethingWithTheData(rows, "presets"));
    ASSERT_EQ(presets.listOfPLanetMatriceStruct.size(), 2u);
    EXPECT_EQ(presets.listOfPLanetMatriceStruct[0].wind, 10);
    EXPECT_EQ(presets.listOfPLanetMatriceStruct[1].wind, 200);
    EXPECT_EQ(presets.listOfPLanetMatriceStruct[1].minTemperature, -273);
    // One entry for each clamped cell and none for calm. Rows are counted from 1 in the messages,
    // so index 1 of the table is row 2.
    EXPECT_EQ(log.entries().size(), 2u);
    EXPECT_TRUE(log.contains("presets: row 2, column \"Wind\": 400000 is outside 0 to 200; read as 200"));
    EXPECT_TRUE(log.contains("presets: row 2, column \"minTemperature\": -5000 is outside -273 to 10000"));
}

TEST(SheetRanges, EachQuantityOfAListIsClampedAndTheRestOfTheCellKept)
{
    ScenarioSO scenarios;
    LogCapture log;
    ASSERT_TRUE(scenarios.loadCustomLoadouts(
        json::parse(R"([{"Name": "SETTLERS", "Resources": "-60 FOOD + 40 WOOD+9999999 STONE"}])"), "loadouts"));
    ASSERT_EQ(scenarios.customLoadout.size(), 1u);
    const auto& resources = scenarios.customLoadout[0].listOfResources;
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[0].Quantity(), 0);
    EXPECT_EQ(resources[1].Quantity(), 40);
    EXPECT_EQ(resources[2].Quantity(), 1000000);
    // Both clamps of the cell go into one message, which ends with the text as it was taken, its
    // uneven spacing around the plus signs included.
    EXPECT_TRUE(log.contains("loadouts: row 1, column \"Resources\": -60 is outside 0 to 1000000; 9999999 is "
                             "outside 0 to 1000000; read as 0 FOOD + 40 WOOD+1000000 STONE"));
}

TEST(SheetRanges, ARangeHoldsNoNaNAndATextColumnHoldsAnything)
{
    constexpr auto share = SheetColumn::number("Share", 0, 1);
    EXPECT_TRUE(share.holds(0.5));
    // Comparisons with NaN are false, so a clamp that just tests for too low and too high would
    // let it through. Here it becomes the lower bound 0, and infinity the upper bound 1.
    EXPECT_FALSE(share.holds(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(share.clamp(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(share.clamp(std::numeric_limits<double>::infinity()), 1);
    // A column made from a name alone has no bounds to check.
    EXPECT_TRUE(SheetColumn("Name").holds(-1e300));
}
