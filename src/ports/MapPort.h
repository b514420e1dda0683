#pragma once
// What the core asks of the solar-system map: the map view (SolarSystemView) with its planets' map objects, its
// camera and its attacks, and the map's panels (SolarSystemUI and its top banner). The game scene's map
// implements it and registers it while it lives; with none registered the core goes on without showing anything.

#include "data/Constants.h"
#include "platform/core/Math.h"
#include "ports/PortRegistration.h"

#include <vector>

class Faction;
class InterestPoint;
class Planet;
class Resource;
class SolarSystem;

class MapPort {
public:
    // SolarSystemView::STATE: the map's mode, read by the core.
    enum class STATE { FREE = 0, ATTACK = 1, STARSHIP = 2, COMMERCE = 3, CREATE_PLANET = 4 };

    using Registration = PortRegistration<MapPort>;

    virtual ~MapPort() = default;

    // The map's port, or null when no game scene exists.
    static MapPort* current() { return Registration::current(); }

    // Map view (SolarSystemView). hasSolarSystemView: SolarSystemView::Instance exists; isMapShown: its scene
    // object is active.
    virtual bool hasSolarSystemView() const = 0;
    virtual bool isMapShown() const = 0;
    // The world position of the sun's object: what a new artificial planet's distance is measured from.
    virtual engine::Vec3 sunPosition() const = 0;
    // The system the map shows, or null.
    virtual SolarSystem* shownSolarSystem() const = 0;
    virtual STATE State() const = 0;
    // pComeFrom may be null.
    virtual void displayPlanets(SolarSystem& pSystem, Planet* pComeFrom) = 0;
    // Returns the map's objects to the pool; the core clears GameManager::mustUpdatePlanetRange itself.
    virtual void hidePlanets() = 0;
    virtual void UpdateMiniPlanetDisplay(int pCount) = 0;
    // The planet's map object (getMiniPlanet) exists, and MiniPlanet::init on it.
    virtual bool hasMiniPlanet(const Planet& pPlanet) const = 0;
    virtual void initMiniPlanet(Planet& pPlanet, bool pIsVisible, bool pIsLanding) = 0;
    virtual void zoomOnCurrentPlanet() = 0;
    virtual void UpdateAllFactionRange() = 0;
    // True when the map's current object is a planet of that faction, selected again.
    virtual bool selectCurrentMiniPlanet(Faction& pFaction) = 0;
    virtual void FactionAttack(Planet& pAttacker, Planet& pTarget, Constants::PROJECTILE_TYPES pProjectile,
                               int pNumber) = 0;
    // Toward the position of a transform, with the offset and speed given.
    virtual void MoveCameraTo(engine::Vec3 pPosition, float pOffset, float pSpeed) = 0;
    virtual void CreateInterestPointView(InterestPoint& pPoint) = 0;

    // Map panels (SolarSystemUI). CurrentPlanet: the planet of the planet panel, or null.
    virtual Planet* CurrentPlanet() const = 0;
    virtual void UpdateCurrentPlanetResourceProduct() = 0;
    virtual void displayNormalMode() = 0;
    virtual void displayMessageResource(const std::vector<Resource>& pResources, float pDelay) = 0;
    // The top banner (SolarSystemTopUI::isFactionDisplayed); false when the panel or its banner is absent.
    virtual bool isFactionDisplayed(const Faction& pFaction) const = 0;
};
