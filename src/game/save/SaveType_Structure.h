/*
 * Saves and loads a structure's production history and build state. The history is a plain value,
 * while the other three pass through getter and setter, so reading does not touch those fields
 * directly.
 */
#pragma once

#include "game/save/SaveType_Resource.h"
#include "model/Structure.h"
#include "platform/io/SaveCodec.h"

struct SaveType_Structure : engine::SaveCodec<Structure, SaveType_Structure> {
    static void fields(auto& pFields, Structure& pStructure)
    {
        pFields.value(pStructure.resourceProduceHistory);
        pFields.property(pStructure, &Structure::oldProductionTime, &Structure::setOldProductionTime);
        pFields.property(pStructure, &Structure::IsConstruct, &Structure::setIsConstruct);
        pFields.property(pStructure, &Structure::NbHitBeforeBuildDone, &Structure::setNbHitBeforeBuildDone);
    }
};
template <>
struct engine::SaveType<Structure> : SaveType_Structure {
};
