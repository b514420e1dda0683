/*
 * Checks that the game's total score and the planets' own scores move by the right points when
 * structures are built, switched or destroyed, civs come and go, and tags are won or lost. A test
 * starts a VictoryGame, takes a snapshot with scoresOf, makes a change through the game's own
 * objects and compares the result with the snapshot plus or minus the expected points. A
 * FakePlanetScene in scope puts one planet on screen and logs the points shown there, so where it
 * is created and destroyed is part of the test. The managers and tables are reached through shared
 * Instance pointers, which the tests use only once their VictoryGame exists.
 */
#include "game/ScoreManager.h"

#include "VictoryGame.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using TAG = Constants::PLANET_TAGS;
using VO = Constants::VICTORY_OPTION;

// The game's score and every planet's, to compare before and after a change.
struct Scores {
    int game = 0;
    std::vector<int> planets;
    // Equality covers the total and each planet in order, so points credited to the wrong planet
    // fail the comparison even when the total is right.
    bool operator==(const Scores&) const = default;
};

// The planets keep the order of the current solar system. The tests rely on it: front() is read as
// the first planet and back() as the colony added last.
Scores scoresOf(const VictoryGame& pGame)
{
    Scores scores{pGame.run.game().getScore(), {}};
    for (const auto& planet : pGame.run.game().CurrentSolarSystem()->planets) {
        scores.planets.push_back(planet->score);
    }
    return scores;
}

// Keeps only the number after the last space of each displayPoint entry, in the order logged:
// "displayPoint 4 -12" yields -12. The slot index is dropped, so a test that cares about it has to
// look in the log itself.
std::vector<int> pointsShown(const fakes::FakePlanetScene& pScene)
{
    std::vector<int> shown;
    for (const std::string& call : pScene.log.calls) {
        if (call.starts_with("displayPoint ")) {
            shown.push_back(std::stoi(call.substr(call.rfind(' ') + 1)));
        }
    }
    return shown;
}

// A structure destroyed as its view destroys it: off its slot first, then the destroyed event, the structure
// outliving both.
void destroyFromItsView(Structure& pStructure)
{
    // Named so that it lives until the closing brace; an unnamed temporary would end on this line,
    // before the removal and the destroyed event.
    const Structure::Operation running;
    pStructure.parentSlot->removeStructure(true);
    pStructure.Destroy();
}

}  // namespace

TEST(ScoreManagerTest, SwitchingAStructureOffAndOnTakesItsPointsAndGivesThemBackOverItsSlot)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    ArtificialStructure& house = game.build(planet, NAMES::HOUSE);
    const int value = house.getScoreValue();
    ASSERT_GT(value, 0);
    const Scores built = scoresOf(game);
    // Created after the build, so the log holds only the two switches and not the points the
    // construction gave.
    fakes::FakePlanetScene scene(&planet);

    house.Activate(false);
    EXPECT_EQ(game.run.game().getScore(), built.game - value);
    EXPECT_EQ(planet.score, built.planets.front() - value);
    house.Activate(true);
    EXPECT_EQ(scoresOf(game), built);
    EXPECT_EQ(pointsShown(scene), (std::vector<int>{-value, value}));
    // Looks for the slot index as well, which pointsShown leaves out.
    EXPECT_TRUE(scene.log.contains("displayPoint " + std::to_string(house.parentSlot->indexInPlanet) + " " +
                                   std::to_string(value)));
}

TEST(ScoreManagerTest, OffScreenTheSameSwitchMovesTheScoreAndShowsNothing)
{
    VictoryGame game;
    Planet& colony = game.colonise("Colony");
    ArtificialStructure& house = game.build(colony, NAMES::HOUSE);
    // The first planet is on screen while the house stands on the colony: the score must move
    // there with nothing displayed.
    fakes::FakePlanetScene scene(&game.run.firstPlanet());
    const Scores built = scoresOf(game);
    house.Activate(false);
    EXPECT_EQ(colony.score, built.planets.back() - house.getScoreValue());
    EXPECT_TRUE(pointsShown(scene).empty());
}

TEST(ScoreManagerTest, BuildingGivesPointsOnlyThroughTheActivationThatEndsTheConstruction)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    const Scores before = scoresOf(game);
    ArtificialStructure& house = game.build(planet, NAMES::HOUSE);
    // Exactly one house value: points given at the start of the construction as well as at its end
    // would show here as twice the value.
    EXPECT_EQ(game.run.game().getScore(), before.game + house.getScoreValue());
    EXPECT_EQ(planet.score, before.planets.front() + house.getScoreValue());
}

TEST(ScoreManagerTest, ADestroyedStructureTakesItsPointsOnlyWhenItWasBuiltAndActive)
{
    struct Case {
        const char* name;
        // A factory rather than a ready structure, because each case needs the fresh game created
        // inside the loop.
        std::function<Structure&(VictoryGame&)> make;
        bool takesPoints;
    };
    const Case cases[] = {
        {"active and built",
         [](VictoryGame& pGame) -> Structure& { return pGame.build(pGame.run.firstPlanet(), NAMES::HOUSE); }, true},
        {"switched off",
         [](VictoryGame& pGame) -> Structure& {
             ArtificialStructure& house = pGame.build(pGame.run.firstPlanet(), NAMES::HOUSE);
             house.Activate(false);
             return house;
         },
         false},
        {"under construction",
         [](VictoryGame& pGame) -> Structure& {
             ArtificialStructure& house = pGame.build(pGame.run.firstPlanet(), NAMES::HOUSE);
             // An upgrade takes the old level's points and starts the next one's construction.
             house.upgrade(GoogleSheetDatabase::Instance->getStructure(NAMES::HOUSE, 2));
             return house;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VictoryGame game;
        Structure& structure = c.make(game);
        const int value = structure.getScoreValue();
        ASSERT_GT(value, 0);
        // Taken after the factory has run, so points already lost by switching off or upgrading
        // are out of it. For a house worth 10 that was switched off, the destruction must take 0
        // more; taking 10 would count the loss twice.
        const Scores standing = scoresOf(game);
        destroyFromItsView(structure);
        const int taken = c.takesPoints ? value : 0;
        EXPECT_EQ(game.run.game().getScore(), standing.game - taken);
        EXPECT_EQ(game.run.firstPlanet().score, standing.planets.front() - taken);
    }
}

TEST(ScoreManagerTest, AStructureWorthNoPointsChangesAndShowsNothing)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    // Every house row is zeroed, whatever its level, and before the build, so that the new house
    // is worth nothing from the start.
    for (auto& row : GoogleSheetDatabase::Instance->structuresDataBase) {
        if (row.second.structureName == NAMES::HOUSE) {
            row.second.scoreValue = 0;
        }
    }
    fakes::FakePlanetScene scene(&planet);
    const Scores before = scoresOf(game);
    ArtificialStructure& house = game.build(planet, NAMES::HOUSE);
    ASSERT_EQ(house.getScoreValue(), 0);
    house.Activate(false);
    house.Activate(true);
    destroyFromItsView(house);
    EXPECT_EQ(scoresOf(game), before);
    EXPECT_TRUE(pointsShown(scene).empty());
}

TEST(ScoreManagerTest, ASpawnedCivCountsOnThePlanetShownOrOnlyInTheGameWithoutAPlanetView)
{
    VictoryGame game;
    Planet& first = game.run.firstPlanet();
    Planet& colony = game.colonise("Colony");
    {
        // The inner block ends this scene's life before the headless half of the test begins.
        fakes::FakePlanetScene scene(&colony);
        const Scores before = scoresOf(game);
        // The resident joins the first planet while the colony is on screen, which tells the two
        // possible receivers of the points apart.
        first.addAResident();
        EXPECT_EQ(game.run.game().getScore(), before.game + ScoreManager::CIV_POINTS);
        EXPECT_EQ(colony.score, before.planets.back() + ScoreManager::CIV_POINTS) << "the planet on screen";
        EXPECT_EQ(first.score, before.planets.front());
    }
    // Headless: no planet view lends a planet, so the game alone is credited.
    const Scores before = scoresOf(game);
    first.addAResident();
    Scores expected = before;
    expected.game += ScoreManager::CIV_POINTS;
    EXPECT_EQ(scoresOf(game), expected);
}

TEST(ScoreManagerTest, ARemovedCivTakesItsPointsFromThePlanetOfItsSlot)
{
    VictoryGame game;
    Planet& first = game.run.firstPlanet();
    Planet& colony = game.colonise("Colony");
    ArtificialStructure& house = game.build(first, NAMES::HOUSE);
    Civ& civ = first.addAResident();
    // Puts the civ on a slot of the first planet. With the colony on screen, the loss must follow
    // that slot, unlike the gain of a spawned civ, which follows the screen.
    first.addACiv(*house.parentSlot, civ);
    fakes::FakePlanetScene scene(&colony);
    const Scores before = scoresOf(game);
    first.KillACiv(civ);
    EXPECT_EQ(game.run.game().getScore(), before.game - ScoreManager::CIV_POINTS);
    EXPECT_EQ(first.score, before.planets.front() - ScoreManager::CIV_POINTS);
    EXPECT_EQ(colony.score, before.planets.back());
}

TEST(ScoreManagerTest, ATagGivesItsPointsOnceAndRemovingItTakesThemBack)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    // Wipes whatever tag the planet started with, so that the first AddTag is a real change and
    // returns true.
    planet.planetTag = static_cast<TAG>(0);
    const int points = ScriptableObjectManager::Instance->tagsSo->getTag(TAG::MULTICULTURAL).score;
    // Only zero is refused, since it would let the checks below pass without any points moving; a
    // tag with a negative score is still a valid case.
    ASSERT_NE(points, 0);
    const Scores before = scoresOf(game);
    ASSERT_TRUE(planet.AddTag(TAG::MULTICULTURAL));
    EXPECT_FALSE(planet.AddTag(TAG::MULTICULTURAL));
    EXPECT_EQ(game.run.game().getScore(), before.game + points);
    EXPECT_EQ(planet.score, before.planets.front() + points);
    ASSERT_TRUE(planet.RemoveTag(TAG::MULTICULTURAL));
    EXPECT_FALSE(planet.RemoveTag(TAG::MULTICULTURAL));
    EXPECT_EQ(scoresOf(game), before);
}

TEST(ScoreManagerTest, BuildingsEarnTheirTagWithItsPointsAndLoseItWhenOneIsDestroyed)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    const TagsSO::TagStruct verdurous = ScriptableObjectManager::Instance->tagsSo->getTag(TAG::VERDUROUS);
    ASSERT_EQ(verdurous.thresholdStructureValue.size(), 1u);
    const auto& needed = verdurous.thresholdStructureValue.front();
    game.build(planet, NAMES::BASIC_ENERGY);
    game.build(planet, NAMES::BASIC_ENERGY);
    std::vector<ArtificialStructure*> made;
    // Stops one building short of the threshold: a needed number of 3 builds two here, and a
    // number of 1 builds none.
    for (int count = 0; count + 1 < needed.number; ++count) {
        made.push_back(&game.build(planet, needed.name, std::max(needed.level, 1)));
    }
    ASSERT_FALSE(planet.hasTag(TAG::VERDUROUS));
    // Read with the tag one building away, so the last building must bring its own value and the
    // tag's points together, and its destruction must take back both.
    const int before = game.run.game().getScore();
    ArtificialStructure& last = game.build(planet, needed.name, std::max(needed.level, 1));
    ASSERT_TRUE(last.IsActive());
    EXPECT_TRUE(planet.hasTag(TAG::VERDUROUS));
    EXPECT_EQ(game.run.game().getScore(), before + last.getScoreValue() + verdurous.score);
    destroyFromItsView(last);
    EXPECT_FALSE(planet.hasTag(TAG::VERDUROUS));
    EXPECT_EQ(game.run.game().getScore(), before);
}

TEST(ScoreManagerTest, ATagTheTableDoesNotKnowIsWorthNothingAndTheGameGoesOn)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    planet.planetTag = static_cast<TAG>(0);
    auto& tags = ScriptableObjectManager::Instance->tagsSo->listOfTags;
    // Removes the tag's row from the loaded table, so the tag can still be set on the planet but
    // has no score to look up.
    std::erase_if(tags, [](const TagsSO::TagStruct& pRow) { return pRow.tagName == TAG::TOXIC; });
    const Scores before = scoresOf(game);
    engine::LogCapture log;
    ASSERT_NO_THROW(planet.AddTag(TAG::TOXIC));
    EXPECT_TRUE(planet.hasTag(TAG::TOXIC));
    EXPECT_TRUE(log.contains("TOXIC"));
    ASSERT_NO_THROW(planet.RemoveTag(TAG::TOXIC));
    EXPECT_EQ(scoresOf(game), before);
}

TEST(ScoreManagerTest, EveryChangeOfScoreTestsTheScoreVictoryAndNoPointsTestNothing)
{
    VictoryGame game;
    // With a score of 40 the threshold is 40 too, so the condition already holds. An update of 0
    // must leave the game unwon, and the tag's points then trigger the test that wins it.
    game.scenario().victoryOption = VO::SCORE;
    // Met by the score as it stands: only a change of score runs the test.
    game.scenario().thresholdPointsValue = game.run.game().getScore();
    ScoreManager::Instance->UpdateScore(0, &game.run.firstPlanet());
    EXPECT_FALSE(game.won());
    game.run.firstPlanet().AddTag(TAG::MULTICULTURAL);
    EXPECT_TRUE(game.won());
    EXPECT_EQ(game.run.controller().victoryConditionReached, VO::SCORE);
}

TEST(ScoreManagerTest, AfterTheScoreManagerIsGoneNothingMovesTheScore)
{
    VictoryGame game;
    Planet& planet = game.run.firstPlanet();
    ArtificialStructure& house = game.build(planet, NAMES::HOUSE);
    // A frame is run after the destroy call and before Instance is checked. The snapshot comes
    // after that, so it holds the score as the manager left it.
    engine::destroy(ScoreManager::Instance->gameObject());
    engine::Engine::frame(0.f);
    ASSERT_EQ(ScoreManager::Instance, nullptr);
    const Scores before = scoresOf(game);
    // The four calls from here cover a switch, a spawned civ, a tag and a removed civ, each of
    // which moves the score in the tests above while the manager exists.
    house.Activate(false);
    planet.addAResident();
    planet.AddTag(TAG::MULTICULTURAL);
    planet.killACiv();
    EXPECT_EQ(scoresOf(game), before);
}
