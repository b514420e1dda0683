/*
 * Uses a list of the overlays in existence as a cheap first test, and searches the scene only when
 * some overlay is not clear, to decide on blocking input or to draw.
 */
#include "platform/render/FadeOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

FadeOverlay::FadeOverlay()
{
    sAlive.push_back(this);
}

FadeOverlay::~FadeOverlay()
{
    std::erase(sAlive, this);
}

bool FadeOverlay::anyNotClear()
{
    return std::any_of(sAlive.begin(), sAlive.end(), [](const FadeOverlay* pOverlay) { return !pOverlay->isClear(); });
}

bool FadeOverlay::inputBlocked()
{
    if (!anyNotClear()) {
        return false;
    }
    const auto overlays = findObjectsOfType<FadeOverlay>();
    return std::any_of(overlays.begin(), overlays.end(),
                       [](const FadeOverlay* pOverlay) { return !pOverlay->isClear(); });
}

void FadeOverlay::drawAll(Vec2 pScreen, DrawList& pList)
{
    if (!anyNotClear()) {
        return;
    }
    auto overlays = findObjectsOfType<FadeOverlay>();
    std::erase_if(overlays, [](const FadeOverlay* pOverlay) { return pOverlay->isClear(); });
    // Stable, so overlays of equal order keep the order the search returned them in.
    std::stable_sort(overlays.begin(), overlays.end(), [](const FadeOverlay* pA, const FadeOverlay* pB) {
        return pA->mSortingOrder < pB->mSortingOrder;
    });
    for (const FadeOverlay* overlay : overlays) {
        const Color c = overlay->mColor;
        // The four corners run round the screen from {0, 0}, all in one colour, so the fade is
        // even.
        pList.addQuad({}, {DrawVertex{{0, 0}, c, {}}, DrawVertex{{pScreen.x, 0}, c, {}}, DrawVertex{pScreen, c, {}},
                           DrawVertex{{0, pScreen.y}, c, {}}});
    }
}

}  // namespace engine
