/*
 * Takes the renderers below its node away from the cameras while enabled and draws them from its
 * own paint call instead. Both update and paint gather the renderers afresh into the same reused
 * list: update to give particle systems their unit scale, paint to sort and draw them. Painting
 * builds a camera-like projection from the node's screen transform, so the renderers draw as they
 * would in the world.
 */
#include "platform/ui/UiRendererHost.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The one source shared by all hosts; null until setPictureSizes is called.
PictureSizes*& pictures()
{
    static PictureSizes* source = nullptr;
    return source;
}

}  // namespace

void UiRendererHost::setPictureSizes(PictureSizes* pPictures)
{
    pictures() = pPictures;
}

void UiRendererHost::onEnable()
{
    Renderer::hostSubtree(transform());
}

void UiRendererHost::onDisable()
{
    Renderer::releaseSubtree(transform());
}

float UiRendererHost::canvasUnits()
{
    Canvas* root = nullptr;
    // Climbs to the top without stopping at the first canvas, so the outermost one decides when
    // canvases are nested.
    for (Transform* t = &transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().getComponent<Canvas>()) {
            root = canvas;
        }
    }
    if (!root) {
        return 1;
    }
    if (root->renderMode() == RenderMode::SCREEN_SPACE_OVERLAY) {
        return root->scaleFactor();
    }
    const Vec3 scale = root->transform().lossyScale();
    // With uneven scales the larger counts: 2 by 3 gives 3. The sign is dropped, so a mirrored
    // canvas still gives a positive size.
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

void UiRendererHost::collect(Transform& pTransform, bool pRoot, bool pDrawableOnly)
{
    GameObject& object = pTransform.gameObject();
    if (!object.activeSelf()) {
        return;
    }
    if (!pRoot) {
        // Another enabled host draws its own subtree; going on would draw those renderers twice.
        // The root is exempt, or the host would stop at itself.
        if (auto* other = object.getComponent<UiRendererHost>(); other && other->enabled()) {
            return;
        }
    }
    // The recursive calls reuse this list, so it must be read to its end before the children are
    // visited.
    object.getComponents(mOnObject);
    for (Renderer* renderer : mOnObject) {
        if (renderer->enabled() && (!pDrawableOnly || renderer->hasSomethingToDraw())) {
            mFound.push_back(renderer);
        }
    }
    for (std::size_t i = 0; i < pTransform.childCount(); ++i) {
        collect(pTransform.child(i), false, pDrawableOnly);
    }
}

void UiRendererHost::collectAll(bool pDrawableOnly)
{
    mFound.clear();
    if (!gameObject().isDestroyed()) {
        collect(transform(), true, pDrawableOnly);
    }
}

void UiRendererHost::update()
{
    // Systems with nothing out yet too: their first burst flies in canvas units.
    collectAll(false);
    const float units = canvasUnits();
    for (Renderer* renderer : mFound) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(renderer)) {
            particles->setUnitScale(units);
        }
    }
}

void UiRendererHost::paint(UiPaintContext& pContext)
{
    // Drawing needs the picture sizes and both inverse transforms, so these are checked before any
    // renderer is gathered.
    PictureSizes* sizes = pictures();
    const std::optional<Affine2D> worldToNode = Affine2D::world(transform()).inverse();
    if (!sizes || !worldToNode) {
        return;  // no backend to measure pictures, or a node scaled to nothing
    }
    // The world as this node's canvas shows it: a turn, a scale and a shift, as a camera's view is.
    const Affine2D worldToScreen = pContext.toScreen.then(*worldToNode);
    const std::optional<Affine2D> screenToWorld = worldToScreen.inverse();
    if (!screenToWorld) {
        return;
    }
    collectAll(true);
    // Leaves before addWorldList is called, so a host with nothing to show adds no list.
    if (mFound.empty()) {
        return;
    }
    // A stable insertion sort: a handful of renderers, and std::stable_sort would want a buffer every frame.
    for (std::size_t i = 1; i < mFound.size(); ++i) {
        Renderer* renderer = mFound[i];
        std::size_t j = i;
        // Moves only past renderers that must strictly come later, so equal ones keep their tree
        // order.
        for (; j > 0 && Renderer::drawsBefore(*renderer, *mFound[j - 1]); --j) {
            mFound[j] = mFound[j - 1];
        }
        mFound[j] = renderer;
    }
    ScreenProjection projection;
    projection.pixelsPerUnit = std::hypot(worldToScreen.a, worldToScreen.c);
    projection.cameraRotation = std::atan2(worldToScreen.c, worldToScreen.a) * RAD_TO_DEG;
    // The world point shown at screen pixel (0, 0). Paired with that same pixel below, it fixes
    // the shift of the view.
    projection.centre = screenToWorld->apply({0, 0});
    projection.screen = {0, 0};
    const float units = canvasUnits();
    RenderContext context{nullptr, projection, *sizes, pContext.list.addWorldList()};
    for (Renderer* renderer : mFound) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(renderer)) {
            // Set again because the canvas scale may have changed since update.
            particles->setUnitScale(units);
        }
        renderer->draw(context);
    }
}

}  // namespace engine
