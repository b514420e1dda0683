/*
 * Draws one canvas through the SDL drawer and reads pixels back, to check where a sprite and a
 * particle living under a UI node land in the drawing order: above that node's own image, below
 * the sibling after it. The fixture opens a window and starts the textures, assets and UI on it;
 * the test body builds the scene, runs two engine frames and samples the captured picture.
 * CanvasCase carries what differs between the canvases, and screenOf turns canvas points into
 * pixels so that the cases share one sample table.
 */
#include "platform/ui/UiRendererHost.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlFrameDrawer.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Packed as red, green, blue, alpha from the top byte down, the order pixel() answers in, so
// opaque colours end in FF.
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;
constexpr std::uint32_t GREEN = 0x00FF00FF;
constexpr std::uint32_t ORANGE = 0xFF8000FF;

struct CanvasCase {
    const char* name;
    engine::RenderMode mode;
    float pixelsPerCanvasUnit;
    float cameraTurn;  // degrees
};

// A 120 x 120 frame. In canvas units about the canvas's centre: a blue button of 60 x 60 holding a red sprite of
// 20 x 20 at (-15, 0) and an orange particle of 14 x 14 at (15, 0); a green cover over y -30..0, the button's
// next sibling.
class SdlUiRendererHostTest : public sdltest::SdlVideoTest, public ::testing::WithParamInterface<CanvasCase> {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        // screenOf has the frame's centre at (60, 60) written into it, so a change of this size
        // must be made there too.
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 120, .height = 120, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        mDrawer.setCaptureEachFrame(true);
        writeFile("sprites/red.svg", sdltest::boxSvg(20, 20, "#FF0000"));
        engine::Assets::setRoot(mFolder);
        engine::SdlUi::start(mWindow.renderer(), mTextures);
    }
    void TearDown() override
    {
        engine::SdlUi::stop();
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    // A canvas point as a screen pixel, through the case's scale and turned camera.
    static Vec2 screenOf(const CanvasCase& pCase, Vec2 pCanvas)
    {
        // The view turns against the camera, hence the minus; y grows upwards on the canvas and
        // downwards on the screen. In the overlay case (0, 20) becomes (0, 30) at 1.5 pixels a
        // unit and lands on pixel (60, 30).
        const Vec2 turned = engine::rotate(pCanvas * pCase.pixelsPerCanvasUnit, -pCase.cameraTurn);
        return {60 + turned.x, 60 - turned.y};
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    // Takes the two members above, so it must stay declared after them.
    engine::SdlFrameDrawer mDrawer{mWindow, mTextures};
};

}  // namespace

TEST_P(SdlUiRendererHostTest, WorldRenderersAreDrawnOverTheirNodeAndUnderTheNextSibling)
{
    const CanvasCase& c = GetParam();
    auto& camera = GameObject::create("Camera").addComponent<engine::Camera>();
    camera.setOrthographicSize(0.6f);  // 100 pixels a world unit
    camera.setBackgroundColor(Color::black());
    camera.transform().setRotationZ(c.cameraTurn);

    engine::Canvas& canvas = engine::UiFactory::canvas("Canvas", c.mode, c.pixelsPerCanvasUnit);
    if (c.mode == engine::RenderMode::WORLD_SPACE) {
        // 120 canvas units across, one pixel each.
        canvas.gameObject().getComponent<engine::RectTransform>()->setSizeDelta({120, 120});
        // One canvas unit becomes 1 / 100 of a world unit, so 120 of them span 1.2 units, which
        // the camera shows as 120 pixels.
        canvas.transform().setLocalScale({c.pixelsPerCanvasUnit / 100, c.pixelsPerCanvasUnit / 100, 1});
    }
    auto& button = engine::UiFactory::image("Button", canvas.transform(), {60, 60});
    button.setColor(Color::hex(0x0000FF));
    button.gameObject().addComponent<engine::UiRendererHost>();
    // Made after the button under the same parent, which places it later among the siblings.
    auto& cover = engine::UiFactory::image("Cover", canvas.transform(), {60, 30});
    cover.setColor(Color::hex(0x00FF00));
    cover.rectTransform().setAnchoredPosition({0, -15});

    // The sprite is 0.2 world units at its own scale: a hundred times that makes it 20 canvas units.
    GameObject& civ = GameObject::create("Civ", &button.transform());
    civ.transform().setLocalPosition({-15, 0, 0});
    civ.transform().setLocalScale({100, 100, 1});
    civ.addComponent<engine::SpriteRenderer>(engine::Sprite{"red"});

    // World-space particles stay where they were emitted: the canvas is placed first, as in a running game.
    engine::Engine::frame(0.02f);
    mDrawer.drawFrame();
    engine::ParticleSystem::Settings spark;
    spark.space = engine::ParticleSystem::SimulationSpace::World;
    spark.startSpeed = {0, 0};
    spark.rateOverTime = 0;
    spark.bursts = {{0, 1}};
    spark.startSize = {14, 14};  // canvas units
    spark.startColor = Color::hex(0xFF8000);
    GameObject& burst = GameObject::create("Burst", &button.transform());
    burst.transform().setLocalPosition({15, 0, 0});
    burst.addComponent<engine::ParticleSystem>(spark);

    engine::Engine::frame(0.02f);
    mDrawer.drawFrame();
    const auto image = sdltest::readCapture(mWindow, mFolder / "frame.png");
    struct Sample {
        const char* what;
        Vec2 at;
        std::uint32_t colour;
    };
    // Several points lie close to an edge. The particle spans y -7 to 7, so (15, 6) is orange only
    // if its size is taken in canvas units, and (15, 12) is past it. The cover ends at y 0, so
    // (-15, 5) and (-15, -5) hit the same sprite on either side of that edge.
    const Sample samples[] = {
        {"the button", {0, 20}, BLUE},
        {"the sprite over the button", {-15, 5}, RED},
        {"the cover over the sprite", {-15, -5}, GREEN},
        {"the particle over the button, 14 canvas units wide", {15, 6}, ORANGE},
        {"the cover over the particle", {15, -4}, GREEN},
        {"the button beside the sprite", {-15, 15}, BLUE},
        {"the button beside the particle", {15, 12}, BLUE},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.what);
        const Vec2 pixel = screenOf(c, sample.at);
        EXPECT_EQ(image.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), sample.colour);
    }
}

// The names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Canvases, SdlUiRendererHostTest,
                         ::testing::Values(CanvasCase{"overlay", engine::RenderMode::SCREEN_SPACE_OVERLAY, 1.5f, 0},
                                           CanvasCase{"world", engine::RenderMode::WORLD_SPACE, 1, 30}),
                         [](const auto& pInfo) { return std::string(pInfo.param.name); });
