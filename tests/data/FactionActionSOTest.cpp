/*
 * Checks the table of faction actions, which is looked up by enum position, so the order of its
 * rows is part of the data. The shipped rows are loaded first and then altered in memory to show
 * that one bad row refuses the whole file and leaves the loaded table as it was. The last test
 * covers a lookup in an empty table and the static helper that builds a single action.
 */
#include "data/FactionActionSO.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>

#include <limits>

using engine::LogCapture;
using json = nlohmann::json;
using Action = Constants::FACTION_ACTIONS;

namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void. On a failed load the
// empty array lets the caller continue to its own assertion.
json shippedRows()
{
    const auto rows = SheetRows::load(engine::Assets::path("data/FactionActionSO.json"));
    EXPECT_TRUE(rows);
    return rows.value_or(json::array());
}

}  // namespace

TEST(FactionActionSO, TheShippedTableHoldsEveryActionAtItsOwnPosition)
{
    FactionActionSO table;
    ASSERT_TRUE(table.loadAuthoredActions(shippedRows()));
    ASSERT_EQ(table.listOfFactionAction.size(), 15u);
    for (const auto& member : Constants::members<Action>()) {
        SCOPED_TRACE(member.name);
        // The lookup goes by position, so comparing the name it returns with the one asked for
        // exposes a shifted row.
        const auto action = table.getFactionAction(member.value);
        EXPECT_EQ(action.name, member.value);
        EXPECT_GT(action.cost, 0) << "a free action would be bought every time it is tried";
    }
    // What buys and spends the actions depends on these.
    EXPECT_EQ(table.getFactionAction(Action::LASER).action_type, Constants::FACTION_ACTIONS_TYPES::MILITARY);
    EXPECT_EQ(table.getFactionAction(Action::SHIELD).action_type, Constants::FACTION_ACTIONS_TYPES::TECHNOLOGIC);
    EXPECT_FALSE(table.getFactionAction(Action::COLONIZE).nonConsummable);
    EXPECT_TRUE(table.getFactionAction(Action::LASER).nonConsummable);
}

TEST(FactionActionSO, ARowOutOfPlaceOrOutOfRangeRefusesTheWholeFile)
{
    FactionActionSO table;
    ASSERT_TRUE(table.loadAuthoredActions(shippedRows()));
    const auto before = table.getFactionAction(Action::MISSILE).cost;

    auto swapped = shippedRows();
    // Indexes count from 0 and reports from 1: index 2 is "row 3", the place of MISSILE.
    std::swap(swapped[2], swapped[3]);
    auto tooDear = shippedRows();
    // The largest signed 16-bit value is 32767, so 40000 would not fit and must be refused rather
    // than wrapped.
    tooDear[0]["Cost"] = 40000;
    auto shortFile = shippedRows();
    // Index 14 is the last of 15 rows. The remaining rows are still in place, so only the count
    // can give this away.
    shortFile.erase(14);
    auto unknownType = shippedRows();
    unknownType[1]["Type"] = "MAGIC";
    const struct {
        const char* name;
        json rows;
        const char* report;
    } cases[] = {
        {"two rows swapped", swapped, "row 3, column \"Name\": rows are found by position: this row must be MISSILE"},
        {"a cost beyond 16 bits", tooDear, "row 1, column \"Cost\": a cost is a 16-bit whole number"},
        {"a row missing", shortFile, "14 rows for 15 faction actions"},
        {"an unknown type", unknownType, "row 2, column \"Type\": \"MAGIC\" names no member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(table.loadAuthoredActions(c.rows));
        // The same table serves all the cases, so this also shows that earlier refusals left
        // nothing behind.
        EXPECT_EQ(table.getFactionAction(Action::MISSILE).cost, before);
        EXPECT_TRUE(log.contains(c.report)) << (log.entries().empty() ? "" : log.entries().back().message);
    }
}

TEST(FactionActionSO, AMissingRowIsNeverAFreeAction)
{
    FactionActionSO empty;
    LogCapture log;
    const auto action = empty.getFactionAction(Action::COLONIZE);
    EXPECT_EQ(action.name, Action::COLONIZE);
    EXPECT_EQ(action.cost, std::numeric_limits<std::int16_t>::max());
    EXPECT_TRUE(log.contains("no row for COLONIZE"));

    const auto made = FactionActionSO::createFaction(Action::SHIELD, Constants::FACTION_ACTIONS_TYPES::TECHNOLOGIC, 45);
    EXPECT_EQ(made.name, Action::SHIELD);
    EXPECT_EQ(made.cost, 45);
    EXPECT_FALSE(made.nonConsummable);
}
