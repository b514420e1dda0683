/*
 * Resets the shared engine state around each test, so that tweens and objects left by one do not
 * reach the next. Time moves only when a test calls frame.
 */
#pragma once
// A fixture with the tween engine plugged into a freshly reset engine, stepped frame by frame by hand.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::Tweens::reset();
        // Must come after both resets, or the tween engine would not be plugged into the engine
        // the test steps.
        engine::Tweens::install();
    }
    void TearDown() override
    {
        engine::Engine::reset();
        engine::Tweens::reset();
    }

    static void frame(float pSeconds) { engine::Engine::frame(pSeconds); }
    static void frames(int pCount, float pSeconds)
    {
        for (int i = 0; i < pCount; ++i) {
            frame(pSeconds);
        }
    }

    static engine::GameObject& object(const char* pName = "target") { return engine::GameObject::create(pName); }

    // Compares axis by axis, so a failure names the one that is off.
    static void expectNear(engine::Vec3 pActual, engine::Vec3 pExpected, float pTolerance = 1e-4f)
    {
        EXPECT_NEAR(pActual.x, pExpected.x, pTolerance);
        EXPECT_NEAR(pActual.y, pExpected.y, pTolerance);
        EXPECT_NEAR(pActual.z, pExpected.z, pTolerance);
    }
};

}  // namespace tweentest
