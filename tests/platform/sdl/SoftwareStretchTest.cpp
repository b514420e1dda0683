/*
 * Compares the engine's own software stretching with SDL's, pixel for pixel. stretchPart is asked
 * for a piece of a scaled picture and checked against the same piece of SDL_SoftStretchLinear's
 * whole result. stretchIntoTarget is checked through two software renderers holding the same
 * picture and background: one is drawn by the engine, the other by SDL_RenderGeometry from the
 * same vertex list, and the pixels read from both must be equal. A last test hands it lists and
 * states it has to refuse by returning false. The pictures come from fillPatches, whose random
 * numbers start from fixed seeds.
 */
#include "platform/sdl/SoftwareStretch.h"

#include "SdlTestSupport.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using sdltest::surface;
using sdltest::SurfacePtr;

// Patches of one colour (where a stretch reads four equal neighbours) among noise, clear and half-seen pixels.
void fillPatches(SDL_Surface& pSurface, std::mt19937& pRandom)
{
    std::uniform_int_distribution<Uint32> any;
    const Uint32 patch = any(pRandom) | 0x80000000u;
    for (int y = 0; y < pSurface.h; ++y) {
        // Rows are found through pitch, which counts bytes and may be more than 4 * w.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pSurface.pixels) + y * pSurface.pitch);
        for (int x = 0; x < pSurface.w; ++x) {
            // Cells of 9 x 7 pixels run through the four kinds along both axes: (10, 8) gives 1 +
            // 1 = 2, an opaque noise pixel. Kind 1 has alpha 0 and kind 3 keeps whatever alpha was
            // drawn.
            const int kind = (x / 9 + y / 7) % 4;
            const Uint32 value = any(pRandom);
            row[x] = kind == 0 ? patch : kind == 1 ? value & 0x00FFFFFFu : kind == 2 ? value | 0xFF000000u : value;
        }
    }
}

// Counts pixels of pIn in pA that differ in any bit, alpha included, from the same-sized area of
// pB starting at (pBx, pBy). Both surfaces must have 32-bit pixels and hold the whole area, as
// nothing is clipped here. With the defaults pB is a surface holding just the part.
int differing(const SDL_Surface& pA, const SDL_Surface& pB, SDL_Rect pIn, int pBx = 0, int pBy = 0)
{
    int count = 0;
    for (int y = 0; y < pIn.h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pA.pixels) + (pIn.y + y) * pA.pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pB.pixels) + (pBy + y) * pB.pitch);
        for (int x = 0; x < pIn.w; ++x) {
            count += a[pIn.x + x] != b[pBx + x] ? 1 : 0;
        }
    }
    return count;
}

// Any part of a stretch, up or down, is the same part of SDL's whole stretch.
TEST(SoftwareStretchTest, APartIsThatPartOfSdlsStretch)
{
    // part is measured in the stretched picture, not in the source.
    struct Case {
        const char* name;
        int sourceWidth, sourceHeight;
        int width, height;
        SDL_Rect part;
    };
    // The far edges end exactly at 300 + 33 = 333 and 380 + 21 = 401, and the one pixel is the
    // last of a 29 x 31 picture, where a neighbour past the source's end must be handled as SDL
    // does.
    const Case cases[] = {
        {"whole, up", 40, 30, 97, 61, {0, 0, 97, 61}},
        {"whole, down", 97, 61, 40, 30, {0, 0, 40, 30}},
        {"middle of a large one", 160, 160, 262, 262, {37, 51, 120, 90}},
        {"the padded edges", 50, 20, 333, 401, {0, 0, 333, 12}},
        {"the far edges", 50, 20, 333, 401, {300, 380, 33, 21}},
        {"one pixel", 13, 17, 29, 31, {28, 30, 1, 1}},
        {"narrow", 2, 2, 300, 7, {5, 0, 290, 7}},
        {"uneven", 61, 97, 64, 95, {3, 4, 58, 88}},
    };
    std::mt19937 random(44);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr source = surface(c.sourceWidth, c.sourceHeight, SDL_PIXELFORMAT_ARGB8888);
        fillPatches(*source, random);
        SurfacePtr bySdl = surface(c.width, c.height, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(SDL_SoftStretchLinear(source.get(), nullptr, bySdl.get(), nullptr), 0) << SDL_GetError();
        SurfacePtr part = surface(c.part.w, c.part.h, SDL_PIXELFORMAT_ARGB8888);
        // The full size goes in beside the part, because the scale comes from the whole picture
        // and not from the part's own size.
        engine::stretchPart(*source, c.width, c.height, c.part, static_cast<Uint32*>(part->pixels), part->pitch);
        EXPECT_EQ(differing(*bySdl, *part, c.part), 0);
    }
}

// A picture copied scaled, reaching past the window or inside it, tinted or not, is drawn into the window as SDL's
// software renderer draws it; lists SDL would draw otherwise are left to it.
class StretchIntoTargetTest : public sdltest::SdlVideoTest {
protected:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;

    void SetUp() override
    {
        SdlVideoTest::SetUp();
        mWindow = SDL_CreateWindow("stretch", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
        ASSERT_NE(mWindow, nullptr) << SDL_GetError();
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(mRenderer, nullptr) << SDL_GetError();
        SDL_Surface* window = SDL_GetWindowSurface(mWindow);
        ASSERT_NE(window, nullptr);
        // SDL's side draws into a surface of the window's pixel format, so both renderers blend
        // and round alike.
        mBySdl = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, window->format->format);
        mSdl = SDL_CreateSoftwareRenderer(mBySdl);
        ASSERT_NE(mSdl, nullptr) << SDL_GetError();
        std::mt19937 random(7);
        SurfacePtr picture = surface(97, 61, SDL_PIXELFORMAT_ARGB8888);
        fillPatches(*picture, random);
        // A texture belongs to the renderer that made it, so the same pixels are uploaded once for
        // each.
        mMine = streaming(mRenderer, *picture);
        mTheirs = streaming(mSdl, *picture);
        ASSERT_TRUE(mMine && mTheirs) << SDL_GetError();
    }
    void TearDown() override
    {
        // Textures go before their renderers, which would free them too, and each renderer before
        // the surface or window it draws on.
        SDL_DestroyTexture(mTheirs);
        SDL_DestroyTexture(mMine);
        SDL_DestroyRenderer(mSdl);
        SDL_FreeSurface(mBySdl);
        SDL_DestroyRenderer(mRenderer);
        SDL_DestroyWindow(mWindow);
        SdlVideoTest::TearDown();
    }

    static SDL_Texture* streaming(SDL_Renderer* pRenderer, const SDL_Surface& pPicture)
    {
        SDL_Texture* texture =
            SDL_CreateTexture(pRenderer, pPicture.format->format, SDL_TEXTUREACCESS_STREAMING, pPicture.w, pPicture.h);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, pPicture.pixels, pPicture.pitch);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        return texture;
    }

    // The same background under both.
    void clear()
    {
        for (SDL_Renderer* renderer : {mRenderer, mSdl}) {
            SDL_SetRenderDrawColor(renderer, 40, 80, 120, 255);
            SDL_RenderClear(renderer);
            // SDL may queue the clear; the flush puts it into the pixels before anything is drawn.
            SDL_RenderFlush(renderer);
        }
    }

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Surface* mBySdl = nullptr;
    SDL_Renderer* mSdl = nullptr;
    SDL_Texture* mMine = nullptr;
    SDL_Texture* mTheirs = nullptr;
    std::vector<Uint32> mScratch;
};

// Two triangles laid from the top left, as SDL copies them as a rectangle.
void addQuad(std::vector<SDL_Vertex>& pList, SDL_FRect pAt, SDL_Color pColour, SDL_FPoint pFrom = {0, 0},
             SDL_FPoint pTo = {1, 1})
{
    const SDL_Vertex a{{pAt.x, pAt.y}, pColour, {pFrom.x, pFrom.y}};
    const SDL_Vertex b{{pAt.x + pAt.w, pAt.y}, pColour, {pTo.x, pFrom.y}};
    const SDL_Vertex c{{pAt.x + pAt.w, pAt.y + pAt.h}, pColour, {pTo.x, pTo.y}};
    const SDL_Vertex d{{pAt.x, pAt.y + pAt.h}, pColour, {pFrom.x, pTo.y}};
    // a, b, c, a, c, d as elements 0 to 5: LeavesToSdlWhatItDrawsOtherwise picks its corners by
    // these positions.
    pList.insert(pList.end(), {a, b, c, a, c, d});
}

TEST_F(StretchIntoTargetTest, DrawsScaledCopiesAsSdlDoes)
{
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    struct Case {
        const char* name;
        std::vector<SDL_FRect> quads;
        SDL_Color colour;
    };
    // The first quad runs from -351.8 to 671.8 across and from -410.3 to 590.9 down, covering the
    // 320 x 240 frame. The quad out of sight starts past both far edges; it must still be
    // accepted, with the background left as it was.
    const Case cases[] = {
        {"larger than the window, past every edge", {{-351.8f, -410.3f, 1023.6f, 1001.2f}}, WHITE},
        {"down inside", {{20.5f, 30.25f, 60.4f, 40.9f}}, WHITE},
        {"past the left edge", {{-30.7f, 100.2f, 200.3f, 90.6f}}, WHITE},
        {"past the right and bottom", {{250.1f, 200.9f, 150, 120}}, {255, 200, 100, 255}},
        {"faded and tinted", {{-100, -100, 500, 400}}, {120, 255, 60, 90}},
        {"its own size, past the top", {{10.6f, -20.2f, 97, 61}}, WHITE},
        {"out of sight", {{400, 300, 200, 200}}, WHITE},
        {"several", {{-351.8f, -410.3f, 1023.6f, 1001.2f}, {40, 40, 300, 300}, {-5, 200, 90, 90}}, WHITE},
    };
    // Into the window, and into a render target (where a map's still layers are drawn).
    SDL_Texture* mineTarget =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
    SDL_Texture* theirTarget =
        SDL_CreateTexture(mSdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
    ASSERT_TRUE(mineTarget && theirTarget) << SDL_GetError();
    const auto pixels = [](SDL_Renderer* pRenderer) {
        std::vector<Uint32> read(static_cast<std::size_t>(WIDTH) * HEIGHT);
        // Converts to ARGB8888 whatever the target's own format, so the two lists compare
        // directly.
        EXPECT_EQ(SDL_RenderReadPixels(pRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), WIDTH * 4), 0);
        return read;
    };
    for (const bool intoTarget : {false, true}) {
        SDL_SetRenderTarget(mRenderer, intoTarget ? mineTarget : nullptr);
        SDL_SetRenderTarget(mSdl, intoTarget ? theirTarget : nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (intoTarget ? ", into a render target" : ""));
            std::vector<SDL_Vertex> list;
            for (const SDL_FRect& at : c.quads) {
                addQuad(list, at, c.colour);
            }
            clear();
            ASSERT_TRUE(engine::stretchIntoTarget(mRenderer, mMine, list, mScratch));
            ASSERT_EQ(SDL_RenderGeometry(mSdl, mTheirs, list.data(), static_cast<int>(list.size()), nullptr, 0), 0);
            SDL_RenderFlush(mSdl);
            const std::vector<Uint32> mine = pixels(mRenderer);
            const std::vector<Uint32> theirs = pixels(mSdl);
            // Where nothing differs the offset is the list's size. Otherwise it is row * 320 +
            // column: 650 would be row 2, column 10.
            EXPECT_EQ(std::ranges::mismatch(mine, theirs).in1 - mine.begin(), static_cast<std::ptrdiff_t>(mine.size()))
                << "the first pixel differing";
        }
    }
    // The targets are released before their textures are destroyed.
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_SetRenderTarget(mSdl, nullptr);
    SDL_DestroyTexture(mineTarget);
    SDL_DestroyTexture(theirTarget);
}

TEST_F(StretchIntoTargetTest, LeavesToSdlWhatItDrawsOtherwise)
{
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    std::vector<SDL_Vertex> part;
    addQuad(part, {10, 10, 100, 100}, WHITE, {0.25f, 0}, {1, 1});
    std::vector<SDL_Vertex> mirrored;
    addQuad(mirrored, {10, 10, 100, 100}, WHITE, {1, 0}, {0, 1});
    std::vector<SDL_Vertex> corners;
    addQuad(corners, {10, 10, 100, 100}, WHITE);
    corners[1].color = {255, 0, 0, 255};
    std::vector<SDL_Vertex> fromTopLeft;
    addQuad(fromTopLeft, {10, 10, 100, 100}, WHITE);
    // The same corners round the quad from its bottom left: d a b, d b c.
    const std::vector<SDL_Vertex> fromBottomLeft = {fromTopLeft[5], fromTopLeft[0], fromTopLeft[1],
                                                    fromTopLeft[5], fromTopLeft[1], fromTopLeft[2]};
    std::vector<SDL_Vertex> triangle(part.begin(), part.begin() + 3);
    // Holds references, so the lists above have to outlive the table.
    const struct {
        const char* name;
        const std::vector<SDL_Vertex>& list;
    } refused[] = {{"part of the picture", part},
                   {"mirrored", mirrored},
                   {"corners of other colours", corners},
                   {"a pair SDL draws as triangles", fromBottomLeft},
                   {"a lone triangle", triangle}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(engine::stretchIntoTarget(mRenderer, mMine, r.list, mScratch));
    }
    // A plain whole quad, a shape DrawsScaledCopiesAsSdlDoes sees accepted, so the refusals below
    // come from the renderer's or texture's state.
    const std::vector<SDL_Vertex>& whole = fromTopLeft;
    const SDL_Rect clip{0, 0, 50, 50};
    SDL_RenderSetClipRect(mRenderer, &clip);
    EXPECT_FALSE(engine::stretchIntoTarget(mRenderer, mMine, whole, mScratch)) << "a clip rectangle";
    // The clip goes first, so that the last refusal is down to the blend mode alone.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetTextureBlendMode(mMine, SDL_BLENDMODE_ADD);
    EXPECT_FALSE(engine::stretchIntoTarget(mRenderer, mMine, whole, mScratch)) << "another blend";
}

}  // namespace
