/*
 * Imports tag rows into a TagsSO and looks them up by tag, checking how a condition text becomes a
 * list of required buildings and that a refused import leaves the loaded tags in place.
 */
#include "data/TagsSO.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::LogCapture;
using json = nlohmann::json;
using Tag = Constants::PLANET_TAGS;

TEST(TagsSOImport, ARowGivesTheTagItsBuildingsAndItsScore)
{
    TagsSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(json::parse(R"([
        {"Name": "SCIENTIFIC", "StructureCondition": "2 RESEARCH_CENTER 2+1 SCHOOL 1", "ScoreBonus": 800},
        {"Name": "POLLUTED", "StructureCondition": "NONE", "ScoreBonus": -300}])")));
    const auto scientific = table.getTag(Tag::SCIENTIFIC);
    EXPECT_EQ(scientific.name, "SCIENTIFIC");
    EXPECT_EQ(scientific.score, 800);
    // The plus sign parts the entries, and each reads as number, name and level: "2
    // RESEARCH_CENTER 2" is two of them at level 2.
    ASSERT_EQ(scientific.thresholdStructureValue.size(), 2u);
    EXPECT_EQ(scientific.thresholdStructureValue[0].number, 2);
    EXPECT_EQ(scientific.thresholdStructureValue[0].name, Constants::STRUCTURE_NAMES::RESEARCH_CENTER);
    EXPECT_EQ(scientific.thresholdStructureValue[0].level, 2);
    EXPECT_TRUE(table.getTag(Tag::POLLUTED).thresholdStructureValue.empty());

    LogCapture log;
    // A filled table throws for a missing tag, while an empty one gives a blank row.
    EXPECT_THROW(table.getTag(Tag::WINDY), std::out_of_range);
    EXPECT_TRUE(log.contains("Le tage WINDY est inconnu"));
    EXPECT_EQ(TagsSO().getTag(Tag::WINDY).score, 0) << "an empty table gives an empty row";

    EXPECT_FALSE(table.DoSomethingWithTheData(json::parse(R"([{"Name": "WINDY", "ScoreBonus": 5}])")));
    EXPECT_TRUE(log.contains("row 1, column \"StructureCondition\""));
    // The column is there this time, but the entry lacks its level.
    EXPECT_FALSE(table.DoSomethingWithTheData(json::parse(R"([{"Name": "WINDY", "StructureCondition": "2 HOUSE"}])")));
    EXPECT_EQ(table.listOfTags.size(), 2u) << "refused imports keep the tags";
}
