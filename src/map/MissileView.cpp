/*
 * Builds the shot templates, flies the shots towards their targets and settles what they hit. A
 * flight begins in Init, which records launcher and target and starts a timer; fixedUpdate then
 * pushes and turns the shot until a contact, the timer or the loss of its target calls explode.
 * That hands it back to the pool, and isDead makes later contacts and events pass it by until the
 * next Init. Damage and life depend on who launched it, so they must be read while the launcher is
 * still set.
 */
#include "map/MissileView.h"

#include "data/PrefabSO.h"
#include "game/InterestPoint.h"
#include "game/SoundManager.h"
#include "map/InterestPointView.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/DelegatesAndEvents.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

// The key shared by invoke and cancelInvoke; both must use the same one, or a pending explosion
// could not be called off.
constexpr const char* EXPLODE_CALL = "explode";
// One shot in three that hits a faction planet makes it cry out.
constexpr int BUBBLE_CHANCE = 3;

SoundManager::SOUND_ID explosionSound(Constants::PROJECTILE_TYPES pType)
{
    // Cannonballs have no case of their own: they, and a kind without a case, take the cannon's
    // sound.
    switch (pType) {
    case Constants::PROJECTILE_TYPES::MISSILE:
        return SoundManager::SOUND_ID::MISSILE_EXPLOSION;
    case Constants::PROJECTILE_TYPES::LASER:
        return SoundManager::SOUND_ID::LASER_EXPLOSION;
    default:
        return SoundManager::SOUND_ID::CANON_EXPLOSION;
    }
}

}  // namespace

const char* MissileView::templateOf(Constants::PROJECTILE_TYPES pType)
{
    switch (pType) {
    case Constants::PROJECTILE_TYPES::MISSILE:
        return MISSILE_TEMPLATE;
    case Constants::PROJECTILE_TYPES::LASER:
        return LASER_TEMPLATE;
    default:
        return CANONBALL_TEMPLATE;
    }
}

void MissileView::build(engine::GameObject& pObject, Constants::PROJECTILE_TYPES pType)
{
    const PrefabSO* names = PrefabSO::current();
    // Without a PrefabSO the shot gets default settings and no sprite.
    const PrefabSO::Projectile settings = names ? names->projectileOf(pType) : PrefabSO::Projectile{};
    auto& body = pObject.addComponent<engine::Rigidbody2D>();
    body.setMass(settings.mass);
    body.setLinearDamping(settings.linearDamping);
    // The shot steers by turning its transform; the physics only pushes it forward.
    body.setFixedRotation(true);
    auto& collider = pObject.addComponent<engine::BoxCollider2D>();
    collider.setSize({settings.size, settings.size});
    // A sensor reports what it touches without being pushed back by it, so the hit is decided in
    // detectTriggerEnter alone.
    collider.setSensor(true);
    auto& view = pObject.addComponent<MissileView>();
    view.projectileType = pType;
    view.baseDamage = settings.baseDamage;
    view.lifeSpawn = settings.lifeSpawn;
    collider.onContactBegin = [&view](engine::Collider2D& pOther) { view.detectTriggerEnter(pOther); };
    // A lasting contact runs the same test as a new one, so one that was passed over at its start
    // is judged again while it goes on.
    collider.onContactStay = [&view](engine::Collider2D& pOther) { view.detectTriggerEnter(pOther); };
    engine::GameObject& graph = engine::GameObject::create("Graph", &pObject.transform());
    auto& sprite = graph.addComponent<engine::SpriteRenderer>();
    sprite.setSortingOrder(13);
    if (names) {
        sprite.setSprite(engine::Sprite{.name = names->projectileSpriteOf(pType)});
    }
    graph.transform().setLocalScale({PICTURE_SCALE, PICTURE_SCALE, 1});
}

void MissileView::awake()
{
    // The subscriptions last until onDestroy, not just for one flight. They also fire while the
    // shot waits in the pool, which is why both handlers first check isDead and the active state.
    rigidBody2D = gameObject().getComponent<engine::Rigidbody2D>();
    mPlanetDestroyed =
        DelegatesAndEvents::onPlanetDestroyed.subscribe([this](Planet& pPlanet) { onPlanetDestroyed(pPlanet); });
    mAsteroidDestroyed = DelegatesAndEvents::onAsteroidDestroyed.subscribe(
        [this](InterestPoint& pPoint) { onAsteroidDestroyed(pPoint); });
}

void MissileView::onDestroy()
{
    mPlanetDestroyed = {};
    mAsteroidDestroyed = {};
}

void MissileView::Init(MiniPlanet& pInitPlanet, SpaceObjectView& pTarget)
{
    target = &pTarget;
    initPlanet = &pInitPlanet;
    // Must be set before life() is called below, since the player's range bonus depends on the
    // launcher's planet.
    mLauncherPlanet = pInitPlanet.planet();
    const auto* aimed = dynamic_cast<MiniPlanet*>(&pTarget);
    // Stays null when the target is no planet; an asteroid's end is matched through target
    // instead.
    mTargetPlanet = aimed ? aimed->planet() : nullptr;
    isAscending = true;
    isDead = false;
    // A reused shot must not inherit the timer or the speed of its last flight.
    cancelInvoke(EXPLODE_CALL);
    if (rigidBody2D) {
        rigidBody2D->setVelocity({0, 0});
    }
    invoke(EXPLODE_CALL, life(), [this] { explode(); });
}

bool MissileView::launchedByPlayer() const
{
    const GameInfo* game = GameInfo::Instance();
    return mLauncherPlanet && game && game->isColonized(*mLauncherPlanet);
}

float MissileView::life() const
{
    const GameInfo* game = GameInfo::Instance();
    // A true launchedByPlayer already implies that game is not null, so it is used unchecked here
    // and in damage().
    return launchedByPlayer() ? game->getWeaponRange(lifeSpawn) : lifeSpawn;
}

int MissileView::damage() const
{
    const GameInfo* game = GameInfo::Instance();
    return launchedByPlayer() ? game->getWeaponDamage(baseDamage) : baseDamage;
}

void MissileView::fixedUpdate()
{
    if (!target || isDead) {
        return;
    }
    if (rigidBody2D) {
        rigidBody2D->applyRelativeForce({0, thrust});
    }
    const engine::Vec3 at = target->transform().position();
    const engine::Vec3 from = transform().position();
    const engine::Vec2 toTarget{at.x - from.x, at.y - from.y};
    if (toTarget.x == 0 && toTarget.y == 0) {
        // On the very spot of the target there is no direction to turn to; the push above still
        // counts.
        return;
    }
    // The angle is measured from straight up, the way the thrust points, and grows
    // counterclockwise: a target straight above gives 0, one to the right (1, 0) gives -90, one to
    // the left 90.
    const float aim = std::atan2(-toTarget.x, toTarget.y) * engine::RAD_TO_DEG;
    // The turn tightens by 0.05 each physics step, so from 0.5 it takes 390 steps to reach 20. The
    // value times the step's seconds is the share of the remaining angle turned: at 0.02 s, 0.5
    // closes 1 percent and 20 closes 40 percent. The clamp keeps a long step from turning past the
    // aim.
    rotationSpeed = std::min(rotationSpeed + ROTATION_SPEED_STEP, maxRotationSpeed);
    const float step = std::clamp(rotationSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    transform().setRotationZ(engine::lerpAngle(transform().rotationZ(), aim, step));
}

void MissileView::detectTriggerEnter(engine::Collider2D& pOther)
{
    if (isDead || !gameObject().activeInHierarchy()) {
        return;
    }
    // Read before any explode(), which clears the launcher and with it the player's bonus.
    const int hit = damage();
    engine::GameObject& other = pOther.gameObject();
    // The shot starts out inside its launcher, so that planet is passed over, as is a view that
    // holds no planet.
    if (auto* planet = other.getComponent<MiniPlanet>();
        planet && planet->planet() && planet->planet() != mLauncherPlanet && planet != initPlanet) {
        Planet* struck = planet->planet();
        // Kept now because explode() forgets the launcher.
        const bool byPlayer = launchedByPlayer();
        planet->takeDamage(hit);
        explode();
        // The hit may have destroyed the planet: its faction is looked up among the living ones.
        SolarSystemView* map = SolarSystemView::Instance;
        Faction* faction = map && planet->planet() == struck ? map->factionOf(*struck) : nullptr;
        if (faction && byPlayer) {
            faction->isAttackByPlayer(hit);
            if (engine::Random::range(0, BUBBLE_CHANCE) == 0) {
                planet->DisplayBubbleFactionIsUnderAttack();
            }
        }
        return;
    }
    if (auto* shot = other.getComponent<MissileView>(); shot && shot != this) {
        // Shots of the same launcher pass through each other. The other one explodes first; should
        // that lead back here, isDead stops a second blast.
        if (!shot->isDead && shot->initPlanet != initPlanet) {
            shot->explode();
            explode();
        }
        return;
    }
    InterestPointView* asteroid = other.getComponent<InterestPointView>();
    // The collider touched may sit on a child of the asteroid's view, so the parent is asked too.
    if (!asteroid && other.transform().parent()) {
        asteroid = other.transform().parent()->gameObject().getComponent<InterestPointView>();
    }
    if (asteroid && asteroid->interestPoint()) {
        asteroid->takeDamage(hit);
        explode();
    }
}

void MissileView::explode()
{
    if (!gameObject().activeInHierarchy() || isDead) {
        return;
    }
    // Set before anything else is called, so that a nested call returns at the check above.
    isDead = true;
    target = nullptr;
    cancelInvoke(EXPLODE_CALL);
    const PrefabSO* names = PrefabSO::current();
    if (names && transform().parent()) {
        // Hung on the shot's parent rather than on the shot, so that the blast stays in view once
        // the shot is despawned.
        engine::GameObject& blast = engine::GameObject::create("MissileExplosion", transform().parent());
        blast.transform().setPosition(transform().position());
        blast.transform().setLocalScale({PICTURE_SCALE, PICTURE_SCALE, 1});
        blast.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = names->projectileExplosionOf(projectileType)})
            .setSortingOrder(14);
        engine::destroy(blast, EXPLOSION_SECONDS);
    }
    // The map lets go of the shot before the pool takes it back and may hand it out again.
    if (SolarSystemView* map = SolarSystemView::Instance) {
        map->RemoveMissile(*this);
    }
    initPlanet = nullptr;
    mLauncherPlanet = nullptr;
    mTargetPlanet = nullptr;
    engine::ObjectPool::despawn(&gameObject());
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(explosionSound(projectileType));
    }
}

void MissileView::release()
{
    // Marked dead first, as in explode(), but the map is not told through RemoveMissile: a caller
    // sees to that itself.
    isDead = true;
    target = nullptr;
    initPlanet = nullptr;
    mLauncherPlanet = nullptr;
    mTargetPlanet = nullptr;
    cancelInvoke(EXPLODE_CALL);
    engine::ObjectPool::despawn(&gameObject());
}

void MissileView::onPlanetDestroyed(Planet& pPlanet)
{
    if (isDead || !gameObject().activeInHierarchy()) {
        return;
    }
    // Compared by planet, since the map object may already have let go of it. A shot that lost its
    // launcher counts as nobody's from then on: it does its base damage and stirs no faction,
    // while the timer set in Init runs on unchanged.
    if (mTargetPlanet == &pPlanet) {
        explode();
    } else if (mLauncherPlanet == &pPlanet) {
        // The launcher's map object goes back to the pool: the shot flies on with nobody behind it.
        mLauncherPlanet = nullptr;
        initPlanet = nullptr;
    }
}

void MissileView::onAsteroidDestroyed(InterestPoint& pPoint)
{
    if (isDead || !gameObject().activeInHierarchy()) {
        return;
    }
    // Gives null for a planet target, so just the shots aimed at this asteroid explode.
    const auto* aimed = dynamic_cast<InterestPointView*>(target);
    if (aimed && aimed->interestPoint() == &pPoint) {
        explode();
    }
}
