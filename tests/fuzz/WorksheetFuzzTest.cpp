#include "entries/WorksheetFuzz.h"

#include <gtest/gtest.h>

#include <set>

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
        ASSERT_LT(kept.byte, importers.size());
        EXPECT_EQ(importers[kept.byte].name, kept.importer);
    }
}

TEST(WorksheetFuzzTest, EveryTableIsReachedOnceThroughItsImportAndItsCheck)
{
    std::size_t expected = 0;
    for (const auto& table : GameDataAssets::tables()) {
        expected += table.check ? 2 : 1;
    }
    const auto& importers = WorksheetFuzz::importers();
    EXPECT_EQ(importers.size(), expected);
    EXPECT_LE(importers.size(), 256u) << "one byte picks the importer";
    std::set<std::string> names;
    for (const auto& importer : importers) {
        EXPECT_TRUE(names.insert(importer.name).second) << importer.name;
        ASSERT_NE(importer.table, nullptr);
        EXPECT_TRUE(!importer.strict || importer.table->check) << importer.name;
    }
}
