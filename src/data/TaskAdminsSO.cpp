#include "data/TaskAdminsSO.h"

#include "data/SheetRows.h"

namespace {

// The columns of its rows, read by the import and by the strict check alike.
struct Column {
    static constexpr std::string_view TYPE = "Type";
    static constexpr std::string_view TASK_RESOURCES = "TaskResources";
    static constexpr std::string_view REWARD_RESOURCES = "RewardResources";
    static constexpr std::string_view COEF_MAX = "CoefMax";
    static constexpr std::string_view LOOT_TYPE = "LootType";
    static constexpr std::string_view TIME = "Time";
    static constexpr std::string_view LOCK = "Lock";
    static constexpr std::string_view TEXT = "Text";
    static constexpr std::string_view STRUCTURE = "Structure";
    static constexpr std::string_view BONUS_TIME = "BonusTime";
};

}  // namespace

bool TaskAdminsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    return SheetRows::replaceIfRead(
        pSource, pRows, listOfTaskAdminsStruct, [](const Row& pRow, std::vector<TaskAdminsStruct>& pRead) {
            TaskAdminsStruct task;
            task.taskType = Constants::getTaskType(getRequiredText(Column::TYPE, pRow));
            task.taskResources = getResourcesList<Resource>(getRequiredText(Column::TASK_RESOURCES, pRow), '-');
            task.rewardResources = getResourcesList<Resource>(getRequiredText(Column::REWARD_RESOURCES, pRow), '-');
            task.taskCoefMax = getIntValue(Column::COEF_MAX, pRow);
            task.lootType = getBoolValue(Column::LOOT_TYPE, pRow);
            task.timed = getBoolValue(Column::TIME, pRow);
            task.ascentionLock = getIntValue(Column::LOCK, pRow);
            task.text = getRequiredText(Column::TEXT, pRow);
            task.structureUnlock = Constants::getStructureName(getRequiredText(Column::STRUCTURE, pRow));
            task.bonusTime = getIntValue(Column::BONUS_TIME, pRow);
            pRead.push_back(std::move(task));
        });
}
