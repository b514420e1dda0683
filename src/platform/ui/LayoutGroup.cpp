/*
 * Works out which children of a group take part in its layout and where a block of content starts
 * once padding and alignment are counted. Changing the padding or alignment only stores the value
 * and marks the node dirty through UiLayout; no child is moved here.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace engine {

void LayoutGroup::setPadding(Padding pPadding)
{
    mPadding = pPadding;
    markDirty();
}

void LayoutGroup::setChildAlignment(ChildAlignment pAlignment)
{
    mChildAlignment = pAlignment;
    markDirty();
}

std::vector<RectTransform*> LayoutGroup::layoutChildren()
{
    std::vector<RectTransform*> children;
    Transform& own = transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        GameObject& child = own.child(i).gameObject();
        if (!child.activeSelf() || child.isDestroyed()) {
            continue;
        }
        auto* rect = child.getComponent<RectTransform>();
        // A LayoutElement's wish to be ignored counts only while that component is enabled.
        const auto* element = child.getComponent<LayoutElement>();
        if (rect && !(element && element->enabled() && element->ignoreLayout())) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::markDirty()
{
    UiLayout::markDirty(gameObject());
}

RectTransform& LayoutGroup::rectTransform()
{
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) {
        rect = &gameObject().addComponent<RectTransform>();
    }
    return *rect;
}

float LayoutGroup::paddingAlong(int pAxis) const
{
    return pAxis == 0 ? mPadding.left + mPadding.right : mPadding.top + mPadding.bottom;
}

float LayoutGroup::alignmentOnAxis(int pAxis) const
{
    // Relies on the enumerators running row by row, three to a row: MIDDLE_RIGHT is 5, so 5 % 3 =
    // 2 gives 1 on x and 5 / 3 = 1 gives 0.5 on y.
    const int index = static_cast<int>(mChildAlignment);
    return pAxis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::startOffset(int pAxis, float pContentSize)
{
    const float available = rectTransform().size().x * (pAxis == 0) + rectTransform().size().y * (pAxis == 1);
    // With 300 available, content of 200 and paddings of 10 and 20, the surplus is 70, so centred
    // content starts at 10 + 35 = 45. Content that is too big makes the surplus negative and, when
    // centred, spills over both ends alike.
    const float surplus = available - (pContentSize + paddingAlong(pAxis));
    return (pAxis == 0 ? mPadding.left : mPadding.top) + surplus * alignmentOnAxis(pAxis);
}

}  // namespace engine
