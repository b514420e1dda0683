#pragma once

#include "game/save/SaveType_Civ.h"
#include "game/save/SaveType_Faction.h"
#include "game/save/SaveType_Slot.h"
#include "model/Faction.h"
#include "model/Planet.h"
#include "platform/io/SaveCodec.h"
#include "platform/io/SaveReadError.h"

#include <memory>
#include <string>

// Every civ read with the planet, seated or free, is owned by its listOfCiv; the dependency pass seats them.
struct SaveType_Planet : engine::SaveCodec<Planet, SaveType_Planet> {
    static void fields(auto& pFields, Planet& pPlanet)
    {
        constexpr bool reading = std::remove_reference_t<decltype(pFields)>::READING;
        pFields.value(pPlanet.size);
        pFields.value(pPlanet.period);
        pFields.value(pPlanet.temperature);
        pFields.value(pPlanet.sunDistance);
        pFields.value(pPlanet.name);
        pFields.value(pPlanet.slots);
        if constexpr (reading) {
            pPlanet.listOfCiv.clear();
            for (const auto& slot : pPlanet.slots) {
                for (auto& civ : slot->civsRead) {
                    pPlanet.listOfCiv.push_back(std::move(civ));
                }
                slot->civsRead.clear();
            }
        }
        pFields.property(pPlanet, &Planet::NbClouds, &Planet::setNbClouds);
        pFields.value(pPlanet.planetCycle);
        SaveFields::civList(pFields, pPlanet.listOfFreeCiv, pPlanet.listOfCiv);
        pFields.value(pPlanet.windSpeed);
        pFields.value(pPlanet.nbHuman);
        pFields.property(pPlanet, &Planet::NbHumanCapacity, &Planet::setNbHumanCapacity);
        pFields.property(pPlanet, &Planet::Life, &Planet::setLife);
        pFields.value(pPlanet.initLife);
        pFields.value(pPlanet.nbEnergie);
        pFields.value(pPlanet.nbEnergieCapacity);
        pFields.value(pPlanet.nbPollution);
        pFields.value(pPlanet.range);
        pFields.value(pPlanet.listOfCivTypesAvailables);
        faction(pFields, pPlanet);
        pFields.value(pPlanet.positionInSolarSystem);
        pFields.value(pPlanet.miniPlanetGraphType);
        pFields.value(pPlanet.graphicalPreset);
        pFields.value(pPlanet.isColonized);
        pFields.value(pPlanet.nextCivBuyable);
        pFields.value(pPlanet.isVisibleByPlayer);
        pFields.value(pPlanet.wasDiscoverByPlayer);
        pFields.value(pPlanet.score);
        pFields.property(pPlanet, &Planet::MaxShieldValue, &Planet::setMaxShieldValue);
        pFields.property(pPlanet, &Planet::ShieldValue, &Planet::restoreShieldValue);
        pFields.value(pPlanet.isInitialised);
        pFields.guarded([&] { pFields.value(pPlanet.planetTag); });
        // A planet shut down for lack of energy stays so: read as running, the relink's energy check would shut it
        // down again and switch off what was finished since. Older records read it as running.
        pFields.guarded([&] { pFields.value(pPlanet.isShutDown); });
        if constexpr (reading) {
            checkRead(pPlanet);
        }
    }

    // Numbers that are none throw SaveReadError; a wind past what any preset gives is held at the strongest.
    static void checkRead(Planet& pPlanet);

    // A whole copy of the owning faction; read into the planet's own copy until the factions are rebuilt.
    static void faction(auto& pFields, Planet& pPlanet)
    {
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            pFields.value(pPlanet.hasFaction);
            if (pPlanet.hasFaction) {
                pPlanet.factionRead = std::make_unique<Faction>();
                pFields.reader().readRecordInto(*pPlanet.factionRead);
                // Every day asks a faction's species for its row: one of no species fails the read instead.
                if (const int species = static_cast<int>(pPlanet.factionRead->civType);
                    species < 0 || species >= Constants::NUMBER_OF_CIV_TYPE) {
                    throw engine::SaveReadError(pPlanet.name + " is held by a faction of species " +
                                                std::to_string(species) + ", which is none");
                }
                pPlanet.faction = pPlanet.factionRead.get();
            }
        } else {
            // A flag without its faction would leave the reader one value out.
            const bool owned = pPlanet.hasFaction && pPlanet.faction;
            pFields.value(owned);
            if (owned) {
                pFields.value(*pPlanet.faction);
            }
        }
    }
};
template <>
struct engine::SaveType<Planet> : SaveType_Planet {
};
