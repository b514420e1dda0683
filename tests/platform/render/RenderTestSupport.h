#pragma once
// A fixture with a fresh engine for tests that build scene objects, pictures of known sizes, and loose comparisons.

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/PictureSizes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rendertest {

class FreshEngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
};

// Every picture is 100 x 100 pixels unless given a size; "sprites/missing.svg" cannot be read.
class FakePictures : public engine::PictureSizes {
public:
    engine::Vec2 pictureSize(std::string_view pAsset) override
    {
        if (pAsset == "sprites/missing.svg") {
            return {};
        }
        const auto found = sizes.find(std::string(pAsset));
        return found != sizes.end() ? found->second : engine::Vec2{100, 100};
    }
    std::map<std::string, engine::Vec2, std::less<>> sizes;
};

inline void expectNear(engine::Vec2 pActual, engine::Vec2 pExpected, float pTolerance = 1e-3f)
{
    EXPECT_NEAR(pActual.x, pExpected.x, pTolerance);
    EXPECT_NEAR(pActual.y, pExpected.y, pTolerance);
}

inline void expectNear(engine::Color pActual, engine::Color pExpected, float pTolerance = 1e-4f)
{
    EXPECT_NEAR(pActual.r, pExpected.r, pTolerance);
    EXPECT_NEAR(pActual.g, pExpected.g, pTolerance);
    EXPECT_NEAR(pActual.b, pExpected.b, pTolerance);
    EXPECT_NEAR(pActual.a, pExpected.a, pTolerance);
}

}  // namespace rendertest
