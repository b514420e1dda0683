/*
 * Builds a map from structure to resource weights out of the lines of a text table, and answers
 * weight queries with 0 for whatever it does not hold. One line parser serves both the constructor
 * and the strict check, so a line left out of the map is also one the check reports. The
 * constructor logs a bad line and goes on, while the check collects doubts and looks further for
 * negative weights, surplus cells and absent deposits. The shared instance is loaded on first use
 * and stays until setInstance replaces it.
 */
#include "data/ResourcesRepartitionDataBase.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "platform/core/Log.h"

#include <optional>
#include <string>
#include <utility>

namespace {

using Name = Constants::STRUCTURE_NAMES;

// The name cell plus one weight per primary type. Weights has the same length, but its extra place
// is the last entry, not the first.
constexpr std::size_t CELLS_PER_LINE = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES + 1;

// A cell as the table writes it: blanks (and the carriage return of a file saved on Windows) around it are
// harmless, and an empty cell is 0.
std::optional<int> weightOf(std::string_view pCell)
{
    // The carriage return is cut first so that blanks in front of it become trailing ones: " 5 \r"
    // becomes " 5 " and then "5".
    const auto cell = SheetCell::trim(pCell.ends_with('\r') ? pCell.substr(0, pCell.size() - 1) : pCell);
    if (cell.empty()) {
        return 0;
    }
    try {
        return SheetCell::toInt(cell);
    } catch (const CellError&) {
        // An empty result keeps unreadable text apart from a genuine 0.
        return std::nullopt;
    }
}

// The line's structure and weights, or why the table must leave it out.
struct ReadLine {
    // Set only once the whole line has been read, so callers test this field to learn whether the
    // weights can be used.
    std::optional<Name> structure;
    ResourcesRepartitionDataBase::Weights weights{};
    std::string fault;
};

// Needs at least one cell, because the name is taken with front(); both callers skip lines without
// cells.
ReadLine readLine(const std::vector<std::string>& pCells)
{
    ReadLine read;
    const auto& name = pCells.front();
    // Only too few cells are a fault; surplus cells are ignored here and reported by checkTable.
    if (pCells.size() < CELLS_PER_LINE) {
        read.fault = "the line of \"" + name + "\" has " + std::to_string(pCells.size()) + " cells, not " +
                     std::to_string(CELLS_PER_LINE);
        return read;
    }
    const auto structure = Constants::fromName<Name>(name);
    if (!structure) {
        read.fault = "\"" + name + "\" names no structure";
        return read;
    }
    // Weights sit one cell to the right of their type, so type 0 comes from cell 1. The loop ends
    // before the last entry of the array, which keeps its 0.
    for (std::size_t type = 0; type + 1 < CELLS_PER_LINE; ++type) {
        const auto weight = weightOf(pCells[type + 1]);
        if (!weight) {
            read.fault = "the line of " + name + " gives \"" + pCells[type + 1] + "\" as the weight of " +
                         std::string(Constants::toName(static_cast<Constants::RESOURCE_TYPES>(type)));
            return read;
        }
        read.weights[type] = *weight;
    }
    read.structure = structure;
    return read;
}

}  // namespace

ResourcesRepartitionDataBase& ResourcesRepartitionDataBase::Instance()
{
    if (!instance) {
        // A table that could not be read still becomes an instance, an empty one, so the file is
        // not tried again at every call.
        const auto lines = TextUtilsPG::getDataFromTable(TABLE);
        instance = std::make_unique<ResourcesRepartitionDataBase>(lines.value_or(TextUtilsPG::Table{}));
    }
    return *instance;
}

void ResourcesRepartitionDataBase::setInstance(std::unique_ptr<ResourcesRepartitionDataBase> pTable)
{
    // The old table is destroyed here, so references obtained earlier from Instance() must not be
    // used afterwards.
    instance = std::move(pTable);
}

ResourcesRepartitionDataBase::ResourcesRepartitionDataBase(const TextUtilsPG::Table& pLines)
{
    for (const auto& [key, cells] : pLines) {
        if (key.empty() || cells.empty()) {
            continue;
        }
        auto read = readLine(cells);
        if (!read.structure) {
            engine::Log::error(std::string(TABLE) + ": " + read.fault + "; the line is left out");
            continue;
        }
        // emplace does not overwrite, so the line met first keeps its weights and a later one for
        // the same structure is dropped.
        if (!listOfRessourceForStructureNat.emplace(*read.structure, read.weights).second) {
            engine::Log::error(std::string(TABLE) + ": " + std::string(Constants::toName(*read.structure)) +
                               " has several lines; one is left out");
        }
    }
}

int ResourcesRepartitionDataBase::getWeightForResource(Name pStructure, Constants::RESOURCE_TYPES pType) const
{
    const int type = static_cast<int>(pType);
    if (type < 0 || type >= Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES) {
        return 0;
    }
    // find leaves the map as it is for an unknown structure, where operator[] would add an entry
    // and could not be used in a const method.
    const auto found = listOfRessourceForStructureNat.find(pStructure);
    return found != listOfRessourceForStructureNat.end() ? found->second[static_cast<std::size_t>(type)] : 0;
}

int ResourcesRepartitionDataBase::getIntValue(std::string_view pCell)
{
    if (const auto weight = weightOf(pCell)) {
        return *weight;
    }
    engine::Log::error("\"" + std::string(pCell) + "\" is no whole number; 0 is used");
    return 0;
}

int ResourcesRepartitionDataBase::checkTable(const TextUtilsPG::Table& pLines, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    std::map<Name, int> lines;
    for (const auto& [key, cells] : pLines) {
        if (key.empty() || cells.empty()) {
            continue;
        }
        const auto read = readLine(cells);
        if (!read.structure) {
            doubts.doubt(read.fault);
            continue;
        }
        // Testing for exactly 2 gives one doubt per structure, even when it has four lines.
        if (++lines[*read.structure] == 2) {
            doubts.doubt(std::string(Constants::toName(*read.structure)) + " has several lines");
        }
        if (cells.size() > CELLS_PER_LINE) {
            doubts.doubt("the line of " + key + " has cells past TREE_SEED");
        }
        // Negative weights are whole numbers and therefore load normally; one doubt per line is
        // enough, hence the break.
        for (const int weight : read.weights) {
            if (weight < 0) {
                doubts.doubt("the line of " + key + " holds a negative weight");
                break;
            }
        }
    }
    for (const auto& member : Constants::members<Name>()) {
        // Other structures may lack a line and then weigh 0. A required line that failed to parse
        // was never counted, so it raises this doubt besides its own.
        const bool needsLine = member.name == "NONE" || member.name.starts_with("NAT_");
        if (needsLine && !lines.contains(member.value)) {
            doubts.doubt("no line gives the ground around " + std::string(member.name));
        }
    }
    return doubts.count();
}
