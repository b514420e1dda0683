/*
 * Tests the spot under the sight and, once the create button has been held, buys an artificial
 * planet there. build makes the widgets and leads the button's pointer events to a GaugeButton,
 * whose actionEvent calls CreateNewPlanet. In the CREATE_PLANET state, update runs placementPoint
 * and canPlaceAt and keeps the answer in canCreatePlanet, which colours the sight and permits the
 * purchase. The purchase pays first, then adds the planet to the model, then to the map, and
 * finally closes the panel.
 */
#include "map/CreateNewPlanetUI.h"

#include "data/ConstantsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CommonBottomUI.h"
#include "hud/GaugeButton.h"
#include "hud/ScreenManager.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace {

using RES = Constants::RESOURCE_TYPES;

constexpr engine::Vec2 SIGHT_SIZE{200, 200};
constexpr engine::Vec2 PRICE_SIZE{520, 44};
constexpr engine::Vec2 BUTTON_SIZE{320, 72};
constexpr engine::Vec2 FX_SIZE{260, 260};
constexpr float TEXT = 24;
const engine::Color ALLOWED{0, 1, 0, 1};
const engine::Color REFUSED{1, 0, 0, 1};

// Accepts null, since build leaves buttonDisplayCreatePlanetUI for others to set.
void show(engine::GameObject* pPart, bool pShown)
{
    if (pPart) {
        pPart->setActive(pShown);
    }
}

}  // namespace

CreateNewPlanetUI& CreateNewPlanetUI::build(engine::GameObject& pObject)
{
    auto& ui = pObject.addComponent<CreateNewPlanetUI>();
    engine::Transform& in = pObject.transform();
    const PrefabSO* names = PrefabSO::current();
    engine::Image& fx =
        engine::UiFactory::image("CreatePlanetFX", in, FX_SIZE, {.name = names ? names->levelUpSparkle : ""});
    fx.setPreserveAspect(true);
    fx.setRaycastTarget(false);
    ui.createPlanetFX = &fx.gameObject();
    engine::Image& sight =
        engine::UiFactory::image("Sight", in, SIGHT_SIZE, {.name = names ? names->createPlanetSightRed : ""});
    sight.setPreserveAspect(true);
    sight.setRaycastTarget(false);
    ui.createNewPlanetImageSight = &sight;

    engine::Label& price = engine::UiFactory::label("Price", in, PRICE_SIZE, "", TEXT);
    price.setRichText(true);
    price.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    // -100 - 22 - 10 puts the price at -132, just under the sight; the button further down gets
    // -100 - 44 - 36 - 24 = -204, which leaves a gap of 14 between the two.
    price.rectTransform().setAnchoredPosition({0, -SIGHT_SIZE.y * 0.5f - PRICE_SIZE.y * 0.5f - 10});
    ui.createNewPlanetPrice = &price.gameObject().addComponent<AllResourcesText>();
    ui.createNewPlanetPrice->resourceText = &price;
    ui.createNewPlanetPrice->isPrice = true;

    ui.createButton = &engine::UiFactory::button(
        "Create", in, BUTTON_SIZE, LocalisationDatabase::Instance().getString("CREATE_PLANET_HERE"), TEXT);
    ui.createButton->gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition(
        {0, -SIGHT_SIZE.y * 0.5f - PRICE_SIZE.y - BUTTON_SIZE.y * 0.5f - 24});
    engine::Image& gauge = engine::UiFactory::image("Gauge", ui.createButton->transform(), BUTTON_SIZE);
    gauge.setType(engine::Image::Type::FILLED);
    gauge.setFillMethod(engine::Image::FillMethod::HORIZONTAL);
    gauge.setFillOrigin(engine::Image::FillOrigin::LEFT);
    gauge.setFillAmount(0);
    gauge.setRaycastTarget(false);
    gauge.setColor(REFUSED);
    // Under the caption.
    gauge.transform().setSiblingIndex(0);
    ui.createNewPlanetImageGauge = &gauge;
    // The gauge takes no pointer input itself, so the three handlers below pass the button's
    // events on to this component.
    GaugeButton& hold = gauge.gameObject().addComponent<GaugeButton>();
    hold.gaugeImage = &gauge;
    hold.pressDurationForAction = HOLD_SECONDS;
    hold.actionEvent = [&ui] { ui.CreateNewPlanet(); };
    ui.createGauge = &hold;
    ui.createButton->onPointerDown.add([&ui](engine::UiPointerEvent&) {
        ui.HoldButton();
        ui.createGauge->OnButtonDown();
    });
    ui.createButton->onPointerUp.add([&ui](engine::UiPointerEvent&) {
        ui.ReleaseButton();
        ui.createGauge->OnButtonUp();
    });
    // Sliding off the button ends the press too, so the effect does not stay on when the release
    // happens elsewhere.
    ui.createButton->onPointerExit.add([&ui](engine::UiPointerEvent&) {
        ui.ReleaseButton();
        ui.createGauge->OnExit();
    });
    return ui;
}

void CreateNewPlanetUI::awake()
{
    const ConstantsSO& constants = tunableConstants();
    // Read from the tunable constants once; display, test and payment then share this one list.
    createPlanetPrice = {Resource(RES::GLASS, constants.ARTIFICIAL_PLANET_GLASS),
                         Resource(RES::STEEL, constants.ARTIFICIAL_PLANET_STEEL),
                         Resource(RES::COMPUTER, constants.ARTIFICIAL_PLANET_COMPUTER)};
    show(createPlanetFX, false);
}

void CreateNewPlanetUI::onEnable()
{
    // onDisable does the reverse, so this panel and buttonDisplayCreatePlanetUI take turns on
    // screen.
    show(buttonDisplayCreatePlanetUI, false);
    if (createNewPlanetPrice) {
        createNewPlanetPrice->displayResources(&createPlanetPrice);
    }
}

void CreateNewPlanetUI::onDisable()
{
    show(buttonDisplayCreatePlanetUI, true);
    // CreateNewPlanet can close the panel while the button is still held, before a ReleaseButton
    // has hidden the effect.
    show(createPlanetFX, false);
}

void CreateNewPlanetUI::HoldButton()
{
    show(createPlanetFX, true);
}

void CreateNewPlanetUI::ReleaseButton()
{
    show(createPlanetFX, false);
}

engine::Vec3 CreateNewPlanetUI::placementPoint()
{
    const MainCamera* main = MainCamera::Instance;
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!main || !main->camera || !rect) {
        return {};
    }
    // The overlay's corners are in screen pixels with y up; the camera wants y down.
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. On a screen 1080 high,
    // corner heights of 400 and 600 give 500 from the bottom, hence 580 from the top.
    const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f,
                              engine::Screen::height() - (corners[0].y + corners[2].y) * 0.5f};
    engine::Vec3 point = main->camera->screenToWorldPoint(centre, engine::Screen::size());
    // The planet goes on the z = 0 plane, whatever depth the camera's conversion gives.
    point.z = 0;
    return point;
}

bool CreateNewPlanetUI::canPlaceAt(engine::Vec3 pPoint) const
{
    const SolarSystemView* map = SolarSystemView::Instance;
    const GameInfo* game = GameInfo::Instance();
    // The null tests stand first because the later terms use map and game. The stock is only
    // looked at here; nothing is set aside.
    return map && game && !engine::Physics::colliderAt(pPoint.xy()) && map->isElementVisibleByPlayer(pPoint) &&
           game->allResources.HaveEnoughResourcesFor(createPlanetPrice);
}

void CreateNewPlanetUI::colour(bool pAllowed)
{
    const PrefabSO* names = PrefabSO::current();
    if (createNewPlanetImageSight && names) {
        createNewPlanetImageSight->setSprite(
            {.name = pAllowed ? names->createPlanetSightGreen : names->createPlanetSightRed});
    }
    if (createNewPlanetImageGauge) {
        createNewPlanetImageGauge->setColor(pAllowed ? ALLOWED : REFUSED);
    }
}

void CreateNewPlanetUI::update()
{
    const SolarSystemView* map = SolarSystemView::Instance;
    if (!map || map->State() != SolarSystemView::STATE::CREATE_PLANET) {
        return;
    }
    // Kept for CreateNewPlanet, which relies on this answer instead of testing the spot again.
    canCreatePlanet = canPlaceAt(placementPoint());
    colour(canCreatePlanet);
}

void CreateNewPlanetUI::CreateNewPlanet()
{
    GameInfo* game = GameInfo::Instance();
    SolarSystemView* map = SolarSystemView::Instance;
    SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!canCreatePlanet || !map || !system) {
        return;
    }
    // The stock may have fallen since this frame's test: paid first, or nothing is placed.
    if (!game->allResources.buyWithPrimaryResources(createPlanetPrice)) {
        return;
    }
    // The point is worked out again at the moment of purchase, from the same sight that update
    // tested.
    Planet& planet = system->CreateArtificialPlanet(placementPoint());
    // Without a mini planet the new planet still exists in the system; only its appearance on the
    // map is skipped.
    if (MiniPlanet* mini = map->CreateMiniPlanet(planet)) {
        map->UpdateMiniPlanetDisplay(static_cast<int>(system->planets.size()));
        engine::Tweens::punchScale(mini->gameObject(), {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO,
                                   PUNCH_ELASTICITY);
        mini->DisplayLevelUpFX();
    }
    if (SoundManager::Instance) {
        SoundManager::Instance->playSound(SoundManager::SOUND_ID::BUILD_PLANET);
    }
    // The flag is used up with the purchase, so a second call before update's next test buys
    // nothing.
    canCreatePlanet = false;
    // With a common bottom bar, Back() does the leaving; otherwise the panel hides itself and sets
    // the map to FREE.
    if (ScreenManager::Instance && ScreenManager::Instance->commonBottomUI) {
        ScreenManager::Instance->commonBottomUI->Back();
    } else {
        gameObject().setActive(false);
        map->setState(SolarSystemView::STATE::FREE);
    }
}
