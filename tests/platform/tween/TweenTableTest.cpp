/*
 * Drives the table-style tween calls, which take their settings as named fields, and checks object
 * transforms after hand-stepped frames. Fields left out matter as much as those given: an omitted
 * axis stays untouched and an omitted ease falls back to a default. Table tweens run in the same
 * engine as the fluent ones but can be counted and stopped apart from them.
 */
#include "TweenTestSupport.h"

#include "platform/core/Transform.h"
#include "platform/tween/TweenTable.h"

using namespace engine;

namespace {

class TweenTableTest : public tweentest::TweenTest {};

TEST_F(TweenTableTest, NamedParametersDriveOnlyTheAxesGiven)
{
    GameObject& camera = object("camera");
    // x and z start away from zero so that a tween writing an axis it was not given would show.
    camera.transform().setPosition({3, 0, -10});
    bool shown = false;
    TweenTable::moveTo(
        camera, {.y = 8.5f, .time = 2, .delay = 0.5f, .ease = Ease::InSine, .onComplete = [&] { shown = true; }});
    frame(1.5f);  // halfway after the delay
    // 1.5 s less the 0.5 s delay is 1 s of 2, so the curve is read at 0.5: 8.5 * 0.292893 is about
    // 2.49.
    expectNear(camera.transform().position(), {3, 8.5f * evaluateEase(Ease::InSine, 0.5f), -10});
    frame(1);
    EXPECT_TRUE(shown);
    expectNear(camera.transform().position(), {3, 8.5f, -10});
}

TEST_F(TweenTableTest, TheDefaultEaseSettlesFastAndPunchesAreLinear)
{
    GameObject& view = object("view");
    TweenTable::scaleTo(view, {.x = 3, .y = 3, .time = 1});
    frame(0.5f);
    // No ease was given, so this pins the default: OutExpo at half time is 0.96875, which gives a
    // scale of 2.9375.
    EXPECT_NEAR(view.transform().localScale().x, 1 + 2 * evaluateEase(Ease::OutExpo, 0.5f), 1e-4f);
    EXPECT_EQ(view.transform().localScale().z, 1);

    GameObject& button = object("button");
    Tween punch = TweenTable::punchScale(button, {.vector = Vec3{0.5f, 0.5f, 0}, .time = 0.5f});
    frame(0.5f);
    EXPECT_FALSE(punch.isActive());
    expectNear(button.transform().localScale(), {1, 1, 1});
}

TEST_F(TweenTableTest, EndlessLoopsAndFromTweens)
{
    GameObject& sun = object("sun");
    TweenTable::rotateAdd(sun, {.z = 360, .time = 120, .ease = Ease::Linear, .loop = TableLoop::Loop});
    frame(60);
    EXPECT_NEAR(sun.transform().localRotationZ(), 180, 1e-3f);
    // One more full round of 120 s must land on the same angle.
    frame(120);
    EXPECT_NEAR(sun.transform().localRotationZ(), 180, 1e-3f);
    EXPECT_TRUE(Tweens::isTweening(sun));

    // A panel slides in from below its place.
    GameObject& panel = object("panel");
    panel.transform().setPosition({0, 10, 0});
    TweenTable::moveFrom(panel, {.y = -150, .time = 0.5f, .ease = Ease::Linear});
    // Checked before any frame, since the jump to the given value happens in the call itself. The
    // earlier y of 10 becomes the destination.
    EXPECT_EQ(panel.transform().position().y, -150);
    frame(0.5f);
    EXPECT_NEAR(panel.transform().position().y, 10, 1e-4f);
}

TEST_F(TweenTableTest, StoppingTableTweensLeavesFluentOnes)
{
    // An asteroid grows in with a fluent tween, then its table-style spin is restarted.
    GameObject& asteroid = object("asteroid");
    asteroid.transform().setLocalScale({0, 0, 0});
    Tweens::scaleTo(asteroid, {1, 1, 1}, 0.1f);
    TweenTable::rotateAdd(asteroid, {.z = -360, .time = 1, .loop = TableLoop::Loop});
    // Two tweens run on the asteroid, but only the table one is counted and stopped.
    EXPECT_EQ(TweenTable::stop(asteroid), 1);
    EXPECT_EQ(TweenTable::count(asteroid), 0);
    frame(0.1f);
    expectNear(asteroid.transform().localScale(), {1, 1, 1});
    EXPECT_EQ(asteroid.transform().localRotationZ(), 0);
}

TEST_F(TweenTableTest, RealTimeTweensIgnoreThePause)
{
    GameObject& popup = object("popup");
    popup.transform().setLocalScale({0.2f, 0.2f, 1});
    TweenTable::scaleTo(popup, {.x = 1, .y = 1, .time = 0.5f, .ease = Ease::Linear, .ignoreTimeScale = true});
    // The pause comes after the tween has been started, so the setting has to hold while it runs.
    Time::setTimeScale(0);
    frame(0.5f);
    expectNear(popup.transform().localScale(), {1, 1, 1});
}

}  // namespace
