#pragma once
// A UI node's rectangle: anchors in its parent's rectangle, a pivot, and a size, placed by the layout pass.
//
// Units are the canvas's (y up). The anchors are fractions of the parent's rectangle; anchoredPosition is where
// the pivot sits relative to the point the anchors give, so a node keeps its place when its parent is resized.
// The transform's local position stays the truth in between: a tween moving a node moves its anchoredPosition.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutSizes.h"
#include "platform/ui/Rect.h"

#include <array>
#include <vector>

namespace engine {

class Camera;
class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return mAnchorMin; }
    Vec2 anchorMax() const { return mAnchorMax; }
    void setAnchorMin(Vec2 pAnchor);
    void setAnchorMax(Vec2 pAnchor);
    void setAnchors(Vec2 pMin, Vec2 pMax);
    // Stretches over the whole parent, with the given insets (left, bottom) and (right, top).
    void stretch(Vec2 pInsetMin = {}, Vec2 pInsetMax = {});
    Vec2 pivot() const { return mPivot; }
    void setPivot(Vec2 pPivot);
    // The size beyond what the anchors span (the whole size when both anchors are one point).
    Vec2 sizeDelta() const { return mSizeDelta; }
    void setSizeDelta(Vec2 pSize);
    // Sets sizeDelta so that the rectangle gets this size in the parent as last laid out.
    void setSize(Vec2 pSize);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 pPosition);

    // In the node's own space (origin at the pivot), as of the last layout.
    Rect rect() const;
    Vec2 size() const { return mRectSize; }
    // Bottom left, top left, top right, bottom right, in world space (screen pixels, y up, on an overlay canvas).
    std::array<Vec3, 4> worldCorners() const;
    // A screen point (pixels, y down) in the node's own space; false when the node is edge-on to the view.
    // The camera is that of the node's canvas when none is given.
    bool screenPointToLocal(Vec2 pScreen, Vec2& pLocal, const Camera* pCamera = nullptr) const;
    bool containsScreenPoint(Vec2 pScreen, const Camera* pCamera = nullptr) const;

    // The top canvas above this node (itself included), or nullptr outside any canvas.
    Canvas* canvas() const;
    RectTransform* parentRect() const;
    // Asks the node's canvas for a new layout this frame.
    void markLayoutDirty();
    // The minimum, preferred and flexible size its layout sources asked for at the last layout (0 x, 1 y).
    LayoutSizes layoutSizes(int pAxis) const { return mLayoutSizes[pAxis & 1]; }

protected:
    void awake() override { refreshReference(); }
    void onEnable() override { markLayoutDirty(); }
    void onDisable() override { markLayoutDirty(); }

private:
    friend class UiLayout;
    // The anchors' point from the parent's present rectangle, keeping anchoredPosition (so the node moves
    // with a change of anchors or pivot, and a position set before any layout is taken as anchored).
    void refreshReference();

    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta{100, 100};
    Vec2 mRectSize{100, 100};
    // The point the anchors gave at the last layout, in the parent's space: local position - anchoredPosition.
    Vec2 mAnchorReference;
    // The sizes its layout sources asked for at the last layout, per axis; set by a layout group for the axes it
    // places.
    LayoutSizes mLayoutSizes[2];
    // Set by a layout group for the axes it places this node on.
    bool mDriven[2] = {false, false};
    // The canvas found last, and the chain of parents it was found through (good while the chain is the same).
    mutable Ref<Canvas> mCanvas;
    mutable std::vector<const Transform*> mCanvasChain;
};

}  // namespace engine
