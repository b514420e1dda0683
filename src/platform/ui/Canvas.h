#pragma once
// The root of a UI tree: drawn over the screen at a scale, or placed in the world and seen through a camera.
//
// Draw order: the world's sprites, then world canvases, then overlay canvases; each group by sorting order.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Affine2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;

enum class RenderMode : std::uint8_t { SCREEN_SPACE_OVERLAY, WORLD_SPACE };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return mRenderMode; }
    void setRenderMode(RenderMode pMode);
    // Screen pixels per canvas unit on an overlay (the canvas is the screen's size over it).
    float scaleFactor() const { return mScaleFactor; }
    void setScaleFactor(float pFactor);
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int pOrder) { mSortingOrder = pOrder; }
    // The camera a world canvas is seen through; the main camera when none is set.
    void setWorldCamera(Camera* pCamera);
    const Camera* eventCamera() const;

    // Canvas world space to screen pixels (y down) on a screen of that size. pCamera overrides the canvas's own.
    Affine2D worldToScreen(Vec2 pScreenSize, const Camera* pCamera = nullptr) const;

    void markLayoutDirty() { mLayoutDirty = true; }
    // Marked, or its tree or the screen changed since the last layout.
    bool layoutDirty() const;

    // The enabled root canvases on active objects, in draw order (back to front).
    static std::vector<Canvas*> inDrawOrder();
    // The same into pRoots (emptied first), for the frame's walks that reuse one list.
    static void inDrawOrder(std::vector<Canvas*>& pRoots);

protected:
    // A canvas is a UI node too: it gets its rectangle if it has none.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Lays its tree out for the frame, after the game's updates; the draw step catches later changes.
    void lateUpdate() override;

private:
    friend class UiLayout;

    RenderMode mRenderMode = RenderMode::SCREEN_SPACE_OVERLAY;
    float mScaleFactor = 1;
    int mSortingOrder = 0;
    Ref<Camera> mWorldCamera;
    bool mLayoutDirty = true;
    // The tree's version and the screen's size at the last layout.
    std::uint64_t mLaidOutTree = 0;
    Vec2 mLaidOutScreen;
    std::uint64_t mEnabledOrder = 0;
};

}  // namespace engine
