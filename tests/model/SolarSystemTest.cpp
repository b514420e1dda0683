#include "model/SolarSystem.h"

#include "GameRecordFixture.h"
#include "support/FakeHud.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using recordtest::WithGameRecord;
using EV = EventManager::EVENT_TYPE;

class SolarSystemFactions : public WithGameRecord {
protected:
    void SetUp() override
    {
        WithGameRecord::SetUp();
        game->setCurrentSolarSystem(std::make_unique<SolarSystem>());
        game->playerFaction = Constants::CIV_TYPES::OWL;
        system = game->CurrentSolarSystem();
    }
    Faction& addFaction(Planet& pPlanet)
    {
        system->factions.push_back(std::make_unique<Faction>());
        Faction& faction = *system->factions.back();
        faction.listOfPlanets.push_back(&pPlanet);
        pPlanet.faction = &faction;
        pPlanet.hasFaction = true;
        return faction;
    }

    SolarSystem* system = nullptr;
};

}  // namespace

TEST_F(SolarSystemFactions, ARemovedFactionLeavesTheListAndItsPlanetsAndThePlayerIsTold)
{
    Planet& held = system->addAPlanet(std::make_unique<Planet>("Held"));
    Planet& other = system->addAPlanet(std::make_unique<Planet>("Other"));
    Faction& leaving = addFaction(held);
    Faction& staying = addFaction(other);
    fakes::FakeHud hud;

    system->RemoveFaction(leaving);

    ASSERT_EQ(system->factions.size(), 1u);
    EXPECT_EQ(system->factions.front().get(), &staying);
    EXPECT_EQ(held.faction, nullptr);
    EXPECT_FALSE(held.hasFaction);
    EXPECT_EQ(other.faction, &staying);
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices[0].eventType, EV::EVENT_FACTION_DESTROYED);
    EXPECT_TRUE(hud.notices[0].isAnAlert);
    EXPECT_EQ(hud.notices[0].civType, Constants::CIV_TYPES::OWL);
    EXPECT_EQ(hud.notices[0].planetName, "");
}

TEST_F(SolarSystemFactions, AFactionNotInTheListChangesNothingAndTellsNothing)
{
    Planet& held = system->addAPlanet(std::make_unique<Planet>("Held"));
    addFaction(held);
    Faction stranger;
    fakes::FakeHud hud;
    system->RemoveFaction(stranger);
    EXPECT_EQ(system->factions.size(), 1u);
    EXPECT_NE(held.faction, nullptr);
    EXPECT_TRUE(hud.notices.empty());
}
