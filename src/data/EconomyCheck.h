#pragma once
// --check-data's look at the economy as a whole, once every table has loaded: the names one rule table uses and
// another must define, the text keys the rule tables need, and that every building can be reached by play.

#include "data/Constants.h"
#include "data/LocalisationKeys.h"

#include <set>
#include <string>
#include <vector>

class GameDataAssets;

class EconomyCheck {
public:
    // The text keys of the buildings (each level's title, one description), researches, species, tags and
    // resources, each with what asks for it; only rows that loaded ask.
    static std::vector<LocalisationKeys::Use> textKeysInUse(const GameDataAssets& pAssets);
    // A building, level or research one table names and the others do not give, each as a sentence.
    static std::vector<std::string> crossReferenceFaults(const GameDataAssets& pAssets);
    // Each building level that cannot be reached by play, with why: its ascension level is out of reach, the
    // research that opens it is never offered nor brought by a species, or a price is neither found on the
    // ground nor made by something open at its level or before. A resource nothing produces is a fault too.
    static std::vector<std::string> unreachable(const GameDataAssets& pAssets);
    // Each resource type that is produced or found but never asked for by a price, a recipe or a rule.
    static std::vector<std::string> unused(const GameDataAssets& pAssets);

    // What can be had without building: what the deposits hold and what the grounds give to mines and wells.
    static std::set<Constants::RESOURCE_TYPES> foundOnTheGround();
    // What the asteroids drop, once the research that shows them on the map is offered.
    static std::set<Constants::RESOURCE_TYPES> droppedByAsteroids(const GameDataAssets& pAssets);

    // Every fault above, and every key without a text, as a warning; returns how many there were.
    static int run(const GameDataAssets& pAssets);
};
