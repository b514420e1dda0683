/*
 * Rebuilds the frame's draw lists on each call: first a pass per camera with a target, then the
 * main camera's screen, then the fades in a list of their own.
 */
#include "platform/render/RenderFrame.h"

#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"

namespace engine {

void RenderFrame::recordCamera(const Camera& pCamera, Vec2 pPixels, PictureSizes& pPictures, DrawList& pList)
{
    // Negated so that NaN sizes are refused too.
    if (!(pPixels.x > 0) || !(pPixels.y > 0)) {
        return;
    }
    RenderContext context{&pCamera, pCamera.projection(pPixels), pPictures, pList};
    for (const Renderer* renderer : Renderer::inDrawOrder(pCamera.cullingMask())) {
        renderer->draw(context);
    }
}

void RenderFrame::record(Vec2 pScreen, PictureSizes& pPictures)
{
    mTargetCount = 0;
    for (const Camera* camera : Camera::targetCameras()) {
        // Passes are added but not removed; the count marks those in use, and the rest keep their
        // memory for later frames.
        if (mTargetCount == mTargets.size()) {
            mTargets.emplace_back();
        }
        TargetPass& pass = mTargets[mTargetCount++];
        pass.texture = camera->targetTexture();
        pass.background = camera->backgroundColor();
        pass.list.clear();
        recordCamera(*camera, camera->pixelSize(), pPictures, pass.list);
    }

    mScreen.clear();
    const Camera* main = Camera::main();
    // Without a main camera the screen list stays empty, yet the fades are still recorded.
    mHasMainCamera = main != nullptr;
    mBackground = main ? main->backgroundColor() : Color::black();
    if (main) {
        recordCamera(*main, pScreen, pPictures, mScreen);
    }
    mOverlay.clear();
    FadeOverlay::drawAll(pScreen, mOverlay);
}

}  // namespace engine
