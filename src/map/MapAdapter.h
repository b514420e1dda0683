/*
 * Ties the port's availability to a component's life: it registers itself on awaking and withdraws
 * on being destroyed, and in between the port's calls land here. It keeps no state of the map,
 * only its registration.
 */
#pragma once
// The game scene's side of MapPort while the scene lives: the map view and its panels, through their instances.

#include "platform/core/Component.h"
#include "ports/MapPort.h"

class MapAdapter : public engine::Component, public MapPort {
public:
    bool hasSolarSystemView() const override;
    bool isMapShown() const override;
    engine::Vec3 sunPosition() const override;
    SolarSystem* shownSolarSystem() const override;
    STATE State() const override;
    void displayPlanets(SolarSystem& pSystem, Planet* pComeFrom) override;
    void hidePlanets() override;
    void UpdateMiniPlanetDisplay(int pCount) override;
    bool hasMiniPlanet(const Planet& pPlanet) const override;
    void initMiniPlanet(Planet& pPlanet, bool pIsVisible, bool pIsLanding) override;
    void zoomOnCurrentPlanet() override;
    void UpdateAllFactionRange() override;
    bool selectCurrentMiniPlanet(Faction& pFaction) override;
    void FactionAttack(Planet& pAttacker, Planet& pTarget, Constants::PROJECTILE_TYPES pProjectile,
                       int pNumber) override;
    void MoveCameraTo(engine::Vec3 pPosition, float pOffset, float pSpeed) override;
    void CreateInterestPointView(InterestPoint& pPoint) override;

    Planet* CurrentPlanet() const override;
    void UpdateCurrentPlanetResourceProduct() override;
    void displayNormalMode() override;
    void displayMessageResource(const std::vector<Resource>& pResources, float pDelay) override;
    bool isFactionDisplayed(const Faction& pFaction) const override;

protected:
    // Done on awaking and not in the constructor, so the port isn't offered before the component
    // is part of its object.
    void awake() override { mRegistration = Registration(*this); }
    // Withdrawn explicitly at this point, without waiting for the member's destructor, so that no
    // call arrives while the component is being taken down.
    void onDestroy() override { mRegistration.release(); }

private:
    Registration mRegistration;
};
