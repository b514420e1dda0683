#pragma once
// The player's profile, kept across games. So far what the stock and the game record report to it: the resource
// types, researches and planet types the player has ever met, the best score of each scenario, the achievements'
// progress, and the species a capsule may free.

#include "data/Constants.h"
#include "model/ScenarioVictoryStat.h"

#include <array>
#include <vector>

class PlayerInfo {
public:
    // The one profile, made at its first use.
    static PlayerInfo& Instance();

    PlayerInfo();

    // Larger than the enumerations, so that later members fit in old profiles.
    static constexpr int RESOURCE_UNLOCKED_LENGTH = 99;
    static constexpr int RESEARCH_UNLOCKED_LENGTH = 50;
    static constexpr int PLANET_TYPE_UNLOCKED_LENGTH = 99;
    static constexpr int SLOT_TYPE_UNLOCKED_LENGTH = 50;
    static constexpr int SCENARIO_STATS_LENGTH = 100;
    static constexpr int ACHIEVEMENTS_LENGTH = 30;

    // Flags only go from false to true. A type outside the array is logged and ignored.
    void UnlockResource(int pType);
    void UnlockResource(Constants::RESOURCE_TYPES pType);
    bool IsResourceUnlocked(int pType) const;
    bool IsResourceUnlocked(Constants::RESOURCE_TYPES pType) const;
    // Reports ALL_RESEARCHS with the count before this one, then marks it.
    void UnlockResearch(Constants::RESEARCH_TYPES pType);
    bool IsUnlockResearch(Constants::RESEARCH_TYPES pType) const;
    int getNbResearchUnlocked() const;
    // Marks it, then reports ALL_PLANETS_TYPE with the count.
    void UnlockPlanetType(Constants::PLANET_MATRICE_TYPE pType);
    bool IsUnlockPlanetType(Constants::PLANET_MATRICE_TYPE pType) const;
    int getNbPlanetTypeDiscovered() const;
    // A ground a building was completed on; no report.
    void UnlockGroundType(Constants::GROUND_TYPE pType);
    bool IsUnlockGroundType(int pType) const;

    // Values only rise; an index outside the table is logged and ignored.
    int getAchievementValue(int pIndex) const;
    void setAchievementValue(int pIndex, int pValue);

    // A score at least the scenario's stored best is stored with the species; a lower one changes nothing.
    void UpdateHighscore(int pScore, Constants::CIV_TYPES pCivType, Constants::SCENARIO_NAME pScenario);
    int getScenarioScore(Constants::SCENARIO_NAME pScenario) const;

    // Every species, in order.
    std::vector<Constants::CIV_TYPES> getListOfCivTypesUnlock() const;
    // Every species but the player's, those living on a colonised planet and those of the rival factions.
    std::vector<Constants::CIV_TYPES> getListOfCivTypesForCapsules() const;

    // The options. Each setter first switches the sound manager, when there is one, then stores.
    bool SoundOn() const { return soundOn; }
    void setSoundOn(bool pOn);
    bool MusicOn() const { return musicOn; }
    void setMusicOn(bool pOn);

    std::array<bool, RESOURCE_UNLOCKED_LENGTH> resourceUnlocked{};
    std::array<bool, SLOT_TYPE_UNLOCKED_LENGTH> slotTypeUnlocked{};
    std::array<bool, PLANET_TYPE_UNLOCKED_LENGTH> planetTypeUnlocked{};
    std::array<bool, RESEARCH_UNLOCKED_LENGTH> researchUnlocked{};
    std::array<ScenarioVictoryStat, SCENARIO_STATS_LENGTH> scenarioVictoryStats{};
    std::array<int, ACHIEVEMENTS_LENGTH> achievementsValue{};
    bool musicOn = true;
    bool soundOn = true;

private:
    ScenarioVictoryStat* scenarioStat(Constants::SCENARIO_NAME pScenario);
};
