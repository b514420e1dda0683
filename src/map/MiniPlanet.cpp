/*
 * Draws one planet on the map with its orbit, range, shield, gauges, weapon icons and speech
 * bubble, and turns taps and hits into calls on the model and the panels. The child objects are
 * built once; init then binds them to a planet and its solar system view, and release unbinds them
 * and hands the object back to a pool for reuse. Between the two the planet and the view are null,
 * which is why most methods test them first. The isVisible flag separates a known planet from an
 * unknown one and steers the shield, gauges and smoke.
 */
#include "map/MiniPlanet.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/BubbleText.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float COLLIDER_SIZE = 1.6f;
// While a planet is being placed: no new planet's centre within this of another's, so that the two never overlap.
constexpr float BUILD_AREA_RADIUS = 2;
constexpr float GAUGE_WIDTH = 1.4f;
constexpr float GAUGE_HEIGHT = 0.14f;
constexpr float BUBBLE_HEIGHT = 1.2f;
constexpr float BUBBLE_CANVAS_SCALE = 0.05f;
constexpr float WEAPON_SPACING = 0.4f;
constexpr float WEAPON_Y = -1.05f;
constexpr float EXPLOSION_SECONDS = 10;
constexpr float CAMERA_PUNCH_SECONDS = 0.2f;
constexpr float DESTROYED_CAMERA_DECAL = -0.35f;
constexpr float DESTROYED_CAMERA_SPEED = 5;
const engine::Color ORBIT_SELECTED{1, 1, 1, 0.5f};
const engine::Color ORBIT_NORMAL{1, 1, 1, 0.04f};

// May be null, so callers test it and then leave the sprites as they are.
const PrefabSO* art()
{
    return PrefabSO::current();
}

// The sorting orders stack the parts: the orbit at -20 and the range at -15 lie below, then come
// the circle at 4, planet 5, shadow 6, shield 7, weapons 8, gauges 9 and 10, and the level-up
// burst at 11. A new part needs a value that fits between these.
engine::SpriteRenderer& spriteChild(engine::GameObject& pParent, const char* pName, int pOrder, engine::Vec3 pAt = {})
{
    engine::GameObject& child = engine::GameObject::create(pName, &pParent.transform());
    child.transform().setLocalPosition(pAt);
    auto& renderer = child.addComponent<engine::SpriteRenderer>();
    renderer.setSortingOrder(pOrder);
    return renderer;
}

void show(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

bool shown(const engine::Component* pPart)
{
    // Reads the part's own switch; a missing part counts as hidden.
    return pPart && pPart->gameObject().activeSelf();
}

// A bar of GAUGE_WIDTH: its fill grows from the left.
engine::Transform& gauge(engine::GameObject& pGroup, const char* pName, float pY, const std::string& pFill,
                         const std::string& pBack)
{
    engine::SpriteRenderer& back = spriteChild(pGroup, pName, 9, {0, pY, 0});
    back.setSprite(engine::Sprite{.name = pBack});
    // The back carries the bar's size, so the pivot and the fill beneath it work in units of the
    // whole bar.
    back.transform().setLocalScale({GAUGE_WIDTH, GAUGE_HEIGHT, 1});
    engine::GameObject& pivot = engine::GameObject::create("Fill", &back.transform());
    // The pivot sits on the left edge and the bar half a unit to its right, so scaling the pivot
    // moves only the right end. For a sprite one unit wide, a fill of 0.4 spans -0.5 to -0.1. The
    // pivot is returned because it is what setFill scales.
    pivot.transform().setLocalPosition({-0.5f, 0, 0});
    engine::SpriteRenderer& fill = spriteChild(pivot, "Bar", 10, {0.5f, 0, 0});
    fill.setSprite(engine::Sprite{.name = pFill});
    return pivot.transform();
}

// Expects a fill from 0 to 1, as gaugeFill gives it, and ignores a missing gauge.
void setFill(engine::Transform* pGauge, float pFill)
{
    if (pGauge) {
        // The bar hangs from its left edge: half a bar to the right of the pivot, scaled with it.
        pGauge->setLocalScale({pFill, 1, 1});
    }
}

}  // namespace

// Adds the view and its children once. Without a PrefabSO the two gauges and the level-up burst
// are never made and their pointers stay null, so code that uses them has to test them.
void MiniPlanet::build(engine::GameObject& pObject)
{
    const PrefabSO* names = art();
    auto& view = pObject.addComponent<MiniPlanet>();
    engine::GameObject& orbit = engine::GameObject::create("Orbit", &pObject.transform());
    view.orbitLine = &orbit.addComponent<engine::LineRenderer>();
    // The orbit's points are computed around the sun in world coordinates, so they must not be
    // shifted by the planet's own transform.
    view.orbitLine->setUseWorldSpace(true);
    view.orbitLine->setWidth(0.05f, 0.05f);
    view.orbitLine->setColors(ORBIT_NORMAL, ORBIT_NORMAL);
    view.orbitLine->setSortingOrder(-20);
    engine::SpriteRenderer& range = spriteChild(pObject, "Range", -15);
    if (names) {
        range.setSprite(engine::Sprite{.name = names->mapRange});
    }
    view.rangeTransform = &range.transform();
    view.circleSpriteRenderer = &spriteChild(pObject, "Circle", 4);
    view.planetSpriteRenderer = &spriteChild(pObject, "Sprite", 5);
    view.shadowSprite = &spriteChild(pObject, "Shadow", 6);
    view.shieldSpriteRenderer = &spriteChild(pObject, "Shield", 7);
    for (std::size_t i = 0; i < view.weaponSprites.size(); ++i) {
        // Centres the row under the planet: for i of 0, 1 and 2 the icons stand at x = -0.4, 0 and
        // 0.4.
        const float x = (static_cast<float>(i) - 1) * WEAPON_SPACING;
        view.weaponSprites[i] = &spriteChild(pObject, "Weapon", 8, {x, WEAPON_Y, 0});
    }
    engine::GameObject& gauges = engine::GameObject::create("Gauges", &pObject.transform());
    gauges.transform().setLocalPosition({0, 1.05f, 0});
    view.gaugeGroup = &gauges;
    if (names) {
        view.lifeGauge = &gauge(gauges, "Life", 0, names->mapGaugeLife, names->gaugeBack);
        // Placed 0.21 above the life gauge, which leaves a gap of 0.07 between bars 0.14 high.
        view.shieldGauge = &gauge(gauges, "ShieldGauge", GAUGE_HEIGHT * 1.5f, names->mapGaugeShield, names->gaugeBack);
        engine::SpriteRenderer& burst = spriteChild(pObject, "LevelUp", 11);
        burst.setSprite(engine::Sprite{.name = names->levelUpSparkle});
        view.levelUpParticle = &burst.gameObject();
        view.levelUpParticle->setActive(false);
    }
    // A faction's word is read at the map's zoom: a canvas as large on screen as the planet screen's bubbles.
    view.bubbleText = &BubbleText::create(pObject.transform(), BUBBLE_HEIGHT, BUBBLE_CANVAS_SCALE);
    view.bubbleText->showText(true);
    auto& collider = pObject.addComponent<engine::BoxCollider2D>();
    collider.setSize({COLLIDER_SIZE, COLLIDER_SIZE});
    collider.setSensor(true);
    engine::GameObject& area = engine::GameObject::create("BuildArea", &pObject.transform());
    auto& areaCollider = area.addComponent<engine::CircleCollider2D>();
    areaCollider.setRadius(BUILD_AREA_RADIUS);
    areaCollider.setSensor(true);
    view.collisionSpriteForBuildMode = &area;
    // Off until update finds the solar system view placing a new planet.
    area.setActive(false);
}

Faction* MiniPlanet::ownerOf(const Planet& pPlanet) const
{
    // Null when the view is unbound or knows no faction for the planet, which callers take as not
    // owned by a faction.
    return parentSolarSystemView ? parentSolarSystemView->factionOf(pPlanet) : nullptr;
}

void MiniPlanet::start()
{
    // Read once, before any hit; takeDamage puts the object back to this scale.
    initScale = transform().localScale().x;
}

void MiniPlanet::onEnable()
{
    if (bubbleText) {
        // A reused object would otherwise come back with the words of its last use.
        bubbleText->gameObject().setActive(false);
    }
}

void MiniPlanet::onDisable()
{
    // The smoke puffs come from their own pool and must go back there, not stay attached to a
    // disabled planet.
    DespawnGameObjects();
}

void MiniPlanet::update()
{
    if (collisionSpriteForBuildMode) {
        const bool placing =
            parentSolarSystemView && parentSolarSystemView->State() == SolarSystemView::STATE::CREATE_PLANET;
        // Switches on a change alone, so the object is not set again every frame.
        if (collisionSpriteForBuildMode->activeSelf() != placing) {
            collisionSpriteForBuildMode->setActive(placing);
        }
    }
    const GameManager* controller = GameManager::Instance;
    if (mPlanet && controller && controller->mustUpdatePlanetRange && rangeTransform && GameInfo::Instance() &&
        GameInfo::Instance()->isColonized(*mPlanet)) {
        // Each frame covers the share RANGE_EASE of what is left, so the growth slows towards the
        // target that Display has set. With an ease of 0.1, a range of 4 heading for 8 goes to
        // 4.4, then 4.76.
        const float scale = engine::lerp(rangeTransform->localScale().x, scaleRangeTarget, RANGE_EASE);
        rangeTransform->setLocalScale({scale, scale, 1});
    }
    if (planetSpriteRenderer) {
        engine::Transform& turning = planetSpriteRenderer->transform();
        // Scaled by the frame time, so the speed does not depend on the frame rate. Only the
        // planet's sprite turns; the shadow and shield are its siblings and keep facing the sun.
        turning.setLocalRotationZ(turning.localRotationZ() + SPIN_DEGREES * engine::Time::deltaTime());
    }
}

// The object must already stand at its place on the map, because the orbit's radius and the
// shadow's angle are both taken from its position here.
void MiniPlanet::init(SolarSystemView& pParentSolarSystemView, Planet& pPlanet, bool pIsVisible, bool /*pIsLanding*/)
{
    mPlanet = &pPlanet;
    parentSolarSystemView = &pParentSolarSystemView;
    lineForAttack = nullptr;
    // Returns the smoke that belonged to the planet shown before.
    DespawnGameObjects();
    CreateOrbitLine();
    const PrefabSO* names = art();
    if (planetSpriteRenderer) {
        // A reused object still has the angle its last planet had turned to.
        planetSpriteRenderer->transform().setLocalRotationZ(0);
        if (names) {
            planetSpriteRenderer->setSprite(engine::Sprite{.name = names->miniPlanetOf(pPlanet.miniPlanetGraphType)});
        }
    }
    if (shadowSprite && names) {
        shadowSprite->setSprite(engine::Sprite{.name = names->miniPlanetShadowOf(pPlanet.miniPlanetGraphType)});
    }
    // The lit side faces the sun: local up points at the sun's centre.
    const engine::Vec3 sun = parentSolarSystemView->sunPosition();
    const engine::Vec3 at = transform().position();
    // The arctangent measures the sun's direction from the x axis, while a sprite's up is the y
    // axis, hence the 90 degrees taken off. With the sun straight to the left the direction is
    // 180, and a turn of 90 points the sprite's up to the left.
    const float toSun = std::atan2(sun.y - at.y, sun.x - at.x) * 180 / std::numbers::pi_v<float> - 90;
    for (engine::SpriteRenderer* part : {shadowSprite, shieldSpriteRenderer}) {
        if (part) {
            part->transform().setRotationZ(toSun);
        }
    }
    const GameInfo* game = GameInfo::Instance();
    const bool colonised = game && game->isColonized(pPlanet);
    if (circleSpriteRenderer && names) {
        const Faction* owner = pIsVisible ? nullptr : ownerOf(pPlanet);
        const bool faction = owner != nullptr;
        circleSpriteRenderer->setSprite(
            engine::Sprite{.name = faction ? names->circleOfFaction(owner->factionIndex) : names->circlePlayer});
        show(circleSpriteRenderer, faction || colonised);
    }
    if (pIsVisible) {
        setDisplayVisible();
        dipslayWeaponIcons(true);
        // Must follow setDisplayVisible, which sets the two visibility flags that the smoke
        // depends on.
        DisplayVolcanoGFX();
    } else {
        dipslayWeaponIcons(false);
    }
    UpdateLifeAndShieldView();
}

void MiniPlanet::CreateOrbitLine()
{
    if (!orbitLine || !parentSolarSystemView) {
        return;
    }
    const engine::Vec3 centre = parentSolarSystemView->sunPosition();
    const engine::Vec3 at = transform().position();
    const engine::Vec3 between{at.x - centre.x, at.y - centre.y, at.z - centre.z};
    // The orbit is a circle through the planet itself, so its radius is the present distance to
    // the sun.
    const float radius = between.length();
    std::vector<engine::Vec3> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    // Runs up to and including segments, so the last point falls on the first and closes the ring.
    // With 4 segments there are 5 points, at 0, 90, 180, 270 and 360 degrees from the start angle.
    for (int i = 0; i <= segments; ++i) {
        const float degrees = ORBIT_START_DEGREES + static_cast<float>(i) * 360.f / static_cast<float>(segments);
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        // Sine for x and cosine for y put angle 0 at the top of the ring and run clockwise.
        points.push_back({centre.x + radius * std::sin(angle), centre.y + radius * std::cos(angle), centre.z});
    }
    orbitLine->setPositions(std::move(points));
}

void MiniPlanet::setShieldPicture()
{
    if (!shieldSpriteRenderer || !mPlanet) {
        return;
    }
    if (const PrefabSO* names = art()) {
        shieldSpriteRenderer->setSprite(engine::Sprite{.name = names->mapShield});
    }
    // A shield worn down to 0 still shows its picture as long as the planet has a maximum above 0.
    show(shieldSpriteRenderer, isVisible && (mPlanet->ShieldValue() > 0 || mPlanet->MaxShieldValue() > 0));
}

void MiniPlanet::setDisplayVisible()
{
    if (!mPlanet) {
        return;
    }
    // Set first, because setShieldPicture and UpdateLifeAndShieldView below both read it.
    isVisible = true;
    if (const PrefabSO* names = art(); names && planetSpriteRenderer) {
        planetSpriteRenderer->setSprite(engine::Sprite{.name = names->miniPlanetOf(mPlanet->miniPlanetGraphType)});
    }
    // Also recorded in the model, where DisplayVolcanoGFX looks for it besides this view's own
    // flag.
    mPlanet->isVisibleByPlayer = true;
    show(shadowSprite, true);
    const GameInfo* game = GameInfo::Instance();
    show(circleSpriteRenderer, ownerOf(*mPlanet) || (game && game->isColonized(*mPlanet)));
    setShieldPicture();
    dipslayWeaponIcons(true);
    UpdateLifeAndShieldView();
}

void MiniPlanet::setDisplayInvisible()
{
    isVisible = false;
    if (const PrefabSO* names = art(); names && planetSpriteRenderer) {
        // The common picture for unknown planets replaces the planet's own, so its type cannot be
        // read from the map.
        planetSpriteRenderer->setSprite(engine::Sprite{.name = names->unknownPlanet});
    }
    show(shadowSprite, false);
    show(circleSpriteRenderer, false);
    show(shieldSpriteRenderer, false);
    dipslayWeaponIcons(false);
    if (rangeTransform) {
        rangeTransform->gameObject().setActive(false);
    }
    if (bubbleText) {
        bubbleText->gameObject().setActive(false);
    }
    DespawnGameObjects();
    // The gauges are decided again instead of simply hidden, since a faction's planet keeps them
    // during an attack even while unknown.
    UpdateLifeAndShieldView();
}

void MiniPlanet::Display()
{
    // The range starts hidden, and the branches below show it again for a colony or an ally's
    // planet.
    if (rangeTransform) {
        rangeTransform->gameObject().setActive(false);
    }
    if (!mPlanet || mPlanet->isDead()) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    const GameInfo* game = GameInfo::Instance();
    if (!game || !game->isColonized(*mPlanet)) {
        // Any planet that is not a colony comes here; without an owning faction nothing more
        // happens and the range stays hidden.
        UpdateFactionRange();
        return;
    }
    const GameManager* controller = GameManager::Instance;
    if (controller && controller->mustUpdatePlanetRange) {
        // Starts from the range before the change and leaves the new one as a target, which update
        // then eases towards. Setting the new range at once would skip the growth.
        displayRange(mPlanet->getPreviousRangeWithBonnus() * Constants::ASTRONOMIC_UNIT_TO_SCREEN);
        scaleRangeTarget = mPlanet->getRangeWithBonnus() * Constants::ASTRONOMIC_UNIT_TO_SCREEN;
        DisplayLevelUpFX();
    } else {
        displayCurrentRange();
    }
}

void MiniPlanet::displayRange(float pScale)
{
    if (rangeTransform) {
        rangeTransform->gameObject().setActive(true);
        rangeTransform->setLocalScale({pScale, pScale, 1});
    }
}

// Jumps straight to the present range, with no easing.
void MiniPlanet::displayCurrentRange()
{
    if (mPlanet) {
        displayRange(mPlanet->getRangeWithBonnus() * Constants::ASTRONOMIC_UNIT_TO_SCREEN);
    }
}

void MiniPlanet::displayFactionRange(int pLevel)
{
    if (mPlanet) {
        displayRange(mPlanet->getFactionRange(pLevel) * Constants::ASTRONOMIC_UNIT_TO_SCREEN);
    }
}

void MiniPlanet::DisplayLevelUpFX()
{
    if (levelUpParticle) {
        levelUpParticle->setActive(true);
        // Ends a burst still running, whose scaling and closing callback would otherwise disturb
        // the new one.
        engine::Tweens::killAll(*levelUpParticle);
        levelUpParticle->transform().setLocalScale({0.2f, 0.2f, 1});
        // The callback captures the burst object and not the view, so it touches nothing of the
        // view when it ends.
        engine::Tweens::scaleTo(*levelUpParticle, {2, 2, 1}, 1).onComplete([burst = levelUpParticle] {
            burst->setActive(false);
        });
    }
}

void MiniPlanet::UpdateFactionRange()
{
    const Faction* owner = mPlanet ? ownerOf(*mPlanet) : nullptr;
    if (!owner) {
        return;
    }
    const Faction& faction = *owner;
    // Only an ally's range is shown. For any other relationship it is hidden, in case it was on
    // from earlier.
    if (faction.getRelationship() != Faction::RELATIONSHIP::ALLY) {
        if (rangeTransform) {
            rangeTransform->gameObject().setActive(false);
        }
        return;
    }
    // Being allied reveals the planet: this marks it visible in the view and in the model, not
    // just its range.
    setDisplayVisible();
    displayFactionRange(faction.level);
}

bool MiniPlanet::gaugesShown() const
{
    return gaugeGroup && gaugeGroup->activeSelf();
}

void MiniPlanet::UpdateLifeAndShieldView()
{
    if (!gaugeGroup) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    const bool selected = parentSolarSystemView && parentSolarSystemView->isCurrentPlanet(*this);
    // Needs an owning faction, so during an attack the player's own colonies fall under the second
    // condition below.
    const bool atWar = parentSolarSystemView && parentSolarSystemView->State() == SolarSystemView::STATE::ATTACK &&
                       mPlanet && ownerOf(*mPlanet);
    const bool colonised = mPlanet && game && game->isColonized(*mPlanet);
    // An unknown planet shows nothing of itself but a faction's gauges at war.
    const bool shownNow = mPlanet && (atWar || (isVisible && (selected || colonised)));
    gaugeGroup->setActive(shownNow);
    if (shownNow) {
        setFill(lifeGauge, lifeFill());
        setFill(shieldGauge, shieldFill());
    }
}

// A maximum of 0 or less gives an empty bar, which also avoids the division. Otherwise 30 of 120
// gives 0.25, 150 of 120 is held to 1, and a negative value to 0.
float MiniPlanet::gaugeFill(int pValue, int pMaximum)
{
    if (pMaximum <= 0) {
        return 0;
    }
    return std::clamp(static_cast<float>(pValue) / static_cast<float>(pMaximum), 0.f, 1.f);
}

float MiniPlanet::lifeFill() const
{
    // The bar is measured against the planet's initLife.
    return mPlanet ? gaugeFill(mPlanet->Life(), mPlanet->initLife) : 0;
}

float MiniPlanet::shieldFill() const
{
    return mPlanet ? gaugeFill(mPlanet->ShieldValue(), mPlanet->MaxShieldValue()) : 0;
}

// Shows or hides the whole row. When showing, it also refreshes each picture, so a call with true
// brings the icons in line with the planet's present structures.
void MiniPlanet::dipslayWeaponIcons(bool pValue)
{
    for (engine::SpriteRenderer* icon : weaponSprites) {
        show(icon, pValue);
    }
    if (!pValue) {
        return;
    }
    // The order matches the sprites from left to right: canon, missile, laser.
    static constexpr Constants::STRUCTURE_NAMES WEAPONS[] = {
        Constants::STRUCTURE_NAMES::CANON, Constants::STRUCTURE_NAMES::MISSILE, Constants::STRUCTURE_NAMES::LASER};
    for (std::size_t i = 0; i < std::size(WEAPONS) && i < weaponSprites.size(); ++i) {
        if (weaponSprites[i]) {
            displayWeaponIcon(WEAPONS[i], *weaponSprites[i]);
        }
    }
}

void MiniPlanet::displayWeaponIcon(Constants::STRUCTURE_NAMES pName, engine::SpriteRenderer& pIcon)
{
    const PrefabSO* names = art();
    if (!names || !mPlanet) {
        return;
    }
    // One structure of the kind is enough to light the icon; further ones change nothing.
    pIcon.setSprite(
        engine::Sprite{.name = mPlanet->getNumberOfStructure(pName) > 0 ? names->weaponOn : names->weaponOff});
}

void MiniPlanet::DisplayVolcanoGFX()
{
    // Clears the former puffs first, so that repeated calls rebuild the smoke instead of doubling
    // it.
    DespawnGameObjects();
    if (!mPlanet || !mPlanet->isVisibleByPlayer || !isVisible || !planetSpriteRenderer) {
        return;
    }
    const PrefabSO* names = art();
    const std::string smoke = names ? names->gfxOf(Constants::GFX_TYPE::VOLCANIC) : "";
    if (smoke.empty()) {
        return;
    }
    for (std::size_t i = 0; i < mPlanet->slots.size(); ++i) {
        if (mPlanet->slots[i]->ground_type != Constants::GROUND_TYPE::VOLCANIC) {
            continue;
        }
        engine::GameObject* puff = engine::ObjectPool::spawn(smoke);
        if (!puff) {
            // Stops at the first puff the pool cannot give; those already placed stay in the list
            // and are returned with it.
            return;
        }
        // Each slot takes a 24th of a turn, clockwise from the top: slot 6 gives 90 degrees, so
        // its puff lies at the right edge.
        const float angle = static_cast<float>(i) / 24.f * 2 * std::numbers::pi_v<float>;
        // Hung on the turning sprite and not on the planet object, so the smoke moves round with
        // the ground it rises from.
        puff->transform().setParent(&planetSpriteRenderer->transform(), false);
        puff->transform().setLocalPosition({SMOKE_RADIUS * std::sin(angle), SMOKE_RADIUS * std::cos(angle), 0});
        listOfGameObjectsToDespawn.push_back(puff);
    }
}

void MiniPlanet::DespawnGameObjects()
{
    for (engine::GameObject* object : listOfGameObjectsToDespawn) {
        engine::ObjectPool::despawn(object);
    }
    // Emptied so that a second call cannot return the same puff twice.
    listOfGameObjectsToDespawn.clear();
}

void MiniPlanet::Select()
{
    if (orbitLine) {
        // The orbit lights up before the tests below, so this happens even without a living
        // planet.
        orbitLine->setColors(ORBIT_SELECTED, ORBIT_SELECTED);
    }
    if (!mPlanet || mPlanet->isDead()) {
        return;
    }
    // Asks the view whether this planet is the current one, so the view must have made it current
    // beforehand for a faction's gauges to appear.
    UpdateLifeAndShieldView();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::SELECT_GROUND);
    }
    // A planet not yet initialised is set up on its first selection.
    if (!mPlanet->isInitialised) {
        mPlanet->init();
    }
    const GameInfo* game = GameInfo::Instance();
    if (const Faction* owner = ownerOf(*mPlanet)) {
        // A faction's planet greets according to its relationship. The player's own colony answers
        // in the next branch with its chief's name, except in the STARSHIP state.
        say(getHelloMessage(*owner));
    } else if (game && game->isColonized(*mPlanet) && parentSolarSystemView &&
               parentSolarSystemView->State() != SolarSystemView::STATE::STARSHIP && bubbleText) {
        const auto& texts = LocalisationDatabase::Instance();
        const std::string chief = texts.getString(LocalisationKeys::factionChief(game->playerFaction));
        bubbleText->gameObject().setActive(true);
        bubbleText->DisplayFactionText(TextUtilsPG::replaceText(texts.getString("yes_sir"), {chief}),
                                       game->playerFaction);
    }
}

void MiniPlanet::Deselect()
{
    if (orbitLine) {
        orbitLine->setColors(ORBIT_NORMAL, ORBIT_NORMAL);
    }
    if (gaugeGroup) {
        // Switched off outright, for a colony too, until UpdateLifeAndShieldView next decides.
        gaugeGroup->setActive(false);
    }
}

void MiniPlanet::takeDamage(int pDamage)
{
    // A planet already destroyed takes no more hits: its kill came once.
    if (!mPlanet || mPlanet->isDead()) {
        return;
    }
    // Held as a reference of its own, since mPlanet may be null or another planet once the damage
    // has been dealt.
    Planet& planet = *mPlanet;
    // The planet-destroyed event may take this view's planet away.
    planet.takeDamage(pDamage);
    engine::Tweens::kill(gameObject(), engine::TweenKind::PunchPosition);
    const engine::Vec3 scale = transform().localScale();
    transform().setLocalScale({initScale, initScale, scale.z});
    if (MainCamera::Instance) {
        engine::Tweens::punchPosition(MainCamera::Instance->gameObject(), {-0.1f, -0.1f, 0}, CAMERA_PUNCH_SECONDS);
    }
    // If the hit destroyed the planet, release may already have cleared this view and pooled its
    // object. Nothing below may then draw on it.
    if (mPlanet != &planet || planet.isDead()) {
        return;
    }
    setShieldPicture();
    // The panel and its banner describe the current planet, so a hit on any other must not
    // overwrite them.
    if (parentSolarSystemView && parentSolarSystemView->isCurrentPlanet(*this)) {
        if (SolarSystemUI* panel = SolarSystemUI::Instance) {
            panel->UpdateLifeAndShield(planet);
            if (SolarSystemTopUI* banner = panel->topUI) {
                const GameInfo* game = GameInfo::Instance();
                if (game && game->isColonized(planet)) {
                    banner->DisplayPlayer();
                } else if (Faction* owner = ownerOf(planet)) {
                    banner->DisplayFaction(*owner);
                }
            }
        }
    }
    UpdateLifeAndShieldView();
    if (isVisible) {
        // The smoke is rebuilt from the slots as they stand after the hit.
        DisplayVolcanoGFX();
    }
}

void MiniPlanet::onPlanetDestroyed()
{
    if (parentSolarSystemView) {
        // Comes before release, which drops the view that moves the camera.
        parentSolarSystemView->MoveCameraTo(transform().position(), DESTROYED_CAMERA_DECAL, DESTROYED_CAMERA_SPEED);
    }
    const PrefabSO* names = art();
    if (names && transform().parent()) {
        // The blast hangs on the parent and not on this object, because this object goes back to
        // the pool at the end of the method while the blast has to outlive it.
        engine::GameObject& blast = engine::GameObject::create("PlanetExplosion", transform().parent());
        blast.transform().setPosition(transform().position());
        blast.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = names->planetExplosion}).setSortingOrder(12);
        engine::Tweens::scaleTo(blast, {3, 3, 1}, 0.6f);
        engine::destroy(blast, EXPLOSION_SECONDS);
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::PLANET_EXPLOSION);
    }
    // Last, because everything above still needs the planet's position, its parent or the view.
    release();
}

// The counterpart of init. The references are cleared before the object is handed back, so the
// pool holds no view that still points to a planet, and this view is not touched after that.
void MiniPlanet::release()
{
    DespawnGameObjects();
    mPlanet = nullptr;
    lineForAttack = nullptr;
    parentSolarSystemView = nullptr;
    engine::ObjectPool::despawn(&gameObject());
}

// Speaks only for a planet that a faction owns and does nothing otherwise, so the bubble methods
// below can be called without checking the owner. The bubble's object is switched on before the
// text is given to it.
void MiniPlanet::say(const std::string& pText)
{
    const Faction* owner = mPlanet ? ownerOf(*mPlanet) : nullptr;
    if (!owner || !bubbleText) {
        return;
    }
    bubbleText->gameObject().setActive(true);
    bubbleText->DisplayFactionText(pText, owner->civType);
}

// Takes a localisation key, not the text to show.
void MiniPlanet::DisplayThanks(const std::string& pString)
{
    say(LocalisationDatabase::Instance().getString(pString));
}

void MiniPlanet::DisplayBubbleFactionWillBeUnderAttack()
{
    say(LocalisationDatabase::Instance().getString("select_faction_for_attack"));
}

void MiniPlanet::DisplayBubbleFactionIsUnderAttack()
{
    const int cry = engine::Random::range(0, LocalisationKeys::UNDER_ATTACK_CRIES);
    say(LocalisationDatabase::Instance().getString(LocalisationKeys::underAttackCry(cry)));
}

void MiniPlanet::DisplayBubbleFactionWhat()
{
    // Passed as it is, since a question mark needs no translation.
    say("?");
}

void MiniPlanet::DisplayBubbleFactionBadReaction()
{
    say(LocalisationDatabase::Instance().getString("faction_bad"));
}

std::string MiniPlanet::getHelloMessage(const Faction& pFaction)
{
    // The key is put together at run time: a relationship named ALLY would look up HELLO_ALLY. A
    // new relationship therefore needs a text under its own key.
    return LocalisationDatabase::Instance().getString(std::string("HELLO_") +
                                                      Faction::relationshipName(pFaction.getRelationship()));
}

void MiniPlanet::onPointerUpAsButton()
{
    if (!parentSolarSystemView || !mPlanet) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    const bool colonised = game && game->isColonized(*mPlanet);
    const ControleManager* control = ControleManager::Instance;
    // Taps on the map are ignored while a popup is open.
    if (control && control->ControlState() == ControleManager::CONTROL_STATE::DURING_POPUP) {
        return;
    }
    // At war, a tap on an armed colony opens its own weapon buttons beside it.
    if (parentSolarSystemView->State() == SolarSystemView::STATE::ATTACK) {
        // A set lineForAttack is what marks the colony as armed here.
        if (colonised && lineForAttack && SolarSystemUI::Instance) {
            SolarSystemUI::Instance->selectAttackerPlanet(*this);
        }
        // Leaves for every tap during an attack, so the selected planet cannot change in the
        // middle of one.
        return;
    }
    // An unknown planet cannot be selected unless it is the player's own colony.
    if (isVisible || colonised) {
        parentSolarSystemView->Select(*this);
    }
}

bool MiniPlanet::rangeShown() const
{
    return rangeTransform && rangeTransform->gameObject().activeSelf();
}

float MiniPlanet::rangeScale() const
{
    // Gives the last scale even while the range is hidden, so rangeShown has to be asked as well.
    // Without a range it is 0.
    return rangeTransform ? rangeTransform->localScale().x : 0;
}

bool MiniPlanet::shieldShown() const
{
    return shown(shieldSpriteRenderer);
}

bool MiniPlanet::shadowShown() const
{
    return shown(shadowSprite);
}

bool MiniPlanet::circleShown() const
{
    return shown(circleSpriteRenderer);
}

const std::string& MiniPlanet::spriteName() const
{
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    return planetSpriteRenderer ? planetSpriteRenderer->sprite().name : none;
}
