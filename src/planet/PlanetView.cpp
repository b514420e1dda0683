/*
 * Shows one planet as a ring of pooled slot views around a turning body, and ties the pace of the
 * game to the spin. init binds a planet, builds the ring if there is none and redoes clouds and
 * gusts; teardown returns the views to the pool when the planet is hidden or replaced. A drag runs
 * from press through followFinger to releaseBody. Its turns and the spin of update add up in
 * mTurned, from which update derives the time scale. Resource blocks and crates are tracked, so
 * that clearAtmosphere can gather them in.
 */
#include "planet/PlanetView.h"

#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/CircleMessage.h"
#include "hud/SlotMenu.h"
#include "hud/UIManager.h"
#include "model/Civ.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/BonusResourceToCollect.h"
#include "planet/BubbleText.h"
#include "planet/CivView.h"
#include "planet/CloudView.h"
#include "planet/ControleManager.h"
#include "planet/GravityObject.h"
#include "planet/MainCamera.h"
#include "planet/PointerWorld.h"
#include "planet/ResourceBloc.h"
#include "planet/SlotView.h"
#include "planet/SpaceShipView.h"
#include "planet/WindView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

using STATE = ControleManager::CONTROL_STATE;

// A turn per frame beyond this is read as going the short way round.
constexpr float HALF_TURN = 180;
// The share of the gap to the base speed closed at each update: with a base of 4, a spin of 14
// falls to 13.9 after one frame. It counts frames, not seconds.
constexpr float EASE_BACK = 0.01f;
constexpr float DRAG_SMOOTHING = 0.05f;
// A tenth of the difference between the finger's speed and the base goes into the spin aimed for,
// and DRAG_SMOOTHING moves the spin a twentieth of the way there at each drag event.
constexpr float DRAG_SHARE = 10;
constexpr float LEVEL_UP_DEZOOM_DELAY = 0.5f;
constexpr float LEVEL_UP_DEZOOM_DAMPER = 2;

// Brings an angle to the same direction above -180 and up to 180: 350 gives -10, -190 gives 170,
// and -180 itself gives 180. std::fmod keeps the sign of its input, so both sides need a
// correction.
float wrapHalfTurn(float pDegrees)
{
    float wrapped = std::fmod(pDegrees, 360.f);
    if (wrapped > HALF_TURN) {
        wrapped -= 360;
    } else if (wrapped <= -HALF_TURN) {
        wrapped += 360;
    }
    return wrapped;
}

// Null when the table names no template, when the pool gives no object or when the object lacks
// the View component; callers check for it before use.
template <class View>
View* spawnView(const std::string& pTemplate, engine::Transform* pParent)
{
    if (pTemplate.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::ObjectPool::spawn(pTemplate);
    if (!object) {
        return nullptr;
    }
    object->transform().setParent(pParent, false);
    return object->getComponent<View>();
}

// Tweens are stopped first, so that none goes on moving an object that waits in the pool or
// already serves again.
void despawnView(engine::Component& pView)
{
    engine::Tweens::killAll(pView.gameObject());
    // A pooled view must not come back inside another (a civ inside the slot it worked).
    pView.transform().setParent(nullptr, false);
    engine::ObjectPool::despawn(&pView.gameObject());
}

}  // namespace

// Degrees per second, as update multiplies it by the frame time. A missing hub or a constant that
// is not positive falls back to 4, so dividing by the base speed has a positive divisor.
float PlanetView::baseSpeed()
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub && hub->constantsSo->PLANET_ROTATION_SPEED > 0 ? hub->constantsSo->PLANET_ROTATION_SPEED : 4.f;
}

// Degrees per second from the degrees turned in one frame: 2 in 0.02 s give 100. There is no value
// for a frame without time, or for a planet that stood still or turned counter-clockwise; the
// negated comparisons also turn away NaN.
std::optional<float> PlanetView::clockwiseRate(float pTurnedClockwise, float pFrameTime)
{
    if (!(pFrameTime > 0) || !(pTurnedClockwise > 0)) {
        return std::nullopt;
    }
    return pTurnedClockwise / pFrameTime;
}

// The spin as a multiple of its base speed, capped at MAX_GAME_SPEED: at a base of 4, a rate of 10
// gives 2.5 if the cap allows it, and a rate of 3 gives 1. A slow or backward turn therefore does
// not slow the game.
float PlanetView::gameSpeed(std::optional<float> pRate, float pBaseSpeed)
{
    if (!pRate || *pRate == 0 || !(pBaseSpeed > 0)) {
        return 1;
    }
    const float ratio = *pRate / pBaseSpeed;
    return ratio >= 1 ? std::min(ratio, MAX_GAME_SPEED) : 1.f;
}

void PlanetView::awake()
{
    Instance = this;
}

void PlanetView::start()
{
    Instance = this;
}

// Cleared only if it still points here: when a later view has taken the place, its pointer must
// survive the end of this one.
void PlanetView::onDestroy()
{
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Hiding the planet empties the view; mHasRing is then false, so the next init builds the ring
// afresh.
void PlanetView::onDisable()
{
    teardown();
}

// Null stands for no ring or an index outside it, which callers take as nothing to show.
SlotView* PlanetView::slotViewAt(int pIndex) const
{
    if (!mHasRing || pIndex < 0 || pIndex >= static_cast<int>(arrayOfSlots.size())) {
        return nullptr;
    }
    return arrayOfSlots[static_cast<std::size_t>(pIndex)];
}

// May be called again for the planet already shown: a standing ring is kept, while the halo,
// clouds and gusts are redone. myPlanet is set before buildRing and checkClouds, which both read
// it.
void PlanetView::init(Planet& pPlanet)
{
    Instance = this;
    // Shown straight after another planet (a ship's arrival), the ring of the one before must not stay.
    if (mHasRing && myPlanet != &pPlanet) {
        teardown();
    }
    myPlanet = &pPlanet;
    if (!pPlanet.isInitialised) {
        pPlanet.init();
    }
    if (!mHasRing) {
        buildRing();
    }
    rotationSpeed = baseSpeed();
    const PrefabSO* table = PrefabSO::current();
    if (atmosphereSprite && table) {
        engine::Sprite halo = atmosphereSprite->sprite();
        halo.name = table->atmosphereOf(pPlanet.graphicalPreset);
        atmosphereSprite->setSprite(halo);
    }
    // Comes before checkClouds, which counts the clouds still listed: old ones would pass as
    // already there instead of being spawned for the planet's present cycle.
    clearAtmosphere();
    checkClouds();
    engine::Transform* outside = transform().parent();
    // One gust per 4 of wind speed, rounded down: 3 gives none and 10 gives 2, as far as MAX_GUSTS
    // allows.
    const int gusts = std::clamp(pPlanet.windSpeed / 4, 0, MAX_GUSTS);
    for (int gust = 0; table && gust < gusts; ++gust) {
        if (WindView* wind = spawnView<WindView>(table->windView, outside)) {
            wind->init(pPlanet.windSpeed);
            listOfWind.push_back(wind);
        }
    }
    pPlanet.UpdateMainResources();
}

// Without a planet or a prefab table it leaves mHasRing false, so a later init tries again.
void PlanetView::buildRing()
{
    const PrefabSO* table = PrefabSO::current();
    if (!myPlanet || !table) {
        return;
    }
    // The smaller of the two counts keeps the index below within slots.
    const int count = std::min(myPlanet->size, static_cast<int>(myPlanet->slots.size()));
    const engine::Vec3 centre = transform().position();
    engine::Transform* body = planetTransform ? planetTransform : &transform();
    arrayOfSlots.clear();
    for (int i = 0; i < count; ++i) {
        // Sine for x and cosine for y put slot 0 at the top and the others clockwise from it: of 4
        // slots, slot 1 lies at 90 degrees, on the right. The cast to double keeps i / count from
        // being cut to 0.
        const double angle = static_cast<double>(i) / count * 2 * std::numbers::pi;
        const engine::Vec3 at{centre.x + static_cast<float>(std::sin(angle)) * radius,
                              centre.y + static_cast<float>(std::cos(angle)) * radius, 0};
        SlotView* view = spawnView<SlotView>(table->slotsView, body);
        if (!view) {
            continue;
        }
        view->init(*myPlanet->slots[static_cast<std::size_t>(i)]);
        engine::Transform& place = view->transform();
        // Set anew because a pooled object can carry a scale over from an earlier use.
        place.setLocalScale({1, 1, 1});
        place.setPosition(at);
        // The slot's down faces the centre; straight below it that is a half-turn about z, never a flip.
        place.setRotationZ(engine::fromToRotationZ({0, -1}, {centre.x - at.x, centre.y - at.y}));
        arrayOfSlots.push_back(view);
    }
    mHasRing = true;
}

// Slots are unbound and civ views disaffected before they go back to the pool, since afterwards
// the same objects may serve another planet. myPlanet stays set; it is mHasRing that tells the
// ring is gone.
void PlanetView::teardown()
{
    for (SlotView* slot : arrayOfSlots) {
        slot->unbind();
        despawnView(*slot);
    }
    arrayOfSlots.clear();
    mHasRing = false;
    for (auto& [civ, view] : listOfCivView) {
        if (!view->isDestroyed()) {
            view->Desaffect();
            despawnView(*view);
        }
    }
    listOfCivView.clear();
    clearAtmosphere();
    // The body is not pooled, so it stays and only its tweens are stopped.
    if (planetTransform) {
        engine::Tweens::killAll(planetTransform->gameObject());
    }
}

// Does more than remove pictures: crates still tracked go through Collect on the way.
void PlanetView::clearAtmosphere()
{
    clearTrackedObjects();
    for (CloudView* cloud : listOfClouds) {
        despawnView(*cloud);
    }
    listOfClouds.clear();
    for (WindView* wind : listOfWind) {
        despawnView(*wind);
    }
    listOfWind.clear();
}

void PlanetView::checkClouds()
{
    if (!myPlanet) {
        return;
    }
    // Only the difference is made up: with 5 shown and 3 wanted, removeClouds(2, 3) runs; with
    // equal counts addClouds(0) changes nothing.
    const int shown = static_cast<int>(listOfClouds.size());
    const int wanted = myPlanet->NbClouds();
    if (wanted < shown) {
        removeClouds(shown - wanted, wanted);
    } else {
        addClouds(wanted - shown);
    }
}

// Needs myPlanet set, which checkClouds ensures. A planet without a cycle gets no clouds. The
// first failed spawn ends the loop, and a later checkClouds asks again for those still lacking.
void PlanetView::addClouds(int pCount)
{
    const PrefabSO* table = PrefabSO::current();
    if (!table || myPlanet->planetCycle == Constants::PLANET_CYCLE::NONE) {
        return;
    }
    for (int i = 0; i < pCount; ++i) {
        CloudView* cloud = spawnView<CloudView>(table->cloudViewOf(myPlanet->planetCycle), transform().parent());
        if (!cloud) {
            return;
        }
        cloud->init(*myPlanet);
        cloud->transform().setLocalRotationZ(static_cast<float>(engine::Random::range(0, 360)));
        listOfClouds.push_back(cloud);
    }
}

// Takes the latest clouds first and stops at pCount removed or pKeep left, whichever comes first.
void PlanetView::removeClouds(int pCount, int pKeep)
{
    for (int removed = 0; removed<pCount&& static_cast<int>(listOfClouds.size())> pKeep; ++removed) {
        despawnView(*listOfClouds.back());
        listOfClouds.pop_back();
    }
}

// Looks up without creating, for callers to whom a civ without a view is nothing to act on.
CivView* PlanetView::findCivView(const Civ& pCiv) const
{
    const auto found = listOfCivView.find(&pCiv);
    return found != listOfCivView.end() ? found->second : nullptr;
}

// Creates the view at the first request and hands out the same one until removeACivView or
// teardown drops it. On a failed spawn it returns null and registers nothing, so a later call
// tries again.
CivView* PlanetView::getCivView(Civ& pCiv)
{
    if (CivView* known = findCivView(pCiv)) {
        return known;
    }
    const PrefabSO* table = PrefabSO::current();
    CivView* view = table ? spawnView<CivView>(table->civView, &transform()) : nullptr;
    if (!view) {
        return nullptr;
    }
    view->init(pCiv, myPlanet);
    view->transform().setLocalPosition({0, 0, 0});
    listOfCivView[&pCiv] = view;
    return view;
}

// The view leaves the map first, so that code reached from Desaffect cannot find one on its way to
// the pool. The map is keyed by civ, hence the search through its values.
void PlanetView::removeACivView(CivView& pCivView)
{
    std::erase_if(listOfCivView, [&pCivView](const auto& pEntry) { return pEntry.second == &pCivView; });
    pCivView.Desaffect();
    despawnView(pCivView);
}

void PlanetView::UpdateCivView()
{
    for (auto& [civ, view] : listOfCivView) {
        view->UpdateTaskDisplay();
    }
}

void PlanetView::UpdateCivView(Slot& pSlot)
{
    for (auto& [civ, view] : listOfCivView) {
        if (civ->ParentSlot() == &pSlot) {
            view->UpdateTaskDisplay();
        }
    }
}

// The discovery changes the model first; then each tile of the ring takes its visibility from its
// own slot, not just the one passed in. A tile bound to no slot counts as hidden.
void PlanetView::checkFogWar(SlotView& pSlotView)
{
    if (Slot* slot = pSlotView.slot()) {
        slot->DiscoverSlot();
    }
    for (SlotView* view : arrayOfSlots) {
        view->setVisibleByPlayer(view->slot() && view->slot()->isVisibleByPlayer);
    }
}

// The index is checked against the model's slots, not the ring, because a ship can land without
// one: GameManager then lands the pending ship at once, and this method itself tells the interface
// and the controls. With a slot view, the landing is left to that view.
void PlanetView::LandAShip(StarshipStructure& pShip, int pSlotIndex)
{
    if (!myPlanet || pSlotIndex < 0 || pSlotIndex >= static_cast<int>(myPlanet->slots.size())) {
        return;
    }
    // A second landing of the same ship while it descends would put it down twice.
    if (SpaceShipView::landingUnderWay()) {
        return;
    }
    // The "land_ship" wait is over.
    if (CircleMessage* message = CircleMessage::instance; message && message->gameObject().activeSelf()) {
        message->hide();
    }
    // The ship stays pending until it touches down, so that nothing saves a game without it.
    if (SlotView* view = slotViewAt(pSlotIndex)) {
        view->landSpaceShip(&pShip);
    } else if (GameManager::Instance) {
        GameManager::Instance->landPendingShip(*myPlanet->slots[static_cast<std::size_t>(pSlotIndex)]);
        if (UIManager::Instance) {
            UIManager::Instance->setCinematicMode(false);
        }
        if (ControleManager::Instance) {
            ControleManager::Instance->ShipLanded();
        }
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playArrivalMusic();
    }
}

void PlanetView::DisplayLevelUpAnimation()
{
    if (levelUpSparkle) {
        levelUpSparkle->setActive(true);
    }
    if (GameManager::Instance) {
        GameManager::Instance->mustUpdatePlanetRange = true;
    }
    // The camera is looked up when the delay ends, not now, as it may be gone by then.
    invoke("zoomAtSolarSystem", LEVEL_UP_DEZOOM_DELAY, [] {
        if (MainCamera::Instance) {
            MainCamera::Instance->zoomAtSolarSystem(LEVEL_UP_DEZOOM_DAMPER);
        }
    });
}

// Puts the spin and the time scale back to normal; the angle the planet has reached is kept.
void PlanetView::ReinitRotation()
{
    rotationSpeed = baseSpeed();
    engine::Time::setTimeScale(1);
}

void PlanetView::applyAngle()
{
    // Kept within a turn of zero, so a long game loses no precision.
    if (std::abs(mAngle) > 360) {
        // Takes off whole turns, so the picture does not jump: 725 becomes 5 and -370 becomes 350.
        // A drag in progress is not disturbed either, as wrapHalfTurn cancels whole turns in
        // followFinger.
        mAngle -= std::floor(mAngle / 360) * 360;
    }
    if (planetTransform) {
        // The angle handed to the body is brought into a single positive turn: an mAngle of -90 is
        // set as 270.
        float shown = std::fmod(mAngle, 360.f);
        if (shown < 0) {
            shown += 360;
        }
        planetTransform->setLocalRotationZ(shown);
    }
}

// Spin and drag both come through here, so mTurned holds the whole turn since update last cleared
// it. Clockwise is negative, which is why the rate is measured from -mTurned.
void PlanetView::turnBy(float pDegrees)
{
    mTurned += pDegrees;
    mAngle += pDegrees;
    applyAngle();
}

// The spin joins any drag turn in mTurned before the rate is measured, and mTurned is cleared
// last. Without a drag the measured rate is rotationSpeed itself, so a spin of 8 over a base of 4
// runs the game at double speed if the cap allows it.
void PlanetView::update()
{
    ControleManager* control = ControleManager::Instance;
    const float frame = engine::Time::deltaTime();
    if (control && control->ControlState() != STATE::DRAG_CIV && frame > 0) {
        turnBy(-rotationSpeed * frame);
    }
    // During a drag followFinger steers rotationSpeed; the pull towards the base resumes after it,
    // so a flung planet slows down gradually.
    if (!duringDragPlanet) {
        rotationSpeed = engine::lerp(rotationSpeed, baseSpeed(), EASE_BACK);
    }
    // A frame of no time (the game stopped) measures nothing, so it leaves the game's speed as it was.
    if (!(frame > 0)) {
        return;
    }
    // The turn made this frame, however fast: an angle read modulo a turn would lose each wrap past 0.
    const float speed = gameSpeed(clockwiseRate(-mTurned, frame), baseSpeed());
    if (control && engine::Time::timeScale() != speed) {
        const STATE state = control->ControlState();
        // The lift-off runs slowed until it detaches.
        if (state != STATE::DURING_POPUP && state != STATE::ENCYCLOPEDIA && state != STATE::LAUNCH_SHIP) {
            engine::Time::setTimeScale(speed);
        }
    }
    mTurned = 0;
}

// Degrees counter-clockwise from the right of the centre: 0 on the right, 90 above, -90 below.
float PlanetView::pointerAngle(engine::Vec2 pPointer)
{
    const engine::Vec3 centre = transform().position();
    return static_cast<float>(std::atan2(pPointer.y - centre.y, pPointer.x - centre.x) * 180 / std::numbers::pi);
}

// Stores the offset between pointer and planet, so that the planet does not jump under the finger:
// pressed at 90 with the planet at 30, it keeps 60, and a pointer moved to 100 asks for 100 - 60 -
// 30, a turn of 10. Drags do nothing to the angle until a press in the NORMAL state has set
// mouseDown.
void PlanetView::press(engine::Vec2 pPointer)
{
    ControleManager* control = ControleManager::Instance;
    if (!control || control->ControlState() != STATE::NORMAL) {
        return;
    }
    mouseDown = true;
    baseAngle = pointerAngle(pPointer) - mAngle;
}

void PlanetView::pressAtPointer()
{
    press(planet::pointerWorld());
}

void PlanetView::followFinger(engine::Vec2 pPointer)
{
    // The short way round matters where the pointer's angle leaps from 180 to -180: a raw
    // difference of -358 becomes a turn of 2.
    turnBy(wrapHalfTurn(pointerAngle(pPointer) - baseAngle - mAngle));
    const float measured = clockwiseRate(-mTurned, engine::Time::deltaTime()).value_or(0);
    const float base = baseSpeed();
    // With a base of 4 and a finger turning at 104, the target is 4 + 100 / 10 = 14, and a spin of
    // 4 moves to 4.5. A backward or still finger measures 0, which aims at 3.6.
    rotationSpeed = engine::lerp(rotationSpeed, base + (measured - base) / DRAG_SHARE, DRAG_SMOOTHING);
}

// A drag that starts on a slot turns the planet only once the pointer comes nearer to the centre
// than the slot's anchor; until then it may be meant for the slot. Without a valid press the spin
// drops to its base speed at once.
void PlanetView::OnMouseDragSlotView(SlotView& pSlotView, engine::Vec2 pPointer)
{
    ControleManager* control = ControleManager::Instance;
    if (!control || control->ControlState() != STATE::NORMAL || !mouseDown) {
        rotationSpeed = baseSpeed();
        return;
    }
    const engine::Vec3 centre = transform().position();
    const engine::Transform* anchor = pSlotView.structPositions();
    const engine::Vec3 anchorAt = anchor ? anchor->position() : pSlotView.transform().position();
    const float p = std::hypot(pPointer.x - centre.x, pPointer.y - centre.y);
    const float s = std::hypot(anchorAt.x - centre.x, anchorAt.y - centre.y);
    // The distance is tested only to begin: once under way, the drag goes on wherever the pointer
    // moves.
    if (!duringDragPlanet) {
        if (!(p < s)) {
            return;
        }
        duringDragPlanet = true;
    }
    followFinger(pPointer);
}

// A drag on the body has no other meaning, so it turns the planet from its first event, without
// the distance test of the slots.
void PlanetView::dragBody(engine::Vec2 pPointer)
{
    ControleManager* control = ControleManager::Instance;
    if (!control || control->ControlState() != STATE::NORMAL || !mouseDown) {
        return;
    }
    duringDragPlanet = true;
    followFinger(pPointer);
}

// rotationSpeed is left as the drag made it; update then eases it back.
void PlanetView::releaseBody()
{
    mouseDown = false;
    duringDragPlanet = false;
}

// ---- resource blocks and crates ----

std::vector<int> PlanetView::burstScales(long long pQuantity, const PrefabSO::Blocs& pRules)
{
    // Pays the quantity out like change, one block per divisor: with divisors 100, 10 and 1, 235
    // gives 2, 3 and 5 blocks of the matching scales. Divisors are taken in the table's order, so
    // the largest must come first for this to work. What is left below the last divisor, or beyond
    // BURST_BLOCKS_MAX, is not shown, and a negative quantity gives no blocks.
    std::vector<int> scales;
    long long rest = std::max(0LL, pQuantity);
    const std::size_t steps = std::min(pRules.divisors.size(), pRules.scales.size());
    for (std::size_t i = 0; i < steps && scales.size() < BURST_BLOCKS_MAX; ++i) {
        // At least 1, so that a zero in the table cannot cause a division by zero.
        const long long divisor = std::max(1, pRules.divisors[i]);
        const long long room = BURST_BLOCKS_MAX - static_cast<long long>(scales.size());
        scales.insert(scales.end(), static_cast<std::size_t>(std::min(rest / divisor, room)), pRules.scales[i]);
        rest %= divisor;
    }
    return scales;
}

int PlanetView::constructionBlocs(int pQuantity, const PrefabSO::Blocs& pRules)
{
    // With a divisor of 10 and a maximum of 5, a quantity of 9 gives no block, 30 gives 3 and 70
    // gives 5. constructionMax must not be negative, as std::clamp needs its bounds in order.
    return std::clamp(pQuantity / std::max(1, pRules.constructionDivisor), 0, pRules.constructionMax);
}

int PlanetView::drawBetween(const std::array<int, 2>& pRange)
{
    // The + 1 is there to let the upper bound be drawn as well.
    return engine::Random::range(pRange[0], pRange[1] + 1);
}

// Looked up at first use and kept; while none is found, each call looks again.
GravityObject* PlanetView::gravity()
{
    if (!gravityObject) {
        gravityObject = gameObject().getComponent<GravityObject>();
    }
    return gravityObject;
}

void PlanetView::AddTransformInGravityField(engine::GameObject& pObject)
{
    GravityObject* field = gravity();
    if (auto* body = pObject.getComponent<engine::Rigidbody2D>(); field && body) {
        field->addObjectToAttraction(*body);
    }
}

void PlanetView::RemoveTransformInGravityField(engine::GameObject& pObject)
{
    GravityObject* field = gravity();
    if (auto* body = pObject.getComponent<engine::Rigidbody2D>(); field && body) {
        field->removeObjectFromAttraction(*body);
    }
}

// The list holds what must be cleared with the planet, and mTracked the same addresses for a quick
// test of duplicates. Pooled objects come back again and again, so the same one can be passed here
// many times.
void PlanetView::track(engine::GameObject& pObject)
{
    if (listOfGameObjectToDestroyWhenHidden.size() >= mCompactAt) {
        // Those already back in the pool are only forgotten.
        std::erase_if(listOfGameObjectToDestroyWhenHidden, [](const engine::Ref<engine::GameObject>& pHeld) {
            const engine::GameObject* object = pHeld.get();
            return !object || engine::ObjectPool::isPooled(*object);
        });
        mTracked.clear();
        for (const auto& held : listOfGameObjectToDestroyWhenHidden) {
            mTracked.insert(held.get());
        }
        // The limit grows with what survived, so the sweep stays rare: 10 left give 84. After a
        // clear the limit is 0, so the next call sweeps an empty list and sets it to 64.
        mCompactAt = 2 * listOfGameObjectToDestroyWhenHidden.size() + 64;
    }
    // A known address is not enough to skip an object: the Ref listed for it may no longer
    // resolve, with a new object at the same address. The list itself is then searched, and the
    // object added if it is not there.
    if (mTracked.insert(&pObject).second) {
        listOfGameObjectToDestroyWhenHidden.emplace_back(pObject);
    } else if (std::ranges::none_of(listOfGameObjectToDestroyWhenHidden,
                                    [&pObject](const auto& pHeld) { return pHeld.get() == &pObject; })) {
        listOfGameObjectToDestroyWhenHidden.emplace_back(pObject);
    }
}

// Counts what is still out on the planet; entries that lapsed or went back to the pool can stay
// listed until the next sweep.
std::size_t PlanetView::trackedObjectCount() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(listOfGameObjectToDestroyWhenHidden, [](const engine::Ref<engine::GameObject>& pHeld) {
            const engine::GameObject* object = pHeld.get();
            return object && !object->isDestroyed() && !engine::ObjectPool::isPooled(*object);
        }));
}

void PlanetView::clearTrackedObjects()
{
    // Taken first: collecting a crate reaches back into the view.
    const std::vector<engine::Ref<engine::GameObject>> tracked = std::exchange(listOfGameObjectToDestroyWhenHidden, {});
    mTracked.clear();
    mCompactAt = 0;
    for (const engine::Ref<engine::GameObject>& held : tracked) {
        engine::GameObject* object = held.get();
        if (!object || engine::ObjectPool::isPooled(*object)) {
            continue;
        }
        // A crate is collected instead of just being despawned; other objects have their tweens
        // stopped and go back to the pool.
        if (auto* crate = object->getComponent<BonusResourceToCollect>()) {
            crate->Collect();
        } else if (!object->isDestroyed()) {
            engine::Tweens::killAll(*object);
            engine::ObjectPool::despawn(object);
        }
    }
}

ResourceBloc* PlanetView::generateOneResourceBloc(int pScale, SlotView& pSlotView, const Resource& pResource)
{
    const PrefabSO* table = PrefabSO::current();
    if (!table || table->resourceBloc.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::ObjectPool::spawn(table->resourceBloc);
    ResourceBloc* bloc = object ? object->getComponent<ResourceBloc>() : nullptr;
    if (!bloc) {
        engine::ObjectPool::despawn(object);
        return nullptr;
    }
    // A block taken from the pool may still have the shrink of DisplayResourceBlocExtract on it,
    // which would work against the scale set below.
    engine::Tweens::killAll(*object);
    engine::Transform& place = object->transform();
    // Under the body, the block turns with the planet. It takes its slot's rotation, so its own up
    // points away from the centre.
    place.setParent(planetTransform ? planetTransform : &transform(), false);
    place.setRotationZ(pSlotView.transform().rotationZ());
    const engine::Vec3 anchor =
        pSlotView.bubbleText ? pSlotView.bubbleText->transform().position() : pSlotView.transform().position();
    place.setPosition({anchor.x, anchor.y, 0});
    const auto scale = static_cast<float>(pScale);
    place.setLocalScale({scale, scale, 1});
    bloc->setResource(pResource);
    if (auto* collider = object->getComponent<engine::Collider2D>()) {
        collider->setEnabled(true);
    }
    track(*object);
    return bloc;
}

// Throws a burst of blocks out of the slot as a picture of the quantity gained. An unknown slot
// shows nothing, and the first block that cannot be made ends the burst.
void PlanetView::DisplayResourceBlocExtract(int pIndex, const Resource& pResource)
{
    SlotView* slot = slotViewAt(pIndex);
    const PrefabSO* table = PrefabSO::current();
    if (!slot || !table) {
        return;
    }
    const PrefabSO::Blocs& rules = table->blocs;
    for (int scale : burstScales(pResource.Quantity(), rules)) {
        ResourceBloc* bloc = generateOneResourceBloc(scale, *slot, pResource);
        if (!bloc) {
            return;
        }
        engine::GameObject& object = bloc->gameObject();
        AddTransformInGravityField(object);
        if (bloc->rigidBody2D) {
            const int x = drawBetween(rules.pushX);
            const int y = drawBetween(rules.pushY);
            // The push is relative to the block, which stands like its slot, so the same ranges
            // work all around the ring.
            bloc->rigidBody2D->applyRelativeForce({static_cast<float>(x), static_cast<float>(y)});
            bloc->rigidBody2D->applyTorque(static_cast<float>(drawBetween(rules.torque)));
        }
        engine::Tweens::scaleTo(object, {0, 0, 1}, rules.shrinkFor).setDelay(rules.shrinkAfter);
        // Both delays count from now, so lifetime should cover shrinkAfter plus shrinkFor, or the
        // block vanishes in mid-shrink.
        engine::ObjectPool::despawn(object, rules.lifetime);
    }
}

// The price is taken by value because the routine outlives the call: a reference could dangle
// after the first wait. The rules are copied for the same reason. Blocks come one per interval,
// the first one after a wait too.
engine::Routine PlanetView::AddResourceBlocForConstruction(int pIndex, std::vector<Resource> pPrice)
{
    const PrefabSO* table = PrefabSO::current();
    if (!table) {
        co_return;
    }
    const PrefabSO::Blocs rules = table->blocs;
    for (const Resource& entry : pPrice) {
        const int count = constructionBlocs(entry.Quantity(), rules);
        for (int i = 0; i < count; ++i) {
            co_await engine::waitSeconds(rules.constructionInterval);
            // The view may have let its ring go meanwhile.
            SlotView* slot = Instance == this ? slotViewAt(pIndex) : nullptr;
            ResourceBloc* bloc = slot ? generateOneResourceBloc(rules.constructionScale, *slot, entry) : nullptr;
            if (!bloc) {
                // Ends the whole routine, not just this entry, since the slot or the template is
                // lacking for the others as well.
                co_return;
            }
            AddTransformInGravityField(bloc->gameObject());
            if (bloc->rigidBody2D) {
                bloc->rigidBody2D->applyTorque(static_cast<float>(drawBetween(rules.torque)));
            }
            slot->AddResourceBloc(*bloc);
        }
    }
}

// Drops a crate to be collected by the slot. Unlike the burst blocks it gets no timed despawn
// here; it is tracked, so clearAtmosphere collects it if it is still out.
void PlanetView::AddBonusResourceToCollect(int pIndex, const Resource& pResource)
{
    SlotView* slot = slotViewAt(pIndex);
    const PrefabSO* table = PrefabSO::current();
    if (!slot || !table || table->BonusResource.empty()) {
        return;
    }
    if (pResource.PrimaryType() == Constants::RESOURCE_TYPES::NONE) {
        engine::Log::warning("A crate of no resource was not dropped on slot " + std::to_string(pIndex));
        return;
    }
    engine::GameObject* object = engine::ObjectPool::spawn(table->BonusResource);
    auto* crate = object ? object->getComponent<BonusResourceToCollect>() : nullptr;
    if (!crate) {
        engine::ObjectPool::despawn(object);
        return;
    }
    engine::Transform& place = object->transform();
    place.setParent(planetTransform ? planetTransform : &transform(), false);
    place.setRotationZ(slot->transform().rotationZ());
    // The crate starts where the slot's civs stand, or at the slot itself if that anchor is not
    // set.
    const engine::Vec3 anchor = slot->civPositions ? slot->civPositions->position() : slot->transform().position();
    place.setPosition({anchor.x, anchor.y, 0});
    crate->Init(pResource, myPlanet);
    if (SoundManager::Instance) {
        SoundManager::Instance->playSound(SoundManager::SOUND_ID::POP_CRATE);
    }
    AddTransformInGravityField(*object);
    if (auto* body = object->getComponent<engine::Rigidbody2D>()) {
        const PrefabSO::Blocs& rules = table->blocs;
        const int x = drawBetween(rules.pushX);
        // Crates have their own upward range, but share the sideways push and the torque with the
        // blocks.
        const int y = drawBetween(rules.cratePushY);
        body->applyRelativeForce({static_cast<float>(x), static_cast<float>(y)});
        body->applyTorque(static_cast<float>(drawBetween(rules.torque)));
    }
    track(*object);
}
