/*
 * Finds the current solar system's faction of a given species, so that a task being read can point
 * at the live object.
 */
#include "game/save/SaveType_Task.h"

#include "model/GameInfo.h"
#include "model/SolarSystem.h"

const Faction* SaveType_Task::liveFactionOf(Constants::CIV_TYPES pCivType)
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!system || pCivType == Constants::CIV_TYPES::NONE) {
        return nullptr;
    }
    for (const auto& faction : system->factions) {
        if (faction->civType == pCivType) {
            // Borrowed: the system's list keeps ownership.
            return faction.get();
        }
    }
    return nullptr;
}
