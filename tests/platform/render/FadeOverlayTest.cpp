#include "platform/render/FadeOverlay.h"

#include "RenderTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::FadeOverlay;
using engine::GameObject;

namespace {

class FadeOverlayTest : public rendertest::FreshEngineTest {
protected:
    void SetUp() override
    {
        FreshEngineTest::SetUp();
        mOverlay = &GameObject::create("Fade").addComponent<FadeOverlay>();
    }
    FadeOverlay* mOverlay = nullptr;
};

}  // namespace

TEST_F(FadeOverlayTest, BlocksInputUntilItHasCleared)
{
    struct Case {
        float alpha;
        bool blocks;
    };
    const Case cases[] = {{1, true}, {0.5f, true}, {0.01f, true}, {0.0099f, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        mOverlay->setColor(Color::black().withAlpha(c.alpha));
        EXPECT_EQ(FadeOverlay::inputBlocked(), c.blocks);
        EXPECT_EQ(mOverlay->isClear(), !c.blocks);
    }

    // An eased fade to clear (each frame a tenth of the way per 0.01 s) never reaches zero, yet lets input through
    // once it is below the threshold, and not a frame before.
    mOverlay->setColor(Color::black());
    int frames = 0;
    float previous = 1;
    while (FadeOverlay::inputBlocked() && frames < 1000) {
        previous = mOverlay->color().a;
        mOverlay->setColor(lerp(mOverlay->color(), Color::clear(), 0.016f * 10));
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    EXPECT_GE(previous, FadeOverlay::CLEAR_ALPHA);
    EXPECT_LT(mOverlay->color().a, FadeOverlay::CLEAR_ALPHA);
    EXPECT_GT(mOverlay->color().a, 0);
}

TEST_F(FadeOverlayTest, OnlyAnActiveOverlayBlocks)
{
    mOverlay->setColor(Color::black());
    mOverlay->setEnabled(false);
    EXPECT_FALSE(FadeOverlay::inputBlocked());
    mOverlay->setEnabled(true);
    mOverlay->gameObject().setActive(false);
    EXPECT_FALSE(FadeOverlay::inputBlocked());
    mOverlay->gameObject().setActive(true);
    EXPECT_TRUE(FadeOverlay::inputBlocked());
}

TEST_F(FadeOverlayTest, AnOverlayMadeOrDestroyedLaterBlocksAndIsDrawnOnlyWhileItIsThere)
{
    rendertest::FakePictures pictures;
    engine::RenderFrame frame;
    const auto drawnFades = [&] {
        frame.record({720, 1280}, pictures);
        return frame.overlay().batches().size();
    };
    // Clear overlays, then an opaque one made after them, then its removal: the questions asked each frame follow.
    EXPECT_FALSE(FadeOverlay::inputBlocked());
    EXPECT_EQ(drawnFades(), 0u);
    GameObject& later = GameObject::create("Later fade");
    later.addComponent<FadeOverlay>().setColor(Color::black());
    EXPECT_TRUE(FadeOverlay::inputBlocked());
    EXPECT_EQ(drawnFades(), 1u);
    engine::destroy(later);
    engine::Engine::frame(0);
    EXPECT_FALSE(FadeOverlay::inputBlocked());
    EXPECT_EQ(drawnFades(), 0u);
    // An opaque overlay that is inactive neither blocks nor is drawn beside a clear active one.
    GameObject& hidden = GameObject::create("Hidden fade");
    hidden.addComponent<FadeOverlay>().setColor(Color::black());
    hidden.setActive(false);
    EXPECT_FALSE(FadeOverlay::inputBlocked());
    EXPECT_EQ(drawnFades(), 0u);
    mOverlay->setColor(Color::black().withAlpha(0.5f));
    EXPECT_TRUE(FadeOverlay::inputBlocked());
    EXPECT_EQ(drawnFades(), 1u);
}

TEST_F(FadeOverlayTest, CoversTheWholeScreenOverEverything)
{
    GameObject::create("Camera").addComponent<engine::Camera>();
    auto& top = GameObject::create("top").addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "top"});
    top.setSortingLayer(engine::SortingLayer::UI);
    top.setSortingOrder(1000);
    rendertest::FakePictures pictures;
    engine::RenderFrame frame;

    mOverlay->setColor(Color::clear());
    frame.record({720, 1280}, pictures);
    ASSERT_EQ(frame.screen().batches().size(), 1u);
    EXPECT_TRUE(frame.overlay().batches().empty());

    mOverlay->setColor({0, 0, 0, 0.5f});
    frame.record({720, 1280}, pictures);
    // The fade is its own list, drawn after the world and the UI; the world's list is unchanged.
    EXPECT_EQ(frame.screen().batches().size(), 1u);
    const auto batches = frame.overlay().batches();
    ASSERT_EQ(batches.size(), 1u);
    const auto& fade = batches.back();
    EXPECT_FALSE(fade.texture.textured());
    ASSERT_EQ(fade.vertices.size(), 4u);
    rendertest::expectNear(fade.vertices[0].position, {0, 0});
    rendertest::expectNear(fade.vertices[2].position, {720, 1280});
    rendertest::expectNear(fade.vertices[0].color, {0, 0, 0, 0.5f});
}
