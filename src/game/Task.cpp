/*
 * Builds trade tasks and carries their state from offer to settlement. setPercent turns progress
 * into isValid, which Reclaim requires before it hands the task on. Paying and dropping are done
 * by TaskManager, which is asked first whether it still holds the task's id.
 */
#include "game/Task.h"

#include "game/TaskManager.h"
#include "model/DelegatesAndEvents.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/SolarSystem.h"

namespace {

std::uint32_t nextTaskId()
{
    static std::uint32_t sLast = 0;
    return ++sLast;
}

}  // namespace

Task::Task() : rewardResources(std::make_shared<const std::vector<Resource>>()), id(nextTaskId()) {}

void Task::setRewardResources(std::vector<Resource> pRewards)
{
    // A new list replaces the pointer, so tasks sharing the former list keep their reward.
    rewardResources = std::make_shared<const std::vector<Resource>>(std::move(pRewards));
}

void Task::setFaction(const Faction* pFaction)
{
    factionId = pFaction ? pFaction->Id() : 0;
}

Task::Task(Constants::TASK_TYPES pTaskType, std::string pTextId, int pNbCycle, int pNbDaysTOAdd,
           std::vector<Resource> pResourcesThresholdValues,
           std::shared_ptr<const std::vector<Resource>> pRewardResource, const Faction* pFaction)
    : resourcesThresholdValues(std::move(pResourcesThresholdValues)), taskType(pTaskType), nbDaysToAdd(pNbDaysTOAdd),
      textId(std::move(pTextId)),
      rewardResources(pRewardResource ? std::move(pRewardResource) : std::make_shared<const std::vector<Resource>>()),
      factionId(pFaction ? pFaction->Id() : 0), id(nextTaskId())
{
    // Accepting 30 days on day 12 gives endCycle 42; with no game the count starts at day 0. Left
    // at 0, endCycle means no deadline.
    if (pNbCycle != 0) {
        const GameInfo* game = GameInfo::Instance();
        startCycle = game ? game->nbDaysElapsed : 0;
        endCycle = startCycle + pNbCycle;
    }
}

void Task::setPercent(float pValue)
{
    percent = pValue;
    // isValid is set before the event so that handlers see a valid task. Progress of 80, 100, 120,
    // 90, 100 raises it twice: 120 finds the flag already set, and 90 clears it.
    if (pValue >= 100.0f && !isValid) {
        isValid = true;
        DelegatesAndEvents::TaskValidated(*this);
    } else {
        isValid = pValue >= 100.0f;
    }
}

void Task::Reclaim() const
{
    TaskManager* tasks = TaskManager::Instance;
    if (isValid && tasks && tasks->isAccepted(*this)) {
        tasks->ReclaimTask(*this);
    }
}

void Task::Abord() const
{
    // The task list's row asks again on every frame until it is rebuilt: only the first ask drops the task.
    TaskManager* tasks = TaskManager::Instance;
    if (tasks && tasks->isAccepted(*this)) {
        tasks->AbordTask(*this);
    }
}

Faction* Task::getFaction() const
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    return factionId != 0 && system ? system->findFaction(factionId) : nullptr;
}
