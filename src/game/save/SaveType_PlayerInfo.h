/*
 * Lays out a player's profile, with one list of calls for writing and reading. The tables go
 * through fixedArray, so a profile saved with another number of entries still loads. The last two
 * values are guarded, so an older record may end before them. A bad order of the resource bar
 * costs the player that order and not the profile.
 */
#pragma once

#include "game/save/SaveFields.h"
#include "game/save/SaveType_ScenarioVictoryStat.h"
#include "model/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/io/SaveCodec.h"

struct SaveType_PlayerInfo : engine::SaveCodec<PlayerInfo, SaveType_PlayerInfo> {
    static void fields(auto& pFields, PlayerInfo& pProfile)
    {
        pFields.property(pProfile, &PlayerInfo::Version, &PlayerInfo::setVersion);
        // Stored, not set: a profile being read switches no live sound (SavedGame::loadPlayerInfo does, once whole).
        pFields.value(pProfile.soundOn);
        pFields.value(pProfile.musicOn);
        resourceBarOrder(pFields, pProfile);
        // Entries are matched by position: 3 stored flags read into a table of 5 set entries 0 to
        // 2 and leave 3 and 4 as they were. An entry inserted in the middle would shift the
        // meaning of those after it.
        SaveFields::fixedArray(pFields, pProfile.resourceUnlocked);
        SaveFields::fixedArray(pFields, pProfile.structureUnlocked);
        SaveFields::fixedArray(pFields, pProfile.slotTypeUnlocked);
        SaveFields::fixedArray(pFields, pProfile.planetTypeUnlocked);
        SaveFields::fixedArray(pFields, pProfile.researchUnlocked);
        SaveFields::fixedArray(pFields, pProfile.achievementsValue);
        pFields.value(pProfile.logOnGooglePlay);
        pFields.property(pProfile, &PlayerInfo::TemperatureMode, &PlayerInfo::setTemperatureMode);
        SaveFields::fixedArray(pFields, pProfile.scenarioVictoryStats);
        // Each value has its own guard, so a record that ends after the landscape mode keeps that
        // mode and lacks just the next one.
        pFields.guarded(
            [&] { pFields.property(pProfile, &PlayerInfo::IsLandscapeMode, &PlayerInfo::setIsLandscapeMode); });
        pFields.guarded([&] { pFields.property(pProfile, &PlayerInfo::DecalTopUI, &PlayerInfo::setDecalTopUI); });
    }

private:
    // A stored order that would show a cell twice, or a cell the bar lacks, is replaced by the built-in one.
    static void resourceBarOrder(auto& pFields, PlayerInfo& pProfile)
    {
        // A read does not use fixedArray, which would take a shorter list and mix it with the
        // cells already there: 3, 2 read over 0, 1, 2, 3 would give 3, 2, 2, 3.
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            std::vector<int> stored;
            pFields.value(stored);
            std::array<int, PlayerInfo::RESOURCE_BAR_LENGTH> order{};
            // The size is compared before copying, so a longer stored list cannot run past the end
            // of order.
            const bool fits = stored.size() == order.size();
            if (fits) {
                std::copy(stored.begin(), stored.end(), order.begin());
            }
            if (fits && PlayerInfo::isValidResourceBarOrder(order)) {
                pProfile.resourceTypeDisplayedIndex = order;
            } else {
                engine::Log::warning(
                    "The saved order of the resource bar is not a valid one; the built-in order is used");
                pProfile.initResourceTypeDisplayedIndex();
            }
        } else {
            SaveFields::fixedArray(pFields, pProfile.resourceTypeDisplayedIndex);
        }
    }
};
template <>
struct engine::SaveType<PlayerInfo> : SaveType_PlayerInfo {
};
