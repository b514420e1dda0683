/*
 * Checks the path from a sheet's JSON text to a table: loading a file as an array of row objects,
 * reading the rows in order, and replacing a table with the result. A bad cell ends the callback
 * of its row, and the walker that called it decides what follows: an import stops and keeps the
 * old table, while a check goes on to the next row.
 */
#include "data/SheetRows.h"

#include "data/CellError.h"
#include "data/PGScriptableObject.h"
#include "data/SheetDoubts.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::LogCapture;
using json = nlohmann::json;

namespace {

// Each test gets a folder named after itself, so tests that run at the same time do not share
// files.
class SheetRowsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder =
            std::filesystem::temp_directory_path() /
            ("orbolith_sheet_rows_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::filesystem::path write(const std::string& pName, const std::string& pText)
    {
        const auto file = mFolder / pName;
        // Binary mode keeps the line breaks as given, and the temporary stream is closed before
        // the path is returned, so the loader finds the whole text.
        std::ofstream(file, std::ios::binary) << pText;
        return file;
    }

    std::filesystem::path mFolder;
};

}  // namespace

TEST_F(SheetRowsFiles, ReadsAnArrayOfRowObjects)
{
    LogCapture log;
    const auto rows = SheetRows::load(write("Good.json", R"([{"Name": "A", "Value": 1}, {"Name": "B"}])"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1]["Name"], "B");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SheetRowsFiles, BrokenFilesAreReportedWithTheirFault)
{
    // The faults follow the order of the demands: the file exists, parses, is an array and holds
    // objects. A number such as 1e900 is too large for a double and counts as invalid JSON, not as
    // infinity.
    const struct {
        const char* name;
        const char* text;  // nullptr: no file at all
        std::vector<std::string> reported;
    } cases[] = {
        {"Missing.json", nullptr, {"Missing.json", "missing"}},
        {"Truncated.json", "[{\"Name\": \"A\",\n  \"Value\": ", {"Truncated.json", "not valid JSON", "line 2"}},
        {"Object.json", R"({"Name": "A"})", {"Object.json", "expected an array of rows, found object"}},
        {"Answer.json", R"("Incorrect Password.")", {"Answer.json", "found string"}},
        {"Cells.json", R"([{"Name": "A"}, 12])", {"Cells.json", "row 2 is number"}},
        {"Huge.json", R"([{"Name": "A", "Value": 1e900}])", {"Huge.json", "not valid JSON", "number overflow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = c.text ? write(c.name, c.text) : mFolder / c.name;
        LogCapture log;
        EXPECT_FALSE(SheetRows::load(file));
        ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
        for (const auto& part : c.reported) {
            EXPECT_TRUE(log.contains(part)) << log.entries()[0].message;
        }
    }
}

TEST(SheetRowsWalk, TheFirstCellOutsideTheGrammarStopsTheWalkAndNamesRowAndColumn)
{
    const json rows = json::parse(R"([{"Name": "A", "Value": 1}, {"Name": "B", "Value": 2},
                                       {"Name": "C", "Value": "two"}, {"Name": "D", "Value": 4}])");
    std::vector<int> read;
    LogCapture log;
    const bool complete = SheetRows::readEach("data/Test.json", rows, [&read](const json& pRow) {
        read.push_back(PGScriptableObject::getIntValue("Value", pRow));
    });
    EXPECT_FALSE(complete);
    // Rows 1 and 2 were already handed over when row 3 failed, and row 4 is not reached. readEach
    // takes nothing back, so a caller has to drop what it collected.
    EXPECT_EQ(read, (std::vector<int>{1, 2}));
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.entries()[0].message,
              "data/Test.json: row 3, column \"Value\": \"two\" is not a whole number; the table stays as it was");
}

TEST(SheetRowsWalk, AFaultInsideAListIsTracedToItsColumn)
{
    const json rows = json::parse(R"([{"Name": "REC_PAPER", "InResources": "2 WOOD", "OutResources": "1"}])");
    LogCapture log;
    EXPECT_FALSE(SheetRows::readEach("Recipes", rows, [](const json& pRow) {
        PGScriptableObject::parseResourceItems(PGScriptableObject::getTextValue("InResources", pRow));
        // The parser gets just the text, so the column in the report has to come from the
        // getTextValue call before it. InResources was read without fault, and the report must not
        // name it.
        PGScriptableObject::parseResourceItems(PGScriptableObject::getTextValue("OutResources", pRow));
    }));
    EXPECT_TRUE(log.contains("Recipes: row 1, column \"OutResources\""));
}

TEST(SheetRowsWalk, RowsThatAreNotObjectsAreRefusedBeforeAnyIsRead)
{
    int read = 0;
    LogCapture log;
    EXPECT_FALSE(
        SheetRows::readEach("Constants", json::parse(R"([{"Name": "A"}, "B"])"), [&read](const json&) { ++read; }));
    // The first row is fine, yet it is not handed over: the shape of the whole array is checked
    // first.
    EXPECT_EQ(read, 0);
    EXPECT_TRUE(log.contains("Constants: row 2 is string"));
}

TEST(SheetRowsWalk, AnImportReplacesItsTableOnlyWhenEveryRowAndTheWholeListAreTaken)
{
    const auto readValue = [](const json& pRow, std::vector<int>& pRead) {
        pRead.push_back(PGScriptableObject::getIntValue("Value", pRow));
    };
    const auto atLeastTwo = [](std::vector<int>& pRead) { return pRead.size() >= 2; };
    struct Case {
        const char* rows;
        bool taken;
        std::vector<int> table;
    };
    // The table starts with 7, which survives a refusal. The third case reads its row without
    // fault and is turned down by atLeastTwo, which sees the finished list.
    const Case cases[] = {
        {R"([{"Value": 1}, {"Value": 2}])", true, {1, 2}},
        {R"([{"Value": 1}, {"Value": "x"}])", false, {7}},
        {R"([{"Value": 1}])", false, {7}},
        {R"({"Value": 1})", false, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        LogCapture log;
        std::vector<int> table{7};
        EXPECT_EQ(
            SheetRows::replaceIfRead(std::string_view("sheet"), json::parse(c.rows), table, readValue, atLeastTwo),
            c.taken);
        EXPECT_EQ(table, c.table);
    }
}

TEST(SheetRowsWalk, ACellOutsideTheGrammarEndsOnlyItsOwnRowsCheck)
{
    const auto rows = json::parse(R"([{"Value": "x"}, {"Value": 3}])");
    std::vector<std::string> checked;
    SheetDoubts::eachRow(rows, [&](const json& pRow, const std::string& pWhere) {
        const int value = PGScriptableObject::getIntValue("Value", pRow);
        checked.push_back(pWhere + "=" + std::to_string(value));
    });
    // The first row leaves the callback before push_back, so it adds nothing, and the walk goes on
    // to row 2.
    EXPECT_EQ(checked, (std::vector<std::string>{"row 2=3"}));
}
