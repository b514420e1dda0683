#pragma once
// The controller of the game in progress: the clock's tick, the production schedule that fires each structure at
// its due tick, the construction count-down, the day update, the first planet of a new game, the saving triggers
// and the end of the game. The newest instance wins across scene loads.

#include "data/Constants.h"
#include "game/ProductionSchedule.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/render/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SaveFile;
class SaveStorage;
}  // namespace engine

class Faction;
class GameInfo;
class Planet;
class Resource;
class Slot;
class SolarSystem;
class StarshipStructure;
class Structure;

class GameManager : public engine::NewestInstanceWins<GameManager> {
public:
    enum class GAME_STATE { PAUSE = 0, PLAY = 1, FAST_FORWARD = 2, MENU = 3, GAMEOVER = 4 };

    // A building under construction takes one hit per assigned civ this often.
    static constexpr std::uint32_t CONSTRUCTION_HIT_PERIOD = 40;
    // Above this time scale the burst of resource blocks is left out: it could not be followed.
    static constexpr float RESOURCE_BURST_MAX_TIME_SCALE = 1.3f;

    GameManager();
    ~GameManager() override;

    // The clock.
    // One tick: only while a game exists, the state is PLAY or FAST_FORWARD and neither a popup nor the
    // encyclopedia is open.
    void AddTime();
    // The production due so far, then at most one new day.
    void CheckUpdate();
    // Every bucket from lastTimeProd up to, not including, the current tick.
    void UpdateProduction();
    // The game's tick count, 0 without a game record.
    static std::uint32_t getGameTime();

    // The production schedule. A structure due at a tick stands in that tick's bucket only.
    // (Re)schedules pStructure one production period (or one construction hit) after pCurrentProdTime; a
    // period of 0 never enters the schedule.
    void UpdateStructureByTime(Structure& pStructure, std::uint32_t pCurrentProdTime);
    // Schedules it from its last production when it is still its slot's structure and civs sit on the slot.
    void AddStructureForProduction(Structure& pStructure);
    void RemoveStructureForProduction(const Structure& pStructure);
    bool RemoveStructureForProductionAt(const Structure& pStructure, std::uint32_t pIndex);
    // One production of the structure into the player's stock, shown when its planet is on screen.
    void ProductFromStructure(Structure& pStructure, Planet* pPlanet, int pQuantity,
                              std::vector<Resource>& listOfResource);
    // Refreshes the view of the structure's slot when its planet is on screen.
    void updateStructureView(const Structure& pStructure);
    const ProductionSchedule& DictionnaryOfStructuresByProductionTime() const
    {
        return dictionnaryOfStructuresByProductionTime;
    }
    int PeriodTime() const { return periodTime; }
    std::uint32_t LastTimeProd() const { return lastTimeProd; }
    // A view of the current game's colonised planets, valid until the list or the record changes; empty
    // without a game.
    static std::span<Planet* const> ColonizedPlanets();
    // The debug listing: "time T nb : B", then a line per bucket with its structures' names.
    std::string printDictionnaryOfStructuresByProductionTime(std::uint32_t pCurrentTimeProd) const;

    // A new game started inside the game scene: an empty schedule, no victory met.
    void StartNewGame();
    // The first planet of a new game: the starting ship with its civs, the species' loadout and free researches,
    // the rival factions, the scenario's starting resources; the planet colonised. The ship stays pending.
    void InitFirstPlanet(Planet& pPlanet);
    // The model side of a landing on pSlot (the ship view's and the first arrival's): the slot's former structure
    // goes, the pending ship stands there, the planet is colonised, cargo and civs are unloaded and the ship
    // switched on; nothing is pending afterwards. Nothing without a pending ship held here.
    void landPendingShip(Slot& pSlot);
    // The ship not standing on any slot (the starting ship, a ship in flight), held here until it lands.
    void holdShipInFlight(std::unique_ptr<StarshipStructure> pShip);
    StarshipStructure* shipInFlight() const { return mShipInFlight.get(); }

    // Rival factions. A slot of a colonised planet holds a starship bound for pPlanet.
    static bool AStarshipHasThisDestination(const Planet& pPlanet);
    // The faction's planets lose their owner and the faction leaves the solar system (the answer to its abandon
    // or destruction notice).
    void AbandonFaction(Faction& pFaction);

    // The day.
    // Counts the day and runs every daily step, in the order written here once.
    void UpdateSimulation();
    void UpdateDaysDisplay();
    // Samples the food stock at this second of the day (every 1 s of scaled time).
    void updateFoodHistory();
    void UpdateFoodHistoryAfterOnTurn();
    // The food trend in percent against the same second of the day before; 0 without a sample.
    float getFoodVariabilty() const;
    int getNbFoodEatenByPeriod() const;
    int getAscentionByPeriod() const;

    // Saving and the end of the game.
    // While one lives, nothing is saved: a change that must reach the save whole (an artificial planet being
    // made) holds one and saves once it is done.
    class SavingSuspended {
    public:
        SavingSuspended() { ++sSavingSuspended; }
        ~SavingSuspended() { --sSavingSuspended; }
        SavingSuspended(const SavingSuspended&) = delete;
        SavingSuspended& operator=(const SavingSuspended&) = delete;
    };
    // Skipped before the first day, in MENU, while a starship is pending and during transitions, launches and
    // compulsory landings, and while saving is suspended.
    void Save();
    bool canSave() const;
    // The application quitting or going to the background, and the controller disabled: what was played is kept
    // while the game screen shows.
    void saveDuringGame();
    // Saves that went through since this controller was made.
    int getNbSaves() const { return nbSaves; }
    // The profile alone, the other entries kept.
    static bool SavePlayerInfo();
    // Where Save and SavePlayerInfo write: the machine's disk, unless a test gives another (null: the disk again).
    static void useStorage(engine::SaveStorage* pStorage) { sStorage = pStorage; }
    // The solar system (when the game has one), the profile and the game record, in one commit of pFile.
    // pOffTheFrame: encoded here, written by the save worker (SaveTransaction::commitOffTheFrame).
    static bool writeSave(engine::SaveFile& pFile, const GameInfo& pGame, bool pOffTheFrame = false);
    // Completed scenarios of a challenge group, and challenges whose best day count ranks S.
    static int getNbScenarioCompleted(Constants::PACKID pPackId);
    static int getNbScenarioRankS();
    // A victory option was met: its notice is posted once per game, the day of the first victory kept; the end
    // screen waits for the player. Nothing once the game has ended.
    void Victory(Constants::VICTORY_OPTION pVictoryOption);
    // The game is lost: the game-over notice, once per game; nothing once the game has ended.
    void GameIsOver(Constants::GAMEOVER_STATE pGameOverState);
    bool GameIsOver() const { return gameState == GAME_STATE::GAMEOVER; }
    // The end screen: the game stops, the result goes to the profile (a mode with civs alive, or a victory), the
    // achievements of a won challenge are counted again, and the profile is written even where the game itself
    // cannot be saved now.
    void DisplayVictory(bool pAllCivAreDead);
    void DisplayGameOver();
    // Play goes on after the end screen; no later notice is posted.
    void Continue();
    void GiveUp();
    // Back to the title, which loads the save again.
    void restart();
    void quit();
    // The menus' buttons: the game services' achievements (signing the player in first when needed; nothing when
    // that fails) and leaderboards (the scenario selects no board), and the maker's other games. They need no
    // game: the title calls them too.
    static void DisplayAchievements();
    static void DisplayHighscore(Constants::SCENARIO_NAME pSenarioName);
    static void DiscoverOurGame();
    // A destroyed planet leaves its owner and the system; the player's planet loses its structures first, and
    // the game is over with the last one. A planet no longer in the system is left alone.
    void RemovePlanet(Planet& pPlanet);
    // The planets taken out of the system let go of a faction that is leaving it.
    void releaseRemovedPlanetsOf(const Faction& pFaction);
    void checkNoMorePlanet();
    // The notice of a faction left with no planet, shown once no popup is open.
    void killFaction(Faction& pFaction);
    // How long a faction whose last planet went keeps its place before its notice, in scaled seconds.
    static constexpr float FACTION_KILLED_DELAY = 3.f;

    // Navigation between the planet, the map and the encyclopedia. pFromMap: the map's planet object was
    // touched.
    void zoomOnAPlanet(bool pFromMap, Planet& pPlanet);
    void zoomOffAPlanet(Planet& pPlanet);
    // Nothing when the map is already the current screen.
    void zoomOnASolarSystem(SolarSystem& pSolarSystem, Planet* pComeFromPlanet);
    void ZoomAtSolarSystem();
    // Leaves the shown planet for the map.
    void back();
    void ZoomOnGalaxy();
    void displayPlanet(Planet& pPlanet);
    // The planet view and its star effect shown or hidden.
    void setDisplayPlanet(bool pShown);
    void displayPlanetUI();
    // The next (+1) or previous (-1) colonised planet, wrapping at both ends.
    void displayNextPlanet(int pValue);
    void DisplayPlanet(Planet& pPlanet, float pDelay);
    void zoomAfterLaunchShip(float pDelay, Planet& pPlanet);
    void displayEncyclopedia(bool pValue);
    // Opens it on the entry of an "ENCYCLOPEDIA-category-element" link.
    void displayEncyclopedia(const std::string& pLink);
    // The camera's background on each planet, by graphical preset; given by the scene's view template. A preset
    // without a colour leaves the background as it is.
    std::vector<engine::Color> atmosphereColors;
    static constexpr float PLANET_CAMERA_SIZE = 6.4f;
    static constexpr float MAP_CAMERA_SIZE = 16.1f;
    static constexpr float LAUNCH_CAMERA_SIZE = 15.9f;
    static constexpr float LAUNCH_CAMERA_DAMPER = 0.04f;

    // Shown, turned and pulsed while a save goes out, on unscaled time so that it plays with the game stopped;
    // null until the scene gives one.
    engine::Ref<engine::GameObject> saveIcon;
    static constexpr float SAVE_ICON_TURN_SECONDS = 1.f;
    static constexpr float SAVE_ICON_PULSE_SECONDS = 0.3f;

    // The pending starship, or null: the starting ship until it lands, or the ship the player is sending.
    StarshipStructure* starshipStructure = nullptr;
    // The planets' ranges on the map must be drawn again.
    bool mustUpdatePlanetRange = false;
    GAME_STATE gameState = GAME_STATE::PAUSE;
    Constants::VICTORY_OPTION victoryConditionReached = static_cast<Constants::VICTORY_OPTION>(0);

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    // Leaving the application saves while the game's views still say a game is in play.
    void onApplicationQuit() override;
    void onApplicationPause(bool pPaused) override;
    void onDestroy() override;

private:
    void playSaveIcon();
    // First enable: the day display and the food samples.
    void InitGame();
    // One bucket of the schedule at pTick, the clock being at pNow; true when a building was completed.
    bool processBucket(std::uint32_t pTick, std::uint32_t pNow);
    // The tutorial's hint of the day, at most one.
    void displayTutorialHint(int pDay);
    // The day length from the tunable constants, in ticks.
    static int periodTimeFromConstants();
    engine::Routine killFactionLater(Faction* pFaction);
    engine::Routine showFactionKilledWhenFree(Faction* pFaction);
    engine::Routine leavePlanetNextFrame(Planet* pPlanet);
    engine::Routine slideInNextPlanet(int pValue);
    engine::Routine arriveAfter(float pDelay, Planet* pPlanet);
    engine::Routine dezoomAfter(float pDelay);
    // The faction still has its place in the current system.
    static bool isInSystem(const Faction* pFaction);

    // The earliest tick not processed yet; lowered by any earlier insertion.
    std::uint32_t lastTimeProd = 0;
    ProductionSchedule dictionnaryOfStructuresByProductionTime;
    int periodTime = 0;
    int nbSaves = 0;
    // The game-over notice went out for this game.
    bool gameOverNoticePosted = false;
    // The options whose victory notice went out for this game.
    Constants::VICTORY_OPTION announcedVictories = static_cast<Constants::VICTORY_OPTION>(0);
    // An older controller existed when this one was made: the time scale is left as it was.
    bool replacesOlder = false;
    std::unique_ptr<StarshipStructure> mShipInFlight;
    // Planets taken out of the system. They live as long as the controller: the destroyed planet's own call is
    // still running, and ships and views may still point at it.
    std::vector<std::unique_ptr<Planet>> mRemovedPlanets;

    static inline int sSavingSuspended = 0;
    static inline engine::SaveStorage* sStorage = nullptr;
    static engine::SaveStorage& storage();
    // The lists a bucket's walk works with, kept from tick to tick so that the walk allocates nothing; one set
    // per level of walk, should a production ever set off another walk.
    struct BucketWalk {
        ProductionSchedule::Bucket due;
        std::vector<Structure*> reached;
        std::vector<Structure*> handled;
        std::vector<Resource> produced;
    };
    std::vector<std::unique_ptr<BucketWalk>> bucketWalks;
    std::size_t bucketWalkDepth = 0;
};
