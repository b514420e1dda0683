#pragma once
// A headless game for tests and benchmarks: the game scene's managers on the shipped tables, a new game generated
// from a seeded scenario whose first planet is set up and landed on as the camera's arrival does, and a clock
// advanced by hand. It also plays a scripted opening, builds a mid-game world of several worked planets by hand,
// and lists any broken invariant.

#include "data/GoogleSheetDatabase.h"
#include "data/ListExtension.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/GameSceneManagers.h"
#include "game/ScenarioManager.h"
#include "game/TaskManager.h"
#include "model/AchievementManager.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/EventManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/SlotActions.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace driver {

using NAMES = Constants::STRUCTURE_NAMES;
using GROUND = Constants::GROUND_TYPE;
using RES = Constants::RESOURCE_TYPES;

class GameDriver {
public:
    // The slot of the hand-built first planet where the starting ship lands: its right neighbour is a forest.
    static constexpr int LANDING_SLOT = 0;

    explicit GameDriver(std::uint32_t pSeed = 1)
        : GameDriver(pSeed, [] {
              engine::SceneManager::registerScene("GameScene",
                                                  [](engine::Scene& pScene) { GameSceneManagers::addTo(pScene); });
              engine::SceneManager::loadScene("GameScene");
          })
    {
    }
    ~GameDriver()
    {
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

protected:
    // The scene pOpen registers and loads: the game scene's managers alone, or the title that starts the game
    // scene with its views.
    GameDriver(std::uint32_t pSeed, const std::function<void()>& pOpen)
    {
        engine::Engine::reset();
        engine::Random::seed(pSeed);
        ListExtension::seed(static_cast<int>(pSeed));
        PlayerInfo::Instance() = PlayerInfo();
        AchievementManager::reset();
        pOpen();
        // The scene's first frame starts its managers, which subscribe to the event hub; no time passes.
        engine::Engine::frame(0.f);
    }

public:
    GameInfo& game() const { return *GameInfo::Instance(); }
    GameManager& controller() const { return *GameManager::Instance; }
    TaskManager& tasks() const { return *TaskManager::Instance; }
    Planet& firstPlanet() const { return *game().CurrentSolarSystem()->planets.front(); }
    Slot& slot(Planet& pPlanet, int pIndex) const { return *pPlanet.slots[static_cast<std::size_t>(pIndex)]; }

    // A new game of the scenario without views, mirroring the steps of the game's one way in that touch the
    // model: the title's launch (TitleScene::displayFreeGame: the system generated from the seed, the first
    // planet given the scenario's species, or BEAR), the game scene's start (ScreenManager::start: the planet's
    // ground drawn, the controller's new game and first planet with the starting ship) and the camera's arrival
    // (GameManager::zoomOnAPlanet: the ship landed on starshipSlotIndex, the clock running). Generation runs
    // here after the managers listen, where the title runs it before they exist. pHandBuilt reshapes the first
    // planet's ring by hand first, with the landing slot at LANDING_SLOT, for worlds that must not depend on the
    // draw.
    void newGame(Constants::SCENARIO_NAME pScenario = Constants::SCENARIO_NAME::BUILDER, bool pHandBuilt = false)
    {
        GameInfo& record = GameInfo::create();
        const auto* hub = ScriptableObjectManager::Instance;
        record.StartNewGame(hub->scenarioSo->getScenario(pScenario));
        Planet& planet = firstPlanet();
        if (pHandBuilt) {
            handBuild(planet);
        }
        // The title scene gives the first planet the player's species; the planet view's first visit draws
        // the ground.
        const Constants::CIV_TYPES species = record.CurrentVictoryScenario()->startCivType;
        planet.setAvailableCivType(species != Constants::CIV_TYPES::NONE ? species : Constants::CIV_TYPES::BEAR);
        if (!planet.isInitialised) {
            planet.init();
        }
        controller().StartNewGame();
        controller().InitFirstPlanet(planet);
        // The camera's first arrival on the first planet lands the starting ship.
        Slot& landing = slot(planet, record.starshipSlotIndex);
        controller().landPendingShip(landing);
        // The planet view lifts the fog around the ship when it first shows the planet.
        landing.DiscoverSlot();
        controller().gameState = GameManager::GAME_STATE::PLAY;
    }

    // A generated game of the scenario played forward pDays days with the scripted opening.
    void generatedGame(Constants::SCENARIO_NAME pScenario, int pDays)
    {
        newGame(pScenario);
        for (int day = 0; day < pDays; ++day) {
            playOpeningDay();
            days(1);
        }
    }

    // A crewed ship flown as the starship panel's launch does, and landed as the camera's arrival lands it.
    void flyShip(Slot& pPlace, StarshipStructure& pShip, Planet& pDestination)
    {
        pShip.setDestinationPlanet(&pDestination);
        pShip.Launch();
        controller().starshipStructure = &pShip;
        std::unique_ptr<Structure> taken = pPlace.handOverStructure();
        controller().holdShipInFlight(
            std::unique_ptr<StarshipStructure>(static_cast<StarshipStructure*>(taken.release())));
        if (!pDestination.isInitialised) {
            pDestination.init();
        }
        Slot& landing = *pDestination.slots.front();
        controller().landPendingShip(landing);
        landing.DiscoverSlot();
    }

    // A starship stands built on one of the player's colonies, waiting for its crew or its launch.
    bool shipStanding()
    {
        for (Planet* planet : game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                if (dynamic_cast<const StarshipStructure*>(place->structure.get())) {
                    return true;
                }
            }
        }
        return false;
    }

    // Clock ticks as the repeating call gives them.
    void tick(int pTicks = 1)
    {
        for (int count = 0; count < pTicks; ++count) {
            controller().AddTime();
        }
    }
    // Ticks until that many more days have started.
    void days(int pDays)
    {
        const int target = game().nbDaysElapsed + pDays;
        while (game().nbDaysElapsed < target) {
            const int day = game().nbDaysElapsed;
            tick();
            if (game().nbDaysElapsed != day) {
                lookAround();
            }
        }
    }
    // What the map would mark seen if it were opened now: colonies, ALLY planets and planets within sight.
    void lookAround()
    {
        SolarSystem* system = game().CurrentSolarSystem();
        if (!system) {
            return;
        }
        for (const auto& planet : system->planets) {
            const bool ally = planet->faction && planet->faction->getRelationship() == Faction::RELATIONSHIP::ALLY;
            if (game().isColonized(*planet) || ally ||
                system->isElementVisibleByPlayer(planet->getPositionInSolarSystem())) {
                planet->isVisibleByPlayer = true;
            }
        }
    }

    // The scripted opening, run at the start of each day: the starting civs on the forest and a farm, then a
    // house built by the farmer, who goes back to the farm once it stands.
    void playOpeningDay()
    {
        Planet& planet = firstPlanet();
        // A farm or a house the player has since removed is built again.
        if (!stands(planet, farm)) {
            farm = nullptr;
        }
        if (!stands(planet, house)) {
            house = nullptr;
        }
        if (!farm) {
            farm = build(planet, NAMES::BASIC_FARM, farmSlot(planet));
            std::vector<Civ*> civs = freeCivs(planet);
            if (civs.size() >= 2 && farm) {
                // A ring drawn without a forest has no woodcutter.
                if (const int forest = forestSlot(planet); forest >= 0) {
                    planet.addACiv(slot(planet, forest), *civs[0]);
                }
                planet.addACiv(*farm->parentSlot, *civs[1]);
                farmer = civs[1];
            }
            return;
        }
        if (!lives(planet, farmer)) {
            farmer = nullptr;
            return;
        }
        if (!house && farm->IsConstruct()) {
            house = build(planet, NAMES::HOUSE, emptySlot(planet));
            if (house) {
                planet.addACiv(*house->parentSlot, *farmer);
            }
            return;
        }
        // A finished house has no work for its builder, who may already be free again.
        if (house && house->IsConstruct() && farmer->ParentSlot() != farm->parentSlot) {
            planet.addACiv(*farm->parentSlot, *farmer);
        }
    }
    // The opening's house stands finished; one removed since counts as not built.
    bool houseBuilt() const { return stands(firstPlanet(), house) && house->IsConstruct(); }
    // The opening's house, which the opening builds again once removed; null before it.
    const ArtificialStructure* openingHouse() const { return house; }

    // A mid-game world built by hand: exactly pPlanets colonised planets with every slot holding a built
    // structure or a deposit and worked by as many civs as it takes, a stock deep enough for every recipe, and
    // pFactions rival factions. Of the generated system only the first planet, reshaped by hand, is kept.
    void midGame(int pPlanets, int pFactions = MID_GAME_FACTIONS)
    {
        newGame(Constants::SCENARIO_NAME::BUILDER, true);
        SolarSystem& system = *game().CurrentSolarSystem();
        removeFactions();
        system.planets.resize(1);
        for (int index = 1; index < pPlanets; ++index) {
            auto made = std::make_unique<Planet>("Colony " + std::to_string(index));
            Planet& colony = system.addAPlanet(std::move(made));
            shapeRing(colony);
            colony.init();
            game().addAColonizedPlanet(colony);
        }
        for (Planet* planet : game().colonizedPlanets) {
            fillAndWork(*planet);
        }
        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            game().allResources.getResource(static_cast<RES>(type))->setQuantity(MID_GAME_STOCK);
        }
        addFactions(pFactions);
    }

    // The generated rival factions leave the system (their species do not come back to the pool), for worlds
    // whose factions a test places itself.
    void removeFactions()
    {
        SolarSystem& system = *game().CurrentSolarSystem();
        for (const auto& planet : system.planets) {
            planet->faction = nullptr;
            planet->hasFaction = false;
        }
        system.factions.clear();
    }

    // pCount rival factions of species the game has left, each on a planet of its own in sight of the player,
    // with a free planet beside each for them to colonise.
    void addFactions(int pCount)
    {
        for (int index = 0; index < pCount; ++index) {
            const Constants::CIV_TYPES species = game().getRandomAvailableCivTypeForFaction();
            if (species == Constants::CIV_TYPES::NONE) {
                return;
            }
            addFaction(species);
        }
    }
    // One faction of that species on a planet of its own in sight of the player, and a free planet beside it.
    // Orbits lie 0.3 AU apart outside the player's.
    Faction& addFaction(Constants::CIV_TYPES pSpecies)
    {
        static constexpr Constants::PLANET_MATRICE_TYPE PRESETS[] = {
            Constants::PLANET_MATRICE_TYPE::TEMPERATE, Constants::PLANET_MATRICE_TYPE::TROPICAL,
            Constants::PLANET_MATRICE_TYPE::COLD, Constants::PLANET_MATRICE_TYPE::VOLCANIC,
            Constants::PLANET_MATRICE_TYPE::FROZEN};
        SolarSystem& system = *game().CurrentSolarSystem();
        const auto* hub = ScriptableObjectManager::Instance;
        const float range = tunableConstants().PLANET_RANGE;
        const int index = static_cast<int>(system.factions.size());
        const float distance = 2.0f + 0.3f * static_cast<float>(system.planets.size());
        Planet& home = system.addAPlanet(std::make_unique<Planet>("Faction " + std::to_string(index)));
        home.sunDistance = distance;
        home.range = range;
        home.miniPlanetGraphType = PRESETS[static_cast<std::size_t>(index) % std::size(PRESETS)];
        home.isVisibleByPlayer = true;
        Planet& free = system.addAPlanet(std::make_unique<Planet>("Free " + std::to_string(index)));
        free.sunDistance = distance + 0.1f;
        free.range = range;
        auto made = std::make_unique<Faction>(hub->animalsSo->getAnimalStruct(pSpecies), index);
        Faction& faction = *made;
        faction.addAPlanet(home);
        system.factions.push_back(std::move(made));
        return faction;
    }

    // The player's answer to waiting trade offers, as the notice and the popup give it: on even days the first
    // offer is paid when the stock covers it and refused otherwise; on odd days the notice is refused.
    void answerOffers()
    {
        TaskManager& manager = tasks();
        std::unique_ptr<Task> offer = manager.getNextTaskToDisplayed();
        if (!offer) {
            return;
        }
        if (game().nbDaysElapsed % 2 != 0) {
            manager.AbordTask(offer.get());
        } else if (!manager.ReclaimTask(*offer)) {
            manager.CancelTask(offer->getFaction());
        }
    }

    // Every invariant of a running game that does not hold, in words; empty when all hold.
    std::vector<std::string> brokenInvariants() const
    {
        std::vector<std::string> broken;
        const AllResources& stock = game().allResources;
        for (const Resource& held : stock.PrimaryResources()) {
            if (held.Quantity() < 0 || held.Quantity() > Constants::RESSOURCE_QUANTITY_MAX) {
                broken.push_back("stock of " + std::string(Constants::toName(held.PrimaryType())) + " at " +
                                 std::to_string(held.Quantity()));
            }
        }
        std::map<const Structure*, int> buckets;
        for (const auto& [tick, bucket] : controller().DictionnaryOfStructuresByProductionTime().buckets()) {
            if (tick == 0 || bucket.empty()) {
                broken.push_back("bucket " + std::to_string(tick) + " stored");
            }
            for (const Structure* structure : bucket) {
                ++buckets[structure];
            }
        }
        std::set<const Structure*> standing;
        int civs = 0;
        for (const auto& planet : game().CurrentSolarSystem()->planets) {
            std::set<const Civ*> seatedOrFree(planet->listOfFreeCiv.begin(), planet->listOfFreeCiv.end());
            for (const auto& place : planet->slots) {
                if (place->hasStructure()) {
                    standing.insert(place->structure.get());
                    checkWorked(*place, buckets, broken);
                }
                seatedOrFree.insert(place->listOfAffectedCiv.begin(), place->listOfAffectedCiv.end());
            }
            std::set<const Civ*> living;
            for (const auto& civ : planet->listOfCiv) {
                living.insert(civ.get());
            }
            if (seatedOrFree != living) {
                broken.push_back(planet->name + ": " + std::to_string(living.size()) + " civs live there, " +
                                 std::to_string(seatedOrFree.size()) + " are on its slots or free");
            }
            civs += static_cast<int>(planet->listOfCiv.size());
        }
        if (const StarshipStructure* ship = controller().shipInFlight()) {
            civs += static_cast<int>(ship->ListOfAstroCiv().size());
        }
        if (civs != game().nbCiv) {
            broken.push_back("the game counts " + std::to_string(game().nbCiv) + " civs, " + std::to_string(civs) +
                             " live on its planets");
        }
        checkFactions(broken);
        for (const auto& [structure, count] : buckets) {
            if (count > 1) {
                broken.push_back("a structure stands in " + std::to_string(count) + " buckets");
            }
            if (!standing.contains(structure)) {
                broken.push_back("a scheduled structure stands on no slot");
            }
        }
        return broken;
    }

    // Tunable: every type of the mid-game stock starts here.
    static constexpr int MID_GAME_STOCK = 200000;
    static constexpr int MID_GAME_FACTIONS = 5;
    static constexpr int DEEP_DEPOSIT = 100000;

    // A building of that name paid and placed under construction on a revealed empty slot; null when none is
    // free or the stock cannot pay.
    ArtificialStructure* buildOnEmptySlot(Planet& pPlanet, NAMES pName) const
    {
        return build(pPlanet, pName, emptySlot(pPlanet));
    }

private:
    // Grounds and deposits around the ring: the landing slot, a forest to its right, fertile ground for farms,
    // rock for mountains, water and wild food.
    static void shapeRing(Planet& pPlanet)
    {
        static constexpr GROUND GROUNDS[] = {GROUND::FERTILE, GROUND::FERTILE, GROUND::FERTILE, GROUND::SAVANNA,
                                             GROUND::ROCK,    GROUND::FERTILE, GROUND::IRON,    GROUND::JUNGLE};
        static constexpr NAMES DEPOSITS[] = {NAMES::NONE,         NAMES::NAT_FOREST, NAMES::NONE, NAMES::NAT_FOOD,
                                             NAMES::NAT_MOUNTAIN, NAMES::NAT_WATER,  NAMES::NONE, NAMES::NAT_FOREST};
        pPlanet.planetCycle = Constants::PLANET_CYCLE::WATER;
        pPlanet.temperature = 290;
        pPlanet.windSpeed = 30;
        for (std::size_t index = 0; index < pPlanet.slots.size(); ++index) {
            Slot& place = *pPlanet.slots[index];
            place.ground_type = GROUNDS[index % std::size(GROUNDS)];
            if (const NAMES deposit = DEPOSITS[index % std::size(DEPOSITS)]; deposit != NAMES::NONE) {
                place.addNaturalStructure(deposit, true);
            }
        }
    }

    void handBuild(Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            if (place->hasStructure()) {
                place->removeStructure();
            }
        }
        shapeRing(pPlanet);
        game().starshipSlotIndex = LANDING_SLOT;
    }

    // A building paid from the stock and placed under construction; null when it cannot be paid.
    ArtificialStructure* build(Planet& pPlanet, NAMES pName, int pSlot) const
    {
        if (pSlot < 0) {
            return nullptr;
        }
        Slot& place = slot(pPlanet, pSlot);
        const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, 1);
        if (SlotActions::payForConstruction(place, row, game().allResources) != SlotActions::ConstructOutcome::PAID) {
            return nullptr;
        }
        auto made = std::make_unique<ArtificialStructure>(row, &place);
        ArtificialStructure& building = *made;
        place.addStructure(std::move(made));
        building.Appear();
        return &building;
    }

    int forestSlot(const Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            if (place->hasStructure() && place->structure->getName() == NAMES::NAT_FOREST) {
                return place->indexInPlanet;
            }
        }
        return -1;
    }
    int farmSlot(const Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure() && place->ground_type == GROUND::FERTILE && place->isVisibleByPlayer) {
                return place->indexInPlanet;
            }
        }
        return emptySlot(pPlanet);
    }
    int emptySlot(const Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure() && place->isVisibleByPlayer) {
                return place->indexInPlanet;
            }
        }
        return -1;
    }
    static bool stands(const Planet& pPlanet, const Structure* pStructure)
    {
        for (const auto& place : pPlanet.slots) {
            if (pStructure && place->structure.get() == pStructure) {
                return true;
            }
        }
        return false;
    }
    static bool lives(const Planet& pPlanet, const Civ* pCiv)
    {
        for (const auto& civ : pPlanet.listOfCiv) {
            if (civ.get() == pCiv) {
                return true;
            }
        }
        return false;
    }
    static std::vector<Civ*> freeCivs(const Planet& pPlanet)
    {
        return std::vector<Civ*>(pPlanet.listOfFreeCiv.begin(), pPlanet.listOfFreeCiv.end());
    }

    // Every empty slot gets a building of the rotation, finished at once; every structure gets its civs.
    void fillAndWork(Planet& pPlanet) const
    {
        static constexpr NAMES BUILDINGS[] = {NAMES::BASIC_FARM,      NAMES::BASIC_MINE, NAMES::HOUSE,
                                              NAMES::PRESS,           NAMES::FOUNDRY,    NAMES::SOLAR_ENERGY,
                                              NAMES::RESEARCH_CENTER, NAMES::WIND_ENERGY};
        std::size_t next = 0;
        for (const auto& place : pPlanet.slots) {
            place->isVisibleByPlayer = true;
            if (place->hasStructure()) {
                continue;
            }
            const NAMES name = BUILDINGS[next++ % std::size(BUILDINGS)];
            auto made = std::make_unique<ArtificialStructure>(GoogleSheetDatabase::Instance->getStructure(name, 1),
                                                              place.get());
            ArtificialStructure& building = *made;
            place->addStructure(std::move(made));
            building.construct();
        }
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure()) {
                continue;
            }
            // Deep deposits, so that the world stays worked for the days it is run.
            place->listOfMinableRessources = {Resource(RES::STONE, DEEP_DEPOSIT), Resource(RES::IRON, DEEP_DEPOSIT),
                                              Resource(RES::WATER, DEEP_DEPOSIT)};
            if (auto* deposit = dynamic_cast<NaturalStructure*>(place->structure.get())) {
                for (Resource& held : deposit->listOfExternalResources) {
                    held.setQuantity(DEEP_DEPOSIT);
                }
            }
            const int workers = std::max(1, place->structure->getNbWorkerMax());
            while (static_cast<int>(place->listOfAffectedCiv.size()) < workers) {
                Civ& civ = pPlanet.addAResident(std::make_unique<Civ>(game().playerFaction), true);
                pPlanet.addACiv(*place, civ);
            }
        }
    }

    // Satisfactions in bounds, planets and factions pointing at each other and none of them the player's, and
    // every task of a faction still in the system.
    void checkFactions(std::vector<std::string>& pBroken) const
    {
        const SolarSystem& system = *game().CurrentSolarSystem();
        for (const auto& faction : system.factions) {
            const std::string name = std::string(Constants::toName(faction->civType));
            if (faction->Satisfaction() < Faction::SATISFACTION_MIN ||
                faction->Satisfaction() > Faction::SATISFACTION_MAX) {
                pBroken.push_back(name + " at satisfaction " + std::to_string(faction->Satisfaction()));
            }
            for (const Planet* planet : faction->listOfPlanets) {
                if (game().isColonized(*planet)) {
                    pBroken.push_back(name + " holds the player's planet " + planet->name);
                }
                if (planet->faction != faction.get()) {
                    pBroken.push_back(planet->name + " does not point back to " + name);
                }
            }
        }
        for (const auto* list : {&tasks().ListOfTasks(), &tasks().ListOfTaskToDisplayToThePlayer()}) {
            for (const auto& task : *list) {
                if (task->FactionId() != 0 && !system.findFaction(task->FactionId())) {
                    pBroken.push_back("a task of a faction no longer in the system");
                }
            }
        }
    }

    // A built structure worked by civs, with a period, must be due somewhere.
    static void checkWorked(const Slot& pSlot, const std::map<const Structure*, int>& pBuckets,
                            std::vector<std::string>& pBroken)
    {
        const Structure& structure = *pSlot.structure;
        const bool worked = structure.IsConstruct() ? structure.getNbWorker() > 0 && structure.getProductionTime() > 0
                                                    : !pSlot.listOfAffectedCiv.empty();
        if (worked && !pBuckets.contains(&structure)) {
            pBroken.push_back("the worked " + std::string(Constants::toName(structure.getName())) + " of slot " +
                              std::to_string(pSlot.indexInPlanet) + " is not scheduled");
        }
    }

    ArtificialStructure* farm = nullptr;
    ArtificialStructure* house = nullptr;
    Civ* farmer = nullptr;
};

}  // namespace driver
