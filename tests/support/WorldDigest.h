#pragma once
// A plain-text account of a running game's state, one figure group a line: the stock, the score and counters, every
// planet with its slots, every faction, the waiting tasks and the next random draw. Two runs that played the same
// game give the same text; the first differing line says where they parted.

#include "game/TaskManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Random.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace driver {

inline void appendResources(std::ostringstream& pOut, const std::vector<Resource>& pResources)
{
    for (const Resource& held : pResources) {
        pOut << ' ' << static_cast<int>(held.PrimaryType()) << ':' << held.Quantity();
    }
}

// Floats in a fixed form, so that the text does not depend on the stream's defaults.
inline std::string fixed(double pValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", pValue);
    return text;
}

inline std::string planetDigest(const Planet& pPlanet)
{
    std::ostringstream out;
    out << "planet " << pPlanet.name << " life " << pPlanet.Life() << " shield " << pPlanet.ShieldValue() << '/'
        << pPlanet.MaxShieldValue() << " humans " << pPlanet.nbHuman << " civs " << pPlanet.listOfCiv.size() << " free "
        << pPlanet.listOfFreeCiv.size() << " capacity " << pPlanet.NbHumanCapacity() << " energy " << pPlanet.nbEnergie
        << '/' << pPlanet.nbEnergieCapacity << " pollution " << pPlanet.nbPollution << " regen "
        << pPlanet.nbRegenNatural << " bonus " << fixed(pPlanet.nbAscentionBonusPerTurn) << " food "
        << pPlanet.foodEatenPerPeriod << " ascension " << pPlanet.ascentionPerPeriod << " score " << pPlanet.score
        << " clouds " << pPlanet.NbClouds() << " tags " << static_cast<int>(pPlanet.planetTag) << " starving "
        << pPlanet.starvation << " shut " << pPlanet.isShutDown << " species";
    for (const Constants::CIV_TYPES species : pPlanet.listOfCivTypesAvailables) {
        out << ' ' << static_cast<int>(species);
    }
    out << "\n  history";
    for (const Resource& held : pPlanet.historicResources) {
        out << ' ' << static_cast<int>(held.PrimaryType()) << ':' << held.Quantity();
    }
    out << '\n';
    for (const auto& place : pPlanet.slots) {
        out << "  slot " << place->indexInPlanet << " seated " << place->listOfAffectedCiv.size();
        if (const Structure* structure = place->structure.get()) {
            out << ' ' << Constants::toName(structure->getName()) << ' ' << structure->getLevel() << " workers "
                << structure->getNbWorker() << " period " << structure->getProductionTime() << " active "
                << structure->IsActive() << " built " << structure->IsConstruct();
            if (const auto* deposit = dynamic_cast<const NaturalStructure*>(structure)) {
                out << " deposit";
                appendResources(out, deposit->listOfExternalResources);
            }
        }
        out << " minable";
        appendResources(out, place->listOfMinableRessources);
        out << '\n';
    }
    return out.str();
}

// Factions by their place in the system: their ids count on across the games of one process.
inline std::string factionDigest(const Faction& pFaction, std::size_t pIndex)
{
    std::ostringstream out;
    out << "faction " << pIndex << ' ' << Constants::toName(pFaction.civType) << " xp " << pFaction.xp << " level "
        << pFaction.level << " techno " << pFaction.techno << " military " << pFaction.military << " life "
        << pFaction.life << " satisfaction " << pFaction.Satisfaction() << " population " << pFaction.population
        << " met " << pFaction.hasEncounterPlayer << " wants " << static_cast<int>(pFaction.wantedResourceType)
        << " planets";
    for (const Planet* planet : pFaction.listOfPlanets) {
        out << " [" << planet->name << ']';
    }
    out << " actions";
    for (const Constants::FACTION_ACTIONS action : pFaction.listOfActionAcquiered) {
        out << ' ' << static_cast<int>(action);
    }
    out << '\n';
    return out.str();
}

// The whole state; it draws once from the game's random generator, last, to show how far its sequence went.
inline std::string worldDigest(const GameInfo& pGame, const TaskManager& pTasks)
{
    std::ostringstream out;
    out << "day " << pGame.nbDaysElapsed << " time " << pGame.time << " score " << pGame.getScore() << " best "
        << pGame.bestScoreOfThisGame << " civs " << pGame.nbCiv << " ascension " << pGame.AscensionLevel()
        << " researches " << pGame.nbResearchAcquired << " colonised " << pGame.colonizedPlanets.size() << '\n';
    out << "stock";
    appendResources(out, pGame.allResources.PrimaryResources());
    out << '\n';
    for (const auto& planet : pGame.CurrentSolarSystem()->planets) {
        out << planetDigest(*planet);
    }
    const auto& factions = pGame.CurrentSolarSystem()->factions;
    for (std::size_t index = 0; index < factions.size(); ++index) {
        out << factionDigest(*factions[index], index);
    }
    for (const auto* list : {&pTasks.ListOfTasks(), &pTasks.ListOfTaskToDisplayToThePlayer()}) {
        out << "tasks";
        for (const auto& task : *list) {
            out << " [";
            for (std::size_t index = 0; index < factions.size(); ++index) {
                if (factions[index]->Id() == task->FactionId()) {
                    out << index;
                }
            }
            appendResources(out, task->RewardResources());
            out << ']';
        }
        out << '\n';
    }
    out << "next draw " << engine::Random::next() << '\n';
    return out.str();
}

}  // namespace driver
