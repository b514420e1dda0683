#pragma once
// The structure tests' small world with the clock running: the game controller in play, the structure lookups,
// a game in progress, building sites, civs counted in the game, and the clock's ticks given by hand.

#include "data/GoogleSheetDatabase.h"
#include "game/GameManager.h"
#include "model/ArtificialStructure.h"
#include "model/StructureFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace clocktest {

using namespace structuretest;
using STATE = GameManager::GAME_STATE;

class WithClock : public WithWorld {
protected:
    void SetUp() override
    {
        WithWorld::SetUp();
        engine::SceneManager::activeScene()->createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
        controller = GameManager::Instance;
        controller->gameState = STATE::PLAY;
        game->gameover = false;
    }

    int dayTicks() const { return controller->PeriodTime(); }
    // A built probe with that period, counting its productions.
    ProbeStructure& probe(int pSlot, double pPeriod = 10)
    {
        ProbeStructure& made = place(pSlot);
        made.rowPeriod = pPeriod;
        made.onProduction = [this](ProbeStructure& pProbe, std::vector<Resource>&, AllResources&, int) {
            ++produced[&pProbe];
        };
        return made;
    }
    // The probe counts its production, then runs pThen.
    void whenProducing(ProbeStructure& pProbe, std::function<void()> pThen)
    {
        pProbe.onProduction = [this, pThen](ProbeStructure& pSelf, std::vector<Resource>&, AllResources&, int) {
            ++produced[&pSelf];
            pThen();
        };
    }
    // A building under construction with that many hits left.
    ArtificialStructure& site(int pSlot, int pHits)
    {
        StructureSO::ArtificialStructureStruct row;
        row.structureName = NAMES::HOUSE;
        row.level = 1;
        auto made = std::make_unique<ArtificialStructure>(row, &slot(pSlot));
        ArtificialStructure& placed = *made;
        slot(pSlot).addStructure(std::move(made));
        placed.InitiateConstruction(pHits);
        return placed;
    }
    // A resident of the planet, counted in the game.
    Civ& settler() { return planet->addAResident(std::make_unique<Civ>(CIV::BEAR), true); }
    void tick(int pTicks = 1)
    {
        for (int count = 0; count < pTicks; ++count) {
            controller->AddTime();
        }
    }
    const ProductionSchedule& schedule() const { return controller->DictionnaryOfStructuresByProductionTime(); }
    // Each structure's buckets: a structure standing in two would show twice.
    std::map<const Structure*, int> bucketsPerStructure() const
    {
        std::map<const Structure*, int> counts;
        for (const auto& [tick, bucket] : schedule().buckets()) {
            for (const Structure* structure : std::set<const Structure*>(bucket.begin(), bucket.end())) {
                ++counts[structure];
            }
        }
        return counts;
    }

    GameManager* controller = nullptr;
    std::map<const ProbeStructure*, int> produced;
};

}  // namespace clocktest
