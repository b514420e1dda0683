#pragma once
// The player's profile, kept across games: what the player has ever unlocked (resource types, structures, grounds,
// planet types, researches), the best result of each scenario, the achievements' progress, the options and the
// order of the resource bar. It reports the ranked modes' best scores to the leaderboards.

#include "data/Constants.h"
#include "model/CountedFlags.h"
#include "model/ScenarioVictoryStat.h"

#include <array>
#include <string>
#include <vector>

class PlayerInfo {
public:
    // The one profile, made at its first use.
    // Inline, as every resource the stock receives asks for it.
    static PlayerInfo& Instance()
    {
        static PlayerInfo profile;
        return profile;
    }

    PlayerInfo();

    // Larger than the enumerations, so that later members fit in old profiles.
    static constexpr int RESOURCE_UNLOCKED_LENGTH = 99;
    static constexpr int RESEARCH_UNLOCKED_LENGTH = 50;
    static constexpr int PLANET_TYPE_UNLOCKED_LENGTH = 99;
    static constexpr int SLOT_TYPE_UNLOCKED_LENGTH = 50;
    static constexpr int SCENARIO_STATS_LENGTH = 100;
    static constexpr int ACHIEVEMENTS_LENGTH = 30;
    static constexpr int STRUCTURE_UNLOCKED_LENGTH = 99;
    static constexpr int RESOURCE_BAR_LENGTH = 36;

    // The built-in order of the resource bar: type -> cell, -1 for the cell whose number is the type.
    void initResourceTypeDisplayedIndex();
    // Each entry -1 or a cell of the bar, and no cell shown twice (-1 standing for the type itself): each resource
    // type in one of the bar's cells, the entries past the types in none of them.
    static bool isValidResourceBarOrder(const std::array<int, RESOURCE_BAR_LENGTH>& pOrder);

    // Flags only go from false to true. A type outside the array is logged and ignored.
    // Reports ALL_RESOURCES with the count before this one, then marks it.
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
    // Reports ALL_STRUCTURES only when the name was unlocked already, so the report follows at the next call.
    void UnlockStructure(Constants::STRUCTURE_NAMES pName);
    bool IsStructureUnlocked(Constants::STRUCTURE_NAMES pName) const;
    int getNbResourcesUnlocked() const;
    int getNbStructuresUnlocked() const;
    // The building rows (one per name and level) of every category but NATURE, and those whose name is unlocked.
    int getNbArtificialStructures() const;
    int getNbArtificialStructuresBuild() const;

    // Values only rise; an index outside the table is logged and ignored.
    int getAchievementValue(int pIndex) const;
    void setAchievementValue(int pIndex, int pValue);

    // A score at least the scenario's stored best is reported to a ranked mode's leaderboard and stored with the
    // species; a lower one changes nothing.
    void UpdateHighscore(int pScore, Constants::CIV_TYPES pCivType, Constants::SCENARIO_NAME pScenario);
    // Every best score of the profile to its leaderboard, as after a sign-in: the services may have lost them.
    void reportHighscores() const;
    // At the victory screen: the score as above, then the fewest days independently; BUILDER reports SCORE.
    void UpdateHighscore(int pScore, int pNbTurn, Constants::CIV_TYPES pCivType, Constants::SCENARIO_NAME pScenario);
    int getScenarioScore(Constants::SCENARIO_NAME pScenario) const;
    int getScenarioTurn(Constants::SCENARIO_NAME pScenario) const;
    Constants::CIV_TYPES getScenarioCivType(Constants::SCENARIO_NAME pScenario) const;
    // A stored score, and for a challenge also a stored day count.
    bool isScenarioCompleted(Constants::SCENARIO_NAME pScenario) const;
    bool isFirstPlayerGame() const;

    // Every species, in order.
    std::vector<Constants::CIV_TYPES> getListOfCivTypesUnlock() const;
    // Every species but the player's, those living on a colonised planet and those of the rival factions.
    std::vector<Constants::CIV_TYPES> getListOfCivTypesForCapsules() const;
    float getProdTimeModifier(Constants::CIV_TYPES pCivType) const;
    bool canUseSocial() const { return true; }

    // Options.
    float Version() const { return version; }
    void setVersion(float pVersion) { version = pVersion; }
    // Each sound setter first switches the sound manager, when there is one, then stores.
    bool SoundOn() const { return soundOn; }
    void setSoundOn(bool pOn);
    bool MusicOn() const { return musicOn; }
    void setMusicOn(bool pOn);
    Constants::TEMPERATURE_MODE TemperatureMode() const { return temperatureMode; }
    void setTemperatureMode(Constants::TEMPERATURE_MODE pMode) { temperatureMode = pMode; }
    bool DecalTopUI() const { return decalTopUI; }
    void setDecalTopUI(bool pValue) { decalTopUI = pValue; }
    bool IsLandscapeMode() const { return isLandscapeMode; }
    void setIsLandscapeMode(bool pValue) { isLandscapeMode = pValue; }
    // Stores the orientation, saves the game and loads the title scene, where the orientation takes effect.
    void ChangeScreenOrientation(bool pLandscape);

    // The leaderboard of a ranked mode (RAPID, CLASSIC, BUILDER), empty for any other scenario.
    static std::string leaderboardId(Constants::SCENARIO_NAME pScenario);

    std::array<int, RESOURCE_BAR_LENGTH> resourceTypeDisplayedIndex{};
    float version = 0;
    bool musicOn = true;
    bool soundOn = true;

    CountedFlags<RESOURCE_UNLOCKED_LENGTH> resourceUnlocked;
    std::array<bool, STRUCTURE_UNLOCKED_LENGTH> structureUnlocked{};
    std::array<bool, SLOT_TYPE_UNLOCKED_LENGTH> slotTypeUnlocked{};
    std::array<bool, PLANET_TYPE_UNLOCKED_LENGTH> planetTypeUnlocked{};
    std::array<bool, RESEARCH_UNLOCKED_LENGTH> researchUnlocked{};
    std::array<ScenarioVictoryStat, SCENARIO_STATS_LENGTH> scenarioVictoryStats{};
    std::array<int, ACHIEVEMENTS_LENGTH> achievementsValue{};
    bool logOnGooglePlay = false;
    Constants::TEMPERATURE_MODE temperatureMode = Constants::TEMPERATURE_MODE::CELSIUS;
    bool isLandscapeMode = false;
    bool decalTopUI = false;

private:
    ScenarioVictoryStat* scenarioStat(Constants::SCENARIO_NAME pScenario);
    const ScenarioVictoryStat* scenarioStat(Constants::SCENARIO_NAME pScenario) const;
};
