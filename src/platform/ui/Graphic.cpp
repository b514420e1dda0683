/*
 * Multiplies a graphic's colour by its state tint, channel by channel, and tests points against
 * its node's rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const
{
    return {mColor.r * mStateTint.r, mColor.g * mStateTint.g, mColor.b * mStateTint.b, mColor.a * mStateTint.a};
}

// Adds the RectTransform when the object has none, so even hits() may change the object.
RectTransform& Graphic::rectTransform()
{
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) {
        rect = &gameObject().addComponent<RectTransform>();
    }
    return *rect;
}

bool Graphic::hits(Vec2 pLocal)
{
    return rectTransform().rect().contains(pLocal);
}

}  // namespace engine
