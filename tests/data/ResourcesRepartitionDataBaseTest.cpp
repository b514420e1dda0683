/*
 * Parses small tab-separated tables and checks which lines become weights and which are reported
 * and dropped. The text goes through TextUtilsPG::parseTable, then to the table's constructor,
 * which logs its complaints while it builds, or to the static checkTable, which also returns their
 * number. Lookups give 0 where the table holds nothing. One test replaces the shared instance and
 * has to give it back at its end.
 */
#include "data/ResourcesRepartitionDataBase.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using engine::LogCapture;
using Name = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

namespace {

// A line of the text table: the name, then the weights given, the rest of the 33 cells empty.
std::string line(const std::string& pName, std::vector<std::string> pWeights, int pCells = 33)
{
    // Pads with empty cells up to pCells. The default gives 34 cells with the name; a smaller
    // count makes a line too short on purpose.
    pWeights.resize(static_cast<std::size_t>(pCells));
    std::string text = pName;
    for (const auto& weight : pWeights) {
        text += "\t" + weight;
    }
    return text + "\n";
}

}  // namespace

TEST(ResourcesRepartitionDataBase, WeightsByDepositAndType)
{
    const auto lines =
        TextUtilsPG::parseTable(line("NAT_FOREST", {"5", "", "7"}) + line("NONE", {"1", "2"}) + "\t4\t4\n");
    // Opened before the table is built, because the constructor does the reporting. The third line
    // has no name and only 3 cells, yet nothing may be logged for it.
    LogCapture log;
    const ResourcesRepartitionDataBase table(lines);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(table.getWeightForResource(Name::NAT_FOREST, RES::WOOD), 5);
    EXPECT_EQ(table.getWeightForResource(Name::NAT_FOREST, RES::STONE), 0) << "an empty cell";
    EXPECT_EQ(table.getWeightForResource(Name::NAT_FOREST, RES::IRON), 7);
    EXPECT_EQ(table.getWeightForResource(Name::NAT_FOREST, RES::NONE), 0);
    EXPECT_EQ(table.getWeightForResource(Name::NONE, RES::STONE), 2) << "the empty slot has its own line";
    EXPECT_EQ(table.getWeightForResource(Name::NAT_WATER, RES::WOOD), 0) << "a deposit without a line";
    ASSERT_EQ(table.listOfRessourceForStructureNat.size(), 2u) << "a line without a name is skipped";
    EXPECT_EQ(table.listOfRessourceForStructureNat.at(Name::NAT_FOREST).back(), 0);
}

TEST(ResourcesRepartitionDataBase, MalformedLinesAreLeftOutAndTheOthersKept)
{
    // Three faulty lines and two good ones, which must survive their neighbours. NAT_FOREST has 1
    // + 20 = 21 cells. NAT_VOLCANO is put together by hand as name, one weight and 32 tabs, which
    // makes the full 34 cells before the carriage return.
    const auto lines =
        TextUtilsPG::parseTable(line("NAT_FOREST", {"5"}, 20) + line("NAT_LAVA", {"5"}) + line("NAT_WATER", {"x"}) +
                                line("NAT_MOUNTAIN", {" 9 "}) + "NAT_VOLCANO\t3" + std::string(32, '\t') + "\r\n");
    LogCapture log;
    const ResourcesRepartitionDataBase table(lines);
    EXPECT_TRUE(log.contains("NAT_FOREST\" has 21 cells, not 34"));
    EXPECT_TRUE(log.contains("\"NAT_LAVA\" names no structure"));
    EXPECT_TRUE(log.contains("gives \"x\" as the weight of WOOD"));
    EXPECT_EQ(table.getWeightForResource(Name::NAT_MOUNTAIN, RES::WOOD), 9);
    EXPECT_EQ(table.getWeightForResource(Name::NAT_VOLCANO, RES::WOOD), 3) << "a line ending in a carriage return";
    EXPECT_EQ(table.listOfRessourceForStructureNat.size(), 2u);

    EXPECT_EQ(ResourcesRepartitionDataBase::getIntValue(""), 0);
    EXPECT_EQ(ResourcesRepartitionDataBase::getIntValue("42"), 42);
    EXPECT_EQ(ResourcesRepartitionDataBase::getIntValue("4.5"), 0);
    EXPECT_TRUE(log.contains("\"4.5\" is no whole number"));
}

TEST(ResourcesRepartitionDataBase, AMissingFileLeavesEveryWeightAtZero)
{
    // A table built without lines plays the part of one whose file is missing.
    ResourcesRepartitionDataBase::setInstance(std::make_unique<ResourcesRepartitionDataBase>());
    EXPECT_EQ(ResourcesRepartitionDataBase::Instance().getWeightForResource(Name::NONE, RES::STONE), 0);
    // Null drops the empty table, so the next Instance() reads the file anew and later tests do
    // not inherit the zeros.
    ResourcesRepartitionDataBase::setInstance(nullptr);
    EXPECT_GT(ResourcesRepartitionDataBase::Instance().getWeightForResource(Name::NONE, RES::STONE), 0)
        << "read again from the shipped file";
}

TEST(ResourcesRepartitionDataBase, TheCheckNamesEveryLineThatIsLeftOutAndEveryDepositWithout)
{
    // The lines are built from the enum, so the base table stays complete when a deposit is added.
    std::string text;
    for (const auto& member : Constants::members<Name>()) {
        if (member.name == "NONE" || member.name.starts_with("NAT_")) {
            text += line(std::string(member.name), {"1"});
        }
    }
    EXPECT_EQ(ResourcesRepartitionDataBase::checkTable(TextUtilsPG::parseTable(text), "ground"), 0);
    // The space at the end is enough to make the name unknown. That line counts once, its -1
    // adding no second doubt, so the two lines give 2.
    text += line("NAT_LAVA", {"1"}) + line("NAT_FOREST ", {"-1"});
    LogCapture log;
    EXPECT_EQ(ResourcesRepartitionDataBase::checkTable(TextUtilsPG::parseTable(text), "ground"), 2);
    EXPECT_TRUE(log.contains("NAT_LAVA"));
    EXPECT_TRUE(log.contains("\"NAT_FOREST \" names no structure"));
}
