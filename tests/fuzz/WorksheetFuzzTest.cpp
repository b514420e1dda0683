/*
 * Guards the link between the first byte of a worksheet fuzz input and the importer it picks. That
 * byte is an index into WorksheetFuzz::importers(), so the tests pin the positions which stored
 * inputs rely on and check that the list matches the game's tables. The last test takes one stored
 * input through parsing and import by hand and looks for the clamping message.
 */
#include "entries/WorksheetFuzz.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

struct KeptByte {
    std::uint8_t byte;
    const char* importer;
};

// Bytes that seeds and kept crashes already carry: a reordered data hub must not send them elsewhere.
const KeptByte KEPT[] = {
    {0x00, "artificialStructures"},
    {0x01, "Constants"},
    {0x09, "ResourceData"},
    {0x0b, "ScenarioData"},
    {0x0d, "ConstantsSO"},
    {0x13, "BiomeSO"},
    {0x16, "artificialStructures strict"},
    {0x1d, "PlanetMatriceData strict"},
};

}  // namespace

TEST(WorksheetFuzzTest, KeptInputsPickTheImporterTheyWereWrittenFor)
{
    const auto& importers = WorksheetFuzz::importers();
    for (const auto& kept : KEPT) {
        SCOPED_TRACE(kept.importer);
        // Stops the test before the lookup below would read past the end of the list.
        ASSERT_LT(kept.byte, importers.size());
        EXPECT_EQ(importers[kept.byte].name, kept.importer);
    }
}

TEST(WorksheetFuzzTest, EveryTableIsReachedOnceThroughItsImportAndItsCheck)
{
    std::size_t expected = 0;
    for (const auto& table : GameDataAssets::tables()) {
        // A table with a check counts twice, plain and strict: three tables of which two have a
        // check make 5 importers.
        expected += table.check ? 2 : 1;
    }
    const auto& importers = WorksheetFuzz::importers();
    EXPECT_EQ(importers.size(), expected);
    EXPECT_LE(importers.size(), 256u) << "one byte picks the importer";
    std::set<std::string> names;
    for (const auto& importer : importers) {
        // For a name already seen, insert gives false in second.
        EXPECT_TRUE(names.insert(importer.name).second) << importer.name;
        ASSERT_NE(importer.table, nullptr);
        EXPECT_TRUE(!importer.strict || importer.table->check) << importer.name;
    }
}

// A production time of 41e9 s once became 4.1e11 ticks cast to an int.
TEST(WorksheetFuzzTest, TheKeptProductionTimeOverflowIsClampedIntoItsColumnsRangeWithItsCell)
{
    std::ifstream in(std::filesystem::path(ORBOLITH_FUZZ_FOLDER) / "regressions/worksheet_rows/prodtime-overflow",
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    // char may be signed, so without the cast a byte such as 0x80 could become a huge index. What
    // follows this byte is the sheet itself.
    const auto& importer = WorksheetFuzz::importers()[static_cast<std::uint8_t>(bytes.front())];
    ASSERT_EQ(importer.name, "artificialStructures");
    engine::LogCapture log;
    const auto rows = SheetRows::parse(std::string_view(bytes).substr(1), importer.name);
    ASSERT_TRUE(rows);
    GameDataAssets assets;
    ASSERT_TRUE(assets.InitStructureSOFromData(nlohmann::json::parse(R"([{"Name": "HOUSE", "Level": 1}])")));
    EXPECT_TRUE(assets.importTable(*importer.table, *rows, importer.name));
    EXPECT_TRUE(log.contains("column \"ProdTime\": 41000000000 is outside 0 to 3600; read as 3600"));
}
