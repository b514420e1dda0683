/*
 * Turns a hold into an action: OnButtonDown starts the clock, update raises the fill from the time
 * held, and OnButtonUp runs the action if the gauge is full. An exit clears mouseDown, so the
 * gauge drains and a later release runs nothing. Enabling the component empties the gauge and
 * forgets the press.
 */
#include "hud/GaugeButton.h"

#include "game/SoundElement.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

constexpr float PRESS_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float BACK_SECONDS = 0.01f;
constexpr float DRAIN = 2;

}  // namespace

float GaugeButton::fill() const
{
    return gaugeImage ? gaugeImage->fillAmount() : 0.f;
}

void GaugeButton::OnButtonDown()
{
    mouseDown = true;
    timeSinceFirstPress = engine::Time::timeSinceLevelLoad();
}

void GaugeButton::update()
{
    if (pressDurationForAction == 0 || !gaugeImage) {
        return;
    }
    if (mouseDown) {
        if (canbeFilled) {
            // With a duration of 0.5 seconds, 0.25 seconds of holding gives a fill of 0.5. The
            // clamp lets OnButtonUp compare a full gauge with exactly 1.
            gaugeImage->setFillAmount(std::clamp(
                (engine::Time::timeSinceLevelLoad() - timeSinceFirstPress) / pressDurationForAction, 0.f, 1.f));
            if (PlanetView::Instance) {
                PlanetView::Instance->ReinitRotation();
            }
        }
        return;
    }
    const float now = gaugeImage->fillAmount();
    // Takes away a share of what is left: in a frame of 0.02 seconds a full gauge goes to 0.96.
    // The cap at 1 makes a frame longer than half a second empty it at once.
    gaugeImage->setFillAmount(std::max(0.f, now + (0 - now) * std::min(1.f, DRAIN * engine::Time::deltaTime())));
}

void GaugeButton::OnButtonUp()
{
    if (fill() == 1 && timeSinceFirstPress != 0 && mouseDown) {
        displayAction();
        action();
    }
    mouseDown = false;
    timeSinceFirstPress = 0;
}

void GaugeButton::action()
{
    if (soundElementFilled) {
        soundElementFilled->PlaySound();
    }
    if (actionEvent) {
        actionEvent();
    }
}

void GaugeButton::displayAction()
{
    engine::Tweens::killAll(gameObject());
    if (canLoop) {
        reinitGaugeButton(false);
        return;
    }
    engine::Tweens::scaleTo(gameObject(), {PRESS_SCALE, PRESS_SCALE, 1}, PRESS_SECONDS).onComplete([this] {
        reinitGaugeButton(false);
    });
}

void GaugeButton::reinitGaugeButton(bool pFirst)
{
    if (pFirst) {
        timeSinceFirstPress = 0;
        mouseDown = false;
    } else if (canLoop) {
        mouseDown = true;
        timeSinceFirstPress = engine::Time::timeSinceLevelLoad();
    } else {
        mouseDown = false;
    }
    canbeFilled = true;
    if (gaugeImage) {
        gaugeImage->setFillAmount(0);
    }
    engine::Tweens::killAll(gameObject());
    engine::Tweens::scaleTo(gameObject(), {1, 1, 1}, BACK_SECONDS);
}
