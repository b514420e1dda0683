/*
 * Keeps a registry of the enabled canvases and picks from it the roots to draw, sorted back to
 * front. A canvas enters the registry when enabled and leaves it when disabled; the number it gets
 * on the way in settles ties in the sort. In lateUpdate a root hands its tree to UiLayout, while a
 * nested canvas leaves that to the one above. Setters that affect layout just mark it dirty; tree
 * and screen changes are found by comparison.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Registry {
    std::vector<Ref<Canvas>> canvases;
    std::uint64_t enabledCount = 0;
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

void Canvas::setRenderMode(RenderMode pMode)
{
    mRenderMode = pMode;
    markLayoutDirty();
}

void Canvas::setScaleFactor(float pFactor)
{
    // Negated so that NaN, which compares false with everything, is refused along with zero and
    // negatives.
    if (!(pFactor > 0) || !std::isfinite(pFactor)) {
        Log::warning("canvas scale factor " + std::to_string(pFactor) + " refused, kept at " +
                     std::to_string(mScaleFactor));
        return;
    }
    mScaleFactor = pFactor;
    markLayoutDirty();
}

bool Canvas::layoutDirty() const
{
    // The tree version and screen size are compared with those of the last layout, so neither kind
    // of change has to call markLayoutDirty.
    return mLayoutDirty || gameObject().transform().treeVersion() != mLaidOutTree || Screen::size() != mLaidOutScreen;
}

void Canvas::setWorldCamera(Camera* pCamera)
{
    mWorldCamera = pCamera;
}

const Camera* Canvas::eventCamera() const
{
    if (const Camera* own = mWorldCamera.get()) {
        return own;
    }
    return Camera::main();
}

Affine2D Canvas::worldToScreen(Vec2 pScreenSize, const Camera* pCamera) const
{
    if (mRenderMode == RenderMode::SCREEN_SPACE_OVERLAY) {
        // Only y turns over: on a screen 600 high, y 0 maps to 600 and y 600 to 0.
        return {1, 0, 0, -1, 0, pScreenSize.y};
    }
    const Camera* camera = pCamera ? pCamera : eventCamera();
    if (!camera) {
        // Without a camera every point collapses onto (0, 0).
        return {0, 0, 0, 0, 0, 0};
    }
    // Where the origin and the two unit points land fixes the whole affine map; all three are
    // taken in the plane z = 0.
    return Affine2D::fromPoints(camera->worldToScreenPoint({0, 0, 0}, pScreenSize),
                                camera->worldToScreenPoint({1, 0, 0}, pScreenSize),
                                camera->worldToScreenPoint({0, 1, 0}, pScreenSize));
}

void Canvas::awake()
{
    if (!gameObject().getComponent<RectTransform>()) {
        gameObject().addComponent<RectTransform>();
    }
}

void Canvas::onEnable()
{
    auto& r = registry();
    // Its own entry goes along with the dead ones, so a canvas is never listed twice.
    std::erase_if(r.canvases, [this](const Ref<Canvas>& pCanvas) { return !pCanvas || pCanvas.get() == this; });
    r.canvases.emplace_back(this);
    // Numbers are not reused, so a canvas enabled again comes after, and so over, others of its
    // sorting order.
    mEnabledOrder = ++r.enabledCount;
    mLayoutDirty = true;
    UiEventSystem::install();
}

void Canvas::onDisable()
{
    std::erase_if(registry().canvases,
                  [this](const Ref<Canvas>& pCanvas) { return !pCanvas || pCanvas.get() == this; });
}

void Canvas::lateUpdate()
{
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<Canvas>()) {
            return;  // laid out with the canvas above it
        }
    }
    UiLayout::update(*this);
}

std::vector<Canvas*> Canvas::inDrawOrder()
{
    std::vector<Canvas*> roots;
    inDrawOrder(roots);
    return roots;
}

void Canvas::inDrawOrder(std::vector<Canvas*>& pRoots)
{
    auto& r = registry();
    std::erase_if(r.canvases, [](const Ref<Canvas>& pCanvas) { return !pCanvas; });
    std::vector<Canvas*>& roots = pRoots;
    roots.clear();
    for (const Ref<Canvas>& ref : r.canvases) {
        Canvas* canvas = ref.get();
        if (!canvas->isActiveAndEnabled() || canvas->gameObject().isDestroyed()) {
            continue;
        }
        // A canvas under another one belongs to that one's tree.
        bool nested = false;
        for (Transform* t = canvas->transform().parent(); t && !nested; t = t->parent()) {
            nested = t->gameObject().getComponent<Canvas>() != nullptr;
        }
        if (!nested) {
            roots.push_back(canvas);
        }
    }
    // The enabling order breaks every tie, so a plain sort (which needs no buffer) is as stable as a stable one.
    std::sort(roots.begin(), roots.end(), [](const Canvas* pA, const Canvas* pB) {
        const bool aOverlay = pA->mRenderMode == RenderMode::SCREEN_SPACE_OVERLAY;
        const bool bOverlay = pB->mRenderMode == RenderMode::SCREEN_SPACE_OVERLAY;
        if (aOverlay != bOverlay) {
            // True just when A is the world canvas, which puts world canvases first.
            return bOverlay;
        }
        if (pA->mSortingOrder != pB->mSortingOrder) {
            return pA->mSortingOrder < pB->mSortingOrder;
        }
        return pA->mEnabledOrder < pB->mEnabledOrder;
    });
}

}  // namespace engine
