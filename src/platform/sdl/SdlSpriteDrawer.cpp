/*
 * Draws one frame in a fixed order: pick the frame's render target, publish the screen size, clear
 * to the camera's background, draw the sprites, optionally capture, then present. Window and
 * texture cache are borrowed by pointer, so both must outlive the drawer. Without a camera the
 * frame is still cleared to black and presented, just with no sprites.
 */
#include "platform/sdl/SdlSpriteDrawer.h"

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace engine {

namespace {

Uint8 channel(float pValue)
{
    // Rounds to the nearest step instead of cutting off: 0.5 gives 127.5, which becomes 128.
    return static_cast<Uint8>(std::lround(clamp01(pValue) * 255));
}

}  // namespace

void SdlSpriteDrawer::drawFrame()
{
    SDL_Renderer* renderer = mWindow->renderer();
    if (!renderer) {
        return;
    }
    mWindow->beginFrame();
    const Vec2 screen{static_cast<float>(mWindow->drawWidth()), static_cast<float>(mWindow->drawHeight())};
    Screen::setSize(screen);
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor() : Color::black();
    SDL_SetRenderDrawColor(renderer, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderClear(renderer);

    if (camera && screen.x > 0 && screen.y > 0) {
        for (const SpriteRenderer* sprite : SpriteRenderer::inDrawOrder()) {
            const std::string asset = sprite->sprite().assetPath();
            const auto [width, height] = mTextures->naturalSize(asset);
            if (width <= 0 || height <= 0) {
                continue;
            }
            const ScreenQuad quad = sprite->screenQuad(
                *camera, screen, {static_cast<float>(width), static_cast<float>(height)});
            // The quad comes before the texture because its scale tells the cache how large the
            // picture will appear.
            SDL_Texture* texture = mTextures->texture(asset, quad.scale).texture;
            if (!texture || quad.size.x <= 0 || quad.size.y <= 0) {
                continue;
            }
            const Color tint = sprite->color();
            // Tint and alpha stay set on the texture, which sprites with the same art may share,
            // so they are written again before every copy.
            SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
            SDL_SetTextureAlphaMod(texture, channel(tint.a));
            const SDL_FRect target{quad.topLeft.x, quad.topLeft.y, quad.size.x, quad.size.y};
            const SDL_FPoint pivot{quad.pivot.x, quad.pivot.y};
            const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer, texture, nullptr, &target, quad.angle, &pivot,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
    // The pixels have to be read before presenting, since SDL leaves the back buffer's contents
    // undefined afterwards.
    if (mCapture) {
        mWindow->capture();
    }
    mWindow->present();
}

}  // namespace engine
