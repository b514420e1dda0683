#pragma once
// A deal a rival faction proposes to the player: what the player must hold and pays, what the player receives,
// an optional deadline in days and the progress toward the requirement. The three offers of one trade share one
// reward list. A task finds its faction by the faction's id through the solar system, so a faction that leaves
// the system leaves no task pointing at it.

#include "data/Constants.h"
#include "model/Resource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Faction;

class Task {
public:
    // For the save reader: no deadline, no faction, an empty reward.
    Task();
    // With pNbCycle not 0 the task runs from today for that many days; otherwise it has no deadline.
    // A null pFaction makes a task of no faction.
    Task(Constants::TASK_TYPES pTaskType, std::string pTextId, int pNbCycle, int pNbDaysTOAdd,
         std::vector<Resource> pResourcesThresholdValues, std::shared_ptr<const std::vector<Resource>> pRewardResource,
         const Faction* pFaction);

    // Copies (the offer popup keeps its own) are the same task: they share the id.
    std::uint32_t Id() const { return id; }

    float Percent() const { return percent; }
    // The progress rule: TaskValidated is raised when the task first reaches 100.
    void setPercent(float pValue);
    // Pays the task when it is valid and still accepted.
    void Reclaim() const;
    // Drops the task when it is still accepted; a second call does nothing.
    void Abord() const;

    // The faction that proposed it, when it is still in the solar system.
    Faction* getFaction() const;
    std::uint32_t FactionId() const { return factionId; }
    const std::vector<Resource>& RewardResources() const { return *rewardResources; }
    // The list object itself, shared by the offers of one trade.
    const std::shared_ptr<const std::vector<Resource>>& SharedRewardResources() const { return rewardResources; }

    int endCycle = 0;
    int startCycle = 0;
    std::vector<Resource> resourcesThresholdValues;
    Constants::TASK_TYPES taskType = Constants::TASK_TYPES::SHIPPING;
    bool isValid = false;
    int nbDaysToAdd = 0;
    std::string textId;

    // The save reader's: a reward list of its own, and the faction of that species in the current system.
    void setRewardResources(std::vector<Resource> pRewards);
    void setFaction(const Faction* pFaction);

private:
    std::shared_ptr<const std::vector<Resource>> rewardResources;
    float percent = 0;
    // 0 for a task of no faction.
    std::uint32_t factionId = 0;
    std::uint32_t id = 0;
};
