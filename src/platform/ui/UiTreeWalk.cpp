#include "platform/ui/UiTreeWalk.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tilt.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace engine {

namespace {

// The components of the node being visited, one buffer for the whole walk and every frame after.
struct Scratch {
    std::vector<Component*> components;
    bool inUse = false;
};

Scratch& scratch()
{
    static Scratch s;
    return s;
}

struct Walker {
    const std::function<void(const UiTreeWalk::Visit&)>& visit;
    std::vector<Component*>& components;

    void node(Transform& pTransform, Affine2D pToScreen, const Rect* pClip)
    {
        GameObject& object = pTransform.gameObject();
        if (!object.activeSelf()) {
            return;
        }
        // One look through the components serves the walk and the visitor.
        object.getComponents(components);
        RectTransform* rect = nullptr;
        bool masks = false;
        for (Component* component : components) {
            if (!rect) {
                rect = dynamic_cast<RectTransform*>(component);
            }
            if (auto* mask = dynamic_cast<RectMask*>(component); mask && mask->enabled()) {
                masks = true;
            }
            // A turn about x or y squashes the node and what hangs from it about its pivot, as it would look.
            if (auto* tilt = dynamic_cast<Tilt*>(component); tilt && tilt->enabled()) {
                const Vec2 squash = tilt->squash();
                pToScreen = pToScreen.then(Affine2D{squash.x, 0, 0, squash.y, 0, 0});
            }
        }
        if (!rect) {
            return;
        }
        visit({object, *rect, pToScreen, pClip, components});
        std::optional<Rect> clip;
        if (masks) {
            const Rect bounds = pToScreen.bounds(rect->rect());
            clip = pClip ? intersection(*pClip, bounds) : bounds;
        }
        const Rect* childClip = clip ? &*clip : pClip;
        for (std::size_t i = 0; i < pTransform.childCount(); ++i) {
            Transform& child = pTransform.child(i);
            node(child, pToScreen.then(Affine2D::local(child)), childClip);
        }
    }
};

}  // namespace

void UiTreeWalk::walk(Canvas& pCanvas, Vec2 pScreenSize, const Camera* pCamera,
                      const std::function<void(const Visit&)>& pVisit)
{
    if (pCanvas.gameObject().isDestroyed()) {
        return;
    }
    const Affine2D toScreen = pCanvas.worldToScreen(pScreenSize, pCamera).then(Affine2D::world(pCanvas.transform()));
    Scratch& shared = scratch();
    if (shared.inUse) {
        // A walk started from inside a visit gets its own buffer.
        std::vector<Component*> own;
        Walker{pVisit, own}.node(pCanvas.transform(), toScreen, nullptr);
        return;
    }
    shared.inUse = true;
    struct Release {
        Scratch& held;
        ~Release() { held.inUse = false; }
    } release{shared};
    Walker{pVisit, shared.components}.node(pCanvas.transform(), toScreen, nullptr);
}

}  // namespace engine
