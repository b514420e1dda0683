/*
 * Writes and reads one planet slot together with the structure standing on it, whose class is
 * derived from structureName. The plain values go through fields, which hands over to structure
 * when the name is not NONE; structure asks layoutOf for the kind and calls part with the matching
 * class. When writing, part passes on the existing object; when reading, it makes a new one, fills
 * it and gives it to the slot. The name must therefore be read before the structure.
 */
#pragma once

#include "game/save/SaveType_ArtificialStructure.h"
#include "game/save/SaveType_Civ.h"
#include "game/save/SaveType_NaturalStructure.h"
#include "game/save/SaveType_Resource.h"
#include "model/Slot.h"
#include "platform/io/SaveCodec.h"

#include <memory>

struct SaveType_Slot : engine::SaveCodec<Slot, SaveType_Slot> {
    static void fields(auto& pFields, Slot& pSlot)
    {
        pFields.value(pSlot.ground_type);
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            SaveFields::expectMember(pSlot.ground_type, "a slot's ground");
        }
        pFields.value(pSlot.listOfMinableRessources);
        pFields.value(pSlot.indexInPlanet);
        pFields.value(pSlot.wasScaned);
        SaveFields::civList(pFields, pSlot.listOfAffectedCiv, pSlot.civsRead);
        pFields.value(pSlot.bgNaturalStructureType);
        pFields.value(pSlot.structureName);
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            // The check has to come before the name is used: layoutOf's default would send an
            // unknown value to ArtificialStructure.
            SaveFields::expectMember(pSlot.structureName, "a slot's structure");
        }
        // With NONE no structure is written, and reading leaves pSlot.structure as it was.
        if (pSlot.structureName != Constants::STRUCTURE_NAMES::NONE) {
            structure(pFields, pSlot);
        }
        pFields.value(pSlot.isVisibleByPlayer);
    }

    // The slot's name chooses the structure's class and codec, for writing and for reading.
    enum class Layout { NATURAL, ANIMALS, CAPSULE, ARTIFICIAL, STARSHIP, SIGN_BOARD };
    static Layout layoutOf(Constants::STRUCTURE_NAMES pName);

    static void structure(auto& pFields, Slot& pSlot)
    {
        switch (layoutOf(pSlot.structureName)) {
        case Layout::NATURAL:
            return part<NaturalStructure>(pFields, pSlot);
        case Layout::ANIMALS:
            return part<AnimalsStructure>(pFields, pSlot);
        case Layout::CAPSULE:
            return part<CapsuleStructure>(pFields, pSlot);
        case Layout::ARTIFICIAL:
            return part<ArtificialStructure>(pFields, pSlot);
        case Layout::STARSHIP:
            return part<StarshipStructure>(pFields, pSlot);
        case Layout::SIGN_BOARD:
            return part<BoardSignStructure>(pFields, pSlot);
        }
    }

private:
    // Read: made empty of the class the name gives (a deposit of its own kind), filled, then restored from the
    // rule tables at once, before the slot's last value.
    template <class Class>
    static void part(auto& pFields, Slot& pSlot)
    {
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            std::unique_ptr<Structure> made = make<Class>(pSlot.structureName);
            // static_cast checks nothing, so what make returns must really be a Class:
            // createForSave has to agree with layoutOf on each natural name.
            pFields.reader().readRecordInto(static_cast<Class&>(*made));
            pSlot.structure = std::move(made);
            pSlot.structure->InitFromSave();
        } else {
            pFields.template as<Class>(pSlot.structure);
        }
    }

    template <class Class>
    static std::unique_ptr<Structure> make(Constants::STRUCTURE_NAMES pName)
    {
        // Natural classes come from a factory because it needs the name to choose the kind; the
        // others start default constructed.
        if constexpr (std::is_base_of_v<NaturalStructure, Class>) {
            return NaturalStructure::createForSave(pName);
        } else {
            return std::make_unique<Class>();
        }
    }
};
template <>
struct engine::SaveType<Slot> : SaveType_Slot {
};
