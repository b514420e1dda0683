/*
 * Keeps a Box2D body and a transform in step by remembering the last pose on which they agreed.
 * pull() compares the transform with that memory and calls place() on a difference, while push()
 * goes the other way and refreshes it.
 */
#include "platform/physics/BodyPose.h"

#include "platform/core/Transform.h"

#include <box2d/b2_body.h>

namespace engine {

namespace {

BodyPose poseOf(const Transform& pTransform)
{
    return {pTransform.position().xy(), pTransform.rotationZ(), true};
}

}  // namespace

bool BodyPose::pull(b2Body& pBody, const Transform& pTransform)
{
    const BodyPose now = poseOf(pTransform);
    // Exact comparison works because push() stores the pose as the transform reads it back, not as
    // Box2D gave it. Until known is set, a pull always places.
    if (known && now.position == position && now.rotation == rotation) {
        return false;
    }
    place(pBody, pTransform);
    return true;
}

void BodyPose::place(b2Body& pBody, const Transform& pTransform)
{
    *this = poseOf(pTransform);
    // Box2D takes radians: 90 degrees goes in as about 1.571.
    pBody.SetTransform({position.x, position.y}, rotation * DEG_TO_RAD);
}

void BodyPose::push(const b2Body& pBody, Transform& pTransform)
{
    const b2Vec2 at = pBody.GetPosition();
    pTransform.setPosition({at.x, at.y, pTransform.position().z});
    pTransform.setRotationZ(pBody.GetAngle() * RAD_TO_DEG);
    // What the transform reads back (through its parent) is what the next pull compares against.
    *this = poseOf(pTransform);
}

}  // namespace engine
