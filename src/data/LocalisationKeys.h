#pragma once
// The text keys the game builds from its vocabulary and from the rows of its tables, in one place, so that every
// key the game can ask for can be walked and checked against the text table.

#include "data/Constants.h"

#include <string>
#include <vector>

class GameDataAssets;

class LocalisationKeys {
public:
    // A key and what asks for it, for reports.
    struct Use {
        std::string key;
        std::string user;
    };

    // "RESOURCE_" and the type's number: RESOURCE_0 is wood.
    static std::string resourceName(Constants::RESOURCE_TYPES pType);
    // "SCENARIO_NAME_", "SCENARIO_DESC_" and "VICTORY_SCENARIO_" (a mission's goal) and the member name.
    static std::string scenarioName(Constants::SCENARIO_NAME pName);
    static std::string scenarioDescription(Constants::SCENARIO_NAME pName);
    static std::string scenarioVictory(Constants::SCENARIO_NAME pName);

    // Every key built from an enumeration, then every key the loaded tables' rows name.
    static std::vector<Use> inUse(const GameDataAssets& pAssets);
};
