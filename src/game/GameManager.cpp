/*
 * Runs the game session: it advances the clock tick by tick, lets due structures produce or be
 * built, closes days, saves, ends the game and moves between planet and map. A repeating timer
 * drives AddTime, which leads through CheckUpdate to UpdateProduction and UpdateSimulation.
 * Structures wait in a schedule keyed by the tick of their next turn, and lastTimeProd marks the
 * tick from which it still has to be walked. The game record and the ports to the hud, map, planet
 * scene and screens may be absent, so they are looked up at the time of use and tested.
 */
#include "game/GameManager.h"

#include "data/AnimalsSO.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LinkText.h"
#include "data/LocalisationDatabase.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/InterestPointManager.h"
#include "game/ScenarioManager.h"
#include "game/SoundManager.h"
#include "game/TaskManager.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "model/AchievementManager.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/EventManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/GameServices.h"
#include "platform/tween/Tweens.h"
#include "ports/HudPort.h"
#include "ports/MapPort.h"
#include "ports/PlanetScenePort.h"
#include "ports/ScreensPort.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using CONTROL_STATE = PlanetScenePort::CONTROL_STATE;

// The slot index of a structure's view, or -1 when it stands on no slot.
int slotIndexOf(const Structure& pStructure)
{
    const Slot* slot = pStructure.parentSlot;
    // ProductFromStructure reads -1 as nothing to display.
    return slot ? slot->indexInPlanet : -1;
}

// A planet's daily figure summed over the colonised planets; 0 without a game.
int sumOverColonisedPlanets(int (Planet::*pFigure)() const)
{
    const GameInfo* game = GameInfo::Instance();
    int sum = 0;
    if (game) {
        for (const Planet* planet : game->colonizedPlanets) {
            sum = NumberCast::add(sum, (planet->*pFigure)());
        }
    }
    return sum;
}

bool onScreen(const Planet* pPlanet)
{
    return pPlanet && PlanetScenePort::current() && PlanetScenePort::isDisplayedOnScreen(*pPlanet);
}

bool slotHasCivs(const Structure& pStructure)
{
    const Slot* slot = pStructure.parentSlot;
    return slot && !slot->listOfAffectedCiv.empty();
}

}  // namespace

// Taken during construction: true when a controller is already registered in Instance at that
// moment, in which case awake leaves the running time scale alone.
GameManager::GameManager() : replacesOlder(Instance != nullptr) {}

GameManager::~GameManager() = default;

// The length of a day in ticks. CheckUpdate divides the clock by it as an unsigned number, so a
// configured length below 1 second must not get through: 0 would divide by zero, and a negative
// one would turn into a huge period.
int GameManager::periodTimeFromConstants()
{
    const int seconds = tunableConstants().PLANET_DEFAULT_TIME_PERIOD;
    if (seconds < 1) {
        // A day of no length would start a day on every tick; the shipped length stands in.
        engine::Log::error("GameManager: no day length in the tunable constants; days of " +
                           std::to_string(Constants::PLANET_DEFAULT_TIME_PERIOD) + " s are used");
        return Constants::PLANET_DEFAULT_TIME_PERIOD * Constants::TICKS_PER_SECOND;
    }
    return seconds * Constants::TICKS_PER_SECOND;
}

void GameManager::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    if (!replacesOlder) {
        engine::Time::setTimeScale(1.f);
    }
    // The schedule holds bare pointers and is not among the records writeSave puts, so it is
    // rebuilt from the planets: a structure with settlers on its slot is placed again, counting
    // from its own old production time.
    dictionnaryOfStructuresByProductionTime.clear();
    if (const GameInfo* game = GameInfo::Instance(); game && game->CurrentSolarSystem()) {
        for (const auto& planet : game->CurrentSolarSystem()->planets) {
            for (const auto& slot : planet->slots) {
                if (slot->hasStructure() && !slot->listOfAffectedCiv.empty()) {
                    AddStructureForProduction(*slot->structure);
                }
            }
        }
    }
    // Set before the timer below is registered, since the ticks it starts need the length of a
    // day.
    periodTime = periodTimeFromConstants();
    invokeRepeating("AddTime", Constants::TICK_SECONDS, Constants::TICK_SECONDS, [this] { AddTime(); });
    // A touched link of any text opens the encyclopedia through the controller of the moment.
    LinkText::openLink = [](const std::string& pLink) {
        if (Instance) {
            Instance->displayEncyclopedia(pLink);
        }
    };
}

void GameManager::onDestroy()
{
    // An older controller replaced by a newer one leaves the newer one's link alone.
    if (Instance == this) {
        LinkText::openLink = nullptr;
    }
}

void GameManager::start()
{
    InitGame();
}

void GameManager::onDisable()
{
    // The controller disabled during a game (the scene going) keeps what was played.
    saveDuringGame();
}

void GameManager::onApplicationQuit()
{
    saveDuringGame();
    // Save hands its writing to the worker, so the process waits here; otherwise it could end
    // before the file is written.
    engine::SaveWorker::shared().waitIdle();
}

void GameManager::onApplicationPause(bool pPaused)
{
    if (pPaused) {
        // The system may end a paused game without a word: its save is on the disk first.
        saveDuringGame();
        engine::SaveWorker::shared().waitIdle();
    }
}

void GameManager::saveDuringGame()
{
    // Without a hud, or when the hud says no game is being played, the three callers above save
    // nothing. Save still applies its own conditions after this test.
    if (const HudPort* hud = HudPort::current(); hud && hud->isDuringGame()) {
        Save();
    }
}

void GameManager::InitGame()
{
    UpdateDaysDisplay();
    // One sample per second, because the food history is indexed by the second of the current
    // turn.
    invokeRepeating("updateFoodHistory", 1.f, 1.f, [this] { updateFoodHistory(); });
}

std::uint32_t GameManager::getGameTime()
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->time : 0;
}

std::span<Planet* const> GameManager::ColonizedPlanets()
{
    const GameInfo* game = GameInfo::Instance();
    return game ? std::span<Planet* const>(game->colonizedPlanets) : std::span<Planet* const>();
}

// ---- The clock ----

void GameManager::AddTime()
{
    GameInfo* game = GameInfo::Instance();
    // One call is one tick in both states, so the game runs faster in FAST_FORWARD only as far as
    // this timer fires more often.
    if (!game || (gameState != GAME_STATE::PLAY && gameState != GAME_STATE::FAST_FORWARD)) {
        return;
    }
    // A popup or the encyclopedia holds the clock by the control state alone; gameState and the
    // time scale stay as they were, so nothing has to be put back when it closes.
    const CONTROL_STATE state = PlanetScenePort::controlState();
    if (state == CONTROL_STATE::DURING_POPUP || state == CONTROL_STATE::ENCYCLOPEDIA) {
        return;
    }
    ++game->time;
    CheckUpdate();
}

void GameManager::CheckUpdate()
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // In the ordinary run lastTimeProd is the tick before, so this holds. At time 10 a mark of 11
    // still gets in, and UpdateProduction pulls it back to 10 without walking anything; a mark of
    // 12 is left until the clock comes nearer.
    if (game->time + 1u >= lastTimeProd) {
        UpdateProduction();
    }
    // Whole days come from an integer division: with 600 ticks per day, time 1199 gives 1 and time
    // 1200 gives 2, so with one day counted the next day step runs at 1200. Before the first full
    // day there is nothing to compare.
    const std::uint32_t ticksPerDay = static_cast<std::uint32_t>(periodTime);
    if (game->time < ticksPerDay) {
        return;
    }
    // One day at most per tick: a clock several days ahead catches up one day per tick.
    if (static_cast<std::int64_t>(game->time / ticksPerDay) > game->nbDaysElapsed) {
        UpdateSimulation();
        if (HudPort* hud = HudPort::current(); hud && hud->hasSimulationTimer()) {
            hud->ReinitTime();
        }
    }
}

void GameManager::UpdateProduction()
{
    // The walk covers the ticks from the old mark up to, but not including, now: from 9 with now
    // 10 handles bucket 9 alone. The mark is moved before the walk, not after it, so that a
    // structure scheduled meanwhile can lower it through UpdateStructureByTime and the lowered
    // value is kept.
    const std::uint32_t from = lastTimeProd;
    const std::uint32_t now = getGameTime();
    lastTimeProd = now;
    if (from >= now) {
        return;
    }
    bool buildingCompleted = false;
    // A structure taken off its slot by a production of this walk is freed only once the walk is over.
    const Structure::Operation walking;
    // Only ticks holding a bucket are visited; lastTimeProd is read again at each step, since an earlier
    // insertion lowers it and the walk then stops there, to go on from it on the next tick.
    std::optional<std::uint32_t> tick = dictionnaryOfStructuresByProductionTime.firstTickFrom(from);
    while (tick && *tick < lastTimeProd) {
        buildingCompleted = processBucket(*tick, now) || buildingCompleted;
        // Adding 1 to the highest tick would wrap to 0 and start the walk over from the beginning
        // of the schedule.
        if (*tick == UINT32_MAX) {
            break;
        }
        tick = dictionnaryOfStructuresByProductionTime.firstTickFrom(*tick + 1);
    }
    // One save after the walk covers the buildings completed in it, however many buckets they came
    // from.
    if (buildingCompleted) {
        Save();
    }
}

// Handles one due bucket in two passes and returns true when a building was completed. The first
// pass lets structures with workers produce and counts unfinished ones down; the second completes
// them, schedules them again or takes them out. Keeping the second apart means it decides on slots
// and settlers as the productions of this tick left them.
bool GameManager::processBucket(std::uint32_t pTick, std::uint32_t pNow)
{
    if (!dictionnaryOfStructuresByProductionTime.bucketAt(pTick)) {
        return false;
    }
    // The walk goes over the bucket taken out of the schedule: a production or a completion may schedule,
    // unschedule or remove structures of this very bucket. A structure that left it before its turn is skipped;
    // those not reached yet are still handled; those that joined during the walk stand in a new bucket at pTick,
    // for the next pass.
    if (bucketWalkDepth == bucketWalks.size()) {
        // Walks can nest, so each depth has its own buffers, which later ticks use again. They are
        // held by pointer because a deeper walk may grow bucketWalks, and the outer walk's
        // references must stay valid when the vector moves its elements.
        bucketWalks.push_back(std::make_unique<BucketWalk>());
    }
    BucketWalk& walk = *bucketWalks[bucketWalkDepth];
    // Raises the depth for this call and lowers it in the destructor, so that leaving the function
    // by any path frees the buffers of this depth for the next walk.
    struct Level {
        std::size_t& depth;
        explicit Level(std::size_t& pDepth) : depth(pDepth) { ++depth; }
        ~Level() { --depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
    } level(bucketWalkDepth);
    // The loop below depends on isAt still answering true for structures taken out here; it
    // becomes false once one is moved or removed.
    dictionnaryOfStructuresByProductionTime.takeBucket(pTick, walk.due);
    walk.reached.clear();
    walk.handled.clear();
    const ProductionSchedule::Bucket& due = walk.due;
    std::vector<Structure*>& reached = walk.reached;
    std::vector<Structure*>& handled = walk.handled;
    for (Structure* structure : due) {
        if (!dictionnaryOfStructuresByProductionTime.isAt(*structure, pTick)) {
            continue;
        }
        reached.push_back(structure);
        Planet* planet = structure->parentSlot ? structure->parentSlot->parentPlanet : nullptr;
        // A structure stands once in its bucket, so it was handled already only if it produced just now.
        bool producedNow = false;
        if (structure->getNbWorker() > 0) {
            std::vector<Resource>& produced = walk.produced;
            produced.clear();
            ProductFromStructure(*structure, planet, structure->getQuantityForProduction(), produced);
            // A deposit emptied by its own production has left its slot and the schedule.
            if (!dictionnaryOfStructuresByProductionTime.isAt(*structure, pTick)) {
                continue;
            }
            // The next due tick is counted from this value in the second pass. It is the clock and
            // not the bucket's tick: a structure due at 60 is handled when the clock reads 61, and
            // a production time of 50 then makes it due at 111.
            structure->setOldProductionTime(pNow);
            handled.push_back(structure);
            producedNow = true;
        }
        if (!structure->IsConstruct()) {
            const Slot* slot = structure->parentSlot;
            // Each settler on the slot takes one hit off the count per round: with 3 settlers, 10
            // hits left become 7, 4 and 1, and the round after that finishes the building, since
            // any count below 1 does. An empty slot leaves the count as it is.
            const int builders = slot ? static_cast<int>(slot->listOfAffectedCiv.size()) : 0;
            structure->setNbHitBeforeBuildDone(structure->NbHitBeforeBuildDone() - builders);
            structure->setOldProductionTime(pNow);
            if (!producedNow) {
                handled.push_back(structure);
            }
            if (PlanetScenePort* scene = structure->sceneShowingPlanet()) {
                scene->updateBuildStructureView(slotIndexOf(*structure));
            }
        }
    }

    bool completed = false;
    for (Structure* structure : handled) {
        // Taken off its slot by a later production of the walk: out of the schedule, left alone.
        if (!dictionnaryOfStructuresByProductionTime.contains(*structure)) {
            continue;
        }
        if (!structure->IsConstruct() && structure->NbHitBeforeBuildDone() < 1) {
            // Nothing here places the finished building again: unless construct() schedules it,
            // the removal at the end of the function takes it out.
            if (auto* building = dynamic_cast<ArtificialStructure*>(structure)) {
                building->construct();
                completed = true;
                if (PlanetScenePort* scene = structure->sceneShowingPlanet()) {
                    scene->updateBuildStructureView(slotIndexOf(*structure));
                }
            }
        } else if (slotHasCivs(*structure)) {
            // The base is the old production time, set to the clock in the first pass for what was
            // handled there.
            UpdateStructureByTime(*structure, structure->oldProductionTime());
        } else {
            // A structure without settlers has no next turn. It comes back through
            // AddStructureForProduction once its slot has some.
            dictionnaryOfStructuresByProductionTime.remove(*structure);
        }
    }
    // What was reached and not scheduled again leaves with the bucket.
    for (const Structure* structure : reached) {
        dictionnaryOfStructuresByProductionTime.removeAt(*structure, pTick);
    }
    return completed;
}

// Places a structure one period after pCurrentProdTime and, where needed, pulls the walk's mark
// back to it. Both the bucket walk and AddStructureForProduction come through here, so a due tick
// may lie ahead of the clock or behind it.
void GameManager::UpdateStructureByTime(Structure& pStructure, std::uint32_t pCurrentProdTime)
{
    if (Constants::IS_DEBUG) {
        engine::Log::debug(printDictionnaryOfStructuresByProductionTime(pCurrentProdTime));
    }
    // An unfinished building is visited at the fixed construction rhythm, whatever its own
    // production time will be once it is done.
    const std::uint32_t period = pStructure.IsConstruct() ? pStructure.getProductionTime() : CONSTRUCTION_HIT_PERIOD;
    const std::uint32_t key = pCurrentProdTime + period;
    // The sum is unsigned and wraps past the highest tick, which shows as a key below its base. It
    // is logged and the placing goes on with the wrapped value.
    if (key < pCurrentProdTime) {
        engine::Log::warning("ALERT Le nouveau temps est inférieur ce n'est pas possib ca monsieur");
    }
    // With a period of 0 the structure is not placed anew. During a walk it is then dropped with
    // its bucket, and after AddStructureForProduction it stays out, so it cannot fall due again at
    // the same tick for ever.
    if (key != pCurrentProdTime) {
        // Placing it takes it out of any bucket it stood in, the one at pCurrentProdTime included.
        if (key == 0) {
            dictionnaryOfStructuresByProductionTime.removeAt(pStructure, pCurrentProdTime);
        } else {
            dictionnaryOfStructuresByProductionTime.place(pStructure, key);
        }
    }
    // A key behind the mark makes the next walk begin there: with the mark at 100, a structure due
    // at 80 sets it to 80. A key ahead of the mark changes nothing, since the walk will come to it
    // anyway.
    lastTimeProd = std::min(lastTimeProd, key);
}

void GameManager::AddStructureForProduction(Structure& pStructure)
{
    // Taken out first, so that a second call gives the same result as one and the structure stands
    // in a single bucket. If it is no longer its slot's own structure, or the slot has no
    // settlers, it simply stays out.
    RemoveStructureForProduction(pStructure);
    const Slot* slot = pStructure.parentSlot;
    if (slot && slot->structure.get() == &pStructure && !slot->listOfAffectedCiv.empty()) {
        UpdateStructureByTime(pStructure, pStructure.oldProductionTime());
    }
}

void GameManager::RemoveStructureForProduction(const Structure& pStructure)
{
    dictionnaryOfStructuresByProductionTime.remove(pStructure);
}

bool GameManager::RemoveStructureForProductionAt(const Structure& pStructure, std::uint32_t pIndex)
{
    return dictionnaryOfStructuresByProductionTime.removeAt(pStructure, pIndex);
}

void GameManager::ProductFromStructure(Structure& pStructure, Planet* pPlanet, int pQuantity,
                                       std::vector<Resource>& listOfResource)
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // A deposit emptied by this production leaves its slot; it is freed only once its display is done.
    const Structure::Operation producing;
    // The production runs whether or not its planet is on screen; what follows the guard below is
    // display and sound. listOfResource is filled for the caller too, and processBucket clears it
    // between structures.
    pStructure.ProductionUpdate(listOfResource, game->allResources, pQuantity);
    PlanetScenePort* scene = PlanetScenePort::current();
    // Read after the production on purpose: a structure that has lost its slot by then gives -1
    // and skips the display.
    const int slotIndex = slotIndexOf(pStructure);
    if (!onScreen(pPlanet) || listOfResource.empty() || !scene || !scene->hasPlanetView() || slotIndex < 0) {
        return;
    }
    scene->updateNewProductionPeriod(slotIndex, listOfResource);
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSoundForResource(listOfResource.front());
    }
    // At faster time scales the burst is left out, while the slot's view and the sound are still
    // updated.
    if (engine::Time::timeScale() <= RESOURCE_BURST_MAX_TIME_SCALE && !Constants::HIDE_RESOURCES_PRODUCT) {
        scene->DisplayResourceBlocExtract(slotIndex, listOfResource.front());
    }
    // The open panel is refreshed only when it shows this very structure.
    if (ScreensPort* screens = ScreensPort::current(); screens && screens->shownStructure() == &pStructure) {
        screens->newProductionDisplay();
    }
}

void GameManager::updateStructureView(const Structure& pStructure)
{
    if (PlanetScenePort* scene = pStructure.sceneShowingPlanet()) {
        scene->updateStructureView(slotIndexOf(pStructure));
    }
}

std::string GameManager::printDictionnaryOfStructuresByProductionTime(std::uint32_t pCurrentTimeProd) const
{
    std::string listing = "time " + std::to_string(pCurrentTimeProd) +
                          " nb : " + std::to_string(dictionnaryOfStructuresByProductionTime.bucketCount());
    for (const auto& [tick, bucket] : dictionnaryOfStructuresByProductionTime.buckets()) {
        listing += "\ntime : " + std::to_string(tick);
        for (const Structure* structure : bucket) {
            listing += " " + std::string(Constants::toName(structure->getName()));
        }
    }
    return listing;
}

// ---- A new game ----

void GameManager::StartNewGame()
{
    // The schedule points at structures of the game before, so it must be emptied before they can
    // be walked again.
    dictionnaryOfStructuresByProductionTime.clear();
    lastTimeProd = 0;
    victoryConditionReached = static_cast<Constants::VICTORY_OPTION>(0);
    // Victory and GameIsOver stay silent for what these two have noted; kept from the last game,
    // they would hide the new game's first victory or its loss.
    announcedVictories = static_cast<Constants::VICTORY_OPTION>(0);
    gameOverNoticePosted = false;
}

// starshipStructure only points at the ship and mShipInFlight owns it, so the two are set
// together. A ship still held is destroyed by the assignment. While the pointer is set, canSave
// refuses to save.
void GameManager::holdShipInFlight(std::unique_ptr<StarshipStructure> pShip)
{
    mShipInFlight = std::move(pShip);
    starshipStructure = mShipInFlight.get();
}

void GameManager::InitFirstPlanet(Planet& pPlanet)
{
    GameInfo* game = GameInfo::Instance();
    if (!game || !GoogleSheetDatabase::Instance) {
        engine::Log::error("GameManager: a first planet needs a game record and the structure lookups");
        return;
    }
    // The clock goes back to 0 here, whereas the schedule and its mark are reset by StartNewGame.
    game->time = 0;
    auto ship = std::make_unique<StarshipStructure>(
        GoogleSheetDatabase::Instance->getStructure(Constants::STRUCTURE_NAMES::SHIP, 1), nullptr);
    ship->setIsConstruct(true);
    // The reference stays valid through the move below, since moving a unique_ptr does not move
    // the ship it owns.
    StarshipStructure& aboard = *ship;
    holdShipInFlight(std::move(ship));

    const AnimalsSO* species =
        ScriptableObjectManager::Instance ? ScriptableObjectManager::Instance->animalsSo.get() : nullptr;
    // A start team's first species is the player's, whatever its place in the planet's set.
    const auto& team = pPlanet.listOfCivTypesAvailables;
    // BEAR remains the choice when the team holds no species at all. Otherwise the player's
    // faction is taken if it is in the team, or else the first entry ordered after NONE.
    Constants::CIV_TYPES chosen = Constants::CIV_TYPES::BEAR;
    if (game->playerFaction != Constants::CIV_TYPES::NONE && team.contains(game->playerFaction)) {
        chosen = game->playerFaction;
    } else if (const auto first = team.upper_bound(Constants::CIV_TYPES::NONE); first != team.end()) {
        chosen = *first;
    }
    for (const Constants::CIV_TYPES civType : team) {
        if (civType == Constants::CIV_TYPES::NONE) {
            continue;
        }
        game->playerFaction = chosen;
        aboard.addACiv(std::make_unique<Civ>(civType));
        if (species) {
            const AnimalsSO::AnimalStruct row = species->getAnimalStruct(civType);
            // Each species of the team brings its own starting stock and free research, so a mixed
            // team gets the sum of them.
            game->allResources.addResources(row.loadoutResoures);
            for (const Constants::RESEARCH_TYPES research : row.researchTypes) {
                game->AcquiredFreeResearch(research);
            }
        }
    }
    // The player's species is withdrawn before CreateFactions runs further down, so that the
    // factions are made from what is left.
    game->removeACivTypeAvailableForFaction(chosen);
    if (engine::AnalyticsLog* analytics = engine::AnalyticsLog::current()) {
        analytics->logEvent("New Game", {{"Animaux", std::string(Constants::toName(chosen))},
                                         {"Scenario", std::string(Constants::toName(game->CurrentScenarioName()))}});
    }
    // Never fewer than two settlers aboard.
    if (aboard.ListOfAstroCiv().size() <= 1) {
        aboard.addACiv(std::make_unique<Civ>(chosen));
    }
    if (SolarSystem* system = game->CurrentSolarSystem()) {
        system->CreateFactions();
    }
    if (const Scenario* scenario = game->CurrentVictoryScenario()) {
        game->allResources.addResources(scenario->startingResourcesList);
    }
    HudPort* hud = HudPort::current();
    if (hud) {
        hud->setCinematicMode(true);
    }
    game->addAColonizedPlanet(pPlanet);
    if (hud && hud->hasSlotMenu()) {
        hud->InitMenu();
    }
}

void GameManager::landPendingShip(Slot& pSlot)
{
    if (!mShipInFlight) {
        return;
    }
    // Moving the ship out empties mShipInFlight, so a second landing call returns at the test
    // above instead of placing the ship twice.
    std::unique_ptr<StarshipStructure> ship = std::move(mShipInFlight);
    StarshipStructure& landed = *ship;
    if (pSlot.hasStructure()) {
        pSlot.removeStructure();
    }
    pSlot.addStructure(std::move(ship));
    if (GameInfo* game = GameInfo::Instance(); game && pSlot.parentPlanet) {
        // The slot already holds the ship at this point, so the planet joins the colonised ones
        // with the ship standing on it, and the cargo then goes into the stock.
        game->addAColonizedPlanet(*pSlot.parentPlanet);
        landed.unloadCargo(game->allResources);
    }
    landed.unloadAstroCiv();
    landed.Activate(true);
    landed.RemoveDestinationPlanet();
    // Nothing is pending any more: canSave stops refusing on the ship's account, and zoomOnAPlanet
    // goes back to merely centring the camera.
    starshipStructure = nullptr;
}

// ---- Rival factions ----

bool GameManager::AStarshipHasThisDestination(const Planet& pPlanet)
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return false;
    }
    // Looks at ships standing on the slots of colonised planets. The ship held in mShipInFlight
    // stands on no slot and is not asked.
    for (const Planet* planet : game->colonizedPlanets) {
        for (const auto& place : planet->slots) {
            const auto* ship =
                place->hasStructure() ? dynamic_cast<const StarshipStructure*>(place->structure.get()) : nullptr;
            if (ship && ship->DestinationPlanet() == &pPlanet) {
                return true;
            }
        }
    }
    return false;
}

void GameManager::AbandonFaction(Faction& pFaction)
{
    GameInfo* game = GameInfo::Instance();
    SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!system) {
        return;
    }
    MapPort* map = MapPort::current();
    for (const auto& planet : system->planets) {
        if (planet->faction == &pFaction) {
            // The planets are detached one by one before the faction goes, or they would keep a
            // pointer to it.
            planet->removeFaction(&pFaction);
            if (map && map->hasSolarSystemView()) {
                map->initMiniPlanet(*planet, planet->isVisibleByPlayer, false);
            }
        }
    }
    pFaction.listOfPlanets.clear();
    // The last use of pFaction: the system's list holds the faction, so it may not outlive this
    // call.
    system->RemoveFaction(pFaction);
    if (map) {
        map->displayNormalMode();
    }
}

// ---- The day ----

void GameManager::UpdateSimulation()
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // The day is counted first, so that the day display and the tutorial hint below work with the
    // new number, and CheckUpdate does not see the same day as still due.
    game->addAnElapsedDay();
    UpdateFoodHistoryAfterOnTurn();
    if (HudPort* hud = HudPort::current(); hud && hud->hasSimulationTimer()) {
        UpdateDaysDisplay();
    }
    if (const Scenario* scenario = game->CurrentVictoryScenario(); scenario && scenario->isTutorial) {
        displayTutorialHint(game->nbDaysElapsed);
    }
    InterestPointManager::CreateNewInterestingPoint();
    int ascension = 0;
    int foodEaten = 0;
    if (!game->colonizedPlanets.empty()) {
        // A planet lost during its own day step leaves the list: walk a copy.
        const std::vector<Planet*> planets = game->colonizedPlanets;
        for (Planet* planet : planets) {
            // The food eaten is asked twice, for the planet's own step and again after it, so the
            // amount taken from the stock follows the settlers as the step left them. A planet
            // removed meanwhile is still a valid object, because RemovePlanet keeps it in
            // mRemovedPlanets.
            planet->updateSimulation(planet->getFoodEatenByPeriod());
            ascension += planet->getAscentionPerPeriod();
            foodEaten += planet->getFoodEatenByPeriod();
        }
        // Tested once the planets have had their step, so settlers lost on this very day count.
        if (game->nbCiv == 0) {
            GameIsOver(Constants::GAMEOVER_STATE::NO_MORE_CIV);
        }
        if (SolarSystem* system = game->CurrentSolarSystem()) {
            // A faction leaves the system only once the player has answered its notice, never during a day.
            for (std::size_t index = 0; index < system->factions.size(); ++index) {
                system->factions[index]->updateSimulation();
            }
        }
        if (TaskManager* tasks = TaskManager::Instance) {
            tasks->UpdateDeadlines();
        }
    }
    // The day's totals reach the stock in one go after the planets, food as a negative amount. The
    // research adjustment is the one getNbFoodEatenByPeriod uses for its figure.
    game->allResources.addResource(Resource(Constants::RESOURCE_TYPES::ASCENSION, ascension));
    game->allResources.addResource(
        Resource(Constants::RESOURCE_TYPES::FOOD, -game->getFoodEatenWithResearch(foodEaten)));
    // A new track some days after the last one ended: the manager starts none while music plays.
    if (engine::Random::range(0, 9) == 0) {
        // range leaves out its upper bound, as getRandomIndex relies on too, so the draw is 0 to 8
        // and this is reached on one day in nine on average.
        if (SoundManager* sound = SoundManager::Instance) {
            sound->playRandomGameMusic();
        }
    }
}

// Each hint belongs to one exact day, so one whose condition fails on that day is not made up for
// later. Days 1 and 3 judge the planet on screen and give nothing without one; days 5 and 7 need
// no planet.
void GameManager::displayTutorialHint(int pDay)
{
    HudPort* hud = HudPort::current();
    if (!hud) {
        return;
    }
    const PlanetScenePort* scene = PlanetScenePort::current();
    const Planet* shown = scene && scene->hasPlanetView() ? scene->planet() : nullptr;
    Constants::TUTO_TYPES hint = Constants::TUTO_TYPES::NONE;
    if (pDay == 1) {
        // Every human still free means that nobody has been given work yet.
        if (shown && shown->nbHuman == shown->getNbFreeHuman()) {
            hint = Constants::TUTO_TYPES::AFFECT_CIV;
        }
    } else if (pDay == 3) {
        if (shown && shown->getNumberOfArtificialStructure() < 2) {
            hint = Constants::TUTO_TYPES::BUILD;
        }
    } else if (pDay == 5) {
        hint = Constants::TUTO_TYPES::SURVIVE;
    } else if (pDay == 7) {
        hint = Constants::TUTO_TYPES::ACCELERATE;
    }
    if (hint != Constants::TUTO_TYPES::NONE) {
        hud->DisplayTuto(hint);
    }
}

void GameManager::UpdateDaysDisplay()
{
    HudPort* hud = HudPort::current();
    const GameInfo* game = GameInfo::Instance();
    if (!hud || !hud->hasSimulationTimer() || !game) {
        return;
    }
    // A free game counts up from 1: with 0 days elapsed it shows day 1. Other modes count down:
    // with 30 days to play and 4 elapsed, 26 of 30 is shown.
    if (game->gameMode == GameInfo::GameModeType::FREE) {
        hud->updateDay(game->nbDaysElapsed + 1);
    } else {
        hud->updateDay(game->initDays - game->nbDaysElapsed, game->initDays);
    }
}

void GameManager::updateFoodHistory()
{
    GameInfo* game = GameInfo::Instance();
    if (!game || (gameState != GAME_STATE::PLAY && gameState != GAME_STATE::FAST_FORWARD) ||
        PlanetScenePort::controlState() == CONTROL_STATE::DURING_POPUP) {
        return;
    }
    auto& samples = game->allResources.foodCurrentTurnPerSeconds;
    const int second = game->getCurrentTurnSecond();
    // Seconds past the end of the array go unrecorded, so a turn longer than the history does not
    // write outside it.
    if (second >= 0 && second < static_cast<int>(samples.size())) {
        samples[static_cast<std::size_t>(second)] = game->allResources.NbFood();
    }
}

void GameManager::UpdateFoodHistoryAfterOnTurn()
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    AllResources& stock = game->allResources;
    // Copies as much as both arrays can hold. The current turn's samples are not cleared here, so
    // a second that gets no sample in the next turn carries its older value along.
    const std::size_t seconds = std::min(stock.foodCurrentTurnPerSeconds.size(), stock.foodLastTurnPerSeconds.size());
    std::copy_n(stock.foodCurrentTurnPerSeconds.begin(), seconds, stock.foodLastTurnPerSeconds.begin());
}

// The change of the food stock in percent against the same second of the last turn: 80 then and
// 100 now gives 25. Where the last turn had less than 1, or the second lies outside the history,
// it gives 0, which also keeps the division away from zero.
float GameManager::getFoodVariabilty() const
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return 0.f;
    }
    const auto& last = game->allResources.foodLastTurnPerSeconds;
    const int second = game->getCurrentTurnSecond();
    if (second < 0 || second >= static_cast<int>(last.size())) {
        return 0.f;
    }
    const int before = last[static_cast<std::size_t>(second)];
    if (before < 1) {
        return 0.f;
    }
    return (static_cast<float>(game->allResources.NbFood()) - static_cast<float>(before)) / static_cast<float>(before) *
           100.f;
}

int GameManager::getNbFoodEatenByPeriod() const
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->getFoodEatenWithResearch(sumOverColonisedPlanets(&Planet::getFoodEatenByPeriod)) : 0;
}

int GameManager::getAscentionByPeriod() const
{
    return sumOverColonisedPlanets(&Planet::getAscentionPerPeriod);
}

// ---- Saving and the end of the game ----

bool GameManager::canSave() const
{
    // No save is taken before the first day is over, in the menu, with a ship pending, or in a
    // transition, launch or landing. sSavingSuspended is compared as a count, so suspensions may
    // overlap. Save relies on a true result to mean that a game record exists.
    const GameInfo* game = GameInfo::Instance();
    if (!game || game->nbDaysElapsed < 1 || gameState == GAME_STATE::MENU || starshipStructure ||
        sSavingSuspended > 0) {
        return false;
    }
    const CONTROL_STATE state = PlanetScenePort::controlState();
    return state != CONTROL_STATE::DURING_TRANSITION && state != CONTROL_STATE::LAUNCH_SHIP &&
           state != CONTROL_STATE::MUST_LAND_A_SHIP;
}

void GameManager::Save()
{
    if (!canSave()) {
        return;
    }
    playSaveIcon();
    engine::SaveFile file(Constants::SAVE_FILENAME, storage());
    GameInfo& game = *GameInfo::Instance();
    // What a gauge holds out of the stock is written as the stock's, so that an app killed after this save loses
    // none of it; the stock itself is as it was once the record is taken.
    const std::vector<Resource> stock = game.allResources.PrimaryResources();
    // With 30 held by a gauge and 70 in the stock, 100 is written and the stock is then set back
    // to 70. A held resource whose type the stock does not list is not added.
    for (const Resource& held : game.heldOutOfStock) {
        for (Resource& stocked : game.allResources.PrimaryResources()) {
            if (stocked.PrimaryType() == held.PrimaryType()) {
                stocked.AddQuantity(held.Quantity());
            }
        }
    }
    // The sync of the disk takes longer than a frame: the game goes on while the worker writes.
    const bool written = writeSave(file, game, true);
    // Done whether or not the write succeeded; otherwise the held amounts would stay in the stock
    // and be added again by the next save.
    game.allResources.setPrimaryResources(stock);
    if (written) {
        ++nbSaves;
    }
}

// Puts the records into one transaction, so that the solar system, the profile and the game are
// committed by one call and belong to the same moment. With pOffTheFrame the writing is left to
// the worker, so a true result does not yet mean that the data is on the disk.
bool GameManager::writeSave(engine::SaveFile& pFile, const GameInfo& pGame, bool pOffTheFrame)
{
    engine::SaveTransaction save = pFile.transaction();
    if (const SolarSystem* system = pGame.CurrentSolarSystem()) {
        save.put("SolarSystem", *system);
    }
    save.put("PlayerInfo", PlayerInfo::Instance()).put("GameInfo", pGame);
    return pOffTheFrame ? save.commitOffTheFrame() : save.commit();
}

void GameManager::playSaveIcon()
{
    engine::GameObject* icon = saveIcon.get();
    if (!icon) {
        return;
    }
    icon->setActive(true);
    // Animations of a save just before are stopped first; otherwise the earlier one could hide the
    // icon in the middle of this one.
    engine::Tweens::killAll(*icon);
    // Unscaled, because DisplayVictory saves with the time scale at 0, and a scaled animation
    // would leave the icon standing there. The pulse waits for the turn to end and then hides the
    // icon.
    engine::Tweens::punchRotation(*icon, {0, 100, 0}, SAVE_ICON_TURN_SECONDS, 10, 1.f).setUnscaled();
    engine::Tweens::punchScale(*icon, {0.5f, 0.5f, 0}, SAVE_ICON_PULSE_SECONDS, 10, 1.f)
        .setDelay(SAVE_ICON_TURN_SECONDS)
        .setUnscaled()
        .onComplete([shown = saveIcon] {
            if (engine::GameObject* done = shown.get()) {
                done->setActive(false);
            }
        });
}

engine::SaveStorage& GameManager::storage()
{
    return sStorage ? *sStorage : engine::SaveStorage::disk();
}

bool GameManager::SavePlayerInfo()
{
    engine::SaveFile file(Constants::SAVE_FILENAME, storage());
    return file.save("PlayerInfo", PlayerInfo::Instance());
}

int GameManager::getNbScenarioCompleted(Constants::PACKID pPackId)
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->scenarioSo) {
        return 0;
    }
    // The profile is asked about each scenario of the pack, so nothing has to be counted up when
    // one is won.
    int completed = 0;
    for (const auto& scenario : hub->scenarioSo->getListOfScenario(pPackId)) {
        completed += PlayerInfo::Instance().isScenarioCompleted(scenario->name) ? 1 : 0;
    }
    return completed;
}

int GameManager::getNbScenarioRankS()
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->scenarioSo) {
        return 0;
    }
    int ranked = 0;
    for (const auto& scenario : hub->scenarioSo->getListOfScenario(false)) {
        const int days = PlayerInfo::Instance().getScenarioTurn(scenario->name);
        // A turn count of 0 or less is not ranked at all, so getRank is asked only about a
        // positive number of days.
        ranked += days > 0 && Constants::getRank(scenario->rankTurnBase, days) == Constants::RANK::S ? 1 : 0;
    }
    return ranked;
}

void GameManager::Victory(Constants::VICTORY_OPTION pVictoryOption)
{
    GameInfo* game = GameInfo::Instance();
    // An option met again (a stock that keeps changing) was told already; only a new one is told.
    if (!game || game->gameover || Constants::hasFlag(announcedVictories, pVictoryOption)) {
        return;
    }
    // announcedVictories gathers the options told so far, one flag each, while
    // victoryConditionReached keeps just the latest, which the end screen is given.
    announcedVictories |= pVictoryOption;
    victoryConditionReached = pVictoryOption;
    const Planet* first = game->colonizedPlanets.empty() ? nullptr : game->colonizedPlanets.front();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_VICTORY, first, nullptr, game->playerFaction, true, {""});
    // The day the game was first won is the one ranked, whatever is met later.
    if (!game->hasReachedVictory()) {
        game->VictoryReached();
    }
}

// The cause is not used: losing the last settler and losing the last planet post the same notice.
// Both can happen in one day, and the first to arrive is the one posted.
void GameManager::GameIsOver(Constants::GAMEOVER_STATE)
{
    GameInfo* game = GameInfo::Instance();
    // The end screen sets gameover only when the player answers; until then one notice is enough.
    if (!game || game->gameover || gameOverNoticePosted) {
        return;
    }
    gameOverNoticePosted = true;
    const Planet* first = game->colonizedPlanets.empty() ? nullptr : game->colonizedPlanets.front();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_GAME_OVER, first, nullptr, game->playerFaction, true, {""});
}

// Closes the game for a win, a loss or a surrender. The days shown and ranked depend on which it
// was: the day the objective was reached after a victory, -1 for a loss, and the days elapsed when
// the player ends a mode scenario that was not won.
void GameManager::DisplayVictory(bool pAllCivAreDead)
{
    gameState = GAME_STATE::GAMEOVER;
    // Game time stands still behind the end screen; Continue and restart set the scale back to 1.
    engine::Time::setTimeScale(0.f);
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    const Scenario* scenario = game->CurrentVictoryScenario();
    const bool isMode = scenario && scenario->modeType;
    const Constants::SCENARIO_NAME name = game->CurrentScenarioName();
    PlayerInfo& profile = PlayerInfo::Instance();
    int days = game->nbDaysElapsed;
    if (!game->hasReachedVictory()) {
        if (!isMode || pAllCivAreDead) {
            days = -1;
        } else {
            profile.UpdateHighscore(game->bestScoreOfThisGame, game->nbDaysElapsed, game->playerFaction, name);
        }
    } else {
        days = game->dayObjectiveReached;
        // Stored before the achievements are checked, because their counts are read from the same
        // profile and should include the result of this game.
        profile.UpdateHighscore(game->bestScoreOfThisGame, days, game->playerFaction, name);
        if (!isMode) {
            using A = Constants::ACHIEVEMENTS;
            using P = Constants::PACKID;
            AchievementManager::Instance().checkAndReplaceAchievement(A::ONE_CHALLENGE, 1);
            AchievementManager::Instance().checkAndReplaceAchievement(A::ALL_CHALLENGES_ASCENSION,
                                                                      getNbScenarioCompleted(P::ASCENSION));
            AchievementManager::Instance().checkAndReplaceAchievement(A::ALL_CHALLENGES_PRODUCTION,
                                                                      getNbScenarioCompleted(P::PRODUCTION));
            AchievementManager::Instance().checkAndReplaceAchievement(A::ALL_CHALLENGES_SCIENCE,
                                                                      getNbScenarioCompleted(P::SCIENCE));
            AchievementManager::Instance().checkAndReplaceAchievement(A::ALL_CHALLENGES_WAR,
                                                                      getNbScenarioCompleted(P::WAR));
            AchievementManager::Instance().checkAndReplaceAchievement(A::RANK_S, getNbScenarioRankS());
        }
    }
    if (HudPort* hud = HudPort::current()) {
        hud->displayVictory(game->bestScoreOfThisGame, days,
                            Constants::getRank(scenario ? scenario->rankTurnBase : 0, days), victoryConditionReached,
                            pAllCivAreDead);
    }
    // Set before the save below, so that the written record carries it. From here on Victory and
    // GameIsOver return at once.
    game->gameover = true;
    // The result must reach the profile even when the game cannot be saved now (a ship pending, no day yet).
    if (!canSave()) {
        SavePlayerInfo();
    }
    Save();
}

void GameManager::DisplayGameOver()
{
    gameState = GAME_STATE::GAMEOVER;
    // With true, a game that was not won counts as a loss even in a mode scenario, where the false
    // passed by GiveUp would store a highscore.
    DisplayVictory(true);
    if (GameInfo* game = GameInfo::Instance()) {
        game->gameover = true;
    }
    Save();
}

// Lets the player go on after the end screen. gameover is left as it is, so such a game posts no
// further victory or loss notice.
void GameManager::Continue()
{
    engine::Time::setTimeScale(1.f);
    gameState = GAME_STATE::PLAY;
}

void GameManager::GiveUp()
{
    if (HudPort* hud = HudPort::current()) {
        hud->hidePausePopup();
    }
    DisplayVictory(false);
}

void GameManager::restart()
{
    // Saved before the state is touched, while the control state and the game state that canSave
    // asks about are still those of the game.
    Save();
    if (ScenarioManager* scenarios = ScenarioManager::Instance) {
        scenarios->comeFromGame = true;
    }
    // The title's launch waits on game time, which a pause or an end screen left stopped.
    engine::Time::setTimeScale(1.f);
    engine::SceneManager::loadScene("TitleScene");
}

void GameManager::quit()
{
    engine::Engine::requestQuit();
}

void GameManager::DisplayAchievements()
{
    engine::GameServices* services = engine::GameServices::current();
    if (!services) {
        return;
    }
    if (services->isSignedIn()) {
        services->showAchievements();
        return;
    }
    services->signIn([](bool pSignedIn) {
        // The answer to the sign-in may come later, so the services are looked up again instead of
        // using the pointer from the call.
        if (engine::GameServices* signedIn = engine::GameServices::current(); pSignedIn && signedIn) {
            signedIn->showAchievements();
        }
    });
}

void GameManager::DisplayHighscore(Constants::SCENARIO_NAME)
{
    if (engine::GameServices* services = engine::GameServices::current()) {
        services->showLeaderboards();
    }
}

void GameManager::DiscoverOurGame()
{
    if (ScreensPort* screens = ScreensPort::current()) {
        screens->displayMoreGames();
    }
}

// Takes a planet out of the system without destroying it: a day's walk or a waiting routine may
// still hold its address, so the object moves to mRemovedPlanets. A faction's planet leaves that
// faction's list; otherwise its structures are destroyed and the player's colonies are checked for
// a loss.
void GameManager::RemovePlanet(Planet& pPlanet)
{
    GameInfo* game = GameInfo::Instance();
    SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!system) {
        return;
    }
    const auto owned =
        std::find_if(system->planets.begin(), system->planets.end(),
                     [&pPlanet](const std::unique_ptr<Planet>& pHeld) { return pHeld.get() == &pPlanet; });
    // Destroyed once already.
    if (owned == system->planets.end()) {
        return;
    }
    if (pPlanet.hasFaction && pPlanet.faction) {
        Faction* faction = pPlanet.faction;
        std::erase(faction->listOfPlanets, &pPlanet);
        // A faction without planets is not dropped on the spot. The routine first lets some time
        // pass and then brings up the notice.
        if (faction->listOfPlanets.empty()) {
            startRoutine(killFactionLater(faction));
        }
    } else {
        for (const auto& place : pPlanet.slots) {
            if (place->hasStructure()) {
                place->structure->Destroy();
            }
        }
        std::erase(game->colonizedPlanets, &pPlanet);
        game->UpdateNbPLanetsHistoric();
        // Must follow the erase above, as it tests whether the list of colonised planets is empty.
        checkNoMorePlanet();
    }
    // Moved out before the erase, which then removes just an empty pointer; the other way round
    // the planet would be destroyed.
    mRemovedPlanets.push_back(std::move(*owned));
    system->planets.erase(owned);
    if (MapPort* map = MapPort::current(); map && map->hasSolarSystemView()) {
        map->UpdateMiniPlanetDisplay(static_cast<int>(system->planets.size()));
    }
}

// Planets out of the system may still point to their faction, and AbandonFaction visits only those
// still in it. This has to be called while the faction exists, or the comparison would be left
// with a dangling pointer.
void GameManager::releaseRemovedPlanetsOf(const Faction& pFaction)
{
    for (const auto& planet : mRemovedPlanets) {
        if (planet->faction == &pFaction) {
            planet->removeFaction(planet->faction);
        }
    }
}

void GameManager::checkNoMorePlanet()
{
    if (const GameInfo* game = GameInfo::Instance(); game && game->colonizedPlanets.empty()) {
        GameIsOver(Constants::GAMEOVER_STATE::NO_MORE_PLANET);
    }
}

// Compares addresses and does not look into pFaction, so it can be asked about a faction that may
// have been destroyed since the pointer was taken.
bool GameManager::isInSystem(const Faction* pFaction)
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    return system && std::any_of(system->factions.begin(), system->factions.end(),
                                 [pFaction](const auto& pHeld) { return &*pHeld == pFaction; });
}

engine::Routine GameManager::killFactionLater(Faction* pFaction)
{
    // The faction may leave the system during the wait, which is why the routine keeps a pointer
    // and tests it before using it.
    co_await engine::waitSeconds(FACTION_KILLED_DELAY);
    if (isInSystem(pFaction)) {
        killFaction(*pFaction);
    }
}

void GameManager::killFaction(Faction& pFaction)
{
    ScreensPort* screens = ScreensPort::current();
    if (!screens || !screens->hasMessagePopup()) {
        return;
    }
    if (screens->isMessagePopupShown()) {
        // Shown once the popup closes: a faction that never hears its notice would never leave, and a
        // destruction victory would stay out of reach.
        startRoutine(showFactionKilledWhenFree(&pFaction));
        return;
    }
    // The faction stays in the system for now: it is handed to the notice along with the text and
    // leaves only when the player has answered.
    screens->displayFactionAbandon(
        TextUtilsPG::replaceText(LocalisationDatabase::Instance().getString("faction_killed"),
                                 {pFaction.getStringName()}),
        pFaction);
}

engine::Routine GameManager::showFactionKilledWhenFree(Faction* pFaction)
{
    // The port is looked up anew each frame, since it may go while the routine waits. If another
    // popup comes first, killFaction finds it shown and starts a new wait, so several notices
    // follow one another.
    while (ScreensPort::current() && ScreensPort::current()->isMessagePopupShown()) {
        co_await engine::nextFrame();
    }
    if (isInSystem(pFaction)) {
        killFaction(*pFaction);
    }
}

// ---- Navigation ----

void GameManager::zoomOnAPlanet(bool pFromMap, Planet& pPlanet)
{
    HudPort* hud = HudPort::current();
    PlanetScenePort* scene = PlanetScenePort::current();
    if (hud) {
        hud->displaySolarystemUI(&pPlanet, false);
    }
    gameState = GAME_STATE::PLAY;
    // The view is set up for the planet before the camera, the colours and the ship below act on
    // it.
    displayPlanet(pPlanet);
    if (hud) {
        hud->setDisplayResources(true);
        if (hud->hasSimulationTimer()) {
            UpdateDaysDisplay();
        }
    }
    if (scene && scene->hasMainCamera()) {
        // The planet's preset serves as an index into the colours; one past the end leaves the sky
        // as it is.
        const auto preset = static_cast<std::size_t>(pPlanet.graphicalPreset);
        if (preset < atmosphereColors.size()) {
            scene->changeColor(atmosphereColors[preset]);
        }
        scene->zoomAt(PLANET_CAMERA_SIZE);
    }
    if (hud) {
        hud->displayPlanet();
    }
    const GameInfo* game = GameInfo::Instance();
    // What follows depends on the pending ship. Without one the camera is centred. On a first
    // planet with nothing built the ship lands on its slot, and in the landing state the player is
    // asked to land it. Otherwise the slot it stands on is selected.
    if (!starshipStructure) {
        if (scene && scene->hasMainCamera()) {
            scene->MoveTo({0, 0, -10}, 0.3f);
        }
    } else if (pPlanet.isFirstPlanet && pPlanet.getNumberOfArtificialStructure() == 0) {
        const int slotIndex = game ? game->starshipSlotIndex : 0;
        if (scene) {
            scene->LandAShip(*starshipStructure, slotIndex);
        } else if (slotIndex >= 0 && slotIndex < static_cast<int>(pPlanet.slots.size())) {
            // Without a planet view the model lands the ship itself, as the view would.
            landPendingShip(*pPlanet.slots[static_cast<std::size_t>(slotIndex)]);
        }
    } else if (PlanetScenePort::controlState() == CONTROL_STATE::MUST_LAND_A_SHIP) {
        if (hud) {
            displayPlanetUI();
            hud->displayCircleMessage(LocalisationDatabase::Instance().getString("land_ship"));
        }
    } else if (scene && scene->hasPlanetView() && hud && hud->hasSlotMenu() && scene->hasSlotViews() &&
               starshipStructure->parentSlot) {
        hud->selectSlot(starshipStructure->parentSlot->indexInPlanet);
    }
    if (pFromMap && scene && scene->hasMainCamera()) {
        // The same target with no duration, so that coming from the map the camera is in place at
        // once instead of gliding there.
        scene->MoveTo({0, 0, -10}, 0.f);
    }
    if (SoundManager* sound = SoundManager::Instance; sound && sound->isMenuMusicPlayed()) {
        sound->stopMusic(true);
    }
}

void GameManager::zoomOffAPlanet(Planet& pPlanet)
{
    if (PlanetScenePort* scene = PlanetScenePort::current()) {
        scene->ReinitRotation();
    }
    startRoutine(leavePlanetNextFrame(&pPlanet));
}

engine::Routine GameManager::leavePlanetNextFrame(Planet* pPlanet)
{
    // The map is opened one frame later, and the game is looked up only then, as it may have
    // changed in between.
    co_await engine::nextFrame();
    const GameInfo* game = GameInfo::Instance();
    if (SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr) {
        zoomOnASolarSystem(*system, pPlanet);
    }
    setDisplayPlanet(false);
    // Drops whatever speed the planet was played at, fast or stopped, so that the map starts at
    // normal time.
    engine::Time::setTimeScale(1.f);
}

void GameManager::zoomOnASolarSystem(SolarSystem& pSolarSystem, Planet* pComeFromPlanet)
{
    HudPort* hud = HudPort::current();
    // Already on the map: returning here avoids a second save and a second run of the camera and
    // the planet display.
    if (hud && hud->CurrentScreen() == Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN) {
        return;
    }
    Save();
    PlanetScenePort* scene = PlanetScenePort::current();
    const bool camera = scene && scene->hasMainCamera();
    if (hud) {
        hud->displayHomeMenuButton(false);
        hud->setDisplayResources(false);
    }
    if (camera) {
        scene->changeColorToSolarSystemColor();
        // After the end of a game the camera keeps its distance; the colours and the map still
        // change.
        if (gameState != GAME_STATE::GAMEOVER) {
            scene->zoomAt(MAP_CAMERA_SIZE);
        }
    }
    if (MapPort* map = MapPort::current()) {
        map->displayPlanets(pSolarSystem, pComeFromPlanet);
    }
    if (pComeFromPlanet && hud) {
        hud->displaySolarystemUI(pComeFromPlanet, true);
    }
    if (camera) {
        scene->FadeToClear(0.3f);
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->changeVolumeDuringMap();
    }
}

void GameManager::ZoomAtSolarSystem()
{
    if (PlanetScenePort* scene = PlanetScenePort::current(); scene && scene->hasMainCamera()) {
        scene->zoomAtSolarSystem();
    }
}

void GameManager::back()
{
    PlanetScenePort* scene = PlanetScenePort::current();
    if (scene && scene->hasPlanetView() && scene->isPlanetViewActive() && scene->planet()) {
        zoomOffAPlanet(*scene->planet());
    }
}

void GameManager::ZoomOnGalaxy()
{
    if (PlanetScenePort* scene = PlanetScenePort::current(); scene && scene->hasMainCamera()) {
        scene->FadeToClear(0.3f);
    }
    if (MapPort* map = MapPort::current()) {
        map->hidePlanets();
        mustUpdatePlanetRange = false;
    }
    if (HudPort* hud = HudPort::current()) {
        hud->displaySolarystemUI(nullptr, false);
    }
}

void GameManager::displayPlanet(Planet& pPlanet)
{
    // The view is switched on before init fills it, so init works on an active view.
    setDisplayPlanet(true);
    if (PlanetScenePort* scene = PlanetScenePort::current()) {
        scene->init(pPlanet);
    }
    if (MapPort* map = MapPort::current()) {
        map->hidePlanets();
        mustUpdatePlanetRange = false;
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->changeToDefaultVolume();
    }
    if (HudPort* hud = HudPort::current()) {
        hud->bottomBarDisplayPlanet();
    }
}

void GameManager::setDisplayPlanet(bool pShown)
{
    if (PlanetScenePort* scene = PlanetScenePort::current()) {
        scene->setDisplayPlanet(pShown);
    }
}

void GameManager::displayPlanetUI()
{
    if (HudPort* hud = HudPort::current(); hud && hud->hasSlotMenu()) {
        hud->displayHomeMenuButton(true);
    }
}

void GameManager::displayNextPlanet(int pValue)
{
    const GameInfo* game = GameInfo::Instance();
    if (!game || game->colonizedPlanets.empty()) {
        return;
    }
    const auto& planets = game->colonizedPlanets;
    const PlanetScenePort* shown = PlanetScenePort::current();
    const Planet* current = shown && shown->hasPlanetView() ? shown->planet() : nullptr;
    const auto at = std::find(planets.begin(), planets.end(), current);
    const int count = static_cast<int>(planets.size());
    // A planet not in the list counts as index -1, so a step of 1 goes to the first. The ends are
    // joined: of 3 planets, index 2 with step 1 gives 3 and becomes 0, and index 0 with step -1
    // becomes 2.
    const int index = at == planets.end() ? -1 : static_cast<int>(at - planets.begin());
    int target = index + pValue;
    if (target < 0) {
        target = count - 1;
    } else if (target >= count) {
        target = 0;
    }
    // With a single colony the target comes back to the planet shown, and no transition is played.
    if (target == index) {
        return;
    }
    if (HudPort* hud = HudPort::current()) {
        hud->displayHomeMenuButton(false);
    }
    if (PlanetScenePort* scene = PlanetScenePort::current(); scene && scene->hasMainCamera()) {
        scene->MoveTo({10.f * static_cast<float>(pValue), 0, -10}, 0.3f);
        scene->FadeToBlack(0.1f);
    }
    // Both routines wait 0.3 s, as long as the camera move above: one brings the camera in from
    // the other side, the other shows the new planet.
    startRoutine(slideInNextPlanet(pValue));
    startRoutine(arriveAfter(0.3f, planets[static_cast<std::size_t>(target)]));
}

engine::Routine GameManager::slideInNextPlanet(int pValue)
{
    co_await engine::waitSeconds(0.3f);
    if (PlanetScenePort* scene = PlanetScenePort::current(); scene && scene->hasMainCamera()) {
        scene->FadeToClear(0.1f);
        // For a step of 1 the camera left towards x = 10 and is now put at x = -10. From there the
        // move to the centre in zoomOnAPlanet continues the slide in the same direction.
        scene->MoveTo({-10.f * static_cast<float>(pValue), 0, -10}, 0.f);
    }
}

engine::Routine GameManager::arriveAfter(float pDelay, Planet* pPlanet)
{
    co_await engine::waitSeconds(pDelay);
    // The planet may have been destroyed meanwhile.
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    // A destroyed planet still exists in mRemovedPlanets, so being in the system is what counts
    // here, not whether the pointer is valid.
    if (system && std::any_of(system->planets.begin(), system->planets.end(),
                              [pPlanet](const auto& pHeld) { return pHeld.get() == pPlanet; })) {
        zoomOnAPlanet(false, *pPlanet);
    }
}

void GameManager::DisplayPlanet(Planet& pPlanet, float pDelay)
{
    startRoutine(arriveAfter(pDelay, &pPlanet));
}

void GameManager::zoomAfterLaunchShip(float pDelay, Planet& /*pPlanet*/)
{
    if (PlanetScenePort* scene = PlanetScenePort::current()) {
        scene->ReinitRotation();
    }
    startRoutine(dezoomAfter(pDelay));
}

engine::Routine GameManager::dezoomAfter(float pDelay)
{
    co_await engine::waitSeconds(pDelay);
    // The scene is looked up after the wait, since the one that was current at the launch may be
    // gone.
    if (PlanetScenePort* scene = PlanetScenePort::current(); scene && scene->hasMainCamera()) {
        scene->dezoomAt(LAUNCH_CAMERA_SIZE, LAUNCH_CAMERA_DAMPER);
    }
}

void GameManager::displayEncyclopedia(bool pValue)
{
    if (ScreensPort* screens = ScreensPort::current()) {
        screens->showEncyclopedia(pValue);
    }
    PlanetScenePort* scene = PlanetScenePort::current();
    if (!scene) {
        return;
    }
    if (scene->hasMainCamera()) {
        const HudPort* hud = HudPort::current();
        const bool onMap = hud && hud->CurrentScreen() == Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN;
        // On closing, the present state is the encyclopedia itself, so the state before it tells
        // where the focus was. This must be read before the scene's own display or hide call below
        // changes it.
        const CONTROL_STATE focus = pValue ? scene->ControlState() : scene->OldState();
        if (!onMap && focus != CONTROL_STATE::SLOT_FOCUS) {
            // Opening moves the camera up by 10 and closing brings it back. On the map or with a
            // slot in focus it is left alone both ways.
            scene->MoveTo(pValue ? engine::Vec3{0, 10, -10} : engine::Vec3{0, 0, -10}, 1.f);
        }
    }
    if (pValue) {
        scene->displayEncyclopedia();
    } else {
        scene->hideEncyclopedia();
    }
}

// Callers must pass a real std::string: a string literal converts to bool more readily and would
// pick the overload above.
void GameManager::displayEncyclopedia(const std::string& pLink)
{
    // Without a panel to open, the encyclopedia state would stop the game with nothing on screen to close it.
    ScreensPort* screens = ScreensPort::current();
    if (!screens || !screens->hasEncyclopedia()) {
        return;
    }
    // The panel is opened before it is turned to the linked entry.
    displayEncyclopedia(true);
    screens->OpenEncyclopedia(pLink);
}
