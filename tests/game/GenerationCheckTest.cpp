// Every shipped scenario's system can be generated: its planets named, its first planet landable, its factions
// placed, on twenty seeds. The data check runs three of them and reports what it finds.

#include "game/GenerationCheck.h"

#include "model/SolarSystemFixture.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

using GenerationCheckTest = systemtest::SolarSystemFixture;

// Puts each fault on a line of its own; no faults give an empty text. It serves both as the
// failure message and as the text searched for an expected fault, wherever that stands in the
// list.
std::string joined(const std::vector<std::string>& pLines)
{
    std::string text;
    for (const auto& line : pLines) {
        text += line + "\n";
    }
    return text;
}

}  // namespace

TEST_F(GenerationCheckTest, EveryShippedScenarioGeneratesOnTwentySeeds)
{
    const auto& scenarios = ScriptableObjectManager::Instance->scenarioSo->listOfScenarioStruct;
    // The loop below can only test the scenarios it finds, so a missing one would pass unnoticed
    // without this count against the enum.
    ASSERT_EQ(scenarios.size(), static_cast<std::size_t>(Constants::SCENARIO_NAME_MEMBER_COUNT));
    for (const auto& scenario : scenarios) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::string(Constants::toName(scenario->name)) + " on seed " + std::to_string(seed));
            const auto faults = GenerationCheck::faults(scenario, seed);
            EXPECT_TRUE(faults.empty()) << joined(faults);
            // The system is read after faults has run, because that call generates it and leaves
            // it as the game's current one.
            const SolarSystem& system = *game().CurrentSolarSystem();
            EXPECT_EQ(static_cast<int>(system.factions.size()), scenario->startingFactionIANumber);
            EXPECT_EQ(static_cast<int>(system.planets.size()), scenario->startingNbPlanet);
        }
    }
}

TEST_F(GenerationCheckTest, AScenarioThatCannotBeSetUpIsReported)
{
    struct Case {
        const char* name;
        int planets;
        int factions;
        const char* fault;
    };
    // Each fault is a fragment of the message. In the first row four rivals are asked for with
    // three planets to hold them, so the text ends in "not 4", whatever number was placed.
    const Case cases[] = {
        {"more rivals than planets", 3, 4, "rival factions were placed, not 4"},
        {"no planet", 0, 0, "it asks for 0 planets"},
        {"past the angles", 41, 1, "it asks for 41 planets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy of the classic scenario, so the impossible numbers never reach the
        // shipped table that other readers share.
        auto scenario = std::make_shared<Scenario>(
            *ScriptableObjectManager::Instance->scenarioSo->getScenario(Constants::SCENARIO_NAME::CLASSIC));
        scenario->startingNbPlanet = c.planets;
        scenario->startingFactionIANumber = c.factions;
        engine::LogCapture quiet;
        const auto faults = GenerationCheck::faults(scenario, 1);
        EXPECT_NE(joined(faults).find(c.fault), std::string::npos) << joined(faults);
    }
}

TEST_F(GenerationCheckTest, TheDataCheckGeneratesTheShippedScenariosWithoutAReport)
{
    engine::LogCapture log;
    EXPECT_EQ(GenerationCheck::run(), 0) << log.count(engine::LogLevel::Warning) << " warnings";
    // A result of zero alone could also come from a run that generated nothing; this line shows
    // the scenarios were generated.
    EXPECT_TRUE(log.contains("generated on 3 seeds"));
}
