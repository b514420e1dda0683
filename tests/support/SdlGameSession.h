#pragma once
// The game scene drawn by the SDL backend under its offscreen driver with fixed frames: a seeded new game launched
// from the title as the scene driver does, or a mid-game save written by the headless driver and continued from the
// title, landed before construction ends, its input live, recorded to a file or replayed from one, and its last
// frame written as a PNG. For tests that need real frames.

#include "app/NewGameStart.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/io/SaveFile.h"
#include "platform/io/UserDir.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "screens/LoadingSceneView.h"
#include "screens/TitleUI.h"
#include "support/GameDriver.h"
#include "support/SceneDriver.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace scenerun {

namespace fs = std::filesystem;

enum class Input { Live, Record, Replay };
// Where the session begins: a new game launched and landed, the title's first frame, or the saved game continued
// by a click on the title's continue button and landed.
enum class Start { NewGame, Title, SavedGame };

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

struct Rgb {
    int r = 0, g = 0, b = 0;
    int brightness() const { return r + g + b; }
};

// A written frame read back, to look at its pixels.
class Shot {
public:
    explicit Shot(const fs::path& pFile)
    {
        if (SDL_Surface* read = IMG_Load(pFile.c_str())) {
            mSurface.reset(SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(read);
        }
    }
    bool valid() const { return mSurface != nullptr; }
    Rgb at(int pX, int pY) const
    {
        const auto* row = static_cast<const Uint8*>(mSurface->pixels) + pY * mSurface->pitch;
        const Uint8* pixel = row + pX * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    struct Free {
        void operator()(SDL_Surface* pSurface) const { SDL_FreeSurface(pSurface); }
    };
    std::unique_ptr<SDL_Surface, Free> mSurface;
};

// The whole file as bytes ("" when it cannot be read), for comparing frames.
inline std::string readAll(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The player's save a session under pFolder continues: the headless driver's mid-game (two worked planets, a stock
// for every recipe, no rival faction to interrupt) played three days at ascension level 4 with two researches bought,
// science units for more and the points for the next level, then pSet's changes. Written as the game writes it on
// quitting.
inline bool writeMidGameSave(const fs::path& pFolder, std::uint32_t pSeed,
                             const std::function<void(GameInfo&)>& pSet = {})
{
    const fs::path user = pFolder / "user";
    engine::UserDir::configure(user, user);
    driver::GameDriver play(pSeed);
    play.midGame(2, 0);
    play.days(3);
    GameInfo& game = play.game();
    // A player past the tutorial, whose first touch on the title opens the choice of a game.
    PlayerInfo::Instance().UpdateHighscore(100, 10, Constants::CIV_TYPES::BEAR, Constants::SCENARIO_NAME::TUTORIAL);
    game.setAscensionLevel(4);
    int bought = 0;
    for (const auto& row : game.getListOfResearchStructOrderByUnlock()) {
        if (bought < 2 && game.getResearchLevel(row.researchType) == 0 && game.AcquiredResearch(row, 0)) {
            ++bought;
        }
    }
    using RES = Constants::RESOURCE_TYPES;
    game.allResources.getResource(RES::SCIENCE_UNIT)->setQuantity(5000);
    game.allResources.getResource(RES::ASCENSION)->setQuantity(game.getAscensionPrice().Quantity() + 400);
    if (pSet) {
        pSet(game);
    }
    engine::SaveFile file(Constants::SAVE_FILENAME);
    return GameManager::writeSave(file, game);
}

// Everything a drawn game scene leaves behind, and the tips of the loading view from the first again.
inline void resetScene()
{
    LoadingSceneView::restartTips();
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
        if (pStart == Start::SavedGame) {
            mStarted = continueSavedGame();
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
    // A click on a title button once it shows, by pPart.
    static bool clickOnTitle(engine::Button* TitleUI::*pPart)
    {
        const auto shown = [pPart] {
            const TitleUI* title = driver::SceneDriver::titleViews();
            return title && title->*pPart && (title->*pPart)->gameObject().activeInHierarchy();
        };
        for (int i = 0; i < 600 && !shown(); ++i) {
            engine::Engine::frame(FRAME);
        }
        if (!shown()) {
            return false;
        }
        const auto corners = (driver::SceneDriver::titleViews()->*pPart)
                                 ->gameObject()
                                 .getComponent<engine::RectTransform>()
                                 ->worldCorners();
        const engine::Vec2 at{(corners[0].x + corners[2].x) / 2, 1280 - (corners[0].y + corners[2].y) / 2};
        pushMouse(SDL_MOUSEMOTION, at);
        pushMouse(SDL_MOUSEBUTTONDOWN, at);
        engine::Engine::frame(FRAME);
        pushMouse(SDL_MOUSEBUTTONUP, at);
        engine::Engine::frame(FRAME);
        return true;
    }
    // The title's first touch, then its continue button, then frames until the saved game has landed.
    static bool continueSavedGame()
    {
        if (!clickOnTitle(&TitleUI::firstTouchButton) || !clickOnTitle(&TitleUI::continueButton)) {
            return false;
        }
        for (float elapsed = 0; elapsed < app::NewGameStart::MAX_SECONDS && !app::NewGameStart::landed();
             elapsed += FRAME) {
            engine::Engine::frame(FRAME);
        }
        return app::NewGameStart::landed();
    }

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

// A scene test that keeps each frame's picture as a digest, to hold a recording against its replays. Its touches
// and back key are pushed while recording; replayed, the recording's events stand in for them.
class DigestedSceneTest : public SdlSceneTest {
protected:
    enum class Mode { Record, Replay };
    using FRAMES = std::vector<std::uint64_t>;

    // A finger on a screen point for two frames, then two frames after it lifts.
    void tapAt(engine::Vec2 pAt)
    {
        if (mMode == Mode::Record) {
            pushMouse(SDL_MOUSEMOTION, pAt);
            pushMouse(SDL_MOUSEBUTTONDOWN, pAt);
        }
        frames(2);
        if (mMode == Mode::Record) {
            pushMouse(SDL_MOUSEBUTTONUP, pAt);
        }
        frames(2);
    }
    // A tap on the centre of a UI node.
    void tap(engine::Component& pNode)
    {
        const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        tapAt({(corners[0].x + corners[2].x) / 2, engine::Screen::size().y - (corners[0].y + corners[2].y) / 2});
    }
    // The back key (Escape) pressed for two frames and released for two.
    void backKey()
    {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            if (mMode == Mode::Record) {
                SDL_Event event{};
                event.type = type;
                event.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&event);
            }
            frames(2);
        }
    }
    // pWalk recorded from pStart, then replayed from the recording: every frame of the replay is the recording's.
    void expectReplayedFrames(std::uint32_t pSeed, Start pStart, const std::function<void()>& pWalk)
    {
        const FRAMES recorded = play(Mode::Record, pSeed, pStart, pWalk);
        ASSERT_FALSE(HasFailure());
        expectSameFrames(recorded, play(Mode::Replay, pSeed, pStart, pWalk));
    }
    // Where a run keeps its player's files, before its session starts.
    virtual void beforeSession(const fs::path& /*pRunFolder*/) {}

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

    FRAMES mFrames;
    Mode mMode = Mode::Record;

private:
    // One run of pWalk, checked at each of its steps; the digests of all its frames.
    FRAMES play(Mode pMode, std::uint32_t pSeed, Start pStart, const std::function<void()>& pWalk)
    {
        mMode = pMode;
        mFrames.clear();
        const char* name = pMode == Mode::Record ? "record" : "replay";
        SCOPED_TRACE(name);
        beforeSession(mFolder / name);
        SdlGameSession run(mFolder / name, pSeed, pMode == Mode::Record ? Input::Record : Input::Replay,
                           mFolder / "path.txt", pStart);
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        pWalk();
        return mFrames;
    }
    static void expectSameFrames(const FRAMES& pRecorded, const FRAMES& pReplayed)
    {
        ASSERT_FALSE(pRecorded.empty());
        ASSERT_EQ(pReplayed.size(), pRecorded.size()) << "the replay's steps came at other frames";
        for (std::size_t i = 0; i < pRecorded.size(); ++i) {
            ASSERT_NE(pRecorded[i], 0u) << "frame " << i << " was not kept";
            ASSERT_EQ(pReplayed[i], pRecorded[i]) << "the replay's frame " << i << " differs from the recording's";
        }
    }
};

}  // namespace scenerun
