#pragma once

#include "game/save/SaveType_Resource.h"
#include "model/AnimalsStructure.h"
#include "model/CapsuleStructure.h"
#include "model/NaturalStructure.h"
#include "platform/io/SaveCodec.h"

// The deposits' records. Every kind without rules of its own shares the natural layout.
struct SaveType_NaturalStructure : engine::SaveCodec<NaturalStructure, SaveType_NaturalStructure> {
    static void fields(auto& pFields, NaturalStructure& pDeposit)
    {
        common(pFields, pDeposit);
        pFields.property(pDeposit, &Structure::oldProductionTime, &Structure::setOldProductionTime);
    }

    // Values 1 to 7, which the animals stop after.
    static void common(auto& pFields, NaturalStructure& pDeposit)
    {
        pFields.value(pDeposit.listOfExternalResources);
        pFields.value(pDeposit.mustUpdateDisplay);
        pFields.value(pDeposit.canRegen);
        pFields.value(pDeposit.structureName);
        pFields.value(pDeposit.level);
        pFields.value(pDeposit.arrayOfLevel);
        pFields.value(pDeposit.resourceProduceHistory);
    }
};
template <>
struct engine::SaveType<NaturalStructure> : SaveType_NaturalStructure {
};

// The animals' last production time is not saved: they come back with none.
struct SaveType_AnimalsStructure : engine::SaveCodec<AnimalsStructure, SaveType_AnimalsStructure> {
    static void fields(auto& pFields, AnimalsStructure& pDeposit)
    {
        SaveType_NaturalStructure::common(pFields, pDeposit);
    }
};
template <>
struct engine::SaveType<AnimalsStructure> : SaveType_AnimalsStructure {
};

// No display flag, and the species written twice; the second read stays.
struct SaveType_CapsuleStructure : engine::SaveCodec<CapsuleStructure, SaveType_CapsuleStructure> {
    static void fields(auto& pFields, CapsuleStructure& pCapsule)
    {
        pFields.value(pCapsule.listOfExternalResources);
        pFields.value(pCapsule.canRegen);
        pFields.value(pCapsule.structureName);
        pFields.value(pCapsule.level);
        pFields.value(pCapsule.arrayOfLevel);
        pFields.value(pCapsule.resourceProduceHistory);
        pFields.value(pCapsule.civType);
        pFields.property(pCapsule, &Structure::oldProductionTime, &Structure::setOldProductionTime);
        pFields.value(pCapsule.civType);
    }
};
template <>
struct engine::SaveType<CapsuleStructure> : SaveType_CapsuleStructure {
};
