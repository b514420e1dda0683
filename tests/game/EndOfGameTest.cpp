// The end of a game: the end screen and what it records, the saves it makes or cannot make, and the planets and
// factions a destruction takes out of the game.

#include "data/LocalisationDatabase.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/ScenarioManager.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "support/FakeHud.h"
#include "support/FakeMap.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using SCENARIO = Constants::SCENARIO_NAME;
using STATE = GameManager::GAME_STATE;
using CONTROL_STATE = PlanetScenePort::CONTROL_STATE;

// Takes a challenge from the game's data instead of naming one. The data hub must exist and its
// list must hold at least one scenario.
Constants::SCENARIO_NAME firstChallenge()
{
    return ScriptableObjectManager::Instance->scenarioSo->getListOfScenario(false).front()->name;
}

// Opened in binary so that exact bytes are compared. A file that can't be opened reads as an empty
// string, so a caller has to rule that out first.
std::string bytesOf(const std::filesystem::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int notices(const fakes::FakeHud& pHud, EventManager::EVENT_TYPE pType)
{
    int count = 0;
    for (const auto& notice : pHud.notices) {
        count += notice.eventType == pType ? 1 : 0;
    }
    return count;
}

// Runs a game through the driver with the HUD, the map and the screens faked. A test plays some
// days, ends the game or destroys planets, and then reads what the fakes logged and what the
// profile or the save file holds. The driver's seed is fixed, so a test meets the same game on
// each run.
class EndOfGameTest : public ::testing::Test {
protected:
    // Above any best result a fresh profile starts with.
    static constexpr int SCORE = 50000;
    // Sets the best score after the days are played, and clears the HUD's calls so that a test
    // sees those of the ending alone. The notices and the other fakes' logs are kept.
    void play(Constants::SCENARIO_NAME pScenario, int pDays)
    {
        run.newGame(pScenario);
        run.days(pDays);
        run.game().bestScoreOfThisGame = SCORE;
        hud.log.clear();
    }
    GameManager& controller() const { return run.controller(); }
    // Runs frames of a tenth of a second each by default, so 30 frames make three seconds of
    // engine time.
    static void frames(int pCount, float pStep = 0.1f)
    {
        for (int count = 0; count < pCount; ++count) {
            engine::Engine::frame(pStep);
        }
    }

    // Members are built in this order and destroyed in reverse: the fakes are there before the
    // driver starts and outlast it.
    fakes::FakeHud hud;
    fakes::FakeMap map;
    fakes::FakeScreens screens;
    driver::GameDriver run{3};
};

TEST_F(EndOfGameTest, TheEndScreenRecordsAModeEndedWithCivsAliveAndAnyVictoryButNotALostChallenge)
{
    enum class End { GIVE_UP, GAME_OVER, VICTORY };
    struct Case {
        const char* name;
        bool challenge;
        End end;
        // The day count shown; -1 records nothing.
        bool recorded;
    };
    const Case cases[] = {
        {"mode given up", false, End::GIVE_UP, true},
        {"challenge given up", true, End::GIVE_UP, false},
        {"mode lost with every civ dead", false, End::GAME_OVER, false},
        {"challenge lost", true, End::GAME_OVER, false},
        {"mode won", false, End::VICTORY, true},
        {"challenge won", true, End::VICTORY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh profile for each case, or a score recorded by an earlier one would still be
        // there.
        PlayerInfo::Instance() = PlayerInfo();
        const SCENARIO scenario = c.challenge ? firstChallenge() : SCENARIO::CLASSIC;
        play(scenario, 4);
        int shownDays = -1;
        if (c.end == End::VICTORY) {
            controller().Victory(Constants::VICTORY_OPTION::POPULATION);
            // Two more days pass between the victory and its screen. The day shown and recorded
            // must remain 4, the day of the victory, and not 6.
            run.days(2);
            shownDays = 4;
        } else if (c.end == End::GIVE_UP && c.recorded) {
            shownDays = run.game().nbDaysElapsed;
        }
        // Read before the ending, so that an unrecorded result can be shown to change neither.
        const int scoreBefore = PlayerInfo::Instance().getScenarioScore(scenario);
        const int turnBefore = PlayerInfo::Instance().getScenarioTurn(scenario);
        switch (c.end) {
        case End::GIVE_UP:
            controller().GiveUp();
            EXPECT_EQ(hud.log.calls.front(), "hidePausePopup");
            break;
        case End::GAME_OVER:
            controller().DisplayGameOver();
            break;
        case End::VICTORY:
            controller().DisplayVictory(false);
            break;
        }
        EXPECT_EQ(controller().gameState, STATE::GAMEOVER);
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_TRUE(run.game().gameover);
        ASSERT_EQ(hud.log.count("displayVictory"), 1u);
        const std::string shown = hud.log.calls.back();
        // The space after the day count closes the number, so an expected 4 does not match 41.
        EXPECT_TRUE(
            shown.starts_with("displayVictory " + std::to_string(SCORE) + " " + std::to_string(shownDays) + " "))
            << shown;
        const PlayerInfo& profile = PlayerInfo::Instance();
        if (c.recorded) {
            EXPECT_EQ(profile.getScenarioScore(scenario), SCORE);
            EXPECT_EQ(profile.getScenarioTurn(scenario), shownDays);
        } else {
            EXPECT_EQ(profile.getScenarioScore(scenario), scoreBefore);
            EXPECT_EQ(profile.getScenarioTurn(scenario), turnBefore);
        }
        // This achievement takes a won challenge: a challenge given up or lost leaves it at 0, and
        // so does a won mode.
        const int oneChallenge = profile.getAchievementValue(static_cast<int>(Constants::ACHIEVEMENTS::ONE_CHALLENGE));
        EXPECT_EQ(oneChallenge, c.challenge && c.end == End::VICTORY ? 1 : 0);
    }
}

TEST_F(EndOfGameTest, TheResultReachesTheProfileEvenWhereTheGameCannotBeSaved)
{
    struct Case {
        const char* name;
        int days;
        bool shipPending;
        CONTROL_STATE state;
        bool gameSaved;
    };
    // The first row has nothing in its way; each other row has a single obstacle to saving the
    // game.
    const Case cases[] = {
        {"a day passed", 2, false, CONTROL_STATE::NORMAL, true},
        {"before the first day", 0, false, CONTROL_STATE::NORMAL, false},
        {"a ship pending", 2, true, CONTROL_STATE::NORMAL, false},
        {"a ship to land", 2, false, CONTROL_STATE::MUST_LAND_A_SHIP, false},
        {"a transition", 2, false, CONTROL_STATE::DURING_TRANSITION, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A GameInfo entry left by the case before would pass for one saved here.
        engine::SaveFile(Constants::SAVE_FILENAME).remove();
        PlayerInfo::Instance() = PlayerInfo();
        play(SCENARIO::CLASSIC, c.days);
        fakes::FakePlanetScene scene;
        scene.controlStateValue = c.state;
        StarshipStructure ship(StructureSO::ArtificialStructureStruct{}, nullptr);
        controller().starshipStructure = c.shipPending ? &ship : nullptr;
        controller().Victory(Constants::VICTORY_OPTION::POPULATION);
        controller().DisplayVictory(false);
        // The ship lives on this iteration's stack, so the controller must let go of it before the
        // block ends.
        controller().starshipStructure = nullptr;

        engine::SaveFile file(Constants::SAVE_FILENAME);
        PlayerInfo written;
        ASSERT_EQ(file.loadInto("PlayerInfo", written), engine::SaveFile::LoadStatus::LOADED);
        EXPECT_EQ(written.getScenarioScore(SCENARIO::CLASSIC), SCORE);
        // The profile and the game are separate entries of one file: PlayerInfo is there in each
        // case, GameInfo just where the game could be saved.
        EXPECT_EQ(file.exists("GameInfo"), c.gameSaved);
    }
}

TEST_F(EndOfGameTest, ASkippedSaveLeavesTheFileByteIdentical)
{
    play(SCENARIO::CLASSIC, 2);
    controller().Save();
    // Read from the disk, once the worker has written it.
    engine::SaveWorker::shared().waitIdle();
    const std::filesystem::path path = engine::SaveFile(Constants::SAVE_FILENAME).path();
    const std::string saved = bytesOf(path);
    ASSERT_FALSE(saved.empty());
    // The game moves on, so a save that went through would change the bytes.
    run.days(1);
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> unset;
    };
    // The cases capture the ship and the scene by reference, so both are declared before them and
    // outlive the loop.
    StarshipStructure ship(StructureSO::ArtificialStructureStruct{}, nullptr);
    std::unique_ptr<fakes::FakePlanetScene> scene;
    const int days = run.game().nbDaysElapsed;
    const auto inState = [&scene](CONTROL_STATE pState) {
        scene = std::make_unique<fakes::FakePlanetScene>();
        scene->controlStateValue = pState;
    };
    const Case cases[] = {
        {"day 0", [this] { run.game().nbDaysElapsed = 0; }, [this, days] { run.game().nbDaysElapsed = days; }},
        {"in the menu", [this] { controller().gameState = STATE::MENU; },
         [this] { controller().gameState = STATE::PLAY; }},
        {"a ship pending", [this, &ship] { controller().starshipStructure = &ship; },
         [this] { controller().starshipStructure = nullptr; }},
        {"a transition", [&inState] { inState(CONTROL_STATE::DURING_TRANSITION); }, [&scene] { scene.reset(); }},
        {"a launch", [&inState] { inState(CONTROL_STATE::LAUNCH_SHIP); }, [&scene] { scene.reset(); }},
        {"a ship to land", [&inState] { inState(CONTROL_STATE::MUST_LAND_A_SHIP); }, [&scene] { scene.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        controller().Save();
        // The worker may write after Save has returned, so the bytes are compared once it is idle;
        // an earlier comparison could miss a write still on its way.
        engine::SaveWorker::shared().waitIdle();
        // Undone before the next case, so that each has one reason alone to skip the save.
        c.unset();
        EXPECT_EQ(bytesOf(path), saved);
    }
    controller().Save();
    engine::SaveWorker::shared().waitIdle();
    EXPECT_NE(bytesOf(path), saved) << "the cases prove nothing if a save would not change the file";
}

TEST_F(EndOfGameTest, PlayContinuedAfterTheEndScreenPostsNoMoreNotices)
{
    play(SCENARIO::CLASSIC, 2);
    controller().Victory(Constants::VICTORY_OPTION::POPULATION);
    controller().DisplayVictory(false);
    controller().Continue();
    EXPECT_EQ(controller().gameState, STATE::PLAY);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The clock runs again, but the game stays marked as over, and neither a new victory nor a
    // defeat posts anything after that.
    EXPECT_TRUE(run.game().gameover);
    hud.notices.clear();
    controller().Victory(Constants::VICTORY_OPTION::RESOURCE);
    controller().GameIsOver(Constants::GAMEOVER_STATE::NO_MORE_PLANET);
    EXPECT_TRUE(hud.notices.empty());
}

TEST_F(EndOfGameTest, BackToTheTitleSavesAndSaysTheGameWasLeft)
{
    play(SCENARIO::CLASSIC, 2);
    engine::SceneManager::registerScene("TitleScene", [](engine::Scene&) {});
    const int saves = controller().getNbSaves();
    controller().restart();
    EXPECT_EQ(controller().getNbSaves(), saves + 1);
    ASSERT_NE(ScenarioManager::Instance, nullptr);
    EXPECT_TRUE(ScenarioManager::Instance->comeFromGame);
    frames(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "TitleScene");
}

TEST_F(EndOfGameTest, DestroyingThePlayersLastPlanetTakesItOutAndPostsTheGameOverOnce)
{
    play(SCENARIO::CLASSIC, 2);
    SolarSystem& system = *run.game().CurrentSolarSystem();
    // This reference is used again after the planet has left the system, so taking the planet out
    // must not free it at once.
    Planet& first = run.firstPlanet();
    const std::size_t planets = system.planets.size();
    ASSERT_EQ(run.game().colonizedPlanets.size(), 1u);
    first.killPlanet();
    EXPECT_TRUE(run.game().colonizedPlanets.empty());
    EXPECT_EQ(system.planets.size(), planets - 1);
    EXPECT_EQ(notices(hud, EventManager::EVENT_TYPE::EVENT_GAME_OVER), 1);
    EXPECT_TRUE(map.log.contains("UpdateMiniPlanetDisplay " + std::to_string(planets - 1)));
    EXPECT_EQ(controller().DictionnaryOfStructuresByProductionTime().bucketCount(), 0u)
        << "its structures left the schedule";
    // A planet destroyed again is no longer in the game.
    first.killPlanet();
    EXPECT_EQ(system.planets.size(), planets - 1);
    EXPECT_EQ(notices(hud, EventManager::EVENT_TYPE::EVENT_GAME_OVER), 1);
}

// Adds the first rival faction and the text its end should show. A failed ASSERT in SetUp keeps
// gtest from running the test body, so the tests can use the faction without looking for null.
class FactionDestroyedTest : public EndOfGameTest {
protected:
    void SetUp() override
    {
        play(SCENARIO::CLASSIC, 1);
        SolarSystem& system = *run.game().CurrentSolarSystem();
        ASSERT_FALSE(system.factions.empty());
        faction = system.factions.front().get();
        ASSERT_FALSE(faction->listOfPlanets.empty());
        // The text is looked up in the localisation data and gets the faction's name in place of
        // {0}, inside the quotes that the fake screen logs.
        expected = "displayFactionAbandon \"" +
                   TextUtilsPG::replaceText(LocalisationDatabase::Instance().getString("faction_killed"),
                                            {faction->getStringName()}) +
                   "\"";
    }
    void destroyItsPlanets() const
    {
        // killPlanet takes the planet off this very list, so the loop goes over a copy.
        const std::vector<Planet*> owned = faction->listOfPlanets;
        for (Planet* planet : owned) {
            planet->killPlanet();
        }
    }

    Faction* faction = nullptr;
    std::string expected;
};

TEST_F(FactionDestroyedTest, ItsNoticeComesThreeSecondsAfterItsLastPlanetWentAndNamesIt)
{
    const std::size_t colonies = run.game().colonizedPlanets.size();
    destroyItsPlanets();
    EXPECT_TRUE(faction->listOfPlanets.empty());
    EXPECT_EQ(run.game().colonizedPlanets.size(), colonies) << "a rival's planet is not the player's";
    EXPECT_EQ(notices(hud, EventManager::EVENT_TYPE::EVENT_GAME_OVER), 0);
    // 29 frames are 2.9 s and the two after them make 3.1 s, which keeps rounding at exactly 3 s
    // out of the result.
    frames(29);
    EXPECT_EQ(screens.log.count("displayFactionAbandon"), 0u);
    frames(2);
    EXPECT_EQ(screens.log.calls, std::vector<std::string>{expected});
    // The expected text is built by a lookup too, so a missing entry could match itself; these two
    // lines rule that out.
    EXPECT_EQ(expected.find("{0}"), std::string::npos);
    EXPECT_EQ(expected.find("faction_killed"), std::string::npos) << "the text is missing";
}

TEST_F(FactionDestroyedTest, ANoticeHeldByAnOpenPopupComesWhenItClosesAndTheFactionCanLeave)
{
    screens.messagePopupShown = true;
    destroyItsPlanets();
    frames(40);
    EXPECT_EQ(screens.log.count("displayFactionAbandon"), 0u);
    screens.messagePopupShown = false;
    // 0.2 s are enough after the popup closes, so the three seconds don't start again.
    frames(2);
    EXPECT_EQ(screens.log.calls, std::vector<std::string>{expected});
    // Its OK button.
    const std::size_t factions = run.game().CurrentSolarSystem()->factions.size();
    controller().AbandonFaction(*faction);
    EXPECT_EQ(run.game().CurrentSolarSystem()->factions.size(), factions - 1);
}

TEST_F(FactionDestroyedTest, AFactionGoneBeforeItsNoticeGetsNone)
{
    destroyItsPlanets();
    // The faction leaves the game with its notice still waiting. The pointer is not used after
    // this, and 40 frames go past the moment the notice was due.
    controller().AbandonFaction(*faction);
    frames(40);
    EXPECT_EQ(screens.log.count("displayFactionAbandon"), 0u);
}

}  // namespace
