// Nothing the player did is lost on the way out: each way out of a game in play saves it for the next start, and
// a stored profile comes through every way into a game.

#include "AppTestSupport.h"
#include "app/GameScene.h"
#include "app/NewGameStart.h"
#include "app/TitleScene.h"
#include "game/GameManager.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/HeldDisk.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/io/UserDir.h"
#include "platform/render/Camera.h"
#include "support/SceneDriver.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Status = engine::SaveFile::LoadStatus;

// Long frames, so that days pass in a few hundred of them.
constexpr float PLAY_FRAME = 0.5f;

void playToDay(int pDay)
{
    for (int frame = 0; frame < 2000 && GameInfo::Instance()->nbDaysElapsed < pDay; ++frame) {
        engine::Engine::frame(PLAY_FRAME);
    }
    ASSERT_GE(GameInfo::Instance()->nbDaysElapsed, pDay);
}

void pushEvent(Uint32 pType, Uint8 pWindowEvent = 0)
{
    SDL_Event event{};
    event.type = pType;
    event.window.event = pWindowEvent;
    SDL_PushEvent(&event);
}

app::TitleScene* startedTitle()
{
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject().getComponent<app::TitleScene>() : nullptr;
}

// The game started again on the player's folder, as a player opening it: the title, its start, its loaded game.
void startAgain(const fs::path& pFolder)
{
    scenerun::resetScene();
    PlayerInfo::Instance() = PlayerInfo();
    engine::Tweens::install();
    engine::Physics::install();
    ASSERT_TRUE(engine::SdlBackend::start({.fixedFrame = true, .userDir = pFolder / "user"}));
    app::NewGameStart::registerScenes();
    app::NewGameStart::loadTitle();
    engine::Engine::frame(0);
    ASSERT_NE(startedTitle(), nullptr);
}

class LeavingTheGameTest : public scenerun::SdlSceneTest {
protected:
    fs::path savePath() const { return mFolder / "user" / "Save" / "SavedGalaxy.txt"; }
};

TEST_F(LeavingTheGameTest, EachWayOutOfAGameInPlayLeavesASaveTheNextStartContinuesAtTheSameDay)
{
    struct Way {
        const char* name;
        std::function<void()> leave;
        bool quits;
    };
    const Way ways[] = {
        {"the quit request", [] { pushEvent(SDL_QUIT); }, true},
        {"the window's close", [] { pushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE); }, true},
        {"going to the background", [] { pushEvent(SDL_APP_WILLENTERBACKGROUND); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        fs::remove_all(mFolder / "user");
        std::string saved;
        int day = 0;
        {
            scenerun::SdlGameSession run(mFolder, 5);
            ASSERT_TRUE(run.started());
            playToDay(2);
            // Only the way out may write the save the next start finds.
            fs::remove(savePath());
            day = GameInfo::Instance()->nbDaysElapsed;
            way.leave();
            engine::Engine::frame(0);
            EXPECT_EQ(engine::Engine::quitRequested(), way.quits);
            saved = scenerun::readAll(savePath());
            ASSERT_FALSE(saved.empty()) << "no save";
        }
        // The application ends there: nothing it might write later counts.
        scenerun::resetScene();
        engine::SdlBackend::stop();
        std::ofstream(savePath(), std::ios::binary | std::ios::trunc) << saved;

        startAgain(mFolder);
        app::TitleScene& title = *startedTitle();
        ASSERT_TRUE(title.canLoadAGame);
        EXPECT_EQ(GameInfo::Instance()->nbDaysElapsed, day);
        title.launchLoadGame();
        for (int frame = 0;
             frame < 300 && (!GameManager::Instance || engine::SceneManager::activeSceneName() != app::GameScene::NAME);
             ++frame) {
            engine::Engine::frame(scenerun::SdlGameSession::FRAME);
        }
        ASSERT_NE(GameManager::Instance, nullptr);
        EXPECT_EQ(GameInfo::Instance()->nbDaysElapsed, day) << "the game goes on at the day it was left";
    }
}

TEST_F(LeavingTheGameTest, AStoredProfileComesThroughADriverStartedGame)
{
    engine::UserDir::configure(mFolder / "user", {});
    const PlayerInfo stored = apptest::storedProfile();
    ASSERT_TRUE(engine::SaveFile(Constants::SAVE_FILENAME).save("PlayerInfo", stored));
    {
        driver::SceneDriver play(7);
        EXPECT_EQ(apptest::profileBytes(PlayerInfo::Instance()), apptest::profileBytes(stored))
            << "the title read it before the game began";
        play.newGame();
        ASSERT_NE(GameManager::Instance, nullptr);
        playToDay(2);
        engine::Engine::requestQuit();
    }
    PlayerInfo written;
    ASSERT_EQ(engine::SaveFile(Constants::SAVE_FILENAME).loadInto("PlayerInfo", written), Status::LOADED);
    EXPECT_TRUE(apptest::keepsProfile(written, stored));
}

// The quit save of a game in play stopped at every step, by a failing step or by a power cut that loses what was
// not synced, over the save of an earlier day: the disk then holds the old save or the new one, never none.
TEST_F(LeavingTheGameTest, AQuitSaveStoppedAtAnyStepLeavesTheOldOrTheNewSave)
{
    engine::UserDir::configure(mFolder / "user", {});
    const char* const tags[] = {"SolarSystem", "PlayerInfo", "GameInfo"};
    const auto entriesOf = [&](test::SimulatedDisk& pDisk) {
        engine::SaveFile file(Constants::SAVE_FILENAME, pDisk);
        std::vector<std::string> all;
        for (const char* tag : tags) {
            std::string bytes;
            all.push_back(file.entry(tag, bytes) == Status::LOADED ? bytes : std::string("missing"));
        }
        return all;
    };
    // The same seeded game each time: saved on day 2 into `older`, then quit on day 3 with the quit save going to
    // the disk pQuitOn makes from it.
    test::SimulatedDisk older;
    const auto playAndQuit = [&](const std::function<test::SimulatedDisk*()>& pQuitOn) {
        driver::SceneDriver play(9);
        play.newGame();
        playToDay(2);
        older = test::SimulatedDisk{};
        GameManager::useStorage(&older);
        GameManager::Instance->Save();
        engine::SaveWorker::shared().waitIdle();
        older.steps.clear();
        playToDay(3);
        GameManager::useStorage(pQuitOn());
        try {
            engine::Engine::requestQuit();
        } catch (const test::SimulatedCrash&) {
        }
        GameManager::useStorage(nullptr);
    };
    test::SimulatedDisk probe;
    playAndQuit([&] {
        probe = older;
        return &probe;
    });
    const std::vector<std::string> oldEntries = entriesOf(older);
    const std::vector<std::string> newEntries = entriesOf(probe);
    ASSERT_NE(oldEntries[0], "missing") << "the day-2 save";
    ASSERT_NE(newEntries, oldEntries) << "the quit saved day 3";
    const std::vector<std::string> steps = probe.steps;

    for (std::size_t at = 0; at < steps.size(); ++at) {
        for (const bool crash : {false, true}) {
            SCOPED_TRACE((crash ? "power cut before " : "failing ") + steps[at]);
            test::SimulatedDisk disk;
            engine::LogCapture log;
            playAndQuit([&] {
                disk = older;
                (crash ? disk.crashAt : disk.failAt) = at;
                return &disk;
            });
            for (test::SimulatedDisk state : disk.statesAfterCrash()) {
                const std::vector<std::string> held = entriesOf(state);
                EXPECT_TRUE(held == oldEntries || held == newEntries);
            }
        }
    }
}

// Quitting waits for the save worker: the quit's save is in place before the game has gone, however long its
// write takes.
TEST_F(LeavingTheGameTest, QuittingWaitsForTheSaveBeingWritten)
{
    engine::UserDir::configure(mFolder / "user", {});
    driver::SceneDriver play(9);
    play.newGame();
    playToDay(2);
    test::HeldDisk disk;
    GameManager::useStorage(&disk);
    // Lets the write go a while after it began, long after a quit that did not wait would have returned.
    std::thread later([&disk] {
        disk.waitUntilWriting();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        disk.letGo();
    });
    engine::Engine::requestQuit();
    const auto files = disk.files();
    later.join();
    GameManager::useStorage(nullptr);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->first.filename(), fs::path(Constants::SAVE_FILENAME).filename())
        << "renamed into place, no temporary file left";
}

}  // namespace
