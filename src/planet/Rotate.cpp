/*
 * Turns the object by holding the angle between it and the pointer constant; begin must come
 * before drag, which subtracts the offset stored there.
 */
#include "planet/Rotate.h"

#include "planet/PointerWorld.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

float Rotate::pointerAngle(engine::Vec2 pPointer)
{
    const engine::Vec3 centre = transform().position();
    return static_cast<float>(std::atan2(pPointer.y - centre.y, pPointer.x - centre.x) * 180 / std::numbers::pi);
}

void Rotate::begin(engine::Vec2 pPointer)
{
    // Pointer at 90 degrees and object at 30 store 60; a drag to 100 then sets 40, so the press
    // itself causes no jump.
    baseAngle = pointerAngle(pPointer) - transform().rotationZ();
}

void Rotate::drag(engine::Vec2 pPointer)
{
    transform().setRotationZ(pointerAngle(pPointer) - baseAngle);
}

void Rotate::onPointerDown()
{
    begin(planet::pointerWorld());
}

void Rotate::onPointerDrag()
{
    drag(planet::pointerWorld());
}
