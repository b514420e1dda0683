#pragma once
// A shot on the map: a cannonball, missile or laser fired from one planet. It rises out of its launcher, then
// homes on its target with an ever tighter turn, and explodes on the first planet, asteroid or enemy shot it
// touches, or at the end of its life.

#include "data/Constants.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"

class InterestPoint;
class MiniPlanet;
class Planet;
class SpaceObjectView;

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class MissileView : public engine::Component {
public:
    // The pool's template of each kind.
    static constexpr const char* CANONBALL_TEMPLATE = "CanonBall";
    static constexpr const char* MISSILE_TEMPLATE = "Missile";
    static constexpr const char* LASER_TEMPLATE = "Laser";
    static const char* templateOf(Constants::PROJECTILE_TYPES pType);
    static constexpr float INIT_ROTATION_SPEED = 0.5f;
    static constexpr float ROTATION_SPEED_STEP = 0.05f;
    static constexpr float MAX_ROTATION_SPEED = 20;
    static constexpr float THRUST = 0.07f;
    static constexpr float EXPLOSION_SECONDS = 10;
    // The shots and blasts are drawn small beside the planets; shown larger so that they read on a phone at the
    // map's zoom.
    static constexpr float PICTURE_SCALE = 2.2f;

    // Builds the template of that kind on pObject, with the settings of PrefabSO.
    static void build(engine::GameObject& pObject, Constants::PROJECTILE_TYPES pType);

    void Init(MiniPlanet& pInitPlanet, SpaceObjectView& pTarget);
    void Move() { isAscending = false; }
    void explode();
    // Back to the pool without a blast or a sound, as when the map closes under it.
    void release();
    void detectTriggerEnter(engine::Collider2D& pOther);
    // What a hit does: the launcher's research bonus counts for the player's shots only.
    int damage() const;
    // The seconds it lives: its own, plus the weapon-range research for the player's shots.
    float life() const;

    SpaceObjectView* target = nullptr;
    MiniPlanet* initPlanet = nullptr;
    float rotationSpeed = INIT_ROTATION_SPEED;
    bool isAscending = false;
    engine::Rigidbody2D* rigidBody2D = nullptr;
    float thrust = THRUST;
    float maxRotationSpeed = MAX_ROTATION_SPEED;
    bool isDead = false;
    int baseDamage = 0;
    float lifeSpawn = 0;
    Constants::PROJECTILE_TYPES projectileType = Constants::PROJECTILE_TYPES::CANONBALL;

protected:
    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    // Whether the launcher fired for the player, with its planet found among the colonies.
    bool launchedByPlayer() const;
    void onPlanetDestroyed(Planet& pPlanet);
    void onAsteroidDestroyed(InterestPoint& pPoint);

    // The planets behind the launcher and the target, kept apart from their map objects, which the map may pool
    // first when a planet is destroyed.
    Planet* mLauncherPlanet = nullptr;
    Planet* mTargetPlanet = nullptr;
    Subscription mPlanetDestroyed;
    Subscription mAsteroidDestroyed;
};
