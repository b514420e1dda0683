/*
 * Turns the painted UI list into as few SDL calls as its order allows. Painting fills the list;
 * drawing walks it, appending triangles to one batch for as long as texture and clip stay the
 * same, and flushes the batch when either changes, before world content, and at the end. Each
 * flush picks a route: on the software renderer, solid rectangles and textured triangles have
 * their own paths, and SDL_RenderGeometry takes what those decline. The batch, its texture and its
 * clip are shared state, so use() must be called before vertices are appended.
 */
#include "platform/sdl/SdlUiDrawer.h"

#include "platform/render/Sprite.h"
#include "platform/sdl/SoftwareTriangles.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

Uint8 channel(float pValue)
{
    return static_cast<Uint8>(std::lround(clamp01(pValue) * 255));
}

SDL_Color sdlColor(const Color& pColor)
{
    return {channel(pColor.r), channel(pColor.g), channel(pColor.b), channel(pColor.a)};
}

// The batch is two triangles sharing a diagonal that make one upright rectangle on whole pixels, of one colour.
bool solidRectangle(const std::vector<SDL_Vertex>& pBatch, SDL_Rect& pRect)
{
    // Two triangles without shared indices take exactly six vertices.
    if (pBatch.size() != 6) {
        return false;
    }
    const SDL_Vertex* t = pBatch.data();
    const auto at = [](const SDL_Vertex& pA, const SDL_Vertex& pB) {
        return pA.position.x == pB.position.x && pA.position.y == pB.position.y;
    };
    const auto opposite = [](const SDL_Vertex& pA, const SDL_Vertex& pB) {
        return pA.position.x != pB.position.x && pA.position.y != pB.position.y;
    };
    // Expects the corner order a, b, c, a, c, d: entries 0 and 3 are a, entries 2 and 4 are c, and
    // b and d face each other across the other diagonal. The same rectangle listed in another
    // order is refused and drawn as ordinary triangles.
    if (!at(t[0], t[3]) || !at(t[2], t[4]) || !opposite(t[0], t[2]) || !opposite(t[1], t[5])) {
        return false;
    }
    const float left = std::min(t[0].position.x, t[2].position.x);
    const float top = std::min(t[0].position.y, t[2].position.y);
    const float right = std::max(t[0].position.x, t[2].position.x);
    const float bottom = std::max(t[0].position.y, t[2].position.y);
    // Every vertex must sit on a corner of the bounds and carry the first vertex's colour, so
    // gradients and slanted shapes drop out.
    const auto onCorner = [&](const SDL_Vertex& pCorner) {
        const SDL_Color& c = pCorner.color;
        const SDL_Color& first = t[0].color;
        return (pCorner.position.x == left || pCorner.position.x == right) &&
               (pCorner.position.y == top || pCorner.position.y == bottom) && c.r == first.r && c.g == first.g &&
               c.b == first.b && c.a == first.a;
    };
    // Fractional edges would need partial coverage, which a plain copy cannot give. The limit
    // keeps the conversion to int in range.
    const auto whole = [](float pValue) { return std::floor(pValue) == pValue && std::fabs(pValue) < 65536; };
    if (!std::ranges::all_of(pBatch, onCorner) || !whole(left) || !whole(top) || !whole(right) || !whole(bottom)) {
        return false;
    }
    pRect = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
             static_cast<int>(bottom - top)};
    return true;
}

}  // namespace

SdlUiDrawer::~SdlUiDrawer()
{
    // The texture belongs to this drawer and to the renderer it was made with, so the drawer has
    // to go before that renderer.
    if (mSolid) {
        SDL_DestroyTexture(mSolid);
    }
}

bool SdlUiDrawer::copySolidRectangle()
{
    SDL_Rect rect{};
    // The solid picture replaces untextured batches only; a textured one needs its own pixels.
    if (mBatchTexture || !solidRectangle(mBatch, rect)) {
        return false;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(mRenderer, &blend);
    const SDL_Color color = mBatch.front().color;
    int width = 0;
    int height = 0;
    // The kept texture is reused only if its real size matches the rectangle, so a fade over an
    // unchanged screen allocates once.
    if (!mSolid || SDL_QueryTexture(mSolid, nullptr, nullptr, &width, &height) != 0 || width != rect.w ||
        height != rect.h) {
        if (mSolid) {
            SDL_DestroyTexture(mSolid);
        }
        mSolid = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, rect.w, rect.h);
        if (!mSolid) {
            return false;
        }
        // Inverting red makes the stored colour differ from the wanted one (red 0 is stored as
        // 255), so the comparison below is bound to fill the new texture.
        mSolidColor = {static_cast<Uint8>(~color.r), color.g, color.b, color.a};  // filled below
    }
    if (mSolidColor.r != color.r || mSolidColor.g != color.g || mSolidColor.b != color.b || mSolidColor.a != color.a) {
        void* pixels = nullptr;
        int pitch = 0;
        // On failure the stored colour stays as it was, so the fill is tried again next time, and
        // flush() draws the triangles instead.
        if (SDL_LockTexture(mSolid, nullptr, &pixels, &pitch) != 0) {
            return false;
        }
        // ARGB8888 packs alpha into the top byte: opaque red is 0xFFFF0000, and black with alpha
        // 128 is 0x80000000.
        const Uint32 value = static_cast<Uint32>(color.a) << 24 | static_cast<Uint32>(color.r) << 16 |
                             static_cast<Uint32>(color.g) << 8 | color.b;
        // Rows are stepped by the pitch in bytes, which may be more than the width times four.
        for (int y = 0; y < rect.h; ++y) {
            Uint32* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
            std::fill_n(row, rect.w, value);
        }
        SDL_UnlockTexture(mSolid);
        mSolidColor = color;
    }
    // An opaque colour blended gives the colour itself: copied as it is, without the blend's arithmetic.
    SDL_SetTextureBlendMode(mSolid,
                            color.a == SDL_ALPHA_OPAQUE && blend == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : blend);
    if (SDL_RenderCopy(mRenderer, mSolid, nullptr, &rect) != 0) {
        return false;
    }
    ++mSolidCopies;
    return true;
}

SdlUiDrawer::SdlUiDrawer(SDL_Renderer* pRenderer, SvgTextureCache& pTextures, SdlFontLibrary& pFonts)
    : mRenderer(pRenderer), mTextures(&pTextures), mGlyphs(pRenderer, pFonts)
{
}

void SdlUiDrawer::draw(Vec2 pScreenSize)
{
    paint(pScreenSize);
    drawPainted();
}

void SdlUiDrawer::paint(Vec2 pScreenSize)
{
    // Layout has to be settled before painting, since painting reads the positions. The list then
    // stays as it is until the next paint, for hidesScreen() and drawPainted() to read.
    UiLayout::update();
    mList.clear();
    UiPainter::paint(mList, pScreenSize);
}

// Has to follow paint() for the same frame, as it reads the painted list. It looks only for a
// single untextured, unclipped, opaque rectangle; a screen covered by several pieces or by a
// picture answers false, which costs some hidden drawing but loses nothing.
bool SdlUiDrawer::hidesScreen(Vec2 pScreenSize)
{
    std::vector<SDL_Vertex>& quad = mCovering;
    for (const UiDrawCommand& command : mList.commands()) {
        if (command.kind != UiDrawCommand::Kind::TRIANGLES || !command.sprite.empty() || command.clip >= 0 ||
            command.vertexCount != 6) {
            continue;
        }
        quad.clear();
        for (std::uint32_t i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
            const UiVertex& vertex = mList.vertices()[i];
            quad.push_back({{vertex.position.x, vertex.position.y}, sdlColor(vertex.color), {}});
        }
        SDL_Rect rect{};
        // The rectangle may reach past the screen: x -10 with width 820 covers a width of 800,
        // because -10 is at most 0 and the right edge is at 810.
        if (solidRectangle(quad, rect) && quad.front().color.a == SDL_ALPHA_OPAQUE && rect.x <= 0 && rect.y <= 0 &&
            rect.x + rect.w >= pScreenSize.x && rect.y + rect.h >= pScreenSize.y) {
            return true;
        }
    }
    return false;
}

void SdlUiDrawer::drawList(const UiDrawList& pList)
{
    mDrawCalls = 0;
    if (!mRenderer) {
        return;
    }
    mGlyphs.beginFrame();
    mBatch.clear();
    mBatchTexture = nullptr;
    // Differs both from a valid index and from -1, so the first such command sets the clip itself
    // and does not inherit what the renderer had.
    mBatchClip = -2;
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    for (const UiDrawCommand& command : pList.commands()) {
        if (command.kind == UiDrawCommand::Kind::GLYPH) {
            const SdlGlyphCache::Glyph& found = mGlyphs.glyph(command.codepoint, command.style, command.pixelSize);
            // A glyph without a page has nothing to draw, and skipping it before use() keeps the
            // current batch whole.
            if (found.page) {
                use(found.page, command.clip, pList);
                glyph(command, found);
            }
        } else if (command.kind == UiDrawCommand::Kind::WORLD) {
            world(pList, command);
        } else {
            triangles(pList, command);
        }
    }
    // The last run has no later change to push it out. The clip is lifted only after it, so the
    // triangles are still cut and later drawing is not.
    flush();
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SdlUiDrawer::world(const UiDrawList& pList, const UiDrawCommand& pCommand)
{
    if (!mWorldListDrawer) {
        return;
    }
    // What the UI batched so far goes first, then the world's batches under the same clip.
    use(nullptr, pCommand.clip, pList);
    flush();
    mWorldListDrawer(pList.worldLists()[pCommand.world]);
    // The world drawer sets blend modes of its own, so the UI's is put back for the batches that
    // follow.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
}

void SdlUiDrawer::use(SDL_Texture* pTexture, int pClip, const UiDrawList& pList)
{
    if (pTexture == mBatchTexture && pClip == mBatchClip) {
        return;
    }
    // What is waiting belongs to the old texture and clip, so it is drawn before either changes.
    flush();
    mBatchTexture = pTexture;
    if (pClip != mBatchClip) {
        mBatchClip = pClip;
        if (pClip < 0) {
            SDL_RenderSetClipRect(mRenderer, nullptr);
        } else {
            const Rect& area = pList.clips()[static_cast<std::size_t>(pClip)];
            // The clip is rounded outwards so that partly covered pixels stay visible: edges at
            // 10.4 and 20.2 give left 10 and width 21 - 10 = 11. An area whose edges are reversed
            // gets size 0, not a negative one.
            const int left = static_cast<int>(std::floor(area.x));
            const int top = static_cast<int>(std::floor(area.y));
            const SDL_Rect rect{left, top, std::max(0, static_cast<int>(std::ceil(area.xMax())) - left),
                                std::max(0, static_cast<int>(std::ceil(area.yMax())) - top)};
            SDL_RenderSetClipRect(mRenderer, &rect);
        }
    }
}

void SdlUiDrawer::flush()
{
    if (mBatch.empty()) {
        return;
    }
    if (mBatchTexture) {
        SDL_SetTextureBlendMode(mBatchTexture, SDL_BLENDMODE_BLEND);
    }
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(mRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Tried first because it replaces the triangles altogether; when it returns false, the batch
    // is still untouched for the routes below.
    if (software && copySolidRectangle()) {
        ++mDrawCalls;
        mBatch.clear();
        return;
    }
    // A full-screen picture (an end screen's background) is one of those large triangles.
    const bool halved = mBatchTexture && software && halveLarge(mBatch, mHalved);
    const std::vector<SDL_Vertex>& triangles = halved ? mHalved : mBatch;
    // Pictures turned with a world canvas are blended by the game's own filler, as SDL would.
    if (!(mBatchTexture && software && blendIntoWindow(mRenderer, mBatchTexture, triangles))) {
        SDL_RenderGeometry(mRenderer, mBatchTexture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
    }
    ++mDrawCalls;
    mBatch.clear();
}

void SdlUiDrawer::triangles(const UiDrawList& pList, const UiDrawCommand& pCommand)
{
    SDL_Texture* texture = nullptr;
    if (!pCommand.sprite.empty()) {
        Sprite::assetPathOf(pCommand.sprite, mAsset);
        const auto [width, height] = mTextures->naturalSize(mAsset);
        if (width <= 0 || height <= 0) {
            return;  // unreadable art was reported once by the cache
        }
        // The larger ratio wins, so the picture has enough pixels along both axes: art of 100 by
        // 50 shown at 200 by 150 needs scales 2 and 3 and is requested at 3.
        const float scale = std::max(pCommand.spriteScreenSize.x / static_cast<float>(width),
                                     pCommand.spriteScreenSize.y / static_cast<float>(height));
        // A sprite with no size on screen would ask for scale 0, so the art's natural size is
        // used.
        texture = mTextures->texture(mAsset, scale > 0 ? scale : 1).texture;
        if (!texture) {
            return;
        }
    }
    // Called before the vertices are added, as it may flush; added earlier, they would be drawn
    // with the previous texture.
    use(texture, pCommand.clip, pList);
    const auto& vertices = pList.vertices();
    for (std::uint32_t i = pCommand.firstVertex; i < pCommand.firstVertex + pCommand.vertexCount; ++i) {
        const UiVertex& vertex = vertices[i];
        mBatch.push_back({{vertex.position.x, vertex.position.y}, sdlColor(vertex.color), {vertex.uv.x, vertex.uv.y}});
    }
}

void SdlUiDrawer::glyph(const UiDrawCommand& pCommand, const SdlGlyphCache::Glyph& pFound)
{
    const float page = static_cast<float>(SdlGlyphCache::PAGE_SIZE);
    // The glyph's picture is placed from the pen along the text's own axes (turned with a world canvas), scaled
    // from the size step it was rendered at to the size asked for.
    const float scale = pFound.step > 0 ? pCommand.pixelSize / static_cast<float>(pFound.step) : 1.f;
    // For a size of 18 rendered at step 20 the scale is 0.9, so an offset of 2 page pixels moves
    // the picture 1.8 pixels along the text's axis.
    const Vec2 right = pCommand.right * scale;
    const Vec2 down = pCommand.down * scale;
    const Vec2 topLeft =
        pCommand.origin + right * static_cast<float>(pFound.offsetX) + down * static_cast<float>(pFound.offsetY);
    const Vec2 across = right * static_cast<float>(pFound.width);
    const Vec2 downward = down * static_cast<float>(pFound.height);
    // Glyph positions are in page pixels, and SDL wants texture coordinates from 0 to 1.
    const float u0 = static_cast<float>(pFound.x) / page;
    const float v0 = static_cast<float>(pFound.y) / page;
    const float u1 = static_cast<float>(pFound.x + pFound.width) / page;
    const float v1 = static_cast<float>(pFound.y + pFound.height) / page;
    const SDL_Color color = sdlColor(pCommand.color);
    const auto vertex = [&](Vec2 pAt, float pU, float pV) { return SDL_Vertex{{pAt.x, pAt.y}, color, {pU, pV}}; };
    const SDL_Vertex a = vertex(topLeft, u0, v0);
    const SDL_Vertex b = vertex(topLeft + across, u1, v0);
    const SDL_Vertex c = vertex(topLeft + across + downward, u1, v1);
    const SDL_Vertex d = vertex(topLeft + downward, u0, v1);
    // Both triangles share the diagonal from a to c, with corners running from top left through
    // top right and bottom right to bottom left.
    mBatch.insert(mBatch.end(), {a, b, c, a, c, d});
}

}  // namespace engine
