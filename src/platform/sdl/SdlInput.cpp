#include "platform/sdl/SdlInput.h"

#include "platform/core/Engine.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {

bool& backDown()
{
    static bool down = false;
    return down;
}

}  // namespace

void SdlInput::pumpEvents()
{
    backDown() = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            Engine::requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                Engine::requestQuit();
            }
            break;
        case SDL_KEYDOWN:
            // Held keys repeat; the back key acts once per press.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_AC_BACK || event.key.keysym.sym == SDLK_ESCAPE)) {
                backDown() = true;
            }
            break;
        default:
            break;
        }
    }
}

bool SdlInput::backPressed()
{
    return backDown();
}

void SdlInput::reset()
{
    backDown() = false;
}

}  // namespace engine
