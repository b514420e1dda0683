/*
 * Drives the map's one-finger camera drag with injected touch events and checks where the camera
 * goes and whether the drag is still running. The fixture opens the map and lets its opening
 * camera moves finish, so a later change of position comes from the finger. A test presses and
 * moves with dragBy(), may lift with release(), then steps frames to let time pass.
 */
#include "MapSceneTest.h"

#include "map/DragCamera.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"

namespace maptest {
namespace {

using DragCameraTest = MapSceneTest;

TEST(DragCameraRateTest, TheFollowSlowsBeyondTheOuterOrbit)
{
    // The rate falls from 6 at one orbit to 1 at two, and 1.5 orbits gives 3.5, halfway between
    // them.
    const struct {
        float orbits;
        float rate;
    } cases[] = {{0.5f, 10}, {1, 6}, {1.5f, 3.5f}, {2, 1}, {3, 0.1f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(DragCamera::rateAt(c.orbits * 90, 90), c.rate, 1e-4) << c.orbits << " orbits out";
    }
}

class DragFixture : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        openMap();
        // Past the zoom-out's camera moves.
        frames(static_cast<int>(1.5f / STEP));
        MainCamera::Instance->stopMoving();
    }
    static engine::Vec3 eye() { return MainCamera::Instance->transform().position(); }
    static DragCamera& dragger() { return *MainCamera::Instance->gameObject().getComponent<DragCamera>(); }
    // A finger down at the centre, moved by pPixels over pFrames frames, held there.
    static void dragBy(engine::Vec2 pPixels, int pFrames)
    {
        const engine::Vec2 centre{360, 640};
        engine::Input::inject(engine::InputEvent::down(0, centre));
        frame();
        for (int i = 1; i <= pFrames; ++i) {
            // The last step has a share of 1 and lands exactly on the target: 200 pixels over 10
            // frames is 20 a frame.
            const float share = static_cast<float>(i) / static_cast<float>(pFrames);
            engine::Input::inject(
                engine::InputEvent::move(0, {centre.x + pPixels.x * share, centre.y + pPixels.y * share}));
            frame();
        }
    }
    // pAt should be where the drag ended, or the lift itself adds a jump: 360 + 200 gives 560.
    static void release(engine::Vec2 pAt)
    {
        engine::Input::inject(engine::InputEvent::up(0, pAt));
        frame();
    }
};

TEST_F(DragFixture, AFingerPansTheCameraWhichStopsTwoSecondsAfterRelease)
{
    const engine::Vec3 before = eye();
    dragBy({200, 0}, 10);
    ASSERT_TRUE(dragger().Dragging());
    release({560, 640});
    frames(static_cast<int>(1 / STEP));
    EXPECT_TRUE(dragger().Dragging()) << "it glides on after the finger lifts";
    EXPECT_NE(eye().x, before.x);
    // This makes 2.2 s since the release, past the two seconds of gliding.
    frames(static_cast<int>(1.2f / STEP));
    EXPECT_FALSE(dragger().Dragging());
    const engine::Vec3 stopped = eye();
    frames(10);
    EXPECT_EQ(eye().x, stopped.x);
}

TEST_F(DragFixture, BeyondTheOuterOrbitTheCameraKeepsFollowingAfterRelease)
{
    const float orbit = system().distanceMax * AU;
    MainCamera::Instance->transform().setPosition({orbit * 1.2f, 0, -10});
    dragBy({-400, 0}, 5);
    release({-40, 640});
    // Three seconds is well past the point where a drag inside the orbit has stopped.
    frames(static_cast<int>(3 / STEP));
    EXPECT_TRUE(dragger().Dragging());
    EXPECT_LT(dragger().CameraSpeed(), DragCamera::cameraSpeedInit);
}

TEST_F(DragFixture, NoDragDuringAPinchTheEncyclopediaOrAPopup)
{
    using STATE = ControleManager::CONTROL_STATE;
    const struct {
        const char* name;
        bool pinch;
        STATE state;
    } cases[] = {
        {"a pinch", true, STATE::NORMAL},
        {"the encyclopedia", false, STATE::ENCYCLOPEDIA},
        {"a popup", false, STATE::DURING_POPUP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ControleManager::Instance->setControlState(c.state);
        if (c.pinch) {
            ControleManager::Instance->onPinchChanged(-0.01f);
            // Zooming to the current size starts a zoom without asking for another size.
            MainCamera::Instance->zoomAt(MainCamera::Instance->orthographicSize());
        }
        const engine::Vec3 before = eye();
        dragBy({200, 0}, 10);
        EXPECT_FALSE(dragger().Dragging());
        EXPECT_NEAR(eye().x, before.x, 1e-4);
        TearDown();
    }
}

TEST_F(DragFixture, DraggingFarFromTheSelectedPlanetDropsIt)
{
    ASSERT_TRUE(map().Select(mini(home())));
    // Ends the camera move begun by the selection, so only the drag carries the view away.
    MainCamera::Instance->stopMoving();
    dragBy({-700, 0}, 40);
    frames(static_cast<int>(1 / STEP));
    EXPECT_EQ(map().CurrentSpaceObject(), nullptr);
}

}  // namespace
}  // namespace maptest
