#pragma once
// The text keys the game builds from its vocabulary and from the rows of its tables, in one place, so that every
// key the game can ask for can be walked and checked against the text table.

#include "data/Constants.h"

#include <string>
#include <string_view>
#include <vector>

class GameDataAssets;

class LocalisationKeys {
public:
    // A key and what asks for it, for reports.
    struct Use {
        std::string key;
        std::string user;
    };

    // "RESOURCE_" and the type's number: RESOURCE_0 is wood.
    static std::string resourceName(Constants::RESOURCE_TYPES pType);
    // The encyclopedia's own entries: the notions, the achievements, the planet tags.
    static std::string notionName(Constants::ENCYCLOPEDIA_NOTIONS pNotion);
    static std::string notionDescription(Constants::ENCYCLOPEDIA_NOTIONS pNotion);
    static std::string achievementName(Constants::ACHIEVEMENTS pAchievement);
    static std::string achievementDescription(Constants::ACHIEVEMENTS pAchievement);
    static std::string tagName(Constants::PLANET_TAGS pTag);
    static std::string tagDescription(Constants::PLANET_TAGS pTag);
    // "SCENARIO_NAME_", "SCENARIO_DESC_" and "VICTORY_SCENARIO_" (a mission's goal) and the member name.
    static std::string scenarioName(Constants::SCENARIO_NAME pName);
    static std::string scenarioDescription(Constants::SCENARIO_NAME pName);
    static std::string scenarioVictory(Constants::SCENARIO_NAME pName);
    // A victory option as the mission card names it, and a sun type.
    static std::string objectiveName(Constants::VICTORY_OPTION pOption);
    static std::string sunTypeName(Constants::SUN_TYPES pSun);

    // Generated planets are named from three families of PLANET_NAMES_PER_FAMILY texts, by picture set:
    // "PLANET_NAME_COLD_", "PLANET_NAME_HOT_" or "PLANET_NAME_TEMPERATE_" and 1 .. PLANET_NAMES_PER_FAMILY.
    static constexpr int PLANET_NAMES_PER_FAMILY = 10;
    static std::string planetName(Constants::PLANET_GRAPHICAL_PRESET pPreset, int pNumber);
    // Namesakes of one system take the texts of one of two suffix families, "PLANET_NAME_SUFFIX_1_" or
    // "PLANET_NAME_SUFFIX_2_" and 1, 2, 3 ... in creation order: as many as a system can hold planets.
    static constexpr int PLANET_NAME_SUFFIX_FAMILIES = 2;
    static constexpr int PLANET_NAME_SUFFIXES = Constants::NUMBER_OF_PLANET_MAX;
    static std::string planetNameSuffix(int pFamily, int pNumber);

    // A tutorial hint: "TUTO_" and the type's member name; the START hint greets the player's species with
    // "TUTO_WELCOME_FACTION_" and its number.
    static std::string tutoText(Constants::TUTO_TYPES pType);
    static std::string tutoWelcome(Constants::CIV_TYPES pSpecies);
    // Why a game was lost: "GAME_OVER_" and the state's member name.
    static std::string gameOverReason(Constants::GAMEOVER_STATE pState);

    // The map's speech and banner: the chief of the player's species ("FACTION_CHIEF_" and its number), a
    // faction's cry under fire ("faction_under_attack_" and 0 .. UNDER_ATTACK_CRIES - 1), a faction's greeting and
    // its relationship's name ("HELLO_" and "RELATIONSHIP_" with the member name), an asteroid's kind and its
    // description ("ASTEROID_TYPE_" and the member name, "_DESC" after it).
    static constexpr int UNDER_ATTACK_CRIES = 6;
    static constexpr const char* RELATIONSHIPS[] = {"WORST_ENEMY", "NEIGHBOR", "FRIEND", "ALLY"};
    static std::string factionChief(Constants::CIV_TYPES pSpecies);
    static std::string underAttackCry(int pNumber);
    static std::string factionHello(std::string_view pRelationship);
    static std::string relationshipName(std::string_view pRelationship);
    static std::string asteroidType(Constants::ASTEROID_TYPES pType);
    static std::string asteroidTypeDescription(Constants::ASTEROID_TYPES pType);

    // The title's start team is named "ALLIANCE_NAME_" and one of 0 .. ALLIANCE_NAMES - 1; the loading view shows
    // "LOADING_TIP_" and one of 0 .. LOADING_TIPS - 1.
    static constexpr int ALLIANCE_NAMES = 10;
    static constexpr int LOADING_TIPS = 4;
    static std::string allianceName(int pNumber);
    static std::string loadingTip(int pNumber);

    // The ascension popup names each level 1 .. ASCENCION_LEVEL_MAX "ASCENTION_LEVEL_NAME_" and its number.
    static std::string ascensionLevelName(int pLevel);

    // Every key built from an enumeration, then every key the loaded tables' rows name.
    static std::vector<Use> inUse(const GameDataAssets& pAssets);

    // "RESOURCE_DISCOVER_" and the type's number: a slot's bubble over a resource produced for the first time.
    static std::string resourceDiscovered(Constants::RESOURCE_TYPES pType);
    // The text of a slot bubble's reason; NEW_RESOURCE's is the resource's own (resourceDiscovered).
    static std::string bubbleText(Constants::BUBBLE_INFO_STATES pState);
};
