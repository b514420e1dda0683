#include "data/TaskAdminsSO.h"

#include "data/SheetRows.h"

bool TaskAdminsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<TaskAdminsStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        TaskAdminsStruct task;
        task.taskType = Constants::getTaskType(getRequiredText("Type", pRow));
        task.taskResources = getResourcesList<Resource>(getRequiredText("TaskResources", pRow), '-');
        task.rewardResources = getResourcesList<Resource>(getRequiredText("RewardResources", pRow), '-');
        task.taskCoefMax = getIntValue("CoefMax", pRow);
        task.lootType = getBoolValue("LootType", pRow);
        task.timed = getBoolValue("Time", pRow);
        task.ascentionLock = getIntValue("Lock", pRow);
        task.text = getRequiredText("Text", pRow);
        task.structureUnlock = Constants::getStructureName(getRequiredText("Structure", pRow));
        task.bonusTime = getIntValue("BonusTime", pRow);
        imported.push_back(std::move(task));
    });
    if (read) {
        listOfTaskAdminsStruct = std::move(imported);
    }
    return read;
}
