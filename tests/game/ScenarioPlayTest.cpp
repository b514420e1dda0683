#include "support/GameDriver.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using driver::GameDriver;
using driver::ScriptedPlayer;
using SCENARIO = Constants::SCENARIO_NAME;

// The yardstick a scenario is judged by: its day limit, or twice its rank's base where it has none.
int yardstick(SCENARIO pScenario)
{
    const auto* hub = ScriptableObjectManager::Instance;
    const auto scenario = hub->scenarioSo->getScenario(pScenario);
    return scenario->hasDayLimit() ? scenario->cycle : 2 * scenario->rankTurnBase;
}

std::string joined(const std::vector<std::string>& pLines)
{
    std::string text;
    for (const std::string& line : pLines) {
        text += line + "\n";
    }
    return text;
}

class ScenarioPlayTest : public testing::TestWithParam<SCENARIO> {};

// One seed per scenario, played to its yardstick: the line it prints is the row of the content's table, and the
// invariants hold every day of it.
TEST_P(ScenarioPlayTest, TheScriptedPlayerPlaysTheScenarioKeepingEveryInvariant)
{
    GameDriver run(1);
    ScriptedPlayer player(run);
    const SCENARIO scenario = GetParam();
    const int limit = yardstick(scenario);
    const ScriptedPlayer::Outcome outcome = player.play(scenario, limit);
    EXPECT_TRUE(outcome.broken.empty()) << "day " << outcome.days << ":\n" << joined(outcome.broken);
    std::cout << "scenario " << Constants::toName(scenario) << ": "
              << (outcome.won    ? "won"
                  : outcome.lost ? "lost"
                                 : "open")
              << " on day " << outcome.days << " of " << limit << "; colonies " << outcome.colonies << ", civs "
              << outcome.civs << ", ascension " << outcome.ascension << ", researches " << outcome.researches
              << ", buildings " << outcome.buildings << ", deposits cleared " << outcome.cleared << ", ships "
              << outcome.ships << "; goals " << outcome.goals << "\n";
    RecordProperty("won", outcome.won ? 1 : 0);
    RecordProperty("days", outcome.days);
}

std::vector<SCENARIO> everyScenario()
{
    std::vector<SCENARIO> all;
    for (int index = 0; index < Constants::SCENARIO_NUMBER + 1; ++index) {
        all.push_back(static_cast<SCENARIO>(index));
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, ScenarioPlayTest, testing::ValuesIn(everyScenario()),
                         [](const testing::TestParamInfo<SCENARIO>& pInfo) {
                             return std::string(Constants::toName(pInfo.param));
                         });

}  // namespace

namespace {

// The table is only worth its figures if a seed always plays the same game, and if the script does reach the
// later game: civs bought, research paid, a ship crewed and landed on a planet that becomes a colony.
TEST(ScriptedPlayerTest, ASeedPlaysTheSameGameAndReachesColonies)
{
    const auto playClassic = [] {
        GameDriver run(1);
        ScriptedPlayer player(run);
        return player.play(SCENARIO::CLASSIC, 500);
    };
    const ScriptedPlayer::Outcome first = playClassic();
    const ScriptedPlayer::Outcome second = playClassic();
    EXPECT_TRUE(first.broken.empty()) << joined(first.broken);
    EXPECT_EQ(first.days, second.days);
    EXPECT_EQ(first.civs, second.civs);
    EXPECT_EQ(first.buildings, second.buildings);
    EXPECT_EQ(first.goals, second.goals);
    EXPECT_GT(first.researches, 0);
    EXPECT_GT(first.ships, 0);
    EXPECT_EQ(first.colonies, 1 + first.ships);
}

}  // namespace
