/*
 * Turns the rows of the task sheet into the task templates held in listOfTaskAdminsStruct. One
 * column table names the cells and carries the ranges of the numeric ones. The import passes the
 * rows and that table through SheetRanges::clamped, and SheetRows::replaceIfRead then runs the row
 * reader on the outcome. The reader fills a list of its own, so the current templates give way
 * only to a complete new set.
 */
#include "data/TaskAdminsSO.h"

#include "data/SheetColumn.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn TYPE{"Type"};
    static constexpr SheetColumn TASK_RESOURCES{"TaskResources"};
    static constexpr SheetColumn REWARD_RESOURCES{"RewardResources"};
    static constexpr SheetColumn COEF_MAX = SheetColumn::number("CoefMax", 0, 100);
    static constexpr SheetColumn LOOT_TYPE{"LootType"};
    static constexpr SheetColumn TIME{"Time"};
    static constexpr SheetColumn LOCK = SheetColumn::number("Lock", 0, 1000);
    static constexpr SheetColumn TEXT{"Text"};
    static constexpr SheetColumn STRUCTURE{"Structure"};
    static constexpr SheetColumn BONUS_TIME = SheetColumn::number("BonusTime", 0, 3600);
    // Range handling sees just the columns listed here, so a numeric column left out of ALL would
    // be read without its range being applied.
    static constexpr SheetColumn ALL[] = {TYPE, TASK_RESOURCES, REWARD_RESOURCES, COEF_MAX,  LOOT_TYPE, TIME,
                                          LOCK, TEXT,           STRUCTURE,        BONUS_TIME};
};

}  // namespace

bool TaskAdminsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    return SheetRows::replaceIfRead(
        pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfTaskAdminsStruct,
        [](const Row& pRow, std::vector<TaskAdminsStruct>& pRead) {
            TaskAdminsStruct task;
            task.taskType = Constants::getTaskType(getRequiredText(Column::TYPE, pRow));
            task.taskResources = getResourcesList<Resource>(getRequiredText(Column::TASK_RESOURCES, pRow), '-');
            task.rewardResources = getResourcesList<Resource>(getRequiredText(Column::REWARD_RESOURCES, pRow), '-');
            // Numbers and flags go through the plain getters, not getRequiredText, because a row
            // may lack them without refusing the import.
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
