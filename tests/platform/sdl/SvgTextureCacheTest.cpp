/*
 * Checks how the cache turns an asset path and a scale into a texture. The scale is rounded up to
 * a power-of-two step, and a texture is made for a step when it is first asked for and then reused
 * while it is held. The fixture gives the cache a real renderer and points the asset root at the
 * test's own folder, where each test writes the art it needs. rasterisedCount() tells a reused
 * texture from one made again, and bytes() shows what the budget has pushed out. Further tests
 * cover oversized, unreadable and downloaded pictures.
 */
#include "platform/sdl/SvgTextureCache.h"

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/render/DownloadedPictures.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::pair<int, int> sizeOf(SDL_Texture* pTexture)
{
    // Both start at zero, so a query that fails, as for a missing texture, reads as 0 x 0.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(pTexture, nullptr, nullptr, &width, &height);
    return {width, height};
}

class SvgTextureCacheTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // window.
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 64, .height = 64, .fixedTarget = true}));
        mCache.setRenderer(mWindow.renderer());
        writeFile("sprites/box.svg", sdltest::boxSvg(40, 20, "#3080F0"));
        engine::Assets::setRoot(mFolder);
    }

    // Declared before the cache, so it is destroyed after it: the cache's textures belong to this
    // window's renderer.
    engine::SdlWindow mWindow;
    engine::SvgTextureCache mCache;
};

}  // namespace

TEST(SvgTextureCacheStepTest, PicksTheSmallestPowerOfTwoAtLeastTheScale)
{
    struct Case {
        float scale;
        int step;
    };
    // Step n means a factor of 2 to the n: 2.1 needs 4, which is step 2, and 0.3 needs 0.5, which
    // is step -1. A scale a hair above a power, such as 1.004, stays on that power's step. Zero,
    // negative, NaN and infinite scales all fall to the smallest step, while a large finite one
    // stops at the largest.
    const Case cases[] = {
        {1.0f, 0},
        {1.004f, 0},
        {1.2f, 1},
        {2.0f, 1},
        {2.1f, 2},
        {0.5f, -1},
        {0.3f, -1},
        {0.25f, -2},
        {1000, engine::SvgTextureCache::MAX_STEP},
        {0.0f, engine::SvgTextureCache::MIN_STEP},
        {-3.0f, engine::SvgTextureCache::MIN_STEP},
        {std::nanf(""), engine::SvgTextureCache::MIN_STEP},
        {INFINITY, engine::SvgTextureCache::MIN_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(engine::SvgTextureCache::stepFor(c.scale), c.step);
    }
}

TEST_F(SvgTextureCacheTest, RasterisesEachStepOnceAtItsSize)
{
    // This reference and the next are read again after more textures are made, so entries must
    // stay where they are as the cache grows.
    const auto& natural = mCache.texture("sprites/box.svg", 1.0f);
    ASSERT_NE(natural.texture, nullptr);
    EXPECT_EQ(sizeOf(natural.texture), std::pair(40, 20));
    EXPECT_EQ(mCache.naturalSize("sprites/box.svg"), std::pair(40, 20));

    // 3 is rounded up to 4, which is step 2: 40 x 20 becomes 160 x 80, while the natural width in
    // the entry stays 40.
    const auto& large = mCache.texture("sprites/box.svg", 3.0f);
    EXPECT_EQ(large.step, 2);
    EXPECT_EQ(sizeOf(large.texture), std::pair(160, 80));
    EXPECT_EQ(large.naturalWidth, 40);

    const auto& small = mCache.texture("sprites/box.svg", 0.5f);
    EXPECT_EQ(sizeOf(small.texture), std::pair(20, 10));

    // Zooming within a step reuses its texture.
    EXPECT_EQ(mCache.texture("sprites/box.svg", 3.9f).texture, large.texture);
    // 0.9 rounds up to 1, just as 3.9 rounds up to 4, so both land on steps already made.
    EXPECT_EQ(mCache.texture("sprites/box.svg", 0.9f).texture, natural.texture);
    // One each for steps 0, 2 and -1; the repeated requests add none.
    EXPECT_EQ(mCache.rasterisedCount(), 3u);
}

// Past the budget, a picture about to be rasterised first releases those no frame drew for a while, so that they
// and it (and the rasteriser's copy of it) are not held together until the frame ends; the ones drawn lately stay.
TEST_F(SvgTextureCacheTest, APictureMadePastTheBudgetFirstReleasesThoseLeftForAWhile)
{
    writeFile("sprites/big.svg", sdltest::boxSvg(100, 100, "#FFFFFF"));
    // Four bytes a pixel: 3200, 12800 and 40000 bytes, which makes a budget of 56000.
    constexpr std::size_t NATURAL = 40 * 20 * 4;
    constexpr std::size_t DOUBLED = 80 * 40 * 4;
    constexpr std::size_t BIG = 100 * 100 * 4;
    // Room for the big picture's texture, but not for the rasteriser's picture of it as well.
    mCache.setBudget(NATURAL + DOUBLED + BIG);
    // Only the handle is kept, to show later that this very texture survived.
    SDL_Texture* const kept = mCache.texture("sprites/box.svg", 1.0f).texture;
    ASSERT_NE(mCache.texture("sprites/box.svg", 2.0f).texture, nullptr);
    // Runs KEEP_FRAMES + 1 times, so the doubled step, not drawn again, is left for longer than
    // the cache keeps it, while the natural step is drawn in each frame.
    for (std::uint64_t frame = 0; frame <= engine::SvgTextureCache::KEEP_FRAMES; ++frame) {
        EXPECT_EQ(mCache.texture("sprites/box.svg", 1.0f).texture, kept);
        mCache.endFrame();
    }
    EXPECT_EQ(mCache.bytes(), NATURAL + DOUBLED) << "within the budget, nothing went";
    ASSERT_NE(mCache.texture("sprites/big.svg", 1.0f).texture, nullptr);
    // 3200 + 40000 = 43200 bytes: the 12800 of the doubled step are gone.
    EXPECT_EQ(mCache.bytes(), NATURAL + BIG) << "the step left for a while went first";
    EXPECT_EQ(mCache.texture("sprites/box.svg", 1.0f).texture, kept);
    EXPECT_EQ(mCache.rasterisedCount(), 3u);
}

// A step that a zoom went past for a few frames goes when room is needed, long before it counts as unused; the
// step drawn now and another picture drawn alongside stay.
TEST_F(SvgTextureCacheTest, AStepAZoomWentPastGoesFirst)
{
    writeFile("sprites/big.svg", sdltest::boxSvg(100, 100, "#FFFFFF"));
    writeFile("sprites/other.svg", sdltest::boxSvg(10, 10, "#FF0000"));
    constexpr std::size_t NATURAL = 40 * 20 * 4;
    constexpr std::size_t DOUBLED = 80 * 40 * 4;
    constexpr std::size_t OTHER = 10 * 10 * 4;
    constexpr std::size_t BIG = 100 * 100 * 4;
    // 3200 + 12800 + 400 + 40000 = 56400 bytes, exactly the four textures.
    mCache.setBudget(NATURAL + DOUBLED + OTHER + BIG);
    ASSERT_NE(mCache.texture("sprites/box.svg", 2.0f).texture, nullptr);
    // Each pass first ends the frame before it and then draws, so the doubled step belongs to the
    // first frame only. The loop stops with a frame still open in which the natural step and the
    // other picture were drawn.
    for (std::uint64_t frame = 0; frame <= engine::SvgTextureCache::PASSED_FRAMES + 1; ++frame) {
        mCache.endFrame();
        ASSERT_NE(mCache.texture("sprites/box.svg", 1.0f).texture, nullptr);
        ASSERT_NE(mCache.texture("sprites/other.svg", 1.0f).texture, nullptr);
    }
    ASSERT_NE(mCache.texture("sprites/big.svg", 1.0f).texture, nullptr);
    EXPECT_EQ(mCache.bytes(), NATURAL + OTHER + BIG) << "the doubled step, passed, went";
    // Asking again for the two that should have stayed must not raise the count; had either been
    // released, it would be rasterised anew.
    const std::size_t made = mCache.rasterisedCount();
    mCache.texture("sprites/box.svg", 1.0f);
    mCache.texture("sprites/other.svg", 1.0f);
    EXPECT_EQ(mCache.rasterisedCount(), made);
}

TEST_F(SvgTextureCacheTest, NeverExceedsTheRendererTextureLimit)
{
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(mWindow.renderer(), &info), 0);
    // SDL reports 0 where a renderer names no limit; the test then checks the step alone.
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    // Just over half the limit, so that doubling would pass it: with 16384 the side is 8193 and
    // its double 16386.
    const int side = limit > 0 ? limit / 2 + 1 : 3000;
    writeFile("sprites/wide.svg", sdltest::boxSvg(side, 4, "#FFFFFF"));
    const auto& entry = mCache.texture("sprites/wide.svg", 16.0f);
    ASSERT_NE(entry.texture, nullptr);
    if (limit > 0) {
        EXPECT_LE(sizeOf(entry.texture).first, limit);
    }
    // Scale 16 asks for a much higher step; the entry reports the step really used.
    EXPECT_EQ(entry.step, 0);
}

TEST_F(SvgTextureCacheTest, ArtDeclaredLargerThanTheBoundIsDrawnFromATextureWithinIt)
{
    const int bound = engine::SvgTextureCache::MAX_TEXTURE_SIDE;
    writeFile("sprites/huge.svg", sdltest::boxSvg(4000, 4000, "#FFFFFF"));
    writeFile("sprites/tall.svg", sdltest::boxSvg(300, 6000, "#FFFFFF"));
    EXPECT_EQ(mCache.naturalSize("sprites/huge.svg"), std::pair(4000, 4000)) << "the views lay it out at its size";
    // Step -2, for 0.25, gives 4000 / 4 = 1000 pixels, while step 2, for 3.0, would give 16000 and
    // is held to the bound.
    for (const float scale : {1.0f, 3.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE(scale);
        const auto [width, height] = sizeOf(mCache.texture("sprites/huge.svg", scale).texture);
        EXPECT_LE(width, bound);
        EXPECT_LE(height, bound);
        EXPECT_EQ(width, std::min(bound, static_cast<int>(4000 * std::exp2(engine::SvgTextureCache::stepFor(scale)))));
    }
    const auto [width, height] = sizeOf(mCache.texture("sprites/tall.svg", 1.0f).texture);
    EXPECT_EQ(width, bound * 300 / 6000) << "in proportion";
    EXPECT_LE(height, bound);
    // The picture is 20 times as tall as it is wide, so one pixel lost in rounding the width can
    // cost 20 in height.
    EXPECT_GE(height, bound - 20);
}

TEST_F(SvgTextureCacheTest, ReportsAnUnreadableSpriteOnceAndDrawsNothing)
{
    writeFile("sprites/broken.svg", "this is not svg");
    // Each of these once left the rasteriser's parsed picture behind.
    writeFile("sprites/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
    writeFile("sprites/zero.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"10\"></svg>");
    // The first 60 characters of a good document, so it breaks off unfinished.
    writeFile("sprites/cut.svg", sdltest::boxSvg(40, 20, "#FFFFFF").substr(0, 60));
    engine::LogCapture log;
    for (const char* asset :
         {"sprites/missing.svg", "sprites/broken.svg", "sprites/sizeless.svg", "sprites/zero.svg", "sprites/cut.svg"}) {
        SCOPED_TRACE(asset);
        // Cleared for each asset, so that the count below is for this one alone.
        log.clear();
        EXPECT_EQ(mCache.texture(asset, 1.0f).texture, nullptr);
        EXPECT_EQ(mCache.texture(asset, 2.0f).texture, nullptr);
        EXPECT_EQ(mCache.naturalSize(asset), std::pair(0, 0));
        // One error for three calls at two scales: the failure is remembered for the asset and not
        // for each step.
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(asset));
    }
}

TEST_F(SvgTextureCacheTest, FlashShapesAreTheirOwnTextures)
{
    const auto& picture = mCache.texture("sprites/box.svg", 1.0f);
    const auto& shape = mCache.texture("sprites/box.svg", 1.0f, engine::TextureVariant::AlphaMask);
    ASSERT_NE(shape.texture, nullptr);
    EXPECT_NE(shape.texture, picture.texture);
    EXPECT_EQ(sizeOf(shape.texture), std::pair(40, 20));
    EXPECT_EQ(mCache.texture("sprites/box.svg", 3.0f, engine::TextureVariant::AlphaMask).step, 2);
    EXPECT_EQ(mCache.texture("sprites/box.svg", 1.0f, engine::TextureVariant::AlphaMask).texture, shape.texture);
    // The picture at step 0 and the mask at steps 0 and 2; the repeated mask request adds none.
    EXPECT_EQ(mCache.rasterisedCount(), 3u);
    EXPECT_EQ(mCache.pictureSize("sprites/box.svg"), (engine::Vec2{40, 20}));
}

TEST_F(SvgTextureCacheTest, SizesAPictureWithoutRasterisingIt)
{
    EXPECT_EQ(mCache.pictureSize("sprites/box.svg"), (engine::Vec2{40, 20}));
    EXPECT_EQ(mCache.rasterisedCount(), 0u);
    // Drawn only larger, the picture is never rasterised at its own size.
    EXPECT_EQ(mCache.texture("sprites/box.svg", 2.0f).step, 1);
    EXPECT_EQ(mCache.rasterisedCount(), 1u);
}

TEST_F(SvgTextureCacheTest, EveryShippedPictureDeclaresTheSizeTheRasteriserGives)
{
    // Replaces the root from SetUp() with the real art, so the cache reads the same files as the
    // loop.
    engine::Assets::setRoot(engine::Assets::sourceTreeAssets());
    std::size_t pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Assets::root() / "sprites")) {
        if (file.path().extension() != ".svg") {
            continue;
        }
        // Asset names are relative to the root and use forward slashes on every platform, which
        // generic_string() ensures.
        const std::string asset = std::filesystem::relative(file.path(), engine::Assets::root()).generic_string();
        SCOPED_TRACE(asset);
        ++pictures;
        // The rasteriser's own reading of the file as it stands, at the size it finds in it.
        SDL_Surface* raster = IMG_Load(file.path().string().c_str());
        ASSERT_NE(raster, nullptr) << IMG_GetError();
        EXPECT_EQ(mCache.pictureSize(asset),
                  (engine::Vec2{static_cast<float>(raster->w), static_cast<float>(raster->h)}));
        SDL_FreeSurface(raster);
    }
    // Without this an empty or misplaced folder would pass with nothing compared.
    EXPECT_GT(pictures, 0u) << "no shipped pictures found";
    EXPECT_EQ(mCache.rasterisedCount(), 0u);
}

namespace {

// A picture of that size in one colour, as PNG bytes.
std::string pngOf(int pWidth, int pHeight)
{
    // RGBA32 names the byte order in memory, so the channels are the same on either endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pWidth, pHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0x30, 0x80, 0xF0, 0xFF));
    const std::string file = (std::filesystem::temp_directory_path() / "orbolith-downloaded.png").string();
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    // Binary mode keeps line-end translation from altering the PNG bytes.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep the compiler from reading this line as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

}  // namespace

TEST_F(SvgTextureCacheTest, ADownloadedPictureIsDrawnOnlyAsPngOrJpegWithinItsBounds)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool drawn;
    };
    // The SVG is like the one the other tests draw as an asset, so it is refused for being a
    // download. The last PNG is well formed and only one pixel too wide.
    const Case cases[] = {
        {"a PNG icon", pngOf(24, 16), true},
        {"an SVG document", sdltest::boxSvg(40, 20, "#3080F0"), false},
        {"bytes of no picture", "PNG bytes", false},
        {"a PNG past the side bound", pngOf(engine::DownloadedPictures::MAX_SIDE + 1, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const std::string name = engine::DownloadedPictures::keep(c.bytes);
        // Even bytes that are no picture get a name: what they hold is judged only when the cache
        // is asked to draw them.
        ASSERT_FALSE(name.empty());
        const auto& entry = mCache.texture(engine::Sprite{.name = name}.assetPath(), 1);
        EXPECT_EQ(entry.texture != nullptr, c.drawn);
        if (c.drawn) {
            EXPECT_EQ(sizeOf(entry.texture), (std::pair{24, 16}));
            EXPECT_EQ(mCache.naturalSize(engine::Sprite{.name = name}.assetPath()), (std::pair{24, 16}));
        } else {
            EXPECT_TRUE(log.contains("cannot draw the picture"));
        }
        // The kept pictures are not part of the fixture, so each case removes its own.
        engine::DownloadedPictures::forget(name);
    }
    // Size is judged at once: one byte over the bound gives an empty name.
    EXPECT_TRUE(engine::DownloadedPictures::keep(std::string(engine::DownloadedPictures::MAX_BYTES + 1, 'x')).empty())
        << "too many bytes are not kept";
}
