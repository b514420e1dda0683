#pragma once
// A small world for the structure and civ tests: a game scene with the data hub, the game controller and the
// notice log, a fresh game record, a species table written by the test, one planet, and a probe structure whose
// answers the test sets.

#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/GameSceneManagers.h"
#include "model/Civ.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace structuretest {

using RES = Constants::RESOURCE_TYPES;
using CIV = Constants::CIV_TYPES;
using TASK = Constants::CIV_TASK;
using NAMES = Constants::STRUCTURE_NAMES;

// A structure whose answers the test sets; its production runs the test's hook.
class ProbeStructure : public Structure {
public:
    NAMES name = NAMES::BASIC_MINE;
    int workerMax = 3;
    bool active = true;
    bool dangerous = false;
    double rowPeriod = 10;
    // Types it refuses to collect.
    std::set<RES> refused;
    std::function<void(ProbeStructure&, std::vector<Resource>&, AllResources&, int)> onProduction;
    // Set when it is freed.
    bool* freed = nullptr;

    ~ProbeStructure() override
    {
        if (freed) {
            *freed = true;
        }
    }

    NAMES getName() const override { return name; }
    int getNbWorkerMax() const override { return workerMax; }
    bool IsActive() const override { return active; }
    bool IsDangerous() const override { return dangerous; }
    bool canCollectResource(const Resource& pResource) const override
    {
        return !refused.contains(pResource.PrimaryType());
    }
    void UpdateProductionTime() override { applyProductionPeriod(rowPeriod); }
    void ProductionUpdate(std::vector<Resource>& pList, AllResources& pStock, int pQuantity) override
    {
        if (onProduction) {
            onProduction(*this, pList, pStock, pQuantity);
        }
    }
};

class WithWorld : public ::testing::Test {
protected:
    // Without it the scene has no game controller (the title scene's state for the model).
    bool withGameManager = true;

    void SetUp() override
    {
        engine::Engine::reset();
        engine::Random::seed(11);
        PlayerInfo::Instance() = PlayerInfo();
        const bool controller = withGameManager;
        engine::SceneManager::registerScene("Game", [controller](engine::Scene& pScene) {
            GameSceneManagers::addTo(pScene, {.structureLookups = false, .scenarios = false, .controller = controller});
        });
        engine::SceneManager::loadScene("Game");
        ASSERT_NE(ScriptableObjectManager::Instance, nullptr);
        game = &GameInfo::create();
        game->playerFaction = CIV::BEAR;
        // Plain species: no critical, no modifier, no preferred ground, fully resistant.
        auto& rows = ScriptableObjectManager::Instance->animalsSo->listOfAnimalStruct;
        rows.clear();
        for (const auto& member : Constants::members<CIV>()) {
            if (member.value == CIV::NONE) {
                continue;
            }
            AnimalsSO::AnimalStruct row;
            row.name = member.name;
            row.civType = member.value;
            row.food = 1;
            row.survivalBase = 100;
            row.prefResoures = {Resource(RES::FOOD, 1)};
            rows.push_back(row);
        }
        planet = std::make_unique<Planet>("Kepler");
    }
    void TearDown() override
    {
        planet.reset();
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }

    AnimalsSO::AnimalStruct& species(CIV pType)
    {
        return ScriptableObjectManager::Instance->animalsSo->listOfAnimalStruct[static_cast<std::size_t>(pType)];
    }
    Slot& slot(int pIndex) { return *planet->slots[static_cast<std::size_t>(pIndex)]; }

    // A probe put on the slot; built unless told otherwise.
    ProbeStructure& place(int pSlot, bool pBuilt = true)
    {
        auto made = std::make_unique<ProbeStructure>();
        made->setIsConstruct(pBuilt);
        ProbeStructure& probe = *made;
        slot(pSlot).addStructure(std::move(made));
        return probe;
    }
    // A new free civ living on the planet.
    Civ& resident(CIV pType = CIV::BEAR)
    {
        planet->listOfCiv.push_back(std::make_unique<Civ>(pType));
        Civ& civ = *planet->listOfCiv.back();
        planet->listOfFreeCiv.push_back(&civ);
        return civ;
    }
    // A resident seated on the slot, as the player drops one there.
    Civ& seat(int pSlot, CIV pType = CIV::BEAR)
    {
        Civ& civ = resident(pType);
        planet->addACiv(slot(pSlot), civ);
        return civ;
    }

    static bool isScheduled(const Structure& pStructure)
    {
        return GameManager::Instance->DictionnaryOfStructuresByProductionTime().contains(pStructure);
    }
    bool isFree(const Civ& pCiv) const
    {
        const auto& free = planet->listOfFreeCiv;
        return std::find(free.begin(), free.end(), &pCiv) != free.end();
    }

    GameInfo* game = nullptr;
    std::unique_ptr<Planet> planet;
};

}  // namespace structuretest
