#pragma once
// Where a body last matched its transform, and the two moves that keep them together: the game moved the object
// (the body is carried there) or the simulation moved the body (the transform follows).

#include "platform/core/Math.h"

class b2Body;

namespace engine {

class Transform;

struct BodyPose {
    Vec2 position;
    float rotation = 0;  // degrees
    bool known = false;

    // Teleports the body, keeping its speed, when the transform's world pose is not the one last matched
    // (moved by the game, or turned with its parent). Returns whether it did.
    bool pull(b2Body& pBody, const Transform& pTransform);
    // Writes the body's pose into the transform (keeping its z) and remembers it.
    void push(const b2Body& pBody, Transform& pTransform);
    // The body is put where the transform is, whatever was matched before.
    void place(b2Body& pBody, const Transform& pTransform);
};

}  // namespace engine
