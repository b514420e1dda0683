#include "data/DataCheck.h"

#include "DataFixtures.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;

using DataCheckTest = datatest::AssetsFolder;

TEST_F(DataCheckTest, TheShippedTablesPass)
{
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 0);
    EXPECT_TRUE(log.contains("loaded without a report"));
}

TEST_F(DataCheckTest, EveryMissingFileIsAReport)
{
    useFolder();
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 2);
    EXPECT_TRUE(log.contains("Constants.json: the table file is missing"));
    EXPECT_TRUE(log.contains("ConstantsSO.json: the table file is missing"));
}

TEST_F(DataCheckTest, ItIsStricterThanTheGameOnTheConstants)
{
    useFolder();
    copyShipped("ConstantsSO.json");
    // The game would take this file without a word: a stray key and 28 keys left at their defaults.
    write("Constants.json", R"([{"Name": "PLANET_RANGE", "Value": 0.5}, {"Name": "TRAVEL_COST_BASE", "Value": 5}])");
    LogCapture log;
    EXPECT_EQ(DataCheck::run(), 29);
    EXPECT_TRUE(log.contains("\"TRAVEL_COST_BASE\" is no key"));
    EXPECT_TRUE(log.contains("no row gives PLANET_DEFAULT_TIME_PERIOD"));
}
