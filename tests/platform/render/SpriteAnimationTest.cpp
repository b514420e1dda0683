/*
 * Checks how a clip turns a time into a frame index, and how the animation component keeps that
 * time and shows the due frame on the SpriteRenderer beside it. The clip tests call the clip
 * directly, with no scene. The component tests start a clip with play, move time by advance or by
 * whole engine frames, and read the name of the sprite now on the renderer. Those names carry the
 * frame number, so "spin2" is the third frame of "spin".
 */
#include "platform/render/SpriteAnimation.h"

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using engine::SpriteAnimation;
using engine::SpriteAnimationClip;

namespace {

// Makes four frames named after the clip, pName0 to pName3, so a pass lasts 4 / pRate seconds.
SpriteAnimationClip clip(const char* pName, bool pLoop, float pRate = 10)
{
    SpriteAnimationClip made{.name = pName, .frames = {}, .framesPerSecond = pRate, .loop = pLoop};
    for (int i = 0; i < 4; ++i) {
        made.frames.push_back({.name = std::string(pName) + std::to_string(i)});
    }
    return made;
}

class SpriteAnimationTest : public rendertest::FreshEngineTest {
protected:
    // "spin" is added first, and it is the clip that starts when playing begins without a name.
    // The renderer is kept in mRenderer for shown, which therefore needs this call before it.
    SpriteAnimation& makeAnimated()
    {
        engine::GameObject& object = engine::GameObject::create("Rotor");
        mRenderer = &object.addComponent<engine::SpriteRenderer>();
        auto& animation = object.addComponent<SpriteAnimation>();
        animation.addClip(clip("spin", true));
        animation.addClip(clip("stop", false));
        return animation;
    }
    std::string shown() const { return mRenderer->sprite().name; }

    engine::SpriteRenderer* mRenderer = nullptr;
};

}  // namespace

TEST(SpriteAnimationClipTest, FrameAtChosenTimes)
{
    struct Case {
        float seconds;
        std::size_t looping;
        std::size_t once;
    };
    // Four frames at ten a second: 0.4 s a pass.
    const Case cases[] = {
        {0, 0, 0},    {0.099f, 0, 0}, {0.1f, 1, 1}, {0.3f, 3, 3},   {0.35f, 3, 3},
        {0.4f, 0, 3}, {0.7f, 3, 3},   {1.2f, 0, 3}, {-0.05f, 3, 0}, {-0.4f, 0, 0},
    };
    const SpriteAnimationClip looping = clip("a", true);
    const SpriteAnimationClip once = clip("b", false);
    EXPECT_FLOAT_EQ(looping.duration(), 0.4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(looping.frameIndexAt(c.seconds), c.looping);
        EXPECT_EQ(once.frameIndexAt(c.seconds), c.once);
    }
    // The end counts as finished: exactly 0.4 s is enough. A looping clip does not finish, however
    // late.
    EXPECT_FALSE(once.finishedAt(0.39f));
    EXPECT_TRUE(once.finishedAt(0.4f));
    EXPECT_FALSE(looping.finishedAt(100));
    // Nothing to show, or no rate: the first frame, never a division by zero.
    EXPECT_EQ(clip("c", true, 0).frameIndexAt(5), 0u);
    EXPECT_EQ(SpriteAnimationClip{}.frameIndexAt(5), 0u);
}

TEST_F(SpriteAnimationTest, ShowsTheFrameDueAtItsSpeed)
{
    SpriteAnimation& animation = makeAnimated();
    ASSERT_TRUE(animation.play("spin"));
    EXPECT_EQ(shown(), "spin0");
    animation.advance(0.15f);
    EXPECT_EQ(shown(), "spin1");
    // The wind doubles the rotor's speed.
    animation.setSpeed(2);
    // Speed scales only the time still to come: 0.15 + 0.1 x 2 = 0.35 s, frame 3. At speed 0 the
    // time stands still, and at -1 it runs back to 0.25 s, frame 2.
    animation.advance(0.1f);
    EXPECT_EQ(shown(), "spin3");
    animation.setSpeed(0);
    animation.advance(10);
    EXPECT_EQ(shown(), "spin3");
    animation.setSpeed(-1);
    animation.advance(0.1f);
    EXPECT_EQ(shown(), "spin2");
    EXPECT_TRUE(animation.isPlaying());
}

TEST_F(SpriteAnimationTest, APlayOnceClipHoldsItsLastFrame)
{
    SpriteAnimation& animation = makeAnimated();
    ASSERT_TRUE(animation.play("stop"));
    // Ten frames of 0.05 s make 0.5 s, past the 0.4 s pass; here the engine's frame moves the
    // animation, not a call to advance.
    for (int i = 0; i < 10; ++i) {
        engine::Engine::frame(0.05f);
    }
    EXPECT_EQ(shown(), "stop3");
    EXPECT_FALSE(animation.isPlaying());
    // Played again, it starts over.
    animation.play("stop");
    EXPECT_EQ(shown(), "stop0");
    EXPECT_TRUE(animation.isPlaying());
}

TEST_F(SpriteAnimationTest, RefusesAClipItDoesNotHold)
{
    SpriteAnimation& animation = makeAnimated();
    animation.play("spin");
    animation.advance(0.1f);
    // The capture has to exist before the refused call to hold its message, which names both the
    // clip and the object.
    engine::LogCapture log;
    EXPECT_FALSE(animation.play("fly"));
    EXPECT_TRUE(log.contains("no animation clip \"fly\" on Rotor"));
    // What was playing goes on.
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(animation.currentClip()->name, "spin");
    EXPECT_EQ(shown(), "spin1");
}

TEST_F(SpriteAnimationTest, PlaysOnEnableWhenAsked)
{
    SpriteAnimation& animation = makeAnimated();
    EXPECT_FALSE(animation.isPlaying());
    // The object is already active, so the flag shows its effect only when it is switched off and
    // on again.
    animation.setPlayOnEnable(true);
    animation.gameObject().setActive(false);
    animation.gameObject().setActive(true);
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(animation.currentClip()->name, "spin");
}

TEST_F(SpriteAnimationTest, FindsARendererAddedAfterIt)
{
    engine::GameObject& object = engine::GameObject::create("Late");
    auto& animation = object.addComponent<SpriteAnimation>();
    animation.addClip(clip("walk", true));
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    // The renderer did not exist when the animation was added, so it has to be found later than
    // that, by the time the first frame is shown.
    animation.play();
    EXPECT_EQ(renderer.sprite().name, "walk0");
}
