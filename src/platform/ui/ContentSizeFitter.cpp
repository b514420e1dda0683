/*
 * Stores a fit mode for each axis, horizontal first, and marks the node's layout dirty on every
 * setFit.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/UiLayout.h"

namespace engine {

void ContentSizeFitter::setFit(FitMode pHorizontal, FitMode pVertical)
{
    mFit[0] = pHorizontal;
    mFit[1] = pVertical;
    markDirty();
}

void ContentSizeFitter::markDirty()
{
    UiLayout::markDirty(gameObject());
}

}  // namespace engine
