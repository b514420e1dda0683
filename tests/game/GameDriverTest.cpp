#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using driver::GameDriver;
using RES = Constants::RESOURCE_TYPES;

std::string joined(const std::vector<std::string>& pLines)
{
    std::string text;
    for (const std::string& line : pLines) {
        text += line + "\n";
    }
    return text;
}

std::vector<int> stockOf(const GameInfo& pGame)
{
    std::vector<int> quantities;
    for (const Resource& held : pGame.allResources.PrimaryResources()) {
        quantities.push_back(held.Quantity());
    }
    return quantities;
}

}  // namespace

TEST(GameDriverTest, ANewGameLandsTheStartingShipWithItsCivsAndRunsTheClock)
{
    GameDriver run(3);
    run.newGame();
    const Planet& planet = run.firstPlanet();
    const Slot& landing = *planet.slots[static_cast<std::size_t>(run.game().starshipSlotIndex)];
    ASSERT_TRUE(landing.hasStructure());
    EXPECT_EQ(landing.structure->getName(), Constants::STRUCTURE_NAMES::SHIP);
    EXPECT_TRUE(landing.structure->IsActive());
    EXPECT_EQ(run.controller().starshipStructure, nullptr);
    EXPECT_GE(planet.listOfCiv.size(), 2u);
    EXPECT_EQ(run.game().nbCiv, static_cast<int>(planet.listOfCiv.size()));
    EXPECT_TRUE(run.game().isColonized(planet));
    EXPECT_TRUE(run.brokenInvariants().empty()) << joined(run.brokenInvariants());
    run.tick(5);
    EXPECT_EQ(run.game().time, 5u);
}

// The opening a new player plays: the starting civs on a forest and a farm, a house following. A hundred days
// later the stock has moved, the house stands, and the world still holds together.
TEST(GameDriverTest, AHundredSeededDaysOfTheOpeningKeepEveryInvariant)
{
    GameDriver run(17);
    run.newGame();
    const std::vector<int> start = stockOf(run.game());
    for (int day = 0; day < 100; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        run.playOpeningDay();
        run.days(1);
        const std::vector<std::string> broken = run.brokenInvariants();
        ASSERT_TRUE(broken.empty()) << joined(broken);
    }
    EXPECT_EQ(run.game().nbDaysElapsed, 100);
    EXPECT_TRUE(run.houseBuilt());
    // The farm feeds the settlers: nobody starved.
    EXPECT_EQ(run.game().nbCiv, static_cast<int>(run.firstPlanet().listOfCiv.size()));
    EXPECT_GE(run.game().nbCiv, 2);
    EXPECT_NE(stockOf(run.game()), start);
    EXPECT_GT(run.game().allResources.getResourceQuantity(RES::WOOD), 0);
}

TEST(GameDriverTest, TheSameSeedPlaysTheSameGame)
{
    std::vector<int> stocks[2];
    for (std::vector<int>& stock : stocks) {
        GameDriver run(29);
        run.newGame();
        for (int day = 0; day < 30; ++day) {
            run.playOpeningDay();
            run.days(1);
        }
        stock = stockOf(run.game());
    }
    EXPECT_EQ(stocks[0], stocks[1]);
}

TEST(GameDriverTest, AMidGameWorldRunsWithEverySlotWorked)
{
    GameDriver run(5);
    run.midGame(3);
    EXPECT_EQ(run.game().colonizedPlanets.size(), 3u);
    // Its first planet is the hand-built one whatever the seed drew: the ship on the landing slot, a forest beside.
    EXPECT_EQ(run.game().starshipSlotIndex, GameDriver::LANDING_SLOT);
    EXPECT_EQ(run.firstPlanet().slots[GameDriver::LANDING_SLOT + 1]->structureName,
              Constants::STRUCTURE_NAMES::NAT_FOREST);
    EXPECT_TRUE(run.brokenInvariants().empty()) << joined(run.brokenInvariants());
    run.days(3);
    EXPECT_TRUE(run.brokenInvariants().empty()) << joined(run.brokenInvariants());
}

// A year of the mid-game world with its five factions, the player paying or refusing every offer as it comes:
// satisfactions stay in bounds, no task outlives its faction, no faction holds a player's planet, and the
// factions did live: they levelled up and traded.
TEST(GameDriverTest, AYearOfTheMidGameWithFactionsKeepsEveryInvariant)
{
    GameDriver run(11);
    run.midGame(3);
    ASSERT_EQ(run.game().CurrentSolarSystem()->factions.size(), 5u);
    int offersAnswered = 0;
    for (int day = 0; day < 365; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        offersAnswered += run.tasks().hasATaskToDisplayed() ? 1 : 0;
        run.answerOffers();
        run.days(1);
        const std::vector<std::string> broken = run.brokenInvariants();
        ASSERT_TRUE(broken.empty()) << joined(broken);
    }
    EXPECT_GT(offersAnswered, 5);
    for (const auto& faction : run.game().CurrentSolarSystem()->factions) {
        EXPECT_GT(faction->level, 1) << Constants::toName(faction->civType);
    }
}

// New games generated as the title makes them, played forward with the opening: every scenario's start holds.
TEST(GameDriverTest, GeneratedGamesPlayedForwardKeepEveryInvariant)
{
    using SCENARIO = Constants::SCENARIO_NAME;
    const SCENARIO scenarios[] = {SCENARIO::TUTORIAL, SCENARIO::CLASSIC, SCENARIO::MISSION_EXPLORER,
                                  SCENARIO::MISSION_SURVIVOR, SCENARIO::MISSION_TOTAL_WAR};
    for (const SCENARIO scenario : scenarios) {
        for (const std::uint32_t seed : {4u, 40u}) {
            SCOPED_TRACE(std::string(Constants::toName(scenario)) + " on seed " + std::to_string(seed));
            GameDriver run(seed);
            run.generatedGame(scenario, 20);
            EXPECT_EQ(run.game().nbDaysElapsed, 20);
            EXPECT_EQ(static_cast<int>(run.game().CurrentSolarSystem()->planets.size()),
                      run.game().CurrentVictoryScenario()->startingNbPlanet);
            EXPECT_GE(run.game().CurrentSolarSystem()->interestPoints.size(), 1u);
            EXPECT_TRUE(run.brokenInvariants().empty()) << joined(run.brokenInvariants());
        }
    }
}
