#pragma once
// Lets a scene object be turned by dragging around its centre: it follows the finger.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"

class Rotate : public engine::Component, public engine::PointerHandler {
public:
    // The pointer in world units.
    void begin(engine::Vec2 pPointer);
    void drag(engine::Vec2 pPointer);

    float baseAngle = 0;

    void onPointerDown() override;
    void onPointerDrag() override;

private:
    float pointerAngle(engine::Vec2 pPointer);
};
