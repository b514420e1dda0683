#pragma once
// A fixture with a fresh engine for tests that build scene objects, and a loose comparison of points.

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

#include <gtest/gtest.h>

namespace rendertest {

class FreshEngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
};

inline void expectNear(engine::Vec2 pActual, engine::Vec2 pExpected, float pTolerance = 1e-3f)
{
    EXPECT_NEAR(pActual.x, pExpected.x, pTolerance);
    EXPECT_NEAR(pActual.y, pExpected.y, pTolerance);
}

}  // namespace rendertest
