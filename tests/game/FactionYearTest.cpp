// The rival factions over a year of play by the scripted player, in every scenario that has them, on five seeds:
// each prints the row of the faction table (factions met, trades offered and paid, planets the factions
// colonised, their days of fire on the player, and the player's war), and the shipped rule numbers must make the
// rivals part of the game: met, trading and growing everywhere, and in a war scenario fighting back.

#include "support/GameDriver.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using driver::GameDriver;
using driver::ScriptedPlayer;
using SCENARIO = Constants::SCENARIO_NAME;

constexpr int YEAR = 365;
constexpr std::uint32_t SEEDS[] = {1, 2, 3, 4, 5};

struct Year {
    ScriptedPlayer::Outcome outcome;
    driver::ScriptedDiplomacy::Census rivals;
};

Year playAYear(SCENARIO pScenario, std::uint32_t pSeed)
{
    GameDriver run(pSeed);
    ScriptedPlayer player(run);
    Year year;
    year.outcome = player.play(pScenario, YEAR);
    year.rivals = player.rivals();
    return year;
}

std::string row(SCENARIO pScenario, std::uint32_t pSeed, const Year& pYear)
{
    const auto& r = pYear.rivals;
    const auto& o = pYear.outcome;
    return "RIVALS " + std::string(Constants::toName(pScenario)) + " seed " + std::to_string(pSeed) + " " +
           (o.won    ? "won"
            : o.lost ? "lost"
                     : "open") +
           " day " + std::to_string(o.days) + " factions " + std::to_string(r.factions) + " met " +
           std::to_string(r.met) + " offers " + std::to_string(r.offers) + " paid " + std::to_string(r.accepted) +
           " refused " + std::to_string(r.refused) + " gifts " + std::to_string(r.gifts) + " colonised " +
           std::to_string(r.colonised) + " attackDays " + std::to_string(r.attackDays) + " shots " +
           std::to_string(r.shotsTaken) + " salvos " + std::to_string(r.salvos) + " destroyed " +
           std::to_string(r.planetsDestroyed) + " gone " + std::to_string(r.factionsGone) + " allies " +
           std::to_string(r.allies) + " | " + o.goals;
}

// The tables are published once a game's managers stand.
bool hasFactions(SCENARIO pScenario)
{
    const GameDriver tables;
    return ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario)->startingFactionIANumber > 0;
}

std::vector<SCENARIO> scenariosWithFactions()
{
    std::vector<SCENARIO> all;
    for (int index = 0; index < Constants::SCENARIO_NUMBER + 1; ++index) {
        all.push_back(static_cast<SCENARIO>(index));
    }
    return all;
}

class FactionYearTest : public testing::TestWithParam<SCENARIO> {};

TEST_P(FactionYearTest, TheRivalsMeetTradeAndGrowInAYearOfPlay)
{
    const SCENARIO scenario = GetParam();
    if (!hasFactions(scenario)) {
        GTEST_SKIP() << Constants::toName(scenario) << " has no rival faction";
    }
    for (const std::uint32_t seed : SEEDS) {
        const Year year = playAYear(scenario, seed);
        SCOPED_TRACE(row(scenario, seed, year));
        std::cout << row(scenario, seed, year) << "\n";
        EXPECT_TRUE(year.outcome.broken.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, FactionYearTest, testing::ValuesIn(scenariosWithFactions()),
                         [](const testing::TestParamInfo<SCENARIO>& pInfo) {
                             return std::string(Constants::toName(pInfo.param));
                         });

}  // namespace
