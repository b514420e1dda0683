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
// The seeds, of five, on which a faction must have met the player within the year.
constexpr int MOST_SEEDS = 4;

struct Year {
    ScriptedPlayer::Outcome outcome;
    driver::ScriptedDiplomacy::Census rivals;
};

Year playAYear(SCENARIO pScenario, std::uint32_t pSeed)
{
    GameDriver run(pSeed);
    ScriptedPlayer player(run);
    Year year;
    // The whole year, past a victory on the way.
    year.outcome = player.playThrough(pScenario, YEAR);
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
           std::to_string(r.colonised) + " attacks " + std::to_string(r.attacks) + " shots " +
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

bool hasOption(SCENARIO pScenario, Constants::VICTORY_OPTION pOption)
{
    const GameDriver tables;
    return ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario)->hasVictoryOption(pOption);
}

class FactionYearTest : public testing::TestWithParam<SCENARIO> {};

// Over the five seeds: a faction meets the player in most games, trades are offered and paid, the factions take
// free planets; where the scenario may be won by war they fire on the player, and in the war mission the
// script's war destroys planets of theirs and rivals leave; where it asks for allies the script's courting wins a
// game.
TEST_P(FactionYearTest, TheRivalsMeetTradeAndGrowInAYearOfPlay)
{
    const SCENARIO scenario = GetParam();
    if (!hasFactions(scenario)) {
        GTEST_SKIP() << Constants::toName(scenario) << " has no rival faction";
    }
    int gamesWithAMeeting = 0;
    driver::ScriptedDiplomacy::Census sum;
    int wonByAllies = 0;
    for (const std::uint32_t seed : SEEDS) {
        const Year year = playAYear(scenario, seed);
        SCOPED_TRACE(row(scenario, seed, year));
        std::cout << row(scenario, seed, year) << "\n";
        EXPECT_TRUE(year.outcome.broken.empty());
        const auto& rivals = year.rivals;
        gamesWithAMeeting += rivals.met > 0 ? 1 : 0;
        sum.offers += rivals.offers;
        sum.accepted += rivals.accepted;
        sum.colonised += rivals.colonised;
        sum.attacks += rivals.attacks;
        sum.salvos += rivals.salvos;
        sum.planetsDestroyed += rivals.planetsDestroyed;
        sum.factionsGone += rivals.factionsGone;
        wonByAllies += year.outcome.won && rivals.allies > 0 ? 1 : 0;
    }
    EXPECT_GE(gamesWithAMeeting, MOST_SEEDS);
    EXPECT_GT(sum.offers, 0);
    EXPECT_GT(sum.accepted, 0);
    EXPECT_GT(sum.colonised, 0);
    if (hasOption(scenario, Constants::VICTORY_OPTION::DESTRUCTOR)) {
        EXPECT_GT(sum.attacks, 0);
    }
    // The war mission, won by no other option: the script's war reaches the factions' planets within the year,
    // and factions hit or left without a planet leave once their notice is confirmed.
    if (scenario == SCENARIO::MISSION_TOTAL_WAR) {
        EXPECT_GT(sum.salvos, 0);
        EXPECT_GT(sum.planetsDestroyed, 0);
        EXPECT_GT(sum.factionsGone, 0);
    }
    if (hasOption(scenario, Constants::VICTORY_OPTION::ALLY)) {
        EXPECT_GT(wonByAllies, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, FactionYearTest, testing::ValuesIn(scenariosWithFactions()),
                         [](const testing::TestParamInfo<SCENARIO>& pInfo) {
                             return std::string(Constants::toName(pInfo.param));
                         });

}  // namespace
