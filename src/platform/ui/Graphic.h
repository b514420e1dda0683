#pragma once
// Something a UI node shows (an image, a label, a chart): its colour, and whether it catches touches.

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPaintContext.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return mColor; }
    void setColor(Color pColor) { mColor = pColor; }
    // Touches on it stop here (and reach the handlers of its object and its parents).
    bool raycastTarget() const { return mRaycastTarget; }
    void setRaycastTarget(bool pTarget) { mRaycastTarget = pTarget; }
    // A colour a button's state multiplies in (pressed, disabled), kept apart from the graphic's own.
    Color stateTint() const { return mStateTint; }
    void setStateTint(Color pTint) { mStateTint = pTint; }
    // The colour drawn: own colour times the state tint.
    Color drawColor() const;

    RectTransform& rectTransform();
    // Whether a point of the node's own space counts as on it.
    virtual bool hits(Vec2 pLocal);
    virtual void paint(UiPaintContext& pContext) = 0;

private:
    Color mColor;
    Color mStateTint;
    bool mRaycastTarget = true;
};

}  // namespace engine
