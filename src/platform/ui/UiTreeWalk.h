#pragma once
// A walk over a canvas's visible nodes in draw order, with each node's map to the screen (its tilt squashing it
// and its subtree) and its clip.

#include "platform/ui/Affine2D.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <span>

namespace engine {

class Camera;
class Canvas;
class Component;
class GameObject;
class RectTransform;

class UiTreeWalk {
public:
    struct Visit {
        GameObject& object;
        RectTransform& rect;
        const Affine2D& toScreen;                // node space to screen pixels (y down)
        const Rect* clip;                        // the masks above it, as a screen rectangle, or nullptr
        std::span<Component* const> components;  // the object's live components, in order (for the visit only)
    };

    // Parents before children, children in sibling order; inactive subtrees are skipped. The camera is the
    // canvas's own when none is given.
    static void walk(Canvas& pCanvas, Vec2 pScreenSize, const Camera* pCamera,
                     const std::function<void(const Visit&)>& pVisit);
};

}  // namespace engine
