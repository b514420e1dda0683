/*
 * Builds the day clock in code and keeps it running between the game's day changes. The elapsed
 * part of the day is local: onEnable derives it from the game's total time, update adds each frame
 * to it, and ReinitTime sets it back to zero. The day count comes from outside: refreshDays asks
 * the GameManager to show it, and the updateDay overloads write it and flash the icon. Both day
 * changes and restarts flash through the same colour, which update then fades.
 */
#include "hud/SimulationTimer.h"

#include "data/ConstantsSO.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The icon takes the top 52 of the 76 units of height and the gauge the bottom 12, which leaves a
// gap of 12 between them.
constexpr engine::Vec2 CLOCK_SIZE{190, 76};
constexpr float ICON_SIZE = 52;
constexpr float SLIDER_HEIGHT = 12;
constexpr float TEXT_SIZE = 34;
// Under the resource bar, on the right.
constexpr engine::Vec2 CLOCK_AT{-16, -150};

}  // namespace

SimulationTimer& SimulationTimer::build(engine::Transform& pParent)
{
    engine::RectTransform& root = engine::UiFactory::node("SimulationTimer", pParent, CLOCK_SIZE);
    // Anchor and pivot share the top right corner, so CLOCK_AT counts 16 inwards and 150 down from
    // it.
    root.setAnchors({1, 1}, {1, 1});
    root.setPivot({1, 1});
    root.setAnchoredPosition(CLOCK_AT);
    // Wired before the clock wakes, which reads the icon's rest colour.
    root.gameObject().setActive(false);
    SimulationTimer& clock = root.gameObject().addComponent<SimulationTimer>();

    clock.blinkImage = &engine::UiFactory::image("BlinkImage", root.transform(), {ICON_SIZE, ICON_SIZE},
                                                 {.name = PrefabSO::currentPicture(&PrefabSO::daysLeftIcon)});
    clock.blinkImage->setPreserveAspect(true);
    clock.blinkImage->setRaycastTarget(false);
    clock.blinkImage->rectTransform().setAnchors({0, 1}, {0, 1});
    clock.blinkImage->rectTransform().setPivot({0, 1});
    clock.initBlinkImageColor = clock.blinkImage->color();

    // The text gets what the icon leaves: 190 - 52 - 8 = 130 wide, starting at x 60 and ending at
    // the clock's right edge.
    clock.nbDaysText =
        &engine::UiFactory::label("NbDays", root.transform(), {CLOCK_SIZE.x - ICON_SIZE - 8, ICON_SIZE}, "", TEXT_SIZE);
    clock.nbDaysText->setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    clock.nbDaysText->setRaycastTarget(false);
    clock.nbDaysText->rectTransform().setAnchors({0, 1}, {0, 1});
    clock.nbDaysText->rectTransform().setPivot({0, 1});
    clock.nbDaysText->rectTransform().setAnchoredPosition({ICON_SIZE + 8, 0});

    clock.timeGaugeSlider = &engine::UiFactory::slider("TimeGauge", root.transform(), {CLOCK_SIZE.x, SLIDER_HEIGHT});
    // A gauge to read, not a control: no handle to drag.
    clock.timeGaugeSlider->setInteractable(false);
    if (engine::Transform* handle = clock.timeGaugeSlider->transform().find("Handle Slide Area")) {
        handle->gameObject().setActive(false);
    }
    auto& slider = *clock.timeGaugeSlider->gameObject().getComponent<engine::RectTransform>();
    slider.setAnchors({0.5f, 0}, {0.5f, 0});
    slider.setPivot({0.5f, 0});
    slider.setAnchoredPosition({0, 0});
    // The clock wakes here, with its widgets assigned, because onEnable already writes to the
    // gauge.
    root.gameObject().setActive(true);
    return clock;
}

int SimulationTimer::dayLength()
{
    return std::clamp(tunableConstants().PLANET_DEFAULT_TIME_PERIOD, ConstantsSO::DAY_LENGTH_MIN,
                      ConstantsSO::DAY_LENGTH_MAX);
}

void SimulationTimer::onDestroy()
{
    // A clock that has taken over the pointer in the meantime is left registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SimulationTimer::onEnable()
{
    const GameInfo* game = GameInfo::Instance();
    // The game's time counts tenths of a second. With a day of 60 seconds, a time of 1234 is 123.4
    // seconds, and the remainder puts the clock 3.4 seconds into its day. Without a game it starts
    // at 0.
    const double seconds = game ? static_cast<double>(game->time) / 10.0 : 0.0;
    timer = static_cast<float>(std::fmod(seconds, static_cast<double>(dayLength())));
    showTimer();
    // The first enabling comes before start, which then asks for the count itself; later ones ask
    // here.
    if (mStarted) {
        refreshDays();
    }
}

void SimulationTimer::start()
{
    // At creation the HUD's port, through which the game shows the count, is up only once the scene is built.
    mStarted = true;
    refreshDays();
}

void SimulationTimer::refreshDays()
{
    if (GameManager::Instance) {
        GameManager::Instance->UpdateDaysDisplay();
    }
}

void SimulationTimer::update()
{
    if (blinkImage) {
        // Each frame covers a tenth of the remaining difference, so about 35% of the flash is left
        // after ten frames.
        blinkImage->setColor(engine::lerp(blinkImage->color(), initBlinkImageColor, FLASH_FADE));
    }
    timer += engine::Time::deltaTime();
    showTimer();
}

void SimulationTimer::showTimer()
{
    if (timeGaugeSlider) {
        // The range is set again with the value, so a changed day length shows at the next frame.
        timeGaugeSlider->setRange(0, static_cast<float>(dayLength()));
        timeGaugeSlider->setValueWithoutNotify(timer);
    }
}

void SimulationTimer::flash()
{
    if (blinkImage) {
        blinkImage->setColor(blinkImageColor);
    }
}

void SimulationTimer::updateDay(int pDays)
{
    nbDay = pDays;
    if (nbDaysText) {
        nbDaysText->setText(std::to_string(pDays));
    }
    flash();
}

void SimulationTimer::updateDay(int pDays, int pDaysInit)
{
    nbDay = pDays;
    if (nbDaysText) {
        // Played on past its limit, a timed game has no days left, not fewer than none.
        nbDaysText->setText(std::to_string(std::max(pDays, 0)) + "/" + std::to_string(pDaysInit));
    }
    // The colour is changed before the flash below, so the 20th day left already flashes red.
    if (pDays <= LAST_DAYS) {
        if (nbDaysText) {
            nbDaysText->setColor(WARNING_COLOR);
        }
        blinkImageColor = WARNING_COLOR;
        if (isWarningDay(pDays)) {
            const GameInfo* game = GameInfo::Instance();
            // The event carries the first colonized planet, or null when there is no game or no
            // colony.
            const Planet* first = game && !game->colonizedPlanets.empty() ? game->colonizedPlanets.front() : nullptr;
            EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_NO_MORE_TIME, first,
                                   game ? game->playerFaction : Constants::CIV_TYPES{}, false);
        }
    } else if (nbDaysText) {
        nbDaysText->setColor(engine::Color::white());
    }
    flash();
}

void SimulationTimer::ReinitTime()
{
    timer = 0;
    flash();
}
