/*
 * Draws one random set of triangles twice, once through SDL's software renderer and once through
 * engine::blendTriangles, and demands the same pixels from both. Both targets start from the same
 * background, because blending depends on what lies beneath. The generator has a fixed seed, so a
 * failing case fails again with the same picture and corners. A separate test checks that formats
 * the blender does not handle are answered with false.
 */
#include "platform/sdl/SoftwareTriangles.h"

#include "SdlTestSupport.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using sdltest::surface;
using sdltest::SurfacePtr;

// Opaque, clear and half-seen pixels in patches, as sprites have them.
void fillRandom(SDL_Surface& pSurface, std::mt19937& pRandom)
{
    std::uniform_int_distribution<Uint32> any;
    for (int y = 0; y < pSurface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pSurface.pixels) + y * pSurface.pitch);
        for (int x = 0; x < pSurface.w; ++x) {
            const Uint32 value = any(pRandom);
            // Patches are 7 pixels wide and 5 high, chosen by the sum of their indices modulo 3:
            // at y = 0, x = 0 is opaque, x = 7 is clear, and x = 14 keeps its random alpha.
            const Uint32 alpha = (x / 7 + y / 5) % 3 == 0 ? 0xFF000000u : (x / 7 + y / 5) % 3 == 1 ? 0u : value;
            // The forced byte is the top one. In RGBA8888 that is red, so there the patches shape
            // the red channel and alpha is simply the random low byte.
            row[x] = (value & 0x00FFFFFFu) | (alpha & 0xFF000000u);
        }
    }
}

struct Case {
    const char* name;
    Uint32 targetFormat;
    Uint32 pictureFormat;
    float longest;  // a corner's reach from the triangle's first
    int colours;    // 0 white, 1 one tint for the triangle, 2 a tint a corner
    bool clipped;
};

class SoftwareTrianglesTest : public ::testing::TestWithParam<Case> {};

// The blender's pixels are SDL's software renderer's, byte for byte, whatever the turn, size, tint and clip.
TEST_P(SoftwareTrianglesTest, BlendsAsSdlsSoftwareRenderer)
{
    const Case& c = GetParam();
    // Picture, background and corners are drawn from this one sequence, so another draw added in
    // between changes all that follow it.
    std::mt19937 random(40);
    SurfacePtr picture = surface(97, 61, c.pictureFormat);
    fillRandom(*picture, random);
    SurfacePtr bySdl = surface(320, 240, c.targetFormat);
    fillRandom(*bySdl, random);
    SurfacePtr byUs = surface(320, 240, c.targetFormat);
    // One copy of pitch times height is enough because both surfaces have the same size and
    // format, and so the same row length.
    std::memcpy(byUs->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * bySdl->h);

    // Reaches past the 320 x 240 frame on each side, so that some triangles are cut by its edges.
    std::uniform_real_distribution<float> place(-40, 360);
    std::uniform_real_distribution<float> reach(-c.longest, c.longest);
    std::uniform_real_distribution<float> uv(0, 1);
    // Drawn as int and cast afterwards, since the standard distribution is not defined for 8-bit
    // types.
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<SDL_Vertex> corners;
    for (int t = 0; t < 60; ++t) {
        const float x = place(random);
        const float y = place(random);
        SDL_Color tint{255, 255, 255, 255};
        if (c.colours == 1) {
            tint = {static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                    static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random))};
        }
        for (int k = 0; k < 3; ++k) {
            SDL_Color colour = tint;
            if (c.colours == 2) {
                colour = {static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                          static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random))};
            }
            // The first corner is the anchor and uses no random number here; the other two are
            // offset from it by up to the case's reach on each axis.
            const float dx = k == 0 ? 0 : reach(random);
            const float dy = k == 0 ? 0 : reach(random);
            corners.push_back({{x + dx, y + dy}, colour, {uv(random), uv(random)}});
        }
    }

    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect clip{23, 31, 250, 170};
    // SDL's side is clipped through the renderer, the blender's through its target surface, since
    // blendTriangles takes no clip argument.
    if (c.clipped) {
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetClipRect(byUs.get(), &clip);
    }
    // Without an index list each three corners in a row make a triangle: 60 triangles from 180
    // corners.
    ASSERT_EQ(SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()), nullptr, 0), 0)
        << SDL_GetError();
    // SDL queues its drawing, so the queue is carried out before the surface's pixels are read.
    SDL_RenderFlush(renderer);
    // A texture belongs to its renderer and has to go first; the surface drawn into outlives both.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);

    ASSERT_TRUE(engine::blendTriangles(*picture, *byUs, corners.data(), static_cast<int>(corners.size())));
    int differing = 0;
    int first = -1;
    for (int y = 0; y < bySdl->h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(bySdl->pixels) + y * bySdl->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(byUs->pixels) + y * byUs->pitch);
        for (int x = 0; x < bySdl->w; ++x) {
            if (a[x] != b[x]) {
                // Keeps the first difference as a row-major index: 1607 in a 320-wide frame is x =
                // 7, y = 5.
                first = first < 0 ? y * bySdl->w + x : first;
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first at " << first % bySdl->w << ", " << first / bySdl->w;
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareTrianglesTest,
    ::testing::Values(Case{"SmallWhite", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, 30, 0, false},
                      Case{"LargeWhite", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, 180, 0, false},
                      Case{"Tinted", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, 120, 1, false},
                      Case{"TintedCorners", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, 120, 2, false},
                      Case{"OpaqueTarget", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, 120, 1, false},
                      Case{"OpaqueTargetWhite", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, 120, 0, false},
                      Case{"WhiteOtherLayout", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, 120, 0, false},
                      Case{"TintedOtherLayout", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, 120, 1, false},
                      Case{"OpaqueTargetOtherLayout", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888, 120, 1, false},
                      Case{"TargetOfOtherLayout", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, 120, 1, false},
                      Case{"AlphaInTheLowByte", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888, 120, 1, false},
                      Case{"Clipped", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, 150, 2, true}),
    [](const auto& pInfo) { return std::string(pInfo.param.name); });

// Pictures and targets of another layout are left to SDL.
TEST(SoftwareTrianglesFormatTest, RefusesFormatsItDoesNotKnow)
{
    // RGB888 is accepted as a target in the cases above, but not as a picture.
    SurfacePtr picture = surface(8, 8, SDL_PIXELFORMAT_RGB888);
    SurfacePtr target = surface(8, 8, SDL_PIXELFORMAT_ARGB8888);
    SurfacePtr narrow = surface(8, 8, SDL_PIXELFORMAT_RGB565);
    // An accepted picture, so that the second refusal can come only from the target.
    SurfacePtr good = surface(8, 8, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Vertex corners[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                   {{8, 0}, {255, 255, 255, 255}, {1, 0}},
                                   {{0, 8}, {255, 255, 255, 255}, {0, 1}}};
    EXPECT_FALSE(engine::blendTriangles(*picture, *target, corners, 3));
    EXPECT_FALSE(engine::blendTriangles(*good, *narrow, corners, 3));
}

}  // namespace
