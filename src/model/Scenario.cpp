/*
 * Builds up a scenario's victory conditions option by option. Each Add method tests its argument,
 * then sets a flag in victoryOption and, except for the destructor option, stores the threshold
 * that goes with it. Options accumulate, since nothing here clears a flag, and hasVictoryOption
 * reads them back.
 */
#include "model/Scenario.h"

bool Scenario::hasVictoryOption(Constants::VICTORY_OPTION pVictoryOption) const
{
    return Constants::hasFlag(victoryOption, pVictoryOption);
}

// pThreshold must be the member that belongs to pOption; the pairing is left to the caller.
// Passing 5 and then 0 keeps 5, while 5 and then 7 leaves 7.
void Scenario::addThresholdOption(Constants::VICTORY_OPTION pOption, int pValue, int& pThreshold)
{
    if (pValue > 0) {
        addOption(pOption);
        pThreshold = pValue;
    }
}

void Scenario::AddDestructorOption(int pValue)
{
    // Works as a switch, not a count, so 2 adds nothing here.
    if (pValue == 1) {
        addOption(Constants::VICTORY_OPTION::DESTRUCTOR);
    }
}

void Scenario::AddDominationVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::DOMINATION, pValue, thresholdDomination);
}

void Scenario::AddColonizationVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::COLONIZER, pValue, thresholdColonization);
}

void Scenario::AddPopulationVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::POPULATION, pValue, thresholdPopulation);
}

void Scenario::AddPointsVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::SCORE, pValue, thresholdPointsValue);
}

void Scenario::AddAllyVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::ALLY, pValue, thresholdAlly);
}

void Scenario::AddPinatosaurusVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::PINATOSAURUS, pValue, thresholdPinatosaurusKilled);
}

void Scenario::AddResearchVictoryOption(int pValue)
{
    addThresholdOption(Constants::VICTORY_OPTION::NB_RESEARCH, pValue, thresholdNbResearch);
}

void Scenario::AddResourceVictoryOption(const std::vector<Resource>& pResources)
{
    if (!pResources.empty()) {
        addOption(Constants::VICTORY_OPTION::RESOURCE);
        // Replaces the list of an earlier call instead of extending it.
        thresholdResources = pResources;
    }
}

void Scenario::AddStructureVictoryOption(const std::vector<StructureThresholdValues>& pStructures)
{
    if (!pStructures.empty()) {
        addOption(Constants::VICTORY_OPTION::STRUCTURE);
        thresholdStructureValue = pStructures;
    }
}

void Scenario::AddTagVictoryOption(const std::vector<Constants::PLANET_TAGS>& pTags)
{
    if (!pTags.empty()) {
        addOption(Constants::VICTORY_OPTION::TAG);
        thresholdTag = pTags;
    }
}
