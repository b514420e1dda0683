#pragma once
// --check-data's look at the tables that make the planets, once every table has loaded: the ground repartition
// file, what the grounds and deposits put in the ground, and the presets a first planet or an artificial one
// needs, and their texts.

#include <string>
#include <vector>

class GameDataAssets;

class PlanetTablesCheck {
public:
    // The text keys the deposits, the grounds and the presets are shown with, and the temperature units.
    static std::vector<std::string> textKeys(const GameDataAssets& pAssets);
    // Each fault of the presets, biomes and deposits taken together, as a sentence.
    static std::vector<std::string> faults(const GameDataAssets& pAssets);
    // The repartition file's doubts (a missing file is reported as it is read), then every fault above, as
    // warnings; returns how many there were.
    static int run(const GameDataAssets& pAssets);
};
