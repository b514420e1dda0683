#include "platform/sdl/SdlFrameDrawer.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SdlUiDrawer.h"
#include "platform/sdl/SdlWindow.h"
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

void clearTo(SDL_Renderer* pRenderer, Color pColor, bool pOpaque)
{
    SDL_SetRenderDrawBlendMode(pRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(pRenderer, channel(pColor.r), channel(pColor.g), channel(pColor.b),
                           pOpaque ? 255 : channel(pColor.a));
    SDL_RenderClear(pRenderer);
}

}  // namespace

SdlFrameDrawer::~SdlFrameDrawer()
{
    for (auto& [id, target] : mTargets) {
        SDL_DestroyTexture(target.texture);
    }
}

void SdlFrameDrawer::drawFrame()
{
    SDL_Renderer* renderer = mWindow->renderer();
    if (!renderer) {
        return;
    }
    mDrawCalls = 0;
    const Vec2 screen{static_cast<float>(mWindow->drawWidth()), static_cast<float>(mWindow->drawHeight())};
    Screen::setSize(screen);
    mFrame.record(screen, *mTextures);
    for (auto& [id, target] : mTargets) {
        target.used = false;
    }

    for (const RenderFrame::TargetPass& pass : mFrame.targets()) {
        Target* target = targetFor(*pass.texture);
        if (!target || SDL_SetRenderTarget(renderer, target->texture) != 0) {
            continue;
        }
        clearTo(renderer, pass.background, false);
        drawList(pass.list);
    }

    mWindow->beginFrame();
    clearTo(renderer, mFrame.background(), true);
    drawList(mFrame.screen());
    if (SdlUiDrawer* ui = SdlUi::drawer()) {
        ui->setWorldListDrawer([this](const DrawList& pList) { drawList(pList); });
    }
    SdlUi::draw(screen);  // the canvases, over the world
    drawList(mFrame.overlay());
    dropUnusedTargets();
    if (mCapture) {
        mWindow->capture();
    }
    mWindow->present();
}

SdlFrameDrawer::Target* SdlFrameDrawer::targetFor(const RenderTexture& pTexture)
{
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
        const auto found = mTargets.find(texture.renderTexture);
        if (found == mTargets.end()) {
            return nullptr;
        }
        found->second.used = true;
        return found->second.texture;
    }
    return mTextures->texture(texture.asset, pBatch.scale, texture.variant).texture;
}

void SdlFrameDrawer::drawList(const DrawList& pList)
{
    SDL_Renderer* renderer = mWindow->renderer();
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    for (const DrawBatch& batch : pList.batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.texture.textured()) {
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
