#pragma once
// Draws the world renderers of its node's subtree (civ views and their shadows on a ring button, a particle burst
// on a button) into the UI at the node's place: over what the UI drew before the node, under the node's UI
// children and whatever is drawn after it. The cameras leave those renderers out while it is enabled, and
// World-space particle systems there read their settings in canvas units.

#include "platform/ui/Graphic.h"

#include <vector>

namespace engine {

class PictureSizes;
class Renderer;
class Transform;

class UiRendererHost : public Graphic {
public:
    // It shows pictures; touches go to the UI around it.
    UiRendererHost() { setRaycastTarget(false); }

    void paint(UiPaintContext& pContext) override;

    // World units per canvas unit where it stands: the overlay's scale factor, or a world canvas's scale.
    float canvasUnits();

    // Where drawing learns the pictures' sizes (the SDL backend's texture cache; fixed sizes headless). Nothing is
    // drawn without one.
    static void setPictureSizes(PictureSizes* pPictures);

protected:
    void onEnable() override;
    void onDisable() override;
    // Before the particles simulate, so that they move in canvas units from their first frame.
    void update() override;

private:
    // The enabled renderers of the subtree (with something to draw, if told), leaving out those another host draws.
    void collect(Transform& pTransform, bool pRoot, bool pDrawableOnly);
    void collectAll(bool pDrawableOnly);

    std::vector<Renderer*> mFound;
    std::vector<Renderer*> mOnObject;
};

}  // namespace engine
