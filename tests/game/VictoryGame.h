#pragma once
// A headless game for the victory and score tests: a new game whose scenario has no victory option of its own
// (each test gives it the options it plays), a HUD that keeps the notices, and the changes the tests make
// through the game's own operations.

#include "data/GoogleSheetDatabase.h"
#include "model/AnimalsStructure.h"
#include "model/ArtificialStructure.h"
#include "model/Faction.h"
#include "support/FakeHud.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

class VictoryGame {
public:
    explicit VictoryGame(std::uint32_t pSeed = 5) : run(pSeed)
    {
        run.newGame(Constants::SCENARIO_NAME::BUILDER);
        // The tests place the factions they play with: the generated ones leave.
        run.removeFactions();
        auto scenario = std::make_shared<Scenario>(*run.game().CurrentVictoryScenario());
        scenario->victoryOption = static_cast<Constants::VICTORY_OPTION>(0);
        scenario->thresholdStructureValue.clear();
        scenario->thresholdTag.clear();
        scenario->thresholdResources.clear();
        run.game().setCurrentVictoryScenario(scenario);
    }

    Scenario& scenario() const { return *run.game().CurrentVictoryScenario(); }
    bool won() const { return run.game().hasReachedVictory(); }
    int victoryNotices() const
    {
        int count = 0;
        for (const auto& notice : hud.notices) {
            count += notice.eventType == EventManager::EVENT_TYPE::EVENT_VICTORY ? 1 : 0;
        }
        return count;
    }

    Planet& colonise(const std::string& pName)
    {
        Planet& planet = run.game().CurrentSolarSystem()->addAPlanet(std::make_unique<Planet>(pName));
        run.game().addAColonizedPlanet(planet);
        return planet;
    }
    // A building finished at once on the first empty slot, as the end of its construction leaves it.
    ArtificialStructure& build(Planet& pPlanet, Constants::STRUCTURE_NAMES pName, int pLevel = 1) const
    {
        for (const auto& place : pPlanet.slots) {
            if (place->hasStructure()) {
                continue;
            }
            auto made = std::make_unique<ArtificialStructure>(
                GoogleSheetDatabase::Instance->getStructure(pName, pLevel), place.get());
            ArtificialStructure& building = *made;
            building.setLevel(pLevel);
            place->addStructure(std::move(made));
            building.construct();
            return building;
        }
        ADD_FAILURE() << "no empty slot left on " << pPlanet.name;
        throw std::runtime_error("no empty slot");
    }
    // Wild animals hunted to the last: the kill of the special creature.
    void huntAnimalsToTheEnd(Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure()) {
                auto animals = std::make_unique<AnimalsStructure>();
                AnimalsStructure& hunted = *animals;
                place->addStructure(std::move(animals));
                hunted.checkLevel();
                return;
            }
        }
        ADD_FAILURE() << "no empty slot left on " << pPlanet.name;
    }

    fakes::FakeHud hud;
    driver::GameDriver run;
};
