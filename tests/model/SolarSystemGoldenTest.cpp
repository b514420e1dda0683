// One seed gives one system: two scenarios on two seeds each, described in full after the first planet's set-up,
// against the descriptions stored beside this file. A change to the order of the random draws changes them.
// ORBOLITH_UPDATE_GOLDEN=1 writes the descriptions again (then read the diff before committing it).

#include "SolarSystemFixture.h"

#include "game/GameManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using systemtest::SCENARIO;

std::filesystem::path goldenFile(const std::string& pName)
{
    return std::filesystem::path(ORBOLITH_TEST_ASSETS).parent_path() / "tests" / "model" / "golden" / (pName + ".txt");
}

class SolarSystemGoldenTest : public systemtest::SolarSystemFixture {
protected:
    // The system of a new game with its first planet set up: the player's species, the starting ship, the
    // rival factions.
    static std::string newGameDescribed(SCENARIO pScenario, std::uint32_t pSeed)
    {
        SolarSystem& system = newSystem(pScenario, pSeed);
        Planet& first = *system.planets.front();
        const Scenario* scenario = game().CurrentVictoryScenario();
        first.setAvailableCivType(scenario->startCivType != Constants::CIV_TYPES::NONE ? scenario->startCivType
                                                                                       : Constants::CIV_TYPES::BEAR);
        GameManager::Instance->StartNewGame();
        GameManager::Instance->InitFirstPlanet(first);
        return systemtest::describe(system, game());
    }
};

}  // namespace

TEST_F(SolarSystemGoldenTest, OneSeedGivesTheStoredSystem)
{
    struct Case {
        const char* name;
        SCENARIO scenario;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {"classic_seed_7", SCENARIO::CLASSIC, 7},
        {"classic_seed_2026", SCENARIO::CLASSIC, 2026},
        {"explorer_seed_7", SCENARIO::MISSION_EXPLORER, 7},
        {"explorer_seed_2026", SCENARIO::MISSION_EXPLORER, 2026},
    };
    const bool update = std::getenv("ORBOLITH_UPDATE_GOLDEN") != nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string described = newGameDescribed(c.scenario, c.seed);
        if (update) {
            std::ofstream(goldenFile(c.name), std::ios::binary) << described;
        }
        std::ifstream stored(goldenFile(c.name), std::ios::binary);
        ASSERT_TRUE(stored) << goldenFile(c.name) << " is missing";
        std::ostringstream expected;
        expected << stored.rdbuf();
        EXPECT_EQ(described, expected.str());
    }
}

TEST_F(SolarSystemGoldenTest, TheSameSeedTwiceGivesTheSameSystemAndAnotherSeedAnother)
{
    const std::string first = newGameDescribed(SCENARIO::BUILDER, 99);
    EXPECT_EQ(newGameDescribed(SCENARIO::BUILDER, 99), first);
    EXPECT_NE(newGameDescribed(SCENARIO::BUILDER, 100), first);
}
