#pragma once
// Which resources lie in the ground near each natural deposit: per deposit one weight per resource type, read
// once from the text table "Data/ResourceRepartitionData". A slot's ground draw weighs its own deposit and its
// two neighbours' by it.

#include "data/Constants.h"
#include "data/TextUtilsPG.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>

class ResourcesRepartitionDataBase {
public:
    // One weight per primary resource type, and a last entry that is always 0.
    using Weights = std::array<int, Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES + 1>;

    static constexpr std::string_view TABLE = "ResourceRepartitionData";

    // The table, read from its file on first use. A missing file is logged and leaves every weight at 0.
    static ResourcesRepartitionDataBase& Instance();
    // Puts a table in place of the one read from the file; null reads the file again at the next use.
    static void setInstance(std::unique_ptr<ResourcesRepartitionDataBase> pTable);

    ResourcesRepartitionDataBase() = default;
    // From the lines of the text table: the deposit's name, then the weights of WOOD to TREE_SEED. A line that
    // is too short, names no structure or holds a cell that is not a whole number is logged and left out; the
    // other lines still make the table.
    explicit ResourcesRepartitionDataBase(const TextUtilsPG::Table& pLines);

    // 0 for the type NONE and for a structure without a line.
    int getWeightForResource(Constants::STRUCTURE_NAMES pStructure, Constants::RESOURCE_TYPES pType) const;
    // 0 for an empty cell, else the cell as a decimal integer; text that is not one is logged and reads 0.
    static int getIntValue(std::string_view pCell);

    // --check-data's stricter eye over the file's lines: what the constructor leaves out, and the deposits (and
    // the empty slot, NONE) that have no line. Returns how many doubts were reported.
    static int checkTable(const TextUtilsPG::Table& pLines, std::string_view pSource);

    std::map<Constants::STRUCTURE_NAMES, Weights> listOfRessourceForStructureNat;

private:
    static inline std::unique_ptr<ResourcesRepartitionDataBase> instance;
};
