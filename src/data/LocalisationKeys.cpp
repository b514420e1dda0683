/*
 * Builds text keys from a fixed prefix and an enumerator's name, an enumerator's number, a counter
 * or a given word. The functions keep no state and look nothing up; they only return strings.
 * inUse runs the builders over enum members, counter ranges and the given assets, adds keys that
 * are plain literals, and pairs each key with a note on who uses it. Changing a prefix, an
 * enumerator's name or a number used in a key therefore means changing the key in the texts too.
 */
#include "data/LocalisationKeys.h"

#include "data/GameDataAssets.h"
#include "data/ResearchSO.h"
#include "model/EventManager.h"

namespace {

// E must be an enum that Constants::toName accepts. The enumerator's spelling becomes part of the
// key, so renaming one needs the same change in the text data.
template <class E>
std::string prefixed(std::string_view pPrefix, E pValue)
{
    return std::string(pPrefix) + std::string(Constants::toName(pValue));
}

}  // namespace

std::string LocalisationKeys::resourceName(Constants::RESOURCE_TYPES pType)
{
    // The key holds the type's number, not its name: value 3 gives "RESOURCE_3". Renaming a type
    // is harmless here, but a changed value points it at another text.
    return "RESOURCE_" + std::to_string(static_cast<int>(pType));
}

std::string LocalisationKeys::scenarioName(Constants::SCENARIO_NAME pName)
{
    return prefixed("SCENARIO_NAME_", pName);
}

std::string LocalisationKeys::scenarioDescription(Constants::SCENARIO_NAME pName)
{
    return prefixed("SCENARIO_DESC_", pName);
}

std::string LocalisationKeys::scenarioVictory(Constants::SCENARIO_NAME pName)
{
    return prefixed("VICTORY_SCENARIO_", pName);
}

std::string LocalisationKeys::objectiveName(Constants::VICTORY_OPTION pOption)
{
    return prefixed("OBJECTIVE_", pOption);
}

std::string LocalisationKeys::sunTypeName(Constants::SUN_TYPES pSun)
{
    // With an empty prefix the enumerator's bare name is the key, so it must not clash with any
    // other key in the table.
    return prefixed("", pSun);
}

std::string LocalisationKeys::planetName(Constants::PLANET_GRAPHICAL_PRESET pPreset, int pNumber)
{
    using Preset = Constants::PLANET_GRAPHICAL_PRESET;
    // The dead presets share the names of their living family, so HOT_DEAD with 3 gives
    // "PLANET_NAME_HOT_3". Any preset that is neither hot nor cold gets a temperate name. The
    // number is not checked; inUse lists 1 to PLANET_NAMES_PER_FAMILY.
    std::string family = "PLANET_NAME_TEMPERATE_";
    if (pPreset == Preset::HOT || pPreset == Preset::HOT_DEAD) {
        family = "PLANET_NAME_HOT_";
    } else if (pPreset == Preset::COLD || pPreset == Preset::COLD_DEAD) {
        family = "PLANET_NAME_COLD_";
    }
    return family + std::to_string(pNumber);
}

std::string LocalisationKeys::planetNameSuffix(int pFamily, int pNumber)
{
    // The second underscore keeps the two numbers apart: family 1 with 12 gives "1_12" and family
    // 11 with 2 gives "11_2", which would otherwise both end in "112".
    return "PLANET_NAME_SUFFIX_" + std::to_string(pFamily) + "_" + std::to_string(pNumber);
}

std::string LocalisationKeys::tutoText(Constants::TUTO_TYPES pType)
{
    return "TUTO_" + std::string(Constants::toName(pType));
}

std::string LocalisationKeys::gameOverReason(Constants::GAMEOVER_STATE pState)
{
    return prefixed("GAME_OVER_", pState);
}

std::string LocalisationKeys::tutoWelcome(Constants::CIV_TYPES pSpecies)
{
    // Keyed by the species' number, like factionChief, so both follow a change of its value
    // together.
    return "TUTO_WELCOME_FACTION_" + std::to_string(static_cast<int>(pSpecies));
}

std::string LocalisationKeys::factionChief(Constants::CIV_TYPES pSpecies)
{
    return "FACTION_CHIEF_" + std::to_string(static_cast<int>(pSpecies));
}

std::string LocalisationKeys::underAttackCry(int pNumber)
{
    // This prefix is in lower case, unlike most here, and key lookup is case-sensitive.
    return "faction_under_attack_" + std::to_string(pNumber);
}

std::string LocalisationKeys::factionHello(std::string_view pRelationship)
{
    // The word is appended unchanged. inUse covers only the words in RELATIONSHIPS, so a
    // relationship spelled otherwise gives a key it does not list.
    return "HELLO_" + std::string(pRelationship);
}

std::string LocalisationKeys::relationshipName(std::string_view pRelationship)
{
    return "RELATIONSHIP_" + std::string(pRelationship);
}

std::string LocalisationKeys::asteroidType(Constants::ASTEROID_TYPES pType)
{
    return "ASTEROID_TYPE_" + std::string(Constants::toName(pType));
}

std::string LocalisationKeys::asteroidTypeDescription(Constants::ASTEROID_TYPES pType)
{
    // Built on asteroidType, so the description's key follows any change to the name's key.
    return asteroidType(pType) + "_DESC";
}

std::string LocalisationKeys::allianceName(int pNumber)
{
    return "ALLIANCE_NAME_" + std::to_string(pNumber);
}

std::string LocalisationKeys::loadingTip(int pNumber)
{
    return "LOADING_TIP_" + std::to_string(pNumber);
}

// Both scenarioSo and taskAdminSo are dereferenced without a check, so they must be set before the
// call. Keys are not made unique: two task templates with the same text give two entries, each
// with its own user. A key added elsewhere appears here only if its enum, counter or asset is
// already walked; otherwise it needs a line of its own.
std::vector<LocalisationKeys::Use> LocalisationKeys::inUse(const GameDataAssets& pAssets)
{
    std::vector<Use> uses;
    // Alliance names, loading tips and attack cries are numbered from 0, so the last one is the
    // count minus 1; planet names, suffixes and ascension levels start at 1.
    for (int name = 0; name < ALLIANCE_NAMES; ++name) {
        uses.push_back({allianceName(name), "the start team's name"});
    }
    for (int tip = 0; tip < LOADING_TIPS; ++tip) {
        uses.push_back({loadingTip(tip), "the loading view"});
    }
    for (const auto& species : Constants::members<Constants::CIV_TYPES>()) {
        // NONE stands for no species, so no greeting is expected for it.
        if (species.value != Constants::CIV_TYPES::NONE) {
            uses.push_back({factionChief(species.value), "the map's greeting of " + std::string(species.name)});
        }
    }
    for (int cry = 0; cry < UNDER_ATTACK_CRIES; ++cry) {
        uses.push_back({underAttackCry(cry), "a faction under fire"});
    }
    for (const char* relationship : RELATIONSHIPS) {
        uses.push_back({factionHello(relationship), "a faction's greeting"});
        uses.push_back({relationshipName(relationship), "the map's banner"});
    }
    for (const auto& asteroid : Constants::members<Constants::ASTEROID_TYPES>()) {
        uses.push_back({asteroidType(asteroid.value), "the asteroid panel"});
        uses.push_back({asteroidTypeDescription(asteroid.value), "the asteroid panel"});
    }
    // These keys have no builder, so a renamed one must be changed here by hand.
    for (const char* key : {"choose_destination", "astronomical_unit", "distance", "cost_per_civ", "ASTEROID",
                            "VISIT_PLANET", "SEND_SHIP", "ATTACK_PLANET", "TRADE_FACTION", "GIFT_FACTION"}) {
        uses.push_back({key, "the map's panel"});
    }
    // The highest level is included, and there is no entry for level 0.
    for (int level = 1; level <= Constants::ASCENCION_LEVEL_MAX; ++level) {
        uses.push_back({ascensionLevelName(level), "the ascension popup"});
    }
    for (const auto& research : Constants::members<Constants::RESEARCH_TYPES>()) {
        if (research.value != Constants::RESEARCH_TYPES::NONE) {
            const auto user = "the research " + std::string(research.name);
            // The research keys are built by ResearchSO, which keeps their format out of this
            // class.
            uses.push_back({ResearchSO::nameKey(research.value), user});
            uses.push_back({ResearchSO::descriptionKey(research.value), user});
        }
    }
    // No member is left out here, so each state needs a text, including any added later.
    for (const auto& state : Constants::members<Constants::GAMEOVER_STATE>()) {
        uses.push_back({gameOverReason(state.value), "the game-over panel"});
    }
    for (const auto& tuto : Constants::members<Constants::TUTO_TYPES>()) {
        // START is left out as well as NONE, so "TUTO_START" is not reported as used.
        if (tuto.value != Constants::TUTO_TYPES::NONE && tuto.value != Constants::TUTO_TYPES::START) {
            uses.push_back({tutoText(tuto.value), "the tutorial hint " + std::string(tuto.name)});
        }
    }
    for (const auto& species : Constants::members<Constants::CIV_TYPES>()) {
        if (species.value != Constants::CIV_TYPES::NONE) {
            uses.push_back({tutoWelcome(species.value), "the welcome of " + std::string(species.name)});
        }
    }
    for (const auto& resource : Constants::members<Constants::RESOURCE_TYPES>()) {
        if (resource.value != Constants::RESOURCE_TYPES::NONE) {
            uses.push_back({resourceName(resource.value), "the resource " + std::string(resource.name)});
        }
    }
    // Every scenario is offered by name, whether or not a table row sets it up.
    for (const auto& scenario : Constants::members<Constants::SCENARIO_NAME>()) {
        const auto user = "the scenario " + std::string(scenario.name);
        uses.push_back({scenarioName(scenario.value), user});
        uses.push_back({scenarioDescription(scenario.value), user});
    }
    // Three presets cover all the families, because planetName maps the dead ones to the same
    // keys; adding those would only repeat entries.
    for (const auto preset : {Constants::PLANET_GRAPHICAL_PRESET::COLD, Constants::PLANET_GRAPHICAL_PRESET::HOT,
                              Constants::PLANET_GRAPHICAL_PRESET::TEMPERATE}) {
        for (int number = 1; number <= PLANET_NAMES_PER_FAMILY; ++number) {
            uses.push_back({planetName(preset, number), "the names of generated planets"});
        }
    }
    for (int family = 1; family <= PLANET_NAME_SUFFIX_FAMILIES; ++family) {
        // Every family is expected to have the same number of suffixes, so the total is the
        // product of the two limits.
        for (int number = 1; number <= PLANET_NAME_SUFFIXES; ++number) {
            uses.push_back({planetNameSuffix(family, number), "the names of namesake planets"});
        }
    }
    // A notice's text is the one of its kind's name.
    for (const auto& notice : Constants::members<EventManager::EVENT_TYPE>()) {
        uses.push_back({std::string(notice.name), "the notice " + std::string(notice.name)});
    }
    for (const auto& scenario : pAssets.scenarioSo->listOfScenarioStruct) {
        // Only scenarios without modeType get a victory key. The names and descriptions above were
        // listed for every enum member, whatever the assets hold.
        if (!scenario->modeType) {
            uses.push_back(
                {scenarioVictory(scenario->name), "the mission " + std::string(Constants::toName(scenario->name))});
        }
    }
    for (const auto& group : pAssets.scenarioSo->customLoadout) {
        uses.push_back({group.textKey(), "the loadout " + group.name});
    }
    for (const auto& task : pAssets.taskAdminSo->listOfTaskAdminsStruct) {
        // The template's text field is itself the key and is used as it stands, so this list
        // changes with the asset's content.
        uses.push_back({task.text, "a task template"});
    }
    for (const auto& resource : Constants::members<Constants::RESOURCE_TYPES>()) {
        if (resource.value != Constants::RESOURCE_TYPES::NONE) {
            // These keys take the place of the NEW_RESOURCE bubble, which the loop over the bubble
            // states below skips.
            uses.push_back({resourceDiscovered(resource.value), "the bubble of a new " + std::string(resource.name)});
        }
    }
    for (const auto& option : Constants::members<Constants::VICTORY_OPTION>()) {
        uses.push_back({objectiveName(option.value), "the mission card's objective " + std::string(option.name)});
    }
    for (const auto& sun : Constants::members<Constants::SUN_TYPES>()) {
        uses.push_back({sunTypeName(sun.value), "the custom game's sun " + std::string(sun.name)});
    }
    for (const auto& state : Constants::members<Constants::BUBBLE_INFO_STATES>()) {
        if (state.value != Constants::BUBBLE_INFO_STATES::NEW_RESOURCE) {
            uses.push_back({bubbleText(state.value), "the bubble " + std::string(state.name)});
        }
    }
    for (const char* key : {"encyclopedia", "ENCYCLOPEDIA_UNKNOWN", "ENCYCLOPEDIA_UNKNOWN_DESC", "wind_unit"}) {
        uses.push_back({key, "the encyclopedia"});
    }
    for (const auto& category : Constants::members<Constants::ENCYCLOPEDIA_CATEGORY>()) {
        // The category's bare name is its key; ALL gets no entry.
        if (category.value != Constants::ENCYCLOPEDIA_CATEGORY::ALL) {
            uses.push_back({std::string(category.name), "the encyclopedia's category button"});
        }
    }
    for (const auto& notion : Constants::members<Constants::ENCYCLOPEDIA_NOTIONS>()) {
        if (notion.value != Constants::ENCYCLOPEDIA_NOTIONS::NONE) {
            // Name and description carry the same notion number and differ only in the prefix, so
            // each notion needs two texts.
            uses.push_back({notionName(notion.value), "the notion " + std::string(notion.name)});
            uses.push_back({notionDescription(notion.value), "the notion " + std::string(notion.name)});
        }
    }
    for (const auto& achievement : Constants::members<Constants::ACHIEVEMENTS>()) {
        if (achievement.value != Constants::ACHIEVEMENTS::NONE) {
            uses.push_back({achievementName(achievement.value), "the achievement " + std::string(achievement.name)});
            uses.push_back(
                {achievementDescription(achievement.value), "the achievement " + std::string(achievement.name)});
        }
    }
    // Tags are listed without exception, so a new member at once calls for both a name and a
    // description.
    for (const auto& tag : Constants::members<Constants::PLANET_TAGS>()) {
        uses.push_back({tagName(tag.value), "the tag " + std::string(tag.name)});
        uses.push_back({tagDescription(tag.value), "the tag " + std::string(tag.name)});
    }
    return uses;
}

std::string LocalisationKeys::notionName(Constants::ENCYCLOPEDIA_NOTIONS pNotion)
{
    return "ENCYCLOPEDIA_NOTIONS_NAME_" + std::to_string(static_cast<int>(pNotion));
}

std::string LocalisationKeys::notionDescription(Constants::ENCYCLOPEDIA_NOTIONS pNotion)
{
    return "ENCYCLOPEDIA_NOTIONS_DESC_" + std::to_string(static_cast<int>(pNotion));
}

std::string LocalisationKeys::achievementName(Constants::ACHIEVEMENTS pAchievement)
{
    return "ACHIEVEMENT_NAME_" + std::string(Constants::toName(pAchievement));
}

std::string LocalisationKeys::achievementDescription(Constants::ACHIEVEMENTS pAchievement)
{
    return "ACHIEVEMENT_DESC_" + std::string(Constants::toName(pAchievement));
}

std::string LocalisationKeys::tagName(Constants::PLANET_TAGS pTag)
{
    // A tag's two keys do not share a stem: the name starts with "STATUS_NAME_" and the
    // description with "ENCYCLOPEDIA_STATUS_DESC_". Changing one does not carry over to the other.
    return "STATUS_NAME_" + std::string(Constants::toName(pTag));
}

std::string LocalisationKeys::tagDescription(Constants::PLANET_TAGS pTag)
{
    return "ENCYCLOPEDIA_STATUS_DESC_" + std::string(Constants::toName(pTag));
}

std::string LocalisationKeys::ascensionLevelName(int pLevel)
{
    // The prefix must match the text data letter for letter, so keep this spelling unless the
    // texts change with it.
    return "ASCENTION_LEVEL_NAME_" + std::to_string(pLevel);
}

std::string LocalisationKeys::resourceDiscovered(Constants::RESOURCE_TYPES pType)
{
    return "RESOURCE_DISCOVER_" + std::to_string(static_cast<int>(pType));
}

std::string LocalisationKeys::bubbleText(Constants::BUBBLE_INFO_STATES pState)
{
    using State = Constants::BUBBLE_INFO_STATES;
    // These keys follow no pattern, so each state is spelled out. Without a default case, a state
    // added to the enum falls through to the empty key until it gets its own line here.
    switch (pState) {
    case State::NO_MORE_ENERGY:
        return "not_enough_power";
    case State::NO_RESOURCE_FOR_RECIPE:
        return "not_enough_resource_for_recipe";
    case State::EMPTY_SLOT_LIQUID:
        return "no_more_resources_in_slot_liquid";
    case State::ADD_A_CIV_TO_CONSTRUCT:
        return "add_a_civ_to_build";
    case State::EMPTY_SLOT_SOLID:
        return "no_more_resources_in_slot_solid";
    // One fixed key cannot serve this state, as its text depends on the resource;
    // resourceDiscovered builds that key instead.
    case State::NEW_RESOURCE:
        break;
    }
    return {};
}
