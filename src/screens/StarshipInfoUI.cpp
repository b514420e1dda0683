/*
 * Runs the page of the starship shown in the structure panel: its destination, its fuel, its cargo
 * and its launch. Fuel leaves the stock as it enters the gauge, and the gauge's bound resource is
 * the only count of what is loaded, so every path that empties the gauge either returns that
 * amount or burns it in a launch. The buttons mostly set state, and update does the work frame by
 * frame: it fills while the button is held, drains a part-filled gauge once it is released, then
 * checks the destination and the crew. A full gauge brings up the launch button.
 */
#include "screens/StarshipInfoUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "hud/AllResourcesText.h"
#include "hud/ResourceGauge.h"
#include "hud/ScreenUI.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/AllResources.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/InfoUI.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

template <class Widget>
void show(Widget* pWidget, bool pShown)
{
    if (pWidget) {
        pWidget->gameObject().setActive(pShown);
    }
}

// The distance the map draws, between the planets' map objects; their places in the system where the map has none.
float distanceBetween(const Planet& pFrom, const Planet& pTo)
{
    // Both ends must come from the same source, as map positions and system positions are not
    // mixed: if either planet lacks a map object, both fall back to their place in the system.
    const SolarSystemView* map = SolarSystemView::Instance;
    MiniPlanet* from = map ? map->getMiniPlanet(pFrom) : nullptr;
    MiniPlanet* to = map ? map->getMiniPlanet(pTo) : nullptr;
    if (from && to) {
        return SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(from->transform().position(),
                                                                           to->transform().position());
    }
    return SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(pFrom.getPositionInSolarSystem(),
                                                                       pTo.getPositionInSolarSystem());
}

// "####0.00".
std::string twoPlaces(float pValue)
{
    char written[32];
    std::snprintf(written, sizeof written, "%.2f", static_cast<double>(pValue));
    return written;
}

// The step of a fill or a drain: a fortieth of the maximum, at least 1, at most what there is to move.
int stepOf(int pMaximum, int pAvailable)
{
    const float share = static_cast<float>(pMaximum) / static_cast<float>(StarshipInfoUI::FILL_FRAMES);
    return std::max(1, static_cast<int>(std::min(share, static_cast<float>(pAvailable))));
}

}  // namespace

void StarshipInfoUI::awake()
{
    gameObject().setActive(false);
}

// Takes the ship from the structure panel, so the panel must hold its structure before this page
// is activated. Another kind of structure fails the cast and nothing is displayed.
void StarshipInfoUI::onEnable()
{
    const InfoUI* panel = ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
    if (auto* ship = panel ? dynamic_cast<StarshipStructure*>(panel->getStructure()) : nullptr) {
        displayStarShip(*ship);
    }
    hasLaunched = false;
    duringMouseDown = false;
}

void StarshipInfoUI::onDisable()
{
    // Closing the page without a launch returns the load to the stock. After a launch the fuel is
    // spent and must not come back. Without a game record there is no stock to return it to.
    if (!hasLaunched && GameInfo::Instance()) {
        giveFuelBack();
    }
    duringMouseDown = false;
    starshipStructure = nullptr;
}

// Reads the gauge itself, so there is no second counter to keep in step; a missing gauge or one
// without a resource counts as empty.
int StarshipInfoUI::fuelLoaded() const
{
    const Resource* loaded = fuelGauge ? fuelGauge->boundResource() : nullptr;
    return loaded ? loaded->Quantity() : 0;
}

int StarshipInfoUI::fuelMaximum() const
{
    return fuelGauge ? fuelGauge->maxValue : 0;
}

bool StarshipInfoUI::gaugeIsFull() const
{
    // The maximum must be above 0, otherwise a gauge at 0 of 0, as with no destination or no
    // pilot, would count as full and offer a launch.
    return fuelMaximum() > 0 && fuelLoaded() >= fuelMaximum();
}

bool StarshipInfoUI::isOpenDestination(const Planet* pPlanet)
{
    return pPlanet && !pPlanet->isDead() && !SolarSystem::currentFactionOf(*pPlanet);
}

std::string StarshipInfoUI::countdownText(int pValue, int pMaximum)
{
    // The ratio is taken in floats, since whole-number division would give 0 until the gauge is
    // full. The count goes from COUNTDOWN at an empty gauge to 0 at a full one, and a maximum of 0
    // shows the whole count.
    const int left =
        pMaximum > 0
            ? COUNTDOWN - static_cast<int>(static_cast<float>(pValue) / static_cast<float>(pMaximum) * COUNTDOWN)
            : COUNTDOWN;
    return text("launch_in") + "<size=70>" + std::to_string(left) + "</size>";
}

// Changes the gauge and the held record but not the stock. The caller settles the stock, by
// buying, refunding or deliberately burning the fuel.
void StarshipInfoUI::setFuel(int pValue)
{
    if (fuelGauge) {
        fuelGauge->updateValue(pValue);
    }
    countHeldFuel();
}

// Rebuilds the list from the gauge, so it holds one entry for the present load or none at all. It
// has to follow every change of the load.
void StarshipInfoUI::countHeldFuel()
{
    if (GameInfo* game = GameInfo::Instance()) {
        game->heldOutOfStock.clear();
        if (fuelLoaded() > 0) {
            game->heldOutOfStock.emplace_back(fuelType, fuelLoaded());
        }
    }
}

void StarshipInfoUI::setMaximum(int pMaximum)
{
    // Read before the gauge is clamped, as the surplus is worked out from it. With 60 loaded and a
    // new maximum of 40, the gauge keeps 40 and 20 go back to the stock.
    const int loaded = fuelLoaded();
    if (fuelGauge) {
        fuelGauge->updateValue(std::min(loaded, pMaximum), pMaximum);
    }
    GameInfo* game = GameInfo::Instance();
    if (game && loaded > pMaximum) {
        game->allResources.addResource(Resource(fuelType, loaded - pMaximum), false);
    }
    countHeldFuel();
}

// Can be called repeatedly: the first call empties the gauge, so the next finds 0 and adds
// nothing. It refunds as fuelType, so it must run before that changes.
void StarshipInfoUI::giveFuelBack()
{
    GameInfo* game = GameInfo::Instance();
    const int loaded = fuelLoaded();
    if (game && loaded > 0) {
        game->allResources.addResource(Resource(fuelType, loaded), false);
    }
    setFuel(0);
}

void StarshipInfoUI::stopGaugePunch()
{
    if (fuelGauge) {
        engine::Tweens::kill(fuelGauge->gameObject(), engine::TweenKind::PunchRotation);
        // Killing the tween can leave the gauge tilted in mid-swing, so the angle is put back by
        // hand.
        fuelGauge->transform().setLocalRotationZ(0);
    }
}

void StarshipInfoUI::setLaunchText(const std::string& pText)
{
    if (launchText) {
        launchText->setText(pText);
    }
}

// Expects the earlier ship's fuel to have been returned already, because it changes fuelType and
// restarts the gauge at 0 without a refund. update and onDisable both give the fuel back before
// another ship can come here.
void StarshipInfoUI::displayStarShip(StarshipStructure& pStarship)
{
    starshipStructure = &pStarship;
    // Ships up to level 1 burn oil, higher ones uranium; the price, the stock checks and the
    // refunds all follow this choice.
    const bool oil = pStarship.getLevel() <= 1;
    fuelType = oil ? Constants::RESOURCE_TYPES::OIL : Constants::RESOURCE_TYPES::URANIUM;
    if (fuelImage) {
        fuelImage->setColor(oil ? oilColor : uraniumColor);
    }
    if (const PrefabSO* art = PrefabSO::current(); fuelIcon && art) {
        fuelIcon->setSprite(engine::Sprite{.name = art->resourceIconOf(fuelType)});
        fuelIcon->setColor(engine::Color::white());
    }
    if (fuelGauge) {
        fuelGauge->init(Resource(fuelType, 0), 0);
    }
    countHeldFuel();
    show(launchButton, false);
    stopGaugePunch();
    UpdateDestinationInfo();
    displayCargo();
}

// Only solids and liquids travel as cargo. The quantity of 0 is a placeholder, as only the type's
// state is asked for.
bool StarshipInfoUI::isCargo(Constants::RESOURCE_TYPES pType)
{
    if (pType == Constants::RESOURCE_TYPES::NONE) {
        return false;
    }
    const Constants::RESOURCE_STATES state = Resource(pType, 0).State();
    return state == Constants::RESOURCE_STATES::SOLID || state == Constants::RESOURCE_STATES::LIQUID;
}

std::vector<ResourceGauge*> StarshipInfoUI::cargoRows() const
{
    // The rows past mCargoRowsInUse are hidden spares kept for reuse, so they are left out.
    return {cargoGauges.begin(), cargoGauges.begin() + static_cast<std::ptrdiff_t>(mCargoRowsInUse)};
}

void StarshipInfoUI::displayCargo()
{
    const GameInfo* game = GameInfo::Instance();
    mCargoRowsInUse = 0;
    if (game && starshipStructure && cargoList && cargoGaugePrefab) {
        const PrefabSO* art = PrefabSO::current();
        for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
            const auto type = static_cast<Constants::RESOURCE_TYPES>(index);
            const int carried = starshipStructure->getResourceInCargo(Resource(type, 0)).Quantity();
            const int stock = game->allResources.getResourceQuantity(type);
            // A type gets a row only if some of it is aboard or in stock, as there would be
            // nothing to move either way.
            if (!isCargo(type) || carried + stock <= 0) {
                continue;
            }
            // Rows are reused from earlier displays, and a new one is made only when those run
            // out.
            if (mCargoRowsInUse == cargoGauges.size()) {
                cargoGauges.push_back(&cargoGaugePrefab(*cargoList));
            }
            ResourceGauge& row = *cargoGauges[mCargoRowsInUse++];
            row.gameObject().setActive(true);
            row.transform().setSiblingIndex(mCargoRowsInUse - 1);
            // The maximum is all that could be aboard: 30 carried with 70 in stock gives a gauge
            // at 30 of 100.
            row.init(Resource(type, carried), carried + stock);
            if (row.iconImage && art) {
                row.iconImage->setSprite(engine::Sprite{.name = art->resourceIconOf(type)});
            }
        }
    }
    for (std::size_t unused = mCargoRowsInUse; unused < cargoGauges.size(); ++unused) {
        cargoGauges[unused]->gameObject().setActive(false);
    }
}

// The stock can change while the page is open, so the rows' maxima are brought up to date each
// frame, and a row is touched only when its maximum differs. Rows are not added or removed here;
// displayCargo does that.
void StarshipInfoUI::refreshCargoMaxima()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    for (ResourceGauge* row : cargoRows()) {
        const Resource* carried = row->boundResource();
        if (!carried) {
            continue;
        }
        const int reach = carried->Quantity() + game->allResources.getResourceQuantity(carried->PrimaryType());
        if (reach != row->maxValue) {
            row->updateValue(carried->Quantity(), reach);
        }
    }
}

void StarshipInfoUI::UpdateDestinationInfo()
{
    Planet* destination = starshipStructure ? starshipStructure->DestinationPlanet() : nullptr;
    const Planet* origin = starshipStructure ? starshipStructure->getPlanet() : nullptr;
    if (!destination || !origin) {
        show(selectDestinationButton, true);
        show(deleteDestinationButton, false);
        show(destinationTxt, false);
        show(travelCostPerCiv, false);
        show(fillCargoButton, false);
        show(launchButton, false);
        setLaunchText("");
        // A maximum of 0 makes all the loaded fuel surplus, so it goes back to the stock here.
        setMaximum(0);
        updateDisplay();
        return;
    }
    show(fillCargoButton, !gaugeIsFull());
    show(selectDestinationButton, false);
    show(deleteDestinationButton, true);
    const float distance = distanceBetween(*origin, *destination);
    travelCostResource = SolarSystem::getPriceForTravelToPlanet(distance, starshipStructure->getLevel());
    if (travelCostPerCiv) {
        travelCostPerCiv->displayResourcePlusText(text("cost_per_civ") + " ", &travelCostResource);
        show(travelCostPerCiv, true);
    }
    if (destinationTxt) {
        const GameInfo* game = GameInfo::Instance();
        const bool colonised = game && game->isColonized(*destination);
        destinationTxt->setText(text("destination") + " <b>" + destination->name + "</b> (" + twoPlaces(distance) +
                                text("astronomical_unit") + " - " + text(colonised ? "colonized" : "unknown") + ")");
        show(destinationTxt, true);
    }
    // The price is per crew member: 12 units a head with a crew of 3 needs a full gauge of 36.
    setMaximum(travelCostResource.Quantity() * starshipStructure->NbAffectedWorker());
    updateDisplay();
}

void StarshipInfoUI::updateDisplay()
{
    const int value = fuelLoaded();
    const int maximum = fuelMaximum();
    if (cargoQuantityText) {
        cargoQuantityText->setText(std::to_string(value) + "<size=25>/" + std::to_string(maximum) + "</size>");
    }
    if (gaugeIsFull()) {
        fuelGaugeIsFull();
    } else {
        // Only a full gauge launches: one that lost its fill (a bigger crew, a refund) hides the button again.
        show(launchButton, false);
    }
}

// Only marks the button as held; update moves the fuel while the mark stands. The shake starts
// just from an empty gauge, so pressing again halfway does not restart it.
void StarshipInfoUI::fillGargo()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game || game->allResources.getResourceQuantity(fuelType) <= 0) {
        return;
    }
    duringMouseDown = true;
    if (fuelLoaded() == 0 && fuelGauge) {
        stopGaugePunch();
        engine::Tweens::punchRotation(fuelGauge->gameObject(), {0, 0, 10}, 1.2f, 10, 1);
    }
}

void StarshipInfoUI::releaseGauge()
{
    duringMouseDown = false;
}

void StarshipInfoUI::fuelGaugeIsFull()
{
    show(fillCargoButton, false);
    // This runs at each display of a full gauge, so the inactive check lets the button pop up once
    // instead of restarting its punch. The scale is reset after the old tweens are killed, since
    // the new punch starts from it.
    if (launchButton && !launchButton->gameObject().activeSelf()) {
        launchButton->gameObject().setActive(true);
        engine::Tweens::killAll(launchButton->gameObject());
        launchButton->transform().setLocalScale({1, 1, 1});
        engine::Tweens::punchScale(launchButton->gameObject(), {1.2f, 1.2f, 0}, 0.5f);
    }
    stopGaugePunch();
}

void StarshipInfoUI::Launch()
{
    // A launch burns a full gauge for a place the ship may still reach, once per opening of the page.
    if (hasLaunched || !starshipStructure || !gaugeIsFull() ||
        !isOpenDestination(starshipStructure->DestinationPlanet())) {
        return;
    }
    // Set before the ship is launched, so that if the launch closes the page, onDisable does not
    // refund the fuel being burned.
    hasLaunched = true;
    InfoUI* panel = ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
    if (panel) {
        panel->LaunchShip();
    }
    // Emptied with no refund: this is where the fuel is spent.
    setFuel(0);
}

void StarshipInfoUI::SelectDestination()
{
    if (!starshipStructure) {
        return;
    }
    if (ControleManager::Instance) {
        ControleManager::Instance->SelectDestination();
    }
    if (GameManager::Instance) {
        // Hands the ship over as the one a destination is being chosen for; DeleteDestination
        // clears it again.
        GameManager::Instance->starshipStructure = starshipStructure;
    }
    if (MainCamera::Instance) {
        MainCamera::Instance->zoomAtSolarSystem();
    }
}

void StarshipInfoUI::DeleteDestination()
{
    if (starshipStructure) {
        // Removed first, so that UpdateDestinationInfo below finds no destination and puts the
        // select button back.
        starshipStructure->RemoveDestinationPlanet();
    }
    if (GameManager::Instance) {
        GameManager::Instance->starshipStructure = nullptr;
    }
    giveFuelBack();
    UpdateDestinationInfo();
}

// Keeps the ship from loading but leaves its destination set. update calls it every frame while
// the reason lasts; the refund then finds an empty gauge and adds nothing.
void StarshipInfoUI::ground(const char* pReason)
{
    giveFuelBack();
    updateDisplay();
    show(fillCargoButton, false);
    setLaunchText(text(pReason));
}

void StarshipInfoUI::update()
{
    GameInfo* game = GameInfo::Instance();
    const InfoUI* panel = ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
    auto* shown = panel ? dynamic_cast<StarshipStructure*>(panel->getStructure()) : nullptr;
    if (shown != starshipStructure) {
        // The panel went over to another ship while the page stayed open: what was loaded for the first goes back.
        giveFuelBack();
        hasLaunched = false;
        duringMouseDown = false;
        starshipStructure = nullptr;
        if (shown) {
            displayStarShip(*shown);
        }
    }
    if (!game || !starshipStructure) {
        return;
    }
    refreshCargoMaxima();
    const int value = fuelLoaded();
    const int maximum = fuelMaximum();
    // A hidden button hears no release: the hold ends with it.
    if (duringMouseDown && fillCargoButton && !fillCargoButton->gameObject().activeInHierarchy()) {
        duringMouseDown = false;
    }
    if (duringMouseDown) {
        const int stock = game->allResources.getResourceQuantity(fuelType);
        // While the button is held, an exhausted stock or a full gauge pauses the filling; the
        // load stays where it is instead of draining.
        if (stock <= 0 || value >= maximum) {
            return;
        }
        // The last step takes only the room left.
        const int step = std::min(stepOf(maximum, stock), maximum - value);
        // Paid for before the gauge rises, so a refused purchase leaves both stock and gauge as
        // they were.
        if (!game->allResources.buyWithPrimaryResource(Resource(fuelType, step))) {
            return;
        }
        setFuel(value + step);
        updateDisplay();
        setLaunchText(countdownText(value + step, maximum));
        return;
    }
    // Released before it was full, the gauge drains back into the stock: at 45 of 100 it loses 2 a
    // frame. A full gauge is left alone, waiting for the launch. The step is at most what is
    // loaded, so the value cannot fall below 0.
    if (value > 0 && value < maximum) {
        const int step = stepOf(maximum, value);
        setFuel(value - step);
        game->allResources.addResource(Resource(fuelType, step), false);
        updateDisplay();
        setLaunchText(text("launch_cancel"));
        stopGaugePunch();
        return;
    }
    const Planet* destination = starshipStructure->DestinationPlanet();
    if (!destination) {
        return;
    }
    if (destination->isDead()) {
        starshipStructure->RemoveDestinationPlanet();
        giveFuelBack();
        UpdateDestinationInfo();
        // Written last because UpdateDestinationInfo clears this text when there is no
        // destination.
        setLaunchText(text("planet_is_dead"));
        return;
    }
    if (SolarSystem::currentFactionOf(*destination)) {
        ground("planet_has_been_colonised");
        return;
    }
    const Slot* slot = starshipStructure->parentSlot;
    if (!slot || slot->listOfAffectedCiv.empty()) {
        // No pilot: nothing may be loaded.
        setMaximum(0);
        ground("pilot_needed");
        return;
    }
    setLaunchText("");
    // The crew can change while the page is open. At 12 a head, going from 3 to 4 raises the
    // maximum from 36 to 48, so a full gauge is no longer full, loses its launch button and starts
    // draining on the next frame. Going down to 2 returns 12 units and leaves it full at 24.
    const int needed = travelCostResource.Quantity() * starshipStructure->NbAffectedWorker();
    if (needed != maximum) {
        setMaximum(needed);
        updateDisplay();
    }
    show(fillCargoButton, !gaugeIsFull());
}
