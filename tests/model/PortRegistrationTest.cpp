// How views lend the core their ports, and what the core reads through the planet scene's port.
#include "ports/PortRegistration.h"

#include "model/Planet.h"
#include "ports/HudPort.h"
#include "ports/PlanetScenePort.h"
#include "ports/ScreensPort.h"
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"
#include "support/FakeScreens.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CS = PlanetScenePort::CONTROL_STATE;

// The inner braces end the lives of the three fakes, so the last checks see what their destructors
// leave. The first checks also need earlier tests to have left no port registered.
TEST(PortRegistration, APortIsReachableOnlyWhileItsViewLives)
{
    EXPECT_EQ(PlanetScenePort::current(), nullptr);
    EXPECT_EQ(HudPort::current(), nullptr);
    EXPECT_EQ(ScreensPort::current(), nullptr);
    {
        fakes::FakePlanetScene scene;
        fakes::FakeHud hud;
        fakes::FakeScreens screens;
        EXPECT_EQ(PlanetScenePort::current(), &scene);
        EXPECT_EQ(HudPort::current(), &hud);
        EXPECT_EQ(ScreensPort::current(), &screens);
    }
    EXPECT_EQ(PlanetScenePort::current(), nullptr);
    EXPECT_EQ(HudPort::current(), nullptr);
    EXPECT_EQ(ScreensPort::current(), nullptr);
}

TEST(PortRegistration, TheNewestViewWinsAndAnOlderOneLeavingTakesNothingWithIt)
{
    // Held by pointer so that it can be destroyed before the newer one, which plain locals would
    // not allow in this order.
    auto older = std::make_unique<fakes::FakeHud>();
    fakes::FakeHud newer;
    EXPECT_EQ(HudPort::current(), &newer);
    // The scene loaded behind the old one keeps its HUD when the old scene goes.
    older.reset();
    // A leaving view may clear the current port only while it is still that port; clearing it
    // regardless would give nullptr here.
    EXPECT_EQ(HudPort::current(), &newer);
}

TEST(PortRegistration, AMovedRegistrationLeavesOnce)
{
    fakes::FakeScreens screens;
    ScreensPort::Registration first(screens);
    ScreensPort::Registration moved(std::move(first));
    // Reading the moved-from object is intended: it must know that it no longer holds the
    // registration, so that just one of the two gives it up.
    EXPECT_FALSE(first.isRegistered());
    EXPECT_TRUE(moved.isRegistered());
    moved.release();
    // The fake itself is still alive here, so it is the release, not a destructor, that empties
    // the port.
    EXPECT_EQ(ScreensPort::current(), nullptr);
}

TEST(PlanetScenePort, TheInputStateIsNormalWithoutAScene)
{
    // Callers get a usable state even with no scene registered, so they need no check of their
    // own.
    EXPECT_EQ(PlanetScenePort::controlState(), CS::NORMAL);
    fakes::FakePlanetScene scene;
    scene.controlStateValue = CS::DURING_POPUP;
    EXPECT_EQ(PlanetScenePort::controlState(), CS::DURING_POPUP);
}

TEST(PlanetScenePort, APlanetIsOnScreenOnlyWhenAnActiveViewShowsIt)
{
    Planet shown("Shown");
    Planet other("Other");
    // Asked before any scene exists: the answer is false.
    EXPECT_FALSE(PlanetScenePort::isDisplayedOnScreen(shown));

    struct Case {
        const char* name;
        bool viewExists;
        bool viewActive;
        Planet* showing;
        bool onScreen;
    };
    // The last row leaves the active flag on without a view, which shows that the flag alone is
    // not enough.
    const Case cases[] = {
        {"shown by an active view", true, true, &shown, true}, {"another planet shown", true, true, &other, false},
        {"nothing shown yet", true, true, nullptr, false},     {"view hidden", true, false, &shown, false},
        {"no planet view", false, true, &shown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so each case registers its own scene and the previous one is
        // already gone.
        fakes::FakePlanetScene scene(c.showing);
        scene.planetViewExists = c.viewExists;
        scene.planetViewActive = c.viewActive;
        EXPECT_EQ(PlanetScenePort::isDisplayedOnScreen(shown), c.onScreen);
    }
}

}  // namespace
