#pragma once
// The task templates (worksheet "TaskAdminsData"): what a task asks and rewards, its time limit, the lowest
// ascension level it needs, its text and the structure it belongs to.

#include "data/PGScriptableObject.h"
#include "model/Resource.h"

#include <string>
#include <string_view>
#include <vector>

class TaskAdminsSO : public PGScriptableObject {
public:
    struct TaskAdminsStruct {
        Constants::TASK_TYPES taskType = Constants::TASK_TYPES::COLONIZE_PLANET;
        // Asked per unit of a task's coefficient.
        std::vector<Resource> taskResources;
        int taskCoefMax = 0;
        std::vector<Resource> rewardResources;
        bool lootType = false;
        bool timed = false;
        int ascentionLock = 0;
        int bonusTime = 0;
        // The text key of the task's description.
        std::string text;
        Constants::STRUCTURE_NAMES structureUnlock = Constants::STRUCTURE_NAMES::NONE;
    };

    std::vector<TaskAdminsStruct> listOfTaskAdminsStruct;

    static constexpr std::string_view WORKSHEET = "TaskAdminsData";

    // Resource lists are joined by '-'. A row without "Type", "TaskResources", "RewardResources", "Text" or
    // "Structure", or with a cell outside the grammar, refuses the whole import and the list stays as it was.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
};
