#pragma once
// The base of the layout groups: places the active children of its node, in sibling order, inside a padding.

#include "platform/core/Component.h"
#include "platform/ui/LayoutSource.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment : std::uint8_t {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

class LayoutGroup : public Component, public LayoutSource {
public:
    Padding padding() const { return mPadding; }
    void setPadding(Padding pPadding);
    ChildAlignment childAlignment() const { return mChildAlignment; }
    void setChildAlignment(ChildAlignment pAlignment);

    // The layout pass: sizes and places the children along one axis (0 x, 1 y), the node's own size being set.
    virtual void arrange(int pAxis) = 0;

    // The children it lays out: active, with a rectangle, not told to ignore layout; in sibling order.
    std::vector<RectTransform*> layoutChildren();

protected:
    void onEnable() override { markDirty(); }
    void onDisable() override { markDirty(); }
    void markDirty();

    RectTransform& rectTransform();
    float paddingAlong(int pAxis) const;
    // 0 for left or top, 0.5 for centre, 1 for right or bottom.
    float alignmentOnAxis(int pAxis) const;
    // Where content of that size (padding left out) starts from the left or the top, aligned as asked.
    float startOffset(int pAxis, float pContentSize);

private:
    Padding mPadding;
    ChildAlignment mChildAlignment = ChildAlignment::UPPER_LEFT;
};

}  // namespace engine
