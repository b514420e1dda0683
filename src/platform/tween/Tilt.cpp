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

Tilt& Tilt::of(GameObject& pObject)
{
    if (Tilt* tilt = pObject.getComponent<Tilt>()) {
        return *tilt;
    }
    return pObject.addComponent<Tilt>();
}

}  // namespace engine
