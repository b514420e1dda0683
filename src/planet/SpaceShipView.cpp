/*
 * Carries a starship view through a journey in timed steps. launch starts the slowed climb and
 * schedules detach, which restores the clock, moves the screen to the destination and, after a
 * wait, has the old slot give the ship to GameManager. land puts a view over the chosen slot and
 * schedules finishLanding, which settles the ship there or gives the view back to the pool.
 * landingSlotView marks a descent from land to finishLanding, and GameManager's starshipStructure
 * supplies the crew shown in the seats.
 */
#include "planet/SpaceShipView.h"

#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/UIManager.h"
#include "model/Slot.h"
#include "model/StarshipStructure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>

// Indices of 3 and up get no seat whatever the crew. On a level-1 ship, civ 0 of a crew of one
// takes seat 1, a crew of two takes seats 1 and 2, and a crew of three fills seats 0 to 2.
std::optional<std::size_t> SpaceShipView::seatOf(int pLevel, std::size_t pCrew, std::size_t pIndex)
{
    constexpr std::size_t seats = 3;
    if (pIndex >= seats) {
        return std::nullopt;
    }
    return pLevel == 1 && pCrew < seats ? pIndex + 1 : pIndex;
}

bool SpaceShipView::landingUnderWay()
{
    for (const SpaceShipView* view : engine::findObjectsOfType<SpaceShipView>()) {
        if (view->landingSlotView) {
            return true;
        }
    }
    return false;
}

// A view can come back from the pool with tweens and lit seats left from its last use, so both are
// cleared each time it is enabled.
void SpaceShipView::onEnable()
{
    engine::Tweens::killAll(gameObject());
    HideAstroCiv();
}

void SpaceShipView::HideAstroCiv()
{
    for (engine::SpriteRenderer* seat : civSprite) {
        seat->gameObject().setActive(false);
    }
}

void SpaceShipView::DisplayAstroCiv()
{
    HideAstroCiv();
    // The crew comes from GameManager's ship while the level comes from this view's own structure,
    // so starshipStructure has to be set before this is called, as launch does.
    const StarshipStructure* ship = GameManager::Instance ? GameManager::Instance->starshipStructure : nullptr;
    if (!ship || !structure) {
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    const auto& crew = ship->ListOfAstroCiv();
    for (std::size_t i = 0; i < crew.size(); ++i) {
        const auto seat = seatOf(structure->getLevel(), crew.size(), i);
        if (!seat || *seat >= civSprite.size()) {
            continue;
        }
        engine::SpriteRenderer& shown = *civSprite[*seat];
        // Working on a copy of the current sprite keeps its pivot and pixels per unit, and only
        // the picture's name changes. Without a table the name is empty.
        engine::Sprite body = shown.sprite();
        body.name = table ? table->npcBodySpriteOf(crew[i]->getCivType()) : std::string();
        shown.setSprite(std::move(body));
        shown.gameObject().setActive(true);
    }
}

void SpaceShipView::playExhaust(bool pPlay)
{
    for (engine::ParticleSystem* exhaust : launchParticle) {
        if (pPlay) {
            exhaust->play();
        } else {
            exhaust->stop();
        }
    }
}

void SpaceShipView::launch()
{
    auto* ship = dynamic_cast<StarshipStructure*>(structure);
    ControleManager* control = ControleManager::Instance;
    GameManager* controller = GameManager::Instance;
    if (!ship || !ship->parentSlot || !control || !controller) {
        return;
    }
    // Without a destination the detach would strand the crew between planets.
    if (!ship->DestinationPlanet() || control->ControlState() == ControleManager::CONTROL_STATE::LAUNCH_SHIP) {
        engine::Log::warning("SpaceShipView: a launch without a destination, or during another, is ignored");
        return;
    }
    control->launchShip();
    playExhaust(true);
    engine::Time::setTimeScale(LAUNCH_TIME_SCALE);
    // The delay of 1 and the rise of 3 end at 4, a second after the detach at 3, so the ship is
    // still climbing when detach runs.
    engine::Tweens::moveBy(gameObject(), {0, RISE_HEIGHT, 0}, RISE_SECONDS)
        .setDelay(RISE_DELAY)
        .setEase(engine::Ease::InExpo);
    invoke("detach", DETACH_SECONDS, [this] { detach(); });
    ship->Launch();
    controller->starshipStructure = ship;
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::SHIP_LIFT_OFF);
    }
    DisplayAstroCiv();
    if (UIManager* ui = UIManager::Instance) {
        ui->setCinematicMode(true);
        ui->setBottomUIActive(false);
        ui->setCommonUIActive(false);
    }
}

void SpaceShipView::detach()
{
    // Comes before every check, so the half speed set by launch ends even when the ship or the
    // controller is gone.
    engine::Time::setTimeScale(1);
    auto* ship = dynamic_cast<StarshipStructure*>(structure);
    GameManager* controller = GameManager::Instance;
    Planet* shown = PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
    if (controller && shown) {
        controller->zoomAfterLaunchShip(0, *shown);
    }
    // The slot is read now and handed to the routine, which goes on to compare what stands there
    // after the wait. The hand-over at 1.5 comes before the arrival at 1.6.
    startRoutine(waitAndRemoveStructure(HAND_OVER_SECONDS, ship ? ship->parentSlot : nullptr));
    if (MainCamera* camera = MainCamera::Instance) {
        camera->FadeToBlack(FADE_TO_BLACK_SECONDS);
        camera->FadeToClear(FADE_TO_CLEAR_SECONDS);
    }
    if (controller && ship && ship->DestinationPlanet()) {
        controller->DisplayPlanet(*ship->DestinationPlanet(), ARRIVAL_SECONDS);
    }
    if (ControleManager::Instance) {
        ControleManager::Instance->MustLandAShip();
    }
    transform().setParent(nullptr, true);
}

engine::Routine SpaceShipView::waitAndRemoveStructure(float pDelay, Slot* pSlot)
{
    co_await engine::waitSeconds(pDelay);
    // The slot owns the ship: it goes into the controller's hold, and the slot's view pools this one.
    const bool stillThere = pSlot && pSlot->hasStructure() && pSlot->structure.get() == structure;
    // The order of the tests matters: the cast reads structure only once the slot has been found
    // to own it, so a structure destroyed during the wait is not touched.
    if (stillThere && dynamic_cast<StarshipStructure*>(structure) && GameManager::Instance) {
        std::unique_ptr<Structure> taken = pSlot->handOverStructure();
        // Ownership moves from the base pointer to a StarshipStructure one. The static cast relies
        // on the dynamic cast just above, and release leaves a single owner.
        GameManager::Instance->holdShipInFlight(
            std::unique_ptr<StarshipStructure>(static_cast<StarshipStructure*>(taken.release())));
    }
}

void SpaceShipView::land(SlotView& pSlotView)
{
    // From here landingUnderWay answers true, until finishLanding clears the pointer.
    landingSlotView = &pSlotView;
    engine::Transform& place = transform();
    place.setParent(&pSlotView.transform(), false);
    place.setLocalRotationZ(0);
    const engine::Transform* anchor = pSlotView.structPositions();
    // The anchor's world position is turned into the slot view's frame, because the view has just
    // become its child and moves in local coordinates. Without an anchor it comes to rest at the
    // slot's origin.
    const engine::Vec3 rest = anchor ? pSlotView.transform().inverseTransformPoint(anchor->position()) : engine::Vec3{};
    place.setLocalPosition({rest.x, DESCENT_HEIGHT, rest.z});
    place.setLocalScale({initScale, initScale, 1});
    engine::Tweens::punchRotation(gameObject(), {0, 0, SWAY_DEGREES}, SWAY_SECONDS);
    // A sideways swing of its own: a punch of the position would hold y against the descent.
    engine::Tweens::value(
        0, 1, SWAY_SECONDS,
        [this, rest](float pT) {
            // Two full swings that die away: at pT 0.125 the offset is 0.4 * 0.875 * 1 = 0.35, and
            // at pT 1 it is back to 0. y is read afresh each time, so the descent keeps control of
            // it, and the swing's 2 seconds end before the descent's 3.
            const float swing = SWAY_WIDTH * (1 - pT) * std::sin(pT * 4 * std::numbers::pi_v<float>);
            const engine::Vec3 at = transform().localPosition();
            transform().setLocalPosition({rest.x + swing, at.y, at.z});
        },
        &gameObject());
    engine::Tweens::moveTo(gameObject(), rest, DESCENT_SECONDS, engine::Space::Local, engine::Axes::Y)
        .setEase(engine::Ease::OutExpo);
    // On the clock rather than on the tween's end: the landing founds the colony whatever draws the descent.
    invoke("finishLanding", DESCENT_SECONDS, [this] { finishLanding(); });
    playExhaust(true);
    DisplayAstroCiv();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::SHIP_LIFT_OFF);
    }
}

void SpaceShipView::finishLanding()
{
    if (!landingSlotView) {
        return;
    }
    SlotView& landing = *landingSlotView;
    // Cleared before the calls below, so they already see no landing under way and a repeated
    // finishLanding stops at the guard.
    landingSlotView = nullptr;
    // The descent tween and the timer both last 3 seconds, so a remainder of the tween could still
    // move the view after it has settled.
    engine::Tweens::killAll(gameObject());
    if (UIManager* ui = UIManager::Instance) {
        ui->setCinematicMode(false);
    }
    Slot* slot = landing.slot();
    if (slot && GameManager::Instance) {
        // Whatever stood there goes without animation or refund; cargo and crew come off.
        GameManager::Instance->landPendingShip(*slot);
    }
    if (ControleManager::Instance) {
        ControleManager::Instance->ShipLanded();
    }
    HideAstroCiv();
    // Checked only after landPendingShip has had its chance to fill the slot. The view stays only
    // if the slot now holds the very structure it shows; otherwise it returns to the pool.
    if (!slot || !structure || slot->structure.get() != structure) {
        engine::Log::warning("SpaceShipView: no ship was held to land");
        release();
        engine::ObjectPool::despawn(&gameObject());
        return;
    }
    // The view of a former building has to leave before this one takes its place on the slot.
    if (landing.hasStructureView()) {
        landing.removeStructure(false);
    }
    landing.addStructureView(*this);
    if (PlanetView::Instance) {
        PlanetView::Instance->checkFogWar(landing);
    }
    invoke("stopExhaust", EXHAUST_AFTER_LANDING_SECONDS, [this] { playExhaust(false); });
}
