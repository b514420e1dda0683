/*
 * Keeps a node's position and size consistent while anchors, pivot or size change between layout
 * passes. The point the anchors give is cached in mAnchorReference, and the transform holds that
 * point plus the anchored position, so a change of anchors or pivot has to refresh the reference
 * before it asks for a layout. Hit testing runs the other way: a screen point goes through the
 * canvas, found by walking up the parents, into the space that rect() is given in.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// One bad component rejects the whole vector, so a NaN or infinity handed to a setter leaves the
// old pair in place.
Vec2 finiteOr(Vec2 pValue, Vec2 pFallback)
{
    return std::isfinite(pValue.x) && std::isfinite(pValue.y) ? pValue : pFallback;
}

}  // namespace

void RectTransform::refreshReference()
{
    const RectTransform* parent = parentRect();
    // A node driven on even one axis is left alone on both.
    if (!parent || mDriven[0] || mDriven[1]) {
        return;
    }
    // Read before the reference changes, because it is the local position minus the old reference;
    // read afterwards, the node would stay put instead of following its anchors.
    const Vec2 anchored = anchoredPosition();
    const Vec2 size = parent->mRectSize;
    const Vec2 span = mAnchorMax - mAnchorMin;
    // A parent 200 wide with its pivot at 0.5 and both anchors at x = 1 gives -100 + 200 = 100,
    // its right edge as seen from its pivot.
    mAnchorReference = {-parent->mPivot.x * size.x + size.x * (mAnchorMin.x + span.x * mPivot.x),
                        -parent->mPivot.y * size.y + size.y * (mAnchorMin.y + span.y * mPivot.y)};
    setAnchoredPosition(anchored);
}

void RectTransform::setAnchorMin(Vec2 pAnchor)
{
    setAnchors(pAnchor, mAnchorMax);
}

void RectTransform::setAnchorMax(Vec2 pAnchor)
{
    setAnchors(mAnchorMin, pAnchor);
}

void RectTransform::setAnchors(Vec2 pMin, Vec2 pMax)
{
    if (pMin == mAnchorMin && pMax == mAnchorMax) {
        return;  // a gauge setting its fill each frame asks no layout when nothing moved
    }
    mAnchorMin = finiteOr(pMin, mAnchorMin);
    mAnchorMax = finiteOr(pMax, mAnchorMax);
    refreshReference();
    markLayoutDirty();
}

void RectTransform::stretch(Vec2 pInsetMin, Vec2 pInsetMax)
{
    mAnchorMin = {0, 0};
    mAnchorMax = {1, 1};
    mSizeDelta = {-(pInsetMin.x + pInsetMax.x), -(pInsetMin.y + pInsetMax.y)};
    // The pivot's point moves with the insets: half their difference, as the pivot is kept in the centre.
    mPivot = {0.5f, 0.5f};
    refreshReference();
    if (const RectTransform* parent = parentRect()) {
        mRectSize = {std::max(0.f, parent->mRectSize.x + mSizeDelta.x),
                     std::max(0.f, parent->mRectSize.y + mSizeDelta.y)};
    }
    // Insets of 10 left and 30 right in a parent 200 wide give a width of 160 and x = -10, so the
    // node spans -90 to 70 around the parent's centre. This comes after refreshReference, which
    // would put the old anchored position back.
    setAnchoredPosition({(pInsetMin.x - pInsetMax.x) / 2, (pInsetMin.y - pInsetMax.y) / 2});
    markLayoutDirty();
}

void RectTransform::setPivot(Vec2 pPivot)
{
    if (pPivot == mPivot) {
        return;
    }
    mPivot = finiteOr(pPivot, mPivot);
    refreshReference();
    markLayoutDirty();
}

void RectTransform::setSizeDelta(Vec2 pSize)
{
    if (pSize == mSizeDelta) {
        return;
    }
    mSizeDelta = finiteOr(pSize, mSizeDelta);
    // With both anchors at one point the size does not depend on the parent, so it can be set at
    // once; otherwise it is left as it was.
    if (mAnchorMin == mAnchorMax) {
        mRectSize = {std::max(0.f, mSizeDelta.x), std::max(0.f, mSizeDelta.y)};
    }
    markLayoutDirty();
}

void RectTransform::setSize(Vec2 pSize)
{
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? parent->mRectSize : Vec2{};
    // In a parent 300 wide with anchors at 0 and 1, asking for 200 stores -100. Without a parent
    // rectangle the delta is the size itself.
    setSizeDelta({pSize.x - parentSize.x * (mAnchorMax.x - mAnchorMin.x),
                  pSize.y - parentSize.y * (mAnchorMax.y - mAnchorMin.y)});
    // Written here as well, since setSizeDelta leaves the size of a stretched node alone.
    mRectSize = finiteOr(pSize, mRectSize);
}

Vec2 RectTransform::anchoredPosition() const
{
    return gameObject().transform().localPosition().xy() - mAnchorReference;
}

void RectTransform::setAnchoredPosition(Vec2 pPosition)
{
    pPosition = finiteOr(pPosition, anchoredPosition());
    Transform& own = transform();
    own.setLocalPosition({mAnchorReference.x + pPosition.x, mAnchorReference.y + pPosition.y, own.localPosition().z});
}

Rect RectTransform::rect() const
{
    return {-mPivot.x * mRectSize.x, -mPivot.y * mRectSize.y, mRectSize.x, mRectSize.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const
{
    const Rect r = rect();
    const Transform& own = gameObject().transform();
    return {own.transformPoint({r.x, r.y, 0}), own.transformPoint({r.x, r.yMax(), 0}),
            own.transformPoint({r.xMax(), r.yMax(), 0}), own.transformPoint({r.xMax(), r.y, 0})};
}

bool RectTransform::screenPointToLocal(Vec2 pScreen, Vec2& pLocal, const Camera* pCamera) const
{
    const Canvas* root = canvas();
    if (!root) {
        return false;
    }
    const Affine2D toScreen =
        root->worldToScreen(Screen::size(), pCamera).then(Affine2D::world(gameObject().transform()));
    const auto inverse = toScreen.inverse();
    // pLocal is written only on success, so a caller must check the result before reading it.
    if (!inverse) {
        return false;
    }
    pLocal = inverse->apply(pScreen);
    return true;
}

bool RectTransform::containsScreenPoint(Vec2 pScreen, const Camera* pCamera) const
{
    Vec2 local;
    return screenPointToLocal(pScreen, local, pCamera) && rect().contains(local);
}

Canvas* RectTransform::canvas() const
{
    // Asked on every change of a label or a node: the parents are compared, which is cheaper than searching
    // each one for a canvas again.
    const Transform* own = &gameObject().transform();
    // The stored transforms are only compared, never dereferenced, so the chain may hold pointers
    // to parents that are gone.
    if (Canvas* cached = mCanvas.get(); cached && !mCanvasChain.empty()) {
        std::size_t at = 0;
        const Transform* t = own;
        for (; t && at < mCanvasChain.size() && mCanvasChain[at] == t; t = t->parent()) {
            ++at;
        }
        // Both must run out together: a leftover on either side means the node now hangs at
        // another depth.
        if (!t && at == mCanvasChain.size() && cached->isActiveAndEnabled()) {
            return cached;
        }
    }
    Canvas* found = nullptr;
    mCanvasChain.clear();
    for (Transform* t = &const_cast<RectTransform*>(this)->transform(); t; t = t->parent()) {
        mCanvasChain.push_back(t);
        if (Canvas* canvas = t->gameObject().getComponent<Canvas>()) {
            // The walk goes on to the root instead of stopping here, so an outer canvas wins over
            // a nested one.
            found = canvas;
        }
    }
    // When nothing was found this is empty, so a node outside any canvas searches again on each
    // call.
    mCanvas = found;
    return found;
}

RectTransform* RectTransform::parentRect() const
{
    Transform* parent = const_cast<RectTransform*>(this)->transform().parent();
    return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

void RectTransform::markLayoutDirty()
{
    if (Canvas* root = canvas()) {
        root->markLayoutDirty();
    }
}

}  // namespace engine
