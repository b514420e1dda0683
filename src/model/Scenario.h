#pragma once
// The set-up of one kind of game, a game mode or a challenge mission: how the solar system is made, what the
// player starts with, how hard the rivals are, the day limit, and the victory options with their thresholds.

#include "data/Constants.h"
#include "model/Resource.h"

#include <vector>

class Scenario {
public:
    // How many structures of a name, at a level or above, one planet must hold.
    struct StructureThresholdValues {
        int number = 0;
        Constants::STRUCTURE_NAMES name = Constants::STRUCTURE_NAMES::NONE;
        int level = 0;
    };

    Constants::VICTORY_OPTION victoryOption = static_cast<Constants::VICTORY_OPTION>(0);
    Constants::SCENARIO_NAME name = Constants::SCENARIO_NAME::TUTORIAL;
    // True for a game mode (the table's Type is "MODE"), false for a challenge mission.
    bool modeType = false;
    bool isTutorial = false;
    int thresholdPointsValue = 0;
    std::vector<Resource> thresholdResources;
    std::vector<StructureThresholdValues> thresholdStructureValue;
    int thresholdPopulation = 0;
    int thresholdDomination = 0;
    int thresholdColonization = 0;
    int thresholdNbResearch = 0;
    int thresholdPinatosaurusKilled = 0;
    int thresholdAlly = 0;
    std::vector<Constants::PLANET_TAGS> thresholdTag;
    // The day limit; below 1 the game has none.
    int cycle = 0;
    // NONE when the player chooses the species.
    Constants::CIV_TYPES startCivType = Constants::CIV_TYPES::NONE;
    std::vector<Resource> startingResourcesList;
    // NONE when the first planet's preset is drawn.
    Constants::PLANET_MATRICE_TYPE startingPlanetMatriceType = Constants::PLANET_MATRICE_TYPE::NONE;
    int startingFactionIANumber = 0;
    int startingNbPlanet = 0;
    Constants::DIFFICULTY startingDifficulty = Constants::DIFFICULTY::EASY;
    int startingCivilisationLevel = 0;
    Constants::SUN_TYPES startingSunType = Constants::SUN_TYPES::RED_DWARF;
    float startingPlanetSunDistance = 0;
    float startingPlanetsDistanceBase = 0;
    bool isBeta = false;
    Constants::PACKID packId = Constants::PACKID::ANY;
    int rankTurnBase = 0;

    // True when every bit of the argument is set (so 0 is always true).
    bool hasVictoryOption(Constants::VICTORY_OPTION pVictoryOption) const;
    bool hasDayLimit() const { return cycle >= 1; }

    // Each adds its option and stores its threshold only when the value qualifies; otherwise nothing changes,
    // so an option once set keeps its threshold.
    // Exactly 1.
    void AddDestructorOption(int pValue);
    // Above 0.
    void AddDominationVictoryOption(int pValue);
    void AddColonizationVictoryOption(int pValue);
    void AddPopulationVictoryOption(int pValue);
    void AddPointsVictoryOption(int pValue);
    void AddAllyVictoryOption(int pValue);
    void AddPinatosaurusVictoryOption(int pValue);
    void AddResearchVictoryOption(int pValue);
    // Not empty.
    void AddResourceVictoryOption(const std::vector<Resource>& pResources);
    void AddStructureVictoryOption(const std::vector<StructureThresholdValues>& pStructures);
    void AddTagVictoryOption(const std::vector<Constants::PLANET_TAGS>& pTags);

private:
    void addOption(Constants::VICTORY_OPTION pOption) { victoryOption |= pOption; }
    // Stores a positive threshold into pThreshold and adds the option.
    void addThresholdOption(Constants::VICTORY_OPTION pOption, int pValue, int& pThreshold);
};
