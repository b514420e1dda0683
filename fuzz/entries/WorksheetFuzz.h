#pragma once
// Any bytes as the rows of one rule table, handed to that table's importer as a refresh or the shipped file would.

#include "entries/FuzzTargets.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

class GameDataAssets;

class WorksheetFuzz {
public:
    // The first byte picks the importer (the list below); the rest is the JSON text of its rows.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);

    struct Importer {
        std::string name;
        // Called on a fresh data hub with the parsed rows; what it returns does not matter here.
        void (*import)(GameDataAssets& pAssets, const nlohmann::json& pRows, std::string_view pSource) = nullptr;
    };
    // Every worksheet entry point of the data hub in its order, then every other loader and check of rows.
    static const std::vector<Importer>& importers();
};
