#pragma once
// One frame's drawing as data: what each camera with a target draws into it, what the main camera draws on the
// screen, and the fade overlays, which go over everything, the UI included. A backend replays it; headless, it is
// only recorded.

#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTexture.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Camera;
class PictureSizes;

class RenderFrame {
public:
    struct TargetPass {
        std::shared_ptr<const RenderTexture> texture;
        Color background;
        DrawList list;
    };

    // Records the scene as it stands for a screen of pScreen pixels. Memory is kept from frame to frame.
    void record(Vec2 pScreen, PictureSizes& pPictures);

    std::span<const TargetPass> targets() const { return {mTargets.data(), mTargetCount}; }
    // The main camera's background, black without a camera.
    Color background() const { return mBackground; }
    const DrawList& screen() const { return mScreen; }
    // The fades, drawn last so that a fade to black hides the HUD too.
    const DrawList& overlay() const { return mOverlay; }
    bool hasMainCamera() const { return mHasMainCamera; }

    // What one camera sees of the renderers in its layers, onto a surface of pPixels.
    static void recordCamera(const Camera& pCamera, Vec2 pPixels, PictureSizes& pPictures, DrawList& pList);

private:
    std::vector<TargetPass> mTargets;
    std::size_t mTargetCount = 0;
    Color mBackground = Color::black();
    DrawList mScreen;
    DrawList mOverlay;
    bool mHasMainCamera = false;
};

}  // namespace engine
