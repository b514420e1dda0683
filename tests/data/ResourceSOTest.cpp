/*
 * Feeds hand-made worksheets to the resource table and checks its import, which ties each row to a
 * type by position, and its exchange of one type's units for another's. The import tests start
 * from a good sheet, damage copies of it and expect a refusal that leaves the earlier content in
 * place. The exchange test writes scores straight into the table's list, so it does not depend on
 * the import.
 */
#include "data/ResourceSO.h"

#include "model/Resource.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using Type = Constants::RESOURCE_TYPES;
using State = Constants::RESOURCE_STATES;

namespace {

// A row per type in type order, each worth its number + 1, water liquid.
json everyType()
{
    auto rows = json::array();
    for (int t = 0; t < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++t) {
        const auto type = static_cast<Type>(t);
        rows.push_back({{"Name", Constants::toName(type)},
                        {"State", type == Type::WATER ? "LIQUID" : "SOLID"},
                        {"ScoreValue", t + 1}});
    }
    return rows;
}

}  // namespace

TEST(ResourceSOImport, RowTIsTypeTWithItsScoreAndState)
{
    ResourceSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(everyType()));
    // STONE is type 1, so its row is worth 1 + 1 = 2.
    EXPECT_EQ(table.getResourcesScoreValue(Type::STONE), 2);
    EXPECT_EQ(table.getResourcesState(Type::WATER), State::LIQUID);
    EXPECT_EQ(table.MaxScoreValue(), Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES);
}

TEST(ResourceSOImport, AWorksheetThatBreaksThePositionalOrderIsRefused)
{
    ResourceSO table;
    // The good import comes first, since the loop below reads STONE's 2 to prove that a refused
    // sheet changed nothing.
    ASSERT_TRUE(table.DoSomethingWithTheData(everyType()));
    auto swapped = everyType();
    // Every name stays valid and only the order is wrong, so a check of the names alone would let
    // this sheet through.
    std::swap(swapped[1], swapped[2]);
    auto shorter = everyType();
    shorter.erase(shorter.size() - 1);
    auto misspelt = everyType();
    misspelt[3]["Name"] = "Gold";
    auto stateless = everyType();
    stateless[0].erase("State");
    const struct {
        const char* name;
        json rows;
        const char* report;
    } cases[] = {
        {"two types swapped", swapped, "the row of STONE is expected here"},
        {"the last type missing", shorter, "32 rows for 33 resource types"},
        {"a name in another case", misspelt, "the row of GOLD is expected here"},
        {"a row without its state", stateless, "row 1, column \"State\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(table.DoSomethingWithTheData(c.rows));
        EXPECT_TRUE(log.contains(c.report));
        EXPECT_EQ(table.getResourcesScoreValue(Type::STONE), 2) << "the table stays as it was";
    }
}

TEST(ResourceSOEquivalent, HowManyUnitsOfOneTypeAreWorthAnother)
{
    ResourceSO table;
    // The {} entries keep their default score, which is what makes STONE worthless in the second
    // case.
    table.listOfResourceStruct.assign(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, {});
    table.listOfResourceStruct[static_cast<std::size_t>(Type::WOOD)].scoreValue = 3;
    table.listOfResourceStruct[static_cast<std::size_t>(Type::IRON)].scoreValue = 4;
    table.listOfResourceStruct[static_cast<std::size_t>(Type::GOLD)].scoreValue = -4;
    // The result is the first quantity times its score, divided by the second score; the second
    // quantity, such as the 99, plays no part. In the last case the product is 999999999 x 4 =
    // 3999999996, beyond a signed 32-bit int, though a third of it fits again.
    const struct {
        const char* name;
        Resource from;
        Resource to;
        int units;
    } cases[] = {
        {"10 x 3 / 4, truncated", Resource(Type::WOOD, 10), Resource(Type::IRON, 99), 7},
        {"a worthless type is worth nothing", Resource(Type::WOOD, 10), Resource(Type::STONE, 1), 0},
        {"a negative worth is nothing", Resource(Type::GOLD, 10), Resource(Type::IRON, 1), 0},
        {"a negative divisor is none", Resource(Type::WOOD, 10), Resource(Type::GOLD, 1), 0},
        {"no overflow", Resource(Type::IRON, Constants::RESSOURCE_QUANTITY_MAX), Resource(Type::WOOD, 1), 1333333332},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.getQuantityEquivalent(c.from, c.to), c.units);
    }
}
