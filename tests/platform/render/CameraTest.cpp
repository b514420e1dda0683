#include "platform/render/Camera.h"

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using engine::Camera;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using rendertest::expectNear;

namespace {

class CameraTest : public rendertest::FreshEngineTest {
protected:
    Camera& makeCamera(Vec3 pPosition, float pRotation, float pSize)
    {
        GameObject& object = GameObject::create("Camera");
        object.transform().setPosition(pPosition);
        object.transform().setRotationZ(pRotation);
        Camera& camera = object.addComponent<Camera>();
        camera.setOrthographicSize(pSize);
        return camera;
    }
};

}  // namespace

TEST_F(CameraTest, MapsTheViewOntoTheScreen)
{
    const Vec2 screen{720, 1280};
    Camera& camera = makeCamera({0, 0, -10}, 0, 6.4f);
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(screen), 100);
    expectNear(camera.worldToScreenPoint({0, 0, 0}, screen), {360, 640});
    // y up in the world, down on the screen; the size is half the height.
    expectNear(camera.worldToScreenPoint({0, 6.4f, 0}, screen), {360, 0});
    expectNear(camera.worldToScreenPoint({-3.6f, -6.4f, 0}, screen), {0, 1280});

    // Moving the camera right moves the world left; turning it a quarter to the left turns the world right.
    camera.transform().setPosition({1, 0, -10});
    expectNear(camera.worldToScreenPoint({1, 0, 0}, screen), {360, 640});
    camera.transform().setPosition({0, 0, -10});
    camera.transform().setRotationZ(90);
    expectNear(camera.worldToScreenPoint({0, 1, 0}, screen), {460, 640});
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip)
{
    struct Case {
        const char* name;
        Vec3 position;
        float rotation;
        float size;
        Vec2 screen;
    };
    const Case cases[] = {
        {"title", {0, 0, -10}, 0, 6.4f, {720, 1280}},
        {"moved and turned", {12.5f, -3, -10}, 37, 3, {720, 1280}},
        {"landscape tablet", {-4, 8, 0}, -150, 20, {2048, 1536}},
        {"zoomed far in", {0.25f, 0.5f, -1}, 359, 0.05f, {1080, 2400}},
    };
    const Vec2 points[] = {{0, 0}, {360, 640}, {719, 1}, {17.5f, 1200.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = makeCamera(c.position, c.rotation, c.size);
        for (Vec2 point : points) {
            const Vec3 world = camera.screenToWorldPoint(point, c.screen, 10);
            EXPECT_NEAR(world.z, c.position.z + 10, 1e-4f);
            const Vec2 back = camera.worldToScreenPoint(world, c.screen);
            EXPECT_NEAR(back.x, point.x, 2e-2f);
            EXPECT_NEAR(back.y, point.y, 2e-2f);
        }
        engine::destroy(camera.gameObject());
    }
}

TEST_F(CameraTest, RefusesASizeThatWouldDivideByNothing)
{
    Camera& camera = makeCamera({}, 0, 0);
    EXPECT_GE(camera.orthographicSize(), Camera::MIN_SIZE);
    camera.setOrthographicSize(std::nanf(""));
    EXPECT_EQ(camera.orthographicSize(), Camera::DEFAULT_SIZE);
    // An empty screen (a minimised window) maps everything onto the camera.
    const Vec3 world = camera.screenToWorldPoint({10, 10}, {0, 0});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = makeCamera({}, 0, 5);
    Camera& second = makeCamera({}, 0, 5);
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.setEnabled(true);
    first.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &second);
}

// The main camera is kept as cameras come and go, so it must follow each way one can go.
TEST_F(CameraTest, TheMainCameraFollowsCamerasComingAndGoing)
{
    Camera& first = makeCamera({}, 0, 5);
    Camera& second = makeCamera({}, 0, 5);
    GameObject& holder = GameObject::create("Holder");
    holder.setActive(false);
    Camera& third = makeCamera({}, 0, 5);
    third.transform().setParent(&holder.transform());
    EXPECT_EQ(Camera::main(), &first);

    engine::destroy(first.gameObject());  // queued: gone from now on, freed at the frame's end
    EXPECT_EQ(Camera::main(), &second);
    engine::Engine::frame(0.02f);
    EXPECT_EQ(Camera::main(), &second);

    second.setTargetTexture(std::make_shared<engine::RenderTexture>(8, 8));
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::targetCameras(), std::vector<Camera*>{&second});
    holder.setActive(true);
    EXPECT_EQ(Camera::main(), &third);

    engine::Engine::reset();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::targetCameras().empty());
}

TEST_F(CameraTest, ASecondCameraDrawsItsLayersIntoItsTarget)
{
    engine::Screen::setSize({720, 1280});
    Camera& main = makeCamera({0, 0, -10}, 0, 6.4f);
    main.setCullingMask(Camera::everythingBut(engine::SortingLayer::Mask));
    Camera& mask = makeCamera({0, 0, -10}, 0, 6.4f);
    auto target = std::make_shared<engine::RenderTexture>(72, 128);
    mask.setTargetTexture(target);
    mask.setCullingMask(engine::layerBit(engine::SortingLayer::Mask));
    mask.setBackgroundColor(engine::Color::black());

    // Only the main camera is the main camera, whatever the order; each measures its own surface.
    EXPECT_EQ(Camera::main(), &main);
    EXPECT_EQ(main.pixelSize(), (Vec2{720, 1280}));
    EXPECT_EQ(mask.pixelSize(), (Vec2{72, 128}));
    expectNear(mask.worldToScreenPoint({0, 0, 0}), {36, 64});

    auto& light = GameObject::create("light").addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "light"});
    light.setSortingLayer(engine::SortingLayer::Mask);
    auto& planet = GameObject::create("planet").addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "planet"});
    planet.setSortingLayer(engine::SortingLayer::Planet);
    // The map shows the target through a sprite with a multiplying material.
    auto& shade = GameObject::create("shade").addComponent<engine::SpriteRenderer>();
    shade.setMaterial({.blend = engine::BlendMode::Multiply, .texture = target});
    shade.setSortingLayer(engine::SortingLayer::UI);

    rendertest::FakePictures pictures;
    engine::RenderFrame frame;
    frame.record({720, 1280}, pictures);
    ASSERT_EQ(frame.targets().size(), 1u);
    const auto& pass = frame.targets()[0];
    EXPECT_EQ(pass.texture, target);
    EXPECT_EQ(pass.background, engine::Color::black());
    ASSERT_EQ(pass.list.batches().size(), 1u);
    EXPECT_EQ(pass.list.batches()[0].texture.asset, "sprites/light.svg");
    // A tenth of the screen's pixels for the same view: a tenth of the size.
    expectNear(pass.list.batches()[0].vertices[2].position - pass.list.batches()[0].vertices[0].position, {10, 10});

    const auto screen = frame.screen().batches();
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_EQ(screen[0].texture.asset, "sprites/planet.svg");
    EXPECT_EQ(screen[1].texture.renderTexture, target->id());
    EXPECT_EQ(screen[1].texture.blend, engine::BlendMode::Multiply);
    // Without a sprite the texture covers one world unit.
    expectNear(screen[1].vertices[2].position - screen[1].vertices[0].position, {100, 100});

    // Switched off, it draws nothing into its target.
    mask.setEnabled(false);
    frame.record({720, 1280}, pictures);
    EXPECT_TRUE(frame.targets().empty());
    EXPECT_NE(engine::RenderTexture(1, 1).id(), target->id());
}
