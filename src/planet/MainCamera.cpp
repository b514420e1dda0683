/*
 * Eases the camera's size each frame towards a target chosen by its state, and derives from that
 * size what else depends on the zoom: leaving the planet, the planet HUD, the light mask and the
 * mask camera. Callers only set targets, states and dampers; step, run from lateUpdate, does the
 * gradual work. Position is driven by tweens, except in the close-up, where step places the camera
 * itself. Background and fade colours work the same way, with a target set by a call and
 * approached by step.
 */
#include "planet/MainCamera.h"

#include "game/GameManager.h"
#include "hud/SlotMenu.h"
#include "hud/UIManager.h"
#include "model/GameInfo.h"
#include "model/SolarSystem.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

constexpr float NORMAL_RATE = 5;
constexpr float FOLLOW_DAMPER_GROWTH = 0.1f;
constexpr float FOLLOW_DAMPER_MAX = 50;
constexpr float BACKGROUND_EASE = 0.01f;
constexpr float FADE_RATE = 10;
constexpr float UNFOLLOW_SECONDS = 1.1f;
const engine::Vec3 HOME{0, 0, -10};

}  // namespace

void MainCamera::awake()
{
    if (!Instance) {
        Instance = this;
    }
    if (!camera) {
        // A camera assigned beforehand is kept; otherwise the one on this object is used.
        camera = gameObject().getComponent<engine::Camera>();
    }
}

void MainCamera::start()
{
    zoomValue = defaultOrthographicSize;
    fadeColorTarget = engine::Color::clear();
}

void MainCamera::onDestroy()
{
    if (Instance == this) {
        Instance = nullptr;
    }
}

float MainCamera::orthographicSize() const
{
    return camera ? camera->orthographicSize() : defaultOrthographicSize;
}

void MainCamera::setSize(float pSize)
{
    if (camera) {
        camera->setOrthographicSize(pSize);
    }
}

void MainCamera::setZoomValue(float pValue)
{
    // Holds the target between 4 and 100. The zoomAt and dezoomAt calls store their value as
    // given, without this clamp.
    zoomValue = std::clamp(pValue, minimumOrthographicSize, maxOrthographicSize);
}

void MainCamera::zoomAt(float pValue)
{
    state = STATE::NORMAL;
    zoomValue = pValue;
}

void MainCamera::zoomAt(float pValue, float pDamper)
{
    zoomAt(pValue);
    damper = pDamper;
}

void MainCamera::zoomAtSolarSystem()
{
    if (PlanetView::Instance && PlanetView::Instance->slotMenu) {
        // The slot menu belongs to the planet view, so it is closed before the zoom heads for the
        // map. The form with a damper leaves it as it is.
        PlanetView::Instance->slotMenu->hideMenu();
    }
    zoomAt(SOLAR_SYSTEM_SIZE);
}

void MainCamera::zoomAtSolarSystem(float pDamper)
{
    dezoomAt(SOLAR_SYSTEM_SIZE, pDamper);
}

void MainCamera::dezoomAt(float pValue, float pDamper)
{
    state = STATE::DEZOOM;
    zoomValue = pValue;
    damper = pDamper;
}

void MainCamera::IncreaseZoom(float pValue)
{
    state = STATE::NORMAL;
    // Adds to the target, not to the size reached so far, so quick successive changes add up. From
    // 6.4, a change of -3 gives 3.4, which is held at 4.
    setZoomValue(zoomValue + pValue);
}

void MainCamera::zoomAndFollow(SlotView& pSlotView)
{
    // A move still running would fight with step over the camera's position. The zoom target is
    // left alone, so unFollow can return to it.
    engine::Tweens::killAll(gameObject());
    damper = 1;
    zoomOrthographicSize = defaultZoomOrthographicSize;
    slotTarget = &pSlotView;
    state = STATE::FOLLOW;
}

void MainCamera::Follow(SlotView& pSlotView)
{
    damper = 1;
    // Any size but the close-up's makes step only turn the camera with the slot, leaving its
    // position and size unchanged.
    zoomOrthographicSize = defaultOrthographicSize;
    slotTarget = &pSlotView;
    state = STATE::FOLLOW;
}

void MainCamera::unFollow()
{
    slotTarget = nullptr;
    engine::Tweens::moveTo(gameObject(), HOME, UNFOLLOW_SECONDS);
    // Upright again, or the home ring's figures would stay turned to the slot that was followed.
    engine::Tweens::rotateTo(gameObject(), {0, 0, 0}, UNFOLLOW_SECONDS);
    // From here step eases the size back to the zoom target kept from before the close-up, while
    // the tweens bring the camera home.
    state = STATE::NORMAL;
    damper = 1;
}

void MainCamera::MoveTo(engine::Vec3 pPosition, float pTime)
{
    MoveTo(pPosition, pTime, engine::Tweens::DEFAULT_EASE);
}

void MainCamera::MoveTo(engine::Vec3 pPosition, float pTime, engine::Ease pEase)
{
    engine::Tweens::killAll(gameObject());
    isMoving = true;
    engine::Tweens::moveTo(gameObject(), pPosition, pTime).setEase(pEase).onComplete([this] { stopMoving(); });
}

void MainCamera::MoveToWithSpeed(engine::Vec3 pPosition, float pSpeed)
{
    engine::Tweens::killAll(gameObject());
    isMoving = true;
    // The third argument counts as units per second here: 20 units at speed 5 take 4 s.
    engine::Tweens::moveTo(gameObject(), pPosition, pSpeed).setSpeedBased().onComplete([this] { stopMoving(); });
}

void MainCamera::stopMoving()
{
    isMoving = false;
    // Ends every tween on the camera, the turn back upright of unFollow included, and leaves it
    // where it stands.
    engine::Tweens::killAll(gameObject());
}

void MainCamera::FadeToBlack()
{
    fadeColorTarget = engine::Color::black();
}

void MainCamera::FadeToClear()
{
    fadeColorTarget = engine::Color::clear();
}

void MainCamera::FadeToCameraColor()
{
    // The colour is read once, at the call; a background that goes on changing does not alter the
    // fade.
    fadeColorTarget = camera ? camera->backgroundColor() : engine::Color::black();
}

void MainCamera::FadeToBlack(float pDelay)
{
    invoke("FadeToBlack", pDelay, [this] { FadeToBlack(); });
}

void MainCamera::FadeToClear(float pDelay)
{
    invoke("FadeToClear", pDelay, [this] { FadeToClear(); });
}

void MainCamera::FadeToCameraColor(float pDelay)
{
    // The background colour is read when the delay is over, not when the fade is ordered.
    invoke("FadeToCameraColor", pDelay, [this] { FadeToCameraColor(); });
}

void MainCamera::changeColorToSolarSystemColor()
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!system) {
        return;
    }
    // A negative index turns into a huge one, so the single upper check refuses it too; the target
    // colour then stays as it was.
    const auto index = static_cast<std::size_t>(system->colorIndex);
    if (index < solarSystemCameraColors.size()) {
        targetColor = solarSystemCameraColors[index];
    }
}

void MainCamera::MoveParallax()
{
    const engine::Vec3 at = transform().position();
    for (std::size_t i = 0; i < backgroundParallax.size(); ++i) {
        // Each layer follows the camera by a slightly larger share, 0.1, 0.11, 0.12 and so on, and
        // so seems farther away. With the camera at x = 10 the first three stand at 1, 1.1 and
        // 1.2.
        const float share = paralaxOffset + static_cast<float>(i) * paralaxBetweenBackgroundOffset;
        backgroundParallax[i]->setPosition({share * at.x, share * at.y, 0});
    }
}

void MainCamera::leavePlanetPast(float pBefore, float pSize)
{
    // Only the frame that crosses the threshold leaves: the map hides the planet view a frame later, and leaving
    // again meanwhile would save and show the map twice.
    if (pBefore > planet_to_solarSystemValue || pSize <= planet_to_solarSystemValue ||
        zoomValue <= planet_to_solarSystemValue) {
        return;
    }
    PlanetView* view = PlanetView::Instance;
    // An inactive view means the planet is not on show, so there is nothing to leave.
    if (view && view->gameObject().activeInHierarchy() && view->planet() && GameManager::Instance) {
        GameManager::Instance->zoomOffAPlanet(*view->planet());
    }
}

void MainCamera::lateUpdate()
{
    step(engine::Time::deltaTime());
}

void MainCamera::step(float pFrameTime)
{
    const float before = orthographicSize();
    float size = before;
    switch (state) {
    case STATE::FOLLOW:
        // Without a slot the camera keeps its place, angle and size.
        if (slotTarget) {
            if (damper < FOLLOW_DAMPER_MAX) {
                // The damper restarts at 1 with each follow and grows by 0.1 a step towards 50:
                // the camera sets off gently, then holds ever closer to a slot that keeps moving.
                damper += FOLLOW_DAMPER_GROWTH;
            }
            const float rate = pFrameTime * damper;
            transform().setRotationZ(
                engine::lerpAngle(transform().rotationZ(), slotTarget->transform().rotationZ(), rate));
            // The exact comparison works because both follow calls assign one of two constants; a
            // computed size here would miss the close-up.
            if (zoomOrthographicSize == defaultZoomOrthographicSize) {
                // The close-up centres the slot's gauge, below its structure.
                const engine::Vec3 target = slotTarget->feedbackGauge
                                                ? slotTarget->feedbackGauge->transform().position()
                                                : slotTarget->transform().position();
                transform().setPosition(engine::lerp(
                    transform().position(), {target.x + offset.x, target.y + offset.y, target.z + offset.z}, rate));
                size = engine::lerp(size, defaultZoomOrthographicSize, rate);
            }
        }
        break;
    case STATE::DEZOOM:
        // The caller's damper sets the pace. This state lasts until another call changes it, and
        // keeps the planet HUD hidden meanwhile.
        size = engine::lerp(size, zoomValue, pFrameTime * damper);
        break;
    case STATE::NORMAL:
        // Covers a share of the remaining gap: from 6.4 towards 21, a frame of 0.02 s covers a
        // tenth of it and gives 7.86.
        size = engine::lerp(size, zoomValue, pFrameTime * NORMAL_RATE);
        break;
    }
    // The new size is set before the rest, since the light mask below reads it back through
    // PelloryCamera.
    setSize(size);
    leavePlanetPast(before, size);

    if (UIManager::Instance && !UIManager::Instance->isInCinematicMode()) {
        const engine::Vec3 at = transform().position();
        // The HUD needs the camera exactly on the planet's axis, so any sideways shift hides it.
        // In cinematic mode its state is left untouched.
        UIManager::Instance->setPlanetUIActive(size < PLANET_HUD_SIZE && at.x == 0 && at.y <= PLANET_HUD_MAX_Y &&
                                               state == STATE::NORMAL);
    }
    if (camera) {
        // Closes a hundredth of the remaining gap per step, whatever the frame time.
        camera->setBackgroundColor(engine::lerp(camera->backgroundColor(), targetColor, BACKGROUND_EASE));
    }
    if (lightMask) {
        lightMask->setLocalScale({PelloryCamera::getScreenWidth(), PelloryCamera::getScreenHeight(), 1});
    }
    if (cameraMask) {
        cameraMask->setOrthographicSize(size);
        // The mask camera works only from size 16 up, the same threshold at which the planet is
        // left.
        cameraMask->gameObject().setActive(size >= planet_to_solarSystemValue);
    }
    if (fadeImage) {
        engine::Color faded = engine::lerp(fadeImage->color(), fadeColorTarget, pFrameTime * FADE_RATE);
        // An eased fade only ever approaches clear: once it is too faint to see, it has ended.
        if (fadeColorTarget.a < engine::FadeOverlay::CLEAR_ALPHA && faded.a < engine::FadeOverlay::CLEAR_ALPHA) {
            faded = fadeColorTarget;
        }
        fadeImage->setColor(faded);
    }
}

float PelloryCamera::getCameraSize()
{
    return MainCamera::Instance ? MainCamera::Instance->orthographicSize() : MainCamera::defaultOrthographicSize;
}

float PelloryCamera::getScreenWidth()
{
    const engine::Vec2 screen = engine::Screen::size();
    // At size 6.4 on a 1080 x 1920 screen the height is 12.8 and the width 7.2. A screen without
    // height would divide by zero, so the area is taken as square.
    return screen.y > 0 ? getScreenHeight() * screen.x / screen.y : getScreenHeight();
}
