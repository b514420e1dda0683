/*
 * Answers the core's questions about the map from public fields and turns its commands into log
 * entries, with nothing drawn. A test sets the fields, runs the core, then reads the log; queries
 * leave no entry there. displayPlanets and hidePlanets also write fields, so later queries see the
 * map open or closed, while the other commands leave the fields as they were.
 */
#pragma once
// A solar-system map that registers itself for as long as it lives and records every call the core makes on it;
// its state (shown planet panel, mode, banner ...) is set by the test.

#include "model/Planet.h"
#include "ports/MapPort.h"
#include "support/CallLog.h"

#include <set>
#include <string>
#include <vector>

namespace fakes {

class FakeMap : public MapPort {
public:
    FakeMap() : mRegistration(*this) {}
    // Registered at its own address: never copied or moved.
    FakeMap(const FakeMap&) = delete;
    FakeMap& operator=(const FakeMap&) = delete;

    // What the core reads.
    bool viewExists = true;
    bool mapShown = false;
    engine::Vec3 sun;
    SolarSystem* system = nullptr;
    STATE state = STATE::FREE;
    // Planets with a map object; the banner's faction; what selectCurrentMiniPlanet answers.
    std::set<const Planet*> miniPlanets;
    const Faction* bannerFaction = nullptr;
    bool reselects = false;
    Planet* panelPlanet = nullptr;

    CallLog log;

    bool hasSolarSystemView() const override { return viewExists; }
    bool isMapShown() const override { return mapShown; }
    engine::Vec3 sunPosition() const override { return sun; }
    SolarSystem* shownSolarSystem() const override { return system; }
    STATE State() const override { return state; }
    void displayPlanets(SolarSystem& pSystem, Planet* pComeFrom) override
    {
        // Keeps the address, not a copy: the system must outlive any later read through
        // shownSolarSystem.
        system = &pSystem;
        mapShown = true;
        // The origin may be null, so its name is read only when there is one; otherwise the entry
        // says "none".
        log.add("displayPlanets", pComeFrom ? pComeFrom->name : std::string("none"));
    }
    void hidePlanets() override
    {
        // Only the flag drops. The system stays set, so shownSolarSystem still answers the last
        // one after the map closes.
        mapShown = false;
        log.add("hidePlanets");
    }
    void UpdateMiniPlanetDisplay(int pCount) override { log.add("UpdateMiniPlanetDisplay", pCount); }
    // Matches by address: a copy of a listed planet is not found.
    bool hasMiniPlanet(const Planet& pPlanet) const override { return miniPlanets.contains(&pPlanet); }
    void initMiniPlanet(Planet& pPlanet, bool pIsVisible, bool pIsLanding) override
    {
        // Only logs: the planet is not added to miniPlanets, so hasMiniPlanet still answers what
        // the test put there.
        log.add("initMiniPlanet", pPlanet.name, pIsVisible, pIsLanding);
    }
    void zoomOnCurrentPlanet() override { log.add("zoomOnCurrentPlanet"); }
    void UpdateAllFactionRange() override { log.add("UpdateAllFactionRange"); }
    bool selectCurrentMiniPlanet(Faction&) override
    {
        log.add("selectCurrentMiniPlanet");
        return reselects;
    }
    void FactionAttack(Planet& pAttacker, Planet& pTarget, Constants::PROJECTILE_TYPES pProjectile,
                       int pNumber) override
    {
        log.add("FactionAttack", pAttacker.name, pTarget.name, pProjectile, pNumber);
    }
    void MoveCameraTo(engine::Vec3 pPosition, float pOffset, float pSpeed) override
    {
        // The height is left out: position (1, 2, 3) with offset 4 and speed 5 logs 1, 2, 4, 5.
        log.add("MoveCameraTo", pPosition.x, pPosition.y, pOffset, pSpeed);
    }
    void CreateInterestPointView(InterestPoint&) override { log.add("CreateInterestPointView"); }

    Planet* CurrentPlanet() const override { return panelPlanet; }
    void UpdateCurrentPlanetResourceProduct() override { log.add("UpdateCurrentPlanetResourceProduct"); }
    void displayNormalMode() override { log.add("displayNormalMode"); }
    void displayMessageResource(const std::vector<Resource>& pResources, float pDelay) override
    {
        log.add("displayMessageResource", pResources.size(), pDelay);
    }
    // With bannerFaction null this is false for any faction, since a reference's address is never
    // null.
    bool isFactionDisplayed(const Faction& pFaction) const override { return bannerFaction == &pFaction; }

private:
    // Declared last, so it is built after the fields above and destroyed before them: they exist
    // for as long as the registration does.
    Registration mRegistration;
};

}  // namespace fakes
