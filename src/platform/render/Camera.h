#pragma once
// An orthographic view of the world: what the scene is drawn through, how screen points map onto the world, and
// optionally a texture it draws into instead of the screen.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScreenProjection.h"
#include "platform/render/SortingLayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera : public Component {
public:
    // Half the visible height in world units; the width follows the screen's shape.
    float orthographicSize() const { return mOrthographicSize; }
    void setOrthographicSize(float pSize);
    Color backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(Color pColor) { mBackgroundColor = pColor; }

    // The layers it draws (layerBit of each); every layer unless told.
    std::uint32_t cullingMask() const { return mCullingMask; }
    void setCullingMask(std::uint32_t pLayers) { mCullingMask = pLayers; }
    bool sees(SortingLayer pLayer) const { return (mCullingMask & layerBit(pLayer)) != 0; }
    static constexpr std::uint32_t everythingBut(SortingLayer pLayer) { return ~layerBit(pLayer); }

    // A camera with a target draws into it before the screen is drawn, and is never the main camera.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return mTarget; }
    void setTargetTexture(std::shared_ptr<RenderTexture> pTarget) { mTarget = std::move(pTarget); }

    // What it draws into, in pixels: its target, or the screen.
    Vec2 pixelSize() const;

    // Screen pixels per world unit on a screen of that size in pixels.
    float pixelsPerUnit(Vec2 pScreenSize) const;
    ScreenProjection projection(Vec2 pScreenSize) const;
    // Screen points are pixels from the top left, y down. The camera's position is the screen's centre and its
    // z turn turns the view.
    Vec2 worldToScreenPoint(Vec3 pWorld, Vec2 pScreenSize) const;
    Vec2 worldToScreenPoint(Vec3 pWorld) const { return worldToScreenPoint(pWorld, pixelSize()); }
    // The world point under a screen point, pDepth in front of the camera (its world z is the camera's z + pDepth).
    Vec3 screenToWorldPoint(Vec2 pScreen, Vec2 pScreenSize, float pDepth = 0) const;
    Vec3 screenToWorldPoint(Vec2 pScreen, float pDepth = 0) const
    {
        return screenToWorldPoint(pScreen, pixelSize(), pDepth);
    }

    // The first active and enabled camera without a target, in the order they were enabled, or nullptr. Kept in a
    // list as cameras are enabled and disabled, since the renderer, the fades and the canvases ask several times
    // a frame.
    static Camera* main();
    // The active and enabled cameras with a target, in the order they were enabled.
    static std::vector<Camera*> targetCameras();

    static constexpr float DEFAULT_SIZE = 5;
    // Below it the view would divide by nearly nothing.
    static constexpr float MIN_SIZE = 0.001f;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float mOrthographicSize = DEFAULT_SIZE;
    Color mBackgroundColor = Color::hex(0x101830);
    std::uint32_t mCullingMask = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> mTarget;
};

}  // namespace engine
