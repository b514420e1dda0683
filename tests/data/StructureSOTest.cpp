/*
 * Feeds JSON rows to the structure table and checks what it keeps: the fields of a row, the prices
 * summed over a structure's levels, and the score worked out from them with a resource table. The
 * total of a level includes the levels listed before it, and an import replaces the table as a
 * whole or not at all. Bad cells are treated in three ways: a price that is no number is skipped,
 * a number outside its range is clamped, and an unreadable level or production time refuses the
 * import, as a repeated key does.
 */
#include "data/StructureSO.h"

#include "data/ResourceSO.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using Name = Constants::STRUCTURE_NAMES;
using Type = Constants::RESOURCE_TYPES;

namespace {

// A resource table where wood scores 1, stone 3 and iron 7; the other types 1.
ResourceSO scores()
{
    ResourceSO table;
    // The rows are found by position, the number of the resource type, and not by their type
    // field, which is NONE in all of them.
    table.listOfResourceStruct.assign(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, {Type::NONE, 1, {}});
    table.listOfResourceStruct[static_cast<std::size_t>(Type::STONE)].scoreValue = 3;
    table.listOfResourceStruct[static_cast<std::size_t>(Type::IRON)].scoreValue = 7;
    return table;
}

struct Price {
    Type type;
    int quantity;
    bool operator==(const Price&) const = default;
};

std::vector<Price> pricesOf(const std::vector<Resource>& pList)
{
    // Keeps the order of the list, so the tests below also fix the order in which prices are
    // stored.
    std::vector<Price> prices;
    for (const auto& resource : pList) {
        prices.push_back({resource.PrimaryType(), resource.Quantity()});
    }
    return prices;
}

class StructureSOTest : public ::testing::Test {
protected:
    // mTable is given the address of mScores, so mScores has to be declared first and outlive it.
    ResourceSO mScores = scores();
    StructureSO mTable{&mScores};
};

}  // namespace

TEST_F(StructureSOTest, PricesAddUpOverTheLevelsOfAStructure)
{
    ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
        {"Name": "BASIC_MINE", "MenuGroup": "EXTRACTION", "Level": 1, "WOOD": 10},
        {"Name": "BASIC_MINE", "MenuGroup": "EXTRACTION", "Level": 2, "STONE": 3, "WOOD": 5},
        {"Name": "BASIC_MINE", "MenuGroup": "EXTRACTION", "Level": 3, "IRON": 2, "WOOD": 1},
        {"Name": "HOUSE", "MenuGroup": "HABITATION", "Level": 1, "STONE": 4}
    ])")));
    ASSERT_EQ(mTable.listOfStuctures.size(), 4u);
    // total is the price from nothing up to this level, own the price of this step alone. Wood at
    // level 3 is 10 + 5 + 1 = 16 in total and 1 on its own.
    const struct {
        const char* name;
        std::vector<Price> total;
        std::vector<Price> own;
    } cases[] = {
        {"level 1", {{Type::WOOD, 10}}, {{Type::WOOD, 10}}},
        {"level 2: earlier types first, new ones in type order",
         {{Type::WOOD, 15}, {Type::STONE, 3}},
         {{Type::WOOD, 5}, {Type::STONE, 3}}},
        {"level 3", {{Type::WOOD, 16}, {Type::STONE, 3}, {Type::IRON, 2}}, {{Type::WOOD, 1}, {Type::IRON, 2}}},
        {"another structure starts again", {{Type::STONE, 4}}, {{Type::STONE, 4}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(pricesOf(mTable.listOfStuctures[i].listOfResourcesPrices), cases[i].total);
        EXPECT_EQ(pricesOf(mTable.listOfStuctures[i].listOfResourcesUpgradePrices), cases[i].own);
    }
    // 16 x 1 / 10 + 3 x 3 / 10 + 2 x 7 / 10, each truncated on its own: 1 + 0 + 1.
    EXPECT_EQ(mTable.listOfStuctures[2].scoreValue, 2);
}

TEST_F(StructureSOTest, CellsAreReadAsTheSheetWritesThem)
{
    ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
        {"Name": "WELL", "MenuGroup": "EXTRACTION", "Level": 1, "digType": "LIQUID", "QtyProd": 2, "CivCap": 1,
         "EnergieProd": 3, "Pollution": -1, "ProdTime": 1.55, "Attack": 4, "Rengen": 5, "AscBonus": 2.5,
         "Shield": 6, "Worker": 2, "Energie": 7, "Unlock": 3, "AtmoMandatory": "TRUE", "SafeOnVolcano": "true",
         "DestructionPrice": 8, "SlotForbidden": "ICE - SANDY", "WOOD": 10},
        {"Level": 1, "digType": "solid", "STONE": 9},
        {"Name": "SHIP", "MenuGroup": "HABITATION", "Level": 1, "digType": "ALL", "IRON": 50, "SlotForbidden": ""}
    ])")));
    const auto& well = mTable.listOfStuctures[0];
    EXPECT_EQ(well.structureName, Name::WELL);
    EXPECT_EQ(well.type, Constants::STRUCTURE_TYPES::EXTRACTION);
    EXPECT_EQ(well.digResourcesType, Constants::RESOURCE_STATES::LIQUID);
    EXPECT_EQ(well.prodTime, 15) << "1.55 s is 15 ticks, truncated";
    EXPECT_EQ(well.quantityProduct, 2);
    EXPECT_EQ(well.pollution, -1);
    EXPECT_FLOAT_EQ(well.ascentionBonus, 2.5f);
    EXPECT_EQ(well.unlock, 3);
    EXPECT_TRUE(well.atmosphereMandatory);
    EXPECT_TRUE(well.safeOnVolcano);
    EXPECT_EQ(well.destructionPrice, 8);
    // The optional tells a missing column from an empty one: here it holds two types, in the
    // second row nothing, in the third an empty list.
    ASSERT_TRUE(well.listOfforbiddenGroundType.has_value());
    EXPECT_EQ(*well.listOfforbiddenGroundType,
              (std::vector<Constants::GROUND_TYPE>{Constants::GROUND_TYPE::ICE, Constants::GROUND_TYPE::SANDY}));
    // The price is 10 wood, and 10 x 1 / 10 = 1.
    EXPECT_EQ(well.scoreValue, 1);

    const auto& unnamed = mTable.listOfStuctures[1];
    EXPECT_EQ(unnamed.structureName, Name::HOUSE) << "no Name reads as value 0";
    EXPECT_EQ(unnamed.type, Constants::STRUCTURE_TYPES::HABITATION) << "no MenuGroup reads as value 0";
    EXPECT_EQ(unnamed.digResourcesType, Constants::RESOURCE_STATES::NONE) << "the dig type is case-sensitive";
    EXPECT_FALSE(unnamed.listOfforbiddenGroundType.has_value()) << "no column: no list at all";
    EXPECT_FALSE(unnamed.atmosphereMandatory);

    const auto& ship = mTable.listOfStuctures[2];
    EXPECT_EQ(ship.digResourcesType, Constants::RESOURCE_STATES::ALL);
    // By the price rule 50 iron would give 50 x 7 / 10 = 35, so the 0 shows that the ship is
    // treated apart.
    EXPECT_EQ(ship.scoreValue, 0) << "a starship scores nothing, whatever it costs";
    ASSERT_TRUE(ship.listOfforbiddenGroundType.has_value());
    EXPECT_TRUE(ship.listOfforbiddenGroundType->empty()) << "an empty column: an empty list";
}

TEST_F(StructureSOTest, APriceThatIsNoNumberIsLeftOutAndTheRowKept)
{
    LogCapture log;
    ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
        {"Name": "FOUNDRY", "MenuGroup": "TRANSFORMATION", "Level": 2, "WOOD": "lots", "STONE": 4}])")));
    // The warning names the structure, the level and the column. The stone in the same row is
    // still taken, into both lists.
    EXPECT_TRUE(log.contains("FOUNDRY 2 Pas au bon format ? WOOD "));
    ASSERT_EQ(mTable.listOfStuctures.size(), 1u);
    EXPECT_EQ(pricesOf(mTable.listOfStuctures[0].listOfResourcesPrices), (std::vector<Price>{{Type::STONE, 4}}));
    EXPECT_EQ(pricesOf(mTable.listOfStuctures[0].listOfResourcesUpgradePrices), (std::vector<Price>{{Type::STONE, 4}}));
}

TEST_F(StructureSOTest, ABadRowOrAKeyGivenTwiceKeepsTheTableAsItWas)
{
    // A good row with one price comes first. The refused rows carry no prices, so a price count of
    // 1 shows that the old row is still there.
    ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([{"Name": "HOUSE", "Level": 1, "WOOD": 5}])")));
    // In the first case both rows are readable by themselves; they fail as a pair, because the key
    // made of name and level, HOUSE_1, has to be unique.
    const struct {
        const char* name;
        const char* rows;
        const char* report;
    } cases[] = {
        {"a key twice", R"([{"Name": "HOUSE", "Level": 1}, {"Name": "HOUSE", "Level": 1}])", "HOUSE_1 is given twice"},
        {"a level that is no number", R"([{"Name": "HOUSE", "Level": "one"}])", "row 1, column \"Level\""},
        {"a production time that is no number", R"([{"Name": "HOUSE", "Level": 1, "ProdTime": "soon"}])",
         "row 1, column \"ProdTime\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(mTable.DoSomethingWithTheData(json::parse(c.rows)));
        EXPECT_TRUE(log.contains(c.report));
        ASSERT_EQ(mTable.listOfStuctures.size(), 1u);
        EXPECT_EQ(mTable.listOfStuctures[0].listOfResourcesPrices.size(), 1u);
    }
}

TEST_F(StructureSOTest, ScansByNameAndByUnlockLevel)
{
    LogCapture log;
    // With no rows the lookup logs and returns a blank row of level 0 instead of failing.
    EXPECT_EQ(mTable.getArtificialStructureStruct(Name::HOUSE).level, 0);
    EXPECT_TRUE(log.contains("The structure table is empty")) << "a failed load leaves it empty";

    ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
        {"Name": "HOUSE", "Level": 1, "Unlock": 1, "WOOD": 5},
        {"Name": "HOUSE", "Level": 2, "Unlock": 2, "WOOD": 5},
        {"Name": "SCHOOL", "MenuGroup": "SCIENCE", "Level": 1, "Unlock": 2, "WOOD": 5}])")));
    EXPECT_EQ(mTable.getArtificialStructureStruct(Name::SCHOOL).structureName, Name::SCHOOL);
    EXPECT_EQ(mTable.getArtificialStructureStruct(Name::HOUSE).level, 1) << "the first row of the name";
    // A name that is absent gives the first row, so a caller has to compare structureName to know
    // whether it was found.
    EXPECT_EQ(mTable.getArtificialStructureStruct(Name::LASER).structureName, Name::HOUSE) << "none: row 0";

    // The unlock level is matched exactly, not as an upper limit: the HOUSE row with Unlock 1 is
    // not in the list.
    const auto atTwo = mTable.getListOfStructureUnlockedForLevel(2);
    ASSERT_EQ(atTwo.size(), 2u);
    EXPECT_EQ(atTwo[0].structureName, Name::HOUSE);
    EXPECT_EQ(atTwo[1].structureName, Name::SCHOOL);
    EXPECT_TRUE(mTable.getListOfStructureUnlockedForLevel(7).empty());
}

TEST(StructureSOScore, TheScoreOfAPriceListIsRoundedResourceByResource)
{
    const ResourceSO table = scores();
    const StructureSO structures(&table);
    EXPECT_EQ(structures.getScoreValue({Resource(Type::WOOD, 9)}), 0) << "9 x 1 / 10";
    // Two entries of 9 wood are scored apart and give 0 + 0; added up first they would give 18 /
    // 10 = 1.
    EXPECT_EQ(structures.getScoreValue({Resource(Type::WOOD, 9), Resource(Type::WOOD, 9)}), 0);
    EXPECT_EQ(structures.getScoreValue({Resource(Type::STONE, 4), Resource(Type::IRON, 3)}), 1 + 2);
    // One such entry comes to seven tenths of the largest quantity, which still fits an int, so it
    // takes several to push the sum past the limit.
    const std::vector<Resource> hoard(4, Resource(Type::IRON, Constants::RESSOURCE_QUANTITY_MAX));
    EXPECT_EQ(structures.getScoreValue(hoard), std::numeric_limits<int>::max()) << "kept within an int, not wrapped";
    EXPECT_EQ(StructureSO().getScoreValue({Resource(Type::IRON, 100)}), 0) << "no resource table, no score";
}

TEST(StructureSOScore, AddingIntoATargetMergesByTypeAndNeverKeepsTheSource)
{
    std::vector<Resource> target{Resource(Type::WOOD, 2)};
    const Resource stone(Type::STONE, 3);
    // Wood is already there, so 2 + 5 = 7 goes into its entry; stone is new and is appended as a
    // copy. The third call raises that copy to the maximum, and the source keeping its 3 shows
    // that the two are separate.
    StructureSO::AddResourceToTarget(Resource(Type::WOOD, 5), target);
    StructureSO::AddResourceToTarget(stone, target);
    StructureSO::AddResourceToTarget(Resource(Type::STONE, Constants::RESSOURCE_QUANTITY_MAX), target);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target[0].Quantity(), 7);
    EXPECT_EQ(target[1].Quantity(), Constants::RESSOURCE_QUANTITY_MAX) << "through the clamping setter";
    EXPECT_EQ(stone.Quantity(), 3) << "the source itself is not in the list";
}

TEST_F(StructureSOTest, ANumberOutsideItsColumnsRangeIsHeldInItAndSaid)
{
    // The range is applied before the number is narrowed to an int or turned into ticks: level
    // 3000000000 would not fit a 32-bit int, and 3600 s at 10 ticks a second gives 36000. Text
    // such as "3e8" is read as a number and gets the same treatment.
    const struct {
        const char* name;
        const char* rows;
        const char* report;
        int prodTime;
    } cases[] = {
        {"a production time of 41e9 s", R"([{"Name": "HOUSE", "Level": 1, "ProdTime": 41e9}])",
         "row 1, column \"ProdTime\": 41000000000 is outside 0 to 3600; read as 3600", 36000},
        {"as text", R"([{"Name": "HOUSE", "Level": 1, "ProdTime": "3e8"}])",
         "column \"ProdTime\": 300000000 is outside 0 to 3600", 36000},
        {"negative", R"([{"Name": "HOUSE", "Level": 1, "ProdTime": -3e8}])",
         "column \"ProdTime\": -300000000 is outside 0 to 3600; read as 0", 0},
        {"a level past an int", R"([{"Name": "HOUSE", "Level": 3000000000, "ProdTime": 0.25}])",
         "row 1, column \"Level\": 3000000000 is outside 1 to 100; read as 100", 2},
        {"a worker count below an int", R"([{"Name": "HOUSE", "Level": 1, "Worker": -3000000000, "ProdTime": 1}])",
         "column \"Worker\": -3000000000 is outside 0 to 1000; read as 0", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // An out-of-range number does not refuse the import. The same table serves all the cases,
        // and each import replaces the row of the one before.
        EXPECT_TRUE(mTable.DoSomethingWithTheData(json::parse(c.rows)));
        EXPECT_TRUE(log.contains(c.report)) << (log.entries().empty() ? "" : log.entries().front().message);
        ASSERT_EQ(mTable.listOfStuctures.size(), 1u);
        EXPECT_EQ(mTable.listOfStuctures[0].prodTime, c.prodTime);
    }
}

TEST_F(StructureSOTest, ALongButHoldableProductionTimeReadsInWholeTicks)
{
    ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([{"Name": "HOUSE", "Level": 1, "ProdTime": 3600},
                                                              {"Name": "HOUSE", "Level": 2, "ProdTime": 0.25}])")));
    // 3600 is the upper limit itself and passes unchanged, 3600 x 10 = 36000; 0.25 x 10 = 2.5
    // loses its fraction.
    EXPECT_EQ(mTable.listOfStuctures[0].prodTime, 36000);
    EXPECT_EQ(mTable.listOfStuctures[1].prodTime, 2) << "truncated";
}
