#include "platform/sdl/SdlFrameDrawer.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PicturesAhead.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <functional>

using engine::Color;
using engine::GameObject;
using engine::SortingLayer;
using engine::SpriteRenderer;

namespace {

constexpr std::uint32_t BACKGROUND = 0x204060FF;
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;
constexpr std::uint32_t GREEN = 0x00FF00FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t BLACK = 0x000000FF;
constexpr std::uint32_t YELLOW = 0xFFFF00FF;
constexpr std::uint32_t ORANGE = 0xFF8000FF;
constexpr std::uint32_t MAGENTA = 0xFF00FFFF;

// An 80 x 120 frame seen through a camera showing 1.2 units of height: 100 pixels a unit, centre (40, 60).
class SdlFrameDrawerTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 80, .height = 120, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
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

    engine::Camera& addCamera(float pSize = 0.6f)
    {
        auto& camera = GameObject::create("Camera").addComponent<engine::Camera>();
        camera.setOrthographicSize(pSize);
        camera.setBackgroundColor(Color::hex(0x204060));
        return camera;
    }
    void reopen(int pWidth, int pHeight)
    {
        ASSERT_TRUE(mWindow.open({.title = "test", .width = pWidth, .height = pHeight, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
    }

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
        return sdltest::readCapture(mWindow, mFolder / "frame.png");
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    engine::SdlFrameDrawer mDrawer{mWindow, mTextures};
};

}  // namespace

TEST_F(SdlFrameDrawerTest, DrawsTheBackgroundThenSpritesBackToFront)
{
    addCamera();
    // Made first but on a later layer: it must still cover the others.
    // Squares 20 pixels wide: blue over x 15..35, red over 30..50, white over 40..60.
    add("blue", {-0.15f, 0, 0}, SortingLayer::Planet, 1);
    add("red", {0, 0, 0}, SortingLayer::Default, 5);
    add("white", {0.1f, 0, 0}, SortingLayer::Default, 4);
    const auto image = drawn();
    EXPECT_EQ(image.pixel(2, 2), BACKGROUND);
    EXPECT_EQ(image.pixel(32, 60), BLUE);
    EXPECT_EQ(image.pixel(45, 60), RED);
    EXPECT_EQ(image.pixel(57, 60), WHITE);
}

TEST_F(SdlFrameDrawerTest, TintsAndSkipsDisabledSprites)
{
    addCamera();
    add("white", {-0.25f, 0, 0}).setColor({0, 1, 0, 1});
    add("red", {0.25f, 0, 0}).setEnabled(false);
    const auto image = drawn();
    EXPECT_EQ(image.pixel(15, 60), GREEN);
    EXPECT_EQ(image.pixel(65, 60), BACKGROUND);
}

TEST_F(SdlFrameDrawerTest, PlacesTurnedAndScaledSpritesAtTheirPose)
{
    addCamera();
    // 40 x 10 turned upright at (0, 0.3): a bar 10 wide from y = 10 to 50 on the screen, centred on x = 40.
    add("bar", {0, 0.3f, 0}).transform().setRotationZ(90);
    // 20 x 20 doubled, in the lower half: 40 x 40 around (40, 90).
    add("red", {0, -0.3f, 0}).transform().setLocalScale({2, 2, 1});
    const auto image = drawn();
    EXPECT_EQ(image.pixel(40, 13), WHITE);
    EXPECT_EQ(image.pixel(40, 47), WHITE);
    EXPECT_EQ(image.pixel(31, 30), BACKGROUND);
    EXPECT_EQ(image.pixel(40, 5), BACKGROUND);
    EXPECT_EQ(image.pixel(22, 90), RED);
    EXPECT_EQ(image.pixel(57, 107), RED);
    EXPECT_EQ(image.pixel(15, 90), BACKGROUND);
}

// Art declaring 4000 x 4000 pixels, turned and drawn larger than the screen or shrunk: the software renderer's
// triangle filler once read outside such a texture.
TEST_F(SdlFrameDrawerTest, HugeArtDrawsTurnedAtAnyScale)
{
    reopen(720, 1280);
    writeFile("sprites/huge.svg", sdltest::boxSvg(4000, 4000, "#FF0000"));
    addCamera(6.4f);
    SpriteRenderer& huge = add("huge", {0, 0, 0});
    huge.transform().setRotationZ(30);
    for (const float scale : {1.0f, 0.25f, 0.1f}) {
        SCOPED_TRACE(scale);
        huge.transform().setLocalScale({scale, scale, 1});
        const auto image = drawn();
        EXPECT_EQ(image.pixel(360, 640), RED);
        // The turned square's corner lies out of the screen at full size; shrunk, the screen's corner is clear.
        EXPECT_EQ(image.pixel(5, 5), scale == 1.0f ? RED : BACKGROUND);
    }
}

TEST_F(SdlFrameDrawerTest, ALargePictureTurnedSlightlyIsDrawnWhole)
{
    // Far larger than the frame and a little turned, as a full-screen layer under a camera that follows a slot: the
    // software renderer's own sums would overflow on triangles this large.
    writeFile("sprites/sky.svg", sdltest::boxSvg(1600, 1600, "#00FF00"));
    addCamera();
    add("sky", {0, 0, 0}).transform().setRotationZ(3);
    const auto image = drawn();
    EXPECT_EQ(image.pixel(1, 1), GREEN);
    EXPECT_EQ(image.pixel(40, 60), GREEN);
    EXPECT_EQ(image.pixel(78, 118), GREEN);
}

// What stands still behind the scene is copied from the frame before; what moves over it, or the still part
// itself once it moves or changes its tint, is drawn anew, and every frame has the pixels a fresh drawer gives.
TEST_F(SdlFrameDrawerTest, DrawsWhatStandsStillOnceAndEveryChangeAnew)
{
    addCamera();
    SpriteRenderer& sky = add("white", {-0.15f, 0, 0}, SortingLayer::Background);
    sky.transform().setLocalScale({3, 3, 1});
    SpriteRenderer& ship = add("red", {0.2f, 0.3f, 0}, SortingLayer::Default);
    const auto sameAsFresh = [this](const engine::SdlImageFile& pImage) {
        engine::SvgTextureCache textures(mWindow.renderer());
        engine::SdlFrameDrawer fresh(mWindow, textures);
        fresh.setCaptureEachFrame(true);
        fresh.drawFrame();
        const auto expected = sdltest::readCapture(mWindow, mFolder / "fresh.png");
        bool same = expected.width() == pImage.width() && expected.height() == pImage.height();
        for (int y = 0; same && y < pImage.height(); ++y) {
            for (int x = 0; same && x < pImage.width(); ++x) {
                same = expected.pixel(x, y) == pImage.pixel(x, y);
            }
        }
        return same;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t still;
    };
    const Step steps[] = {
        {"the first frame", [] {}, 0},
        {"nothing moved: all is copied", [] {}, 2},
        {"the ship moves over the still sky",
         [&] {
             ship.transform().setPosition({0.1f, -0.1f, 0});
         },
         1},
        {"the sky moves",
         [&] {
             sky.transform().setPosition({0.05f, 0, 0});
         },
         0},
        {"all stands again", [] {}, 2},
        {"the sky is tinted",
         [&] {
             sky.setColor({0, 1, 0, 1});
         },
         0},
        {"the ship goes", [&] { ship.setEnabled(false); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const auto image = drawn();
        EXPECT_EQ(mDrawer.lastStillBatches(), step.still);
        EXPECT_TRUE(sameAsFresh(image));
    }
    const auto last = drawn();
    EXPECT_EQ(last.pixel(40, 40), GREEN) << "the tinted sky";
    EXPECT_EQ(last.pixel(50, 70), GREEN) << "where the ship was";
}

TEST_F(SdlFrameDrawerTest, GoesOnWithoutCameraOrArt)
{
    add("red", {0, 0, 0});
    EXPECT_EQ(drawn().pixel(40, 60), 0x000000FFu);

    addCamera();
    engine::LogCapture log;
    add("missing", {0, 0, 0}, SortingLayer::UI);
    EXPECT_EQ(drawn().pixel(40, 60), RED);
    EXPECT_TRUE(log.contains("sprites/missing.svg"));
}

// A 160 x 240 frame at 100 pixels a unit: world (x, y) is pixel (80 + 100 x, 120 - 100 y).
TEST_F(SdlFrameDrawerTest, ScreenshotOfASmallScene)
{
    reopen(160, 240);
    addCamera(1.2f);
    writeFile("sprites/disc.svg", sdltest::circleSvg(20, "#0000FF"));

    // Turned: a diamond round (40, 50), 14 pixels from its centre to each tip.
    add("blue", {-0.4f, 0.7f, 0}).transform().setRotationZ(45);
    // Tinted.
    add("white", {0.4f, 0.7f, 0}).setColor({0, 1, 0, 1});
    // Sorted: made first, drawn last.
    add("red", {0, 0.2f, 0}, SortingLayer::Planet, 2);
    add("white", {-0.1f, 0.2f, 0}, SortingLayer::Planet, 1);
    // Solid flashes: a red square all white, a blue disc all yellow, each in its own shape.
    add("red", {0.5f, 0.2f, 0}).setMaterial(engine::Material::solidWhite());
    add("disc", {-0.5f, -0.2f, 0}).setMaterial(engine::Material::solid(Color::hex(0xFFFF00)));
    // A particle, a tenth of a unit, plain orange.
    engine::ParticleSystem::Settings spark;
    spark.startSpeed = {0, 0};
    spark.rateOverTime = 0;
    spark.bursts = {{0, 1}};
    spark.startSize = {0.1f, 0.1f};
    spark.startColor = Color::hex(0xFF8000);
    GameObject& effect = GameObject::create("spark");
    effect.transform().setPosition({0, -0.3f, 0});
    effect.addComponent<engine::ParticleSystem>(spark).simulate(0.01f);
    // An attack line six pixels wide along y = 220.
    auto& line = GameObject::create("line").addComponent<engine::LineRenderer>();
    line.setPositions({{-0.7f, -1, 0}, {0.7f, -1, 0}});
    line.setWidth(0.06f, 0.06f);
    line.setColors(Color::hex(0xFF00FF), Color::hex(0xFF00FF));

    const auto image = drawn();
    ASSERT_EQ(image.width(), 160);
    struct Sample {
        const char* what;
        int x, y;
        std::uint32_t colour;
    };
    const Sample samples[] = {
        {"background", 2, 2, BACKGROUND},
        {"diamond centre", 40, 50, BLUE},
        {"diamond towards its right tip", 49, 50, BLUE},
        {"diamond towards its bottom tip", 40, 60, BLUE},
        {"outside the diamond, inside its square", 49, 59, BACKGROUND},
        {"tinted", 120, 50, GREEN},
        {"lower order", 65, 100, WHITE},
        {"overlap goes to the higher order", 75, 100, RED},
        {"higher order", 85, 100, RED},
        {"flashed white", 130, 100, WHITE},
        {"flashed disc", 30, 140, YELLOW},
        {"the disc's box outside the disc", 21, 131, BACKGROUND},
        {"particle", 80, 150, ORANGE},
        {"beside the particle", 80, 160, BACKGROUND},
        {"line", 80, 220, MAGENTA},
        {"line's far end", 148, 220, MAGENTA},
        {"below the line", 80, 227, BACKGROUND},
        {"past the line's end", 155, 220, BACKGROUND},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(image.pixel(sample.x, sample.y), sample.colour)
            << sample.what << " at " << sample.x << ", " << sample.y << ": " << std::hex
            << image.pixel(sample.x, sample.y);
    }
    // Each batch is one call: eight batches, not one per quad.
    EXPECT_LE(mDrawer.lastDrawCalls(), mDrawer.lastFrame().screen().batches().size());
}

TEST_F(SdlFrameDrawerTest, ShowsASecondCamerasTextureThroughAMaterial)
{
    engine::Camera& main = addCamera();
    main.setCullingMask(engine::Camera::everythingBut(SortingLayer::Mask));
    engine::Camera& maskCamera = addCamera();
    maskCamera.setBackgroundColor(Color::black());
    maskCamera.setCullingMask(engine::layerBit(SortingLayer::Mask));
    auto target = std::make_shared<engine::RenderTexture>(80, 120);
    maskCamera.setTargetTexture(target);

    // Seen by the mask camera only, near the top right.
    add("white", {0.3f, 0.45f, 0}, SortingLayer::Mask);
    // The texture shown at half size over the middle of the screen.
    auto& shade = GameObject::create("shade").addComponent<SpriteRenderer>();
    shade.setMaterial({.texture = target});
    shade.transform().setLocalScale({0.4f, 0.6f, 1});

    const auto image = drawn();
    EXPECT_EQ(image.pixel(70, 15), BACKGROUND) << "the main camera does not see the mask layer";
    EXPECT_EQ(image.pixel(55, 38), WHITE) << "the mask's white square, halved";
    EXPECT_EQ(image.pixel(30, 80), BLACK) << "the mask camera's background";
    EXPECT_EQ(mDrawer.targetCount(), 1u);

    // Once nothing draws into it or shows it, its texture goes.
    maskCamera.setEnabled(false);
    shade.setEnabled(false);
    drawn();
    EXPECT_EQ(mDrawer.targetCount(), 0u);
}

TEST_F(SdlFrameDrawerTest, AFadeCoversTheWholeFrame)
{
    addCamera();
    add("white", {0, 0, 0}, SortingLayer::UI, 1000);
    auto& fade = GameObject::create("Fade").addComponent<engine::FadeOverlay>();
    fade.setColor({0, 0, 0, 0.5f});
    auto image = drawn();
    // Half black over white and over the background alike.
    EXPECT_EQ(image.pixel(40, 60), 0x7F7F7FFFu);
    EXPECT_EQ(image.pixel(2, 2), 0x0F1F2FFFu);
    fade.setColor(Color::black());
    image = drawn();
    EXPECT_EQ(image.pixel(40, 60), BLACK);
    EXPECT_EQ(image.distinctColours(), 1u);
}

TEST_F(SdlFrameDrawerTest, AFadeCoversTheInterfaceToo)
{
    addCamera();
    engine::SdlUi::start(mWindow.renderer(), mTextures);
    auto& canvas = engine::UiFactory::canvas("Canvas");
    engine::UiFactory::image("Panel", canvas.transform(), {80, 120});
    auto& fade = GameObject::create("Fade").addComponent<engine::FadeOverlay>();
    fade.setColor(Color::clear());
    const auto open = drawn();
    fade.setColor(Color::black());
    const auto faded = drawn();
    engine::SdlUi::stop();
    // The panel shows while the fade is clear, and a fade to black hides it like the world.
    EXPECT_NE(open.pixel(40, 60), BLACK);
    EXPECT_EQ(faded.distinctColours(), 1u);
    EXPECT_EQ(faded.pixel(40, 60), BLACK);
}

TEST_F(SdlFrameDrawerTest, TheWorldUnderAnOpaqueScreenOfTheInterfaceIsNotDrawn)
{
    // A red square in the world under a panel of the UI: only a panel of one opaque colour over the whole frame
    // and under no clip hides the world, which is then not drawn at all and the frame is that colour.
    struct Case {
        const char* name;
        engine::Vec2 size;
        engine::Vec2 at;
        Color color;
        const char* sprite;
        bool hides;
    };
    const Case cases[] = {
        {"opaque over the frame", {80, 120}, {}, Color::hex(0x0A0E2C), "", true},
        {"larger than the frame", {100, 140}, {}, Color::hex(0x0A0E2C), "", true},
        {"nearly opaque", {80, 120}, {}, Color{0.04f, 0.05f, 0.17f, 254.f / 255}, "", false},
        {"a pixel short", {80, 119}, {0, 0.5f}, Color::hex(0x0A0E2C), "", false},
        {"off by half a pixel", {80, 120}, {0.5f, 0}, Color::hex(0x0A0E2C), "", false},
        {"a picture", {80, 120}, {}, Color::white(), "white", false},
    };
    addCamera();
    add("red", {0, 0, 0});
    engine::SdlUi::start(mWindow.renderer(), mTextures);
    auto& canvas = engine::UiFactory::canvas("Canvas");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        engine::Image& panel = engine::UiFactory::image("Panel", canvas.transform(), each.size, {each.sprite});
        panel.rectTransform().setAnchoredPosition(each.at);
        panel.setColor(each.color);
        const auto image = drawn();
        if (each.hides) {
            EXPECT_EQ(mDrawer.lastDrawCalls(), 0u);
            EXPECT_EQ(image.distinctColours(), 1u);
            EXPECT_EQ(image.pixel(40, 60), 0x0A0E2CFFu);
        } else {
            EXPECT_GT(mDrawer.lastDrawCalls(), 0u);
        }
        engine::destroy(panel.gameObject());
        engine::Engine::frame(0);
    }
    engine::SdlUi::stop();
}

TEST_F(SdlFrameDrawerTest, PicturesAskedForAheadAreRasterisedOneAFrameAndNotAgainWhenDrawn)
{
    addCamera();
    engine::PicturesAhead::clear();
    engine::PicturesAhead::want("red");
    // The bar is 40 pixels wide: 80 is the step above its natural size.
    engine::PicturesAhead::want("bar", 80);
    engine::PicturesAhead::want("red");
    EXPECT_EQ(engine::PicturesAhead::waiting(), 2u) << "once a picture";
    const std::size_t before = mTextures.rasterisedCount();
    mDrawer.drawFrame();
    EXPECT_EQ(mTextures.rasterisedCount(), before + 1);
    mDrawer.drawFrame();
    EXPECT_EQ(mTextures.rasterisedCount(), before + 2);
    EXPECT_EQ(engine::PicturesAhead::waiting(), 0u);
    add("red", {0, 0.3f, 0});
    add("bar", {0, -0.2f, 0}).transform().setLocalScale({2, 2, 1});
    const auto image = drawn();
    EXPECT_EQ(mTextures.rasterisedCount(), before + 2) << "drawn from what was made ahead";
    EXPECT_EQ(image.pixel(40, 30), RED);
    EXPECT_EQ(image.pixel(5, 80), WHITE) << "the bar twice its size";
}
