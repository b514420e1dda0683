/*
 * Opens windows on SDL's test video driver and checks the size a frame is drawn at, whether it
 * goes straight into the window or through a target of its own, and what a capture holds. The
 * drawing tests keep one order: beginFrame, draw, capture, present, then write or read the
 * capture. drawHalves gives the frame two known colours, so pixels read back from the picture show
 * which half they came from.
 */
#include "platform/sdl/SdlWindow.h"

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlImageFile.h"

namespace {

using SdlWindowTest = sdltest::SdlVideoTest;

// Clears to (200, 30, 40) and covers the lower half with (10, 220, 90), which read back as
// 0xC81E28FF and 0x0ADC5AFF. In a frame of 64 rows the second colour starts at row 32.
void drawHalves(SDL_Renderer* pRenderer, int pWidth, int pHeight)
{
    SDL_SetRenderDrawColor(pRenderer, 200, 30, 40, 255);
    SDL_RenderClear(pRenderer);
    SDL_SetRenderDrawColor(pRenderer, 10, 220, 90, 255);
    const SDL_Rect bottom = {0, pHeight / 2, pWidth, pHeight / 2};
    SDL_RenderFillRect(pRenderer, &bottom);
}

}  // namespace

TEST_F(SdlWindowTest, FixedTargetHasItsSizeWhateverTheWindow)
{
    engine::SdlWindow window;
    // No size is given, so the 720 x 1280 below are the defaults.
    ASSERT_TRUE(window.open({.fixedTarget = true}));
    EXPECT_TRUE(window.fixedTarget());
    EXPECT_EQ(window.drawWidth(), 720);
    EXPECT_EQ(window.drawHeight(), 1280);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(window.renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
}

TEST_F(SdlWindowTest, AWindowNobodySeesIsDrawnInSoftwareWithoutAGlDriver)
{
    ASSERT_TRUE(engine::SdlWindow::unseen()) << "the tests run on SDL's offscreen driver";
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({}));
    EXPECT_FALSE(window.fixedTarget());
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(window.renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    window.beginFrame();
    drawHalves(window.renderer(), window.drawWidth(), window.drawHeight());
    // Taken before present, since SDL does not promise what the back buffer holds afterwards.
    ASSERT_TRUE(window.capture());
    window.present();
    const engine::SdlImageFile frame = sdltest::readCapture(window, mFolder / "unseen.png");
    EXPECT_EQ(frame.width(), window.drawWidth());
    EXPECT_EQ(frame.height(), window.drawHeight());
}

TEST_F(SdlWindowTest, AResizedFixedFrameIsDrawnAndCapturedAtItsNewSize)
{
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({.fixedTarget = true}));
    ASSERT_TRUE(window.resize(1280, 720));
    EXPECT_EQ(window.drawWidth(), 1280);
    EXPECT_EQ(window.drawHeight(), 720);
    window.beginFrame();
    drawHalves(window.renderer(), window.drawWidth(), window.drawHeight());
    ASSERT_TRUE(window.capture());
    window.present();
    const engine::SdlImageFile frame = sdltest::readCapture(window, mFolder / "turned.png");
    EXPECT_EQ(frame.width(), 1280);
    EXPECT_EQ(frame.height(), 720);
}

TEST_F(SdlWindowTest, FixedFrameGoesStraightIntoAWindowOfItsSizeAndIntoItsOwnTargetOtherwise)
{
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({.width = 36, .height = 64, .fixedTarget = true}));
    EXPECT_FALSE(window.drawsIntoTarget());

    // The window grows: the frame keeps its size inside bars, and is drawn the same.
    SDL_SetWindowSize(window.window(), 72, 128);
    // Lets SDL take in the new window size; the choice of target is then looked at after
    // beginFrame.
    SDL_PumpEvents();
    window.beginFrame();
    EXPECT_TRUE(window.drawsIntoTarget());
    EXPECT_EQ(window.drawWidth(), 36);
    EXPECT_EQ(window.drawHeight(), 64);
    // Both sides of the window are twice the frame's, so window points are halved: its middle (36,
    // 64) is the frame's middle (18, 32).
    EXPECT_EQ(window.frameFromWindow({36, 64}), (engine::Vec2{18, 32}));
    drawHalves(window.renderer(), 36, 64);
    ASSERT_TRUE(window.capture());
    window.present();
    const auto image = sdltest::readCapture(window, mFolder / "bars.png");
    EXPECT_EQ(image.width(), 36);
    EXPECT_EQ(image.pixel(5, 5), 0xC81E28FFu);
    EXPECT_EQ(image.pixel(5, 60), 0x0ADC5AFFu);

    // Back at the frame's size it is drawn straight again.
    SDL_SetWindowSize(window.window(), 36, 64);
    SDL_PumpEvents();
    window.beginFrame();
    EXPECT_FALSE(window.drawsIntoTarget());
    EXPECT_EQ(window.frameFromWindow({36, 64}), (engine::Vec2{36, 64}));
}

TEST_F(SdlWindowTest, WritesTheCapturedFrameAsPng)
{
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({.width = 36, .height = 64, .fixedTarget = true}));
    window.beginFrame();
    drawHalves(window.renderer(), 36, 64);
    ASSERT_TRUE(window.capture());
    window.present();
    // Frames drawn after the capture do not change what is written.
    window.beginFrame();
    // Fills this frame with a single colour: written by mistake, it would give one distinct colour
    // instead of the two expected below.
    SDL_RenderClear(window.renderer());
    window.present();

    const auto file = mFolder / "shot.png";
    ASSERT_TRUE(window.writeCapture(file));
    // A finished write leaves no temporary file beside the picture.
    EXPECT_FALSE(std::filesystem::exists(mFolder / "shot.png.tmp"));
    const auto image = engine::SdlImageFile::load(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 36);
    EXPECT_EQ(image->height(), 64);
    EXPECT_EQ(image->pixel(5, 5), 0xC81E28FFu);
    EXPECT_EQ(image->pixel(5, 60), 0x0ADC5AFFu);
    EXPECT_EQ(image->distinctColours(), 2u);
}

TEST_F(SdlWindowTest, ReportsAScreenshotItCannotWrite)
{
    engine::SdlWindow window;
    ASSERT_TRUE(window.open({.width = 8, .height = 8, .fixedTarget = true}));
    engine::LogCapture log;
    // Nothing has been captured yet, so the write must fail and say why.
    EXPECT_FALSE(window.writeCapture(mFolder / "nothing-drawn.png"));
    EXPECT_TRUE(log.contains("no frame was drawn"));

    window.beginFrame();
    drawHalves(window.renderer(), 8, 8);
    ASSERT_TRUE(window.capture());
    const auto unwritable = mFolder / "no-such-folder" / "shot.png";
    EXPECT_FALSE(window.writeCapture(unwritable));
    EXPECT_TRUE(log.contains("cannot write the screenshot"));
    // The missing folder is not created on the way to failing.
    EXPECT_FALSE(std::filesystem::exists(unwritable.parent_path()));
}
