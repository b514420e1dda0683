#pragma once
// A rival species of the solar system with its planets and its attitude toward the player. So far only its
// species and the relationship that its satisfaction gives.

#include "data/Constants.h"

#include <vector>

class Planet;

class Faction {
public:
    enum class RELATIONSHIP { WORST_ENEMY = 0, NEIGHBOR = 1, FRIEND = 2, ALLY = 3 };

    static constexpr int SATISFACTION_MIN = -50;
    static constexpr int SATISFACTION_MAX = 50;
    static constexpr int SATISFACTION_FRIEND = 10;

    RELATIONSHIP getRelationship() const;
    // Its day, run once a day by the game controller. A faction has no daily behaviour yet: its growth, level,
    // trade offers and decisions come with the factions' rules.
    void updateSimulation() {}

    Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
    int satisfaction = 0;
    // What its planets attack and defend with.
    int military = 0;
    // Held planets, in the order taken; each points back to the faction.
    std::vector<Planet*> listOfPlanets;
};
