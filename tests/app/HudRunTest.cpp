// The game scene's overlay drawn by the SDL backend: the pause popup over the dimming backdrop and a tutorial
// hint over the planet, each on real frames of a seeded new game, repeated to the very same bytes.
#include "AppTestSupport.h"
#include "app/GameScene.h"
#include "data/ListExtension.h"
#include "hud/ScreenUI.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.f / 60;
constexpr std::uint64_t ACT_AT = 10;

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

class HudRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("orbolith-hud-run-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override
    {
        engine::SdlBackend::stop();
        reset();
        fs::remove_all(mFolder);
    }

    static void reset()
    {
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
        engine::ObjectPool::reset();
        engine::Templates::reset();
        engine::Tweens::reset();
        engine::Physics::reset();
        engine::Input::reset();
        engine::UiEventSystem::reset();
    }

    // A seeded new game drawn for pFrames fixed frames, pAct run after frame ACT_AT; the last frame's file.
    fs::path session(const std::string& pName, std::uint64_t pFrames, const std::function<void()>& pAct = {})
    {
        reset();
        engine::Random::seed(3);
        ListExtension::seed(3);
        PlayerInfo::Instance() = PlayerInfo();
        engine::Tweens::install();
        engine::Physics::install();
        if (!engine::SdlBackend::start({.fixedFrame = true, .userDir = mFolder / "user"})) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        engine::SdlBackend::keepFrames(true);
        engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
        engine::SceneManager::loadScene(app::GameScene::NAME);
        engine::Engine::frame(0);
        app::GameScene::startNewGame(Constants::SCENARIO_NAME::BUILDER);
        GameInfo::Instance()->playerFaction = Constants::CIV_TYPES::PENGUIN;
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            engine::Engine::frame(FRAME);
            if (frame == ACT_AT && pAct) {
                pAct();
            }
        }
        const fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(engine::SdlBackend::writeScreenshot(shot));
        keep(shot);
        engine::SdlBackend::stop();
        return shot;
    }

    // ORBOLITH_SHOTS names a folder where the frames are kept to be looked at.
    static void keep(const fs::path& pShot)
    {
        if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
            std::error_code error;
            fs::copy_file(pShot, fs::path(folder) / pShot.filename(), fs::copy_options::overwrite_existing, error);
        }
    }

    fs::path mFolder;
};

// Far from the planet, the popup and the bar: the starfield at the bottom left.
constexpr int CORNER_X = 12;
constexpr int CORNER_Y = 1250;

TEST_F(HudRunTest, ThePausePopupStandsFullSizeOverTheDimmedGame)
{
    const auto pause = [] { ScreenUI::Instance->displayPausePopup(); };
    const fs::path paused = session("pause_popup", 50, pause);
    const std::string pausedBytes = apptest::readAll(paused);
    const Shot shot(paused);
    const Shot plain(session("no_popup", 50));
    ASSERT_TRUE(shot.valid());
    ASSERT_TRUE(plain.valid());
    EXPECT_LT(shot.at(CORNER_X, CORNER_Y).brightness(), plain.at(CORNER_X, CORNER_Y).brightness())
        << "the backdrop dims the game";
    // The panel's inner fill (#243760) in the middle of the screen, where the planet would be.
    const Rgb middle = shot.at(360, 700);
    EXPECT_NEAR(middle.r, 0x24, 12);
    EXPECT_NEAR(middle.g, 0x37, 12);
    EXPECT_NEAR(middle.b, 0x60, 12);
    EXPECT_NE(plain.at(360, 700).brightness(), middle.brightness());
    EXPECT_TRUE(pausedBytes == apptest::readAll(session("pause_popup_again", 50, pause)))
        << "the same pause twice draws the same frame";
}

TEST_F(HudRunTest, ATutorialHintShowsOverThePlanetWithoutDimmingIt)
{
    const fs::path hinted =
        session("tutorial_hint", 20, [] { ScreenUI::Instance->DisplayTuto(Constants::TUTO_TYPES::START); });
    const Shot shot(hinted);
    const Shot plain(session("no_hint", 20));
    ASSERT_TRUE(shot.valid());
    const Rgb corner = shot.at(CORNER_X, CORNER_Y);
    const Rgb plainCorner = plain.at(CORNER_X, CORNER_Y);
    EXPECT_EQ(corner.brightness(), plainCorner.brightness()) << "no backdrop for a hint";
    // The hint's panel fill under its picture, below the resource bar.
    const Rgb panel = shot.at(200, 368);
    EXPECT_NEAR(panel.r, 0x24, 12);
    EXPECT_NEAR(panel.g, 0x37, 12);
    EXPECT_NEAR(panel.b, 0x60, 12);
}

}  // namespace
