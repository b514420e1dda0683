/*
 * Checks how worksheet rows become natural deposits, and how the separate worksheet check counts
 * doubtful rows. An import either replaces the whole list or, on an unreadable cell, logs and
 * leaves the earlier list untouched. A number that is readable but out of range is held at its
 * limit and the import goes on. The check works on the raw JSON rows, needs no table, and returns
 * the number of faults it logged.
 */
#include "data/NaturalStructureSO.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using Name = Constants::STRUCTURE_NAMES;
using Ground = Constants::GROUND_TYPE;

TEST(NaturalStructureSOImport, ARowGivesEveryColumn)
{
    NaturalStructureSO table;
    LogCapture log;
    ASSERT_TRUE(table.DoSomethingWithTheData(json::parse(R"([
        {"Name": "NAT_FOREST", "CanRegen": "True", "Worker": 3, "QteMin": 30, "QteMax": 60, "ProdTime": 2.5,
         "Levels": "10-50-100", "DestructionPrice": 2, "FERTILE": 220, "JUNGLE": 250},
        {"Worker": 9},
        {"Name": "NAT_ANIMALS", "ProdTime": 0.37}])")));
    EXPECT_TRUE(log.entries().empty()) << "a row without a name is skipped without a word";
    ASSERT_EQ(table.listOfStuctures.size(), 2u);
    const auto& forest = table.listOfStuctures[0];
    EXPECT_EQ(forest.structureName, Name::NAT_FOREST);
    EXPECT_TRUE(forest.canRegen);
    EXPECT_EQ(forest.workerMax, 3);
    EXPECT_EQ(forest.qteMin, 30);
    EXPECT_EQ(forest.qteMax, 60);
    // Seconds become ticks of a tenth: 2.5 * 10 = 25.
    EXPECT_FLOAT_EQ(forest.prodTime, 25.0f);
    EXPECT_EQ(forest.levels, (std::vector{10, 50, 100}));
    EXPECT_EQ(forest.destructionPrice, 2);
    EXPECT_EQ(forest.percentagePerGroundType[static_cast<int>(Ground::FERTILE)], 220);
    EXPECT_EQ(forest.percentagePerGroundType[static_cast<int>(Ground::JUNGLE)], 250);
    // A ground without a column in the row reads as 0.
    EXPECT_EQ(forest.percentagePerGroundType[static_cast<int>(Ground::ICE)], 0);
    const auto& animals = table.listOfStuctures[1];
    EXPECT_FLOAT_EQ(animals.prodTime, 3.0f) << "3.7 ticks, truncated";
    EXPECT_TRUE(animals.levels.empty());
    EXPECT_FALSE(animals.canRegen);
}

TEST(NaturalStructureSOImport, ACellOutsideTheGrammarKeepsTheTable)
{
    NaturalStructureSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(json::parse(R"([{"Name": "NAT_WATER", "QteMax": 10}])")));
    // An empty piece between the dashes, a word in place of a number, and a fraction in a
    // whole-number column each refuse the import.
    for (const char* rows :
         {R"([{"Name": "NAT_FOREST", "Levels": "10--50"}])", R"([{"Name": "NAT_FOREST", "QteMin": "ten"}])",
          R"([{"Name": "NAT_FOREST", "ROCK": 1.5}])"}) {
        SCOPED_TRACE(rows);
        LogCapture log;
        EXPECT_FALSE(table.DoSomethingWithTheData(json::parse(rows)));
        EXPECT_FALSE(log.entries().empty());
        ASSERT_EQ(table.listOfStuctures.size(), 1u);
        EXPECT_EQ(table.listOfStuctures[0].structureName, Name::NAT_WATER);
    }
}

TEST(NaturalStructureSOCheck, EveryDepositOnceWithSoundNumbers)
{
    auto rows = json::array();
    for (const auto& member : Constants::members<Name>()) {
        // Leaving out one deposit gives a baseline of exactly one fault, which the later count of
        // 6 still includes.
        if (member.name.starts_with("NAT_") && member.value != Name::NAT_CAPSULE) {
            rows.push_back({{"Name", member.name},
                            {"Worker", 2},
                            {"QteMin", 5},
                            {"QteMax", 10},
                            {"ProdTime", 3},
                            {"Levels", "4-8"},
                            {"FERTILE", 60}});
        }
    }
    EXPECT_EQ(NaturalStructureSO::checkWorksheetRows(rows, "deposits"), 1) << "no NAT_CAPSULE";

    // Each edit spoils a different row, so no fault can hide another: five new ones and the absent
    // capsule make 6.
    rows[0]["Levels"] = "8-4";
    // QteMin equal to QteMax is already a fault, as nothing is left to draw from.
    rows[1]["QteMin"] = 10;
    rows[2]["Worker"] = 0;
    // Fifteen rows at 60 gave 900 on FERTILE, which passed; one row at 200 brings the sum to 14 *
    // 60 + 200 = 1040.
    rows[3]["FERTILE"] = 200;
    rows.push_back({{"Name", "HOUSE"}, {"Worker", 2}, {"QteMin", 5}, {"QteMax", 10}, {"ProdTime", 3}});
    LogCapture log;
    EXPECT_EQ(NaturalStructureSO::checkWorksheetRows(rows, "deposits"), 6);
    EXPECT_TRUE(log.contains("level thresholds do not rise"));
    EXPECT_TRUE(log.contains("a range to draw from"));
    EXPECT_TRUE(log.contains("no civ can work it"));
    EXPECT_TRUE(log.contains("a building has no place"));
    EXPECT_TRUE(log.contains("the chances on the ground FERTILE add up to 1040"));
}

TEST(NaturalStructureSOImport, AProductionTimeWhoseTicksAnIntCannotHoldIsHeldInItsRange)
{
    NaturalStructureSO table;
    LogCapture log;
    EXPECT_TRUE(table.DoSomethingWithTheData(json::parse(R"([{"Name": "NAT_FOREST", "ProdTime": 41e9}])")));
    EXPECT_TRUE(log.contains("row 1, column \"ProdTime\": 41000000000 is outside 0 to 3600; read as 3600"));
    ASSERT_EQ(table.listOfStuctures.size(), 1u);
    // The limit applies to the seconds, before the conversion to ticks: 3600 * 10 = 36000, which
    // an int holds easily.
    EXPECT_EQ(table.listOfStuctures[0].prodTime, 36000.0f);
}
