/*
 * Moves the game between its screens by setting CurrentScreen, showing or hiding HUD objects and
 * sliding the camera. start opens a new or a running game and goes through displayGameScreen,
 * which StartNewGame also uses; the task and research menus lead back to the planet screen. The
 * other managers are singletons that may be absent, so each is tested before use and its step
 * skipped. Planets are handled as borrowed pointers that belong to the game's model.
 */
#include "hud/ScreenManager.h"

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/CommonBottomUI.h"
#include "hud/ListOfTasksUI.h"
#include "hud/SlotMenu.h"
#include "hud/UIManager.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "screens/ResearchUI.h"

#include <memory>

namespace {

// "easeInSin" names no curve of the tween table; the in-sine is meant.
constexpr engine::Ease EASE_IN_SIN = engine::Ease::InSine;

void moveCamera(engine::Vec3 pPlace, float pSeconds)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->MoveTo(pPlace, pSeconds);
    }
}

void resetCameraRotation()
{
    if (MainCamera::Instance) {
        MainCamera::Instance->transform().setLocalRotationZ(0);
    }
}

void showHomeMenu(bool pShown)
{
    if (SlotMenu::Instance) {
        SlotMenu::Instance->displayHomeMenuButton(pShown);
    }
}

// The camera's height tweened after a delay with the in-sine, calling pDone at the end.
void raiseCamera(float pY, std::function<void()> pDone = {})
{
    if (!MainCamera::Instance) {
        return;
    }
    engine::GameObject& eye = MainCamera::Instance->gameObject();
    // Only the Y axis is tweened, so the zeros given for x and z do not move the camera sideways.
    engine::Tween move = engine::Tweens::moveTo(eye, {0, pY, 0}, ScreenManager::SHOW_PLANET_SECONDS,
                                                engine::Space::World, engine::Axes::Y)
                             .setDelay(ScreenManager::SHOW_PLANET_DELAY)
                             .setEase(EASE_IN_SIN);
    if (pDone) {
        move.onComplete(std::move(pDone));
    }
}

}  // namespace

// Instance is cleared only while it still points here, so destroying an older manager does not
// wipe out a newer one.
void ScreenManager::onDestroy()
{
    if (Instance == this) {
        Instance = nullptr;
    }
}

// With nothing colonised this falls back to the first planet of the current system, so the result
// may be an uncolonised one. It is null without a game, or when that system is missing or has no
// planets.
Planet* ScreenManager::firstColonizedPlanet()
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return nullptr;
    }
    if (!game->colonizedPlanets.empty()) {
        return game->colonizedPlanets.front();
    }
    SolarSystem* system = game->CurrentSolarSystem();
    return system && !system->planets.empty() ? system->planets.front().get() : nullptr;
}

void ScreenManager::start()
{
    GameInfo* game = GameInfo::Instance();
    GameManager* controller = GameManager::Instance;
    Planet* planet = firstColonizedPlanet();
    // A game scene loaded without a game (tests of its parts) shows nothing.
    if (!game || !controller || !planet) {
        return;
    }
    // Read once, before StartNewGame runs, so that the landing step further down goes by the same
    // answer as the setup.
    const bool isNew = game->time == 0;
    if (isNew) {
        // The planet view draws the ground on its first visit.
        if (!planet->isInitialised) {
            planet->init();
        }
        controller->StartNewGame();
        controller->InitFirstPlanet(*planet);
    }
    displayGameScreen();
    controller->setDisplayPlanet(true);
    const int landing = game->starshipSlotIndex;
    // An index outside the slots is passed over: with 8 slots, 0 to 7 are accepted and -1 or 8
    // discovers nothing.
    if (isNew && landing >= 0 && landing < static_cast<int>(planet->slots.size())) {
        // The planet view lifts the fog around the ship when it first shows the planet.
        planet->slots[static_cast<std::size_t>(landing)]->DiscoverSlot();
    }
    // Has to follow displayGameScreen, whose own camera move would otherwise come later and take
    // the place of the drop.
    if (MainCamera::Instance) {
        // The arrival drop replaces the settle: two tweens on one axis would fight.
        const engine::Vec3 place = MainCamera::Instance->transform().position();
        MainCamera::Instance->transform().setPosition({place.x, ARRIVAL_DROP_FROM_Y, place.z});
        MainCamera::Instance->MoveTo({place.x, 0, place.z}, ARRIVAL_DROP_SECONDS, engine::Ease::OutSine);
    }
}

// CurrentScreen changes before the event goes out, so a listener that reads it sees the new
// screen.
void ScreenManager::setScreen(SCREEN pScreen)
{
    CurrentScreen = pScreen;
    DelegatesAndEvents::ScreenChanged(pScreen);
}

void ScreenManager::ChangeScreen(SCREEN pScreen)
{
    setScreen(pScreen);
}

// The event is sent at the end instead of through setScreen, so listeners run when the screen
// object, the planet zoom and the slot menu have been dealt with.
void ScreenManager::displayGameScreen()
{
    GameManager* controller = GameManager::Instance;
    if (controller) {
        controller->setEnabled(true);
    }
    CurrentScreen = SCREEN::PLANET_SCREEN;
    if (GameScreen) {
        GameScreen->setActive(true);
    }
    Planet* planet = firstColonizedPlanet();
    if (controller && planet) {
        controller->zoomOnAPlanet(false, *planet);
    }
    if (MainCamera::Instance) {
        const engine::Vec3 place = MainCamera::Instance->transform().position();
        MainCamera::Instance->MoveTo({place.x, 0, place.z}, ARRIVAL_SETTLE_SECONDS);
    }
    if (SlotMenu::Instance) {
        SlotMenu::Instance->gameObject().setActive(true);
    }
    DelegatesAndEvents::ScreenChanged(SCREEN::PLANET_SCREEN);
}

void ScreenManager::displayPlanetUI()
{
    setScreen(SCREEN::PLANET_SCREEN);
    moveCamera(PLANET_PLACE, SCREEN_MOVE_SECONDS);
}

void ScreenManager::displayTaskUI()
{
    if (!listOfTasksUI) {
        return;
    }
    // The answer of toggle() is taken as whether the list is now open, so calling this again while
    // it is open returns to the planet.
    if (!listOfTasksUI->toggle()) {
        displayPlanetUI();
        return;
    }
    setScreen(SCREEN::TASK_SCREEN);
    resetCameraRotation();
    moveCamera(MENU_PLACE, SCREEN_MOVE_SECONDS);
}

// hideResearchMenu is the way back: the home ring, research panel, bottom bar and camera place
// changed here are switched back there.
void ScreenManager::displayResearchMenu()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->ReinitRotation();
    }
    setScreen(SCREEN::RESEARCH_SCREEN);
    showHomeMenu(false);
    if (researchUI) {
        researchUI->gameObject().setActive(true);
    }
    resetCameraRotation();
    moveCamera(MENU_PLACE, SCREEN_MOVE_SECONDS);
    if (UIManager* hud = UIManager::Instance) {
        hud->setBottomUIActive(false);
        hud->setCommonUIActive(true);
        if (hud->topUI) {
            hud->topUI->setActive(false);
        }
    }
    if (commonBottomUI) {
        commonBottomUI->DisplayResearch();
    }
}

void ScreenManager::hideResearchMenu()
{
    if (researchUI) {
        researchUI->gameObject().setActive(false);
    }
    moveCamera(PLANET_PLACE, SCREEN_MOVE_SECONDS);
    showHomeMenu(true);
    setScreen(SCREEN::PLANET_SCREEN);
    if (UIManager* hud = UIManager::Instance) {
        hud->setBottomUIActive(true);
        hud->setCommonUIActive(true);
    }
}

void ScreenManager::displayPlanet()
{
    setScreen(SCREEN::PLANET_SCREEN);
}

void ScreenManager::displaySolarystemUI(Planet*, bool pValue)
{
    if (SolarSystemUI) {
        SolarSystemUI->setActive(pValue);
    }
    // Closing stops here and leaves CurrentScreen as it was, so the caller has to choose the next
    // screen.
    if (!pValue) {
        return;
    }
    setScreen(SCREEN::SOLAR_SYSTEM_SCREEN);
    if (commonBottomUI) {
        if (GameManager::Instance && GameManager::Instance->starshipStructure) {
            commonBottomUI->DisplayStarshipSolarSystem();
        } else {
            commonBottomUI->DisplaySolarSystem();
        }
    }
}

bool ScreenManager::isDuringGame() const
{
    // Asks about the whole hierarchy, so a switched-off parent also counts as not being in a game.
    return GameScreen && GameScreen->activeInHierarchy();
}

// Differs from displayPlanetUI by one capital letter: this one goes through UIManager and sets
// neither CurrentScreen nor the camera itself.
void ScreenManager::displayPLanetUI()
{
    if (UIManager::Instance) {
        UIManager::Instance->displayPlanetUI();
    }
}

void ScreenManager::displayTitleScreen()
{
    CurrentScreen = SCREEN::TITLE_SCREEN;
    if (MainCamera::Instance) {
        // Running camera tweens end first, since an unfinished move could pull the camera away
        // from TITLE_Y again. The move that follows lasts 0.01 seconds, in effect a jump.
        engine::Tweens::killAll(MainCamera::Instance->gameObject());
        const engine::Vec3 place = MainCamera::Instance->transform().position();
        MainCamera::Instance->MoveTo({place.x, TITLE_Y, place.z}, 0.01f);
    }
    if (GameScreen) {
        GameScreen->setActive(false);
    }
    if (SlotMenu::Instance) {
        SlotMenu::Instance->gameObject().setActive(false);
    }
    if (GameManager::Instance) {
        GameManager::Instance->gameState = GameManager::GAME_STATE::MENU;
        GameManager::Instance->setDisplayPlanet(false);
    }
    if (SoundManager::Instance) {
        SoundManager::Instance->playMenuMusic();
    }
}

void ScreenManager::StartNewGame()
{
    GameManager* controller = GameManager::Instance;
    if (controller) {
        controller->StartNewGame();
        // Looked up after the controller's StartNewGame, so that the planet is taken from the
        // state that call leaves behind.
        if (Planet* planet = firstColonizedPlanet()) {
            controller->InitFirstPlanet(*planet);
        }
    }
    displayGameScreen();
}

void ScreenManager::displayChooseTeam()
{
    startRoutine(waitAndDisplayPlanet(firstColonizedPlanet(), 1));
}

// pPlanet is held across the wait and must stay alive until the routine resumes, one second later
// when displayChooseTeam starts it. The camera is raised even if pPlanet is null.
engine::Routine ScreenManager::waitAndDisplayPlanet(Planet* pPlanet, float pDelay)
{
    if (GameManager::Instance) {
        GameManager::Instance->setDisplayPlanet(false);
    }
    co_await engine::waitSeconds(pDelay);
    if (pPlanet && GameManager::Instance) {
        GameManager::Instance->displayPlanet(*pPlanet);
    }
    raiseCamera(SHOW_PLANET_Y);
}

void ScreenManager::displayCurrentPlanet()
{
    // This only starts a delayed tween, so the planet below is made and displayed before
    // displayPLanetUI runs at the tween's end. Without a camera the callback is never called.
    raiseCamera(SHOW_PLANET_Y, [this] { displayPLanetUI(); });
    GameInfo* game = GameInfo::Instance();
    SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!system) {
        return;
    }
    auto made = std::make_unique<Planet>(*system, 1, 0, false);
    // Taken before the move, because made must not be used after it; the system then holds the
    // planet, and each call adds another one.
    Planet& planet = *made;
    system->addAPlanet(std::move(made));
    if (GameManager::Instance) {
        GameManager::Instance->displayPlanet(planet);
    }
}
