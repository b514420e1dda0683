#pragma once
// Draws a frame of the scene: the main camera's background, then every sprite back to front through that camera.

namespace engine {

class SdlWindow;
class SvgTextureCache;

class SdlSpriteDrawer {
public:
    SdlSpriteDrawer(SdlWindow& pWindow, SvgTextureCache& pTextures) : mWindow(&pWindow), mTextures(&pTextures) {}

    // The engine's draw step. With capture on, the finished frame is kept in the window before it is shown.
    void drawFrame();
    void setCaptureEachFrame(bool pCapture) { mCapture = pCapture; }

private:
    SdlWindow* mWindow = nullptr;
    SvgTextureCache* mTextures = nullptr;
    bool mCapture = false;
};

}  // namespace engine
