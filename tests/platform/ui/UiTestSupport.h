#pragma once
// A fresh engine on a 720 x 1280 screen with fixed font metrics, and small helpers for UI tests.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteSheets.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"

#include <gtest/gtest.h>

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
        mCanvas = &engine::UiFactory::canvas("Canvas");
    }
    void TearDown() override
    {
        engine::Engine::reset();
        engine::SpriteSheets::clear();
    }

    engine::Transform& root() { return mCanvas->transform(); }
    void layout() { engine::UiLayout::layout(*mCanvas); }
    // A screen point (y down) from a canvas point (y up, origin at the bottom left), on the 1:1 overlay.
    static engine::Vec2 screenOf(engine::Vec2 pCanvas) { return {pCanvas.x, SCREEN.y - pCanvas.y}; }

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
