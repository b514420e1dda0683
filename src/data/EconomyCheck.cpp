/*
 * Judges the loaded tables against one another and words each fault as a sentence. run() is the
 * entry: it looks up the text keys the loaded rows need, then logs the faults of
 * crossReferenceFaults, unreachable and unused, in that order. The heart of it is unreachable,
 * which plays through the ascension levels on a simple model, growing a set of resources in hand
 * as buildings open and their recipes run. The tables are read and not changed, and the asset
 * pointers are followed without a test, so they must be set before the call.
 */
#include "data/EconomyCheck.h"

#include "data/GameDataAssets.h"
#include "data/SheetNames.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

using Type = Constants::RESOURCE_TYPES;
using Name = Constants::STRUCTURE_NAMES;
using Row = StructureSO::ArtificialStructureStruct;

std::string nameOf(Name pName)
{
    return std::string(Constants::toName(pName));
}

// The label for one row in the reports; the level is part of it because a building has a row per
// level.
std::string rowName(const Row& pRow)
{
    return nameOf(pRow.structureName) + " level " + std::to_string(pRow.level);
}

// Looks for the exact pair, so level 2 of a building does not stand in for its level 1. The checks
// on researches and tasks, which only need the building to exist, ask for level 1.
bool hasRow(const GameDataAssets& pAssets, Name pName, int pLevel)
{
    return std::ranges::any_of(pAssets.structureSo->listOfStuctures,
                               [&](const Row& pRow) { return pRow.structureName == pName && pRow.level == pLevel; });
}

// What the deposit kinds hold, as the rules of the deposits fix it.
constexpr Type DEPOSITS[] = {Type::WOOD,      Type::STONE,   Type::IRON,      Type::GOLD,         Type::DIAMOND,
                             Type::NETHERIUM, Type::SAND,    Type::WATER,     Type::FERTILIZER,   Type::EXPLOSIVE,
                             Type::FOOD,      Type::GLASS,   Type::ASCENSION, Type::SCIENCE_UNIT, Type::TECH,
                             Type::COMPUTER,  Type::URANIUM, Type::PAPER,     Type::BOOK,         Type::TREE_SEED};
// What no deposit holds and the grounds give to mines and wells: the biomes' part of the bargain.
constexpr Type GROUNDS[] = {Type::OIL, Type::COAL, Type::CLAY, Type::COPPER, Type::ICE};
// Spent by the rules themselves: eaten, bought with, flown on, planted, fired.
constexpr Type SPENT_BY_RULES[] = {Type::FOOD,      Type::ASCENSION, Type::SCIENCE_UNIT, Type::OIL,
                                   Type::TREE_SEED, Type::EXPLOSIVE, Type::MISSILE,      Type::PROB};

// The research rows the game offers for sure, with the ascension level from which: three rows are chosen per
// level from those open, so while exactly three are open at a level all of them are offered; past a level with
// more, which ones come is a draw.
std::map<Constants::RESEARCH_TYPES, int> surelyOffered(const ResearchSO& pResearch)
{
    std::map<Constants::RESEARCH_TYPES, int> offered;
    std::vector<bool> chosen(pResearch.listOfResearchStruct.size(), false);
    for (int level = 2; level <= Constants::ASCENCION_LEVEL_MAX; ++level) {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (!chosen[i] && pResearch.listOfResearchStruct[i].ascentionUnlock <= level) {
                open.push_back(i);
            }
        }
        // Rows not yet chosen stay open and add up from level to level. With two rows unlocking at
        // 2 and one at 3, level 2 has two open and promises nothing, while level 3 has three and
        // promises them all. Four open rows end the search for good: after a draw it is no longer
        // known which rows remain.
        if (open.size() > 3) {
            break;
        }
        if (open.size() == 3) {
            for (const auto i : open) {
                chosen[i] = true;
                // emplace keeps the earlier level if two rows share a research type.
                offered.emplace(pResearch.listOfResearchStruct[i].researchType, level);
            }
        }
    }
    return offered;
}

// The set tells that some species brings a research, not which one nor from what level, so
// unreachable uses it only to excuse a research that is not surely offered.
std::set<Constants::RESEARCH_TYPES> broughtBySpecies(const AnimalsSO& pSpecies)
{
    std::set<Constants::RESEARCH_TYPES> brought;
    for (const auto& species : pSpecies.listOfAnimalStruct) {
        brought.insert(species.researchTypes.begin(), species.researchTypes.end());
    }
    return brought;
}

// True for an empty list, so a building without a price counts as payable and a recipe without
// inputs as runnable. Only the kinds are compared; amounts play no part.
bool allIn(const std::vector<Resource>& pResources, const std::set<Type>& pHave)
{
    return std::ranges::all_of(pResources,
                               [&](const Resource& pResource) { return pHave.contains(pResource.PrimaryType()); });
}

// The counterpart of allIn for messages: with only WOOD in hand, prices in WOOD, OIL and CLAY
// leave OIL and CLAY, joined by a comma. The text is empty exactly when allIn is true.
std::string missingOf(const std::vector<Resource>& pResources, const std::set<Type>& pHave)
{
    std::string missing;
    for (const auto& resource : pResources) {
        if (!pHave.contains(resource.PrimaryType())) {
            missing += (missing.empty() ? "" : ", ") + std::string(Constants::toName(resource.PrimaryType()));
        }
    }
    return missing;
}

}  // namespace

// Joins the two lists above into a new set, which the caller may grow freely, as unreachable does.
std::set<Type> EconomyCheck::foundOnTheGround()
{
    std::set<Type> found(std::begin(DEPOSITS), std::end(DEPOSITS));
    found.insert(std::begin(GROUNDS), std::end(GROUNDS));
    return found;
}

// Puts the entries of all loot tables into one set, so a type dropped by several tables counts
// once. It does not look at the research itself; unreachable decides from which level the loot
// counts.
std::set<Type> EconomyCheck::droppedByAsteroids(const GameDataAssets& pAssets)
{
    std::set<Type> dropped;
    for (const auto& table : pAssets.lootTableSo->listOfLootTableStruct) {
        for (const auto& entry : table.listOfLootResource) {
            dropped.insert(entry.resourceType);
        }
    }
    return dropped;
}

// Each key travels with a phrase naming its user, which run() puts in the warning. The rows are
// walked in table order, and sets keep a name that fills several rows from asking for the same key
// twice.
std::vector<LocalisationKeys::Use> EconomyCheck::textKeysInUse(const GameDataAssets& pAssets)
{
    std::vector<LocalisationKeys::Use> uses;
    std::set<Name> described;
    for (const auto& row : pAssets.structureSo->listOfStuctures) {
        uses.push_back({StructureSO::keyOf(row.structureName, row.level), "the building " + rowName(row)});
        // insert tells whether the name is new, so a building with three levels asks for three
        // titles but one description.
        if (described.insert(row.structureName).second) {
            uses.push_back(
                {StructureSO::descriptionKey(row.structureName), "the building " + nameOf(row.structureName)});
        }
    }
    std::set<Constants::RESEARCH_TYPES> researches;
    for (const auto& row : pAssets.researchSo->listOfResearchStruct) {
        if (researches.insert(row.researchType).second) {
            const auto user = "the research " + std::string(Constants::toName(row.researchType));
            uses.push_back({ResearchSO::nameKey(row.researchType), user});
            uses.push_back({ResearchSO::descriptionKey(row.researchType), user});
        }
    }
    for (const auto& species : pAssets.animalsSo->listOfAnimalStruct) {
        const auto user = "the species " + species.name;
        uses.push_back({AnimalsSO::nameKey(species.civType), user});
        uses.push_back({AnimalsSO::storyKey(species.civType), user});
        uses.push_back({AnimalsSO::encyclopediaKey(species.civType), user});
    }
    for (const auto& tag : pAssets.tagsSo->listOfTags) {
        uses.push_back({TagsSO::nameKey(tag.tagName), "the tag " + tag.name});
        uses.push_back({TagsSO::descriptionKey(tag.tagName), "the tag " + tag.name});
    }
    for (const auto& resource : pAssets.resourceSo->listOfResourceStruct) {
        uses.push_back({ResourceSO::descriptionKey(resource.resourceType),
                        "the resource " + std::string(Constants::toName(resource.resourceType))});
    }
    return uses;
}

// The checks follow one another without stopping at a fault, so a single call lists everything
// that is wrong. Most of them come down to hasRow on a name and level taken from another table.
std::vector<std::string> EconomyCheck::crossReferenceFaults(const GameDataAssets& pAssets)
{
    std::vector<std::string> faults;
    const auto& rows = pAssets.structureSo->listOfStuctures;
    // With no building rows nearly every reference below would fail and bury the one real cause
    // under a flood of messages.
    if (rows.empty()) {
        return faults;  // its load reported it
    }
    for (const auto& member : Constants::members<Name>()) {
        if (SheetNames::isBuilding(member.name) &&
            std::ranges::find(rows, member.value, &Row::structureName) == rows.end()) {
            faults.push_back("no row gives the building " + std::string(member.name));
        }
    }
    // NONE and NATURE may stay without a building; any other type must be carried by at least one
    // row.
    for (const auto& member : Constants::members<Constants::STRUCTURE_TYPES>()) {
        if (member.value != Constants::STRUCTURE_TYPES::NONE && member.value != Constants::STRUCTURE_TYPES::NATURE &&
            std::ranges::find(rows, member.value, &Row::type) == rows.end()) {
            faults.push_back("the build menu's group " + std::string(member.name) + " has no building");
        }
    }
    // The last part of each tuple ends the message, telling what would be left without its row.
    for (const auto& [name, level, what] : {std::tuple{Name::HOUSE, 1, "the row served for a missing key"},
                                            std::tuple{Name::SHIP, 1, "the starting ship"},
                                            std::tuple{Name::LUNAR_HOUSE, 1, "the house of an artificial planet"}}) {
        if (!hasRow(pAssets, name, level)) {
            faults.push_back(nameOf(name) + " level " + std::to_string(level) + " is missing: it is " + what);
        }
    }
    // defaults counts the fallbacks of each building that has a recipe; started remembers the
    // buildings whose first recipe, in table order, has already been seen.
    std::map<Name, int> defaults;
    std::set<Name> started;
    for (const auto& recipe : pAssets.recipeSo->listOfRecipeStruct) {
        // A new building starts on the first of its recipes, whatever that recipe's level.
        if (started.insert(recipe.structureName).second && recipe.unlockLevel > 1) {
            faults.push_back(nameOf(recipe.structureName) + " starts on " +
                             std::string(Constants::toName(recipe.name)) + ", which its first level cannot run");
        }
        const auto name = std::string(Constants::toName(recipe.name));
        if (!hasRow(pAssets, recipe.structureName, recipe.unlockLevel)) {
            faults.push_back("the recipe " + name + " asks for " + nameOf(recipe.structureName) + " level " +
                             std::to_string(recipe.unlockLevel) + ", which has no row");
        }
        // Adds 0 as well, so a building whose recipes include no fallback still gets an entry and
        // is reported below with a count of 0. A building without recipes gets no entry and is not
        // expected to have a fallback.
        defaults[recipe.structureName] += recipe.isDefault ? 1 : 0;
        if (recipe.isDefault && recipe.unlockLevel > 1) {
            faults.push_back("the recipe " + name + " is a fallback its building's first level cannot run");
        }
    }
    for (const auto& [building, count] : defaults) {
        if (count != 1) {
            faults.push_back(nameOf(building) + " has " + std::to_string(count) + " fallback recipes instead of one");
        }
    }
    // NONE stands for a research that opens no building. For any other value the level 1 row must
    // exist, since the higher levels are reached through it.
    for (const auto& research : pAssets.researchSo->listOfResearchStruct) {
        if (research.structureName != Name::NONE && !hasRow(pAssets, research.structureName, 1)) {
            faults.push_back("the research " + std::string(Constants::toName(research.researchType)) + " opens " +
                             nameOf(research.structureName) + ", which has no row");
        }
    }
    // Shared by the tags and the scenarios, whose thresholds have the same form. It holds faults
    // by reference and so appends straight to the list being returned.
    const auto checkThresholds = [&](const std::vector<Scenario::StructureThresholdValues>& pThresholds,
                                     const std::string& pUser) {
        for (const auto& threshold : pThresholds) {
            if (!hasRow(pAssets, threshold.name, threshold.level)) {
                faults.push_back(pUser + " asks for " + nameOf(threshold.name) + " at level " +
                                 std::to_string(threshold.level) + ", which has no row");
            }
        }
    };
    for (const auto& tag : pAssets.tagsSo->listOfTags) {
        checkThresholds(tag.thresholdStructureValue, "the tag " + tag.name);
    }
    for (const auto& scenario : pAssets.scenarioSo->listOfScenarioStruct) {
        checkThresholds(scenario->thresholdStructureValue,
                        "the scenario " + std::string(Constants::toName(scenario->name)));
    }
    // As with the researches, NONE means that the task is tied to no building.
    for (const auto& task : pAssets.taskAdminSo->listOfTaskAdminsStruct) {
        if (task.structureUnlock != Name::NONE && !hasRow(pAssets, task.structureUnlock, 1)) {
            faults.push_back("the task " + task.text + " belongs to " + nameOf(task.structureUnlock) +
                             ", which has no row");
        }
    }
    return faults;
}

// The model knows no amounts: a resource is in hand or it is not, and once in hand it stays. The
// level from which each row is open is fixed first, then the set of resources grows level by
// level, and at the end the primary types never obtained are named.
std::vector<std::string> EconomyCheck::unreachable(const GameDataAssets& pAssets)
{
    std::vector<std::string> faults;
    const auto& rows = pAssets.structureSo->listOfStuctures;
    if (rows.empty()) {
        return faults;
    }
    const auto offered = surelyOffered(*pAssets.researchSo);
    const auto species = broughtBySpecies(*pAssets.animalsSo);
    for (const auto& research : pAssets.researchSo->listOfResearchStruct) {
        // Either source is enough to clear a research here.
        if (!offered.contains(research.researchType) && !species.contains(research.researchType)) {
            faults.push_back("the research " + std::string(Constants::toName(research.researchType)) +
                             " is neither surely offered nor brought by a species");
        }
    }

    // The ascension level from which each row can be built: its own, or that of the research opening it.
    std::vector<std::optional<int>> openFrom;
    for (const auto& row : rows) {
        std::optional<int> level = row.unlock;
        for (const auto& research : pAssets.researchSo->listOfResearchStruct) {
            if (research.structureName == row.structureName) {
                const auto offer = offered.find(research.researchType);
                // The later of the two levels counts: a row unlocking at 2 behind a research
                // offered at 4 opens at 4. A research that is not surely offered leaves the level
                // empty, which keeps the row from being reached below.
                level = offer == offered.end() ? std::nullopt : std::optional(std::max(row.unlock, offer->second));
                break;  // the first row naming the building decides
            }
        }
        if (!level) {
            faults.push_back(rowName(row) + " waits for a research that is never surely offered");
        } else if (*level > Constants::ASCENCION_LEVEL_MAX) {
            faults.push_back(rowName(row) + " opens at ascension " + std::to_string(*level) + ", above the highest");
        }
        // Pushed for each row, the faulty ones included, so that openFrom[i] and rows[i] stay in
        // step.
        openFrom.push_back(level);
    }

    auto have = foundOnTheGround();
    // Asteroids show on the map, and drop their loot, once their research is bought.
    const auto asteroids = offered.find(Constants::RESEARCH_TYPES::ASTEROID);
    // Without a sure offer this is one past the highest level, a value the loop below does not
    // meet, so the loot is never added.
    const int lootFrom = asteroids == offered.end() ? Constants::ASCENCION_LEVEL_MAX + 1 : asteroids->second;
    std::vector<bool> reached(rows.size(), false);
    bool energy = false;
    for (int level = 1; level <= Constants::ASCENCION_LEVEL_MAX; ++level) {
        if (level == lootFrom) {
            have.merge(droppedByAsteroids(pAssets));
        }
        // The pass is repeated until it reaches no new row, since a building late in the table may
        // make what an earlier one costs. It must end: a reached row is skipped from then on, so
        // there are at most as many growing passes as rows.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto& row = rows[i];
                // A higher level counts only after the row just before it, which must belong to
                // the same building and be reached. The table therefore has to keep a building's
                // levels next to each other in rising order. The test on i guards the first row,
                // which has none before it.
                const bool lowerReached =
                    row.level == 1 || (i > 0 && reached[i - 1] && rows[i - 1].structureName == row.structureName);
                if (reached[i] || !openFrom[i] || *openFrom[i] > level || !lowerReached ||
                    !allIn(row.listOfResourcesPrices, have)) {
                    continue;
                }
                reached[i] = grew = true;
                energy = energy || row.energieProduct > 0;
                // Reaching level 3 brings in the recipes that unlock at 3 or below, provided their
                // inputs are in hand. Their outputs join the set at once and can pay for a row
                // later in the same pass.
                for (const auto& recipe : pAssets.recipeSo->listOfRecipeStruct) {
                    if (recipe.structureName == row.structureName && recipe.unlockLevel <= row.level &&
                        allIn(recipe.inResources, have)) {
                        for (const auto& output : recipe.outResources) {
                            have.insert(output.PrimaryType());
                        }
                    }
                }
            }
        }
        // Judged once the level has stopped growing, so what opens at this same level, a power
        // plant included, already counts. An empty openFrom equals no level, and a filled one
        // equals a single level at most, so a row is reported when it opens and not again at each
        // level after.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (openFrom[i] == level && !reached[i]) {
                faults.push_back(rowName(rows[i]) + " cannot be paid at ascension " + std::to_string(level) + ": no " +
                                 missingOf(rows[i].listOfResourcesPrices, have) + " by then");
            }
            if (openFrom[i] == level && rows[i].energieNeeded > 0 && !energy) {
                faults.push_back(rowName(rows[i]) + " needs energy before any power plant opens");
            }
        }
    }
    // Walks the primary types by value, which relies on them being numbered from 0 without a gap.
    for (int t = 0; t < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++t) {
        if (!have.contains(static_cast<Type>(t))) {
            faults.push_back("nothing holds or makes " + std::string(Constants::toName(static_cast<Type>(t))));
        }
    }
    return faults;
}

// Starts from what the rules consume and adds the building prices and the recipe inputs; a primary
// type left out of that set is reported. Recipe outputs are ignored, since being made does not
// mean being asked for.
std::vector<std::string> EconomyCheck::unused(const GameDataAssets& pAssets)
{
    std::set<Type> asked(std::begin(SPENT_BY_RULES), std::end(SPENT_BY_RULES));
    for (const auto& row : pAssets.structureSo->listOfStuctures) {
        for (const auto& price : row.listOfResourcesUpgradePrices) {
            asked.insert(price.PrimaryType());
        }
    }
    for (const auto& recipe : pAssets.recipeSo->listOfRecipeStruct) {
        for (const auto& input : recipe.inResources) {
            asked.insert(input.PrimaryType());
        }
    }
    std::vector<std::string> faults;
    // With either table empty, types would look unasked for merely because the rows that ask for
    // them are absent.
    if (pAssets.structureSo->listOfStuctures.empty() || pAssets.recipeSo->listOfRecipeStruct.empty()) {
        return faults;
    }
    for (int t = 0; t < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++t) {
        if (!asked.contains(static_cast<Type>(t))) {
            faults.push_back(std::string(Constants::toName(static_cast<Type>(t))) +
                             " is gathered but nothing asks for it");
        }
    }
    return faults;
}

// The functions above only build lists. Logging and counting happen together in report, so the
// number returned matches the warnings written one for one.
int EconomyCheck::run(const GameDataAssets& pAssets)
{
    int reports = 0;
    const auto report = [&reports](const std::string& pFault) {
        engine::Log::warning("Data check: " + pFault);
        ++reports;
    };
    for (const auto& use : textKeysInUse(pAssets)) {
        if (!pAssets.textDataSo->find(use.key)) {
            report("the text key " + use.key + " of " + use.user + " is in no row of the text table");
        }
    }
    using Faults = std::vector<std::string> (*)(const GameDataAssets&);
    // The three share one signature, so another check of the same shape can join by being added to
    // this list. Each runs even when those before it found faults.
    for (const Faults list : {&crossReferenceFaults, &unreachable, &unused}) {
        for (const auto& fault : list(pAssets)) {
            report(fault);
        }
    }
    return reports;
}
