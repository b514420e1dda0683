/*
 * Draws one sliced panel through the full frame drawer into a 200 x 200 window and checks single
 * pixels of the captured frame. The fixture writes the panel's SVG into a scratch folder, points
 * the asset root there, starts the UI on the window's renderer and makes a canvas. Each test adds
 * an image with ten-pixel borders, and drawn() renders a frame and reads it back from a PNG.
 * Engine state is shared between tests, so it is reset before and after each one.
 */
#include "platform/ui/Image.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/io/Assets.h"
#include "platform/sdl/SdlFrameDrawer.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace {

// Pixels read back as 0xRRGGBBAA, so opaque black is 0x000000FF and not zero.
constexpr std::uint32_t BACKGROUND = 0x000000FF;
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0x00FF00FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;

// A 200 x 200 frame with a 1:1 overlay. The panel's picture is 30 x 30: red corners of 10 x 10, green edges
// between them and a blue middle, sliced at 10 pixels on every side.
class SdlSlicedImageTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        // Goes first: it makes mFolder, which writeFile() and the asset root below depend on.
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 200, .height = 200, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        mDrawer.setCaptureEachFrame(true);
        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"30\">"
                          "<rect width=\"30\" height=\"30\" fill=\"#00FF00\"/>"
                          "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"#0000FF\"/>";
        // Corners start at 0 or at 30 - 10 = 20. They are painted over the green, which stays
        // visible only in the four edge pieces.
        for (const char* corner : {"x=\"0\" y=\"0\"", "x=\"20\" y=\"0\"", "x=\"0\" y=\"20\"", "x=\"20\" y=\"20\""}) {
            svg += std::string("<rect ") + corner + " width=\"10\" height=\"10\" fill=\"#FF0000\"/>";
        }
        writeFile("sprites/panel.svg", svg + "</svg>");
        engine::Assets::setRoot(mFolder);
        engine::SdlUi::start(mWindow.renderer(), mTextures);
        mCanvas = &engine::UiFactory::canvas("Canvas");
    }
    void TearDown() override
    {
        // Stopped while the window and textures it was started with still exist; the members are
        // destroyed after TearDown().
        engine::SdlUi::stop();
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    engine::SdlImageFile drawn()
    {
        mDrawer.drawFrame();
        return sdltest::readCapture(mWindow, mFolder / "frame.png");
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    // Built from the two members above, so it must stay below them; it is then also destroyed
    // before them.
    engine::SdlFrameDrawer mDrawer{mWindow, mTextures};
    engine::Canvas* mCanvas = nullptr;
};

}  // namespace

TEST_F(SdlSlicedImageTest, APanelKeepsItsCornersAtEverySize)
{
    engine::Sprite panel{"panel"};
    panel.border = {10, 10, 10, 10};
    auto& image = engine::UiFactory::image("Panel", mCanvas->transform(), {40, 40}, panel);
    image.setType(engine::Image::Type::SLICED);
    for (const engine::Vec2 size : {engine::Vec2{40, 40}, engine::Vec2{120, 60}, engine::Vec2{180, 150}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        image.rectTransform().setSizeDelta(size);
        const auto frame = drawn();
        // The panel is centred on (100, 100). At 120 x 60 that gives left 40, top 70, right 160
        // and bottom 130, the last two being one past the panel's last pixel.
        const int left = static_cast<int>(100 - size.x / 2);
        const int top = static_cast<int>(100 - size.y / 2);
        const int right = left + static_cast<int>(size.x);
        const int bottom = top + static_cast<int>(size.y);
        struct Sample {
            const char* what;
            int x, y;
            std::uint32_t colour;
        };
        // Each corner is ten pixels, whatever the size: two pixels in is red, two pixels past it is not.
        const Sample samples[] = {
            {"top left corner", left + 2, top + 2, RED},
            {"top left corner's far side", left + 8, top + 8, RED},
            {"top edge past the corner", left + 12, top + 5, GREEN},
            {"left edge under the corner", left + 5, top + 12, GREEN},
            {"bottom right corner", right - 3, bottom - 3, RED},
            {"bottom right corner's far side", right - 9, bottom - 9, RED},
            {"bottom edge before the corner", right - 13, bottom - 5, GREEN},
            {"top right corner", right - 8, top + 8, RED},
            {"bottom left corner", left + 8, bottom - 8, RED},
            {"the middle", (left + right) / 2, (top + bottom) / 2, BLUE},
            {"the middle near a corner", left + 12, top + 12, BLUE},
            {"outside", left - 2, top - 2, BACKGROUND},
        };
        for (const Sample& sample : samples) {
            SCOPED_TRACE(sample.what);
            EXPECT_EQ(frame.pixel(sample.x, sample.y), sample.colour);
        }
    }
}

TEST_F(SdlSlicedImageTest, APanelSmallerThanItsBordersShrinksThemAlike)
{
    engine::Sprite panel{"panel"};
    panel.border = {10, 10, 10, 10};
    // The panel covers 95 to 104 on both axes. Its borders want 10 + 10 = 20 pixels of the 10
    // there are, so each is halved to 5: 96 falls in the first corner, 103 in the last, and 93
    // outside.
    auto& image = engine::UiFactory::image("Panel", mCanvas->transform(), {10, 10}, panel);
    image.setType(engine::Image::Type::SLICED);
    const auto frame = drawn();
    // Four corners of five pixels and no middle.
    EXPECT_EQ(frame.pixel(96, 96), RED);
    EXPECT_EQ(frame.pixel(103, 103), RED);
    EXPECT_EQ(frame.pixel(103, 96), RED);
    EXPECT_EQ(frame.pixel(93, 93), BACKGROUND);
}
