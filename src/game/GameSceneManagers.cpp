/*
 * Builds a scene's managers in one straight pass: for each flag set in pSet an object is created
 * and its component put on it, and a cleared flag creates nothing. The order of the blocks is the
 * order of creation, so a new manager belongs after whatever it reads as it wakes.
 */
#include "game/GameSceneManagers.h"

#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/InterestPointManager.h"
#include "game/ScenarioManager.h"
#include "game/ScoreManager.h"
#include "game/TaskManager.h"
#include "model/EventManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void GameSceneManagers::addTo(engine::Scene& pScene, Set pSet)
{
    if (pSet.dataHub) {
        pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
    }
    if (pSet.structureLookups) {
        pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
    }
    if (pSet.scenarios) {
        pScene.createObject("ScenarioManager").addComponent<ScenarioManager>();
    }
    if (pSet.score) {
        pScene.createObject("ScoreManager").addComponent<ScoreManager>();
    }
    if (pSet.notices) {
        pScene.createObject("EventManager").addComponent<EventManager>();
    }
    if (pSet.asteroids) {
        pScene.createObject("InterestPointManager").addComponent<InterestPointManager>();
    }
    // GenerationCheck::run clears this flag alone, because its faults() starts each game record
    // itself.
    if (pSet.controller) {
        pScene.createObject("GameManager").addComponent<GameManager>();
    }
    if (pSet.tasks) {
        pScene.createObject("TaskManager").addComponent<TaskManager>();
    }
}
