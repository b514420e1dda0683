/*
 * Builds the bottom bar and switches it between variants that differ in back icon, map background
 * and visible buttons. Much depends on isDisplayingPlanet: DisplayPlanet sets it,
 * displayThreeElement clears it, and Back and lateUpdate branch on it. The back button calls Back
 * directly, while the back key goes through lateUpdate, which may open the pause popup instead.
 * Away from the planet, Back decides from the current screen and the map's state, not from mode.
 */
#include "hud/CommonBottomUI.h"

#include "data/Constants.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "hud/UIManager.h"
#include "map/CreateNewPlanetUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tilt.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/BackKey.h"
#include "screens/PopupAscention.h"

namespace {

using STATE = ControleManager::CONTROL_STATE;
using MAP_STATE = SolarSystemView::STATE;

constexpr engine::Vec2 BUTTON{120, 120};
constexpr float MARGIN = 20;
// 120 plus a margin of 20 above and below gives 160, so the button centres at a height of 80 sit
// on the middle of the bar.
constexpr float BAR_HEIGHT = BUTTON.y + 2 * MARGIN;

void show(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

// A round picture button in a bottom corner, pX from the side it hangs from.
engine::Button& cornerButton(const char* pName, engine::Transform& pParent, std::string PrefabSO::*pPicture,
                             float pAnchorX, float pX)
{
    engine::Image& image =
        engine::UiFactory::image(pName, pParent, BUTTON, {.name = PrefabSO::currentPicture(pPicture)});
    // Both anchors are the same point, 0 for the left corner and 1 for the right, so pX is
    // positive from the left and negative from the right.
    image.rectTransform().setAnchors({pAnchorX, 0}, {pAnchorX, 0});
    image.rectTransform().setAnchoredPosition({pX, MARGIN + BUTTON.y / 2});
    engine::Button& button = image.gameObject().addComponent<engine::Button>();
    button.setTargetGraphic(&image);
    return button;
}

// The planet's button grows back in after the other variants hid it.
void growIn(engine::Button* pButton)
{
    if (!pButton) {
        return;
    }
    engine::GameObject& object = pButton->gameObject();
    // The old tween goes first, so that two do not drive the scale at once. The growth starts from
    // whatever scale the button has now.
    engine::Tweens::killAll(object);
    engine::Tweens::scaleTo(object, {1, 1, 1}, CommonBottomUI::GROW_SECONDS, engine::Axes::XY);
}

void pageSound()
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSoundChangePage();
    }
}

}  // namespace

// The component is added to pParent itself, so Display later switches that whole node, buttons and
// background together. The click handlers hold a reference to the bar, so it must outlive any
// click.
CommonBottomUI& CommonBottomUI::build(engine::Transform& pParent)
{
    CommonBottomUI& bar = pParent.gameObject().addComponent<CommonBottomUI>();
    engine::Image& background = engine::UiFactory::image("BgSolarSystem", pParent, {0, BAR_HEIGHT},
                                                         {.name = PrefabSO::currentPicture(&PrefabSO::bottomBarMap)});
    background.setType(engine::Image::Type::SLICED);
    engine::Sprite sliced = background.sprite();
    sliced.border = {24, 24, 24, 24};
    background.setSprite(sliced);
    background.rectTransform().setAnchors({0, 0}, {1, 0});
    // With the anchors on the parent's left and right edges, a width of 0 means the parent's full
    // width.
    background.rectTransform().setSizeDelta({0, BAR_HEIGHT});
    background.rectTransform().setAnchoredPosition({0, BAR_HEIGHT / 2});
    bar.bgSolarSystem = &background;

    bar.researchButton = &cornerButton("ResearchButton", pParent, &PrefabSO::researchButton, 0, MARGIN + BUTTON.x / 2);
    bar.researchButton->onClick.add([&bar] { bar.OpenResearch(); });
    // The centre is at 40 + 180 = 220, against 80 for the research button: 140 between centres
    // leaves a gap of 20.
    bar.ascentionButton =
        &cornerButton("AscentionButton", pParent, &PrefabSO::ascensionButton, 0, 2 * MARGIN + BUTTON.x * 1.5f);
    bar.ascentionButton->onClick.add([&bar] { bar.OpenAscension(); });
    bar.backButton = &cornerButton("BackButton", pParent, &PrefabSO::backToMap, 1, -MARGIN - BUTTON.x / 2);
    bar.backButton->onClick.add([&bar] { bar.Back(); });
    bar.backIcon = bar.backButton->gameObject().getComponent<engine::Image>();
    bar.solarSystemSprite = {.name = PrefabSO::currentPicture(&PrefabSO::backToMap)};
    bar.planeteSprite = {.name = PrefabSO::currentPicture(&PrefabSO::backToPlanet)};
    bar.closeSprite = {.name = PrefabSO::currentPicture(&PrefabSO::backClose)};
    return bar;
}

void CommonBottomUI::punchBackButton()
{
    if (!backButton) {
        return;
    }
    engine::GameObject& object = backButton->gameObject();
    engine::Tweens::killAll(object);
    // A punch swings around the rotation it starts from, so all three angles go back to 0 first. A
    // turn cut short by a second call would otherwise stay as a lasting tilt.
    engine::Tilt& tilt = engine::Tilt::of(object);
    tilt.setX(0);
    tilt.setY(0);
    object.transform().setLocalRotationZ(0);
    engine::Tweens::punchRotation(object, {PUNCH_DEGREES, 0, 0}, PUNCH_SECONDS);
}

// Does not call Display(true) as the other variants do, so a bar hidden through Display stays
// hidden.
void CommonBottomUI::DisplayPlanet()
{
    if (isDisplayingPlanet) {
        return;
    }
    mode = MODE::PLANET;
    if (backIcon) {
        backIcon->setSprite(solarSystemSprite);
    }
    show(bgSolarSystem, false);
    const GameInfo* game = GameInfo::Instance();
    // Without a game the level counts as 1, which hides the research and back buttons.
    const int level = game ? game->AscensionLevel() : 1;
    growIn(researchButton);
    show(researchButton, level > 1);
    punchBackButton();
    // At the first level the planet has no way back to the map.
    show(backButton, level > 1);
    growIn(ascentionButton);
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    const bool tutorial = scenario && scenario->name == Constants::SCENARIO_NAME::TUTORIAL;
    show(ascentionButton, !tutorial && level < Constants::ASCENCION_LEVEL_MAX);
    isDisplayingPlanet = true;
}

// Shared by the variants other than the planet's. Clearing isDisplayingPlanet lets the next
// DisplayPlanet run in full and sends Back on to its screen and map branches.
void CommonBottomUI::displayThreeElement(const engine::Sprite& pBackIcon, MODE pMode, bool pMapBackground)
{
    mode = pMode;
    Display(true);
    if (backIcon) {
        backIcon->setSprite(pBackIcon);
    }
    hideSolarSystemButton();
    punchBackButton();
    show(backButton, true);
    show(bgSolarSystem, pMapBackground);
    isDisplayingPlanet = false;
}

void CommonBottomUI::DisplaySolarSystem()
{
    displayThreeElement(planeteSprite, MODE::SOLAR_SYSTEM, true);
}

void CommonBottomUI::DisplayStarshipSolarSystem()
{
    displayThreeElement(closeSprite, MODE::STARSHIP, true);
}

void CommonBottomUI::DisplayWarSolarSystem()
{
    displayThreeElement(closeSprite, MODE::WAR_SOLAR_SYSTEM, true);
}

void CommonBottomUI::DisplayCreatePlanetSolarSystem()
{
    displayThreeElement(closeSprite, MODE::CREATE_PLANET_SOLAR_SYSTEM, true);
}

void CommonBottomUI::DisplayResearch()
{
    displayThreeElement(closeSprite, MODE::RESEARCH, false);
    pageSound();
}

void CommonBottomUI::OpenResearch()
{
    if (ScreenManager* screens = ScreenManager::Instance) {
        screens->displayResearchMenu();
    }
}

void CommonBottomUI::OpenAscension()
{
    if (PopupAscention* popup = PopupAscention::instance) {
        popup->display();
    }
}

void CommonBottomUI::Display(bool pValue)
{
    gameObject().setActive(pValue);
}

void CommonBottomUI::hideSolarSystemButton()
{
    show(researchButton, false);
    show(ascentionButton, false);
}

// Takes one step back from where the player is. On the planet it acts only in the NORMAL control
// state, and isDisplayingPlanet stays set until another variant is displayed.
void CommonBottomUI::Back()
{
    const ControleManager* control = ControleManager::Instance;
    if (isDisplayingPlanet) {
        if (control && control->ControlState() == STATE::NORMAL) {
            Display(false);
            pageSound();
            if (GameManager* controller = GameManager::Instance) {
                controller->ZoomAtSolarSystem();
            }
        }
        return;
    }
    ScreenManager* screens = ScreenManager::Instance;
    if (screens && screens->CurrentScreen == Constants::SCREEN_TYPES::RESEARCH_SCREEN) {
        pageSound();
        screens->hideResearchMenu();
        // This takes effect because DisplayResearch cleared isDisplayingPlanet; with it still set,
        // DisplayPlanet would return at once.
        DisplayPlanet();
        return;
    }
    SolarSystemView* map = SolarSystemView::Instance;
    if (!map) {
        return;
    }
    switch (map->State()) {
    case MAP_STATE::ATTACK:
        // The war mode holds until the last shot has landed.
        if (map->shotsInFlight() > 0) {
            return;
        }
        if (SolarSystemUI::Instance) {
            SolarSystemUI::Instance->displayNormalMode();
        }
        return;
    case MAP_STATE::CREATE_PLANET:
        if (SolarSystemUI::Instance && SolarSystemUI::Instance->createPlanetUI) {
            SolarSystemUI::Instance->createPlanetUI->gameObject().setActive(false);
        }
        if (UIManager::Instance) {
            UIManager::Instance->setCommonUIActive(true);
        }
        // With the map FREE again, the next back takes the FREE branch and zooms to the last
        // viewed planet.
        map->setState(MAP_STATE::FREE);
        DisplaySolarSystem();
        return;
    case MAP_STATE::STARSHIP:
        if (GameManager::Instance) {
            // Starship mode drops its structure and then leaves the map the same way as FREE.
            GameManager::Instance->starshipStructure = nullptr;
        }
        [[fallthrough]];
    case MAP_STATE::FREE:
        pageSound();
        map->zoomOnLastViewedPlanet();
        return;
    case MAP_STATE::COMMERCE:
        return;
    }
}

void CommonBottomUI::lateUpdate()
{
    // The claim is read before it is cleared, and cleared in every frame, pressed or not, so an
    // old claim cannot swallow a later press.
    const bool taken = BackKey::taken();
    BackKey::clear();
    if (!engine::Input::backPressed() || taken) {
        return;
    }
    // Nothing opens over the end of the game.
    if (ScreenUI::Instance && ScreenUI::Instance->isDisplayingEndScreen()) {
        return;
    }
    const ControleManager* control = ControleManager::Instance;
    const bool free = control && control->ControlState() == STATE::NORMAL && control->popupHolds() == 0;
    const auto pause = [] {
        if (ScreenUI::Instance) {
            ScreenUI::Instance->displayPausePopup();
        }
    };
    if (isDisplayingPlanet) {
        if (free) {
            pause();
        } else {
            Back();
        }
        return;
    }
    const ScreenManager* screens = ScreenManager::Instance;
    const SolarSystemView* map = SolarSystemView::Instance;
    if ((screens && screens->CurrentScreen == Constants::SCREEN_TYPES::RESEARCH_SCREEN) || !map) {
        Back();
        return;
    }
    // Here the key pauses, where the back button would zoom to the last viewed planet. While a
    // popup holds or control is not NORMAL, it does nothing.
    if (map->State() == MAP_STATE::FREE || map->State() == MAP_STATE::STARSHIP) {
        if (free) {
            pause();
        }
        return;
    }
    Back();
}
