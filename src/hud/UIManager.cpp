/*
 * Decides which HUD groups are active and passes refreshes on to them. Requests to show the planet
 * HUD go through setPlanetUIActive to displayPlanetUI, which first checks the screen and the
 * control state and then switches the groups on one after another. start hides four groups and
 * subscribes to two events, which onDestroy releases again. The group pointers are tested before
 * use, so a scene may leave some of them unset.
 */
#include "hud/UIManager.h"

#include "hud/BottomPlanetUI.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"

namespace {

void show(engine::GameObject* pObject, bool pShown)
{
    if (pObject) {
        pObject->setActive(pShown);
    }
}

}  // namespace

void UIManager::awake()
{
    Instance = this;
}

void UIManager::start()
{
    // The scene hands the groups in after creation; they start hidden until the planet HUD shows them.
    show(cinematicBorder, false);
    setBottomUIActive(false);
    show(communUI, false);
    show(topUI, false);
    // Entering the planet screen shows nothing here; that is left to displayPlanetUI.
    mScreenChanged = DelegatesAndEvents::onScreenChanged.subscribe([this](Constants::SCREEN_TYPES pScreen) {
        if (pScreen != Constants::SCREEN_TYPES::PLANET_SCREEN) {
            setBottomUIActive(false);
        }
    });
    mPlanetColonized = DelegatesAndEvents::onPlanetColonised.subscribe([this](Planet&) {
        if (bottomPlanetUI) {
            bottomPlanetUI->UpdateDisplay();
        }
    });
}

void UIManager::onDestroy()
{
    mScreenChanged = {};
    mPlanetColonized = {};
    // Another manager may have taken Instance over in its awake; only the current holder clears
    // it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIManager::setBottomUIActive(bool pActive)
{
    if (bottomPlanetUI) {
        bottomPlanetUI->gameObject().setActive(pActive);
    }
}

void UIManager::setCommonUIActive(bool pActive)
{
    show(communUI, pActive);
}

void UIManager::setCinematicMode(bool pValue)
{
    cinematicMode = pValue;
    show(gameUI, !pValue);
    show(cinematicBorder, pValue);
}

bool UIManager::homeMenuShown() const
{
    return circleUI && circleUI->homeButtonShown;
}

void UIManager::hideHomeMenu()
{
    if (circleUI) {
        circleUI->displayHomeMenuButton(false);
    }
}

void UIManager::setPlanetUIActive(bool pActive)
{
    planetUIActive = pActive;
    // Compared with what the menu shows, not with the last request: while the menu stays hidden, a
    // repeated true tries displayPlanetUI again. Without circleUI the menu counts as hidden, so
    // false does nothing more.
    if (pActive == homeMenuShown()) {
        return;
    }
    if (pActive) {
        displayPlanetUI();
    } else {
        hideHomeMenu();
        setBottomUIActive(false);
    }
}

void UIManager::displayPlanetUI()
{
    const ScreenManager* screens = ScreenManager::Instance;
    const bool onPlanet = screens && screens->CurrentScreen == Constants::SCREEN_TYPES::PLANET_SCREEN;
    // A missing ControleManager counts as NORMAL, whereas a missing ScreenManager counts as being
    // off the planet screen.
    const bool free = !ControleManager::Instance ||
                      ControleManager::Instance->ControlState() == ControleManager::CONTROL_STATE::NORMAL;
    if (!onPlanet || !free) {
        hideHomeMenu();
        return;
    }
    ++planetUIRefreshes;
    if (circleUI) {
        circleUI->gameObject().setActive(true);
    }
    setBottomUIActive(true);
    if (bottomPlanetUI) {
        bottomPlanetUI->UpdateDisplay();
    }
    initTopUI();
    if (ScreenUI::Instance) {
        if (GameInfo* game = GameInfo::Instance()) {
            ScreenUI::Instance->UpdateAllResources(game->allResources);
        }
    }
    if (circleUI) {
        circleUI->refreshHomeMenu();
        circleUI->showHomeMenu();
    }
    // screens cannot be null here, as onPlanet was true.
    if (screens->commonBottomUI) {
        screens->commonBottomUI->gameObject().setActive(true);
    }
    setCommonUIActive(true);
    UpdateTags();
}

void UIManager::initTopUI()
{
    show(topUI, true);
}

void UIManager::UpdateTags()
{
    if (bottomPlanetUI) {
        bottomPlanetUI->UpdateTags();
    }
}
