/*
 * Guards fixed arrays of flags, scores and counters behind index checks, and passes progress on to
 * achievements and leaderboards as it changes. The unlock methods turn an enumerator into an
 * index, mark its flag and hand a count to AchievementManager, while the matching queries read the
 * same arrays without logging. Scenario results go through scenarioStat, whose null answer makes
 * writers stop and readers fall back to defaults. Sound, game, lookup and online services are
 * fetched at each use and may be absent, in which case the profile's own data is still updated.
 */
#include "model/PlayerInfo.h"

#include "data/GameServicesSettings.h"
#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "model/AchievementManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/GameServices.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Kept out of line and marked cold so that the string building stays out of each flagAt
// instantiation, where the failing path is rare.
[[gnu::cold]] [[gnu::noinline]] void logNoFlag(int pIndex, const char* pWhat)
{
    engine::Log::warning(std::string("The profile has no ") + pWhat + " " + std::to_string(pIndex) + " to unlock");
}

// The flag of pIndex in pFlags, or null with a log naming what has no place there.
template <std::size_t N>
bool* flagAt(std::array<bool, N>& pFlags, int pIndex, const char* pWhat)
{
    // The test is made on the signed value, before the cast: -1 cast to std::size_t would become a
    // huge index.
    if (pIndex < 0 || pIndex >= static_cast<int>(N)) {
        logNoFlag(pIndex, pWhat);
        return nullptr;
    }
    return &pFlags[static_cast<std::size_t>(pIndex)];
}

// The reading counterpart of flagAt: an index outside the array simply reads as false and logs
// nothing, so queries may pass any value.
template <std::size_t N>
bool flagSet(const std::array<bool, N>& pFlags, int pIndex)
{
    return pIndex >= 0 && pIndex < static_cast<int>(N) && pFlags[static_cast<std::size_t>(pIndex)];
}

}  // namespace

PlayerInfo::PlayerInfo()
{
    initResourceTypeDisplayedIndex();
    // A turn count of -1 means that no victory has been timed yet; getScenarioTurn gives the same
    // value for a scenario outside the table.
    for (auto& stat : scenarioVictoryStats) {
        stat.nbTurn = -1;
        stat.civType = Constants::CIV_TYPES::CHICKEN;
    }
}

void PlayerInfo::initResourceTypeDisplayedIndex()
{
    using Type = Constants::RESOURCE_TYPES;
    // Every entry is reset first, so calling this again drops a customised order entirely instead
    // of mixing it with the built-in one.
    resourceTypeDisplayedIndex.fill(-1);
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        resourceTypeDisplayedIndex[static_cast<std::size_t>(type)] = type;
    }
    const auto place = [this](Type pType, int pCell) {
        resourceTypeDisplayedIndex[static_cast<std::size_t>(pType)] = pCell;
    };
    // These cells must keep the whole table free of duplicates. Moving a type into a cell also
    // means moving the type that stood there, or isValidResourceBarOrder would refuse the result.
    place(Type::DIAMOND, 26);
    place(Type::RARE_GAS, 19);
    place(Type::NETHERIUM, 30);
    place(Type::FOOD, 6);
    place(Type::ASCENSION, 4);
    place(Type::EXPLOSIVE, 5);
}

// Resolves each entry to a real cell and ticks it off, stopping at the first conflict. For
// example, if entry 3 holds 5 and entry 5 holds -1, type 3 takes cell 5, then type 5 resolves to
// cell 5 as well and the order is refused. With 3 in entry 5 the two types swap cells and do not
// collide.
bool PlayerInfo::isValidResourceBarOrder(const std::array<int, RESOURCE_BAR_LENGTH>& pOrder)
{
    std::array<bool, RESOURCE_BAR_LENGTH> shown{};
    for (int type = 0; type < RESOURCE_BAR_LENGTH; ++type) {
        const int stored = pOrder[static_cast<std::size_t>(type)];
        // This range check must come before the lookup in shown, which the resolved cell indexes
        // directly.
        if (stored < -1 || stored >= RESOURCE_BAR_LENGTH) {
            return false;
        }
        const int cell = stored == -1 ? type : stored;
        if (shown[static_cast<std::size_t>(cell)]) {
            return false;
        }
        shown[static_cast<std::size_t>(cell)] = true;
        // The bar has a cell for each type and no more: a type sent past them would never be shown.
        if (type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES && cell >= Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES) {
            return false;
        }
    }
    // RESOURCE_BAR_LENGTH entries have taken as many different cells, so the order is a full
    // permutation. As the primary types fill all the primary cells, no later entry can have landed
    // in one.
    return true;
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
    // The bounds are checked here because flagAt accepts a plain std::array, whereas
    // resourceUnlocked is a CountedFlags that is written through set.
    if (pType < 0 || pType >= RESOURCE_UNLOCKED_LENGTH) {
        logNoFlag(pType, "resource type");
        return;
    }
    AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALL_RESOURCES,
                                                              getNbResourcesUnlocked());
    resourceUnlocked.set(static_cast<std::size_t>(pType), true);
}

void PlayerInfo::UnlockResource(Constants::RESOURCE_TYPES pType)
{
    UnlockResource(static_cast<int>(pType));
}

bool PlayerInfo::IsResourceUnlocked(int pType) const
{
    return flagSet(resourceUnlocked.array(), pType);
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
    AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALL_RESEARCHS,
                                                              getNbResearchUnlocked());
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
    // The flag is resolved before anything is reported, so a type outside the array leaves both
    // the profile and the achievement untouched.
    bool* flag = flagAt(planetTypeUnlocked, static_cast<int>(pType), "planet type");
    if (!flag) {
        return;
    }
    *flag = true;
    // The count is taken after the flag is set: with 7 counted types marked, a new counted one
    // reports 8, and unlocking it again reports 8 once more.
    AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALL_PLANETS_TYPE,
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

void PlayerInfo::UnlockStructure(Constants::STRUCTURE_NAMES pName)
{
    bool* flag = flagAt(structureUnlocked, static_cast<int>(pName), "structure");
    if (!flag) {
        return;
    }
    // The old value has to be read before the flag is set, as afterwards it would be true in every
    // case.
    const bool wasUnlocked = *flag;
    *flag = true;
    if (wasUnlocked) {
        AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALL_STRUCTURES,
                                                                  getNbArtificialStructuresBuild());
    }
}

bool PlayerInfo::IsStructureUnlocked(Constants::STRUCTURE_NAMES pName) const
{
    return flagSet(structureUnlocked, static_cast<int>(pName));
}

int PlayerInfo::getNbResourcesUnlocked() const
{
    return resourceUnlocked.count();
}

// Counts names, unlike getNbArtificialStructuresBuild, which counts rows: a name with three levels
// adds 1 here and 3 there.
int PlayerInfo::getNbStructuresUnlocked() const
{
    return static_cast<int>(std::count(structureUnlocked.begin(), structureUnlocked.end(), true));
}

namespace {

// Every building row of the structure lookups, NATURE left out; each row once per name and level.
template <class Count>
int countBuildingRows(Count pCount)
{
    // Without the lookups the answer is 0, which a caller cannot tell from a table that has no
    // matching row.
    const GoogleSheetDatabase* lookups = GoogleSheetDatabase::Instance;
    if (!lookups) {
        return 0;
    }
    int rows = 0;
    for (const auto& member : Constants::members<Constants::STRUCTURE_TYPES>()) {
        if (member.value == Constants::STRUCTURE_TYPES::NONE || member.value == Constants::STRUCTURE_TYPES::NATURE) {
            continue;
        }
        for (const auto& row : lookups->getStructures(member.value)) {
            rows += pCount(row) ? 1 : 0;
        }
    }
    return rows;
}

}  // namespace

int PlayerInfo::getNbArtificialStructures() const
{
    return countBuildingRows([](const StructureSO::ArtificialStructureStruct&) { return true; });
}

int PlayerInfo::getNbArtificialStructuresBuild() const
{
    return countBuildingRows(
        [this](const StructureSO::ArtificialStructureStruct& pRow) { return IsStructureUnlocked(pRow.structureName); });
}

// Only the first NUMBER_OF_PLANET_MATRICE_TYPE flags count. The array is longer, and a flag set
// past that point can be read back but does not raise this number.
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
    // With 12 stored, a report of 9 leaves 12 and a report of 15 raises it to 15, so reports may
    // arrive repeatedly or out of order.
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

// Const callers get this overload, which stays silent on a scenario outside the table; the getters
// turn its null into 0, -1 or CHICKEN.
const ScenarioVictoryStat* PlayerInfo::scenarioStat(Constants::SCENARIO_NAME pScenario) const
{
    const int index = static_cast<int>(pScenario);
    return index >= 0 && index < SCENARIO_STATS_LENGTH ? &scenarioVictoryStats[static_cast<std::size_t>(index)]
                                                       : nullptr;
}

std::string PlayerInfo::leaderboardId(Constants::SCENARIO_NAME pScenario)
{
    return GameServicesSettings::leaderboardId(pScenario);
}

void PlayerInfo::UpdateHighscore(int pScore, Constants::CIV_TYPES pCivType, Constants::SCENARIO_NAME pScenario)
{
    ScenarioVictoryStat* stat = scenarioStat(pScenario);
    // An equal score passes: it is reported again and its species replaces the stored one.
    if (!stat || pScore < stat->score) {
        return;
    }
    const std::string board = leaderboardId(pScenario);
    if (engine::GameServices* services = engine::GameServices::current(); services && !board.empty()) {
        // The outcome of the report is ignored and the score is stored regardless, so
        // reportHighscores can send it again later.
        services->reportScore(board, pScore, [](bool) {});
    }
    stat->score = pScore;
    stat->civType = pCivType;
}

void PlayerInfo::reportHighscores() const
{
    engine::GameServices* services = engine::GameServices::current();
    if (!services) {
        return;
    }
    // Walks the whole array, including indexes that name no scenario; the empty board name filters
    // those out, along with the unranked modes.
    for (int index = 0; index < SCENARIO_STATS_LENGTH; ++index) {
        const auto scenario = static_cast<Constants::SCENARIO_NAME>(index);
        const std::string board = leaderboardId(scenario);
        if (const int score = scenarioVictoryStats[static_cast<std::size_t>(index)].score;
            score > 0 && !board.empty()) {
            services->reportScore(board, score, [](bool) {});
        }
    }
}

void PlayerInfo::UpdateHighscore(int pScore, int pNbTurn, Constants::CIV_TYPES pCivType,
                                 Constants::SCENARIO_NAME pScenario)
{
    UpdateHighscore(pScore, pCivType, pScenario);
    ScenarioVictoryStat* stat = scenarioStat(pScenario);
    if (!stat) {
        return;
    }
    // A stored count of 0 or less means none yet, so the first one is accepted whatever it is.
    // Score and turns share one civType: with 500 points in 40 turns stored, a win of 450 points
    // in 35 turns keeps the 500, stores 35 and replaces the species.
    if (stat->nbTurn <= 0 || pNbTurn <= stat->nbTurn) {
        stat->nbTurn = pNbTurn;
        stat->civType = pCivType;
    }
    if (pScenario == Constants::SCENARIO_NAME::BUILDER) {
        AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::SCORE, pScore);
    }
}

int PlayerInfo::getScenarioScore(Constants::SCENARIO_NAME pScenario) const
{
    const ScenarioVictoryStat* stat = scenarioStat(pScenario);
    return stat ? stat->score : 0;
}

int PlayerInfo::getScenarioTurn(Constants::SCENARIO_NAME pScenario) const
{
    const ScenarioVictoryStat* stat = scenarioStat(pScenario);
    return stat ? stat->nbTurn : -1;
}

Constants::CIV_TYPES PlayerInfo::getScenarioCivType(Constants::SCENARIO_NAME pScenario) const
{
    const ScenarioVictoryStat* stat = scenarioStat(pScenario);
    return stat ? stat->civType : Constants::CIV_TYPES::CHICKEN;
}

bool PlayerInfo::isScenarioCompleted(Constants::SCENARIO_NAME pScenario) const
{
    const ScenarioVictoryStat* stat = scenarioStat(pScenario);
    if (!stat || stat->score <= 0) {
        return false;
    }
    const auto* hub = ScriptableObjectManager::Instance;
    const auto scenario = hub && hub->scenarioSo ? hub->scenarioSo->getScenario(pScenario) : nullptr;
    // A scenario whose modeType is set is complete with a score alone. Any other needs a turn
    // count too, and so does one whose description cannot be found.
    return (scenario && scenario->modeType) || stat->nbTurn > 0;
}

bool PlayerInfo::isFirstPlayerGame() const
{
    return getScenarioScore(Constants::SCENARIO_NAME::TUTORIAL) <= 0;
}

float PlayerInfo::getProdTimeModifier(Constants::CIV_TYPES pCivType) const
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub && hub->animalsSo ? hub->animalsSo->getAnimalStruct(pCivType).prodTimeModifier : 0.0f;
}

void PlayerInfo::ChangeScreenOrientation(bool pLandscape)
{
    // The flag is stored before Save so that the save sees the new orientation, and saving comes
    // before the scene change. Without a GameManager the scene still loads, but nothing is saved
    // here.
    isLandscapeMode = pLandscape;
    if (GameManager* controller = GameManager::Instance) {
        controller->Save();
    }
    engine::SceneManager::loadScene("TitleScene");
}

std::vector<Constants::CIV_TYPES> PlayerInfo::getListOfCivTypesUnlock() const
{
    std::vector<Constants::CIV_TYPES> species;
    // Casting the counter relies on the species being numbered from 0 without gaps.
    for (int civType = 0; civType < Constants::NUMBER_OF_CIV_TYPE; ++civType) {
        species.push_back(static_cast<Constants::CIV_TYPES>(civType));
    }
    return species;
}

// Starts from the full list and strikes out species, which keeps the order and makes repeated
// removals harmless. With species 0 to 4, a player of 2, a colonised planet holding 0 and 3 and a
// rival of 4, only 1 remains. The result can be empty, and without a running game it is the full
// list.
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
    // Only the rivals of the current solar system are removed; a faction found solely in another
    // system does not affect the list.
    if (const SolarSystem* system = game->CurrentSolarSystem()) {
        for (const auto& faction : system->factions) {
            std::erase(species, faction->civType);
        }
    }
    return species;
}
