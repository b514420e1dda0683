#pragma once
// An orthographic view of the world: what the scene is drawn through, and how screen points map onto the world.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"

namespace engine {

class Camera : public Component {
public:
    // Half the visible height in world units; the width follows the screen's shape.
    float orthographicSize() const { return mOrthographicSize; }
    void setOrthographicSize(float pSize);
    Color backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(Color pColor) { mBackgroundColor = pColor; }

    // Screen pixels per world unit on a screen of that size in pixels.
    float pixelsPerUnit(Vec2 pScreenSize) const;
    // Screen points are pixels from the top left, y down. The camera's position is the screen's centre and its
    // z turn turns the view.
    Vec2 worldToScreenPoint(Vec3 pWorld, Vec2 pScreenSize) const;
    // The world point under a screen point, pDepth in front of the camera (its world z is the camera's z + pDepth).
    Vec3 screenToWorldPoint(Vec2 pScreen, Vec2 pScreenSize, float pDepth = 0) const;

    // The first active and enabled camera in scene order, or nullptr.
    static Camera* main();

    static constexpr float DEFAULT_SIZE = 5;
    // Below it the view would divide by nearly nothing.
    static constexpr float MIN_SIZE = 0.001f;

private:
    float mOrthographicSize = DEFAULT_SIZE;
    Color mBackgroundColor = Color::hex(0x101830);
};

}  // namespace engine
