#pragma once
// The UI on the SDL backend: the fonts, the UI's drawing after the world's sprites, the on-screen keyboard
// and typed text.
//
//     SdlUi::start(renderer, textures);   // once the window is open
//     SdlUi::draw(screenSize);            // each frame, after the sprites and before the frame is shown
//     SdlUi::stop();                      // before the renderer goes

#include "platform/core/Math.h"

struct SDL_Renderer;

namespace engine {

class SdlFontLibrary;
class SdlUiDrawer;
class SvgTextureCache;

class SdlUi {
public:
    static void start(SDL_Renderer* pRenderer, SvgTextureCache& pTextures);
    static void stop();
    static bool running();

    // Hands typed text and editing keys to the focused field, lays the canvases out, and draws them.
    static void draw(Vec2 pScreenSize);
    // draw() in two halves: the typing handed over and the canvases laid out and painted, then drawn.
    static void paint(Vec2 pScreenSize);
    static void drawPainted();
    // Typed text and editing keys that came in since the last call go to the focused field (the input step
    // may call this so that typing is handled with the other input; draw does it otherwise).
    static void deliverTyping();

    static SdlFontLibrary* fonts();
    static SdlUiDrawer* drawer();
};

}  // namespace engine
