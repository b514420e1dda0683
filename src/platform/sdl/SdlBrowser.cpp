/*
 * Hands a URL to SDL to open in the system, logging a warning and returning false when SDL
 * refuses.
 */
#include "platform/sdl/SdlBrowser.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>

namespace engine {

bool SdlBrowser::open(const std::string& pUrl)
{
    if (SDL_OpenURL(pUrl.c_str()) != 0) {
        Log::warning("The browser did not open " + pUrl + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
