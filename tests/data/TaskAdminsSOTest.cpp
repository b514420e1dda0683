/*
 * Feeds worksheet rows as JSON to the task table's import and checks both outcomes. Accepted rows
 * fill listOfTaskAdminsStruct, with list cells split into resources and absent cells left at
 * defaults. A refused row makes the import return false, log its row and column, and leave the
 * list from the earlier import in place.
 */
#include "data/TaskAdminsSO.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;

TEST(TaskAdminsSOImport, ARowBecomesATemplateWithDashSeparatedLists)
{
    TaskAdminsSO table;
    ASSERT_TRUE(table.DoSomethingWithTheData(json::parse(R"([
        {"Type": "SHIPPING", "TaskResources": "10 WOOD-5 STONE", "CoefMax": 3, "RewardResources": "40 ASCENSION",
         "LootType": "False", "Time": "TRUE", "Lock": 2, "BonusTime": 5, "Text": "TASK_SHIPPING_MATERIALS",
         "Structure": "HOUSE"},
        {"Type": "GIFT", "TaskResources": "5 GOLD", "RewardResources": "", "Text": "x", "Structure": "CANON"}
    ])")));
    ASSERT_EQ(table.listOfTaskAdminsStruct.size(), 2u);
    const auto& task = table.listOfTaskAdminsStruct[0];
    EXPECT_EQ(task.taskType, Constants::TASK_TYPES::SHIPPING);
    ASSERT_EQ(task.taskResources.size(), 2u) << "10 WOOD-5 STONE asks for two resources";
    EXPECT_EQ(task.taskResources[1].PrimaryType(), Constants::RESOURCE_TYPES::STONE);
    // The dash parts the entries and the space parts amount from type, so "10 WOOD-5 STONE" gives
    // 5 STONE at index 1.
    EXPECT_EQ(task.taskResources[1].Quantity(), 5);
    EXPECT_EQ(task.taskCoefMax, 3);
    ASSERT_EQ(task.rewardResources.size(), 1u);
    EXPECT_FALSE(task.lootType);
    EXPECT_TRUE(task.timed);
    EXPECT_EQ(task.ascentionLock, 2);
    EXPECT_EQ(task.bonusTime, 5);
    EXPECT_EQ(task.text, "TASK_SHIPPING_MATERIALS");
    EXPECT_EQ(task.structureUnlock, Constants::STRUCTURE_NAMES::HOUSE);
    const auto& gift = table.listOfTaskAdminsStruct[1];
    // An empty cell gives an empty list, while the cells this row lacks, CoefMax and Time, read as
    // 0 and false.
    EXPECT_TRUE(gift.rewardResources.empty());
    EXPECT_EQ(gift.taskCoefMax, 0);
    EXPECT_FALSE(gift.timed);
}

TEST(TaskAdminsSOImport, ARowWithoutItsTextLeavesTheTemplatesAsTheyWere)
{
    TaskAdminsSO table;
    const auto shipped = SheetRows::load(engine::Assets::path("data/TaskAdminsData.json"));
    ASSERT_TRUE(shipped);
    // The shipped rows go in first, so the refused import has a filled list it could damage.
    ASSERT_TRUE(table.DoSomethingWithTheData(*shipped));
    const auto count = table.listOfTaskAdminsStruct.size();
    EXPECT_GT(count, 0u);

    LogCapture log;
    EXPECT_FALSE(table.DoSomethingWithTheData(json::parse(R"([
        {"Type": "WAR", "TaskResources": "1 MISSILE", "RewardResources": "1 GOLD", "Structure": "CANON"}])")));
    EXPECT_EQ(table.listOfTaskAdminsStruct.size(), count);
    // Rows are counted from 1 in the message, so the only row here is row 1.
    EXPECT_TRUE(log.contains("row 1, column \"Text\""));
}
