#include "game/save/SavedGame.h"

#include "data/NumberCast.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/SolarSystem.h"

#include <algorithm>
#include <map>

SavedGame::LoadStatus SavedGame::loadPlayerInfo(engine::SaveFile& pFile)
{
    PlayerInfo fresh;
    const LoadStatus status = pFile.loadInto("PlayerInfo", fresh);
    if (status == LoadStatus::LOADED) {
        PlayerInfo& live = PlayerInfo::Instance();
        live = fresh;
        // Only now does the sound follow the profile's options.
        live.setSoundOn(fresh.soundOn);
        live.setMusicOn(fresh.musicOn);
    }
    return status;
}

SavedGame::LoadStatus SavedGame::loadGame(engine::SaveFile& pFile)
{
    auto record = std::make_unique<GameInfo>();
    const LoadStatus status = pFile.loadInto("GameInfo", *record);
    if (status != LoadStatus::LOADED) {
        return status;
    }
    auto system = std::make_unique<SolarSystem>();
    const LoadStatus systemStatus = pFile.loadInto("SolarSystem", *system);
    if (systemStatus != LoadStatus::LOADED && systemStatus != LoadStatus::MISSING) {
        // A record never goes live without the system it was saved with.
        return systemStatus;
    }
    GameInfo::setInstance(std::move(record));
    GameInfo& game = *GameInfo::Instance();
    if (systemStatus == LoadStatus::LOADED) {
        // The planets' links read the current record (research bonuses), so it is in place first.
        SolarSystem& kept = *system;
        game.setCurrentSolarSystem(std::move(system));
        relink(game, kept);
    }
    return status;
}

void SavedGame::relink(GameInfo& pGame, SolarSystem& pSystem)
{
    // One faction per species, the copy saved with its first planet, in the order the system listed them.
    std::map<Constants::CIV_TYPES, std::unique_ptr<Faction>> bySpecies;
    std::vector<Constants::CIV_TYPES> order;
    for (const auto& faction : pSystem.factions) {
        order.push_back(faction->civType);
    }
    pSystem.factions.clear();
    for (const auto& planet : pSystem.planets) {
        planet->faction = nullptr;
        planet->factionId = 0;
        if (!planet->hasFaction || !planet->factionRead) {
            planet->hasFaction = false;
            continue;
        }
        std::unique_ptr<Faction> copy = std::move(planet->factionRead);
        auto& kept = bySpecies[copy->civType];
        if (!kept) {
            kept = std::move(copy);
            if (std::find(order.begin(), order.end(), kept->civType) == order.end()) {
                order.push_back(kept->civType);
            }
        }
        kept->addAPlanet(*planet);
    }
    for (const Constants::CIV_TYPES species : order) {
        if (auto found = bySpecies.find(species); found != bySpecies.end() && found->second) {
            pSystem.factions.push_back(std::move(found->second));
        }
    }

    pGame.colonizedPlanets.clear();
    // The count of civs is the civs the planets hold, whatever the record said.
    pGame.nbCiv = 0;
    for (const auto& planet : pSystem.planets) {
        if (planet->isColonized) {
            pGame.colonizedPlanets.push_back(planet.get());
        }
        pGame.nbCiv = NumberCast::add(pGame.nbCiv, static_cast<int>(planet->listOfCiv.size()));
    }
    if (!pSystem.planets.empty()) {
        pSystem.planets.front()->isFirstPlanet = true;
    }
    for (const auto& planet : pSystem.planets) {
        planet->UpdateDependencies();
    }
}
