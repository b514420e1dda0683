/*
 * Draws one recorded frame through SDL in a fixed order: camera textures, the screen's batches,
 * the interface, the overlay, then present. Each batch goes through drawList, which skips it if it
 * lies outside the view, finds its texture, converts its vertices and issues the call. Camera
 * textures persist between frames in mTargets, and their used flags decide which survive the
 * frame. On the software renderer, unchanged leading batches are copied from one prepared texture
 * instead of being drawn again. Camera passes leave the renderer pointed at their own texture, so
 * the window's frame has to be started after them.
 */
#include "platform/sdl/SdlFrameDrawer.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/PicturesAhead.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SdlUiDrawer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SoftwareStretch.h"
#include "platform/sdl/SoftwareTriangles.h"
#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

Uint8 channel(float pValue)
{
    // Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and so 128.
    return static_cast<Uint8>(std::lround(clamp01(pValue) * 255));
}

SDL_BlendMode sdlBlend(BlendMode pBlend)
{
    switch (pBlend) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// With pOpaque the colour's alpha is replaced by 255, as for the window and the still copy. A
// camera's texture keeps its background's alpha, so it can stay see-through where nothing is
// drawn.
void clearTo(SDL_Renderer* pRenderer, Color pColor, bool pOpaque)
{
    SDL_SetRenderDrawBlendMode(pRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(pRenderer, channel(pColor.r), channel(pColor.g), channel(pColor.b),
                           pOpaque ? 255 : channel(pColor.a));
    SDL_RenderClear(pRenderer);
}

bool isSoftware(SDL_Renderer* pRenderer)
{
    SDL_RendererInfo info{};
    // A failed query counts as not software, which leaves the batches on the plain
    // SDL_RenderGeometry path.
    return SDL_GetRendererInfo(pRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Colours as the renderer gets them: a tint creeping below a step of 1/255 draws the same.
bool sameColor(Color pA, Color pB)
{
    // For example 0.5 and 0.501 become 127.5 and 127.755, both rounding to 128, so they count as
    // the same.
    return channel(pA.r) == channel(pB.r) && channel(pA.g) == channel(pB.g) && channel(pA.b) == channel(pB.b) &&
           channel(pA.a) == channel(pB.a);
}

bool sameVertex(const DrawVertex& pA, const DrawVertex& pB)
{
    return pA.position == pB.position && pA.uv == pB.uv && sameColor(pA.color, pB.color);
}

// Drawn alike: the same picture at the same rasterisation, blend, corners and tints. A render texture's pixels
// change under the same name, so a batch that samples one is never the same.
bool sameBatch(const DrawBatch& pA, const DrawBatch& pB)
{
    return pA.texture.renderTexture == 0 && pA.texture == pB.texture && pA.scale == pB.scale &&
           pA.indices == pB.indices && std::ranges::equal(pA.vertices, pB.vertices, sameVertex);
}

// SDL truncates corners to whole pixels, towards zero: a margin keeps what might touch an edge pixel.
constexpr float EDGE_MARGIN = 2;

// Compares the bounding box of the batch with the view's size only, since positions are relative
// to the view's origin. The test errs towards drawing: in a view 100 wide, a box starting at x =
// 101 is kept and one starting at 103 is dropped.
bool outside(const DrawBatch& pBatch, const SDL_Rect& pView)
{
    if (pBatch.vertices.empty()) {
        return true;
    }
    Vec2 low = pBatch.vertices.front().position;
    Vec2 high = low;
    for (const DrawVertex& vertex : pBatch.vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return high.x < -EDGE_MARGIN || high.y < -EDGE_MARGIN || low.x > static_cast<float>(pView.w) + EDGE_MARGIN ||
           low.y > static_cast<float>(pView.h) + EDGE_MARGIN;
}

}  // namespace

// SDL destroys a renderer's textures along with it, so the renderer must still exist when this
// runs.
SdlFrameDrawer::~SdlFrameDrawer()
{
    for (auto& [id, target] : mTargets) {
        SDL_DestroyTexture(target.texture);
    }
    if (mStill.texture) {
        SDL_DestroyTexture(mStill.texture);
    }
}

void SdlFrameDrawer::drawFrame()
{
    SDL_Renderer* renderer = mWindow->renderer();
    // Without a renderer nothing is recorded either, so lastFrame() and the counters keep their
    // earlier values.
    if (!renderer) {
        return;
    }
    mDrawCalls = 0;
    const Vec2 screen{static_cast<float>(mWindow->drawWidth()), static_cast<float>(mWindow->drawHeight())};
    Screen::setSize(screen);
    mFrame.record(screen, *mTextures);
    // targetFor() and textureFor() set the flag again during the frame; dropUnusedTargets()
    // destroys what is still unmarked at the end.
    for (auto& [id, target] : mTargets) {
        target.used = false;
    }

    // A camera's texture that nothing shows is not drawn: the map's mask camera sees the whole map. One that only
    // the interface shows is drawn when it is first asked for.
    mUnshown.clear();
    // Being shown by any pass is enough, even by one that is itself unshown. The pointers kept
    // here lead into mFrame, so they hold only until the next recording.
    for (const RenderFrame::TargetPass& pass : mFrame.targets()) {
        const auto shows = [&](const DrawList& pList) {
            return std::ranges::any_of(pList.batches(), [&](const DrawBatch& pBatch) {
                return pBatch.texture.renderTexture == pass.texture->id();
            });
        };
        if (!shows(mFrame.screen()) && !shows(mFrame.overlay()) &&
            std::ranges::none_of(mFrame.targets(), [&](const auto& pOther) { return shows(pOther.list); })) {
            mUnshown.push_back(&pass);
        }
    }
    for (const RenderFrame::TargetPass& pass : mFrame.targets()) {
        if (std::ranges::find(mUnshown, &pass) == mUnshown.end()) {
            drawPass(pass);
        }
    }

    SdlUi::paint(screen);
    SdlUiDrawer* ui = SdlUi::drawer();
    // Under an opaque screen of the UI (the loading view) the world would be drawn for nobody.
    const bool hidden = ui && ui->hidesScreen(screen);
    // A result above 0 means drawStillLayers() has already begun the window's frame and filled it;
    // with 0 that is still to be done below. Either way beginFrame() runs once.
    const std::size_t still = !hidden && isSoftware(renderer) ? drawStillLayers(screen) : 0;
    mStillCopied = still;
    if (still == 0) {
        mWindow->beginFrame();
        clearTo(renderer, mFrame.background(), true);
    }
    if (!hidden) {
        // Starts after the copied batches: with 3 copied, drawing goes on at index 3.
        drawList(mFrame.screen(), still);
    }
    if (ui) {
        // Set before the canvases are drawn, so that a list handed over by the interface goes
        // through the same drawList(): it adds to mDrawCalls and can trigger an unshown camera's
        // pass.
        ui->setWorldListDrawer([this](const DrawList& pList) { drawList(pList); });
    }
    SdlUi::drawPainted();  // the canvases, over the world
    drawList(mFrame.overlay());
    // Only after the overlay, which may be the last to show a target.
    dropUnusedTargets();
    mTextures->endFrame();
    if (mCapture) {
        // Must precede present(), after which SDL no longer guarantees the contents of the back
        // buffer.
        mWindow->capture();
    }
    mWindow->present();
    // One picture asked for ahead a frame, once the frame is shown.
    if (PicturesAhead::Wanted wanted; PicturesAhead::next(wanted)) {
        const std::string asset = Sprite{wanted.sprite}.assetPath();
        const int natural = mTextures->naturalSize(asset).first;
        // Called to fill the cache; the result is not used. The scale is wanted width over natural
        // width, so 300 wanted of 200 gives 1.5, and 1 when either is not positive.
        mTextures->texture(asset, wanted.width > 0 && natural > 0 ? wanted.width / static_cast<float>(natural) : 1);
    }
}

// A layer is prepared in its second unchanged frame. With three steady batches, the first frame
// stores them and returns 0, the second finds same = 3 against drawn = 0 and fills the texture,
// and the third finds 3 against 3 and only copies. If the third batch then changes, same falls to
// 2 and the texture is filled again with two.
std::size_t SdlFrameDrawer::drawStillLayers(Vec2 pScreen)
{
    SDL_Renderer* renderer = mWindow->renderer();
    const auto batches = mFrame.screen().batches();
    const Color background = mFrame.background();
    const int width = static_cast<int>(pScreen.x);
    const int height = static_cast<int>(pScreen.y);
    std::size_t same = 0;
    // The copy includes the background and fills the screen, so a change of either colour or size
    // leaves same at 0 and starts over.
    if (sameColor(mStill.background, background) && mStill.width == width && mStill.height == height) {
        while (same < batches.size() && same < mStill.batches.size() &&
               sameBatch(batches[same], mStill.batches[same])) {
            ++same;
        }
    }
    // What leads this frame is next frame's candidate, as far as it can be kept at all.
    std::size_t keepable = 0;
    while (keepable < batches.size() && batches[keepable].texture.renderTexture == 0) {
        ++keepable;
    }
    if (same != mStill.drawn || same == 0) {
        mStill.batches.assign(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(keepable));
        mStill.background = background;
        mStill.width = width;
        mStill.height = height;
        // Zero until the texture is really filled: if a step below fails, the next frame sees a
        // mismatch and tries again.
        mStill.drawn = 0;
        if (same == 0) {
            return 0;
        }
        // Unchanged for a frame: drawn once into the texture of what stands still.
        if (mStill.texture && (mStill.textureWidth != width || mStill.textureHeight != height)) {
            SDL_DestroyTexture(mStill.texture);
            mStill.texture = nullptr;
        }
        if (!mStill.texture) {
            mStill.texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
            mStill.textureWidth = width;
            mStill.textureHeight = height;
        }
        if (!mStill.texture || SDL_SetRenderTarget(renderer, mStill.texture) != 0) {
            // The caller then clears the window and draws every batch directly.
            return 0;
        }
        // The copy replaces the window's pixels, background included, so no clear is needed before
        // it.
        SDL_SetTextureBlendMode(mStill.texture, SDL_BLENDMODE_NONE);
        clearTo(renderer, background, true);
        drawList(mFrame.screen(), 0, same);
        mStill.drawn = same;
    } else {
        // What the copy shows is still drawn: its pictures stay in the cache (a redraw above has just asked).
        const SDL_Rect view{0, 0, width, height};
        for (std::size_t i = 0; i < same; ++i) {
            // The same test as in drawList(), so just the pictures a redraw would ask for are
            // requested.
            if (batches[i].texture.textured() && !outside(batches[i], view)) {
                mTextures->texture(batches[i].texture.asset, batches[i].scale, batches[i].texture.variant);
            }
        }
    }
    mWindow->beginFrame();
    SDL_RenderCopy(renderer, mStill.texture, nullptr, nullptr);
    ++mDrawCalls;
    return same;
}

void SdlFrameDrawer::drawPassInBetween(const RenderFrame::TargetPass& pPass)
{
    // Drawing into a target resets the view and clip of what was being drawn.
    SDL_Renderer* renderer = mWindow->renderer();
    // Null here stands for the window itself, and setting it back returns to the window.
    SDL_Texture* drawing = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    drawPass(pPass);
    // The target goes first because changing it resets the rest. The scale comes before view and
    // clip because SDL takes both rectangles in scaled units: at scale 2, a view 100 wide covers
    // 200 pixels.
    SDL_SetRenderTarget(renderer, drawing);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

void SdlFrameDrawer::drawPass(const RenderFrame::TargetPass& pPass)
{
    SDL_Renderer* renderer = mWindow->renderer();
    Target* target = targetFor(*pPass.texture);
    if (!target || SDL_SetRenderTarget(renderer, target->texture) != 0) {
        return;
    }
    clearTo(renderer, pPass.background, false);
    drawList(pPass.list);
}

SdlFrameDrawer::Target* SdlFrameDrawer::targetFor(const RenderTexture& pTexture)
{
    // Creates an empty entry for a new id. Entries of a std::map stay in place, so the returned
    // pointer survives later insertions.
    Target& target = mTargets[pTexture.id()];
    target.used = true;
    if (target.texture && target.width == pTexture.width() && target.height == pTexture.height()) {
        return &target;
    }
    if (target.texture) {
        SDL_DestroyTexture(target.texture);
    }
    target.texture = SDL_CreateTexture(mWindow->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       pTexture.width(), pTexture.height());
    target.width = pTexture.width();
    target.height = pTexture.height();
    if (!target.texture) {
        Log::error("cannot make a render texture of " + std::to_string(pTexture.width()) + " x " +
                   std::to_string(pTexture.height()) + ": " + SDL_GetError());
        // With the entry gone, textureFor() finds nothing and batches showing this texture are
        // skipped. The reference target is dead from here on.
        mTargets.erase(pTexture.id());
        return nullptr;
    }
    return &target;
}

void SdlFrameDrawer::dropUnusedTargets()
{
    // A texture no camera drew into and no material showed this frame belongs to nobody any more.
    std::erase_if(mTargets, [](auto& pEntry) {
        if (pEntry.second.used) {
            return false;
        }
        SDL_DestroyTexture(pEntry.second.texture);
        return true;
    });
}

SDL_Texture* SdlFrameDrawer::textureFor(const DrawBatch& pBatch)
{
    const DrawTexture& texture = pBatch.texture;
    if (texture.renderTexture != 0) {
        const auto unshown = std::ranges::find_if(mUnshown, [&](const RenderFrame::TargetPass* pPass) {
            return pPass->texture->id() == texture.renderTexture;
        });
        if (unshown != mUnshown.end()) {
            const RenderFrame::TargetPass& pass = **unshown;
            // Removed before drawing, so the pass runs once a frame however often its texture is
            // asked for. The pass itself belongs to mFrame and outlives the erased pointer.
            mUnshown.erase(unshown);
            drawPassInBetween(pass);
        }
        const auto found = mTargets.find(texture.renderTexture);
        if (found == mTargets.end()) {
            return nullptr;
        }
        // Keeps a target alive that is shown although no camera drew into it this frame; it still
        // holds its earlier picture.
        found->second.used = true;
        return found->second.texture;
    }
    return mTextures->texture(texture.asset, pBatch.scale, texture.variant).texture;
}

void SdlFrameDrawer::drawList(const DrawList& pList, std::size_t pFirst, std::size_t pEnd)
{
    SDL_Renderer* renderer = mWindow->renderer();
    const bool software = isSoftware(renderer);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    const auto batches = pList.batches();
    for (std::size_t i = pFirst; i < std::min(pEnd, batches.size()); ++i) {
        const DrawBatch& batch = batches[i];
        // What lies wholly outside the target draws nothing, and its picture need not be made.
        if (outside(batch, view)) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (batch.texture.textured()) {
            // Has to come before mVertices is filled: it may draw a whole camera pass through
            // drawList(), which overwrites the same buffers.
            texture = textureFor(batch);
            if (!texture) {
                continue;  // unreadable art was reported once by the cache
            }
            SDL_SetTextureBlendMode(texture, sdlBlend(batch.texture.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, sdlBlend(batch.texture.blend));
        }
        mVertices.resize(batch.vertices.size());
        for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
            const DrawVertex& from = batch.vertices[i];
            mVertices[i] = {
                {from.position.x, from.position.y},
                {channel(from.color.r), channel(from.color.g), channel(from.color.b), channel(from.color.a)},
                {from.uv.x, from.uv.y}};
        }
        if (texture && software && batch.texture.blend == BlendMode::Alpha) {
            // The helpers below take plain triangles without indices. If nothing was halved, the
            // indices are expanded here: a quad of 4 vertices and 6 indices becomes 6 vertices.
            if (!halveLargeTurned(mVertices, batch.indices, mHalved)) {
                mHalved.clear();
                for (const int index : batch.indices) {
                    mHalved.push_back(mVertices[static_cast<std::size_t>(index)]);
                }
            }
            if (blendIntoWindow(renderer, texture, mHalved) ||
                stretchIntoTarget(renderer, texture, mHalved, mStretched)) {
                ++mDrawCalls;
                continue;
            }
        }
        // Reached by the other blends, and by alpha batches both helpers declined. The halved
        // triangles carry no indices, so SDL reads the vertices in threes.
        if (texture && software && halveLargeTurned(mVertices, batch.indices, mHalved)) {
            SDL_RenderGeometry(renderer, texture, mHalved.data(), static_cast<int>(mHalved.size()), nullptr, 0);
        } else {
            SDL_RenderGeometry(renderer, texture, mVertices.data(), static_cast<int>(mVertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()));
        }
        ++mDrawCalls;
    }
}

}  // namespace engine
