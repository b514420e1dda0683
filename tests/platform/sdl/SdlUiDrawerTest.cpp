/*
 * Checks the UI drawer pixel by pixel: tints, clipping, text, inline icons, and that its own
 * fillers give the pixels of SDL's software renderer. Tests build a UI under the fixture's canvas;
 * drawn() clears the window, has the drawer render the UI, and reads the captured frame back from
 * a PNG. Some tests use a second, phone-sized window or hand a draw list straight to drawList().
 * Scaled text is judged by its bounding box and summed coverage against SDL2_ttf's own drawing.
 * SetUp() must put the shared engine, screen, font and sheet state in place before the canvas is
 * made.
 */
#include "platform/sdl/SdlUiDrawer.h"

#include "AllocationCounter.h"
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

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

using engine::Color;
using engine::UiFactory;

namespace {

constexpr std::uint32_t BACKGROUND = 0x000000FF;

// Where white ink lies on a black frame, and how much of it there is (in whole pixels' worth).
struct Ink {
    // Starts inside out, so the first inked pixel sets all four edges through min and max. Without
    // ink width() and height() are hugely negative (-1 - 1048576 + 1), so a blank frame cannot
    // pass for text of a normal size.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    double amount = 0;

    // Coverage runs from 0 to 1. Even the faintest antialiased pixel widens the box, but it adds
    // only its share to the amount.
    void add(int pX, int pY, double pCoverage)
    {
        if (pCoverage <= 0) {
            return;
        }
        left = std::min(left, pX);
        top = std::min(top, pY);
        right = std::max(right, pX);
        bottom = std::max(bottom, pY);
        amount += pCoverage;
    }
    // Both edges are inclusive, hence the 1: ink from x 90 to x 109 is 20 wide.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Takes the red channel, the top byte of 0xRRGGBBAA, as coverage: for white on black a pixel of
// 0x808080FF counts as 128 / 255, about a half. Alpha would not do, as the black background is
// opaque too.
Ink inkOf(const engine::SdlImageFile& pFrame)
{
    Ink ink;
    for (int y = 0; y < pFrame.height(); ++y) {
        for (int x = 0; x < pFrame.width(); ++x) {
            ink.add(x, y, static_cast<double>(pFrame.pixel(x, y) >> 24) / 255);
        }
    }
    return ink;
}

// The text as SDL2_ttf draws it straight from the face opened at exactly that pixel size.
Ink inkOf(const std::string& pFontFile, int pPixelSize, const char* pText)
{
    Ink ink;
    TTF_Font* font = TTF_OpenFont(pFontFile.c_str(), pPixelSize);
    EXPECT_NE(font, nullptr) << TTF_GetError();
    // EXPECT does not stop the function, so it leaves here rather than render with a null font.
    // The empty ink then fails the caller's comparison.
    if (!font) {
        return ink;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, pText, SDL_Color{255, 255, 255, 255});
    // Blended text carries its shape in the alpha channel. Converting to ARGB8888 puts alpha in
    // the top byte of each value, where the shift below reads it; in the frame version the same
    // shift reads red.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < pixels->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than 4 * w, so the row's address is worked
        // out in bytes before it is read as pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            ink.add(x, y, static_cast<double>(row[x] >> 24) / 255);
        }
    }
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(rendered);
    TTF_CloseFont(font);
    return ink;
}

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
        // Labels are measured with the same font library the drawer renders with, so layout and
        // glyphs agree.
        engine::FontMetrics::setActive(&mFonts);
        mCanvas = &UiFactory::canvas("Canvas");
    }
    void TearDown() override
    {
        // The drawer goes first, while the renderer, textures and fonts it was built from are
        // still there.
        mDrawer.reset();
        // The active metrics point at a member of this fixture, which is destroyed after
        // TearDown(); left set, the pointer would dangle into the next test.
        engine::FontMetrics::setActive(nullptr);
        engine::Engine::reset();
        engine::SpriteSheets::clear();
        SdlVideoTest::TearDown();
    }

    engine::SdlImageFile drawn()
    {
        mWindow.beginFrame();
        // SDL_RenderClear() fills with the current draw colour. Alpha 255 makes untouched pixels
        // read as BACKGROUND.
        SDL_SetRenderDrawColor(mWindow.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(mWindow.renderer());
        mDrawer->draw({200, 200});
        // Captured before presenting, because SDL does not promise the back buffer's contents
        // after SDL_RenderPresent().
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
    // Positions count from the canvas's centre at x 100, so the squares cover x 30 to 69 and 130
    // to 169 and leave the middle to the background.
    plain.rectTransform().setAnchoredPosition({-50, 0});
    auto& sprite = UiFactory::image("Sprite", mCanvas->transform(), {40, 40}, engine::Sprite{"red"});
    sprite.rectTransform().setAnchoredPosition({50, 0});
    const auto frame = drawn();
    EXPECT_EQ(frame.pixel(50, 100), 0x00FF00FFu);
    EXPECT_EQ(frame.pixel(150, 100), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(100, 100), BACKGROUND);
}

// A phone-sized frame of its own, for pictures large enough to make triangles too large for SDL's sums.
struct PhoneFrame {
    // A constructor cannot use ASSERT, so a failed open leaves drawer empty. Tests must check
    // window.renderer() before they call drawn(), which uses drawer unchecked.
    explicit PhoneFrame(engine::SdlFontLibrary& pFonts)
    {
        if (window.open({.title = "tall", .width = 720, .height = 1280, .fixedTarget = true})) {
            textures.setRenderer(window.renderer());
            drawer.emplace(window.renderer(), textures, pFonts);
        }
        // Replaces the 200 x 200 the fixture set, so that its canvas, made earlier, is laid out
        // for this window.
        engine::Screen::setSize({720, 1280});
    }
    engine::SdlImageFile drawn(const std::filesystem::path& pFile)
    {
        window.beginFrame();
        SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer());
        drawer->draw({720, 1280});
        window.capture();
        window.present();
        return sdltest::readCapture(window, pFile);
    }

    engine::SdlWindow window;
    engine::SvgTextureCache textures;
    // Declared last so that it is destroyed first, before the textures and the renderer it draws
    // with.
    std::optional<engine::SdlUiDrawer> drawer;
};

TEST_F(SdlUiDrawerTest, AFullScreenPictureIsDrawnWholeByTheSoftwareRenderer)
{
    PhoneFrame phone(mFonts);
    ASSERT_TRUE(phone.window.renderer());
    writeFile("sprites/tall_red.svg", sdltest::boxSvg(720, 1280, "#FF0000"));
    auto& picture = UiFactory::image("Background", mCanvas->transform(), {}, engine::Sprite{"tall_red"});
    // Makes the picture fill the canvas, which is why it is created with an empty size.
    picture.rectTransform().stretch();
    const auto frame = phone.drawn(mFolder / "tall.png");
    // A point near each corner reaches both triangles of the quad, whichever diagonal it is cut
    // along; the other two lie further inside.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{715, 5}, std::pair{5, 1275}, std::pair{715, 1275},
                               std::pair{600, 1100}, std::pair{360, 640}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(frame.pixel(x, y), 0xFF0000FFu);
    }
}

TEST_F(SdlUiDrawerTest, ALargePanelOverTheSceneShowsNoSeams)
{
    // A structure panel's size over a green scene: its pieces must meet, or the green shows through as lines.
    PhoneFrame phone(mFonts);
    ASSERT_TRUE(phone.window.renderer());
    writeFile("sprites/green.svg", sdltest::boxSvg(64, 64, "#00FF00"));
    writeFile("sprites/navy.svg", sdltest::boxSvg(96, 96, "#10203A"));
    auto& scene = UiFactory::image("Scene", mCanvas->transform(), {}, engine::Sprite{"green"});
    scene.rectTransform().stretch();
    struct Case {
        engine::Vec2 size;
        engine::Vec2 at;
    };
    // Fractional sizes and positions put edges between pixels, where pieces that are rounded
    // separately could leave a gap.
    for (const Case& panel :
         {Case{{683.5f, 613.25f}, {0.5f, -300.25f}}, Case{{700, 700}, {0, 0}}, Case{{300, 1000}, {-100.75f, 20}}}) {
        SCOPED_TRACE(std::to_string(panel.size.x) + " x " + std::to_string(panel.size.y));
        auto& look = UiFactory::image("Panel", mCanvas->transform(), panel.size, engine::Sprite{"navy"});
        look.rectTransform().setAnchoredPosition(panel.at);
        const auto frame = phone.drawn(mFolder / "panel.png");
        // Bounds of the pixels wholly inside the panel, with a pixel to spare, as the rim may mix
        // with the scene. The first case's left edge is 360 + 0.5 - 341.75 = 18.75, so the scan
        // starts at 20; its right edge is 702.25, so it ends at 700. In the vertical bounds the
        // position is subtracted, since UI y goes up and pixel y goes down.
        const int left = static_cast<int>(std::ceil(360 + panel.at.x - panel.size.x / 2)) + 1;
        const int right = static_cast<int>(std::floor(360 + panel.at.x + panel.size.x / 2)) - 2;
        const int top = static_cast<int>(std::ceil(640 - panel.at.y - panel.size.y / 2)) + 1;
        const int bottom = static_cast<int>(std::floor(640 - panel.at.y + panel.size.y / 2)) - 2;
        int seams = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                // Counts every pixel that is not exactly the panel's colour, so a faint blend with
                // the green is found as well as a clear gap.
                seams += frame.pixel(x, y) != 0x10203AFFu ? 1 : 0;
            }
        }
        EXPECT_EQ(seams, 0) << "pixels of the scene showing through the panel";
        // Hidden before the next case: an old panel left beneath the new one has the same colour
        // and would hide its seams.
        look.gameObject().setActive(false);
    }
}

// Pictures drawn straight into the window take the game's own triangle filler where SDL would draw triangles: their
// pixels are those SDL's software renderer draws into a surface of the window's format, whatever the turn, size,
// tint and clip.
TEST_F(SdlUiDrawerTest, PicturesAreDrawnIntoTheWindowAsSdlDrawsThem)
{
    writeFile("sprites/stripes.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"72\" height=\"128\"><rect width=\"72\" "
              "height=\"128\" fill=\"#204060\"/><rect x=\"10\" width=\"20\" height=\"128\" fill=\"#C08020\"/>"
              "<rect y=\"50\" width=\"72\" height=\"30\" fill=\"#60C0A0\"/></svg>");
    // Partly transparent areas beside opaque ones, so blending with the scene is compared as well
    // as plain copying.
    writeFile("sprites/badge.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"48\"><rect width=\"64\" "
              "height=\"48\" fill=\"#3060C0\" fill-opacity=\"0.5\"/><circle cx=\"20\" cy=\"24\" r=\"18\" "
              "fill=\"#E0A020\"/><rect x=\"40\" y=\"4\" width=\"20\" height=\"40\" fill=\"#20C040\" "
              "fill-opacity=\"0.8\"/></svg>");
    PhoneFrame direct(mFonts);
    ASSERT_TRUE(direct.window.renderer());
    // The surface the window's software renderer draws into, read directly below without a
    // capture. It belongs to the window and must not be freed here.
    SDL_Surface* window = SDL_GetWindowSurface(direct.window.window());
    ASSERT_NE(window, nullptr);
    // Has the window's size and pixel format, so raw 32-bit values can be compared without
    // conversion.
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, window->format->format);
    ASSERT_NE(bySdl, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // A texture belongs to the renderer that made it, so the second renderer needs its own cache
    // and drawer. They are optionals so that they can be destroyed before the renderer is.
    std::optional<engine::SvgTextureCache> textures(renderer);
    std::optional<engine::SdlUiDrawer> drawer(std::in_place, renderer, *textures, mFonts);
    // Draws the same UI twice from the same black start, once into the window and once through
    // SDL's renderer into bySdl.
    const auto draw = [&] {
        direct.window.beginFrame();
        SDL_SetRenderDrawColor(direct.window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(direct.window.renderer());
        direct.drawer->draw({720, 1280});
        // SDL queues its drawing. The flush carries it out, so the surface holds the finished
        // frame when compare() reads it; nothing is presented here.
        SDL_RenderFlush(direct.window.renderer());
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer->draw({720, 1280});
        SDL_RenderFlush(renderer);
    };
    // How many pixels differ from the last frame's, and from SDL's.
    std::vector<Uint32> last;
    const auto compare = [&](int& pChanged, int& pFromSdl) {
        pChanged = 0;
        pFromSdl = 0;
        std::vector<Uint32> now;
        for (int y = 0; y < window->h; ++y) {
            const auto* mine = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(window->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * window->pitch);
            const auto* sdls = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(bySdl->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * bySdl->pitch);
            for (int x = 0; x < window->w; ++x) {
                pFromSdl += mine[x] != sdls[x] ? 1 : 0;
                now.push_back(mine[x]);
            }
        }
        // On the first call last is empty, so the loop does not run and pChanged stays 0.
        for (std::size_t i = 0; i < last.size() && i < now.size(); ++i) {
            pChanged += last[i] != now[i] ? 1 : 0;
        }
        last = std::move(now);
    };

    auto& scene = UiFactory::image("Scene", mCanvas->transform(), {}, engine::Sprite{"stripes"});
    scene.rectTransform().stretch();
    // Besides checking the scene, this first frame fills last. Without it the first badge would be
    // compared with nothing and count as no change.
    draw();
    int changed = 0;
    int fromSdl = 0;
    compare(changed, fromSdl);
    EXPECT_EQ(fromSdl, 0) << "the scene alone";

    struct Case {
        engine::Vec2 size;
        engine::Vec2 at;
        float degrees;
        std::uint32_t tint;  // 0xRRGGBBAA
        bool masked;
    };
    // Smaller than both masked badges, 120 x 90 and 300 x 180, so the clip really cuts them.
    constexpr engine::Vec2 MASK{110, 70};
    // Upright ones too, scaled up and down: SDL draws a quad laid from its bottom left as two triangles, and
    // copies the quads a quarter turn lays from the top left as rectangles (left to SDL).
    const Case cases[] = {
        {{96, 72}, {-200, 400}, 17, 0xFFFFFFFF, false},
        {{90.5f, 60.25f}, {100.5f, 380}, 45, 0xFFFFFFFF, false},
        {{64, 48}, {250, 300}, 200.5f, 0xFF8040C0, false},
        {{140, 100}, {-150, 100}, 301, 0x80FFFFFF, false},
        {{520, 390}, {0, -100}, 9.5f, 0xFFFFFFFF, false},
        {{600, 300}, {30, -420}, 123, 0xC0E0FFFF, false},
        {{120, 90}, {200, 120}, 33.3f, 0xFFFFFFFF, true},
        {{30, 22.5f}, {-300, -560}, 71, 0xFFFFFFFF, false},
        {{210.5f, 150.25f}, {-220, -250}, 0, 0xFFFFFFFF, false},
        {{41, 29.5f}, {300, -200}, 0, 0xFFFFFFFF, false},
        {{160, 44}, {-40, 560}, 0, 0xFF60FFA0, false},
        {{300, 180}, {180, -60}, 0, 0xFFFFFFFF, true},
        {{100, 80}, {-280, -40}, 90, 0xFFFFFFFF, false},
        {{100, 80}, {60, 230}, 180, 0xFFFFFFFF, false},
        {{100, 80}, {270, 480}, 270, 0xA0FFFFFF, false},
    };
    // The badges stay on the canvas, so each case is drawn over the ones before. The change since
    // the last frame is therefore what the new badge added.
    for (const Case& c : cases) {
        engine::Transform* parent = &mCanvas->transform();
        if (c.masked) {
            // The mask is itself an image, made clear so that it clips its child without adding
            // colour of its own.
            auto& mask = UiFactory::image("Window", mCanvas->transform(), MASK);
            mask.rectTransform().setAnchoredPosition(c.at);
            mask.setColor(Color::clear());
            mask.gameObject().addComponent<engine::RectMask>();
            parent = &mask.transform();
        }
        auto& badge = UiFactory::image("Badge", *parent, c.size, engine::Sprite{"badge"});
        // A masked badge sits at the centre of its mask, which already stands at c.at; giving it
        // the position again would move it twice as far.
        badge.rectTransform().setAnchoredPosition(c.masked ? engine::Vec2{} : c.at);
        badge.transform().setLocalRotationZ(c.degrees);
        // Splits the tint into colour and alpha: 0xFF8040C0 gives the colour 0xFF8040 and the
        // alpha 192 / 255, about 0.75.
        badge.setColor(Color::hex(c.tint >> 8, static_cast<float>(c.tint & 0xFF) / 255));
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
        draw();
        compare(changed, fromSdl);
        EXPECT_EQ(fromSdl, 0);
        const engine::Vec2 seen = c.masked ? MASK : c.size;
        // Two renderers that both drew nothing would agree as well, so at least half the visible
        // area has to change: for the 64 x 48 badge more than 3072 / 2 = 1536 pixels.
        EXPECT_GT(changed, static_cast<int>(seen.x * seen.y) / 2) << "the badge is drawn";
    }
    // Order matters: the drawer uses the textures, the textures belong to the renderer, and the
    // renderer draws into the surface.
    drawer.reset();
    textures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(bySdl);
}

TEST_F(SdlUiDrawerTest, TextIsDrawnInItsColourInsideItsBox)
{
    // Only the two H are inside the colour tag; the ideograph after it falls back to the label's
    // white. The 180 x 60 box is centred, so it covers x 10 to 189 and y 70 to 129.
    auto& label = UiFactory::label("Text", mCanvas->transform(), {180, 60}, "<color=#FFFF00>HH</color>地", 40);
    label.setColor(Color::white());
    const auto frame = drawn();
    int yellow = 0;
    int white = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = frame.pixel(x, y);
            // Only fully covered pixels match exactly. Antialiased edges are blended towards black
            // and are left out of both counts.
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
    // The child reaches from x 10 to 189, but the mask only from 70 to 129. So x 125 shows it,
    // while x 135, still inside the child, must stay background.
    auto& wide = UiFactory::image("Wide", window.transform(), {180, 20});
    wide.setColor(Color::hex(0x0000FF));
    const auto frame = drawn();
    EXPECT_EQ(frame.pixel(100, 100), 0x0000FFFFu);
    EXPECT_EQ(frame.pixel(125, 100), 0x0000FFFFu);
    EXPECT_EQ(frame.pixel(135, 100), BACKGROUND);
}

TEST_F(SdlUiDrawerTest, AnInlineIconSitsInTheLine)
{
    // The tag's index 0 picks the first sprite of this sheet, the red square.
    engine::SpriteSheets::define("icons", {engine::Sprite{"red"}});
    UiFactory::label("Price", mCanvas->transform(), {180, 60}, "<sprite=\"icons\" index=0>", 40);
    const auto frame = drawn();
    // The icon fills the line's height from its left edge at x 10; the line's top is at y 70.
    EXPECT_EQ(frame.pixel(20, 90), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(100, 90), BACKGROUND);
}

TEST_F(SdlUiDrawerTest, TextScaledOnScreenReadsAsTheFontDrawsItAtThatSize)
{
    // A popup's scale and the text's size on screen: between steps, on one, above the base size, and below the
    // smallest step, too small to read, where only its box must be right.
    struct Case {
        float scale;
        int pixels;
        bool legible = true;
    };
    // The label's size is 40, so each pixel size is 40 times the scale, as in 0.55 * 40 = 22. Of
    // the sizes, 12 and 32 are steps themselves, 22 lies between 20 and 24, and 36 between 32 and
    // 40.
    const Case cases[] = {{0.55f, 22}, {0.8f, 32}, {0.3f, 12}, {0.9f, 36}, {1.5f, 60}, {0.15f, 6, false}};
    const char* text = "Hxg";
    auto& popup = UiFactory::node("Popup", mCanvas->transform(), {190, 190});
    auto& label = UiFactory::label("Text", popup.transform(), {190, 190}, text, 40);
    label.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    label.setColor(Color::white());
    // The file of the face the library picks for H, so that the reference is drawn from the same
    // font as the label.
    const std::string& file = mFonts.faces()[static_cast<std::size_t>(mFonts.faceFor(U'H', {}))].file;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        popup.transform().setLocalScale({c.scale, c.scale, 1});
        const Ink onScreen = inkOf(drawn());
        const Ink expected = inkOf(file, c.pixels, text);
        EXPECT_NEAR(onScreen.width(), expected.width(), 2);
        EXPECT_NEAR(onScreen.height(), expected.height(), 2);
        if (c.legible) {
            // A blurred or thinned text can still have the right box. The summed coverage shows
            // it, and may be off by 15 percent.
            EXPECT_NEAR(onScreen.amount, expected.amount, expected.amount * 0.15) << "neither smeared nor thinned";
        }
        // Still centred where the popup is.
        EXPECT_NEAR((onScreen.left + onScreen.right) / 2.0, 100, 2);
        // The middle of the ink from the top of H to the tail of g need not be the middle of the
        // line, and the gap grows with the size. The tolerance follows it: 2.3 pixels at size 12
        // and 9.5 at size 60.
        EXPECT_NEAR((onScreen.top + onScreen.bottom) / 2.0, 100, 0.5 + c.pixels * 0.15);
    }
}

TEST_F(SdlUiDrawerTest, TextChangingSizeRendersOnlyItsSizeSteps)
{
    auto& popup = UiFactory::node("Popup", mCanvas->transform(), {190, 190});
    UiFactory::label("Text", popup.transform(), {190, 190}, "Hxg", 40).setColor(Color::white());
    // Drawn once at full scale so that the font for size 40 is already open and counted in the
    // baseline below.
    drawn();
    const std::size_t fontsAtFullSize = mFonts.openedFontCount();
    // Sixty frames of a popup scaling in from a tenth of its size: sizes 4 to 40 on screen.
    for (int frame = 1; frame <= 60; ++frame) {
        // Runs evenly up to exactly 1 at frame 60; frame 30 gives 0.55, a text of 22 pixels.
        const float scale = 0.1f + 0.9f * static_cast<float>(frame) / 60;
        popup.transform().setLocalScale({scale, scale, 1});
        drawn();
    }
    const std::size_t steps = 10;  // 8, 10, 12, 14, 16, 20, 24, 28, 32, 40
    // Three letters at ten steps make at most 30 glyphs. If each frame rendered its own size there
    // could be up to 180.
    EXPECT_LE(mDrawer->glyphs().glyphCount(), 3 * steps);
    // One step fewer than the list, because the font for size 40 was opened by the first draw.
    EXPECT_LE(mFonts.openedFontCount(), fontsAtFullSize + steps - 1) << "one opened font a step";
}

TEST_F(SdlUiDrawerTest, ASolidRectangleIsDrawnAsTheSoftwareRenderersTrianglesDrawIt)
{
    // Over a frame of several colours, a rectangle of one colour (a fade) drawn by the UI drawer and the same two
    // triangles drawn by SDL: every pixel alike, whatever the colour's alpha.
    SDL_Renderer* renderer = mWindow.renderer();
    // Ten upright bands of 20 pixels fill the 200 across. Each has other red, green and blue
    // values, so a rounding difference in the blend has many chances to show.
    const auto background = [renderer] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int band = 0; band < 10; ++band) {
            const SDL_Rect rect{band * 20, 0, 20, 200};
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(band * 25), static_cast<Uint8>(255 - band * 20),
                                   static_cast<Uint8>(band * 7 + 30), 255);
            SDL_RenderFillRect(renderer, &rect);
        }
    };
    // Paints the bands afresh before each drawing, so both ways of drawing blend over the same
    // pixels. The name keeps their two captures in separate files.
    const auto frame = [&](const std::string& pName, const std::function<void()>& pDraw) {
        mWindow.beginFrame();
        background();
        pDraw();
        mWindow.capture();
        mWindow.present();
        return sdltest::readCapture(mWindow, mFolder / (pName + ".png"));
    };
    struct Case {
        const char* name;
        SDL_Rect rect;
        SDL_Color color;
    };
    // Alphas of 0, 1, 254 and 255 are the ends of the range, where a shortcut or a rounding slip
    // would show. The rectangle past the edges spans x -20 to 239 and y 150 to 229, so it has to
    // be clipped on three sides.
    const Case cases[] = {
        {"half black over the frame", {0, 0, 200, 200}, {0, 0, 0, 128}},
        {"opaque", {0, 0, 200, 200}, {10, 200, 30, 255}},
        {"nearly clear", {0, 0, 200, 200}, {255, 255, 255, 1}},
        {"nearly opaque", {0, 0, 200, 200}, {90, 40, 250, 254}},
        {"a part of it", {30, 40, 140, 50}, {200, 100, 50, 77}},
        {"past the frame's edges", {-20, 150, 260, 80}, {0, 0, 0, 200}},
        {"clear", {0, 0, 200, 200}, {255, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto x0 = static_cast<float>(each.rect.x);
        const auto y0 = static_cast<float>(each.rect.y);
        const auto x1 = static_cast<float>(each.rect.x + each.rect.w);
        const auto y1 = static_cast<float>(each.rect.y + each.rect.h);
        // The draw list takes colours from 0 to 1 while SDL's vertices take bytes. An alpha of 77
        // becomes about 0.302 and must come back as 77 for the two pictures to match.
        const Color color{static_cast<float>(each.color.r) / 255, static_cast<float>(each.color.g) / 255,
                          static_cast<float>(each.color.b) / 255, static_cast<float>(each.color.a) / 255};
        engine::UiDrawList list;
        // Corners run from the bottom left up, across and down again, in pixels with y going down,
        // so y1 is the lower edge.
        list.addQuad("", {engine::Vec2{x0, y1}, engine::Vec2{x0, y0}, engine::Vec2{x1, y0}, engine::Vec2{x1, y1}},
                     engine::Rect{0, 0, 1, 1}, color, {});
        // The counter runs on from case to case, so only its increase tells how this rectangle was
        // drawn.
        const std::size_t before = mDrawer->solidCopies();
        const auto drawn = frame("drawer", [&] { mDrawer->drawList(list); });
        EXPECT_EQ(mDrawer->solidCopies() - before, 1u) << "copied, not drawn as triangles";
        const auto corner = [&](float pX, float pY, float pU, float pV) {
            return SDL_Vertex{{pX, pY}, each.color, {pU, pV}};
        };
        // The same quad as corners 1, 2, 3 and 1, 3, 4: both triangles share the diagonal from the
        // bottom left to the top right.
        const SDL_Vertex triangles[] = {corner(x0, y1, 0, 1), corner(x0, y0, 0, 0), corner(x1, y0, 1, 0),
                                        corner(x0, y1, 0, 1), corner(x1, y0, 1, 0), corner(x1, y1, 1, 1)};
        const auto bySdl = frame("sdl", [&] { SDL_RenderGeometry(renderer, nullptr, triangles, 6, nullptr, 0); });
        int differing = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                differing += drawn.pixel(x, y) != bySdl.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(SdlUiDrawerTest, DrawingAFrameAgainAllocatesNothing)
{
#if !ORBOLITH_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
#endif
    auto& window = UiFactory::image("Window", mCanvas->transform(), {160, 160});
    // A mask, a picture and text in two scripts make the list hold clipping, a sprite and glyphs
    // at once.
    window.gameObject().addComponent<engine::RectMask>();
    // A name past what a string holds without the heap, as the game's art has.
    writeFile("sprites/panel_background_red.svg", sdltest::boxSvg(20, 20, "#FF0000"));
    UiFactory::image("Sprite", window.transform(), {40, 40}, engine::Sprite{"panel_background_red"});
    UiFactory::label("Text", window.transform(), {150, 60}, "Terre 地球", 30);
    drawn();
    // A copy of the list the drawer just made. It is taken before the counting starts, as copying
    // may itself allocate.
    const engine::UiDrawList list = mDrawer->lastList();
    // A first run of the list outside the count, so that whatever the drawer has to set up or grow
    // once is already in place.
    mDrawer->drawList(list);
    const std::size_t before = sdltest::allocationCount();
    // Only this repeat is measured: rendering a finished list, not building one from the UI.
    mDrawer->drawList(list);
    EXPECT_EQ(sdltest::allocationCount(), before);
}

}  // namespace
