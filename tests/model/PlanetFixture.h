#pragma once
// A small world for the planet, slot and deposit tests: a game scene with the data hub, the structure lookups,
// the game controller and the notice log, a HUD whose log panel receives the notices, a fresh game record with
// plain species, deposit rows written by the test, and one planet with an atmosphere.

#include "data/GoogleSheetDatabase.h"
#include "data/ResourcesRepartitionDataBase.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/GameSceneManagers.h"
#include "model/Civ.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/FakeHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace planettest {

using RES = Constants::RESOURCE_TYPES;
using CIV = Constants::CIV_TYPES;
using NAMES = Constants::STRUCTURE_NAMES;
using GROUND = Constants::GROUND_TYPE;
using TAG = Constants::PLANET_TAGS;
using EVENT = EventManager::EVENT_TYPE;

// A structure whose numbers the test sets: what a building gives its planet, without its rules.
class PlanetProbe : public Structure {
public:
    NAMES name = NAMES::BASIC_ENERGY;
    int energyCost = 0;
    int energyMade = 0;
    int pollution = 0;
    int pollutionReduced = 0;
    int shield = 0;
    int capacity = 0;
    int regen = 0;
    int attack = 0;
    int level = 1;
    bool active = true;
    bool dangerous = false;
    int activations = 0;

    NAMES getName() const override { return name; }
    Constants::STRUCTURE_TYPES getStructureType() const override { return Constants::STRUCTURE_TYPES::ENERGY; }
    int getEnergieCost() const override { return energyCost; }
    int getEnergieProduce() const override { return active ? energyMade : 0; }
    int getPolutionProduce() const override { return pollution; }
    int getPolutionReduce() const override { return pollutionReduced; }
    int getShield() const override { return shield; }
    int getHumanCapacity() const override { return capacity; }
    int getRegen() const override { return regen; }
    int getAttackCapacity() const override { return attack; }
    int getLevel() const override { return level; }
    bool IsActive() const override { return active; }
    bool IsDangerous() const override { return dangerous; }
    void Activate(bool pValue) override
    {
        active = pValue;
        ++activations;
    }
};

// A deposit row: per-mille chances on the grounds given, quantities qteMin .. qteMax - 1.
inline NaturalStructureSO::NaturalStructureStruct depositRow(NAMES pName, int pMin, int pMax,
                                                             std::vector<int> pLevels = {},
                                                             std::vector<std::pair<GROUND, int>> pChances = {})
{
    NaturalStructureSO::NaturalStructureStruct row;
    row.structureName = pName;
    row.workerMax = 3;
    row.qteMin = pMin;
    row.qteMax = pMax;
    row.prodTime = 30;
    row.levels = std::move(pLevels);
    for (const auto& [ground, chance] : pChances) {
        row.percentagePerGroundType[static_cast<std::size_t>(ground)] = chance;
    }
    return row;
}

class WithPlanet : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::Random::seed(17);
        PlayerInfo::Instance() = PlayerInfo();
        engine::SceneManager::registerScene(
            "Game", [](engine::Scene& pScene) { GameSceneManagers::addTo(pScene, {.scenarios = false}); });
        engine::SceneManager::loadScene("Game");
        ASSERT_NE(ScriptableObjectManager::Instance, nullptr);
        ASSERT_NE(GoogleSheetDatabase::Instance, nullptr);
        game = &GameInfo::create();
        game->playerFaction = CIV::BEAR;
        // Plain species: no critical, no modifier, no preferred ground, fully resistant, no free research.
        auto& species = hub().animalsSo->listOfAnimalStruct;
        species.clear();
        for (const auto& member : Constants::members<CIV>()) {
            if (member.value == CIV::NONE) {
                continue;
            }
            AnimalsSO::AnimalStruct row;
            row.name = member.name;
            row.civType = member.value;
            row.food = 1;
            row.ascensionSpeed = 2;
            row.survivalBase = 100;
            row.prefResoures = {Resource(RES::FOOD, 1)};
            species.push_back(row);
        }
        setDeposits({});
        planet = std::make_unique<Planet>("Kepler");
        planet->planetCycle = Constants::PLANET_CYCLE::WATER;
    }
    void TearDown() override
    {
        planet.reset();
        ResourcesRepartitionDataBase::setInstance(nullptr);
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }

    GameDataAssets& hub() { return *ScriptableObjectManager::Instance; }
    // The deposit table holds these rows only; the lookups are built again from it.
    void setDeposits(std::vector<NaturalStructureSO::NaturalStructureStruct> pRows)
    {
        hub().naturalStructureSo->listOfStuctures = std::move(pRows);
        GoogleSheetDatabase::Instance->initStructuresData();
    }
    Slot& slot(int pIndex) { return *planet->slots[static_cast<std::size_t>(pIndex)]; }
    // A deposit of that row on the slot.
    NaturalStructure& deposit(int pSlot, const NaturalStructureSO::NaturalStructureStruct& pRow)
    {
        setDeposits({pRow});
        NaturalStructure* made = slot(pSlot).addNaturalStructure(pRow.structureName, false);
        EXPECT_NE(made, nullptr);
        return *made;
    }
    PlanetProbe& place(int pSlot, bool pBuilt = true)
    {
        auto made = std::make_unique<PlanetProbe>();
        made->setIsConstruct(pBuilt);
        PlanetProbe& probe = *made;
        slot(pSlot).addStructure(std::move(made));
        return probe;
    }
    // A free resident, counted in the game.
    Civ& resident(CIV pType = CIV::BEAR) { return planet->addAResident(std::make_unique<Civ>(pType), true); }
    Civ& seat(int pSlot, CIV pType = CIV::BEAR)
    {
        Civ& civ = resident(pType);
        planet->addACiv(slot(pSlot), civ);
        return civ;
    }
    // A research held at level 1 with that parameter.
    void acquire(Constants::RESEARCH_TYPES pType, float pParam)
    {
        hub().researchSo->listOfResearchStruct.push_back({pType, 1, pParam, NAMES::NONE});
        game->AcquiredFreeResearch(pType);
    }
    std::size_t noticesOf(EVENT pType) const
    {
        return static_cast<std::size_t>(std::ranges::count(hud.notices, pType, &fakes::FakeHud::Notice::eventType));
    }
    int stock(RES pType) const { return game->allResources.getResourceQuantity(pType); }

    fakes::FakeHud hud;
    GameInfo* game = nullptr;
    std::unique_ptr<Planet> planet;
};

}  // namespace planettest
