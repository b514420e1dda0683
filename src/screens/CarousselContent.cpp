/*
 * Keeps at most one button hidden as the current one, by scaling it to zero and bringing the
 * previous one back to full size.
 */
#include "screens/CarousselContent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "screens/CarousselButton.h"

namespace {

void setScaleXY(engine::Component& pPart, float pScale)
{
    engine::Transform& transform = pPart.transform();
    transform.setLocalScale({pScale, pScale, transform.localScale().z});
}

}  // namespace

bool CarousselContent::UpdateContent(CarousselButton& pButton)
{
    if (&pButton == currentCarouselButton) {
        return false;
    }
    if (currentCarouselButton) {
        setScaleXY(*currentCarouselButton, 1);
    }
    // Zero scale hides the button while its object stays active and its sprite can still be
    // copied.
    setScaleXY(pButton, 0);
    currentCarouselButton = &pButton;
    return true;
}

void CarousselContent::releaseCurrent()
{
    if (currentCarouselButton) {
        setScaleXY(*currentCarouselButton, 1);
    }
    // Once forgotten, the same button counts as a change when it becomes current again.
    currentCarouselButton = nullptr;
}
