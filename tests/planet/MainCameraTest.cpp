/*
 * Checks how the planet scene's camera zooms, follows a slot, hands over to the map, fades, tints
 * its background and moves the parallax layers. Each test starts from the fixture's new game, puts
 * the camera into a chosen state by hand, advances it and reads the result. camera().step()
 * advances the camera alone by a given time, while frame() and frames() run the whole engine, as
 * the tests of the map, the fades, the tint and the destroyed camera do.
 */
#include "data/ScriptableObjectManager.h"
#include "hud/UIManager.h"
#include "planet/PlanetSceneTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"
#include "platform/ui/Image.h"

#include "support/FakeMap.h"
#include <cmath>

namespace planettest {
namespace {

class MainCameraTest : public PlanetSceneTest {
protected:
    static float size() { return camera().orthographicSize(); }
    // Writes the size straight into the engine camera, so a test can choose where a zoom starts
    // without running one. The zoom value the camera keeps for itself is set separately, through
    // setZoomValue().
    static void setSize(float pSize) { camera().camera->setOrthographicSize(pSize); }
};

TEST_F(MainCameraTest, TheZoomApproachesItsTargetByState)
{
    setSize(6.4f);
    camera().zoomAt(21);
    camera().step(0.02f);
    // One step of 0.02 s covers a tenth of the gap: 6.4 + 0.1 * (21 - 6.4) = 7.86.
    EXPECT_NEAR(size(), 7.86f, 1e-4f);

    // The second zoom gets 5000 steps of 0.1 s, long enough to settle. It has to come within 0.001
    // of 15.9 and still stay under the value at which the planet is left.
    setSize(6.4f);
    camera().dezoomAt(15.9f, 0.04f);
    for (int i = 0; i < 5000; ++i) {
        camera().step(0.1f);
    }
    EXPECT_LT(size(), MainCamera::planet_to_solarSystemValue);
    EXPECT_NEAR(size(), 15.9f, 1e-3f);
    EXPECT_TRUE(view().gameObject().activeInHierarchy()) << "a target below 16 never leaves the planet";
}

TEST_F(MainCameraTest, ZoomingOutPastSixteenLeavesThePlanetForTheMapOnce)
{
    struct Case {
        const char* name;
        float target;
        std::size_t maps;
    };
    // The threshold itself does not count as past: a target of 21 opens the map, a target of
    // exactly 16 does not.
    for (const Case c : {Case{"towards the map", 21, 1}, Case{"to the threshold exactly", 16, 0}}) {
        SCOPED_TRACE(c.name);
        // A new fake for each case starts with an empty log. The count of 1 also shows that the
        // frames run after the crossing do not open the map again.
        fakes::FakeMap map;
        setSize(6.4f);
        camera().dezoomAt(c.target, 2);
        frames(400);
        EXPECT_EQ(map.log.count("displayPlanets"), c.maps);
        EXPECT_GE(size(), 15.9f);
    }
}

TEST_F(MainCameraTest, TheCloseUpFollowsTheSlotsGaugeAndItsOffset)
{
    SlotView& slot = slotView(5);
    const engine::Vec3 gauge = slot.feedbackGauge->transform().position();
    const engine::Vec3 place = slot.transform().position();
    // If the gauge sat on the slot's origin, the position checks below would pass even for a
    // camera that followed the slot itself.
    ASSERT_GT(std::hypot(gauge.x - place.x, gauge.y - place.y), 0.1f) << "the gauge stands off the slot's origin";
    camera().zoomAndFollow(slot);
    // 200 steps of 0.05 s give the camera 10 s to arrive, so the checks compare its resting place
    // and not a point on the way.
    for (int i = 0; i < 200; ++i) {
        camera().step(0.05f);
    }
    const engine::Vec3 at = camera().transform().position();
    EXPECT_NEAR(at.x, gauge.x + camera().offset.x, 1e-3f);
    EXPECT_NEAR(at.y, gauge.y + camera().offset.y, 1e-3f);
    EXPECT_NEAR(at.z, gauge.z + camera().offset.z, 1e-3f);
    EXPECT_NEAR(size(), MainCamera::defaultZoomOrthographicSize, 1e-3f);
}

TEST_F(MainCameraTest, AManualZoomStaysBetweenItsLimits)
{
    struct Case {
        float from;
        float change;
        float result;
    };
    // The result is from + change, held within 4 to 100: 4.5 - 3 = 1.5 becomes 4, 99 + 5 = 104
    // becomes 100, and 10 + 2 = 12 passes unchanged.
    for (const Case c : {Case{4.5f, -3, 4}, Case{99, 5, 100}, Case{6, -10, 4}, Case{95, 10, 100}, Case{10, 2, 12}}) {
        SCOPED_TRACE(c.from);
        camera().setZoomValue(c.from);
        // Requests an automatic zoom first, so the checks below cover a manual change made on top
        // of one: the new value has to hold and the state has to read NORMAL.
        camera().dezoomAt(c.from, 1);
        camera().IncreaseZoom(c.change);
        EXPECT_FLOAT_EQ(camera().ZoomValue(), c.result);
        EXPECT_EQ(camera().state, MainCamera::STATE::NORMAL);
    }
}

TEST_F(MainCameraTest, ThePlanetHudShowsOnlyCloseOverThePlanet)
{
    struct Case {
        const char* name;
        float size;
        engine::Vec3 at;
        MainCamera::STATE state;
        bool shown;
    };
    // Each hidden row breaks one condition and keeps the others. The HUD needs a size below 12, a
    // camera that is not off to the side, a height of at most 0.2 and the NORMAL state.
    const Case cases[] = {
        {"close", 11.9f, {0, 0, -10}, MainCamera::STATE::NORMAL, true},
        {"at 12", 12, {0, 0, -10}, MainCamera::STATE::NORMAL, false},
        {"above", 6.4f, {0, 0.25f, -10}, MainCamera::STATE::NORMAL, false},
        {"just low enough", 6.4f, {0, 0.2f, -10}, MainCamera::STATE::NORMAL, true},
        {"aside", 6.4f, {0.1f, 0, -10}, MainCamera::STATE::NORMAL, false},
        {"following", 6.4f, {0, 0, -10}, MainCamera::STATE::FOLLOW, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera().transform().setPosition(c.at);
        camera().state = c.state;
        // The camera's own zoom value and the engine camera's size get the same number, so the
        // step finds no zoom left to make.
        camera().setZoomValue(c.size);
        setSize(c.size);
        // A step of zero seconds lets the camera judge the HUD without time passing that could
        // move it away from the case's values.
        camera().step(0);
        EXPECT_EQ(UIManager::Instance->planetUIActive, c.shown);
    }
}

TEST_F(MainCameraTest, ParallaxLayersMoveByTheirShare)
{
    camera().transform().setPosition({10, -5, -10});
    camera().MoveParallax();
    // The sky's three layers, then the map's four decor layers.
    const engine::Vec3 shares[] = {{1, -0.5f, 0},    {1.1f, -0.55f, 0}, {1.2f, -0.6f, 0}, {1.3f, -0.65f, 0},
                                   {1.4f, -0.7f, 0}, {1.5f, -0.75f, 0}, {1.6f, -0.8f, 0}};
    // Stops here on a different number of layers, since the loop below indexes the list by the
    // expected shares.
    ASSERT_EQ(camera().backgroundParallax.size(), std::size(shares));
    for (std::size_t i = 0; i < std::size(shares); ++i) {
        SCOPED_TRACE(i);
        // Layer i stands at 0.10 + 0.01 * i of the camera's position: with the camera at x = 10
        // the first layer is at 1 and the seventh at 1.6. The z in the table is not compared.
        const engine::Vec3 at = camera().backgroundParallax[i]->position();
        EXPECT_NEAR(at.x, shares[i].x, 1e-5f);
        EXPECT_NEAR(at.y, shares[i].y, 1e-5f);
    }
}

TEST_F(MainCameraTest, AFadeToClearEndsAndFreesTheTouches)
{
    camera().FadeToBlack();
    frames(100);
    EXPECT_GT(camera().fadeImage->color().a, 0.99f);
    EXPECT_TRUE(engine::FadeOverlay::inputBlocked());
    camera().FadeToClear(0.5f);
    frames(10);
    EXPECT_TRUE(engine::FadeOverlay::inputBlocked()) << "the delayed fade has not begun";
    frames(200);
    // The colour has to equal clear exactly, not just come near it, and the touches have to be
    // free again by then.
    EXPECT_EQ(camera().fadeImage->color(), engine::Color::clear());
    EXPECT_FALSE(engine::FadeOverlay::inputBlocked());
}

TEST_F(MainCameraTest, TheFirstCameraStaysTheMainOneAndALaterOneLives)
{
    MainCamera* first = MainCamera::Instance;
    engine::GameObject& second = engine::GameObject::create("Second Camera");
    second.addComponent<engine::Camera>();
    MainCamera& later = second.addComponent<MainCamera>();
    frames(2);
    EXPECT_EQ(MainCamera::Instance, first);
    EXPECT_FALSE(second.isDestroyed());
    // The destruction takes effect in the frame that follows. After it Instance is null, so the
    // fixture's camera(), which dereferences it, can't be used in the rest of the test.
    engine::destroy(first->gameObject());
    frame();
    EXPECT_EQ(MainCamera::Instance, nullptr) << "the later camera does not take over unasked";
    EXPECT_FALSE(later.isDestroyed());
}

TEST_F(MainCameraTest, TheBackgroundTintsTowardsThePlanetsSky)
{
    const engine::Color sky = ScriptableObjectManager::Instance->prefabSo->atmosphereColorOf(planet().graphicalPreset);
    EXPECT_EQ(camera().targetColor, sky);
    // The tint approaches its target over time, hence the many frames and the tolerance of 0.01.
    frames(600);
    const engine::Color now = camera().camera->backgroundColor();
    EXPECT_NEAR(now.r, sky.r, 0.01f);
    EXPECT_NEAR(now.b, sky.b, 0.01f);

    // Coming back from the map, the controller tints to the same sky.
    camera().changeColor(engine::Color::black());
    GameManager::Instance->zoomOnAPlanet(true, planet());
    EXPECT_EQ(camera().targetColor, sky);
}

}  // namespace
}  // namespace planettest
