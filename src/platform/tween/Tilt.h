#pragma once
// An object's turn about the screen's x and y axes, which the flat transform does not hold: card flips and
// coin spins. Drawing shows it as a squash of the sprite by the cosine of each angle.

#include "platform/core/Component.h"

namespace engine {

class Tilt : public Component {
public:
    float x() const { return mX; }
    float y() const { return mY; }
    void setX(float pDegrees) { mX = pDegrees; }
    void setY(float pDegrees) { mY = pDegrees; }

    // How much of the sprite's width (about y) and height (about x) shows: 1 flat on, 0 edge on.
    float widthFactor() const;
    float heightFactor() const;

    // The object's tilt, added when first asked for.
    static Tilt& of(GameObject& pObject);

private:
    float mX = 0;
    float mY = 0;
};

}  // namespace engine
