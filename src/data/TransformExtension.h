#pragma once
// One-axis setters for a scene object's position and scale: each replaces the components it names, keeps the
// others as the transform has them at the call, and writes the vector once.

namespace engine {
class Transform;
}

class TransformExtension {
public:
    // World position (in the scene).
    static void setXPosition(engine::Transform& pTransform, float pX);
    static void setYPosition(engine::Transform& pTransform, float pY);
    static void setZPosition(engine::Transform& pTransform, float pZ);
    static void setXYPositions(engine::Transform& pTransform, float pX, float pY);

    // Local position (along the parent's axes).
    static void setXLocalPosition(engine::Transform& pTransform, float pX);
    static void setYLocalPosition(engine::Transform& pTransform, float pY);
    static void setZLocalPosition(engine::Transform& pTransform, float pZ);
    static void setXYLocalPositions(engine::Transform& pTransform, float pX, float pY);

    // Local scale.
    static void setXScale(engine::Transform& pTransform, float pX);
    static void setYScale(engine::Transform& pTransform, float pY);
    static void setXYScale(engine::Transform& pTransform, float pX, float pY);
};
