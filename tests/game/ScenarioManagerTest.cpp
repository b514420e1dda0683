/*
 * Plays real games up to a victory and checks when it is told, by which option and how often. A
 * table gives each victory option an arm, which sets the threshold from the running game, and a
 * step, which makes one real change. Two tests walk that table, one with the option alone and one
 * with all the others in its place. The remaining tests set up scenarios by hand for empty lists,
 * zero thresholds, switched-off structures and repeated victories. A threshold has to be set
 * before the change, since it is the change that runs the check.
 */
#include "game/ScenarioManager.h"

#include "VictoryGame.h"
#include "game/ScoreManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;
using TAG = Constants::PLANET_TAGS;
using VO = Constants::VICTORY_OPTION;
using EV = EventManager::EVENT_TYPE;

// One victory option: arm sets its threshold from the game as it stands, each step is one real change of the
// watched quantity; the threshold is met at the last step and not before.
struct VictoryRow {
    const char* name;
    VO option;
    // The step that must win is the one numbered steps - 1, so this has to agree with the distance
    // arm sets.
    int steps;
    // Thresholds are mostly set as the current value plus two, so a row does not depend on what a
    // new game starts with.
    std::function<void(VictoryGame&)> arm;
    // Gets the step's number from 0, which some rows use to pick a different planet, faction or
    // research each time.
    std::function<void(VictoryGame&, int)> step;
};

const std::vector<VictoryRow>& victoryRows()
{
    // Built on the first call and kept, so the reference handed out stays valid for both tests.
    static const std::vector<VictoryRow> rows = {
        {"DESTRUCTOR: the last faction abandoned", VO::DESTRUCTOR, 2,
         [](VictoryGame& pGame) {
             // This option has no threshold to set. Two factions make the first abandonment fall
             // one short and the second leave none.
             pGame.run.addFaction(Constants::CIV_TYPES::LION);
             pGame.run.addFaction(Constants::CIV_TYPES::PANDA);
         },
         [](VictoryGame& pGame, int) {
             // A faction that lost its last planet is abandoned.
             pGame.run.controller().AbandonFaction(*pGame.run.game().CurrentSolarSystem()->factions.front());
         }},
        {"DOMINATION: a bought level", VO::DOMINATION, 2,
         [](VictoryGame& pGame) {
             pGame.scenario().thresholdDomination = pGame.run.game().AscensionLevel() + 2;
             // The stock is filled to its maximum so that both levels can be paid for, and only
             // the number of levels decides.
             pGame.run.game().allResources.getResource(RES::ASCENSION)->setQuantity(Constants::RESSOURCE_QUANTITY_MAX);
         },
         [](VictoryGame& pGame, int) {
             // A failed ASSERT inside a lambda leaves only the lambda: the test goes on and its
             // later checks may fail too.
             ASSERT_TRUE(pGame.run.game().BuyAscensionLevel(pGame.run.game().allResources));
         }},
        {"COLONIZER: a colonised planet", VO::COLONIZER, 2,
         [](VictoryGame& pGame) {
             pGame.scenario().thresholdColonization = static_cast<int>(pGame.run.game().colonizedPlanets.size()) + 2;
         },
         [](VictoryGame& pGame, int pStep) { pGame.colonise("Colony " + std::to_string(pStep)); }},
        {"POPULATION: a spawned civ", VO::POPULATION, 2,
         [](VictoryGame& pGame) { pGame.scenario().thresholdPopulation = pGame.run.game().nbCiv + 2; },
         [](VictoryGame& pGame, int) { pGame.run.firstPlanet().addAResident(); }},
        {"RESOURCE: a stock change", VO::RESOURCE, 2,
         [](VictoryGame& pGame) {
             const int wood = pGame.run.game().allResources.getResourceQuantity(RES::WOOD);
             // Two additions of 5 reach the 10 asked for, and after the first the stock is still 5
             // short. The stone entry asks for 0, so it holds nothing back.
             pGame.scenario().thresholdResources = {Resource(RES::WOOD, wood + 10), Resource(RES::STONE, 0)};
         },
         [](VictoryGame& pGame, int) { pGame.run.game().allResources.addResource(Resource(RES::WOOD, 5)); }},
        {"SCORE: a score change", VO::SCORE, 2,
         [](VictoryGame& pGame) {
             // Each new resident is expected to bring CIV_POINTS, so the second one reaches the
             // threshold exactly.
             pGame.scenario().thresholdPointsValue = pGame.run.game().getScore() + 2 * ScoreManager::CIV_POINTS;
         },
         [](VictoryGame& pGame, int) { pGame.run.firstPlanet().addAResident(); }},
        {"STRUCTURE: a built structure", VO::STRUCTURE, 2,
         [](VictoryGame& pGame) {
             // The first number is how many houses one planet must hold. The first planet has to
             // start without a working house, or the first build would already win.
             pGame.scenario().thresholdStructureValue = {{2, NAMES::HOUSE, 1}};
         },
         [](VictoryGame& pGame, int) { pGame.build(pGame.run.firstPlanet(), NAMES::HOUSE); }},
        {"ALLY: a satisfaction set", VO::ALLY, 2,
         [](VictoryGame& pGame) {
             pGame.run.addFaction(Constants::CIV_TYPES::LION);
             pGame.run.addFaction(Constants::CIV_TYPES::PANDA);
             pGame.scenario().thresholdAlly = 2;
         },
         [](VictoryGame& pGame, int pStep) {
             // The step number picks the faction, so each of the two is raised once. Raising the
             // same one twice would leave a single ally.
             Faction& faction = *pGame.run.game().CurrentSolarSystem()->factions[static_cast<std::size_t>(pStep)];
             faction.setSatisfaction(Faction::SATISFACTION_MAX);
         }},
        {"PINATOSAURUS: a kill", VO::PINATOSAURUS, 2,
         [](VictoryGame& pGame) {
             pGame.scenario().thresholdPinatosaurusKilled = pGame.run.game().pinatosaurusKilled + 2;
         },
         [](VictoryGame& pGame, int) { pGame.huntAnimalsToTheEnd(pGame.run.firstPlanet()); }},
        {"NB_RESEARCH: a research", VO::NB_RESEARCH, 2,
         [](VictoryGame& pGame) { pGame.scenario().thresholdNbResearch = pGame.run.game().nbResearchAcquired + 2; },
         [](VictoryGame& pGame, int pStep) {
             // The list is fetched again at each step, and its size is checked before the step
             // number is used as an index.
             const auto rows = pGame.run.game().getListOfResearchStructOrderByUnlock();
             ASSERT_GT(rows.size(), static_cast<std::size_t>(pStep));
             ASSERT_TRUE(pGame.run.game().AcquiredResearch(rows[static_cast<std::size_t>(pStep)], 0));
         }},
        {"TAG: tags on two colonised planets", VO::TAG, 2,
         [](VictoryGame& pGame) {
             // A second colony is needed because each step tags a different planet: WINDY goes on
             // the first, DEAD on the second.
             pGame.colonise("Windless");
             pGame.scenario().thresholdTag = {TAG::WINDY, TAG::DEAD};
         },
         [](VictoryGame& pGame, int pStep) {
             Planet& planet = *pGame.run.game().colonizedPlanets[static_cast<std::size_t>(pStep)];
             ASSERT_TRUE(planet.AddTag(pStep == 0 ? TAG::WINDY : TAG::DEAD));
         }},
    };
    return rows;
}

}  // namespace

TEST(ScenarioManagerTest, EachOptionWinsExactlyAtItsThresholdThroughItsOwnChange)
{
    for (const VictoryRow& row : victoryRows()) {
        SCOPED_TRACE(row.name);
        // A new game for each row, so no threshold, notice or colony carries over from the row
        // before.
        VictoryGame game;
        game.scenario().victoryOption = row.option;
        row.arm(game);
        // Stops before the last step: with two steps only step 0 runs here, and step 1 follows
        // once the game is shown not to be won.
        for (int step = 0; step + 1 < row.steps; ++step) {
            row.step(game, step);
        }
        EXPECT_FALSE(game.won()) << "one step short";
        EXPECT_EQ(game.victoryNotices(), 0);
        row.step(game, row.steps - 1);
        EXPECT_TRUE(game.won());
        EXPECT_EQ(game.run.controller().victoryConditionReached, row.option);
        EXPECT_EQ(game.victoryNotices(), 1);
    }
}

TEST(ScenarioManagerTest, AScenarioWithoutTheOptionNeverWinsByItAtItsThreshold)
{
    for (const VictoryRow& row : victoryRows()) {
        SCOPED_TRACE(row.name);
        VictoryGame game;
        // Every other option, so only the missing bit keeps the game from winning.
        game.scenario().victoryOption = static_cast<VO>(0x7FF & ~static_cast<int>(row.option));
        // These limits put the other options out of reach, so a change made for this row cannot
        // win through one of them. DESTRUCTOR has no limit to raise, but only its own row abandons
        // a faction.
        game.scenario().thresholdDomination = 1000;
        game.scenario().thresholdColonization = 1000;
        game.scenario().thresholdPopulation = 1000;
        game.scenario().thresholdPointsValue = 1000000;
        game.scenario().thresholdAlly = 1000;
        game.scenario().thresholdPinatosaurusKilled = 1000;
        game.scenario().thresholdNbResearch = 1000;
        game.scenario().thresholdResources = {Resource(RES::GOLD, Constants::RESSOURCE_QUANTITY_MAX)};
        game.scenario().thresholdStructureValue = {{24, NAMES::WONDER_STONE, 1}};
        game.scenario().thresholdTag = {TAG::VERDUROUS | TAG::TOXIC | TAG::DEAD};
        // Must come after the limits above: it overwrites the row's own limit with one the steps
        // do reach. The other way round, the test would pass without meeting any threshold.
        row.arm(game);
        for (int step = 0; step < row.steps; ++step) {
            row.step(game, step);
        }
        EXPECT_FALSE(game.won());
        EXPECT_EQ(game.victoryNotices(), 0);
    }
}

TEST(ScenarioManagerTest, ATagListLeftEmptyWinsAtTheFirstTagAddedAnywhere)
{
    VictoryGame game;
    // The table's setter sets no option for an empty list: a scenario made by hand.
    game.scenario().victoryOption = VO::TAG;
    // The system takes ownership of the planet, and the reference stays usable through it. The
    // planet is never colonised, which shows that the tag may be added anywhere.
    Planet& wild = game.run.game().CurrentSolarSystem()->addAPlanet(std::make_unique<Planet>("Wild"));
    // Written straight into the field and not through AddTag, which would run the check and win
    // before the removal is tried.
    game.run.firstPlanet().planetTag = TAG::WINDY;
    ASSERT_TRUE(game.run.firstPlanet().RemoveTag(TAG::WINDY));
    EXPECT_FALSE(game.won()) << "removing a tag runs no check";
    ASSERT_TRUE(wild.AddTag(TAG::WINDY));
    EXPECT_TRUE(game.won());
    EXPECT_EQ(game.run.controller().victoryConditionReached, VO::TAG);
}

TEST(ScenarioManagerTest, OneListedTagIsNotMetWithNoColonisedPlanet)
{
    VictoryGame game;
    game.scenario().victoryOption = VO::TAG;
    game.scenario().thresholdTag = {TAG::WINDY};
    // The first planet still takes the tag and so runs the check, but the list of colonies has
    // nothing left to meet the entry.
    game.run.game().colonizedPlanets.clear();
    ASSERT_TRUE(game.run.firstPlanet().AddTag(TAG::WINDY));
    EXPECT_FALSE(game.won());
}

TEST(ScenarioManagerTest, AStructureSwitchedOffDoesNotCountAndEntriesMustBeMetOnTheOnePlanetBuiltOn)
{
    VictoryGame game;
    game.scenario().victoryOption = VO::STRUCTURE;
    // Two houses and one school are asked of the same planet. Together the two planets soon hold
    // enough, which must not count.
    game.scenario().thresholdStructureValue = {{2, NAMES::HOUSE, 1}, {1, NAMES::SCHOOL, 1}};
    Planet& first = game.run.firstPlanet();
    Planet& colony = game.colonise("Colony");

    game.build(first, NAMES::HOUSE);
    ArtificialStructure& off = game.build(first, NAMES::HOUSE);
    // From here the first planet has two houses standing but one that counts, so the school built
    // later still leaves it one house short.
    off.Activate(false);
    game.build(colony, NAMES::SCHOOL);
    game.build(colony, NAMES::HOUSE);
    EXPECT_FALSE(game.won()) << "the colony holds one house, the first planet no school";
    game.build(first, NAMES::SCHOOL);
    EXPECT_FALSE(game.won()) << "the switched-off house does not count";
    // Asking the condition directly separates it from the event: after the switch back on it
    // holds, yet the game is not won until something is built.
    EXPECT_FALSE(ScenarioManager::CheckAllStructuresAreBuilt(first));
    off.Activate(true);
    EXPECT_TRUE(ScenarioManager::CheckAllStructuresAreBuilt(first));
    EXPECT_FALSE(game.won()) << "only a built structure runs the check";
    // The colony gets its second house beside its school and so meets both entries by itself.
    game.build(colony, NAMES::HOUSE);
    EXPECT_TRUE(game.won()) << "the colony now holds everything";
}

TEST(ScenarioManagerTest, AnEmptyStructureListIsNeverMet)
{
    VictoryGame game;
    game.scenario().victoryOption = VO::STRUCTURE;
    game.build(game.run.firstPlanet(), NAMES::HOUSE);
    // Unlike the empty resource and tag lists, which are met at the first change, an empty
    // structure list stays unmet even after a build.
    EXPECT_FALSE(ScenarioManager::CheckAllStructuresAreBuilt(game.run.firstPlanet()));
    EXPECT_FALSE(game.won());
}

TEST(ScenarioManagerTest, ThresholdsOfZeroAreMetAtTheFirstChange)
{
    struct Case {
        const char* name;
        VO option;
        std::function<void(VictoryGame&)> change;
    };
    const Case cases[] = {
        {"an empty resource list at the first stock change", VO::RESOURCE,
         [](VictoryGame& pGame) { pGame.run.game().allResources.addResource(Resource(RES::WOOD, 1)); }},
        {"no planet to colonise at the first colonisation", VO::COLONIZER,
         [](VictoryGame& pGame) { pGame.colonise("Colony"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VictoryGame game;
        game.scenario().victoryOption = c.option;
        // The threshold is met from the start, but nothing has changed yet, so no check has run.
        EXPECT_FALSE(game.won());
        c.change(game);
        EXPECT_TRUE(game.won());
    }
}

// A stock that keeps changing keeps meeting its threshold: the notice goes out once and the day ranked is the
// day it was first met. Another option met before the answer is still told.
TEST(ScenarioManagerTest, AnOptionMetAgainIsNotToldAgainAndKeepsTheDayOfTheFirstVictory)
{
    VictoryGame game;
    // Two days pass first, so that the day of the victory can be told from the day the game began.
    game.run.days(2);
    game.scenario().victoryOption = VO::RESOURCE | VO::COLONIZER;
    game.scenario().thresholdResources = {Resource(RES::WOOD, 1)};
    // Keeps the second option out of reach until it is lowered to 0 further down, after the first
    // victory has been told.
    game.scenario().thresholdColonization = 1000;
    game.run.game().allResources.addResource(Resource(RES::WOOD, 1));
    ASSERT_TRUE(game.won());
    const int firstDay = game.run.game().dayObjectiveReached;
    EXPECT_EQ(firstDay, game.run.game().nbDaysElapsed);

    // Each day eats food from the stock, which tests the option again.
    game.run.days(3);
    // The stock is at or over the threshold again and three days have gone by, so a repeated
    // victory would show as a second notice or a later day.
    game.run.game().allResources.addResource(Resource(RES::WOOD, 1));
    EXPECT_EQ(game.victoryNotices(), 1);
    EXPECT_EQ(game.run.game().dayObjectiveReached, firstDay);

    game.scenario().thresholdColonization = 0;
    // An option not told before adds one notice and becomes the reached condition, while the
    // ranked day stays that of the first victory.
    game.colonise("Colony");
    EXPECT_EQ(game.victoryNotices(), 2);
    EXPECT_EQ(game.run.controller().victoryConditionReached, VO::COLONIZER);
    EXPECT_EQ(game.run.game().dayObjectiveReached, firstDay);

    // After the end screen nothing is told any more.
    game.run.game().gameover = true;
    game.scenario().thresholdPopulation = 0;
    game.scenario().victoryOption |= VO::POPULATION;
    // The new resident meets the option just added, so only the end of the game keeps the count at
    // two.
    game.run.firstPlanet().addAResident();
    EXPECT_EQ(game.victoryNotices(), 2);
}

TEST(ScenarioManagerTest, ANewGameOnTheSameControllerTellsItsVictoriesAgain)
{
    VictoryGame game;
    game.scenario().victoryOption = VO::COLONIZER;
    game.colonise("Colony");
    ASSERT_EQ(game.victoryNotices(), 1);
    game.run.controller().StartNewGame();
    // Put back by hand so that the day of the first game's victory is not still standing when the
    // second is won.
    game.run.game().dayObjectiveReached = -1;
    game.colonise("Another colony");
    // The count runs over both games: one notice from each. A controller that remembered the first
    // game's option as told would leave it at one.
    EXPECT_EQ(game.victoryNotices(), 2);
}
