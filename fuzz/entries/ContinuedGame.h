#pragma once
// A save file's bytes continued as the player continues a saved game: read as the title reads it (profile, game
// record, solar system relinked), the game scene loaded over it with its views on the headless backend, showing
// the colonised planet, and the clock run for one game day, then back to the title. The run goes on from one call
// to the next as a player's does from one game to the next: the title's kept managers are made once.

#include "entries/FuzzTargets.h"

#include <string_view>

class ContinuedGame {
public:
    // What the day did, for the target's callers and tests.
    struct Outcome {
        bool continued = false;  // the file held a game the title offers to continue
        int daysPlayed = 0;
    };

    static Outcome play(std::string_view pBytes);

    // A frame of one tick's length after every so many ticks of the clock.
    static constexpr int TICKS_PER_FRAME = 100;
};
