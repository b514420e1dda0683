/*
 * Holds the record layouts of three kinds of structure: a building, a docked ship and a board
 * sign. Each fields method serves both writing and reading, so the order of its calls is the order
 * of the values in the save. The three share several values but place them differently, and one
 * list cannot stand in for another. What they do have in common is the end, where switchedOn
 * handles the switch for all three.
 */
#pragma once

#include "game/save/SaveType_Resource.h"
#include "model/ArtificialStructure.h"
#include "model/BoardSignStructure.h"
#include "model/StarshipStructure.h"
#include "platform/io/SaveCodec.h"

// A building is read switched on unless its record says otherwise: the switch is a trailing value, so records
// written before it keep the building on.
struct SaveType_ArtificialStructure : engine::SaveCodec<ArtificialStructure, SaveType_ArtificialStructure> {
    // Moving, removing or inserting a call here would make existing records read into the wrong
    // members. A new value belongs after switchedOn, in a guarded block of its own, so that
    // records without it still load.
    static void fields(auto& pFields, ArtificialStructure& pBuilding)
    {
        pFields.property(pBuilding, &ArtificialStructure::StructureName, &ArtificialStructure::setStructureName);
        pFields.property(pBuilding, &ArtificialStructure::getLevel, &ArtificialStructure::setLevel);
        pFields.property(pBuilding, &Structure::oldProductionTime, &Structure::setOldProductionTime);
        pFields.property(pBuilding, &ArtificialStructure::CurrentRecipeIndex,
                         &ArtificialStructure::setCurrentRecipeIndex);
        pFields.value(pBuilding.resourceProduceHistory);
        pFields.property(pBuilding, &Structure::IsConstruct, &Structure::setIsConstruct);
        pFields.property(pBuilding, &Structure::NbHitBeforeBuildDone, &Structure::setNbHitBeforeBuildDone);
        switchedOn(pFields, pBuilding);
    }

    // Has to come after the values each record must have, because guarded accepts a record that
    // ends here. It takes the base type, which lets the ship and the sign pass themselves in.
    static void switchedOn(auto& pFields, ArtificialStructure& pBuilding)
    {
        pFields.guarded(
            [&] { pFields.property(pBuilding, &ArtificialStructure::IsActive, &ArtificialStructure::Activate); });
    }
};
template <>
struct engine::SaveType<ArtificialStructure> : SaveType_ArtificialStructure {
};

// The cargo is a trailing value too: a docked ship keeps the goods its panel took from the stock.
struct SaveType_StarshipStructure : engine::SaveCodec<StarshipStructure, SaveType_StarshipStructure> {
    // The production history stands second here but fifth in a building's record. The recipe index
    // is not written, so a ship read back keeps the one its object already had.
    static void fields(auto& pFields, StarshipStructure& pShip)
    {
        pFields.property(pShip, &ArtificialStructure::StructureName, &ArtificialStructure::setStructureName);
        pFields.value(pShip.resourceProduceHistory);
        pFields.property(pShip, &ArtificialStructure::getLevel, &ArtificialStructure::setLevel);
        pFields.property(pShip, &Structure::oldProductionTime, &Structure::setOldProductionTime);
        pFields.property(pShip, &Structure::IsConstruct, &Structure::setIsConstruct);
        pFields.property(pShip, &Structure::NbHitBeforeBuildDone, &Structure::setNbHitBeforeBuildDone);
        // The cargo and the switch are guarded separately: a record that ends after the hit count
        // lacks both, while one that ends after the cargo lacks the switch alone and keeps its
        // goods.
        pFields.guarded(
            [&] { pFields.property(pShip, &StarshipStructure::ListOfResources, &StarshipStructure::setCargo); });
        SaveType_ArtificialStructure::switchedOn(pFields, pShip);
    }
};
template <>
struct engine::SaveType<StarshipStructure> : SaveType_StarshipStructure {
};

// The sign's text leads the record. Neither the recipe index nor the production history is stored
// for a sign.
struct SaveType_BoardSignStructure : engine::SaveCodec<BoardSignStructure, SaveType_BoardSignStructure> {
    static void fields(auto& pFields, BoardSignStructure& pSign)
    {
        pFields.property(pSign, &BoardSignStructure::EditFieldText, &BoardSignStructure::setEditFieldText);
        pFields.property(pSign, &ArtificialStructure::StructureName, &ArtificialStructure::setStructureName);
        pFields.property(pSign, &ArtificialStructure::getLevel, &ArtificialStructure::setLevel);
        pFields.property(pSign, &Structure::IsConstruct, &Structure::setIsConstruct);
        pFields.property(pSign, &Structure::NbHitBeforeBuildDone, &Structure::setNbHitBeforeBuildDone);
        pFields.property(pSign, &Structure::oldProductionTime, &Structure::setOldProductionTime);
        SaveType_ArtificialStructure::switchedOn(pFields, pSign);
    }
};
template <>
struct engine::SaveType<BoardSignStructure> : SaveType_BoardSignStructure {
};
