/*
 * Passes the game's calls on to the map view or to its panel, whichever holds the answer. Both are
 * looked up at each call and may be absent, separately from one another. A question then gets a
 * neutral answer (false, null, a default position or the free state) and a command does nothing,
 * so callers needn't check first.
 */
#include "map/MapAdapter.h"

#include "map/MiniPlanet.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

// Read anew each time and not stored, so the adapter keeps no pointer that could outlive the view.
SolarSystemView* map()
{
    return SolarSystemView::Instance;
}

SolarSystemUI* panel()
{
    return SolarSystemUI::Instance;
}

}  // namespace

bool MapAdapter::hasSolarSystemView() const
{
    return map() != nullptr;
}

bool MapAdapter::isMapShown() const
{
    return map() && map()->isShown();
}

engine::Vec3 MapAdapter::sunPosition() const
{
    return map() ? map()->sunPosition() : engine::Vec3{};
}

SolarSystem* MapAdapter::shownSolarSystem() const
{
    return map() ? map()->solarSystem() : nullptr;
}

MapPort::STATE MapAdapter::State() const
{
    // FREE is also the answer without a map, so this alone doesn't tell whether there is one;
    // hasSolarSystemView() does.
    return map() ? map()->State() : STATE::FREE;
}

void MapAdapter::displayPlanets(SolarSystem& pSystem, Planet* pComeFrom)
{
    if (map()) {
        map()->displayPlanets(pSystem, pComeFrom);
    }
}

void MapAdapter::hidePlanets()
{
    if (map()) {
        map()->hidePlanets();
    }
}

void MapAdapter::UpdateMiniPlanetDisplay(int pCount)
{
    if (map()) {
        map()->UpdateMiniPlanetDisplay(pCount);
    }
}

bool MapAdapter::hasMiniPlanet(const Planet& pPlanet) const
{
    return map() && map()->getMiniPlanet(pPlanet);
}

void MapAdapter::initMiniPlanet(Planet& pPlanet, bool pIsVisible, bool pIsLanding)
{
    // Only a planet that already has a mini planet is set up; none is created here. A mini planet
    // can only have come from a map, which is why map() may be dereferenced in the body.
    if (MiniPlanet* mini = map() ? map()->getMiniPlanet(pPlanet) : nullptr) {
        mini->init(*map(), pPlanet, pIsVisible, pIsLanding);
    }
}

void MapAdapter::zoomOnCurrentPlanet()
{
    if (map()) {
        map()->zoomOnCurrentPlanet();
    }
}

void MapAdapter::UpdateAllFactionRange()
{
    if (map()) {
        map()->UpdateAllFactionRange();
    }
}

bool MapAdapter::selectCurrentMiniPlanet(Faction& pFaction)
{
    // False means either that there is no map or that the map itself returned false.
    return map() && map()->selectCurrentMiniPlanet(pFaction);
}

void MapAdapter::FactionAttack(Planet& pAttacker, Planet& pTarget, Constants::PROJECTILE_TYPES pProjectile, int pNumber)
{
    if (map()) {
        map()->FactionAttack(pAttacker, pTarget, pProjectile, pNumber);
    }
}

void MapAdapter::MoveCameraTo(engine::Vec3 pPosition, float pOffset, float pSpeed)
{
    if (map()) {
        map()->MoveCameraTo(pPosition, pOffset, pSpeed);
    }
}

// Accepts the point and leaves the map as it is: no view is made through this call.
void MapAdapter::CreateInterestPointView(InterestPoint& /*pPoint*/) {}

Planet* MapAdapter::CurrentPlanet() const
{
    // From here on the calls go to the panel, so they can have an effect even when no map view
    // exists, and the reverse.
    return panel() ? panel()->CurrentPlanet() : nullptr;
}

void MapAdapter::UpdateCurrentPlanetResourceProduct()
{
    if (panel()) {
        panel()->UpdateCurrentPlanetResourceProduct();
    }
}

void MapAdapter::displayNormalMode()
{
    if (panel()) {
        panel()->displayNormalMode();
    }
}

void MapAdapter::displayMessageResource(const std::vector<Resource>& pResources, float pDelay)
{
    if (panel()) {
        panel()->displayMessageResource(pResources, pDelay);
    }
}

bool MapAdapter::isFactionDisplayed(const Faction& pFaction) const
{
    // Tested from the outside in, since the panel can exist without its top part.
    return panel() && panel()->topUI && panel()->topUI->isFactionDisplayed(pFaction);
}
