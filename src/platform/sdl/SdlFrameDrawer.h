#pragma once
// The engine's draw step on SDL: records the frame (cameras into their targets, then the main camera and the
// fades) and hands each batch to SDL_RenderGeometry with its texture and blend.

#include "platform/render/RenderFrame.h"

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class SdlWindow;
class SvgTextureCache;

class SdlFrameDrawer {
public:
    SdlFrameDrawer(SdlWindow& pWindow, SvgTextureCache& pTextures) : mWindow(&pWindow), mTextures(&pTextures) {}
    ~SdlFrameDrawer();
    SdlFrameDrawer(const SdlFrameDrawer&) = delete;
    SdlFrameDrawer& operator=(const SdlFrameDrawer&) = delete;

    // The engine's draw step. With capture on, the finished frame is kept in the window before it is shown.
    void drawFrame();
    void setCaptureEachFrame(bool pCapture) { mCapture = pCapture; }

    // What the last frame drew, and in how many renderer calls.
    const RenderFrame& lastFrame() const { return mFrame; }
    std::size_t lastDrawCalls() const { return mDrawCalls; }
    // How many of the screen's leading batches the last frame copied as they stood the frame before.
    std::size_t lastStillBatches() const { return mStillCopied; }
    // Render textures kept for the cameras and materials of the last frame.
    std::size_t targetCount() const { return mTargets.size(); }

private:
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    // The batches pFirst..pEnd of the list.
    void drawList(const DrawList& pList, std::size_t pFirst = 0, std::size_t pEnd = SIZE_MAX);
    // On the software renderer the screen's leading batches that are drawn as they were last frame (the sky, the
    // halo, while the camera is still) are drawn once into a texture, then copied; starts the screen and returns
    // how many batches the copy stands for (0: the screen is cleared, nothing is copied).
    std::size_t drawStillLayers(Vec2 pScreen);
    SDL_Texture* textureFor(const DrawBatch& pBatch);
    // Clears the camera's texture and draws what it sees into it; in between, puts back what was being drawn.
    void drawPass(const RenderFrame::TargetPass& pPass);
    void drawPassInBetween(const RenderFrame::TargetPass& pPass);
    Target* targetFor(const RenderTexture& pTexture);
    void dropUnusedTargets();

    SdlWindow* mWindow = nullptr;
    SvgTextureCache* mTextures = nullptr;
    bool mCapture = false;
    RenderFrame mFrame;
    std::vector<SDL_Vertex> mVertices;
    // A batch's triangles with the large turned ones halved, for the software renderer.
    std::vector<SDL_Vertex> mHalved;
    // What the target shows of a scaled picture, stretched, for the software renderer.
    std::vector<Uint32> mStretched;
    std::map<std::uint64_t, Target> mTargets;
    // This frame's cameras with a texture that no list drawn so far has shown.
    std::vector<const RenderFrame::TargetPass*> mUnshown;
    struct StillLayers {
        SDL_Texture* texture = nullptr;
        int textureWidth = 0;
        int textureHeight = 0;
        // Last frame's leading batches, and how many of them the texture holds.
        std::vector<DrawBatch> batches;
        Color background;
        int width = 0;
        int height = 0;
        std::size_t drawn = 0;
    };
    StillLayers mStill;
    std::size_t mStillCopied = 0;
    std::size_t mDrawCalls = 0;
};

}  // namespace engine
