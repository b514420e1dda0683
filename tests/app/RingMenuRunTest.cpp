// The ring menus drawn by the SDL backend, opened by touches through the backend's input: a slot's category ring
// with its biome, ground pie and scan button; a structure ring with a structure the stock cannot pay and one the
// ground forbids; the home ring with the planet's figures and free civs. ORBOLITH_SHOTS keeps the frames.
#include "AppTestSupport.h"
#include "app/GameScene.h"
#include "data/ListExtension.h"
#include "hud/CamembertGauge.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CircleMenuButton.h"
#include "hud/CivMenuButton.h"
#include "hud/ScanGauge.h"
#include "hud/SlotMenu.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.f / 60;

void pushMouse(Uint32 pType, engine::Vec2 pAt)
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

// Where a world point is on the 720 x 1280 screen.
engine::Vec2 onScreen(engine::Vec3 pWorld)
{
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(pWorld, {720, 1280}) : engine::Vec2{};
}

// The visible empty slot highest on the screen.
int topEmptySlot()
{
    Planet& planet = *PlanetView::Instance->planet();
    int best = -1;
    float highest = -1e9f;
    for (const auto& slot : planet.slots) {
        if (slot->hasStructure() || !slot->isVisibleByPlayer) {
            continue;
        }
        const float y = PlanetView::Instance->slotViewAt(slot->indexInPlanet)->transform().position().y;
        if (y > highest) {
            highest = y;
            best = slot->indexInPlanet;
        }
    }
    return best;
}

engine::Vec3 slotTouchPoint(int pIndex)
{
    SlotView& view = *PlanetView::Instance->slotViewAt(pIndex);
    return view.transform().find(SlotView::COLLIDER_NAME)->position();
}

class RingMenuRunTest : public ::testing::Test {
protected:
    // A tap at a world point, pressed on one frame and released two frames later.
    struct Tap {
        std::uint64_t frame;
        std::function<engine::Vec3()> where;
    };

    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("orbolith-ring-menus-" + std::to_string(::getpid()));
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
    }

    // A seeded new game with pSetUp run once started, the taps pushed as the backend's mouse, pFrames frames; the
    // last frame's bytes, pCheck run before the backend stops.
    std::string session(const std::string& pName, std::uint64_t pFrames, const std::function<void()>& pSetUp,
                        const std::vector<Tap>& pTaps, const std::function<void()>& pCheck)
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
        if (pSetUp) {
            pSetUp();
        }
        std::map<std::uint64_t, engine::Vec2> releases;
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            for (const Tap& tap : pTaps) {
                if (tap.frame == frame) {
                    const engine::Vec2 at = onScreen(tap.where());
                    pushMouse(SDL_MOUSEMOTION, at);
                    pushMouse(SDL_MOUSEBUTTONDOWN, at);
                    releases[frame + 2] = at;
                }
            }
            if (const auto release = releases.find(frame); release != releases.end()) {
                pushMouse(SDL_MOUSEBUTTONUP, release->second);
            }
            engine::Engine::frame(FRAME);
        }
        const fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(engine::SdlBackend::writeScreenshot(shot));
        if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
            std::error_code error;
            fs::copy_file(shot, fs::path(folder) / shot.filename(), fs::copy_options::overwrite_existing, error);
        }
        if (pCheck) {
            pCheck();
        }
        engine::SdlBackend::stop();
        return apptest::readAll(shot);
    }

    static CircleMenuButton* ringButton(Constants::CIRCLE_MENU_BUTTON_TYPES pKind)
    {
        for (CircleMenuButton* button : SlotMenu::Instance->buttons()) {
            if (button->BtType() == pKind) {
                return button;
            }
        }
        return nullptr;
    }

    fs::path mFolder;
};

}  // namespace

TEST_F(RingMenuRunTest, ATappedSlotShowsItsCategoriesBiomeGroundPieAndScanButton)
{
    int slot = -1;
    const auto setUp = [&] {
        GameInfo::Instance()->AcquireFreeResearch(Constants::RESEARCH_TYPES::GEOLOGY, 1);
        slot = topEmptySlot();
    };
    const std::string shot = session("ring_categories", 90, setUp, {{10, [&] { return slotTouchPoint(slot); }}}, [&] {
        SlotMenu& menu = *SlotMenu::Instance;
        ASSERT_TRUE(menu.isDisplayed()) << "the tap opened the menu";
        EXPECT_EQ(menu.CurrentSlotView(), PlanetView::Instance->slotViewAt(slot));
        EXPECT_EQ(menu.buttons().back()->BtType(), Constants::CIRCLE_MENU_BUTTON_TYPES::CLOSE);
        EXPECT_TRUE(menu.scanButton->gameObject().activeInHierarchy());
        EXPECT_FALSE(menu.slotName->text().empty());
        EXPECT_TRUE(menu.slotResourcePieChart->gameObject().activeInHierarchy());
    });
    ASSERT_FALSE(shot.empty());
}

TEST_F(RingMenuRunTest, AStructureRingGreysWhatTheStockCannotPayAndWhatTheGroundForbids)
{
    int slot = -1;
    const auto setUp = [&] {
        GameInfo::Instance()->setAscensionLevel(4);
        GameInfo::Instance()->AcquireFreeResearch(Constants::RESEARCH_TYPES::HEAT_ENERGY, 1);
        slot = topEmptySlot();
        PlanetView::Instance->planet()->slots[static_cast<std::size_t>(slot)]->ground_type =
            Constants::GROUND_TYPE::ICE;
    };
    const auto energy = [&] {
        CircleMenuButton* button = ringButton(Constants::CIRCLE_MENU_BUTTON_TYPES::MENU_ENERGIE);
        return button ? button->transform().position() : engine::Vec3{};
    };
    const std::string shot =
        session("ring_structures", 160, setUp, {{10, [&] { return slotTouchPoint(slot); }}, {70, energy}}, [&] {
            SlotMenu& menu = *SlotMenu::Instance;
            ASSERT_EQ(menu.currentBuildStructureType(), Constants::STRUCTURE_TYPES::ENERGY) << "the energy ring";
            bool forbidden = false;
            bool unpaid = false;
            for (const CircleMenuButton* button : menu.buttons()) {
                if (!button->isStructureButton()) {
                    continue;
                }
                forbidden = forbidden || !button->OnCompatibleGround();
                unpaid = unpaid || (button->OnCompatibleGround() && button->structureSprite->color().a < 1);
            }
            EXPECT_TRUE(forbidden) << "the geothermal plant cannot stand on ice";
            EXPECT_TRUE(unpaid) << "the second energy level needs coal";
        });
    ASSERT_FALSE(shot.empty());
}

TEST_F(RingMenuRunTest, TheHomeRingShowsThePlanetsFiguresAndFreeCivs)
{
    const std::string shot = session("home_ring", 90, {}, {}, [] {
        CircleHomeMenu& home = *SlotMenu::Instance->homeMenuButtons;
        ASSERT_TRUE(home.gameObject().activeSelf());
        EXPECT_FALSE(home.humanText->text().empty());
        EXPECT_FALSE(home.freeCivMenuButton->laidOut.empty()) << "the landed ship's civs are free";
    });
    ASSERT_FALSE(shot.empty());
}
