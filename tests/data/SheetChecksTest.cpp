// --check-data's stricter eye on the rule tables: rows the game would load but that break the design.
#include "data/AnimalsSO.h"
#include "data/LootTableSO.h"
#include "data/RecipesSO.h"
#include "data/ResearchSO.h"
#include "data/ResourceSO.h"
#include "data/StructureSO.h"
#include "data/TagsSO.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>

using engine::LogCapture;
using json = nlohmann::json;

namespace {

using Check = std::function<int(const json&, std::string_view)>;

// One sheet that breaks design rules, with the number of doubts it must raise. The rows are kept
// as text and parsed only when their case runs.
struct Case {
    const char* name;
    // The checks are static functions of different classes with the same signature, which lets one
    // loop run them all.
    Check check;
    const char* rows;
    // The exact total, not a minimum. It includes rows the sheet leaves out, so a new recipe,
    // subject or other expected name raises the numbers of the cases that count missing ones.
    int doubts;
    // Part of one message only; the remaining doubts are covered by the total.
    const char* report;
};

}  // namespace

// Sheets stay tiny, so many totals are a sum of the fault under test and the names that are
// missing. There are 34 research subjects, for example: a sheet with six of them misses 28, and
// one level short of rows makes 28 + 1.
TEST(SheetChecks, EachTableDoubtsWhatItsDesignForbids)
{
    // Research rows are offered three to a level, starting at level 2. With three rows for level 2
    // and two for level 3, level 3 is short by one. With four rows for level 2 and two for level
    // 3, the fourth fills the gap in level 3, and level 4 is left with 0.
    const Case cases[] = {
        {"buildings whose rows are split, skip a level or cost nothing", &StructureSO::checkWorksheetRows, R"([
            {"Name": "HOUSE", "MenuGroup": "HABITATION", "Level": 1, "WOOD": 5},
            {"Name": "WELL", "MenuGroup": "EXTRACTION", "Level": 1, "WOOD": 5},
            {"Name": "HOUSE", "MenuGroup": "HABITATION", "Level": 3, "WOOD": 0}])",
         3, "the rows of HOUSE do not follow each other"},
        {"a deposit or a natural group in the building table", &StructureSO::checkWorksheetRows, R"([
            {"Name": "NAT_FOREST", "MenuGroup": "NATURE", "Level": 1, "WOOD": 5},
            {"Name": "SCHOOL", "MenuGroup": "NATURE", "Level": 1, "QtyProd": 1, "WOOD": 5}])",
         3, "no group of the build menu"},
        {"a recipe twice, run by a deposit, making nothing", &RecipesSO::checkWorksheetRows, R"([
            {"Name": "REC_PAPER", "StructureName": "NAT_FOREST", "OutResources": "1 PAPER"},
            {"Name": "REC_PAPER", "StructureName": "PRESS", "InResources": "0 WOOD", "OutResources": ""}])",
         // Every other recipe is missing too.
         4 + 44, "is no building of the player"},
        {"a research opening a deposit", &ResearchSO::checkWorksheetRows,
         R"([{"Name": "GEOLOGY", "UnlockStructure": "NAT_MOUNTAIN"}])",
         // The other 33 subjects are missing, and level 2 has one row to offer.
         1 + 33 + 1, "which is no building of the player"},
        // The grid opens its rows by position: a level short of three would open every later row a level early.
        {"a level left with two rows to offer", &ResearchSO::checkWorksheetRows, R"([
            {"Name": "CONSTRUCTION", "Unlock": 2}, {"Name": "RECYCLING", "Unlock": 2}, {"Name": "EVOLUTION", "Unlock": 2},
            {"Name": "RATIONING", "Unlock": 3}, {"Name": "CULTURE", "Unlock": 3}, {"Name": "SPY", "Unlock": 12}])",
         28 + 1, "ascension level 3 has 2 research rows left to offer"},
        {"a level made up by a row of a lower level", &ResearchSO::checkWorksheetRows, R"([
            {"Name": "CONSTRUCTION", "Unlock": 2}, {"Name": "RECYCLING", "Unlock": 2}, {"Name": "EVOLUTION", "Unlock": 2},
            {"Name": "RATIONING", "Unlock": 2}, {"Name": "CULTURE", "Unlock": 3}, {"Name": "SPY", "Unlock": 3}])",
         28 + 1, "ascension level 4 has 0 research rows left to offer"},
        {"a worthless resource and a dig state for a resource", &ResourceSO::checkWorksheetRows,
         R"([{"Name": "WOOD", "State": "ALL", "ScoreValue": 0}])", 2, "is worth nothing"},
        {"loot of nothing or beyond certain", &LootTableSO::checkWorksheetRows, R"([
            {"Name": "ICE_ASTEROID", "Resource": "ICE", "Min": 5, "Max": 2, "Proba": 150}])",
         // The chance is also outside its column's range.
         3, "drops 5 to 2"},
        {"a tag asking for a level no building has", &TagsSO::checkWorksheetRows,
         R"([{"Name": "MINING", "StructureCondition": "2 BASIC_MINE 4"}])", 1 + 14, "asks for 2 BASIC_MINE at level 4"},
        {"a species that eats too little", &AnimalsSO::checkWorksheetRows, R"([
            {"Name": "BEAR", "Food": 1, "FavResources": "1 WOOD", "GroundTypePref": "FERTILE",
             "LoadoutResources": "1 WOOD", "Research_1": "GEOLOGY", "Research_2": "SPY", "SurvivalBase": 90,
             "AscensionSpeed": 5}])",
         1 + 15, "a food below 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so that a message from an earlier sheet cannot satisfy
        // this one.
        LogCapture log;
        // A slip in the JSON text throws in parse and does not show up as a wrong count. The name
        // "sheet" is only a label passed to the check.
        EXPECT_EQ(c.check(json::parse(c.rows), "sheet"), c.doubts);
        EXPECT_TRUE(log.contains(c.report));
    }
}
