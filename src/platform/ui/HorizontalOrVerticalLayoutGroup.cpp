/*
 * Lines children up along one axis and fits them to the group on the other. layoutSizes() reports
 * what they need, summed along the line and at its largest across it; arrange() then shares out
 * the size the group really got. Both take their numbers from childSizes(), so what is asked for
 * and what is placed follow the same rules.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

void HorizontalOrVerticalLayoutGroup::setSpacing(float pSpacing)
{
    // A negative spacing is kept and makes the children overlap.
    mSpacing = std::isfinite(pSpacing) ? pSpacing : 0;
    markDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildControlSize(bool pWidth, bool pHeight)
{
    mControlSize[0] = pWidth;
    mControlSize[1] = pHeight;
    markDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildForceExpand(bool pWidth, bool pHeight)
{
    mForceExpand[0] = pWidth;
    mForceExpand[1] = pHeight;
    markDirty();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& pChild, int pAxis) const
{
    LayoutSizes sizes;
    if (mControlSize[pAxis]) {
        sizes = pChild.layoutSizes(pAxis);
    } else {
        const float own = pAxis == 0 ? pChild.sizeDelta().x : pChild.sizeDelta().y;
        // A child the group does not size counts its own size as both minimum and preferred, so
        // its slot is not squeezed below that.
        sizes = {own, own, 0};
    }
    if (mForceExpand[pAxis]) {
        // Forced expansion gives a child a share of at least 1 and leaves a larger one as it is.
        sizes.flexible = std::max(sizes.flexible, 1.f);
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::layoutSizes(int pAxis)
{
    // Axis 0 is the width and 1 the height; true when pAxis is the one the children line up on.
    const bool along = (pAxis == 1) == mVertical;
    const auto children = layoutChildren();
    LayoutSizes total;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = childSizes(*child, pAxis);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The check for no children also keeps size() - 1 from wrapping round.
    if (along && !children.empty()) {
        const float gaps = mSpacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += paddingAlong(pAxis);
    total.preferred = std::max(total.preferred + paddingAlong(pAxis), total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::arrange(int pAxis)
{
    const float size = pAxis == 0 ? rectTransform().size().x : rectTransform().size().y;
    const auto children = layoutChildren();
    const bool along = (pAxis == 1) == mVertical;
    const float alignment = alignmentOnAxis(pAxis);

    if (!along) {
        const float inner = size - paddingAlong(pAxis);
        for (RectTransform* child : children) {
            const LayoutSizes sizes = childSizes(*child, pAxis);
            // With a minimum of 50 and a preferred size of 120, a room of 200 gives 120 and a room
            // of 80 gives 80; a flexible child takes all 200. The inner max keeps the upper bound
            // from falling below the minimum, as clamp requires.
            const float required =
                std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(inner, sizes.min) : sizes.preferred);
            const float start = startOffset(pAxis, required);
            if (mControlSize[pAxis]) {
                UiLayout::placeChild(*child, pAxis, start, required);
            } else {
                const float own = sizes.preferred;
                // A child that keeps its own size is aligned within its slot instead of being
                // stretched.
                UiLayout::placeChild(*child, pAxis, start + (required - own) * alignment, own);
            }
        }
        return;
    }

    const LayoutSizes total = layoutSizes(pAxis);
    float position = pAxis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexible child the line keeps its preferred length and is aligned as a block.
        // Otherwise the surplus is split by share: 100 spare units over shares of 1 and 3 add 25
        // and 75.
        if (total.flexible == 0) {
            position = startOffset(pAxis, total.preferred - paddingAlong(pAxis));
        } else {
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    // How far all children grow from minimum to preferred: 150 of room between totals of 100 and
    // 200 gives 0.5. Below the total minimum it stays 0 and the line overflows; equal totals would
    // divide by zero, so the children then take their preferred size.
    const float minToPreferred =
        total.min != total.preferred ? std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f) : 0.f;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = childSizes(*child, pAxis);
        const float childSize = sizes.min +
                                (sizes.preferred - sizes.min) * (total.min != total.preferred ? minToPreferred : 1.f) +
                                sizes.flexible * flexibleMultiplier;
        if (mControlSize[pAxis]) {
            UiLayout::placeChild(*child, pAxis, position, childSize);
        } else {
            const float own = sizes.preferred;
            UiLayout::placeChild(*child, pAxis, position + (childSize - own) * alignment, own);
        }
        // Steps on by the slot, not by the child's own size, so that children which are not
        // resized still spread out.
        position += childSize + mSpacing;
    }
}

}  // namespace engine
