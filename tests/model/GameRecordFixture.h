#pragma once
// A game scene for the game record's tests: the data hub, the structure lookup, the event manager and the game
// controller, with a fresh profile, a fresh record, research rows written by the test and a seeded shuffle.

#include "data/GoogleSheetDatabase.h"
#include "data/ListExtension.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/GameSceneManagers.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace recordtest {

using RT = Constants::RESEARCH_TYPES;
using RES = Constants::RESOURCE_TYPES;

inline ResearchSO::ResearchStruct researchRow(RT pType, int pUnlock, float pParam,
                                              Constants::STRUCTURE_NAMES pOpens = Constants::STRUCTURE_NAMES::NONE)
{
    return {pType, pUnlock, pParam, pOpens};
}

class WithGameRecord : public ::testing::Test {
protected:
    // Without it the scene has no notice log, as the title scene has none.
    bool withEventManager = true;

    void SetUp() override
    {
        engine::Engine::reset();
        PlayerInfo::Instance() = PlayerInfo();
        ListExtension::seed(7);
        const bool eventManager = withEventManager;
        engine::SceneManager::registerScene("Game", [eventManager](engine::Scene& pScene) {
            GameSceneManagers::addTo(pScene, {.scenarios = false, .notices = eventManager});
        });
        engine::SceneManager::loadScene("Game");
        ASSERT_NE(ScriptableObjectManager::Instance, nullptr);
        hub().researchSo->listOfResearchStruct.clear();
        game = &GameInfo::create();
    }
    void TearDown() override
    {
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }

    GameDataAssets& hub() { return *ScriptableObjectManager::Instance; }
    void setResearchRows(std::vector<ResearchSO::ResearchStruct> pRows)
    {
        hub().researchSo->listOfResearchStruct = std::move(pRows);
    }
    // A research held at level 1 with that parameter, the table giving it.
    void acquire(RT pType, float pParam)
    {
        hub().researchSo->listOfResearchStruct.push_back(researchRow(pType, 1, pParam));
        game->AcquiredFreeResearch(pType);
    }
    static std::shared_ptr<Scenario> scenario(Constants::VICTORY_OPTION pOptions = {}, int pCycle = 0)
    {
        auto made = std::make_shared<Scenario>();
        made->victoryOption = pOptions;
        made->cycle = pCycle;
        made->startingCivilisationLevel = 1;
        return made;
    }
    int stock(RES pType) const { return game->allResources.getResourceQuantity(pType); }
    // The player's stock holds exactly that much, with no event.
    void hold(RES pType, int pQuantity) { game->allResources.getResource(pType)->setQuantity(pQuantity); }

    GameInfo* game = nullptr;
};

}  // namespace recordtest
