/*
 * Holds size overrides for a node, one per axis, and lays them over sizes given to apply(). A
 * negative value means not set, and each setter asks for a new layout pass.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiLayout.h"

#include <cmath>

namespace engine {

namespace {

void store(float* pValues, int pAxis, float pSize)
{
    // The mask keeps the index at 0 or 1. NaN and infinity become -1, which clears the override.
    pValues[pAxis & 1] = std::isfinite(pSize) ? pSize : -1;
}

}  // namespace

void LayoutElement::setMinSize(int pAxis, float pSize)
{
    store(mMin, pAxis, pSize);
    markDirty();
}

void LayoutElement::setPreferredSize(int pAxis, float pSize)
{
    store(mPreferred, pAxis, pSize);
    markDirty();
}

void LayoutElement::setFlexibleSize(int pAxis, float pSize)
{
    store(mFlexible, pAxis, pSize);
    markDirty();
}

void LayoutElement::setIgnoreLayout(bool pIgnore)
{
    mIgnoreLayout = pIgnore;
    markDirty();
}

LayoutSizes LayoutElement::apply(int pAxis, LayoutSizes pSizes) const
{
    const int axis = pAxis & 1;
    // Zero counts as set, so a minimum of 0 replaces a given 50 while -1 leaves it.
    if (mMin[axis] >= 0) {
        pSizes.min = mMin[axis];
    }
    if (mPreferred[axis] >= 0) {
        pSizes.preferred = mPreferred[axis];
    }
    if (mFlexible[axis] >= 0) {
        pSizes.flexible = mFlexible[axis];
    }
    return pSizes;
}

void LayoutElement::markDirty()
{
    UiLayout::markDirty(gameObject());
}

}  // namespace engine
