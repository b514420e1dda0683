/*
 * Loads the shipped rule tables afresh for each test and checks that they form a playable economy:
 * levels without gaps, recipes and researches that name real buildings, nothing unreachable or
 * unused, and texts in four languages. Some rules are checked directly on the rows, the others by
 * asking EconomyCheck for its list of faults and expecting it empty. The last test damages the
 * loaded tables in memory and expects the matching faults, which shows that an empty list means
 * something.
 */
#include "data/EconomyCheck.h"

#include "data/GameDataAssets.h"
#include "data/SheetNames.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using Name = Constants::STRUCTURE_NAMES;
using Type = Constants::RESOURCE_TYPES;

namespace {

// The shipped tables, as the game loads them.
class ShippedEconomy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Holds the log messages of the load and is gone when SetUp returns, so a test's own
        // messages are not swallowed.
        engine::LogCapture quiet;
        ASSERT_TRUE(mAssets.loadShippedTables());
    }

    // Matches a part of a fault's text, so the expected strings need neither the whole sentence
    // nor a position in the list.
    static bool contains(const std::vector<std::string>& pFaults, const std::string& pText)
    {
        return std::ranges::any_of(pFaults,
                                   [&](const std::string& pFault) { return pFault.find(pText) != std::string::npos; });
    }

    GameDataAssets mAssets;
};

}  // namespace

TEST_F(ShippedEconomy, EveryBuildingHasARowForEachOfItsLevels)
{
    // Levels are appended in table order and not sorted, so the check below covers the order of
    // the rows as well as their presence.
    std::map<Name, std::vector<int>> levels;
    for (const auto& row : mAssets.structureSo->listOfStuctures) {
        levels[row.structureName].push_back(row.level);
    }
    for (const auto& member : Constants::members<Name>()) {
        // The enum also has members that are not buildings, and these need no rows here.
        if (!SheetNames::isBuilding(member.name)) {
            continue;
        }
        SCOPED_TRACE(std::string(member.name));
        // For a building without rows, operator[] inserts an empty list, which the next assertion
        // then reports.
        const auto& found = levels[member.value];
        ASSERT_FALSE(found.empty());
        ASSERT_LE(found.size(), static_cast<std::size_t>(Constants::STRUCTURE_LEVEL_MAX));
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Index 0 must hold level 1, index 1 level 2 and so on. Levels 1 and 3 would fail at
            // index 1, where 3 is found and 2 expected; a repeated level fails the same way.
            EXPECT_EQ(found[i], static_cast<int>(i) + 1) << "levels 1, 2, 3 in order, so their prices add up";
        }
    }
}

TEST_F(ShippedEconomy, RecipesResearchesAndResourcesNameRealThings)
{
    for (const auto& recipe : mAssets.recipeSo->listOfRecipeStruct) {
        SCOPED_TRACE(std::string(Constants::toName(recipe.name)));
        EXPECT_FALSE(recipe.outResources.empty());
        // Inputs may be empty, unlike outputs, but an entry in either list needs a real type and a
        // positive quantity.
        for (const auto* list : {&recipe.inResources, &recipe.outResources}) {
            for (const auto& resource : *list) {
                EXPECT_NE(resource.PrimaryType(), Type::NONE);
                EXPECT_GT(resource.Quantity(), 0);
            }
        }
        EXPECT_TRUE(SheetNames::isBuilding(Constants::toName(recipe.structureName)));
    }
    for (const auto& research : mAssets.researchSo->listOfResearchStruct) {
        // NONE marks a research tied to no building, so there is no name to check.
        if (research.structureName != Name::NONE) {
            SCOPED_TRACE(std::string(Constants::toName(research.researchType)));
            EXPECT_TRUE(SheetNames::isBuilding(Constants::toName(research.structureName)));
        }
    }
    ASSERT_EQ(mAssets.resourceSo->listOfResourceStruct.size(),
              static_cast<std::size_t>(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES));
    for (const auto& resource : mAssets.resourceSo->listOfResourceStruct) {
        SCOPED_TRACE(std::string(Constants::toName(resource.resourceType)));
        EXPECT_GT(resource.scoreValue, 0) << "trades and loot divide by it";
    }
    EXPECT_TRUE(EconomyCheck::crossReferenceFaults(mAssets).empty());
}

TEST_F(ShippedEconomy, EveryBuildingCanBeReachedFromTheStartAndEveryResourceIsWanted)
{
    // Comparing with an empty list, rather than calling empty(), makes a failure print the faults
    // themselves.
    EXPECT_EQ(EconomyCheck::unreachable(mAssets), std::vector<std::string>{});
    EXPECT_EQ(EconomyCheck::unused(mAssets), std::vector<std::string>{});
}

TEST_F(ShippedEconomy, EveryTextTheRuleTablesNeedIsThereInFourLanguages)
{
    const auto uses = EconomyCheck::textKeysInUse(mAssets);
    // Guards the loop below: if the collection of keys came back empty, the loop would pass
    // without checking a text.
    EXPECT_GT(uses.size(), 250u);
    for (const auto& use : uses) {
        SCOPED_TRACE(use.key + " of " + use.user);
        const auto* row = mAssets.textDataSo->find(use.key);
        // Stops the test here because the following lines dereference the row.
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->en.empty());
        EXPECT_FALSE(row->fr.empty());
        EXPECT_FALSE(row->ru.empty());
        EXPECT_FALSE(row->es.empty());
    }
}

TEST_F(ShippedEconomy, TheCheckFindsABuildingThatCannotBeReached)
{
    auto& rows = mAssets.structureSo->listOfStuctures;
    // find_if returns the first HOUSE row, which is level 1 as long as the levels stand in order.
    // Only that row gets the steel price, yet level 2 must be reported too.
    const auto house = std::ranges::find_if(rows, [](const auto& pRow) { return pRow.structureName == Name::HOUSE; });
    ASSERT_NE(house, rows.end());
    // A hut that asks for steel before any foundry can make it.
    house->listOfResourcesPrices.emplace_back(Type::STEEL, 5);
    // A research that opens a building and is never offered.
    for (auto& research : mAssets.researchSo->listOfResearchStruct) {
        if (research.researchType == Constants::RESEARCH_TYPES::AGRICULTURE) {
            // One past the highest ascension is a level the game never reaches, so the research
            // stays in the table but is never offered.
            research.ascentionUnlock = Constants::ASCENCION_LEVEL_MAX + 1;
        }
    }
    // A type nothing makes any more, and that asteroids only drop once their research comes.
    for (auto& research : mAssets.researchSo->listOfResearchStruct) {
        if (research.researchType == Constants::RESEARCH_TYPES::ASTEROID) {
            research.ascentionUnlock = Constants::ASCENCION_LEVEL_MAX + 1;
        }
    }
    for (auto& recipe : mAssets.recipeSo->listOfRecipeStruct) {
        // Only the ruby outputs go; the recipes and their other outputs stay. Together with the
        // asteroid change above, this closes both sources of the type.
        std::erase_if(recipe.outResources, [](const Resource& pOut) { return pOut.PrimaryType() == Type::RUBY; });
    }

    // The three kinds of damage are judged in one run, so one fault must not hide another.
    const auto faults = EconomyCheck::unreachable(mAssets);
    EXPECT_TRUE(contains(faults, "HOUSE level 1 cannot be paid at ascension 1: no STEEL by then"));
    EXPECT_TRUE(contains(faults, "HOUSE level 2 cannot be paid")) << "a level waits for the one below";
    EXPECT_TRUE(contains(faults, "HYDROPONIC_FARM level 1 waits for a research that is never surely offered"));
    EXPECT_TRUE(contains(faults, "nothing holds or makes RUBY"));
}
