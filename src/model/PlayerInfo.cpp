#include "model/PlayerInfo.h"

#include "game/SoundManager.h"
#include "model/AchievementManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace {

// The flag of pIndex in pFlags, or null with a log naming what has no place there.
template <std::size_t N>
bool* flagAt(std::array<bool, N>& pFlags, int pIndex, const char* pWhat)
{
    if (pIndex < 0 || pIndex >= static_cast<int>(N)) {
        engine::Log::warning(std::string("The profile has no ") + pWhat + " " + std::to_string(pIndex) + " to unlock");
        return nullptr;
    }
    return &pFlags[static_cast<std::size_t>(pIndex)];
}

template <std::size_t N>
bool flagSet(const std::array<bool, N>& pFlags, int pIndex)
{
    return pIndex >= 0 && pIndex < static_cast<int>(N) && pFlags[static_cast<std::size_t>(pIndex)];
}

}  // namespace

PlayerInfo& PlayerInfo::Instance()
{
    static PlayerInfo profile;
    return profile;
}

PlayerInfo::PlayerInfo()
{
    for (auto& stat : scenarioVictoryStats) {
        stat.nbTurn = -1;
        stat.civType = Constants::CIV_TYPES::CHICKEN;
    }
}

void PlayerInfo::setSoundOn(bool pOn)
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->setSoundActive(pOn);
    }
    soundOn = pOn;
}

void PlayerInfo::setMusicOn(bool pOn)
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->setMusicActive(pOn);
    }
    musicOn = pOn;
}

void PlayerInfo::UnlockResource(int pType)
{
    if (bool* flag = flagAt(resourceUnlocked, pType, "resource type")) {
        *flag = true;
    }
}

void PlayerInfo::UnlockResource(Constants::RESOURCE_TYPES pType)
{
    UnlockResource(static_cast<int>(pType));
}

bool PlayerInfo::IsResourceUnlocked(int pType) const
{
    return flagSet(resourceUnlocked, pType);
}

bool PlayerInfo::IsResourceUnlocked(Constants::RESOURCE_TYPES pType) const
{
    return IsResourceUnlocked(static_cast<int>(pType));
}

void PlayerInfo::UnlockResearch(Constants::RESEARCH_TYPES pType)
{
    bool* flag = flagAt(researchUnlocked, static_cast<int>(pType), "research");
    if (!flag) {
        return;
    }
    AchievementManager::checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALL_RESEARCHS, getNbResearchUnlocked());
    *flag = true;
}

bool PlayerInfo::IsUnlockResearch(Constants::RESEARCH_TYPES pType) const
{
    return flagSet(researchUnlocked, static_cast<int>(pType));
}

int PlayerInfo::getNbResearchUnlocked() const
{
    return static_cast<int>(std::count(researchUnlocked.begin(), researchUnlocked.end(), true));
}

void PlayerInfo::UnlockPlanetType(Constants::PLANET_MATRICE_TYPE pType)
{
    bool* flag = flagAt(planetTypeUnlocked, static_cast<int>(pType), "planet type");
    if (!flag) {
        return;
    }
    *flag = true;
    AchievementManager::checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALL_PLANETS_TYPE,
                                                   getNbPlanetTypeDiscovered());
}

bool PlayerInfo::IsUnlockPlanetType(Constants::PLANET_MATRICE_TYPE pType) const
{
    return flagSet(planetTypeUnlocked, static_cast<int>(pType));
}

void PlayerInfo::UnlockGroundType(Constants::GROUND_TYPE pType)
{
    if (bool* flag = flagAt(slotTypeUnlocked, static_cast<int>(pType), "ground type")) {
        *flag = true;
    }
}

bool PlayerInfo::IsUnlockGroundType(int pType) const
{
    return flagSet(slotTypeUnlocked, pType);
}

int PlayerInfo::getNbPlanetTypeDiscovered() const
{
    const auto begin = planetTypeUnlocked.begin();
    return static_cast<int>(std::count(begin, begin + Constants::NUMBER_OF_PLANET_MATRICE_TYPE, true));
}

int PlayerInfo::getAchievementValue(int pIndex) const
{
    return pIndex >= 0 && pIndex < ACHIEVEMENTS_LENGTH ? achievementsValue[static_cast<std::size_t>(pIndex)] : 0;
}

void PlayerInfo::setAchievementValue(int pIndex, int pValue)
{
    if (pIndex < 0 || pIndex >= ACHIEVEMENTS_LENGTH) {
        engine::Log::warning("The profile has no achievement " + std::to_string(pIndex));
        return;
    }
    int& stored = achievementsValue[static_cast<std::size_t>(pIndex)];
    stored = std::max(stored, pValue);
}

ScenarioVictoryStat* PlayerInfo::scenarioStat(Constants::SCENARIO_NAME pScenario)
{
    const int index = static_cast<int>(pScenario);
    if (index < 0 || index >= SCENARIO_STATS_LENGTH) {
        engine::Log::warning("The profile keeps no result for scenario " + std::to_string(index));
        return nullptr;
    }
    return &scenarioVictoryStats[static_cast<std::size_t>(index)];
}

void PlayerInfo::UpdateHighscore(int pScore, Constants::CIV_TYPES pCivType, Constants::SCENARIO_NAME pScenario)
{
    ScenarioVictoryStat* stat = scenarioStat(pScenario);
    if (!stat || pScore < stat->score) {
        return;
    }
    stat->score = pScore;
    stat->civType = pCivType;
}

int PlayerInfo::getScenarioScore(Constants::SCENARIO_NAME pScenario) const
{
    const int index = static_cast<int>(pScenario);
    return index >= 0 && index < SCENARIO_STATS_LENGTH ? scenarioVictoryStats[static_cast<std::size_t>(index)].score
                                                       : 0;
}

std::vector<Constants::CIV_TYPES> PlayerInfo::getListOfCivTypesUnlock() const
{
    std::vector<Constants::CIV_TYPES> species;
    for (int civType = 0; civType < Constants::NUMBER_OF_CIV_TYPE; ++civType) {
        species.push_back(static_cast<Constants::CIV_TYPES>(civType));
    }
    return species;
}

std::vector<Constants::CIV_TYPES> PlayerInfo::getListOfCivTypesForCapsules() const
{
    std::vector<Constants::CIV_TYPES> species = getListOfCivTypesUnlock();
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return species;
    }
    std::erase(species, game->playerFaction);
    for (const Planet* planet : game->colonizedPlanets) {
        std::erase_if(species, [planet](Constants::CIV_TYPES pCivType) {
            return planet->listOfCivTypesAvailables.contains(pCivType);
        });
    }
    if (const SolarSystem* system = game->CurrentSolarSystem()) {
        for (const auto& faction : system->factions) {
            std::erase(species, faction->civType);
        }
    }
    return species;
}
