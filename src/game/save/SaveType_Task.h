#pragma once

#include "game/Task.h"
#include "game/save/SaveType_Faction.h"
#include "game/save/SaveType_Resource.h"
#include "platform/io/SaveCodec.h"

// No saved record holds a task: offers and accepted tasks are not kept across a reload.
struct SaveType_Task : engine::SaveCodec<Task, SaveType_Task> {
    static void fields(auto& pFields, Task& pTask)
    {
        pFields.property(pTask, &Task::Percent, &Task::setPercent);
        pFields.value(pTask.endCycle);
        pFields.value(pTask.startCycle);
        pFields.property(pTask, &Task::RewardResources, &Task::setRewardResources);
        pFields.value(pTask.resourcesThresholdValues);
        pFields.value(pTask.taskType);
        pFields.value(pTask.isValid);
        pFields.value(pTask.nbDaysToAdd);
        pFields.value(pTask.textId);
        faction(pFields, pTask);
    }

    // A task of no faction, or of one gone from the system, writes an empty faction; reading finds the live
    // faction of the stored species, or none.
    static void faction(auto& pFields, Task& pTask)
    {
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            Faction stored;
            pFields.value(stored);
            pTask.setFaction(liveFactionOf(stored.civType));
        } else {
            const Faction* live = pTask.getFaction();
            static const Faction none;
            pFields.value(live ? *live : none);
        }
    }

    static const Faction* liveFactionOf(Constants::CIV_TYPES pCivType);
};
template <>
struct engine::SaveType<Task> : SaveType_Task {
};
