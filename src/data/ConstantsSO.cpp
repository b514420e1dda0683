/*
 * Fills the tunable constants from named rows. Two tables pair a row name with a member pointer
 * and a range: one for the worksheet's keys, one for the authored values, and each importer
 * searches only its own. Both importers work on a copy of the object and assign it back once the
 * rows have been read, so a failed read changes nothing. The worksheet check uses the same key
 * table and ranges but reports instead of setting. tunableConstants gives read access, falling
 * back to the class defaults while no hub holds the constants.
 */
#include "data/ConstantsSO.h"

#include "data/CellError.h"
#include "data/ScriptableObjectManager.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <array>
#include <map>
#include <string>
#include <variant>

namespace {

using Field = std::variant<int ConstantsSO::*, float ConstantsSO::*>;

// A key, the field it refills and the range of its value.
struct KeyedField {
    std::string_view key;
    // The alternative held tells assign which parser to use, so a field changed from int to float
    // needs no edit in the tables.
    Field field;
    double low;
    double high;
};

// Takes the key and the member pointer from one token, so a row name cannot drift from its field:
// renaming a field renames the key its row must carry.
#define ORBOLITH_KEYED(name, low, high)                                                                                \
    KeyedField                                                                                                         \
    {                                                                                                                  \
#name, &ConstantsSO::name, low, high                                                                           \
    }

// The worksheet keys, each the name of the field it refills.
const std::array<KeyedField, ConstantsSO::KEYED_VALUE_COUNT> KEYED_FIELDS{{
    ORBOLITH_KEYED(CONSTRUCTION_TIME_PER_LEVEL, 0, 600),
    ORBOLITH_KEYED(PLANET_DEFAULT_TIME_PERIOD, ConstantsSO::DAY_LENGTH_MIN, ConstantsSO::DAY_LENGTH_MAX),
    ORBOLITH_KEYED(PLANET_ROTATION_SPEED, 0, 100),
    ORBOLITH_KEYED(REGEN_PER_LEVEL, 0, 1000),
    ORBOLITH_KEYED(FOOD_EATEN_PER_PERIOD_PER_CIV, 0, 1000),
    ORBOLITH_KEYED(CIV_ASCENTION_PRICE, 1, 1000000),
    ORBOLITH_KEYED(PLANET_RANGE, 0, 10),
    ORBOLITH_KEYED(PLANET_RANGE_REAL_BASE, 0, 10),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_TELLURIC, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_METALIC, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_SANDY, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_DIAMOND, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_NETHERIUM, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_CYCLE_WATER, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_CYCLE_IRON, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_CYCLE_GOLD, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_CYCLE_NONE, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_VOLCANIC, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRFCT_TEMP, -273, 10000),
    ORBOLITH_KEYED(PLANET_CREATION_MIN_TEMP, -273, 10000),
    ORBOLITH_KEYED(PLANET_CREATION_MAX_TEMP, -273, 10000),
    ORBOLITH_KEYED(PLANET_CREATION_ECART_TYPE, 0, 10),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_NTRL_STRUCT, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_FOREST, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_FOOD, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_WATER, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_MOUNTAIN, 0, 100),
    ORBOLITH_KEYED(PLANET_CREATION_PRC_CONCRETION, 0, 100),
    ORBOLITH_KEYED(DEFAULT_MESSAGE_DURATION, 0, 600),
}};

// The authored values that no worksheet row may touch.
const std::array<KeyedField, 5> AUTHORED_FIELDS{{
    ORBOLITH_KEYED(TRAVEL_COST_BASE, 0, 100000),
    ORBOLITH_KEYED(TRAVEL_COST_PER_CIV, 0, 100000),
    ORBOLITH_KEYED(CANON_TIME_BETWEEN_ATTACKS, 0.1, 600),
    ORBOLITH_KEYED(MISSILE_TIME_BETWEEN_ATTACKS, 0.1, 600),
    ORBOLITH_KEYED(LASER_TIME_BETWEEN_ATTACKS, 0.1, 600),
}};

#undef ORBOLITH_KEYED

constexpr std::string_view NAME = "Name";
constexpr std::string_view VALUE = "Value";

// Linear search by exact, case-sensitive name. The pointer returned leads into pFields, so the
// table must outlive it; both tables here are static.
template <std::size_t N>
const KeyedField* findField(const std::array<KeyedField, N>& pFields, std::string_view pName)
{
    for (const auto& entry : pFields) {
        if (entry.key == pName) {
            return &entry;
        }
    }
    return nullptr;
}

// The value column of a key's row, with the key's range; nothing for a row that sets no key.
template <std::size_t N>
std::vector<SheetColumn> valueColumnOf(const std::array<KeyedField, N>& pFields, const nlohmann::json& pRow)
{
    const auto name = SheetCell::text(pRow, NAME);
    const KeyedField* entry = name ? findField(pFields, *name) : nullptr;
    if (!entry) {
        return {};
    }
    return {SheetColumn::number(VALUE, entry->low, entry->high)};
}

// Sets one field from the row's "Value", read as the field's type.
void assign(ConstantsSO& pTarget, const KeyedField& pEntry, const nlohmann::json& pRow)
{
    if (std::holds_alternative<float ConstantsSO::*>(pEntry.field)) {
        pTarget.*std::get<float ConstantsSO::*>(pEntry.field) = SheetCell::floatValue(pRow, VALUE);
        return;
    }
    const int value = SheetCell::intValue(pRow, VALUE);
    // The day length goes through its setter, which keeps it at 1 or more; a direct write would
    // skip that guard.
    if (pEntry.key == "PLANET_DEFAULT_TIME_PERIOD") {
        pTarget.setPlanetDefaultTimePeriod(value);
        return;
    }
    pTarget.*std::get<int ConstantsSO::*>(pEntry.field) = value;
}

}  // namespace

bool ConstantsSO::DoSomethingWithTheData(const nlohmann::json& pRows, std::string_view pSource)
{
    // Starts from the current values, so a key without a row keeps what it had.
    ConstantsSO imported = *this;
    const auto rows = SheetRanges::clamped(
        pSource, pRows, [](const nlohmann::json& pRow) { return valueColumnOf(KEYED_FIELDS, pRow); });
    const bool read = SheetRows::readEach(pSource, rows, [&imported](const nlohmann::json& pRow) {
        const auto name = SheetCell::text(pRow, NAME);
        if (!name) {
            return;
        }
        if (const auto* entry = findField(KEYED_FIELDS, *name)) {
            assign(imported, *entry, pRow);
        }
    });
    // Committed in one step after the last row: a bad row late in the sheet must not leave the
    // earlier ones applied.
    if (read) {
        *this = imported;
    }
    return read;
}

bool ConstantsSO::loadAuthoredValues(const nlohmann::json& pRows, std::string_view pSource)
{
    ConstantsSO loaded = *this;
    std::map<std::string_view, bool> seen;
    const auto rows = SheetRanges::clamped(
        pSource, pRows, [](const nlohmann::json& pRow) { return valueColumnOf(AUTHORED_FIELDS, pRow); });
    const bool read = SheetRows::readEach(pSource, rows, [&](const nlohmann::json& pRow) {
        const auto name = SheetCell::text(pRow, NAME).value_or("");
        const auto* entry = findField(AUTHORED_FIELDS, name);
        // Stricter than the worksheet import: a worksheet key here fails the load rather than
        // being ignored.
        if (!entry) {
            throw CellError(std::string(NAME), name,
                            "\"" + name +
                                "\" is not one of the values this file holds (TRAVEL_COST_BASE, "
                                "TRAVEL_COST_PER_CIV, CANON_TIME_BETWEEN_ATTACKS, MISSILE_TIME_BETWEEN_ATTACKS, "
                                "LASER_TIME_BETWEEN_ATTACKS)");
        }
        // assign would read an absent value as 0, so the absence has to be caught before it.
        if (!SheetCell::text(pRow, VALUE)) {
            throw CellError(std::string(VALUE), {}, "the row has no such column, and the table needs it");
        }
        assign(loaded, *entry, pRow);
        // Keyed by the table's own string, not by the row's name, which is gone once the callback
        // returns.
        seen[entry->key] = true;
    });
    // Leaves before the search for absent rows, so a refused file is not also reported for those
    // it never reached.
    if (!read) {
        return false;
    }
    for (const auto& entry : AUTHORED_FIELDS) {
        // Indexing adds false for a name no row set. Such a gap is logged, yet the load still
        // succeeds with the other values.
        if (!seen[entry.key]) {
            engine::Log::error(std::string(pSource) + ": no row gives " + std::string(entry.key) +
                               "; it keeps its previous value");
        }
    }
    *this = loaded;
    return true;
}

int ConstantsSO::checkWorksheetRows(const nlohmann::json& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    // Shares valueColumnOf with the import, so both judge a value by the same range.
    SheetRanges::refuse(doubts, pRows, [](const nlohmann::json& pRow) { return valueColumnOf(KEYED_FIELDS, pRow); });
    std::map<std::string, int> rowsPerKey;
    SheetDoubts::eachRow(pRows, [&](const nlohmann::json& pRow, const std::string& pWhere) {
        const auto name = SheetCell::text(pRow, NAME);
        if (!name) {
            doubts.doubt(pWhere + " has no \"Name\" column, so it sets nothing");
            return;
        }
        if (!findField(KEYED_FIELDS, *name)) {
            doubts.doubt(pWhere + ": \"" + *name + "\" is no key of the worksheet, so it sets nothing");
            return;
        }
        // No return here: the row still counts as giving its key, so the key is not reported as
        // absent as well.
        if (!SheetCell::text(pRow, VALUE)) {
            doubts.doubt(pWhere + ": " + *name + " has no \"Value\" column and would read 0");
        }
        // Equal to 2 rather than above 1, so a key in four rows brings one doubt, not three.
        if (++rowsPerKey[*name] == 2) {
            doubts.doubt(*name + " stands in several rows; only the last one counts");
        }
    });
    // Runs after the rows have been counted. A key whose only row is misspelt thus brings two
    // doubts: the unknown name, and the key left without a row.
    for (const auto& entry : KEYED_FIELDS) {
        if (!rowsPerKey.contains(std::string(entry.key))) {
            doubts.doubt("no row gives " + std::string(entry.key));
        }
    }
    return doubts.count();
}

bool ConstantsSO::setPlanetDefaultTimePeriod(int pDays)
{
    // Only the lower bound is held here: 0 is refused, while 5000 is taken, because DAY_LENGTH_MAX
    // is applied through the key table's range.
    if (pDays < 1) {
        engine::Log::warning("PLANET_DEFAULT_TIME_PERIOD " + std::to_string(pDays) +
                             " refused: a day lasts at least 1; it stays " +
                             std::to_string(PLANET_DEFAULT_TIME_PERIOD));
        return false;
    }
    PLANET_DEFAULT_TIME_PERIOD = pDays;
    return true;
}

int ConstantsSO::getIntValue(std::string_view pKey, const nlohmann::json& pRow)
{
    return SheetCell::intValue(pRow, pKey);
}

float ConstantsSO::getFloatValue(std::string_view pKey, const nlohmann::json& pRow)
{
    return SheetCell::floatValue(pRow, pKey);
}

bool ConstantsSO::getBoolValue(std::string_view pKey, const nlohmann::json& pRow)
{
    const auto text = SheetCell::text(pRow, pKey);
    return text && (*text == "True" || *text == "TRUE");
}

const ConstantsSO& tunableConstants()
{
    // Once per stretch without a hub, so that a later one (a test's next scene) is reported again.
    static bool logged = false;
    // Looked up on each call; a caller that keeps the reference to the defaults would miss a hub
    // set later.
    if (const auto* hub = ScriptableObjectManager::Instance; hub && hub->constantsSo) {
        logged = false;
        return *hub->constantsSo;
    }
    // Built once from the member initialisers: a day length of 20, and 0 for the other values.
    static const ConstantsSO shipped;
    if (!logged) {
        logged = true;
        engine::Log::warning("The tunable constants are read before the data hub holds them: the shipped defaults "
                             "stand in");
    }
    return shipped;
}
