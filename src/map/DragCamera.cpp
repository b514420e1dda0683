/*
 * Moves the map camera so that the grabbed point follows the pointer, and lets the movement run on
 * after release. Each frame, step first asks blocked, then turns press, hold and release into
 * origin, difference and drag, and from these eases the camera towards its target. The speed for
 * the next frame comes from rateAt, and a selected object left far behind is deselected. The
 * parallax moves whenever there is a main camera, even while dragging is blocked.
 */
#include "map/DragCamera.h"

#include "hud/ScreenManager.h"
#include "map/SolarSystemView.h"
#include "map/SpaceObjectView.h"
#include "model/SolarSystem.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace {

constexpr const char* UNDRAG = "waitAndUndrag";

}  // namespace

float DragCamera::rateAt(float pDistance, float pOrbit)
{
    // Covers an orbit of 0 as well, which would otherwise be a divisor. From the orbit outwards
    // the speed falls: 6 at the orbit itself, 3.5 at one and a half times, before the MIN_SPEED
    // floor.
    if (pOrbit <= 0 || pDistance < pOrbit) {
        return cameraSpeedInit;
    }
    return std::max(11 - 5 * pDistance / pOrbit, MIN_SPEED);
}

void DragCamera::waitAndUndrag()
{
    drag = false;
    if (MainCamera::Instance) {
        origin = MainCamera::Instance->transform().position();
    }
}

void DragCamera::update()
{
    step(engine::Time::deltaTime());
}

bool DragCamera::blocked() const
{
    using STATE = ControleManager::CONTROL_STATE;
    const SolarSystemView* map = SolarSystemView::Instance;
    const ControleManager* control = ControleManager::Instance;
    const MainCamera* eye = MainCamera::Instance;
    // A false result also promises step that the map and the main camera exist, so it uses them
    // without testing.
    return !ScreenManager::Instance ||
           ScreenManager::Instance->CurrentScreen != Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN || !map ||
           map->DuringDrag() || !eye || eye->DuringManualZoom() ||
           (control &&
            (control->ControlState() == STATE::ENCYCLOPEDIA || control->ControlState() == STATE::DURING_POPUP));
}

engine::Vec3 DragCamera::pointerInWorld() const
{
    const MainCamera* eye = MainCamera::Instance;
    if (!eye || !eye->camera) {
        return {};
    }
    return eye->camera->screenToWorldPoint(engine::Input::pointerPosition(), engine::Screen::size());
}

void DragCamera::step(float pFrameTime)
{
    MainCamera* eye = MainCamera::Instance;
    if (blocked()) {
        drag = false;
    } else {
        engine::Transform& camera = eye->transform();
        if (engine::Input::primaryPressed()) {
            origin = pointerInWorld();
            drag = true;
            // A press within UNDRAG_SECONDS of the last release must not be ended by that
            // release's timer.
            cancelInvoke(UNDRAG);
            eye->stopMoving();
        }
        if (engine::Input::primaryHeld()) {
            const engine::Vec3 at = pointerInWorld();
            const engine::Vec3 place = camera.position();
            difference = {at.x - place.x, at.y - place.y, at.z - place.z};
        }
        if (engine::Input::primaryReleased()) {
            invoke(UNDRAG, UNDRAG_SECONDS, [this] { waitAndUndrag(); });
        }
        const ControleManager* control = ControleManager::Instance;
        // A camera moving or zooming by itself takes over and ends the drag.
        if (!drag || eye->isMoving || (control && control->IsZooming())) {
            drag = false;
        } else {
            const engine::Vec3 place = camera.position();
            // Brings the grabbed point back under the pointer: grabbed at x 10, with the camera at
            // 0 and the pointer now over 14, the target is 10 - 14 = -4. After release difference
            // keeps its last value, so the easing goes on to the same place.
            const engine::Vec3 target{origin.x - difference.x, origin.y - difference.y, place.z};
            camera.setPosition(engine::lerp(place, target, pFrameTime * cameraSpeed));
            const float distance = camera.position().length();
            const SolarSystem* system = SolarSystemView::Instance->solarSystem();
            const float orbit = system ? system->distanceMax * Constants::ASTRONOMIC_UNIT_TO_SCREEN : 0;
            if (distance >= orbit) {
                // Beyond the outer orbit the camera keeps easing on after the finger is lifted.
                cancelInvoke(UNDRAG);
            }
            cameraSpeed = rateAt(distance, orbit);
            SolarSystemView& map = *SolarSystemView::Instance;
            if (SpaceObjectView* selected = map.CurrentSpaceObject(); selected && !map.isDuringAttack()) {
                const engine::Vec3 object = selected->transform().position();
                const engine::Vec3 now = camera.position();
                // Depth is left out, so only the distance across the map counts.
                const engine::Vec3 apart{object.x - now.x, object.y - now.y, 0};
                if (apart.length() > DESELECT_DISTANCE) {
                    map.Deselect();
                }
            }
        }
    }
    if (eye) {
        eye->MoveParallax();
    }
}
