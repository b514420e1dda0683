#pragma once
// An object's turn about the screen's x and y axes, which the flat transform does not hold: card flips and
// coin spins. Drawing shows it as a squash of the sprite by the cosine of each angle.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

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
    // The squash along the object's own x and y: the cosine of the turn about y and about x, negative when the
    // back shows (a half turn mirrors the picture).
    Vec2 squash() const;

    // The object's tilt, added when first asked for.
    static Tilt& of(GameObject& pObject);
    // The squash of an object's enabled tilt, {1, 1} without one.
    static Vec2 squashOf(const GameObject& pObject);

private:
    float mX = 0;
    float mY = 0;
};

}  // namespace engine
