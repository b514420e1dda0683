#pragma once
// The game scene built headless with a seeded new game, and the map opened on it as the zoom-out does: the
// world's planets, factions and colonies are set by each test, frames are stepped by hand.

#include "game/GameManager.h"
#include "hud/ScreenManager.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Resource.h"
#include "model/SolarSystem.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetSceneTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace maptest {

// The planet fixture's scene, seed and frame stepping, with the map's own handles.
class MapSceneTest : public planettest::PlanetSceneTest {
protected:
    static constexpr float AU = Constants::ASTRONOMIC_UNIT_TO_SCREEN;

    static GameInfo& game() { return *GameInfo::Instance(); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    static SolarSystemView& map() { return *SolarSystemView::Instance; }
    static SolarSystemUI& panel() { return *SolarSystemUI::Instance; }
    static SolarSystemTopUI& banner() { return *panel().topUI; }
    static Planet& home() { return *game().colonizedPlanets.front(); }

    // A planet of the system at that distance and angle (fraction of a turn), with that range in AU.
    static Planet& addPlanet(const std::string& pName, float pSunDistance, float pAngle, float pRange = 1)
    {
        Planet& planet = system().addAPlanet(std::make_unique<Planet>(pName));
        planet.sunDistance = pSunDistance;
        planet.positionInSolarSystem = pAngle;
        planet.range = pRange;
        return planet;
    }
    // A faction of that satisfaction holding pPlanet.
    static Faction& addFaction(Planet& pPlanet, int pSatisfaction, int pLevel = 1)
    {
        auto made = std::make_unique<Faction>();
        Faction& faction = *made;
        faction.civType = Constants::CIV_TYPES::PIG;
        faction.factionIndex = static_cast<int>(system().factions.size());
        faction.level = pLevel;
        faction.addAPlanet(pPlanet);
        faction.setSatisfaction(pSatisfaction);
        system().factions.push_back(std::move(made));
        return faction;
    }
    static void colonise(Planet& pPlanet)
    {
        if (!game().isColonized(pPlanet)) {
            game().colonizedPlanets.push_back(&pPlanet);
            pPlanet.isColonized = true;
        }
    }
    // The map opened from the home planet as the controller does after the zoom-out.
    static void openMap()
    {
        GameManager::Instance->zoomOnASolarSystem(system(), &home());
        frame();
    }
    static MiniPlanet& mini(const Planet& pPlanet) { return *map().getMiniPlanet(pPlanet); }
    // The player's stock of pType brought to pQuantity.
    static void setStock(Constants::RESOURCE_TYPES pType, int pQuantity)
    {
        game().allResources.addResource(Resource(pType, pQuantity - game().allResources.getResourceQuantity(pType)),
                                        false);
    }
};

}  // namespace maptest
