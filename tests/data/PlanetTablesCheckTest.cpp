/*
 * Checks rules that span several tables: presets, grounds, deposits, scenarios and texts must
 * agree with each other. Each test loads the shipped tables, which have to be free of faults, and
 * then damages its own copy in memory to see the matching message appear. That clean start is what
 * makes an exact count of faults meaningful.
 */
#include "data/PlanetTablesCheck.h"

#include "data/GameDataAssets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Looks for a part of a message, so a test need not repeat its full wording.
bool mentions(const std::vector<std::string>& pFaults, const std::string& pText)
{
    return std::ranges::any_of(pFaults,
                               [&pText](const std::string& pFault) { return pFault.find(pText) != std::string::npos; });
}

class PlanetTablesCheckTest : public ::testing::Test {
protected:
    // Loading again for each test keeps the edits of one from reaching the next.
    void SetUp() override { ASSERT_TRUE(assets.loadShippedTables()); }
    GameDataAssets assets;
};

}  // namespace

TEST_F(PlanetTablesCheckTest, TheShippedTablesMakeSoundPlanets)
{
    // Comparing with an empty list, instead of asking for emptiness, prints the faults when the
    // test fails.
    EXPECT_EQ(PlanetTablesCheck::faults(assets), std::vector<std::string>{});
}

TEST_F(PlanetTablesCheckTest, AFirstPlanetWithoutForestsAGroundOfNothingToDigAndMissingPresets)
{
    auto& presets = assets.planetMatriceSo->listOfPLanetMatriceStruct;
    auto temperate = std::ranges::find(presets, Constants::PLANET_MATRICE_TYPE::TEMPERATE,
                                       &PlanetMatriceSO::PlanetMatriceStruct::miniPlanetGraph);
    ASSERT_NE(temperate, presets.end());
    temperate->percentPerGroundType.assign(temperate->percentPerGroundType.size(), 0);
    // All the weight moves to ARTIFICIAL, leaving no ground on which a forest could appear.
    temperate->percentPerGroundType[static_cast<std::size_t>(Constants::GROUND_TYPE::ARTIFICIAL)] = 100;
    std::erase_if(presets, [](const auto& pPreset) {
        return pPreset.miniPlanetGraph == Constants::PLANET_MATRICE_TYPE::ARTIFICIAL ||
               pPreset.miniPlanetGraph == Constants::PLANET_MATRICE_TYPE::TROPICAL;
    });
    assets.biomeSo->listOfBiomeStruct[0].prefResources.push_back(Constants::RESOURCE_TYPES::SCIENCE_UNIT);

    const auto faults = PlanetTablesCheck::faults(assets);
    EXPECT_TRUE(mentions(faults, "the preset " + temperate->name + " may be a first planet, but no forest"));
    EXPECT_TRUE(mentions(faults, "no preset of the kind ARTIFICIAL"));
    EXPECT_TRUE(mentions(faults, "holds SCIENCE_UNIT, which nothing can dig"));
    EXPECT_TRUE(mentions(faults, "the scenario MISSION_HUNT starts on a TROPICAL planet, which no preset makes"));
    // The two removed kinds cost one fault each, by different rules: ARTIFICIAL is required in
    // itself, TROPICAL only because a scenario starts there.
    EXPECT_EQ(faults.size(), 4u);
}

TEST_F(PlanetTablesCheckTest, EveryDepositGroundAndPresetIsShownWithItsTexts)
{
    const auto keys = PlanetTablesCheck::textKeys(assets);
    EXPECT_NE(std::ranges::find(keys, "NAT_FOREST_NAME"), keys.end());
    EXPECT_NE(std::ranges::find(keys, "BIOME_SWAMP_DESC"), keys.end());
    EXPECT_NE(std::ranges::find(keys, "PLANET_TYPE_DESC_ARTIFICIAL"), keys.end());
    // A default preset has the kind NONE, for which the texts have neither a name nor a
    // description.
    assets.planetMatriceSo->listOfPLanetMatriceStruct.emplace_back();
    const auto faults = PlanetTablesCheck::faults(assets);
    EXPECT_TRUE(mentions(faults, "the text key PLANET_TYPE_NONE is in no row"));
    EXPECT_TRUE(mentions(faults, "the text key PLANET_TYPE_DESC_NONE is in no row"));
}
