#pragma once
// The game scene built headless by the scene driver with a seeded new game, and an overlay canvas of the HUD's scale
// over it on which a test builds the HUD parts it looks at; frames are stepped by hand, touches go through the UI's
// dispatch.

#include "app/GameScene.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "hud/HudScene.h"
#include "hud/LogUI.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace hudtest {

using RES = Constants::RESOURCE_TYPES;
using STATE = ControleManager::CONTROL_STATE;

class HudSceneTest : public ::testing::Test {
protected:
    static constexpr float STEP = driver::SceneDriver::STEP;
    static constexpr engine::Vec2 SCREEN{720, 1280};
    // The HUD's overlay scale for the screen's height.
    static constexpr float SCALE = SCREEN.y * 0.65f / 947;

    void SetUp() override
    {
        driver::SceneDriver::resetViews();
        engine::UiEventSystem::reset();
        startGame();
    }
    void TearDown() override
    {
        run.reset();
        engine::UiEventSystem::reset();
    }

    // A new game in a freshly built game scene, with the HUD's canvas. The player's profile outlives it, as it
    // outlives a game.
    void startGame()
    {
        const PlayerInfo profile = PlayerInfo::Instance();
        const bool first = !run;
        run.reset();
        run.emplace(SEED);
        if (!first) {
            PlayerInfo::Instance() = profile;
        }
        run->newGame(Constants::SCENARIO_NAME::BUILDER);
        // The welcome read: the log panel leaves the top of the screen to the test.
        if (LogUI::Instance) {
            LogUI::Instance->hide();
        }
        mCanvas = &engine::UiFactory::canvas("HUD");
        mCanvas->setScaleFactor(SCALE);
        // Over the scene's own HUD, so that touches reach the parts a test builds.
        mCanvas->setSortingOrder(HudScene::OVERLAY_ORDER + 1);
        frame();
    }

    static void frame(float pSeconds = STEP) { engine::Engine::frame(pSeconds); }
    static void frames(int pCount, float pSeconds = STEP)
    {
        for (int i = 0; i < pCount; ++i) {
            frame(pSeconds);
        }
    }
    void layout() { engine::UiLayout::layout(*mCanvas); }

    engine::Transform& hud() { return mCanvas->transform(); }
    static GameInfo& game() { return *GameInfo::Instance(); }
    static AllResources& stock() { return game().allResources; }
    static ControleManager& control() { return *ControleManager::Instance; }
    static Planet& planet() { return *PlanetView::Instance->planet(); }

    // A finger (pointer 1) on the screen, y down.
    static void press(engine::Vec2 pScreen) { engine::UiEventSystem::handle(engine::InputEvent::down(1, pScreen)); }
    static void move(engine::Vec2 pScreen) { engine::UiEventSystem::handle(engine::InputEvent::move(1, pScreen)); }
    static void release(engine::Vec2 pScreen) { engine::UiEventSystem::handle(engine::InputEvent::up(1, pScreen)); }
    static void tap(engine::Vec2 pScreen)
    {
        press(pScreen);
        release(pScreen);
    }
    // A drag in steps of at most 5 pixels, a frame each.
    static void drag(engine::Vec2 pFrom, engine::Vec2 pTo)
    {
        press(pFrom);
        const engine::Vec2 way = pTo - pFrom;
        const int steps = std::max(1, static_cast<int>(way.length() / 5));
        for (int i = 1; i <= steps; ++i) {
            frame();
            move(pFrom + way * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        release(pTo);
    }
    // The middle of a node of the overlay, as a screen point (y down).
    static engine::Vec2 centreOf(const engine::RectTransform& pRect)
    {
        const auto corners = pRect.worldCorners();
        return {(corners[0].x + corners[2].x) / 2, SCREEN.y - (corners[0].y + corners[2].y) / 2};
    }

    static constexpr std::uint32_t SEED = 11;
    std::optional<driver::SceneDriver> run;
    engine::Canvas* mCanvas = nullptr;
};

}  // namespace hudtest
