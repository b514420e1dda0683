/*
 * Runs the two import paths of ConstantsSO, the keyed rows and the keyless values, on small JSON
 * tables and then on the shipped files. Both paths take all their rows or none, so the tests
 * compare values before and after a refused load as well as the log. The import stays silent on
 * missing and unknown keys; the separate worksheet check is what counts those, and the last test
 * uses both together.
 */
#include "data/ConstantsSO.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;

namespace {

// Gives starting values that are not 0, so a test can tell a value that was kept from one that was
// read as 0.
ConstantsSO authored()
{
    ConstantsSO constants;
    constants.TRAVEL_COST_BASE = 5;
    constants.TRAVEL_COST_PER_CIV = 10;
    constants.PLANET_DEFAULT_TIME_PERIOD = 20;
    constants.REGEN_PER_LEVEL = 3;
    constants.PLANET_RANGE = 0.5f;
    constants.DEFAULT_MESSAGE_DURATION = 2.5f;
    return constants;
}

}  // namespace

TEST(ConstantsSOImport, RowsSetTheirKeysAndLeaveTheRest)
{
    auto constants = authored();
    // The rows mix accepted and ignored cases. The lower-case key does not match, so
    // REGEN_PER_LEVEL ends at 0 and not 9. A number given as text, "0.75", is read as a number.
    // The row without a Name and the one with an unknown Name are passed over, and none of this is
    // logged.
    const json rows = json::parse(R"([
        {"Name": "PLANET_DEFAULT_TIME_PERIOD", "Value": 30},
        {"Name": "REGEN_PER_LEVEL"},
        {"Name": "regen_per_level", "Value": 9},
        {"Name": "TRAVEL_COST_BASE", "Value": 99},
        {"Name": "PLANET_RANGE", "Value": 0.25},
        {"Name": "PLANET_RANGE", "Value": "0.75"},
        {"Value": 12},
        {"Name": "NOT_A_CONSTANT", "Value": 1},
        {"Name": "PLANET_ROTATION_SPEED", "Value": 4}
    ])");
    LogCapture log;
    EXPECT_TRUE(constants.DoSomethingWithTheData(rows));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(constants.PLANET_DEFAULT_TIME_PERIOD, 30);
    EXPECT_EQ(constants.REGEN_PER_LEVEL, 0) << "a row without Value reads 0";
    EXPECT_EQ(constants.TRAVEL_COST_BASE, 5) << "the keyless values are never refilled";
    EXPECT_FLOAT_EQ(constants.PLANET_RANGE, 0.75f) << "the last of two rows counts";
    EXPECT_FLOAT_EQ(constants.PLANET_ROTATION_SPEED, 4.f);
    EXPECT_EQ(constants.TRAVEL_COST_PER_CIV, 10);
    EXPECT_FLOAT_EQ(constants.DEFAULT_MESSAGE_DURATION, 2.5f);
}

TEST(ConstantsSOImport, AValueOutsideTheGrammarLeavesEveryValueAsItWas)
{
    auto constants = authored();
    // Row 1 is valid and would set 30, but row 2 fails, so 20 must still stand afterwards. This
    // holds only if values are stored after every row has been read.
    const json rows = json::parse(R"([
        {"Name": "PLANET_DEFAULT_TIME_PERIOD", "Value": 30},
        {"Name": "REGEN_PER_LEVEL", "Value": "3.5"}
    ])");
    LogCapture log;
    EXPECT_FALSE(constants.DoSomethingWithTheData(rows, "data/Constants.json"));
    EXPECT_EQ(constants.PLANET_DEFAULT_TIME_PERIOD, 20);
    EXPECT_EQ(constants.REGEN_PER_LEVEL, 3);
    EXPECT_TRUE(log.contains("data/Constants.json: row 2, column \"Value\": \"3.5\" is not a whole number"));
}

TEST(ConstantsSOImport, ADayShorterThanOneIsHeldAtOne)
{
    // Both values lie below the lowest day of 1. Unlike text that is no whole number, a number out
    // of range is raised to the limit with one warning and the import goes on, so the row after it
    // still sets 7.
    for (int days : {0, -4}) {
        SCOPED_TRACE(days);
        auto constants = authored();
        // The nested braces build a JSON array of two objects: a list of pairs that each start
        // with a string becomes an object.
        const json rows = {{{"Name", "PLANET_DEFAULT_TIME_PERIOD"}, {"Value", days}},
                           {{"Name", "REGEN_PER_LEVEL"}, {"Value", 7}}};
        LogCapture log;
        EXPECT_TRUE(constants.DoSomethingWithTheData(rows, "constants"));
        EXPECT_EQ(constants.PLANET_DEFAULT_TIME_PERIOD, 1);
        EXPECT_EQ(constants.REGEN_PER_LEVEL, 7);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.contains("constants: row 1, column \"Value\": " + std::to_string(days) +
                                 " is outside 1 to 3600; read as 1"));
    }
    // The setter still refuses what no table can give it.
    auto constants = authored();
    LogCapture log;
    EXPECT_FALSE(constants.setPlanetDefaultTimePeriod(0));
    EXPECT_TRUE(constants.setPlanetDefaultTimePeriod(1));
    EXPECT_EQ(constants.PLANET_DEFAULT_TIME_PERIOD, 1);
}

TEST(ConstantsSOImport, ItsOwnBoolParserTakesOnlyTrueAndTRUE)
{
    // Text is matched by exact case, so the string "true" reads as false while the JSON boolean
    // true reads as true. A missing key gives false or 0 and does not fail.
    EXPECT_TRUE(ConstantsSO::getBoolValue("On", json{{"On", "True"}}));
    EXPECT_TRUE(ConstantsSO::getBoolValue("On", json{{"On", "TRUE"}}));
    EXPECT_TRUE(ConstantsSO::getBoolValue("On", json{{"On", true}}));
    EXPECT_FALSE(ConstantsSO::getBoolValue("On", json{{"On", "true"}}));
    EXPECT_FALSE(ConstantsSO::getBoolValue("On", json::object()));
    EXPECT_EQ(ConstantsSO::getIntValue("N", json::object()), 0);
    EXPECT_EQ(ConstantsSO::getFloatValue("N", json::object()), 0.f);
}

TEST(ConstantsSOAuthoredValues, LoadsTheTwoKeylessValuesAllOrNothing)
{
    // One object runs through all three blocks: the 7 and 12 loaded first are what the refused
    // load must leave alone and the partial load may change only in part. Each block has its own
    // capture, so its log checks do not see earlier messages.
    ConstantsSO constants;
    {
        LogCapture log;
        EXPECT_TRUE(constants.loadAuthoredValues(json::parse(
            R"([{"Name": "TRAVEL_COST_BASE", "Value": 7}, {"Name": "TRAVEL_COST_PER_CIV", "Value": 12},
                {"Name": "CANON_TIME_BETWEEN_ATTACKS", "Value": 2.5}, {"Name": "MISSILE_TIME_BETWEEN_ATTACKS", "Value": 4},
                {"Name": "LASER_TIME_BETWEEN_ATTACKS", "Value": 6}])")));
        EXPECT_TRUE(log.entries().empty());
        EXPECT_EQ(constants.TRAVEL_COST_BASE, 7);
        EXPECT_EQ(constants.TRAVEL_COST_PER_CIV, 12);
        EXPECT_EQ(constants.CANON_TIME_BETWEEN_ATTACKS, 2.5f);
        EXPECT_EQ(constants.LASER_TIME_BETWEEN_ATTACKS, 6.f);
    }
    {
        LogCapture log;
        // REGEN_PER_LEVEL belongs to the keyed table, so its row refuses this load. Row 1 on its
        // own would have set TRAVEL_COST_BASE to 1.
        EXPECT_FALSE(constants.loadAuthoredValues(
            json::parse(R"([{"Name": "TRAVEL_COST_BASE", "Value": 1}, {"Name": "REGEN_PER_LEVEL", "Value": 1}])"),
            "data/ConstantsSO.json"));
        EXPECT_EQ(constants.TRAVEL_COST_BASE, 7);
        EXPECT_EQ(constants.REGEN_PER_LEVEL, 0);
        EXPECT_TRUE(log.contains("data/ConstantsSO.json: row 2, column \"Name\""));
    }
    {
        LogCapture log;
        // A value without a row is logged but does not fail the load: TRAVEL_COST_PER_CIV takes
        // its 3 and TRAVEL_COST_BASE stays at 7.
        EXPECT_TRUE(constants.loadAuthoredValues(json::parse(R"([{"Name": "TRAVEL_COST_PER_CIV", "Value": 3}])")));
        EXPECT_EQ(constants.TRAVEL_COST_PER_CIV, 3);
        EXPECT_EQ(constants.TRAVEL_COST_BASE, 7);
        EXPECT_TRUE(log.contains("no row gives TRAVEL_COST_BASE"));
    }
}

TEST(ConstantsSOCheck, FindsMissingRepeatedAndStrayKeys)
{
    // A key counts as given even when its row has no Value. PLANET_RANGE and REGEN_PER_LEVEL are
    // therefore the two keys given, which with the 27 missing makes 29 keys in all.
    const json rows = json::parse(R"([
        {"Name": "PLANET_RANGE", "Value": 1}, {"Name": "PLANET_RANGE", "Value": 2},
        {"Name": "TRAVEL_COST_BASE", "Value": 5}, {"Name": "REGEN_PER_LEVEL"}, {"Value": 3}
    ])");
    LogCapture log;
    // 27 keys never given, one repeated, one stray, one without Value, one without Name.
    EXPECT_EQ(ConstantsSO::checkWorksheetRows(rows, "Constants"), 27 + 4);
    EXPECT_TRUE(log.contains("PLANET_RANGE stands in several rows"));
    EXPECT_TRUE(log.contains("\"TRAVEL_COST_BASE\" is no key"));
    EXPECT_TRUE(log.contains("no row gives DEFAULT_MESSAGE_DURATION"));
}

TEST(ConstantsSOShipped, TheShippedValuesLoadWholeAndPlayable)
{
    // The capture opens before the files are read, so a report from reading them would fail the
    // test too.
    LogCapture log;
    const auto keyed = SheetRows::load(engine::Assets::path("data/Constants.json"));
    const auto keyless = SheetRows::load(engine::Assets::path("data/ConstantsSO.json"));
    // Stops the test here on a failed load, because the lines below dereference both results.
    ASSERT_TRUE(keyed && keyless);
    // The import says nothing of a key without a row, so this stricter check is what shows that
    // the file is whole.
    EXPECT_EQ(ConstantsSO::checkWorksheetRows(*keyed, "Constants.json"), 0);
    ConstantsSO constants;
    EXPECT_TRUE(constants.DoSomethingWithTheData(*keyed));
    EXPECT_TRUE(constants.loadAuthoredValues(*keyless));
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty log.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;

    // A day of 20 s at normal speed; the values the rules divide by or multiply with are set.
    EXPECT_EQ(constants.PLANET_DEFAULT_TIME_PERIOD, 20);
    EXPECT_GT(constants.PLANET_ROTATION_SPEED, 0.f);
    EXPECT_GT(constants.CONSTRUCTION_TIME_PER_LEVEL, 0);
    EXPECT_GT(constants.CIV_ASCENTION_PRICE, 0);
    EXPECT_GT(constants.PLANET_RANGE, 0.f);
    EXPECT_GT(constants.TRAVEL_COST_PER_CIV, 0);
    EXPECT_GT(constants.DEFAULT_MESSAGE_DURATION, 0.f);
}
