#pragma once
// Any bytes as the rows of one rule table, handed to that table's importer as a refresh or the shipped file would.

#include "entries/FuzzTargets.h"

#include "data/GameDataAssets.h"

#include <string>
#include <vector>

class WorksheetFuzz {
public:
    // The first byte picks the importer (the list below); the rest is the JSON text of its rows. Rows an import
    // takes go to a game scene's data hub over the shipped tables, and a new game generated from them is played
    // DAYS_PLAYED days.
    static FuzzTargets::Finding run(std::span<const std::uint8_t> pBytes);
    static constexpr int DAYS_PLAYED = 3;

    struct Importer {
        // "<file>" for the table's import, "<file> strict" for --check-data's look at the same rows.
        std::string name;
        const GameDataAssets::Table* table = nullptr;
        bool strict = false;
    };
    // The import and the strict check of every table of the data hub. Inputs already kept pick by byte, so the
    // importers they were written for keep their bytes; a table that joins later follows them.
    static const std::vector<Importer>& importers();
};
