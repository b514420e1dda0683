#pragma once
// A fresh engine on a 720 x 1280 screen with fixed font metrics, and small helpers for UI tests.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteSheets.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace uitest {

constexpr engine::Vec2 SCREEN{720, 1280};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::FontMetrics::setActive(nullptr);
        engine::SpriteSheets::clear();
        engine::Screen::setSize(SCREEN);
        engine::UiEventSystem::reset();
        mCanvas = &engine::UiFactory::canvas("Canvas");
    }
    void TearDown() override
    {
        engine::UiEventSystem::reset();
        engine::Engine::reset();
        engine::SpriteSheets::clear();
    }

    engine::Transform& root() { return mCanvas->transform(); }
    void layout() { engine::UiLayout::layout(*mCanvas); }
    // A screen point (y down) from a canvas point (y up, origin at the bottom left), on the 1:1 overlay.
    static engine::Vec2 screenOf(engine::Vec2 pCanvas) { return {pCanvas.x, SCREEN.y - pCanvas.y}; }

    // A finger (pointer 1) on the screen, y down.
    static bool press(engine::Vec2 pScreen)
    {
        return engine::UiEventSystem::handle(engine::InputEvent::down(1, pScreen));
    }
    static bool move(engine::Vec2 pScreen)
    {
        return engine::UiEventSystem::handle(engine::InputEvent::move(1, pScreen));
    }
    static bool release(engine::Vec2 pScreen)
    {
        return engine::UiEventSystem::handle(engine::InputEvent::up(1, pScreen));
    }
    static void tap(engine::Vec2 pScreen)
    {
        press(pScreen);
        release(pScreen);
    }
    // A drag in steps of at most 5 pixels, one frame of 1/60 s each, so speeds are those of a steady finger.
    static void drag(engine::Vec2 pFrom, engine::Vec2 pTo, bool pLift = true)
    {
        press(pFrom);
        const engine::Vec2 way = pTo - pFrom;
        const int steps = std::max(1, static_cast<int>(way.length() / 5));
        for (int i = 1; i <= steps; ++i) {
            engine::Engine::frame(1.f / 60);
            move(pFrom + way * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        if (pLift) {
            release(pTo);
        }
    }
    // The middle of a node on the 1:1 overlay, as a screen point.
    static engine::Vec2 centreOf(engine::RectTransform& pRect)
    {
        const auto corners = pRect.worldCorners();
        return screenOf({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }

    engine::Canvas* mCanvas = nullptr;
};

inline void expectNear(engine::Vec2 pActual, engine::Vec2 pExpected, float pTolerance = 1e-3f)
{
    EXPECT_NEAR(pActual.x, pExpected.x, pTolerance);
    EXPECT_NEAR(pActual.y, pExpected.y, pTolerance);
}

inline void expectNear(const engine::Rect& pActual, const engine::Rect& pExpected, float pTolerance = 1e-3f)
{
    EXPECT_NEAR(pActual.x, pExpected.x, pTolerance);
    EXPECT_NEAR(pActual.y, pExpected.y, pTolerance);
    EXPECT_NEAR(pActual.width, pExpected.width, pTolerance);
    EXPECT_NEAR(pActual.height, pExpected.height, pTolerance);
}

}  // namespace uitest
