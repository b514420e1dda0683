#include "platform/ui/UiTreeWalk.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace engine {

namespace {

struct Walker {
    const std::function<void(const UiTreeWalk::Visit&)>& visit;

    void node(Transform& pTransform, const Affine2D& pToScreen, const Rect* pClip)
    {
        GameObject& object = pTransform.gameObject();
        if (!object.activeSelf()) {
            return;
        }
        // One look through the components serves the walk and the visitor.
        const std::vector<Component*> components = object.getComponents<Component>();
        RectTransform* rect = nullptr;
        bool masks = false;
        for (Component* component : components) {
            if (!rect) {
                rect = dynamic_cast<RectTransform*>(component);
            }
            if (auto* mask = dynamic_cast<RectMask*>(component); mask && mask->enabled()) {
                masks = true;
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
    Walker walker{pVisit};
    walker.node(pCanvas.transform(),
                pCanvas.worldToScreen(pScreenSize, pCamera).then(Affine2D::world(pCanvas.transform())), nullptr);
}

}  // namespace engine
