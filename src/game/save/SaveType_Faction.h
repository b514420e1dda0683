#pragma once

#include "model/Faction.h"
#include "platform/io/SaveCodec.h"

// Restored as plain values: reading a faction runs none of the effects a change of satisfaction has in play.
struct SaveType_Faction : engine::SaveCodec<Faction, SaveType_Faction> {
    static void fields(auto& pFields, Faction& pFaction)
    {
        // The record holds the satisfaction twice; the second copy is the one that stays.
        pFields.value(pFaction.satisfaction);
        pFields.value(pFaction.civType);
        pFields.value(pFaction.xp);
        pFields.value(pFaction.level);
        pFields.value(pFaction.techno);
        pFields.value(pFaction.military);
        pFields.value(pFaction.life);
        pFields.value(pFaction.satisfaction);
        pFields.value(pFaction.population);
        pFields.value(pFaction.hasEncounterPlayer);
        pFields.value(pFaction.factionIndex);
        pFields.value(pFaction.listOfActionAcquiered);
        pFields.value(pFaction.wantedResourceType);
    }
};
template <>
struct engine::SaveType<Faction> : SaveType_Faction {
};
