/*
 * Checks the planet's spin and what hangs on it: the game speed taken from the rotation, dragging
 * and flicking, the ring of slots, the wind with its gusts and clouds, and the pooling of the
 * views when the planet is left. Tests set rotationSpeed or the planet's data directly, run frames
 * or call init(), then read the angle, the time scale or the lists of views. init() reads the
 * planet's wind, clouds and cycle, so these have to be set before it. The time scale is shared
 * engine state that the spin writes while the control state lets it.
 */
#include "planet/CloudView.h"
#include "planet/PlanetSceneTest.h"
#include "planet/Rotate.h"
#include "planet/WindView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

namespace planettest {
namespace {

class PlanetSpinTest : public PlanetSceneTest {
protected:
    // A world point on the unit circle at that angle in degrees.
    static engine::Vec2 onCircle(float pDegrees)
    {
        // Angles run counter-clockwise from the positive x axis: 90 gives the top, {0, 1}, and a
        // smaller angle lies clockwise of it. The flick test relies on this direction.
        const double radians = pDegrees * std::numbers::pi / 180;
        return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    }
};

TEST_F(PlanetSpinTest, TheClockwiseSpinOverTheBaseIsTheGameSpeed)
{
    // The expected scales below are worked out for a base speed of 4, so a different base stops
    // the test here.
    ASSERT_FLOAT_EQ(base(), 4);
    struct Case {
        const char* name;
        float speed;
        float scale;
    };
    // The scale is speed / 4, held within 1 to 100: 10 / 4 = 2.5, 2 / 4 = 0.5 becomes 1, -10 / 4 =
    // -2.5 becomes 1, and 1000 / 4 = 250 becomes 100.
    const Case cases[] = {
        {"base", 4, 1}, {"2.5 times", 10, 2.5f}, {"slower", 2, 1}, {"counter-clockwise", -10, 1}, {"capped", 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view().rotationSpeed = c.speed;
        // Stands in for a finger that holds the body, without a press or a pointer position.
        view().setDuringDragPlanet(true);
        frame(STEP);
        EXPECT_NEAR(engine::Time::timeScale(), c.scale, 1e-3f);
    }
}

TEST_F(PlanetSpinTest, AFastSpinLetGoSetsEachFramesSpeedAndNeverDropsAtAWrap)
{
    view().rotationSpeed = 1000;
    view().releaseBody();
    int wraps = 0;
    float lastShown = view().planetTransform->localRotationZ();
    for (int i = 0; i < 500; ++i) {
        // The speed is read before the frame because a released spin eases during it, and the
        // scale belongs to the speed the frame began with.
        const float speed = view().rotationSpeed;
        frame(STEP);
        const float shown = view().planetTransform->localRotationZ();
        // A clockwise spin lowers the z rotation, so a reading above the last one means the angle
        // has passed 0 and started again from the top of its range.
        wraps += shown > lastShown ? 1 : 0;
        lastShown = shown;
        SCOPED_TRACE(i);
        // Checked in each frame, so a single wrong scale at a wrap, where the angle jumps by about
        // a full turn, fails the test.
        ASSERT_NEAR(engine::Time::timeScale(), std::max(1.f, std::min(speed / base(), 100.f)), 1e-3f);
    }
    EXPECT_GT(wraps, 10) << "the spin went past 0 many times";
}

TEST_F(PlanetSpinTest, PopupsTheEncyclopediaAndTheLiftOffKeepTheirTimeScale)
{
    struct Case {
        const char* name;
        void (*enter)();
        float scale;
    };
    // In the normal state a speed of 40 would set the scale to 40 / 4 = 10. Each of these modes
    // has to keep its own value over five frames instead. For the lift-off the test itself sets
    // 0.5 after launching, to show that the spin does not overwrite a scale set elsewhere.
    const Case cases[] = {
        {"popup", [] { control().displayPopup(true); }, 1},
        {"encyclopedia", [] { control().displayEncyclopedia(); }, 0},
        {"lift-off",
         [] {
             control().launchShip();
             engine::Time::setTimeScale(0.5f);
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns to NORMAL first, so that a case does not start inside the mode the one before it
        // entered.
        control().setControlState(STATE::NORMAL);
        c.enter();
        view().rotationSpeed = 40;
        view().setDuringDragPlanet(true);
        frames(5, STEP);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
    }
}

TEST_F(PlanetSpinTest, AReleasedSpinEasesBackAndAFlickLiftsItATenth)
{
    view().rotationSpeed = 40;
    view().releaseBody();
    frame(STEP);
    // One frame takes a hundredth of the gap to the base speed: 40 - 0.01 * (40 - 4) = 39.64.
    EXPECT_NEAR(view().rotationSpeed, 39.64f, 1e-4f);

    // Back at the base speed, one more frame runs before the flick, so that deltaTime belongs to
    // this speed when the drag angle is worked out from it.
    view().rotationSpeed = 4;
    frame(STEP);
    view().press(onCircle(90));
    // The finger turns the body clockwise by what 404 degrees a second make in this frame.
    view().dragBody(onCircle(90 - 404 * engine::Time::deltaTime()));
    EXPECT_NEAR(view().rotationSpeed, 6, 1e-3f);
}

TEST_F(PlanetSpinTest, ANullFrameNeitherTurnsNorMeasures)
{
    view().rotationSpeed = 10;
    view().setDuringDragPlanet(true);
    frame(STEP);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2.5f);
    const float angle = view().angle();
    // A frame of zero seconds gives no time to measure a turn over. The angle has to stay, and so
    // does the scale of 10 / 4 = 2.5 from the frame before, with no division by the zero time.
    frame(0);
    EXPECT_EQ(view().angle(), angle);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.5f);
}

TEST_F(PlanetSpinTest, TheRingFacesTheCentreWithItsFirstSlotOnTop)
{
    planet().size = 16;
    planet().slots.resize(16);
    // Fills just the gaps that resize() left, so slots that already exist keep what stands on
    // them.
    for (std::size_t i = 0; i < 16; ++i) {
        if (!planet().slots[i]) {
            planet().slots[i] = std::make_unique<Slot>(&planet(), static_cast<std::int16_t>(i));
        }
    }
    // The rotation is cleared before the ring is rebuilt, because the positions below are world
    // positions and expect slot 0 at the top.
    view().planetTransform->setLocalRotationZ(0);
    view().teardown();
    view().init(planet());
    ASSERT_EQ(view().ArrayOfSlots().size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Measured clockwise from the top, hence sine for x and cosine for y. With 22.5 degrees
        // between slots, slot 0 is at {0, 2.11}, slot 4 at {2.11, 0} and slot 8 at {0, -2.11}.
        const double angle = 2 * std::numbers::pi * i / 16;
        const engine::Vec3 at = slotView(i).transform().position();
        EXPECT_NEAR(at.x, std::sin(angle) * 2.11, 1e-4);
        EXPECT_NEAR(at.y, std::cos(angle) * 2.11, 1e-4);
        // Slot i should be turned by -22.5 * i, so adding that back leaves a multiple of 360. Slot
        // 4 may read -90 or 270, and both give 0 here. The 720 keeps the value given to fmod from
        // going negative, and the minimum below treats 359.9999 as near 0.
        const float turn = std::fmod(slotView(i).transform().rotationZ() + 22.5f * i + 720, 360.f);
        EXPECT_NEAR(std::min(turn, 360 - turn), 0, 1e-3);
        // Its down points at the centre.
        const engine::Vec2 up = slotView(i).transform().up();
        EXPECT_NEAR(up.x, std::sin(angle), 1e-4);
        EXPECT_NEAR(up.y, std::cos(angle), 1e-4);
    }
    // The absolute value accepts both 180 and -180, which are the same turn.
    EXPECT_NEAR(std::abs(slotView(8).transform().rotationZ()), 180, 1e-3) << "a half-turn about z";
}

TEST_F(PlanetSpinTest, WindMakesGustsAndTurnsTheClouds)
{
    struct Case {
        int wind;
        std::size_t gusts;
        float revolution;
    };
    // However strong the wind a saved planet brings, the gusts stay few.
    const Case cases[] = {{15, 3, 4000.f / 15}, {3, 0, 4000.f / 3}, {25, 6, 160}, {8, 2, 500}, {400000, 32, 0.01f}};
    // Clouds need a cycle other than NONE as well as a count; with NONE the list stays empty
    // whatever the count is.
    planet().planetCycle = Constants::PLANET_CYCLE::WATER;
    planet().setNbClouds(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind);
        planet().windSpeed = c.wind;
        view().init(planet());
        EXPECT_EQ(view().gusts().size(), c.gusts);
        ASSERT_EQ(view().clouds().size(), 2u);
        EXPECT_FLOAT_EQ(view().clouds().front()->revolutionSeconds, c.revolution);
        // The lifetime is 1.2 sixtieths of the revolution: 500 s gives 500 * 1.2 / 60 = 10.
        EXPECT_FLOAT_EQ(view().clouds().front()->startLifetime, c.revolution * 1.2f / 60);
    }
}

TEST_F(PlanetSpinTest, NoWindLeavesTheCloudsStillAndNoCycleShowsNone)
{
    planet().planetCycle = Constants::PLANET_CYCLE::WATER;
    planet().setNbClouds(3);
    // Without wind the quotient 4000 / wind has no finite value, so the clouds have to stand still
    // and their lifetime must still be a number.
    planet().windSpeed = 0;
    view().init(planet());
    ASSERT_EQ(view().clouds().size(), 3u);
    const float angle = view().clouds().front()->transform().rotationZ();
    frames(50, 0.1f);
    EXPECT_FLOAT_EQ(view().clouds().front()->transform().rotationZ(), angle);
    EXPECT_FALSE(std::isnan(view().clouds().front()->startLifetime));

    // The count of 3 clouds stays set, so the empty list comes from the cycle alone.
    planet().planetCycle = Constants::PLANET_CYCLE::NONE;
    view().init(planet());
    EXPECT_TRUE(view().clouds().empty());
}

TEST_F(PlanetSpinTest, APooledGustsPendingSweepDiesWithIt)
{
    // A wind of 8 gives two gusts: one goes to the pool and the other stays in play for
    // comparison.
    planet().windSpeed = 8;
    view().init(planet());
    ASSERT_EQ(view().gusts().size(), 2u);
    WindView& kept = *view().gusts()[0];
    WindView& pooled = *view().gusts()[1];
    // The sweep is scheduled by the time this frame has run. The assertion after it makes sure
    // that there is a pending sweep for the despawn to cancel.
    frame(STEP);
    ASSERT_TRUE(pooled.sweepPending());
    engine::ObjectPool::despawn(&pooled.gameObject());
    bool keptSwept = false;
    // Covers 12 s in steps of 0.1 s. The effect may show for a short while only, so the kept
    // gust's sightings are accumulated, and the pooled one is checked at each step.
    for (int i = 0; i < 120; ++i) {
        frame(0.1f);
        keptSwept = keptSwept || kept.effectShown();
        ASSERT_FALSE(pooled.effectShown());
    }
    EXPECT_TRUE(keptSwept) << "a gust in play sweeps within 12 s";
    EXPECT_FALSE(pooled.sweepPending());
}

TEST_F(PlanetSpinTest, TeardownPoolsEveryViewAndInitRebuilds)
{
    planet().windSpeed = 12;
    planet().setNbClouds(2);
    planet().planetCycle = Constants::PLANET_CYCLE::WATER;
    view().init(planet());
    view().getCivView(*planet().listOfCiv.front());
    // The objects are remembered by address before the teardown, because the view's lists are
    // emptied by it. They have to outlive it, as pooling keeps objects and does not destroy them.
    std::vector<engine::GameObject*> objects;
    for (SlotView* slot : view().ArrayOfSlots()) {
        objects.push_back(&slot->gameObject());
    }
    for (CloudView* cloud : view().clouds()) {
        objects.push_back(&cloud->gameObject());
    }
    for (WindView* wind : view().gusts()) {
        objects.push_back(&wind->gameObject());
    }
    const std::size_t slots = view().ArrayOfSlots().size();
    ASSERT_EQ(view().gusts().size(), 3u);
    // The first planet's own clouds and gusts may wait in the pool already.
    const std::size_t clouds = engine::ObjectPool::pooledCount(CloudView::TEMPLATE);
    const std::size_t gusts = engine::ObjectPool::pooledCount(WindView::TEMPLATE);
    // The civ made here, and those the home ring lays out.
    const std::size_t civViews = view().civViewCount();
    ASSERT_GE(civViews, 1u);
    // Deactivating the view is what sets off the teardown, so the counts above have to be taken
    // before this line.
    view().gameObject().setActive(false);
    frame();
    EXPECT_FALSE(view().hasRing());
    EXPECT_EQ(view().civViewCount(), 0u);
    EXPECT_EQ(engine::ObjectPool::pooledCount(SlotView::TEMPLATE), slots);
    EXPECT_EQ(engine::ObjectPool::pooledCount(CloudView::TEMPLATE), clouds + 2);
    EXPECT_EQ(engine::ObjectPool::pooledCount(WindView::TEMPLATE), gusts + 3);
    EXPECT_EQ(engine::ObjectPool::pooledCount("CivView"), civViews);
    for (engine::GameObject* object : objects) {
        EXPECT_FALSE(object->isDestroyed());
    }

    view().gameObject().setActive(true);
    view().init(planet());
    EXPECT_TRUE(view().hasRing());
    EXPECT_EQ(view().ArrayOfSlots().size(), slots);
    // An empty slot pool shows that the new ring reused the pooled slots.
    EXPECT_EQ(engine::ObjectPool::pooledCount(SlotView::TEMPLATE), 0u);
    EXPECT_EQ(view().gusts().size(), 3u);
}

TEST_F(PlanetSpinTest, LeavingThePlanetHidesItsViewAndStarEffectAndShowingItBringsBothBack)
{
    engine::GameObject& star = *view().starEffect;
    ASSERT_TRUE(star.activeInHierarchy());
    // Leaving does not switch the view off at once. It stays active until the next frame has run,
    // which the two checks around frame() pin down.
    GameManager::Instance->zoomOffAPlanet(planet());
    EXPECT_TRUE(view().gameObject().activeSelf()) << "until the next frame";
    frame();
    EXPECT_FALSE(view().gameObject().activeSelf());
    EXPECT_FALSE(star.activeSelf()) << "the star's glow goes with the planet";
    EXPECT_FALSE(view().hasRing());

    Planet& shown = *GameInfo::Instance()->colonizedPlanets.front();
    // Showing the planet works without a frame in between: the view, the star effect and the ring
    // are back as soon as the call returns.
    GameManager::Instance->displayPlanet(shown);
    EXPECT_TRUE(view().gameObject().activeSelf());
    EXPECT_TRUE(star.activeSelf());
    EXPECT_TRUE(view().hasRing());
}

}  // namespace
}  // namespace planettest

namespace planettest {
namespace {

TEST_F(PlanetSpinTest, ADraggedCivHoldsThePlanetStillAtNormalSpeed)
{
    view().rotationSpeed = 40;
    view().setDuringDragPlanet(true);
    frame(STEP);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 10);
    // The speed of 40 and the drag flag stay as they were set, so the standstill and the scale of
    // 1 come from the control state alone.
    control().setControlState(STATE::DRAG_CIV);
    const float angle = view().angle();
    frame(STEP);
    EXPECT_EQ(view().angle(), angle);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PlanetSpinTest, ADragStartedOutsideTheAnchorDoesNotSpin)
{
    SlotView& slot = slotView(0);
    const engine::Vec3 anchor = slot.structPositions()->position();
    frame(STEP);
    // The press lies 0.3 above the slot's anchor, farther from the centre than the anchor itself.
    view().press({anchor.x, anchor.y + 0.3f});
    const float angle = view().angle();
    view().OnMouseDragSlotView(slot, {anchor.x + 0.5f, anchor.y + 0.3f});
    EXPECT_FALSE(view().DuringDragPlanet());
    EXPECT_EQ(view().angle(), angle);

    // Half the anchor's coordinates is half its distance from the origin. The finger was not
    // lifted in between, so a press that began outside can still turn into a spin once it comes
    // inside.
    view().OnMouseDragSlotView(slot, {anchor.x * 0.5f, anchor.y * 0.5f});
    EXPECT_TRUE(view().DuringDragPlanet()) << "inside the anchor's circle the drag spins";
    EXPECT_NE(view().angle(), angle);
}

}  // namespace
}  // namespace planettest

namespace planettest {
namespace {

TEST_F(PlanetSpinTest, ARotateObjectFollowsTheFingerFromWhereItWasTaken)
{
    engine::GameObject& dial = engine::GameObject::create("Dial");
    dial.transform().setPosition({1, 1, 0});
    dial.transform().setRotationZ(30);
    Rotate& rotate = dial.addComponent<Rotate>();
    rotate.begin({1, 2});
    // Seen from the dial at {1, 1}, the finger at {1, 2} is at 90 degrees. The base angle is what
    // separates it from the dial's own turn: 90 - 30 = 60.
    EXPECT_FLOAT_EQ(rotate.baseAngle, 60);
    rotate.drag({2, 2});
    // The finger at {2, 2} is at 45 degrees, and 45 - 60 = -15. At {0, 1} it is at 180, which
    // gives 120.
    EXPECT_NEAR(dial.transform().rotationZ(), -15, 1e-4f);
    rotate.drag({0, 1});
    // The same turn may be read as 120 or as -240, so 360 is added and the result is reduced to
    // one range.
    EXPECT_NEAR(std::fmod(dial.transform().rotationZ() + 360, 360.f), 120, 1e-4f);
}

}  // namespace
}  // namespace planettest
