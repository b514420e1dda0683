#pragma once
// The game scene drawn by the SDL backend under its offscreen driver with fixed frames: a seeded new game launched
// from the title as the scene driver does, landed before construction ends, its input live, recorded to a file or
// replayed from one, and its last frame written as a PNG. For tests that need real frames.

#include "app/NewGameStart.h"
#include "data/ListExtension.h"
#include "game/SoundManager.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/physics/Physics.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/SceneDriver.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace scenerun {

namespace fs = std::filesystem;

enum class Input { Live, Record, Replay };
// Where the session begins: a new game launched and landed, or the title's first frame.
enum class Start { NewGame, Title };

// A left-button press, move or release at a screen point, as the window would send it.
inline void pushMouse(Uint32 pType, engine::Vec2 pAt)
{
    SDL_Event event{};
    event.type = pType;
    const int x = static_cast<int>(std::lround(pAt.x));
    const int y = static_cast<int>(std::lround(pAt.y));
    if (pType == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The whole file as bytes ("" when it cannot be read), for comparing frames.
inline std::string readAll(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Everything a drawn game scene leaves behind.
inline void resetScene()
{
    GameInfo::setInstance(nullptr);
    driver::SceneDriver::resetViews();
    engine::UiEventSystem::reset();
}

class SdlGameSession {
public:
    // The frame the session steps while the game lands.
    static constexpr float FRAME = 1.f / 60;

    // The player's files go under pFolder; pRecording is written or read by the Record and Replay modes.
    SdlGameSession(const fs::path& pFolder, std::uint32_t pSeed, Input pInput = Input::Live,
                   const fs::path& pRecording = {}, Start pStart = Start::NewGame)
    {
        resetScene();
        engine::Random::seed(pSeed);
        ListExtension::seed(static_cast<int>(pSeed));
        PlayerInfo::Instance() = PlayerInfo();
        engine::Tweens::install();
        engine::Physics::install();
        if (!engine::SdlBackend::start({.fixedFrame = true, .userDir = pFolder / "user"})) {
            return;
        }
        engine::SdlBackend::keepFrames(true);
        if (pInput == Input::Record) {
            mRecorder.emplace(pRecording);
        } else if (pInput == Input::Replay) {
            mReplayer.emplace(pRecording);
        }
        app::NewGameStart::registerScenes();
        app::NewGameStart::loadTitle();
        if (SoundManager::Instance) {
            SoundManager::Instance->useBank(driver::SceneDriver::quickBank());
        }
        engine::Engine::frame(0);
        if (pStart == Start::Title) {
            mStarted = true;
            return;
        }
        mStarted = app::NewGameStart::run(Constants::SCENARIO_NAME::BUILDER, [] {
            engine::Engine::frame(FRAME);
            return FRAME;
        });
    }
    ~SdlGameSession()
    {
        mRecorder.reset();
        mReplayer.reset();
        engine::SdlBackend::stop();
    }
    SdlGameSession(const SdlGameSession&) = delete;
    SdlGameSession& operator=(const SdlGameSession&) = delete;

    bool started() const { return mStarted; }

    // The last frame as pFile; a copy goes to the folder ORBOLITH_SHOTS names, to be looked at.
    static bool screenshot(const fs::path& pFile)
    {
        const bool written = engine::SdlBackend::writeScreenshot(pFile);
        if (const char* folder = std::getenv("ORBOLITH_SHOTS"); written && folder) {
            std::error_code error;
            fs::copy_file(pFile, fs::path(folder) / pFile.filename(), fs::copy_options::overwrite_existing, error);
        }
        return written;
    }

private:
    bool mStarted = false;
    std::optional<engine::InputRecorder> mRecorder;
    std::optional<engine::InputReplayer> mReplayer;
};

// A test whose sessions share a scratch folder, removed with the scene after each test.
class SdlSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() /
                  ("orbolith-" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "-" +
                   std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override
    {
        engine::SdlBackend::stop();
        resetScene();
        fs::remove_all(mFolder);
    }

    static void stepFrames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(SdlGameSession::FRAME);
        }
    }
    // A click at the middle of a UI node, then frames past the buttons' fades.
    static void clickOn(engine::Component& pNode)
    {
        const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vec2 at{(corners[0].x + corners[2].x) / 2, 1280 - (corners[0].y + corners[2].y) / 2};
        pushMouse(SDL_MOUSEBUTTONDOWN, at);
        stepFrames(1);
        pushMouse(SDL_MOUSEBUTTONUP, at);
        stepFrames(20);
    }

    fs::path mFolder;
};

// A scene test that keeps each frame's picture as a digest, to hold a recording against its replays.
class DigestedSceneTest : public SdlSceneTest {
protected:
    void frame()
    {
        engine::Engine::frame(SdlGameSession::FRAME);
        mFrames.push_back(engine::SdlBackend::frameDigest());
    }
    void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            frame();
        }
    }
    // Frames until pHolds, for at most pSeconds; whether it came to hold.
    bool until(const std::function<bool()>& pHolds, float pSeconds = 3)
    {
        for (float elapsed = 0; elapsed < pSeconds; elapsed += SdlGameSession::FRAME) {
            if (pHolds()) {
                return true;
            }
            frame();
        }
        return pHolds();
    }

    std::vector<std::uint64_t> mFrames;
};

}  // namespace scenerun
