#pragma once
// A scripted player on the headless game: once a day it does what a player does through the screens (answers the
// waiting offer, buys research and ascension, builds on revealed empty slots, puts free civs to work), with a
// rotation of buildings leaning towards what the scenario's victory asks for. It reads the whole model; it tests
// the content, it is no opponent.

#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "model/ArtificialStructure.h"
#include "model/BoardSignStructure.h"
#include "model/NaturalStructure.h"
#include "model/Scenario.h"
#include "support/GameDriver.h"
#include "support/ScriptedDiplomacy.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace driver {

class ScriptedPlayer {
public:
    // How a game played by the script ended, or where it stood when the days ran out.
    struct Outcome {
        bool won = false;
        bool lost = false;
        int days = 0;
        int colonies = 0;
        int civs = 0;
        int ascension = 0;
        int researches = 0;
        int buildings = 0;
        int cleared = 0;
        int ships = 0;
        // Each victory option of the scenario as reached / needed, for the numbered ones.
        std::string goals;
        std::vector<std::string> broken;
    };

    explicit ScriptedPlayer(GameDriver& pRun) : run(pRun) {}

    // Plays a new game of the scenario until it is won or lost or pMaxDays have passed, checking the driver's
    // invariants each day; the first day they break ends the game.
    Outcome play(Constants::SCENARIO_NAME pScenario, int pMaxDays)
    {
        run.newGame(pScenario);
        Outcome outcome;
        for (int day = 0; day < pMaxDays; ++day) {
            playDay();
            run.days(1);
            outcome.broken = run.brokenInvariants();
            if (!outcome.broken.empty() || run.game().hasReachedVictory() || lost()) {
                break;
            }
        }
        GameInfo& game = run.game();
        outcome.won = game.hasReachedVictory();
        outcome.lost = lost() && !outcome.won;
        outcome.days = game.nbDaysElapsed;
        outcome.colonies = static_cast<int>(game.colonizedPlanets.size());
        outcome.civs = game.nbCiv;
        outcome.ascension = game.AscensionLevel();
        outcome.researches = researchesBought;
        outcome.buildings = buildingsPlaced;
        outcome.cleared = depositsCleared;
        outcome.ships = shipsLaunched;
        outcome.goals = goals();
        return outcome;
    }

    // What the rival factions did in the game, and what the script did to them.
    const ScriptedDiplomacy::Census& rivals() const { return diplomacy.census(); }

    // The game over as the end screen would show it: headless, the last civ's death only posts its notice.
    bool lost() const { return run.controller().GameIsOver() || run.game().nbCiv == 0; }

    // The numbered victory options of the scenario, each as reached / needed.
    std::string goals() const
    {
        using OPTION = Constants::VICTORY_OPTION;
        const GameInfo& game = run.game();
        const Scenario& scenario = *game.CurrentVictoryScenario();
        const std::pair<OPTION, std::pair<int, int>> figures[] = {
            {OPTION::DOMINATION, {game.AscensionLevel(), scenario.thresholdDomination}},
            {OPTION::COLONIZER, {static_cast<int>(game.colonizedPlanets.size()), scenario.thresholdColonization}},
            {OPTION::POPULATION, {game.nbCiv, scenario.thresholdPopulation}},
            {OPTION::SCORE, {game.getScore(), scenario.thresholdPointsValue}},
            {OPTION::ALLY, {game.getNbAllies(), scenario.thresholdAlly}},
            {OPTION::PINATOSAURUS, {game.pinatosaurusKilled, scenario.thresholdPinatosaurusKilled}},
            {OPTION::NB_RESEARCH, {game.nbResearchAcquired, scenario.thresholdNbResearch}},
            {OPTION::DESTRUCTOR, {static_cast<int>(game.CurrentSolarSystem()->factions.size()), 0}},
        };
        std::string text;
        for (const auto& [option, figure] : figures) {
            if (scenario.hasVictoryOption(option)) {
                text += std::string(Constants::toName(option)) + " " + std::to_string(figure.first) + "/" +
                        std::to_string(figure.second) + " ";
            }
        }
        // These need no count: a stock, the buildings of one planet, tags.
        for (const OPTION option : {OPTION::RESOURCE, OPTION::STRUCTURE, OPTION::TAG}) {
            if (scenario.hasVictoryOption(option)) {
                text += std::string(Constants::toName(option)) + " ";
            }
        }
        return text;
    }

    // One day's moves, as a player would make them at the start of the day.
    void playDay()
    {
        run.playOpeningDay();
        // The factions first: it answers the waiting offer, which leaves nothing for the driver's answer.
        diplomacy.playDay();
        run.answerOffers();
        buyResearch();
        for (Planet* planet : run.game().colonizedPlanets) {
            buyCivs(*planet);
            buildOn(*planet);
            putToWork(*planet);
            workOutADeposit(*planet);
        }
        launchShips();
        buyAscension();
    }

private:
    // The research screen's buy: the first offered row the ascension level opens that is not at its last level.
    void buyResearch()
    {
        GameInfo& game = run.game();
        if (!game.canBuyNextResearch()) {
            return;
        }
        const auto* hub = ScriptableObjectManager::Instance;
        for (const ResearchSO::ResearchStruct& row : game.getListOfResearchStructOrderByUnlock()) {
            if (row.researchType == Constants::RESEARCH_TYPES::NONE || row.ascentionUnlock > game.AscensionLevel() ||
                game.getResearchLevel(row.researchType) >= hub->researchSo->getMaxLevel(row.researchType)) {
                continue;
            }
            if (game.AcquiredResearch(row, game.getPriceForNextResearch())) {
                ++researchesBought;
            }
            return;
        }
    }

    // The home menu's buy: a civ of the planet's species while its houses have room.
    void buyCivs(Planet& pPlanet)
    {
        GameInfo& game = run.game();
        const Resource price(RES::ASCENSION, game.getCivCostInAscention());
        while (pPlanet.nbHuman < pPlanet.getNbHumanCapacityWithBonus() && price.Quantity() > 0 &&
               game.allResources.buyWithPrimaryResource(price)) {
            pPlanet.addAResident(std::make_unique<Civ>(pPlanet.getRandomCivTypes()), true);
        }
    }

    // The ascension popup's buy, which the tutorial does not offer.
    void buyAscension()
    {
        GameInfo& game = run.game();
        const Scenario* scenario = game.CurrentVictoryScenario();
        if (game.AscensionLevel() < Constants::ASCENCION_LEVEL_MAX && !(scenario && scenario->isTutorial)) {
            game.BuyAscensionLevel(game.allResources);
        }
    }

    // The next building of the rotation that the game opens, the ground allows and the stock pays, on the first
    // revealed empty slot; one a day per planet, so the stock is not spent at once.
    void buildOn(Planet& pPlanet)
    {
        // Builders are scarce: no new site while one stands unworked.
        for (const auto& place : pPlanet.slots) {
            if (place->hasStructure() && !place->structure->IsConstruct() && place->structure->getNbWorker() == 0) {
                return;
            }
        }
        const std::vector<NAMES> rotation = plan();
        const std::vector<Slot*> empty = emptySlotsEdgeFirst(pPlanet);
        if (empty.empty() || !fogBeside(pPlanet, *empty.front())) {
            clearDepositBesideFog(pPlanet);
        }
        for (Slot* place : empty) {
            for (std::size_t step = 0; step < rotation.size(); ++step) {
                const NAMES name = rotation[(nextBuilding + step) % rotation.size()];
                if (tryBuild(*place, name)) {
                    nextBuilding = (nextBuilding + step + 1) % rotation.size();
                    return;
                }
            }
            // Beside the fog, the cheapest building still lifts it.
            if (fogBeside(pPlanet, *place)) {
                tryBuild(*place, NAMES::SIGN_BOARD);
            }
            return;
        }
    }

    bool wantsColonies() const
    {
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        return scenario && (scenario->hasVictoryOption(Constants::VICTORY_OPTION::COLONIZER) ||
                            scenario->hasVictoryOption(Constants::VICTORY_OPTION::TAG));
    }

    bool shipStanding() const
    {
        for (Planet* planet : run.game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                if (dynamic_cast<const StarshipStructure*>(place->structure.get())) {
                    return true;
                }
            }
        }
        return false;
    }

    // A finished ship with its crew aboard leaves for the nearest free planet in sight, as the map's choice, the
    // lift-off and the landing do it; it lands on the first slot the planet offers.
    void launchShips()
    {
        GameManager& controller = run.controller();
        if (!wantsColonies() || controller.shipInFlight() || controller.starshipStructure) {
            return;
        }
        for (Planet* planet : run.game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                auto* ship = dynamic_cast<StarshipStructure*>(place->structure.get());
                if (!ship || !ship->IsConstruct()) {
                    continue;
                }
                // The crew leaves only a colony at least as large as itself behind.
                const auto crew = static_cast<std::size_t>(ship->getNbWorkerMax());
                while (ship->hasRoomForNewWorker() && planet->listOfCiv.size() >= 2 * crew) {
                    Civ* civ = planet->listOfFreeCiv.empty() ? busiestWorker(*planet, place.get())
                                                             : planet->listOfFreeCiv.front();
                    if (!civ) {
                        break;
                    }
                    planet->addACiv(*place, *civ);
                }
                if (ship->hasRoomForNewWorker()) {
                    continue;
                }
                Planet* destination = nearestFreePlanet(*planet);
                if (!destination) {
                    return;
                }
                ship->setDestinationPlanet(destination);
                ship->Launch();
                controller.starshipStructure = ship;
                std::unique_ptr<Structure> taken = place->handOverStructure();
                controller.holdShipInFlight(
                    std::unique_ptr<StarshipStructure>(static_cast<StarshipStructure*>(taken.release())));
                if (!destination->isInitialised) {
                    destination->init();
                }
                Slot& landing = *destination->slots.front();
                controller.landPendingShip(landing);
                landing.DiscoverSlot();
                ++shipsLaunched;
                return;
            }
        }
    }

    Planet* nearestFreePlanet(const Planet& pFrom) const
    {
        Planet* nearest = nullptr;
        for (const auto& planet : run.game().CurrentSolarSystem()->planets) {
            if (run.game().isColonized(*planet) || planet->faction || !planet->isVisibleByPlayer ||
                planet->slots.empty()) {
                continue;
            }
            const float distance = std::abs(planet->sunDistance - pFrom.sunDistance);
            if (!nearest || distance < std::abs(nearest->sunDistance - pFrom.sunDistance)) {
                nearest = planet.get();
            }
        }
        return nearest;
    }

    // With no revealed slot left empty, the deposit nearest its end gets every hand food can spare: once worked
    // out it leaves the slot free for a building.
    void workOutADeposit(Planet& pPlanet) const
    {
        NaturalStructure* target = nullptr;
        for (const auto& place : pPlanet.slots) {
            if (!place->isVisibleByPlayer) {
                continue;
            }
            if (!place->hasStructure()) {
                return;
            }
            auto* deposit = dynamic_cast<NaturalStructure*>(place->structure.get());
            if (deposit && !deposit->canRegen && deposit->getExternalResourceQty() > 0 &&
                (!target || deposit->getExternalResourceQty() < target->getExternalResourceQty())) {
                target = deposit;
            }
        }
        const int food = run.game().allResources.getResourceQuantity(RES::FOOD);
        if (!target || food < FOOD_RESERVE_PER_CIV * run.game().nbCiv) {
            return;
        }
        Slot& place = *target->parentSlot;
        while (target->hasRoomForNewWorker()) {
            Civ* civ = pPlanet.listOfFreeCiv.empty() ? busiestWorker(pPlanet, &place) : pPlanet.listOfFreeCiv.front();
            if (!civ || civ->ParentSlot() == &place) {
                return;
            }
            pPlanet.addACiv(place, *civ);
        }
    }

    // The info panel's removal of an unworked deposit beside the fog, when its price is paid: the slot it frees
    // is where the next building lifts the fog.
    void clearDepositBesideFog(Planet& pPlanet)
    {
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure() || !place->isVisibleByPlayer || !fogBeside(pPlanet, *place) ||
                dynamic_cast<const ArtificialStructure*>(place->structure.get()) || !place->listOfAffectedCiv.empty()) {
                continue;
            }
            const int price = place->structure->getDestructionPrice();
            if (price > 0 && !run.game().allResources.buyWithPrimaryResource(Resource(RES::EXPLOSIVE, price))) {
                continue;
            }
            place->removeStructure();
            ++depositsCleared;
            return;
        }
    }

    // Revealed empty slots, those beside the fog first: a building there lifts it.
    static std::vector<Slot*> emptySlotsEdgeFirst(Planet& pPlanet)
    {
        std::vector<Slot*> edge;
        std::vector<Slot*> inner;
        const std::size_t size = pPlanet.slots.size();
        for (std::size_t index = 0; index < size; ++index) {
            Slot& place = *pPlanet.slots[index];
            if (place.hasStructure() || !place.isVisibleByPlayer) {
                continue;
            }
            (fogBeside(pPlanet, place) ? edge : inner).push_back(&place);
        }
        edge.insert(edge.end(), inner.begin(), inner.end());
        return edge;
    }

    static bool fogBeside(const Planet& pPlanet, const Slot& pSlot)
    {
        const std::size_t size = pPlanet.slots.size();
        const auto index = static_cast<std::size_t>(pSlot.indexInPlanet);
        return !pPlanet.slots[(index + 1) % size]->isVisibleByPlayer ||
               !pPlanet.slots[(index + size - 1) % size]->isVisibleByPlayer;
    }

    std::vector<NAMES> plan() const
    {
        std::vector<NAMES> rotation = {NAMES::BASIC_FARM, NAMES::HOUSE,        NAMES::BASIC_MINE,
                                       NAMES::HOUSE,      NAMES::SOLAR_ENERGY, NAMES::RESEARCH_CENTER};
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        if (scenario && scenario->hasVictoryOption(Constants::VICTORY_OPTION::POPULATION)) {
            rotation.push_back(NAMES::HOUSE);
            rotation.push_back(NAMES::BASIC_FARM);
        }
        if (wantsColonies() && !shipStanding()) {
            rotation.insert(rotation.begin(), NAMES::SHIP);
        }
        if (scenario && scenario->hasVictoryOption(Constants::VICTORY_OPTION::NB_RESEARCH)) {
            rotation.push_back(NAMES::RESEARCH_CENTER);
        }
        if (scenario) {
            for (const Scenario::StructureThresholdValues& wanted : scenario->thresholdStructureValue) {
                rotation.push_back(wanted.name);
            }
        }
        return rotation;
    }

    bool tryBuild(Slot& pSlot, NAMES pName)
    {
        GameInfo& game = run.game();
        const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, 1);
        if (row.structureName != pName || !game.CanHaveAccessToThisStructure(row)) {
            return false;
        }
        if (row.listOfforbiddenGroundType && std::ranges::find(*row.listOfforbiddenGroundType, pSlot.ground_type) !=
                                                 row.listOfforbiddenGroundType->end()) {
            return false;
        }
        if (SlotActions::payForConstruction(pSlot, row, game.allResources) != SlotActions::ConstructOutcome::PAID) {
            return false;
        }
        // The slot view's construct, which makes the sign and the ship of their own kinds.
        std::unique_ptr<ArtificialStructure> made;
        if (pName == NAMES::SHIP) {
            made = std::make_unique<StarshipStructure>(row, &pSlot);
        } else if (pName == NAMES::SIGN_BOARD) {
            made = std::make_unique<BoardSignStructure>(row, &pSlot);
        } else {
            made = std::make_unique<ArtificialStructure>(row, &pSlot);
        }
        ArtificialStructure& building = *made;
        pSlot.addStructure(std::move(made));
        building.Appear();
        ++buildingsPlaced;
        return true;
    }

    // Every building site gets a builder, taken from the busiest other slot when no civ is free; the free civs
    // then go to finished buildings with room, to deposits nobody works, and to any room left.
    static void putToWork(Planet& pPlanet)
    {
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure() || place->structure->IsConstruct() || place->structure->getNbWorker() > 0) {
                continue;
            }
            if (Civ* civ = pPlanet.listOfFreeCiv.empty() ? busiestWorker(pPlanet) : pPlanet.listOfFreeCiv.front()) {
                pPlanet.addACiv(*place, *civ);
            }
        }
        const auto wants = [](const Structure& pStructure, int pRank) {
            const bool natural = dynamic_cast<const ArtificialStructure*>(&pStructure) == nullptr;
            switch (pRank) {
            case 0:
                return !natural && !pStructure.IsConstruct();
            case 1:
                return natural && pStructure.getNbWorker() == 0;
            default:
                return true;
            }
        };
        for (int rank = 0; rank < 3; ++rank) {
            for (const auto& place : pPlanet.slots) {
                if (pPlanet.listOfFreeCiv.empty()) {
                    return;
                }
                if (place->hasStructure() && place->isVisibleByPlayer && place->structure->hasRoomForNewWorker() &&
                    wants(*place->structure, rank)) {
                    pPlanet.addACiv(*place, *pPlanet.listOfFreeCiv.front());
                }
            }
        }
    }

    // A civ of the finished structure with the most workers other than pExcept, a deposit winning a tie; null
    // when none works.
    static Civ* busiestWorker(Planet& pPlanet, const Slot* pExcept = nullptr)
    {
        Slot* busiest = nullptr;
        const auto weight = [](const Slot& pSlot) {
            const bool natural = dynamic_cast<const ArtificialStructure*>(pSlot.structure.get()) == nullptr;
            return 2 * static_cast<int>(pSlot.listOfAffectedCiv.size()) + (natural ? 1 : 0);
        };
        for (const auto& place : pPlanet.slots) {
            if (place.get() != pExcept && place->hasStructure() && place->structure->IsConstruct() &&
                !place->listOfAffectedCiv.empty() && (!busiest || weight(*place) > weight(*busiest))) {
                busiest = place.get();
            }
        }
        return busiest ? busiest->listOfAffectedCiv.back() : nullptr;
    }

    // Tunable: the food in stock per civ above which farmers may leave for other work.
    static constexpr int FOOD_RESERVE_PER_CIV = 50;

    GameDriver& run;
    ScriptedDiplomacy diplomacy{run};
    std::size_t nextBuilding = 0;
    int researchesBought = 0;
    int buildingsPlaced = 0;
    int depositsCleared = 0;
    int shipsLaunched = 0;
};

}  // namespace driver
