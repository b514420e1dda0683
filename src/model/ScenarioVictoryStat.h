#pragma once
// The best result the player reached in one scenario, kept in the profile.

#include "data/Constants.h"

struct ScenarioVictoryStat {
    int score = 0;
    // Days taken to win; -1 once the profile says none yet.
    int nbTurn = 0;
    Constants::CIV_TYPES civType = static_cast<Constants::CIV_TYPES>(0);
};
