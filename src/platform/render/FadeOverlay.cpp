#include "platform/render/FadeOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

bool FadeOverlay::inputBlocked()
{
    const auto overlays = findObjectsOfType<FadeOverlay>();
    return std::any_of(overlays.begin(), overlays.end(),
                       [](const FadeOverlay* pOverlay) { return !pOverlay->isClear(); });
}

void FadeOverlay::drawAll(Vec2 pScreen, DrawList& pList)
{
    auto overlays = findObjectsOfType<FadeOverlay>();
    std::erase_if(overlays, [](const FadeOverlay* pOverlay) { return pOverlay->isClear(); });
    std::stable_sort(overlays.begin(), overlays.end(), [](const FadeOverlay* pA, const FadeOverlay* pB) {
        return pA->mSortingOrder < pB->mSortingOrder;
    });
    for (const FadeOverlay* overlay : overlays) {
        const Color c = overlay->mColor;
        pList.addQuad({}, {DrawVertex{{0, 0}, c, {}}, DrawVertex{{pScreen.x, 0}, c, {}}, DrawVertex{pScreen, c, {}},
                           DrawVertex{{0, pScreen.y}, c, {}}});
    }
}

}  // namespace engine
