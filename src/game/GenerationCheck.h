#pragma once
// --check-data's proof that every scenario's solar system can be generated from the shipped tables: a few seeded
// systems per scenario, each with its planets named, its first planet landable and its factions placed.

#include "data/Constants.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Scenario;

class GenerationCheck {
public:
    static constexpr int SEEDS = 3;

    // Generates pSeeds systems (seeds 1 .. pSeeds) for each scenario of the shipped tables in a scene of its
    // own, logs each fault as a report and returns how many reports were logged meanwhile. The engine is reset
    // before and after.
    static int run(int pSeeds = SEEDS);

    // What is wrong with the system of pScenario generated on pSeed, in words; empty when nothing is. Needs the
    // game scene's data hub; makes a new current game record.
    static std::vector<std::string> faults(const std::shared_ptr<Scenario>& pScenario, std::uint32_t pSeed);
};
