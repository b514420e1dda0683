/*
 * Runs the rules and bookkeeping of the game in progress: one owned record is current at a time,
 * and the rest of the program reaches it through a bare pointer kept in step with the owner.
 * Starting a game resets counters and research, generates a solar system and draws the research
 * rows on offer. Later calls change a value first, then record history, post a notice if the
 * scenario has that goal, and run the victory check. Granting a research stores its level and its
 * parameter in two parallel arrays, and the bonus methods read only the parameter, so an
 * unacquired research, at 0, leaves their input unchanged.
 */
#include "model/GameInfo.h"

#include "data/ListExtension.h"
#include "data/NumberCast.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/ScenarioManager.h"
#include "model/AchievementManager.h"
#include "model/DelegatesAndEvents.h"
#include "model/EventManager.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "ports/PlanetScenePort.h"
#include "ports/ScreensPort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The one record the game keeps alive, and the only one that can be current.
std::unique_ptr<GameInfo>& ownedRecord()
{
    // Built at the first call, so it can be used whatever the order in which other statics are
    // initialised. It owns the record; sInstance is only a plain pointer to the same object.
    static std::unique_ptr<GameInfo> record;
    return record;
}

const std::vector<ResearchSO::ResearchStruct>* researchRows()
{
    // Looked up at each call, so a table that appears later is picked up. The pointer returned
    // leads into the table itself and owns nothing.
    const auto* hub = ScriptableObjectManager::Instance;
    return hub && hub->researchSo ? &hub->researchSo->listOfResearchStruct : nullptr;
}

// A float worked out from ints, brought back within an int (NaN as 0).
int toInt(double pValue)
{
    // A double holds every int exactly, so callers can add or subtract first and come back within
    // range only at the end, with no int overflow on the way.
    return NumberCast::truncate(pValue);
}

// floor(v x p) in floats, as the research parameters are kept.
double flooredShare(double pValue, float pParam)
{
    // For 10 and 0.25 the product is 2.5 and the share 2. The floor goes downwards, not towards
    // zero: -10 and 0.25 give -3.
    return std::floor(static_cast<float>(pValue) * pParam);
}

int plusFlooredShare(int pValue, float pParam)
{
    // With 10 and 0.25: 10 + 2 = 12. A small value may gain nothing: 3 and 0.25 give 3 + 0.
    return toInt(static_cast<double>(pValue) + flooredShare(pValue, pParam));
}

int minusFlooredShare(int pValue, float pParam)
{
    // With 10 and 0.25: 10 - 2 = 8. As the share is rounded down, the reduction is never larger
    // than the exact one.
    return toInt(static_cast<double>(pValue) - flooredShare(pValue, pParam));
}

// The refund of a price: the floored share of each entry, entries worth nothing left out.
std::vector<Resource> refund(const std::vector<Resource>& pPrice, float pParam)
{
    std::vector<Resource> result;
    for (const auto& entry : pPrice) {
        // A price of 3 at 0.25 gives 0.75, floored to 0, so that entry is left out. At parameter
        // 0, without the research, the whole refund is an empty list.
        const int quantity = toInt(flooredShare(entry.Quantity(), pParam));
        if (quantity > 0) {
            result.emplace_back(entry.PrimaryType(), quantity);
        }
    }
    return result;
}

// A goal's notice, posted only when the scenario has that victory option.
void postGoalNotice(const GameInfo& pGame, Constants::VICTORY_OPTION pOption, EventManager::EVENT_TYPE pEventType)
{
    // Without a scenario there is no goal to report, so nothing is posted.
    const Scenario* scenario = pGame.CurrentVictoryScenario();
    if (scenario && scenario->hasVictoryOption(pOption)) {
        EventManager::AddEvent(pEventType, nullptr, pGame.playerFaction, true);
    }
}

}  // namespace

GameInfo::GameInfo()
    : researchAcquired(Constants::NUMBER_OF_RESEARCH_TYPES, 0),
      researchParamOne(Constants::NUMBER_OF_RESEARCH_TYPES, 0.0f)
{
    // The species pool is full from the start, so a record that never went through StartNewGame()
    // can still be drawn from.
    initCivTypeAvailableForFaction();
}

GameInfo::~GameInfo()
{
    // A record built but not current, or already replaced, must leave the pointer alone when it is
    // destroyed.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

GameInfo& GameInfo::create()
{
    // The new record is built in full before the old one is freed. The reference returned holds
    // until the next create() or setInstance().
    setInstance(std::make_unique<GameInfo>());
    return *sInstance;
}

void GameInfo::setInstance(std::unique_ptr<GameInfo> pRecord)
{
    // Taken before the move below, which leaves pRecord empty.
    GameInfo* record = pRecord.get();
    // The old record goes first, so that its destructor cannot clear the new one.
    ownedRecord().reset();
    ownedRecord() = std::move(pRecord);
    // Set last. While the old record's members are being destroyed Instance() is null, so code run
    // from there must not count on a current record.
    sInstance = record;
}

void GameInfo::StartNewGame(std::shared_ptr<Scenario> pScenario)
{
    // The planet list holds bare pointers, so it is emptied before the old solar system is
    // replaced further down.
    initCivTypeAvailableForFaction();
    colonizedPlanets.clear();
    allResources = AllResources();
    setCurrentVictoryScenario(std::move(pScenario));

    // Made current before Create() runs, so code called during the generation can already find it
    // through CurrentSolarSystem(). The counters are set only afterwards, so a value written to
    // them during the generation does not last.
    setCurrentSolarSystem(std::make_unique<SolarSystem>());
    currentSolarSystem->Create();

    const Scenario* scenario = CurrentVictoryScenario();
    nbDaysElapsed = 0;
    // Written straight to the field, not through setAscensionLevel(), so that no domination check
    // runs on a game still being set up.
    ascensionLevel = scenario ? scenario->startingCivilisationLevel : 1;
    nbResearchAcquired = 0;
    nbCiv = 0;
    gameover = false;
    // -1 stands for "not reached", since 0 is a valid day for a victory.
    dayObjectiveReached = -1;

    // No scenario at all counts as a scenario without a day limit. initDays and gameMode are set
    // together in both branches and must stay in agreement.
    if (!scenario || !scenario->hasDayLimit()) {
        initDays = NO_DAY_LIMIT;
        gameMode = GameModeType::FREE;
    } else {
        initDays = scenario->cycle;
        gameMode = GameModeType::TIME_ATTACK;
    }

    // Filled in place, so both arrays keep their lengths; researchLevelEntry() relies on an index
    // being valid in both.
    std::fill(researchAcquired.begin(), researchAcquired.end(), std::int16_t{0});
    std::fill(researchParamOne.begin(), researchParamOne.end(), 0.0f);

    // A row not chosen at its own level stays a candidate for every later level.
    researchLevelForThisGame.clear();
    if (const auto* rows = researchRows()) {
        // Each level from 2 up draws its rows from those unlocked at or below it and not yet
        // chosen, so no row is offered twice. With three rows a level, level 2 takes places 0 to 2
        // and level 3 places 3 to 5.
        for (int level = 2; level <= Constants::ASCENCION_LEVEL_MAX; ++level) {
            std::vector<int> candidates;
            for (int index = 0; index < static_cast<int>(rows->size()); ++index) {
                if ((*rows)[static_cast<std::size_t>(index)].ascentionUnlock <= level &&
                    std::find(researchLevelForThisGame.begin(), researchLevelForThisGame.end(), index) ==
                        researchLevelForThisGame.end()) {
                    candidates.push_back(index);
                }
            }
            // Shuffling and then taking the first entries is a random draw without repeats.
            ListExtension::Shuffle(candidates);
            // All or nothing: a level with too few candidates adds no row, and the rows of the
            // next levels then move up to its places.
            if (static_cast<int>(candidates.size()) >= RESEARCH_ROWS_PER_LEVEL) {
                researchLevelForThisGame.insert(researchLevelForThisGame.end(), candidates.begin(),
                                                candidates.begin() + RESEARCH_ROWS_PER_LEVEL);
            }
        }
    } else {
        engine::Log::error("No research table: this game offers no research");
    }

    // The graph starts at 1 whatever the starting level.
    ascentionLevelByCycle.push_back({0.0f, 1.0f});
}

void GameInfo::setAscensionLevel(int pLevel)
{
    // Stored before the check, so that whatever reads the level during it sees the new one.
    ascensionLevel = pLevel;
    ScenarioManager::checkDomination();
}

void GameInfo::setCurrentVictoryScenario(std::shared_ptr<Scenario> pScenario)
{
    currentVictoryScenario = std::move(pScenario);
    // A null scenario leaves the last name as it was, since there is no other name to take.
    if (currentVictoryScenario) {
        currentScenarioName = currentVictoryScenario->name;
    }
}

void GameInfo::setCurrentScenarioName(Constants::SCENARIO_NAME pName)
{
    // The name is kept even when no scenario can be found for it. Without a table the scenario is
    // cleared, so that an old one does not stay under the new name.
    currentScenarioName = pName;
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->scenarioSo) {
        engine::Log::error("No scenario table to find " + std::string(Constants::toName(pName)) + " in");
        currentVictoryScenario.reset();
        return;
    }
    currentVictoryScenario = hub->scenarioSo->getScenario(pName);
}

void GameInfo::setCurrentSolarSystem(std::unique_ptr<SolarSystem> pSystem)
{
    currentSolarSystem = std::move(pSystem);
}

void GameInfo::addAColonizedPlanet(Planet& pPlanet)
{
    if (pPlanet.isColonized) {
        return;
    }
    PlayerInfo::Instance().UnlockPlanetType(pPlanet.miniPlanetGraphType);
    // Called while the planet is neither listed nor flagged, so code run from here still sees
    // isColonized false and a count without this planet.
    DelegatesAndEvents::PlanetColonized(pPlanet);
    colonizedPlanets.push_back(&pPlanet);
    pPlanet.isColonized = true;
    // Must follow the push_back: the point records the size of the list, this planet included.
    UpdateNbPLanetsHistoric();
    // The first planet is colonised on the title scene, before any notice log exists.
    const Scenario* scenario = CurrentVictoryScenario();
    if (EventManager::Instance && scenario && scenario->hasVictoryOption(Constants::VICTORY_OPTION::COLONIZER)) {
        EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_NEW_PLANET_COLONIZE, &pPlanet, playerFaction, true);
    }
    ScenarioManager::checkColonization();
    // The planet the player starts on does not earn the achievement.
    if (!pPlanet.isFirstPlanet) {
        AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::COLONIZE_ONE_PLANET, 1);
    }
}

bool GameInfo::isColonized(const Planet& pPlanet) const
{
    return pPlanet.isColonized;
}

void GameInfo::AddScore(int pDelta)
{
    // Added in double, so a large score plus a large delta cannot overflow before it is brought
    // back within an int.
    score = toInt(static_cast<double>(score) + pDelta);
    // Only a new best of this game is passed on to the player's record. A negative delta lowers
    // the score but not the best, while the notice below is asked for in both cases.
    if (score > bestScoreOfThisGame) {
        bestScoreOfThisGame = score;
        PlayerInfo::Instance().UpdateHighscore(score, playerFaction, currentScenarioName);
    }
    postGoalNotice(*this, Constants::VICTORY_OPTION::SCORE, EventManager::EVENT_TYPE::EVENT_SCORE);
}

int GameInfo::getNbAllies() const
{
    if (!currentSolarSystem) {
        return 0;
    }
    return static_cast<int>(std::count_if(
        currentSolarSystem->factions.begin(), currentSolarSystem->factions.end(),
        [](const auto& pFaction) { return pFaction && pFaction->getRelationship() == Faction::RELATIONSHIP::ALLY; }));
}

bool GameInfo::hasTag(Constants::PLANET_TAGS pTag) const
{
    return std::any_of(colonizedPlanets.begin(), colonizedPlanets.end(),
                       [pTag](const Planet* pPlanet) { return pPlanet->hasTag(pTag); });
}

int GameInfo::getNumberOfStructures(Constants::STRUCTURE_NAMES pName) const
{
    int count = 0;
    for (const Planet* planet : colonizedPlanets) {
        count += planet->getNumberOfStructure(pName);
    }
    return count;
}

void GameInfo::increaseNbOfPinatosaurusKilled()
{
    ++pinatosaurusKilled;
    postGoalNotice(*this, Constants::VICTORY_OPTION::PINATOSAURUS, EventManager::EVENT_TYPE::EVENT_PINATOSAURUS);
    ScenarioManager::checkPinatosaurusKilled();
}

void GameInfo::DiscoverTheEntirePlanet()
{
    // The notice is attached to the first colonised planet, or to none when the list is empty.
    const Planet* first = colonizedPlanets.empty() ? nullptr : colonizedPlanets.front();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_ALL_PLANET_DISCOVERED, first, nullptr, playerFaction, true,
                           {""});
    allResources.addResource(Resource(Constants::RESOURCE_TYPES::ASCENSION, ALL_PLANET_DISCOVERED_ASCENSION));
}

int GameInfo::getCurrentTurnSecond() const
{
    // At least 1, because fmod by 0 gives NaN. With time at 1234 and a period of 60: 123.4 leaves
    // 3.4, so the result is 3.
    const int period = std::max(1, tunableConstants().PLANET_DEFAULT_TIME_PERIOD);
    return NumberCast::truncate(std::fmod(static_cast<float>(time) / 10.0f, static_cast<float>(period)));
}

void GameInfo::appendHistory(std::vector<engine::Vec2>& pHistory, float pValue) const
{
    const auto today = static_cast<float>(nbDaysElapsed);
    // Comparing floats exactly is sound here: both sides come from the same conversion of an int
    // day.
    if (!pHistory.empty() && pHistory.back().x == today) {
        pHistory.back().y = pValue;
        return;
    }
    // At 512 points the even places 0 to 510 are kept, which makes 256, and today's point is the
    // 257th. The first point survives every thinning, so the graph keeps its start.
    if (pHistory.size() >= HISTORY_POINTS_MAX) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < pHistory.size(); index += 2) {
            // Thinned in place: kept never runs ahead of index, so no entry is overwritten before
            // it has been read.
            pHistory[kept++] = pHistory[index];
        }
        pHistory.resize(kept);
    }
    pHistory.push_back({today, pValue});
}

void GameInfo::UpdateNbPLanetsHistoric()
{
    appendHistory(nbPlanetByCycle, static_cast<float>(colonizedPlanets.size()));
}

void GameInfo::UpdateCivNbHistoric()
{
    appendHistory(populationByCycle, static_cast<float>(nbCiv));
}

void GameInfo::UpdateAcentionLevelHistoric()
{
    appendHistory(ascentionLevelByCycle, static_cast<float>(ascensionLevel));
}

void GameInfo::UpdateNbResearchsHistoric()
{
    appendHistory(nbResearchByCycle, static_cast<float>(nbResearchAcquired));
}

void GameInfo::initCivTypeAvailableForFaction()
{
    listOfCivTypesAvailableForFaction.clear();
    // Needs the species values to run from 0 to NUMBER_OF_CIV_TYPE - 1 without a gap.
    for (int civType = 0; civType < Constants::NUMBER_OF_CIV_TYPE; ++civType) {
        listOfCivTypesAvailableForFaction.push_back(static_cast<Constants::CIV_TYPES>(civType));
    }
}

Constants::CIV_TYPES GameInfo::getRandomAvailableCivTypeForFaction()
{
    if (listOfCivTypesAvailableForFaction.empty()) {
        return Constants::CIV_TYPES::NONE;
    }
    ListExtension::Shuffle(listOfCivTypesAvailableForFaction);
    const Constants::CIV_TYPES drawn = listOfCivTypesAvailableForFaction.front();
    // The species drawn leaves the pool, so no two draws give the same one until the pool is
    // filled again.
    listOfCivTypesAvailableForFaction.erase(listOfCivTypesAvailableForFaction.begin());
    return drawn;
}

void GameInfo::removeACivTypeAvailableForFaction(Constants::CIV_TYPES pCivType)
{
    // A species already gone from the pool is no error; nothing happens.
    std::erase(listOfCivTypesAvailableForFaction, pCivType);
}

Constants::CIV_TYPES GameInfo::getRandomAvailableCivTypeForCapsule() const
{
    // Only this local list is shuffled and nothing is taken out of it, so unlike the faction draw
    // the same species can come up again.
    std::vector<Constants::CIV_TYPES> species = PlayerInfo::Instance().getListOfCivTypesForCapsules();
    if (species.empty()) {
        return Constants::CIV_TYPES::NONE;
    }
    ListExtension::Shuffle(species);
    return species.front();
}

// Leaving level L costs entry L - 1 of the table: level 3 pays entry 2, the figure
// getMaxXpForLevel(3) gives.
Resource GameInfo::getAscensionPrice() const
{
    // A damaged level below 1 still pays the first price, never nothing.
    return Resource(Constants::RESOURCE_TYPES::ASCENSION, xpForLevel.priceAt(std::max(ascensionLevel, 1) - 1));
}

bool GameInfo::canBuyAscentionLevel(const AllResources& pStock) const
{
    return pStock.HaveEnoughResourcesFor(getAscensionPrice());
}

bool GameInfo::BuyAscensionLevel(AllResources& pStock)
{
    if (!pStock.buyWithPrimaryResource(getAscensionPrice())) {
        return false;
    }
    // The price came out of pStock, but the science units of the new level go to this record's own
    // stock, even when the two differ.
    UpgradeAscentionLevel();
    return true;
}

void GameInfo::UpgradeAscentionLevel()
{
    setAscensionLevel(ascensionLevel + 1);
    // ascensionLevel is already the new level here, as the setter has run.
    allResources.addResource(getScienceUnitPerLevel(ascensionLevel));
    if (ScreensPort* screens = ScreensPort::current()) {
        screens->setDisplayNewLevel(true);
    }
    postGoalNotice(*this, Constants::VICTORY_OPTION::DOMINATION, EventManager::EVENT_TYPE::EVENT_DOMINATION);
    UpdateAcentionLevelHistoric();
}

Resource GameInfo::getScienceUnitPerLevel(int)
{
    return Resource(Constants::RESOURCE_TYPES::SCIENCE_UNIT, SCIENCE_UNIT_PER_LEVEL);
}

int GameInfo::getMaxXpForLevel(int pLevel) const
{
    // Level 3 spans entry 1 to entry 2, and level 1 spans 0 to entry 0. A level's upper bound is
    // the next level's lower one.
    return pLevel < 1 ? 0 : xpForLevel.priceAt(pLevel - 1);
}

int GameInfo::getMinXpForLevel(int pLevel) const
{
    return pLevel < 2 ? 0 : xpForLevel.priceAt(pLevel - 2);
}

int GameInfo::getPriceForNextResearch() const
{
    // Tested before the table is read, as the count of researches can pass its last entry.
    if (nbResearchAcquired < 0 || nbResearchAcquired >= AscensionPriceTable::SIZE) {
        return AscensionPriceTable::toPrice(std::numeric_limits<std::int64_t>::max());
    }
    const std::int64_t price = xpForLevel.at(nbResearchAcquired);
    // An entry beyond 32 bits stays out of reach whatever the discount: its research can never be paid.
    if (price > std::numeric_limits<int>::max()) {
        return AscensionPriceTable::toPrice(price);
    }
    // With a price of 1000 and a parameter of 0.25 the discount is 250 and the price 750. The
    // subtraction is done in 64 bits.
    const double discount =
        flooredShare(static_cast<double>(price), getResearchParam(Constants::RESEARCH_TYPES::FONDAMENTAL_RESEARCH));
    return AscensionPriceTable::toPrice(price - NumberCast::truncate<std::int64_t>(discount));
}

bool GameInfo::canBuyNextResearch() const
{
    // Repeated here so that the answer past the table is a plain no, however large the stock, and
    // does not rest on comparing it with the out-of-reach price.
    if (nbResearchAcquired < 0 || nbResearchAcquired >= AscensionPriceTable::SIZE) {
        return false;
    }
    return allResources.getResourceQuantity(Constants::RESOURCE_TYPES::SCIENCE_UNIT) >= getPriceForNextResearch();
}

bool GameInfo::AcquiredResearch(const ResearchSO::ResearchStruct& pRow, int pPrice)
{
    const Constants::RESEARCH_TYPES type = pRow.researchType;
    if (!researchLevelEntry(type)) {
        engine::Log::error("A research row of type " + std::string(Constants::toName(type)) +
                           " cannot be bought; nothing was paid");
        return false;
    }
    // The stock is not tested here and the result of the spending is not read: ask
    // canBuyNextResearch() beforehand.
    allResources.getAndSpendResource(Resource(Constants::RESOURCE_TYPES::SCIENCE_UNIT, pPrice));
    // Comes before the refreshes below, so that they find the new level and parameter in place.
    AcquiredFreeResearch(type);
    PlayerInfo::Instance().UnlockResearch(type);
    if (type == Constants::RESEARCH_TYPES::EXPLORATION) {
        for (Planet* planet : colonizedPlanets) {
            planet->CheckDiscoverAllSlots();
        }
    } else if (type == Constants::RESEARCH_TYPES::TRANSANIMALII) {
        UpdateProdLevelForCiv();
    }
    // Moves getPriceForNextResearch() on to the next entry, and comes before the goal check so
    // that this research counts towards it.
    ++nbResearchAcquired;
    postGoalNotice(*this, Constants::VICTORY_OPTION::NB_RESEARCH, EventManager::EVENT_TYPE::EVENT_RESEARCH_ADDED);
    ScenarioManager::checkNbResearch();
    return true;
}

void GameInfo::AcquiredFreeResearch(Constants::RESEARCH_TYPES pType)
{
    if (!researchLevelEntry(pType)) {
        return;
    }
    const auto index = static_cast<std::size_t>(pType);
    researchAcquired[index] = 1;
    const auto* hub = ScriptableObjectManager::Instance;
    // Kept beside the level so that the bonus methods need no table. Without a table the research
    // is held but its parameter is 0, so it brings no bonus.
    researchParamOne[index] = hub && hub->researchSo ? hub->researchSo->getParamOne(pType, 1) : 0.0f;
    // The point carries the count before this purchase is counted.
    UpdateNbResearchsHistoric();
    // Production times are refreshed only once the parameter is stored. Being in this method, the
    // refresh also happens for a research granted free.
    if (pType == Constants::RESEARCH_TYPES::SURVIVAL) {
        for (Planet* planet : colonizedPlanets) {
            planet->UpdateAllProductionTime();
        }
    }
}

void GameInfo::AcquireFreeResearch(Constants::RESEARCH_TYPES pType, int pLevel)
{
    if (!researchLevelEntry(pType)) {
        return;
    }
    const auto index = static_cast<std::size_t>(pType);
    // Never lowers a level: a request for 1 on a research at 2 changes nothing.
    if (researchAcquired[index] < pLevel) {
        researchAcquired[index] =
            static_cast<std::int16_t>(std::min<int>(pLevel, std::numeric_limits<std::int16_t>::max()));
        const auto* hub = ScriptableObjectManager::Instance;
        researchParamOne[index] = hub && hub->researchSo ? hub->researchSo->getParamOne(pType, pLevel) : 0.0f;
    }
}

const std::int16_t* GameInfo::researchLevelEntry(Constants::RESEARCH_TYPES pType) const
{
    const auto index = static_cast<std::size_t>(pType);
    // A negative type becomes a huge index and fails the bounds. Both arrays are checked because a
    // loaded record takes its lengths from the save, and callers index either one on the strength
    // of this answer.
    if (pType == Constants::RESEARCH_TYPES::NONE || index >= researchAcquired.size() ||
        index >= researchParamOne.size()) {
        return nullptr;
    }
    return &researchAcquired[index];
}

bool GameInfo::hasAcquiredResearch(Constants::RESEARCH_TYPES pType, int pLevel) const
{
    // Level 0 is met by every type, even NONE, whose level reads as 0.
    return getResearchLevel(pType) >= pLevel;
}

bool GameInfo::hasAcquiredResearch(Constants::RESEARCH_TYPES pType) const
{
    return getResearchLevel(pType) > 0;
}

std::int16_t GameInfo::getResearchLevel(Constants::RESEARCH_TYPES pType) const
{
    const std::int16_t* level = researchLevelEntry(pType);
    return level ? *level : std::int16_t{0};
}

bool GameInfo::hasOneOfTheseResearch(const std::vector<Constants::RESEARCH_TYPES>& pTypes) const
{
    // An empty list gives false.
    return std::any_of(pTypes.begin(), pTypes.end(),
                       [this](Constants::RESEARCH_TYPES pType) { return hasAcquiredResearch(pType, 1); });
}

float GameInfo::getResearchParam(Constants::RESEARCH_TYPES pType) const
{
    return researchLevelEntry(pType) ? researchParamOne[static_cast<std::size_t>(pType)] : 0.0f;
}

std::vector<ResearchSO::ResearchStruct> GameInfo::getListOfResearchStructOrderByUnlock() const
{
    std::vector<ResearchSO::ResearchStruct> rows;
    for (int index = 0; index < static_cast<int>(researchLevelForThisGame.size()); ++index) {
        if (const auto* row = getResearchStructsByUnlockLevel(index)) {
            rows.push_back(*row);
        }
    }
    return rows;
}

const ResearchSO::ResearchStruct* GameInfo::getResearchStructsByUnlockLevel(int pIndex) const
{
    if (pIndex < 0 || pIndex >= static_cast<int>(researchLevelForThisGame.size())) {
        engine::Log::error("This game offers no research at place " + std::to_string(pIndex));
        return nullptr;
    }
    const int row = researchLevelForThisGame[static_cast<std::size_t>(pIndex)];
    const auto* rows = researchRows();
    // The index may come from a save, so it is checked against the table as it is now. The pointer
    // returned below leads into that table and is good only while its rows stay in place.
    if (!rows || row < 0 || row >= static_cast<int>(rows->size())) {
        engine::Log::error("The research table has no row " + std::to_string(row) + " for place " +
                           std::to_string(pIndex) + " of this game");
        return nullptr;
    }
    return &(*rows)[static_cast<std::size_t>(row)];
}

bool GameInfo::CanHaveAccessToThisStructure(const StructureSO::ArtificialStructureStruct& pRow) const
{
    // Tested first, so neither level, research nor the debug switch opens a structure that needs
    // an atmosphere while an airless planet is shown. With no planet in view the rule does not
    // apply.
    if (const PlanetScenePort* scene = PlanetScenePort::current(); scene && scene->hasPlanetView()) {
        const Planet* shown = scene->planet();
        if (shown && !shown->hasAtmosphere() && pRow.atmosphereMandatory) {
            return false;
        }
    }
    if (ascensionLevel >= pRow.unlock && isThisStuctureIsAvailableFromResearch(pRow.structureName, pRow.level)) {
        return true;
    }
    return Constants::DEBUG_ALL_STRUCTURES_UNLOCK;
}

bool GameInfo::isThisStuctureIsAvailableFromResearch(Constants::STRUCTURE_NAMES pName, int) const
{
    const auto* rows = researchRows();
    if (!rows) {
        // Without a table no research can hold a structure back; only the ascension level still
        // does.
        return true;
    }
    for (const auto& row : *rows) {
        if (row.structureName == pName) {
            // The first row naming the structure decides. A structure that no row names needs no
            // research.
            return hasAcquiredResearch(row.researchType);
        }
    }
    return true;
}

void GameInfo::UpdateProdLevelForCiv()
{
    if (!GameManager::Instance) {
        return;
    }
    for (Planet* planet : colonizedPlanets) {
        for (const auto& slot : planet->slots) {
            if (slot->hasStructure()) {
                slot->structure->UpdateCivDataModifier(true);
            }
        }
    }
}

int GameInfo::getTimeForConstructionWithBonus(int pTime) const
{
    // A time of 100 at 0.25 becomes 75.
    return minusFlooredShare(pTime, getResearchParam(Constants::RESEARCH_TYPES::CONSTRUCTION));
}

std::vector<Resource> GameInfo::getPriceForDestructStructure(const StructureSO::ArtificialStructureStruct& pRow) const
{
    return refund(pRow.listOfResourcesPrices, getResearchParam(Constants::RESEARCH_TYPES::RECYCLING));
}

std::vector<Resource> GameInfo::getPriceForDestructStructure(const NaturalStructure& pStructure) const
{
    return refund(pStructure.listOfExternalResources, getResearchParam(Constants::RESEARCH_TYPES::TERRAFORMATIONI));
}

int GameInfo::getAscentionWithResearch(int pValue) const
{
    return plusFlooredShare(pValue, getResearchParam(Constants::RESEARCH_TYPES::EVOLUTION));
}

int GameInfo::getFoodEatenWithResearch(int pValue) const
{
    return minusFlooredShare(pValue, getResearchParam(Constants::RESEARCH_TYPES::RATIONING));
}

int GameInfo::getNbslotReveal() const
{
    // The parameter is a number of slots, not a share: 2 gives 5 slots, and without the research 3
    // remain.
    return toInt(std::trunc(getResearchParam(Constants::RESEARCH_TYPES::EXPLORATION))) + 3;
}

int GameInfo::getCivCostInAscention() const
{
    const int price = tunableConstants().CIV_ASCENTION_PRICE;
    return minusFlooredShare(price, getResearchParam(Constants::RESEARCH_TYPES::CULTURE));
}

float GameInfo::getCriticalRessourceBonus(float pValue) const
{
    // Floors only the bonus, so a fraction in the value stays: 10.5 at 0.5 gives 5 + 10.5 = 15.5.
    return std::floor(getResearchParam(Constants::RESEARCH_TYPES::TRANSANIMALI) * pValue) + pValue;
}

int GameInfo::getNbWorkerWithResearchBonus(int pValue) const
{
    return plusFlooredShare(pValue, getResearchParam(Constants::RESEARCH_TYPES::POPULATION));
}

float GameInfo::getWeaponRange(float pRange) const
{
    return std::floor(getResearchParam(Constants::RESEARCH_TYPES::WEAPON_RANGE) * pRange) + pRange;
}

int GameInfo::getCivResistenceWithResearch(int pValue) const
{
    // A flat amount cut to a whole number, not a share: 10 with a parameter of 2.5 gives 12.
    return toInt(static_cast<double>(pValue) + std::trunc(getResearchParam(Constants::RESEARCH_TYPES::RESISTANCE)));
}

int GameInfo::getDiplomacyBonus() const
{
    return toInt(std::trunc(getResearchParam(Constants::RESEARCH_TYPES::DIPLOMACY)));
}

int GameInfo::getEnergieWithResearchBonus(int pValue) const
{
    return plusFlooredShare(pValue, getResearchParam(Constants::RESEARCH_TYPES::ENERGY));
}

float GameInfo::getPlanetRangeWithBonus(float pValue) const
{
    // Added as it is, with no floor, so a fractional parameter counts in full.
    return pValue + getResearchParam(Constants::RESEARCH_TYPES::ASTRONOMY);
}

float GameInfo::getSpeedOnPrefGroundBonus(float pValue) const
{
    // Depends on the research whose purchase makes AcquiredResearch() call
    // UpdateProdLevelForCiv().
    return pValue + getResearchParam(Constants::RESEARCH_TYPES::TRANSANIMALII);
}

int GameInfo::getWeaponDamage(int pDamage) const
{
    return plusFlooredShare(pDamage, getResearchParam(Constants::RESEARCH_TYPES::WEAPON_DAMAGE));
}

int GameInfo::getTradeBonus(int pQuantity) const
{
    return plusFlooredShare(pQuantity, getResearchParam(Constants::RESEARCH_TYPES::COMMERCE));
}

int GameInfo::getShieldChargeWithBonus(int pValue) const
{
    return plusFlooredShare(pValue, getResearchParam(Constants::RESEARCH_TYPES::SHIELD_CHARGE));
}
