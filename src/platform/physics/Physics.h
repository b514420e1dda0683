#pragma once
// The 2D physics world (Box2D, no gravity): stepped at the engine's fixed step, it keeps bodies and colliders in
// step with their transforms and answers point queries for picking.
//
//     Physics::install();                      // once, after Engine::reset
//     GameObject* top = Physics::objectAt(worldPoint);
//
// Picking order: the collider with the highest priority wins (the game ranks crate > civ > structure view > slot
// > planet body), then the one nearest the camera (lowest z), then the newest.

#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class Physics {
public:
    // Plugs step into the engine's fixed steps, at most pMaxStepsPerFrame of them a frame (at a high time scale
    // the simulation falls behind rather than stalling the frame).
    static void install(int pMaxStepsPerFrame = DEFAULT_MAX_STEPS_PER_FRAME);
    // One fixed step: transforms moved by the game are carried to their bodies, the world steps, dynamic bodies
    // write their pose back, then contact callbacks run.
    static void step(float pSeconds);
    // Tests: a new, empty world (components made before it keep no hold on it).
    static void reset();
    // Carries transform changes to the bodies now, as a point query does before it looks.
    static void syncTransforms();

    using ColliderFilter = std::function<bool(const Collider2D&)>;
    // The topmost enabled collider containing the point that the filter accepts (every one without a filter).
    static Collider2D* colliderAt(Vec2 pPoint, const ColliderFilter& pAccept = {});
    static GameObject* objectAt(Vec2 pPoint, const ColliderFilter& pAccept = {});
    // Every collider containing the point, topmost first.
    static std::vector<Collider2D*> collidersAt(Vec2 pPoint, const ColliderFilter& pAccept = {});
    // Accepts solid colliders only, or sensors only.
    static bool solidOnly(const Collider2D& pCollider);
    static bool sensorsOnly(const Collider2D& pCollider);

    // Sweeps fast bodies against static and moving colliders so that none passes through one in a step (on by
    // default). A scene of slow decorations turns it off: hundreds of blocks piled on a turning planet are
    // teleported with it every step, and the sweeps would cost more than everything else. A reset turns it on.
    static void setContinuousCollision(bool pOn);

    static b2World& world();
    static std::size_t bodyCount();

    static constexpr int DEFAULT_MAX_STEPS_PER_FRAME = 10;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    // Bodies belong to the world they were made in; a reset world does not take them back.
    static std::uint32_t generation();
    static void add(Rigidbody2D& pBody);
    static void remove(Rigidbody2D& pBody);
    static void add(Collider2D& pCollider);
    static void remove(Collider2D& pCollider);
    static void dispatchContacts();
    static void forgetFixturesOn(const b2Body& pBody);
};

}  // namespace engine
