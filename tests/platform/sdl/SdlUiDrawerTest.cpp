#include "platform/sdl/SdlUiDrawer.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/Assets.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteSheets.h"
#include "platform/ui/UiFactory.h"

using engine::Color;
using engine::UiFactory;

namespace {

constexpr std::uint32_t BACKGROUND = 0x000000FF;

// A 200 x 200 frame with an overlay canvas at scale 1.
class SdlUiDrawerTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        engine::SpriteSheets::clear();
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 200, .height = 200, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        mDrawer.emplace(mWindow.renderer(), mTextures, mFonts);
        writeFile("sprites/red.svg", sdltest::boxSvg(20, 20, "#FF0000"));
        engine::Assets::setRoot(mFolder);
        engine::Screen::setSize({200, 200});
        engine::FontMetrics::setActive(&mFonts);
        mCanvas = &UiFactory::canvas("Canvas");
    }
    void TearDown() override
    {
        mDrawer.reset();
        engine::FontMetrics::setActive(nullptr);
        engine::Engine::reset();
        engine::SpriteSheets::clear();
        SdlVideoTest::TearDown();
    }

    engine::SdlImageFile drawn()
    {
        mWindow.beginFrame();
        SDL_SetRenderDrawColor(mWindow.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(mWindow.renderer());
        mDrawer->draw({200, 200});
        mWindow.capture();
        mWindow.present();
        return sdltest::readCapture(mWindow, mFolder / "frame.png");
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    engine::SdlFontLibrary mFonts;
    std::optional<engine::SdlUiDrawer> mDrawer;  // once the window has its renderer
    engine::Canvas* mCanvas = nullptr;
};

TEST_F(SdlUiDrawerTest, ImagesAreDrawnTintedWithTheirSprite)
{
    auto& plain = UiFactory::image("Plain", mCanvas->transform(), {40, 40});
    plain.setColor(Color::hex(0x00FF00));
    plain.rectTransform().setAnchoredPosition({-50, 0});
    auto& sprite = UiFactory::image("Sprite", mCanvas->transform(), {40, 40}, engine::Sprite{"red"});
    sprite.rectTransform().setAnchoredPosition({50, 0});
    const auto frame = drawn();
    EXPECT_EQ(frame.pixel(50, 100), 0x00FF00FFu);
    EXPECT_EQ(frame.pixel(150, 100), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(100, 100), BACKGROUND);
}

TEST_F(SdlUiDrawerTest, TextIsDrawnInItsColourInsideItsBox)
{
    auto& label = UiFactory::label("Text", mCanvas->transform(), {180, 60}, "<color=#FFFF00>HH</color>地", 40);
    label.setColor(Color::white());
    const auto frame = drawn();
    int yellow = 0;
    int white = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = frame.pixel(x, y);
            if (p == 0xFFFF00FFu) {
                ++yellow;
                EXPECT_TRUE(x >= 10 && x < 190 && y >= 70 && y < 130) << x << ", " << y;
            }
            white += p == 0xFFFFFFFFu;
        }
    }
    EXPECT_GT(yellow, 100) << "the two H";
    EXPECT_GT(white, 100) << "the ideograph, from the CJK font";
    EXPECT_LE(mDrawer->lastDrawCalls(), 2u) << "every glyph from one page in one call";
}

TEST_F(SdlUiDrawerTest, AMaskClipsItsChildren)
{
    auto& window = UiFactory::image("Window", mCanvas->transform(), {60, 60});
    window.setColor(Color::clear());
    window.gameObject().addComponent<engine::RectMask>();
    auto& wide = UiFactory::image("Wide", window.transform(), {180, 20});
    wide.setColor(Color::hex(0x0000FF));
    const auto frame = drawn();
    EXPECT_EQ(frame.pixel(100, 100), 0x0000FFFFu);
    EXPECT_EQ(frame.pixel(125, 100), 0x0000FFFFu);
    EXPECT_EQ(frame.pixel(135, 100), BACKGROUND);
}

TEST_F(SdlUiDrawerTest, AnInlineIconSitsInTheLine)
{
    engine::SpriteSheets::define("icons", {engine::Sprite{"red"}});
    UiFactory::label("Price", mCanvas->transform(), {180, 60}, "<sprite=\"icons\" index=0>", 40);
    const auto frame = drawn();
    // The icon fills the line's height from its left edge at x 10; the line's top is at y 70.
    EXPECT_EQ(frame.pixel(20, 90), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(100, 90), BACKGROUND);
}

}  // namespace
