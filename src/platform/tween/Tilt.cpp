#include "platform/tween/Tilt.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <cmath>

namespace engine {

float Tilt::widthFactor() const
{
    return std::abs(std::cos(mY * DEG_TO_RAD));
}

float Tilt::heightFactor() const
{
    return std::abs(std::cos(mX * DEG_TO_RAD));
}

namespace {

// Edge on is exactly nothing: cos(90 degrees) in floats is a sliver that would still be drawn as a line.
float squashFor(float pDegrees)
{
    const float c = std::cos(pDegrees * DEG_TO_RAD);
    return std::abs(c) < 1e-6f ? 0.f : c;
}

}  // namespace

Vec2 Tilt::squash() const
{
    return {squashFor(mY), squashFor(mX)};
}

Vec2 Tilt::squashOf(const GameObject& pObject)
{
    // Read on every draw of every sprite: getComponent is not const, the search changes nothing.
    const Tilt* tilt = const_cast<GameObject&>(pObject).getComponent<Tilt>();
    return tilt && tilt->enabled() ? tilt->squash() : Vec2{1, 1};
}

Tilt& Tilt::of(GameObject& pObject)
{
    if (Tilt* tilt = pObject.getComponent<Tilt>()) {
        return *tilt;
    }
    return pObject.addComponent<Tilt>();
}

}  // namespace engine
