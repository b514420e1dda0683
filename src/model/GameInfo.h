#pragma once
// The game in progress: the clock and the day count, the day limit, the player's species, stock, ascension and
// research, the colonised planets and the solar system, the scenario with its score and statistics, and the
// histories drawn by the end-of-game graphs.

#include "data/Constants.h"
#include "data/ResearchSO.h"
#include "data/StructureSO.h"
#include "model/AllResources.h"
#include "model/AscensionPriceTable.h"
#include "model/Resource.h"
#include "model/Scenario.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class NaturalStructure;
class Planet;
class SolarSystem;

class GameInfo {
public:
    enum class GameModeType { TIME_ATTACK = 0, FREE = 1 };

    // initDays of a scenario without a day limit, and of a record made before any game.
    static constexpr int NO_DAY_LIMIT = 9999999;
    static constexpr int DEFAULT_INIT_DAYS = 300;
    static constexpr int ALL_PLANET_DISCOVERED_ASCENSION = 500;
    static constexpr int SCIENCE_UNIT_PER_LEVEL = 500;
    // Research rows offered at each ascension level of a game.
    static constexpr int RESEARCH_ROWS_PER_LEVEL = ResearchSO::OFFERS_PER_LEVEL;

    // A fresh record with no game in progress. Only create() and setInstance() make a record the current one.
    GameInfo();
    ~GameInfo();
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    // The current record, or null. It stops being current when another is kept or it is destroyed.
    static GameInfo* Instance() { return sInstance; }
    // A fresh record kept here as the current one; the one kept before is freed.
    static GameInfo& create();
    // Keeps a record made elsewhere (the save reader's) as the current one; null leaves no current record.
    static void setInstance(std::unique_ptr<GameInfo> pRecord);

    // A new game of that scenario: the record reset, the solar system generated, the research rows chosen.
    void StartNewGame(std::shared_ptr<Scenario> pScenario);

    // Properties with rules: the ascension setter runs the domination check; the scenario and its name agree.
    int AscensionLevel() const { return ascensionLevel; }
    void setAscensionLevel(int pLevel);
    Scenario* CurrentVictoryScenario() const { return currentVictoryScenario.get(); }
    void setCurrentVictoryScenario(std::shared_ptr<Scenario> pScenario);
    Constants::SCENARIO_NAME CurrentScenarioName() const { return currentScenarioName; }
    // Looks the row up in the scenario table.
    void setCurrentScenarioName(Constants::SCENARIO_NAME pName);
    SolarSystem* CurrentSolarSystem() const { return currentSolarSystem.get(); }
    void setCurrentSolarSystem(std::unique_ptr<SolarSystem> pSystem);

    // Planets and the scenario's goals.
    // Nothing for a planet already colonised, so no second event, notice or history point.
    void addAColonizedPlanet(Planet& pPlanet);
    bool isColonized(const Planet& pPlanet) const;
    void AddScore(int pDelta);
    int getScore() const { return score; }
    int getNbAllies() const;
    // True when one colonised planet carries every bit of the tag.
    bool hasTag(Constants::PLANET_TAGS pTag) const;
    int getNumberOfStructures(Constants::STRUCTURE_NAMES pName) const;
    void VictoryReached() { dayObjectiveReached = nbDaysElapsed; }
    bool hasReachedVictory() const { return dayObjectiveReached != -1; }
    bool GameHasStarted() const { return !gameover; }
    void increaseNbOfPinatosaurusKilled();
    // The reward for a planet whose every slot is revealed.
    void DiscoverTheEntirePlanet();

    // Days and time.
    void addAnElapsedDay() { ++nbDaysElapsed; }
    void AddDays(int pDays) { initDays += pDays; }
    int getNbDays() const { return initDays - nbDaysElapsed; }
    // The second within the current day, 0 .. period - 1.
    int getCurrentTurnSecond() const;

    // Histories: one point (day, value) appended at each change.
    void UpdateNbPLanetsHistoric();
    void UpdateCivNbHistoric();
    void UpdateAcentionLevelHistoric();
    void UpdateNbResearchsHistoric();

    // Species pools. A draw from an empty pool gives NONE.
    void initCivTypeAvailableForFaction();
    Constants::CIV_TYPES getRandomAvailableCivTypeForFaction();
    void removeACivTypeAvailableForFaction(Constants::CIV_TYPES pCivType);
    Constants::CIV_TYPES getRandomAvailableCivTypeForCapsule() const;

    // Ascension.
    Resource getAscensionPrice() const;
    bool canBuyAscentionLevel(const AllResources& pStock) const;
    // Pays the price from pStock and rises one level; false, with nothing changed, when the stock is short.
    bool BuyAscensionLevel(AllResources& pStock);
    void UpgradeAscentionLevel();
    static Resource getScienceUnitPerLevel(int pLevel);
    int calculateAscensionLevel(int pXp) const { return xpForLevel.levelFor(pXp); }
    int getMaxXpForLevel(int pLevel) const;
    int getMinXpForLevel(int pLevel) const;

    // Research. Past the end of the price table a research is not buyable and its price is out of reach.
    int getPriceForNextResearch() const;
    bool canBuyNextResearch() const;
    // Pays pPrice science units and grants the row's research; a row of type NONE is refused before anything
    // is paid. True when granted.
    bool AcquiredResearch(const ResearchSO::ResearchStruct& pRow, int pPrice);
    // Grants level 1 without paying, counting or unlocking; NONE does nothing.
    void AcquiredFreeResearch(Constants::RESEARCH_TYPES pType);
    void AcquiredFreeResearch(const ResearchSO::ResearchStruct& pRow) { AcquiredFreeResearch(pRow.researchType); }
    // Raises the stored level to pLevel when it is below, with no history and no other effect.
    void AcquireFreeResearch(Constants::RESEARCH_TYPES pType, int pLevel);
    bool hasAcquiredResearch(Constants::RESEARCH_TYPES pType, int pLevel) const;
    bool hasAcquiredResearch(Constants::RESEARCH_TYPES pType) const;
    std::int16_t getResearchLevel(Constants::RESEARCH_TYPES pType) const;
    bool hasOneOfTheseResearch(const std::vector<Constants::RESEARCH_TYPES>& pTypes) const;
    // The bonus parameter of an acquired research, 0 otherwise.
    float getResearchParam(Constants::RESEARCH_TYPES pType) const;
    // The rows offered in this game, three per level in level order; an index the table no longer has is
    // left out.
    std::vector<ResearchSO::ResearchStruct> getListOfResearchStructOrderByUnlock() const;
    // Null, with a log, when the index or the row it names does not exist.
    const ResearchSO::ResearchStruct* getResearchStructsByUnlockLevel(int pIndex) const;
    bool CanHaveAccessToThisStructure(const StructureSO::ArtificialStructureStruct& pRow) const;
    bool isThisStuctureIsAvailableFromResearch(Constants::STRUCTURE_NAMES pName, int pLevel) const;
    void UpdateProdLevelForCiv();

    // Bonus operations: each rule that a research changes asks here for its adjusted value. Shares are floored,
    // worked out in floats as the research parameters are.
    int getTimeForConstructionWithBonus(int pTime) const;
    std::vector<Resource> getPriceForDestructStructure(const StructureSO::ArtificialStructureStruct& pRow) const;
    std::vector<Resource> getPriceForDestructStructure(const NaturalStructure& pStructure) const;
    int getAscentionWithResearch(int pValue) const;
    int getFoodEatenWithResearch(int pValue) const;
    int getNbslotReveal() const;
    int getCivCostInAscention() const;
    float getCriticalRessourceBonus(float pValue) const;
    int getNbWorkerWithResearchBonus(int pValue) const;
    float getWeaponRange(float pRange) const;
    int getCivResistenceWithResearch(int pValue) const;
    int getDiplomacyBonus() const;
    int getEnergieWithResearchBonus(int pValue) const;
    float getPlanetRangeWithBonus(float pValue) const;
    float getSpeedOnPrefGroundBonus(float pValue) const;
    int getWeaponDamage(int pDamage) const;
    int getTradeBonus(int pQuantity) const;
    int getShieldChargeWithBonus(int pValue) const;
    int getPollutionWithResearchBonus(int pValue) const { return pValue; }

    // Plain fields, in the order the game declares them; the save reader and the title scene store them as
    // they are.
    int nbDaysElapsed = 0;
    int nbResearchAcquired = 0;
    std::vector<engine::Vec2> populationByCycle;
    std::vector<engine::Vec2> ascentionLevelByCycle;
    std::vector<engine::Vec2> nbPlanetByCycle;
    std::vector<engine::Vec2> nbResearchByCycle;
    const AscensionPriceTable xpForLevel;
    int initDays = DEFAULT_INIT_DAYS;
    // Level per research type, 0 = not acquired; a loaded record takes the lengths of the save.
    std::vector<std::int16_t> researchAcquired;
    std::vector<float> researchParamOne;
    AllResources allResources;
    // Goods taken out of the stock into a gauge that has not spent them yet (a ship's fuel while it loads): still
    // the player's, so a save counts them as the stock's.
    std::vector<Resource> heldOutOfStock;
    std::uint32_t time = 0;
    GameModeType gameMode = GameModeType::FREE;
    std::vector<Planet*> colonizedPlanets;
    std::vector<Constants::CIV_TYPES> listOfCivTypesAvailableForFaction;
    int nbCiv = 0;
    int starshipSlotIndex = 0;
    int score = 0;
    Constants::CIV_TYPES playerFaction = static_cast<Constants::CIV_TYPES>(0);
    bool gameover = true;
    int dayObjectiveReached = -1;
    int bestScoreOfThisGame = 0;
    // Indexes into the research table of the rows offered in this game.
    std::vector<int> researchLevelForThisGame;
    int pinatosaurusKilled = 0;

    // Tunable: the most points a history holds; reached, it keeps every other point.
    static constexpr std::size_t HISTORY_POINTS_MAX = 512;

private:
    // A point (today, value) on a history: today's earlier point gives way to it, and a full history is thinned
    // to every other point first.
    void appendHistory(std::vector<engine::Vec2>& pHistory, float pValue) const;
    // pType's entry of the research arrays, or null for NONE and types beyond them.
    const std::int16_t* researchLevelEntry(Constants::RESEARCH_TYPES pType) const;

    int ascensionLevel = 1;
    std::unique_ptr<SolarSystem> currentSolarSystem;
    std::shared_ptr<Scenario> currentVictoryScenario;
    Constants::SCENARIO_NAME currentScenarioName = Constants::SCENARIO_NAME::TUTORIAL;

    static inline GameInfo* sInstance = nullptr;
};
