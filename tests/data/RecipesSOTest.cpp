/*
 * Loads a small recipe table from JSON rows and queries it by recipe name, by building and by
 * unlock level. The fixture loads four good rows before each test; the tests then read them back,
 * ask for things that are not there, or try a bad load on top and check that the four rows remain.
 * Rows keep their order in the table, and some results depend on it.
 */
#include "data/RecipesSO.h"

#include "model/Recipe.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using Name = Constants::STRUCTURE_NAMES;
using Rec = Constants::RECIPE_NAMES;
using Type = Constants::RESOURCE_TYPES;

namespace {

class RecipesSOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: REC_CULTURE_1 comes first and is what a failed lookup returns, while
        // REC_PAPER stands between the farm's recipes so that picking by building has a row to
        // leave out.
        ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
            {"Name": "REC_CULTURE_1", "StructureName": "BASIC_FARM", "OutResources": "2 FOOD", "UnlockLevel": 1,
             "isDefault": "True"},
            {"Name": "REC_CULTURE_2", "StructureName": "BASIC_FARM", "InResources": "1 WATER",
             "OutResources": "4 FOOD+1 TREE_SEED", "UnlockLevel": 2},
            {"Name": "REC_PAPER", "StructureName": "PRESS", "InResources": "2 WOOD", "OutResources": "1 PAPER",
             "UnlockLevel": 1},
            {"Name": "REC_CULTURE_3", "StructureName": "BASIC_FARM", "InResources": "1 FERTILIZER",
             "OutResources": "6 FOOD", "UnlockLevel": 3}
        ])")));
    }

    RecipesSO mTable;
};

// Reduces recipes to their names, in order, so a comparison also tells whether the table's order
// was kept.
std::vector<Rec> namesOf(const std::vector<Recipe>& pRecipes)
{
    std::vector<Rec> names;
    for (const auto& recipe : pRecipes) {
        names.push_back(recipe.getName());
    }
    return names;
}

}  // namespace

TEST_F(RecipesSOTest, ARowIsReadWithItsListsAndFlags)
{
    const auto culture = mTable.getRecipStructFromName(Rec::REC_CULTURE_2);
    EXPECT_EQ(culture.structureName, Name::BASIC_FARM);
    ASSERT_EQ(culture.inResources.size(), 1u);
    EXPECT_EQ(culture.inResources[0].PrimaryType(), Type::WATER);
    // "4 FOOD+1 TREE_SEED" is cut at the plus sign into two resources, in the order written.
    ASSERT_EQ(culture.outResources.size(), 2u);
    EXPECT_EQ(culture.outResources[1].PrimaryType(), Type::TREE_SEED);
    EXPECT_EQ(culture.unlockLevel, 2);
    // The row has no isDefault column, which reads as false.
    EXPECT_FALSE(culture.isDefault);
    const auto first = mTable.getRecipStructFromName(Rec::REC_CULTURE_1);
    EXPECT_TRUE(first.inResources.empty()) << "no InResources: a recipe that costs nothing";
    EXPECT_TRUE(first.isDefault);
}

TEST_F(RecipesSOTest, AMissingRecipeIsLoggedAndGivesTheFirstRow)
{
    LogCapture log;
    // The caller always gets a recipe, so a wrong name shows only in the log and as the first
    // row's data.
    EXPECT_EQ(mTable.getRecipStructFromName(Rec::REC_SYNTHESIS_2).name, Rec::REC_CULTURE_1);
    EXPECT_TRUE(log.contains("Y a pas de recette REC_SYNTHESIS_2"));
    // With no first row to fall back on, the result is a recipe without products.
    EXPECT_EQ(RecipesSO().getRecipStructFromName(Rec::REC_PAPER).outResources.size(), 0u) << "empty table";
}

TEST_F(RecipesSOTest, ABuildingsRecipesAndProductsFollowTheTableAndItsLevel)
{
    EXPECT_EQ(namesOf(mTable.getListOfRecipesForStructure(Name::BASIC_FARM)),
              (std::vector<Rec>{Rec::REC_CULTURE_1, Rec::REC_CULTURE_2, Rec::REC_CULTURE_3}));
    // Level 1 opens only the first of the three: the others need levels 2 and 3.
    EXPECT_EQ(namesOf(mTable.getListOfRecipesUnlockedForStructure(Name::BASIC_FARM, 1)),
              (std::vector<Rec>{Rec::REC_CULTURE_1}));
    EXPECT_TRUE(mTable.getListOfRecipesForStructure(Name::HOUSE).empty());
    // TREE_SEED, the second product of REC_CULTURE_2, is not in the result although level 3 opens
    // that recipe.
    EXPECT_EQ(mTable.getListOfResourceTypeProductForStructure(Name::BASIC_FARM, 3), (std::vector<Type>{Type::FOOD}))
        << "three recipes making food give food once";
    // The press's one recipe opens at level 1, so level 0 gives nothing.
    EXPECT_TRUE(mTable.getListOfResourceTypeProductForStructure(Name::PRESS, 0).empty());
}

TEST_F(RecipesSOTest, ARowWithoutItsProductsKeepsTheRecipesAsTheyWere)
{
    const struct {
        const char* name;
        const char* rows;
        const char* report;
    } cases[] = {
        {"no OutResources", R"([{"Name": "REC_SAND", "StructureName": "PRESS"}])", "column \"OutResources\""},
        {"no StructureName", R"([{"Name": "REC_SAND", "OutResources": "1 SAND"}])", "column \"StructureName\""},
        {"an item without a type", R"([{"Name": "REC_SAND", "StructureName": "PRESS", "OutResources": "1"}])",
         "needs a quantity and a resource name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(mTable.DoSomethingWithTheData(json::parse(c.rows)));
        EXPECT_TRUE(log.contains(c.report));
        // The same table goes through the three refusals, so one row kept by mistake would make it
        // 5.
        EXPECT_EQ(mTable.listOfRecipeStruct.size(), 4u);
    }
}
