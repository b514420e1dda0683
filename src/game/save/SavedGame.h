#pragma once
// Reading the saved game back: the profile, the game record and its solar system from their entries, and what
// their records leave out rebuilt (the colonised planets, the factions from the copies saved with their planets,
// every planet's links and totals).

#include "platform/io/SaveFile.h"

#include <memory>

class GameInfo;
class SolarSystem;

class SavedGame {
public:
    using LoadStatus = engine::SaveFile::LoadStatus;

    // Read into a fresh profile, copied into the live one only once it is whole: a failed read never leaves
    // the profile half-read (to be saved back so) nor the sound switched, and every reference to it stays valid.
    static LoadStatus loadPlayerInfo(engine::SaveFile& pFile);

    // The game record and, when its entry exists, its solar system, each read into a new object; once both are
    // whole the record becomes the current one (the previous one is freed) with the system relinked. Nothing
    // changes when either fails, and the status is the failing entry's.
    static LoadStatus loadGame(engine::SaveFile& pFile);

    // What the records leave out, for a system just read and its record.
    static void relink(GameInfo& pGame, SolarSystem& pSystem);
};
