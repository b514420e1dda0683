// The title's flow, headless: its groups and the way back through them, and new games that reach their first day
// in the game scene.

#include "AppTestSupport.h"
#include "app/GameScene.h"
#include "app/ProfileVersion.h"
#include "app/StartVideoService.h"
#include "app/TitleScene.h"
#include "data/ListExtension.h"
#include "data/LocalisationDatabase.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/Task.h"
#include "game/TaskManager.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "hud/ScreenManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/Structure.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/io/AppInfo.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveFileLayout.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/SaveWriter.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/render/Camera.h"
#include "support/FakeGameServices.h"
#include "support/FakeTitle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using GROUP = TitlePort::GROUP;
using SCENARIO = Constants::SCENARIO_NAME;
using apptest::profileBytes;
using apptest::storedProfile;

// Runs the real title and game scenes with the screens replaced by a fake that logs the calls made
// to it, each as the name followed by its arguments. The tests step the engine by hand, so a game
// of several days passes without waiting for the clock.
class TitleFlowTest : public ::testing::Test {
protected:
    // The order matters. The engine is reset and both random sources are seeded before anything
    // draws from them, the profile is emptied and the user folder set before the title looks for a
    // save, and the fake takes over between loading the scene and its first frame, so the calls
    // made at the start reach the log.
    void SetUp() override
    {
        engine::Engine::reset();
        engine::Random::seed(11);
        ListExtension::seed(11);
        PlayerInfo::Instance() = PlayerInfo();
        engine::UserDir::configure(folder.path, {});
        engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
        engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
        engine::SceneManager::loadScene(app::TitleScene::NAME);
        screens.takeOver();
        engine::Engine::frame(0.f);
    }
    void TearDown() override
    {
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }

    // Found anew through the main camera on every call, because a restart or a reload replaces the
    // scene and a kept reference would point at the old one. It throws when there is none, since a
    // reference cannot be null.
    static app::TitleScene& title()
    {
        app::TitleScene* found =
            engine::Camera::main() ? engine::Camera::main()->gameObject().getComponent<app::TitleScene>() : nullptr;
        if (!found) {
            throw std::runtime_error("no title scene");
        }
        return *found;
    }
    static std::shared_ptr<Scenario> scenario(SCENARIO pName)
    {
        return ScriptableObjectManager::Instance->scenarioSo->getScenario(pName);
    }
    // Frames of a tenth of a second until the game scene is up and its first day has begun.
    static void playToTheFirstDay()
    {
        // At a tenth of a second a frame this gives up after 200 seconds of engine time, so a game
        // that never starts fails the test instead of hanging it.
        for (int frame = 0; frame < 2000; ++frame) {
            engine::Engine::frame(0.1f);
            const GameInfo* game = GameInfo::Instance();
            // All three are needed: the game can exist while the title is still up and the camera
            // climbs, and the scene can be up before its first day has begun.
            if (engine::SceneManager::activeSceneName() == app::GameScene::NAME && game && game->nbDaysElapsed >= 1) {
                return;
            }
        }
        ADD_FAILURE() << "the first day never began";
    }

    test::TempFolder folder{"title"};
    fakes::FakeTitle screens;
};

TEST_F(TitleFlowTest, TheTitleOpensOnItsHomeGroupWithNoGameToContinue)
{
    EXPECT_TRUE(title().isShown(GROUP::TITLE_GROUP));
    EXPECT_TRUE(title().isShown(GROUP::TITLE));
    EXPECT_FALSE(title().isShown(GROUP::LOADING));
    EXPECT_FALSE(title().canLoadAGame);
    EXPECT_EQ(title().versionText, "Version " + std::string(engine::AppInfo::version()));
    // The log is searched for the call that hides the load button, as the fake has no real button
    // to look at.
    EXPECT_TRUE(screens.log.contains("setShown 10 false")) << "no load button";
    EXPECT_TRUE(screens.log.contains("moveCameraY 8.4 0"));
    ASSERT_NE(SoundManager::Instance, nullptr) << "the title keeps the game's sound";
    EXPECT_TRUE(SoundManager::Instance->isMenuMusicPlayed());
}

TEST_F(TitleFlowTest, BackStepsThroughTheGroupsAndLeavesFromHome)
{
    app::TitleScene& flow = title();
    flow.displayChooseGameGroup();
    flow.displayChooseNewGameGroup();
    flow.displayChooseMissionGroup(false);
    // NONE leaves the species open, so the title shows the species page instead of starting a
    // game, which gives the way back its full depth of four steps.
    flow.displayFreeGame(Constants::CIV_TYPES::NONE, scenario(SCENARIO::CLASSIC));
    ASSERT_TRUE(flow.isShown(GROUP::CHOOSE_FACTION)) << "a scenario that leaves the species open asks for it";
    const GROUP steps[] = {GROUP::MISSION_LIST, GROUP::CHOOSE_NEW_GAME, GROUP::CHOOSE_GAME, GROUP::TITLE_GROUP};
    for (const GROUP expected : steps) {
        SCOPED_TRACE(static_cast<int>(expected));
        flow.back();
        EXPECT_TRUE(flow.isShown(expected));
        EXPECT_FALSE(engine::Engine::quitRequested());
    }
    EXPECT_FALSE(flow.scenarioModeType);
    // The options are opened from home, yet back leads to the choice of a game. One more press
    // goes home, and just the press after that asks to quit.
    flow.displayChooseOptionGroup();
    flow.back();
    EXPECT_TRUE(flow.isShown(GROUP::CHOOSE_GAME));
    flow.back();
    flow.back();
    EXPECT_TRUE(engine::Engine::quitRequested());
}

TEST_F(TitleFlowTest, ANewGameOfEachScenarioReachesItsFirstDayInTheGameScene)
{
    struct Case {
        SCENARIO scenario;
        Constants::CIV_TYPES species;
    };
    // The species differ between the cases, so a species fixed somewhere on the way into the game
    // would show in the checks below.
    const Case cases[] = {{SCENARIO::TUTORIAL, Constants::CIV_TYPES::BEAR},
                          {SCENARIO::CLASSIC, Constants::CIV_TYPES::BEAR},
                          {SCENARIO::BUILDER, Constants::CIV_TYPES::OWL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.scenario)));
        if (GameManager* controller = GameManager::Instance) {
            // Back to the title as the end screen's button goes.
            controller->restart();
            // The restart needs a frame before the title is up again with screens of its own, and
            // these have to be handed to the fake once more.
            engine::Engine::frame(0.f);
            screens.takeOver();
        }
        ASSERT_EQ(engine::SceneManager::activeSceneName(), app::TitleScene::NAME);
        screens.log.clear();
        if (c.scenario == SCENARIO::TUTORIAL) {
            // A first game goes straight to the tutorial, without a delay.
            title().StartAterFirstTouch();
            EXPECT_TRUE(title().gameSceneLoadStarted());
        } else {
            title().displayFreeGame(c.species, scenario(c.scenario));
            EXPECT_TRUE(screens.log.contains("moveCameraY 10 2"));
            EXPECT_FALSE(title().gameSceneLoadStarted()) << "the game scene waits for the camera";
        }
        EXPECT_TRUE(title().isShown(GROUP::LOADING));
        playToTheFirstDay();
        GameInfo& game = *GameInfo::Instance();
        EXPECT_EQ(game.CurrentScenarioName(), c.scenario);
        ASSERT_FALSE(game.colonizedPlanets.empty());
        Planet& first = *game.colonizedPlanets.front();
        EXPECT_TRUE(first.isFirstPlanet);
        // starshipSlotIndex names the slot on which the ship comes down. Once it has landed, the
        // ship is an ordinary structure of that slot, and the controller no longer holds it.
        const Slot& landing = *first.slots[static_cast<std::size_t>(game.starshipSlotIndex)];
        ASSERT_TRUE(landing.hasStructure());
        EXPECT_EQ(landing.structure->getName(), Constants::STRUCTURE_NAMES::SHIP);
        EXPECT_EQ(GameManager::Instance->starshipStructure, nullptr) << "the starting ship landed";
        EXPECT_EQ(game.playerFaction, c.species);
        EXPECT_EQ(first.listOfCivTypesAvailables, std::set<Constants::CIV_TYPES>{c.species})
            << "the planet's newborns take the player's species";
        for (const auto& civ : first.listOfCiv) {
            EXPECT_EQ(civ->CivType(), c.species);
        }
        EXPECT_GT(game.nbCiv, 0);
        ASSERT_NE(app::StartVideoService::Instance, nullptr);
        ASSERT_NE(ScreenManager::Instance, nullptr);
        // Another screen is opened first, so it is visible that the start video brings the player
        // back to the planet.
        ScreenManager::Instance->CurrentScreen = Constants::SCREEN_TYPES::TASK_SCREEN;
        app::StartVideoService::Instance->ShowStartVideo();
        EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
    }
}

// What a game that plays on alike must agree on.
std::string stateOf(GameInfo& pGame)
{
    // Written as text, so two states compare in one step and a failed check prints both in full.
    // The stock lists the quantities in the order of the resources, which has to be the same in
    // both games.
    std::ostringstream state;
    state << "day " << pGame.nbDaysElapsed << " time " << pGame.time << " civs " << pGame.nbCiv << " stock";
    for (const Resource& resource : pGame.allResources.PrimaryResources()) {
        state << ' ' << resource.Quantity();
    }
    return state.str();
}

// Read in binary, so line endings are not changed and the bytes can be written back exactly. A
// file that cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Steps until the day is reached and gives up after 20000 frames. Being past the day already fails
// too, because the day has to match exactly. The assertion leaves this helper and not the test
// that called it.
void playToDay(int pDay)
{
    for (int frame = 0; frame < 20000 && GameInfo::Instance()->nbDaysElapsed < pDay; ++frame) {
        engine::Engine::frame(0.1f);
    }
    ASSERT_EQ(GameInfo::Instance()->nbDaysElapsed, pDay);
}

// Chance comes from two separate sources. Both are set back at the save point and again after
// loading, so the two runs draw the same numbers.
void reseed()
{
    engine::Random::seed(99);
    ListExtension::seed(99);
}

TEST_F(TitleFlowTest, AGameLeftAndLoadedFromTheTitlePlaysOnAsAnUninterruptedRun)
{
    title().displayFreeGame(Constants::CIV_TYPES::BEAR, scenario(SCENARIO::CLASSIC));
    playToTheFirstDay();
    playToDay(3);
    // The save point: no offer waits (tasks are not saved), the schedule as loading rebuilds it.
    while (std::unique_ptr<Task> offer = TaskManager::Instance->getNextTaskToDisplayed()) {
        // Offers are taken from the queue and turned down until none is left, because a waiting
        // offer would live on in the uninterrupted run and be missing from the loaded one.
        TaskManager::Instance->AbordTask(offer.get());
    }
    GameManager& controller = *GameManager::Instance;
    // Loading rebuilds the schedule from the structures. The running game is put through the same
    // here: a fresh start of the controller, then production for each structure that has people
    // assigned, so both runs go on from the same order of events.
    controller.StartNewGame();
    for (const auto& planet : GameInfo::Instance()->CurrentSolarSystem()->planets) {
        for (const auto& place : planet->slots) {
            if (place->hasStructure() && !place->listOfAffectedCiv.empty()) {
                controller.AddStructureForProduction(*place->structure);
            }
        }
    }
    ASSERT_TRUE(controller.canSave());
    controller.Save();
    // Read from the disk, once the worker has written it.
    engine::SaveWorker::shared().waitIdle();
    const std::filesystem::path save = engine::SaveFile(Constants::SAVE_FILENAME).path();
    // The file's bytes are taken now, because playing on to day 10 may save over them.
    const std::string saved = bytesOf(save);
    const std::string atSave = stateOf(*GameInfo::Instance());
    reseed();
    playToDay(10);
    const std::string uninterrupted = stateOf(*GameInfo::Instance());

    // The game quits there (its later saves are of no use here) and starts again on the save of day 3.
    GameInfo::setInstance(nullptr);
    engine::Engine::reset();
    PlayerInfo::Instance() = PlayerInfo();
    // Puts the save of day 3 back in place after the old engine is gone and before the title looks
    // for a save.
    std::ofstream(save, std::ios::binary | std::ios::trunc) << saved;
    engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
    engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    screens.takeOver();
    engine::Engine::frame(0.f);
    ASSERT_TRUE(title().canLoadAGame);
    EXPECT_TRUE(title().isShown(GROUP::LOAD_BUTTON));
    EXPECT_EQ(stateOf(*GameInfo::Instance()), atSave);
    // The player has no tutorial score yet: the first touch offers the game left, not a new tutorial over it.
    ASSERT_TRUE(PlayerInfo::Instance().isFirstPlayerGame());
    // An empty profile would normally be sent straight into the tutorial, which would replace the
    // game left behind. The state is compared once more to show that this game is still the one
    // loaded.
    title().StartAterFirstTouch();
    EXPECT_FALSE(title().gameSceneLoadStarted());
    EXPECT_TRUE(title().isShown(GROUP::CHOOSE_GAME));
    EXPECT_EQ(stateOf(*GameInfo::Instance()), atSave);
    title().launchLoadGame();
    for (int frame = 0; frame < 100 && engine::SceneManager::activeSceneName() != app::GameScene::NAME; ++frame) {
        engine::Engine::frame(0.1f);
    }
    ASSERT_EQ(engine::SceneManager::activeSceneName(), app::GameScene::NAME);
    // Frames of no length let the game scene reach its playing state without any game time
    // passing, so the state must still equal the one at the save and the random sources can be set
    // back at exactly that point.
    for (int frame = 0; frame < 3 && GameManager::Instance->gameState != GameManager::GAME_STATE::PLAY; ++frame) {
        engine::Engine::frame(0.f);
    }
    ASSERT_EQ(GameManager::Instance->gameState, GameManager::GAME_STATE::PLAY);
    EXPECT_EQ(stateOf(*GameInfo::Instance()), atSave);
    reseed();
    playToDay(10);
    EXPECT_EQ(stateOf(*GameInfo::Instance()), uninterrupted);
}

// The old layout had no scenario at the last index either: a game naming it has nowhere to move.
TEST_F(TitleFlowTest, TheMigrationNeverNamesAScenarioThatDoesNotExist)
{
    // A derived type opens up the title's migration step, so it can be run on a game directly,
    // without a save file or a scene.
    struct Migration : app::TitleScene {
        using TitleScene::migrateGame;
    };
    GameInfo game;
    // The hunt is at the last index, so moving it up by one would name a scenario past the end. It
    // has to stay as it is, with a line in the log.
    game.setCurrentScenarioName(SCENARIO::MISSION_HUNT);
    engine::LogCapture log;
    Migration::migrateGame(game);
    EXPECT_EQ(game.CurrentScenarioName(), SCENARIO::MISSION_HUNT);
    EXPECT_TRUE(log.contains("has no place in this version's list"));
}

TEST_F(TitleFlowTest, AnOldSaveIsMigratedOnceAndEveryOtherValueKept)
{
    struct Case {
        SCENARIO stored;
        SCENARIO migrated;
    };
    // The old layout had no scenario at index 4: from there every index moves up by one.
    const Case cases[] = {{SCENARIO::BUILDER, SCENARIO::BUILDER},
                          {SCENARIO::CUSTOM, SCENARIO::MISSION_FREE},
                          {SCENARIO::MISSION_POPULATION, SCENARIO::MISSION_COLLECTION}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.stored)));
        // Every case needs a title of its own, so the fixture is set up again inside the loop. The
        // folder stays the same, and the save written further down replaces that of the case
        // before.
        SetUp();
        // The game is played under the migrated scenario, so it is a true game of that kind, and
        // gets the old index just before it is saved.
        title().displayFreeGame(Constants::CIV_TYPES::BEAR, scenario(c.migrated));
        playToTheFirstDay();
        playToDay(2);

        // The same game at the old layout: ten ticks for one, the old scenario index, the old result table.
        GameInfo& game = *GameInfo::Instance();
        const std::uint32_t time = game.time;
        const std::string kept = stateOf(game);
        // The extra 7 stands for ticks inside one of today's: a time of 123 is stored as 1237, and
        // the migration has to drop the remainder and return to 123. The production times below
        // carry a 3 for the same reason.
        game.time = time * 10 + 7;
        game.setCurrentScenarioName(c.stored);
        std::vector<std::pair<Structure*, std::uint32_t>> productions;
        for (Planet* planet : game.colonizedPlanets) {
            for (const auto& place : planet->slots) {
                if (place->hasStructure()) {
                    const std::uint32_t last = place->structure->oldProductionTime();
                    place->structure->setOldProductionTime(last * 10 + 3);
                    productions.emplace_back(place->structure.get(), last);
                }
            }
        }
        ASSERT_FALSE(productions.empty());
        PlayerInfo old;
        // Every row is marked with its own index in both the score and the days, so a row that
        // lands in the wrong place can be recognised.
        for (std::size_t index = 0; index < old.scenarioVictoryStats.size(); ++index) {
            old.scenarioVictoryStats[index] = {static_cast<int>(1000 + index), static_cast<int>(index),
                                               Constants::CIV_TYPES::OWL};
        }
        old.setVersion(app::ProfileVersion::OLD_LAYOUT);
        engine::SaveFile file(Constants::SAVE_FILENAME);
        // The three records go into one commit, so the title finds a game and a profile of the
        // same old layout.
        ASSERT_TRUE(file.transaction()
                        .put("SolarSystem", *game.CurrentSolarSystem())
                        .put("PlayerInfo", old)
                        .put("GameInfo", game)
                        .commit());
        // The structures go when the game is dropped below, so their slots and expected times are
        // noted now and looked up in the loaded game by slot.
        std::vector<int> slotIndexes;
        for (const auto& [structure, last] : productions) {
            slotIndexes.push_back(structure->parentSlot->indexInPlanet);
        }
        std::vector<std::uint32_t> expectedProductions;
        for (const auto& [structure, last] : productions) {
            expectedProductions.push_back(last);
        }

        // Twice: the first start migrates and saves, the second finds the new layout.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            GameInfo::setInstance(nullptr);
            engine::Engine::reset();
            PlayerInfo::Instance() = PlayerInfo();
            engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
            engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
            engine::SceneManager::loadScene(app::TitleScene::NAME);
            screens.takeOver();
            engine::Engine::frame(0.f);
            ASSERT_TRUE(title().canLoadAGame);
            GameInfo& loaded = *GameInfo::Instance();
            EXPECT_EQ(loaded.time, time);
            EXPECT_EQ(loaded.CurrentScenarioName(), c.migrated);
            ASSERT_NE(loaded.CurrentVictoryScenario(), nullptr);
            EXPECT_EQ(loaded.CurrentVictoryScenario()->name, c.migrated);
            EXPECT_EQ(stateOf(loaded), kept);
            std::vector<std::uint32_t> lastProductions;
            for (const int slot : slotIndexes) {
                const auto& place = loaded.colonizedPlanets.front()->slots[static_cast<std::size_t>(slot)];
                lastProductions.push_back(place->hasStructure() ? place->structure->oldProductionTime() : 0);
            }
            EXPECT_EQ(lastProductions, expectedProductions);
            const auto& stats = PlayerInfo::Instance().scenarioVictoryStats;
            // Rows 0 to 3 stay in place, row 4 is new and holds an empty result, and each later
            // row comes from the one before it: row 5 has the old score 1004 and 4 days. The last
            // old row finds no place in the table.
            for (std::size_t index = 0; index < 4; ++index) {
                EXPECT_EQ(stats[index].score, static_cast<int>(1000 + index)) << index;
            }
            EXPECT_EQ(stats[4].score, 0);
            EXPECT_EQ(stats[4].nbTurn, -1);
            EXPECT_EQ(stats[4].civType, Constants::CIV_TYPES::CHICKEN);
            for (std::size_t index = 5; index < stats.size(); ++index) {
                EXPECT_EQ(stats[index].score, static_cast<int>(1000 + index - 1)) << index;
                EXPECT_EQ(stats[index].nbTurn, static_cast<int>(index - 1)) << index;
            }
            // The saved profile has to carry a version above the old layout, as this number is
            // what keeps the next start from migrating again.
            EXPECT_FALSE(app::ProfileVersion::needsMigration(PlayerInfo::Instance().Version(),
                                                             app::ProfileVersion::OLD_LAYOUT + 0.01f));
        }
    }
}

// Starts the game again on the player folder as it is.
void startAgain(fakes::FakeTitle& pScreens)
{
    // Game, engine and profile are all dropped first, so whatever the title shows afterwards was
    // read from the folder. The log is left alone, and a test that counts calls clears it
    // beforehand.
    GameInfo::setInstance(nullptr);
    engine::Engine::reset();
    PlayerInfo::Instance() = PlayerInfo();
    engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
    engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    pScreens.takeOver();
    engine::Engine::frame(0.f);
}

TEST_F(TitleFlowTest, AProfileSavedAloneIsReadWithoutAGame)
{
    PlayerInfo options;
    // The classic scenario has index 2, so the score set here is the one asked for by name below.
    // Any other value would mean the profile was not read.
    options.scenarioVictoryStats[2].score = 4321;
    ASSERT_TRUE(engine::SaveFile(Constants::SAVE_FILENAME).save("PlayerInfo", options));
    startAgain(screens);
    EXPECT_FALSE(title().canLoadAGame);
    EXPECT_EQ(PlayerInfo::Instance().getScenarioScore(SCENARIO::CLASSIC), 4321);
}

TEST_F(TitleFlowTest, TheVersionLabelShowsTheApplicationsVersionNotTheStoredNumber)
{
    PlayerInfo profile;
    // A stored number that differs from a fresh profile's could slip into the label if it were
    // built from the profile.
    profile.setVersion(2.01f);
    ASSERT_TRUE(engine::SaveFile(Constants::SAVE_FILENAME).save("PlayerInfo", profile));
    startAgain(screens);
    EXPECT_EQ(title().versionText, "Version " + std::string(engine::AppInfo::version()));
    EXPECT_TRUE(screens.log.contains("setVersionText \"Version " + std::string(engine::AppInfo::version()) + "\""));
}

// A save whose game in progress cannot be read keeps the profile it holds: written back into a new file at once,
// the damaged file set aside whole, the player told.
TEST_F(TitleFlowTest, AGameThatCannotBeReadIsSetAsideAndItsProfileKept)
{
    using Entries = engine::SaveFileLayout::Entries;
    // A damage function receives the intact records by value, so it may change them freely, and
    // returns the bytes of the whole file to be written.
    struct Case {
        const char* name;
        std::function<std::string(Entries)> damage;
    };
    const auto fileOf = [](const Entries& pEntries) { return engine::SaveFileLayout::encode(pEntries); };
    const Case cases[] = {
        {"a byte of the solar system flipped",
         [&](Entries pEntries) {
             const std::string intact = fileOf(pEntries);
             std::string flipped = intact;
             // Aims at the middle of the solar system inside the finished file. Flipping one bit
             // there leaves the length alone but no longer agrees with the checks written for the
             // intact bytes.
             const std::size_t at = intact.find(pEntries.at("SolarSystem")) + pEntries.at("SolarSystem").size() / 2;
             flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
             return flipped;
         }},
        {"the solar system cut, with valid checks",
         [&](Entries pEntries) {
             std::string& system = pEntries.at("SolarSystem");
             // The record is cut before the file is encoded, so the checks are right for the
             // shorter content and the loss can come to light only when the record itself is read.
             system.resize(system.size() / 2);
             return fileOf(pEntries);
         }},
        {"the game record holding a profile",
         [&](Entries pEntries) {
             // The record is whole and its checks are right, but it holds the wrong kind of
             // object, so the reading of the game has to notice it.
             pEntries.at("GameInfo") = pEntries.at("PlayerInfo");
             return fileOf(pEntries);
         }},
    };
    const PlayerInfo stored = storedProfile();
    const std::filesystem::path save = engine::SaveFile(Constants::SAVE_FILENAME).path();
    const std::filesystem::path aside = save.parent_path() / "SavedGalaxy.txt.damaged";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo& game = GameInfo::create();
        game.StartNewGame(scenario(SCENARIO::CLASSIC));
        // A started day and no game over make this a game in progress, one that the title would
        // offer to continue if it could be read.
        game.nbDaysElapsed = 4;
        game.gameover = false;
        // The profile is put in place before the save is written, as writeSave is handed the game
        // alone and the save has to hold this profile too.
        PlayerInfo::Instance() = stored;
        engine::SaveFile file(Constants::SAVE_FILENAME);
        ASSERT_TRUE(GameManager::writeSave(file, game));
        Entries entries;
        for (const char* tag : {"SolarSystem", "PlayerInfo", "GameInfo"}) {
            ASSERT_EQ(file.entry(tag, entries[tag]), engine::SaveFile::LoadStatus::LOADED);
        }
        const std::string damaged = c.damage(entries);
        std::ofstream(save, std::ios::binary | std::ios::trunc) << damaged;
        // Cleared before the start, so the single message counted below belongs to this start and
        // not to an earlier case.
        screens.log.clear();
        startAgain(screens);

        EXPECT_FALSE(title().canLoadAGame);
        EXPECT_TRUE(title().isShown(GROUP::TITLE_GROUP));
        // Compared as bytes, so every stored value counts and not just a few chosen fields.
        EXPECT_EQ(profileBytes(PlayerInfo::Instance()), profileBytes(stored)) << "the profile read";
        EXPECT_EQ(screens.log.count("displayInfo"), 1u);
        EXPECT_TRUE(screens.log.contains("displayInfo \"" +
                                         LocalisationDatabase::Instance().getString("save_game_lost") + "\""));
        EXPECT_EQ(bytesOf(aside), damaged) << "the damaged file is kept whole";
        engine::SaveFile kept(Constants::SAVE_FILENAME);
        // The new file holds the profile without the solar system, so the next start finds nothing
        // to continue and nothing to report.
        EXPECT_FALSE(kept.exists("SolarSystem"));
        EXPECT_TRUE(kept.exists("PlayerInfo")) << "written back at once";

        // The next start runs on the kept profile, and has nothing more to tell.
        screens.log.clear();
        startAgain(screens);
        EXPECT_EQ(profileBytes(PlayerInfo::Instance()), profileBytes(stored));
        EXPECT_EQ(screens.log.count("displayInfo"), 0u);
        // Both files are removed, so the next case cannot pass on what this one left behind.
        std::filesystem::remove(aside);
        std::filesystem::remove(save);
    }
}

TEST_F(TitleFlowTest, ADamagedSaveIsSetAsideAndToldAndTheTitleStartsAsWithNoSave)
{
    const std::filesystem::path save = folder.path / "Save" / "SavedGalaxy.txt";
    // Nothing has been saved yet in this test's folder, so the directory may have to be made
    // before the file can be written.
    std::filesystem::create_directories(save.parent_path());
    std::ofstream(save, std::ios::binary) << "not a save";
    screens.log.clear();
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    screens.takeOver();
    engine::Engine::frame(0.f);

    const std::string told = LocalisationDatabase::Instance().getString("save_damaged");
    // A missing text comes back as its own key, which would make the comparison with the log
    // succeed without any real message.
    EXPECT_NE(told, "save_damaged") << "the text is missing";
    EXPECT_EQ(screens.log.count("displayInfo"), 1u);
    EXPECT_TRUE(screens.log.contains("displayInfo \"" + told + "\""));
    EXPECT_FALSE(title().canLoadAGame);
    EXPECT_TRUE(title().isShown(GROUP::TITLE_GROUP));
    // The file is moved and not copied: a damaged save left in its place would be found and told
    // again at each look.
    EXPECT_FALSE(std::filesystem::exists(save));
    std::ifstream aside(save.parent_path() / "SavedGalaxy.txt.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "not a save");

    // Shown once: the set-aside file is not told again when the choice of a game looks for a save.
    title().displayChooseGameGroup();
    EXPECT_EQ(screens.log.count("displayInfo"), 1u);
}

}  // namespace

TEST_F(TitleFlowTest, TheTitleSignsThePlayerInOnceTheProfileIsRead)
{
    // The fixture's title has already started without this service, so the title is loaded again
    // once the fake is there. The fake is a local object and has to outlive the frame in which the
    // title signs in.
    test::FakeGameServices services(false);
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    screens.takeOver();
    engine::Engine::frame(0.f);
    EXPECT_TRUE(services.signedIn);
    EXPECT_TRUE(PlayerInfo::Instance().logOnGooglePlay);
}
