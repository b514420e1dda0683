// The solar-system map drawn by the SDL backend: the map with a colony, a faction planet, unknown planets and
// asteroids, the panels of a colony and of a faction planet, the attack mode.

#include "game/GameManager.h"
#include "game/InterestPoint.h"
#include "map/InterestPointView.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr float FRAME = scenerun::SdlGameSession::FRAME;

class MapRunTest : public scenerun::SdlSceneTest {
protected:
    static GameInfo& game() { return *GameInfo::Instance(); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    static Planet& home() { return *game().colonizedPlanets.front(); }
    static SolarSystemView& map() { return *SolarSystemView::Instance; }

    // A faction planet and a free planet in sight of the home planet, planets far out of it, asteroids near.
    static void furnish()
    {
        game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ASTEROID);
        const float from = home().sunDistance;
        const auto planet = [](const std::string& pName, float pDistance, float pAngle) -> Planet& {
            Planet& made = system().addAPlanet(std::make_unique<Planet>(pName));
            made.sunDistance = pDistance;
            made.positionInSolarSystem = pAngle;
            made.range = 0.5f;
            made.miniPlanetGraphType = Constants::PLANET_MATRICE_TYPE::TROPICAL;
            return made;
        };
        Planet& theirs = planet("Pigsty", from + 0.35f, home().positionInSolarSystem + 0.02f);
        theirs.setMaxShieldValue(40);
        theirs.setShieldValue(25);
        auto faction = std::make_unique<Faction>();
        faction->civType = Constants::CIV_TYPES::PIG;
        faction->level = 1;
        faction->addAPlanet(theirs);
        faction->setSatisfaction(20);
        system().factions.push_back(std::move(faction));
        for (int i = 0; i < 3; ++i) {
            planet("Far " + std::to_string(i), from + 0.2f * static_cast<float>(i),
                   0.3f + 0.2f * static_cast<float>(i));
        }
        system().interestPoints.clear();
        const engine::Vec3 at = home().getPositionInSolarSystem();
        for (int i = 0; i < 3; ++i) {
            auto point = std::make_unique<InterestPoint>();
            point->xPosition = at.x + 4 + 2.5f * static_cast<float>(i);
            point->yPosition = at.y - 3 - static_cast<float>(i);
            point->asteroidType = static_cast<Constants::ASTEROID_TYPES>(i);
            point->resourceFromPlanet = Resource(Constants::RESOURCE_TYPES::WATER, 3);
            system().interestPoints.push_back(std::move(point));
        }
    }
    static void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(FRAME);
        }
    }
    static void openMap()
    {
        MainCamera::Instance->zoomAtSolarSystem();
        frames(90);
    }
    static engine::Vec2 onScreen(const engine::Transform& pAt)
    {
        return MainCamera::Instance->camera->worldToScreenPoint(pAt.position());
    }
    static Planet& theirs() { return *system().factions.back()->listOfPlanets.front(); }
    bool shot(const std::string& pName) { return scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png")); }
};

TEST_F(MapRunTest, TheMapItsPanelsAndTheAttackModeAsThePlayerSeesThem)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    furnish();
    openMap();
    ASSERT_TRUE(map().isShown());
    EXPECT_TRUE(shot("map_overview"));
    ASSERT_TRUE(map().Select(*map().getMiniPlanet(home())));
    frames(40);
    EXPECT_TRUE(shot("map_colony_panel"));
    ASSERT_TRUE(map().Select(*map().getMiniPlanet(theirs())));
    frames(40);
    EXPECT_TRUE(shot("map_faction_panel"));
    SolarSystemUI::Instance->displayAttackMode(true);
    frames(40);
    EXPECT_TRUE(shot("map_attack"));
}

}  // namespace
