/*
 * Checks where the sprite drawer puts sprites in a frame, in what order, with which tint and pose,
 * and that a scene without a camera or with missing art still gives a frame. Tests fill the
 * engine's scene through addCamera() and add(); drawn() then renders it and reads the frame back
 * from a PNG in the scratch folder. The scene is shared state, so it is reset before and after
 * each test. With the camera in place a world point (x, y) lands on pixel (40 + 100x, 60 - 100y).
 */
#include "platform/sdl/SdlSpriteDrawer.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"

using engine::Color;
using engine::GameObject;
using engine::SortingLayer;
using engine::SpriteRenderer;

namespace {

// The colour addCamera() gives the camera, at full alpha. It differs from the black of a frame
// without a camera, so the two can be told apart.
constexpr std::uint32_t BACKGROUND = 0x204060FF;
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;
constexpr std::uint32_t GREEN = 0x00FF00FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// An 80 x 120 frame seen through a camera showing 1.2 units of height: 100 pixels a unit, centre (40, 60).
class SdlSpriteDrawerTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 80, .height = 120, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        // Keeps the drawn frame for writeCapture(), which drawn() calls after the frame is
        // finished.
        mDrawer.setCaptureEachFrame(true);
        writeFile("sprites/red.svg", sdltest::boxSvg(20, 20, "#FF0000"));
        writeFile("sprites/blue.svg", sdltest::boxSvg(20, 20, "#0000FF"));
        writeFile("sprites/white.svg", sdltest::boxSvg(20, 20, "#FFFFFF"));
        writeFile("sprites/bar.svg", sdltest::boxSvg(40, 10, "#FFFFFF"));
        engine::Assets::setRoot(mFolder);
    }
    void TearDown() override
    {
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    void addCamera()
    {
        auto& camera = GameObject::create("Camera").addComponent<engine::Camera>();
        // Half the visible height: 0.6 shows 1.2 units over 120 pixels, hence 100 pixels a unit.
        camera.setOrthographicSize(0.6f);
        camera.setBackgroundColor(Color::hex(0x204060));
    }

    // pSprite names both the object and its picture, a file in the sprites folder without its
    // ending. The returned renderer belongs to the new object.
    SpriteRenderer& add(const char* pSprite, engine::Vec3 pPosition, SortingLayer pLayer = SortingLayer::Default,
                        int pOrder = 0)
    {
        GameObject& object = GameObject::create(pSprite);
        object.transform().setPosition(pPosition);
        auto& renderer = object.addComponent<SpriteRenderer>(engine::Sprite{pSprite});
        renderer.setSortingLayer(pLayer);
        renderer.setSortingOrder(pOrder);
        return renderer;
    }

    engine::SdlImageFile drawn()
    {
        mDrawer.drawFrame();
        const auto file = mFolder / "frame.png";
        // EXPECT and not ASSERT, since ASSERT can only be used in functions returning void. After
        // a failed load an empty image is returned.
        EXPECT_TRUE(mWindow.writeCapture(file));
        auto image = engine::SdlImageFile::load(file);
        EXPECT_TRUE(image);
        return image.value_or(engine::SdlImageFile());
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    engine::SdlSpriteDrawer mDrawer{mWindow, mTextures};
};

}  // namespace

TEST_F(SdlSpriteDrawerTest, DrawsTheBackgroundThenSpritesBackToFront)
{
    addCamera();
    // Made first but on a later layer: it must still cover the others.
    // Squares 20 pixels wide: blue over x 15..35, red over 30..50, white over 40..60.
    add("blue", {-0.15f, 0, 0}, SortingLayer::Planet, 1);
    // The layer outranks the order: blue has the lowest order, 1, yet covers red's 5. Within the
    // default layer red's 5 covers white's 4, although white was added later.
    add("red", {0, 0, 0}, SortingLayer::Default, 5);
    add("white", {0.1f, 0, 0}, SortingLayer::Default, 4);
    const auto image = drawn();
    EXPECT_EQ(image.pixel(2, 2), BACKGROUND);
    // x 32 lies where blue and red overlap, x 45 where red and white overlap, and x 57 on white
    // alone.
    EXPECT_EQ(image.pixel(32, 60), BLUE);
    EXPECT_EQ(image.pixel(45, 60), RED);
    EXPECT_EQ(image.pixel(57, 60), WHITE);
}

TEST_F(SdlSpriteDrawerTest, TintsAndSkipsDisabledSprites)
{
    addCamera();
    // The tint multiplies the picture's colour, so white art comes out in exactly the tint. Its
    // centre is at x 40 - 25 = 15.
    add("white", {-0.25f, 0, 0}).setColor({0, 1, 0, 1});
    add("red", {0.25f, 0, 0}).setEnabled(false);
    const auto image = drawn();
    EXPECT_EQ(image.pixel(15, 60), GREEN);
    EXPECT_EQ(image.pixel(65, 60), BACKGROUND);
}

TEST_F(SdlSpriteDrawerTest, PlacesTurnedAndScaledSpritesAtTheirPose)
{
    addCamera();
    // 40 x 10 turned upright at (0, 0.3): a bar 10 wide from y = 10 to 50 on the screen, centred on x = 40.
    add("bar", {0, 0.3f, 0}).transform().setRotationZ(90);
    // 20 x 20 doubled, in the lower half: 40 x 40 around (40, 90).
    add("red", {0, -0.3f, 0}).transform().setLocalScale({2, 2, 1});
    const auto image = drawn();
    // The turned bar covers x 35 to 44. Unturned it would cover x 20 to 59 around y 30, and (31,
    // 30) would be white.
    EXPECT_EQ(image.pixel(40, 13), WHITE);
    EXPECT_EQ(image.pixel(40, 47), WHITE);
    EXPECT_EQ(image.pixel(31, 30), BACKGROUND);
    EXPECT_EQ(image.pixel(40, 5), BACKGROUND);
    // Doubled, the square covers x 20 to 59 and y 70 to 109. At its own size it would cover only
    // 30 to 49 and 80 to 99, and miss both red samples.
    EXPECT_EQ(image.pixel(22, 90), RED);
    EXPECT_EQ(image.pixel(57, 107), RED);
    EXPECT_EQ(image.pixel(15, 90), BACKGROUND);
}

TEST_F(SdlSpriteDrawerTest, GoesOnWithoutCameraOrArt)
{
    add("red", {0, 0, 0});
    // No camera means no background colour and no sprites: the frame is plain opaque black.
    EXPECT_EQ(drawn().pixel(40, 60), 0x000000FFu);

    addCamera();
    // Made before the missing sprite is added and drawn, so the message is caught whichever step
    // logs it.
    engine::LogCapture log;
    add("missing", {0, 0, 0}, SortingLayer::UI);
    // The missing sprite lies on a later layer at the same spot, so red here shows that nothing
    // was painted in its place.
    EXPECT_EQ(drawn().pixel(40, 60), RED);
    EXPECT_TRUE(log.contains("sprites/missing.svg"));
}
