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
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"
#include "support/GameDriver.h"
#include "support/ScriptedDiplomacy.h"
#include "support/ScriptedHunt.h"
#include "support/ScriptedIndustry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace driver {

class ScriptedPlayer {
public:
    // How a game played by the script ended, or where it stood when the days ran out.
    struct Outcome {
        bool won = false;
        // A survival game (a day limit, or no victory to reach) played to its end with a colony left.
        bool survived = false;
        bool lost = false;
        int days = 0;
        int colonies = 0;
        int civs = 0;
        int ascension = 0;
        int researches = 0;
        int buildings = 0;
        int cleared = 0;
        int ships = 0;
        int upgrades = 0;
        // The glass the days added to the stock (the foundries' melts, and any crate of it).
        int glassMade = 0;
        // Each victory option of the scenario as reached / needed, for the numbered ones.
        std::string goals;
        std::vector<std::string> broken;
    };

    explicit ScriptedPlayer(GameDriver& pRun) : run(pRun) {}

    // The days a scenario is judged by: its day limit ("Cycle"), or twice its rank's base where it has none.
    static int yardstick(Constants::SCENARIO_NAME pScenario)
    {
        const auto scenario = ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario);
        return scenario->hasDayLimit() ? scenario->cycle : 2 * scenario->rankTurnBase;
    }

    // A scenario won by lasting: one with a day limit, or one with no victory to reach (a score game or a
    // sandbox), is won when its end comes with a colony left.
    static bool isSurvival(Constants::SCENARIO_NAME pScenario)
    {
        const auto scenario = ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario);
        return scenario->hasDayLimit() || scenario->victoryOption == static_cast<Constants::VICTORY_OPTION>(0);
    }

    // One line of the table: how the game on pSeed ended, where it stood, each goal reached / needed.
    static std::string row(Constants::SCENARIO_NAME pScenario, int pSeed, int pLimit, const Outcome& pOutcome)
    {
        const char* state = pOutcome.won ? "won" : pOutcome.survived ? "survived" : pOutcome.lost ? "lost" : "open";
        return "ROW " + std::string(Constants::toName(pScenario)) + " seed " + std::to_string(pSeed) + " " + state +
               " day " + std::to_string(pOutcome.days) + "/" + std::to_string(pLimit) + " col " +
               std::to_string(pOutcome.colonies) + " civs " + std::to_string(pOutcome.civs) + " asc " +
               std::to_string(pOutcome.ascension) + " res " + std::to_string(pOutcome.researches) + " bld " +
               std::to_string(pOutcome.buildings) + " up " + std::to_string(pOutcome.upgrades) + " ships " +
               std::to_string(pOutcome.ships) + " glass " + std::to_string(pOutcome.glassMade) + " broken " +
               std::to_string(pOutcome.broken.size()) + " | " + pOutcome.goals;
    }

    // Plays a new game of the scenario until it is won or lost or pMaxDays have passed, checking the driver's
    // invariants each day; the first day they break ends the game.
    Outcome play(Constants::SCENARIO_NAME pScenario, int pMaxDays)
    {
        run.newGame(pScenario);
        Outcome outcome;
        for (int day = 0; day < pMaxDays; ++day) {
            playDay();
            const int glass = run.game().allResources.getResourceQuantity(RES::GLASS);
            run.days(1);
            outcome.glassMade += std::max(run.game().allResources.getResourceQuantity(RES::GLASS) - glass, 0);
            if (std::getenv("SCRIPTED_PLAYER_TRACE") && day % TRACE_DAYS == 0) {
                trace();
            }
            outcome.broken = run.brokenInvariants();
            if (!outcome.broken.empty() || (stopAtVictory && run.game().hasReachedVictory()) || lost()) {
                break;
            }
        }
        GameInfo& game = run.game();
        outcome.won = game.hasReachedVictory();
        outcome.lost = lost() && !outcome.won;
        outcome.survived = !outcome.won && !outcome.lost && outcome.broken.empty() && game.nbDaysElapsed >= pMaxDays &&
                           game.nbCiv > 0 && isSurvival(pScenario);
        outcome.days = game.nbDaysElapsed;
        outcome.colonies = static_cast<int>(game.colonizedPlanets.size());
        outcome.civs = game.nbCiv;
        outcome.ascension = game.AscensionLevel();
        outcome.researches = researchesBought;
        outcome.buildings = buildingsPlaced;
        outcome.cleared = depositsCleared;
        outcome.ships = shipsLaunched;
        outcome.upgrades = upgradesMade;
        outcome.goals = goals();
        return outcome;
    }

    // SCRIPTED_PLAYER_TRACE set: every 25 days the stock and each colony slot by slot (name, level, * while
    // building, - while switched off, w and its hands; ? in the fog, _ empty) on stderr, to follow a game the table
    // shows stalled.
    void trace() const
    {
        GameInfo& game = run.game();
        std::string text =
            "day " + std::to_string(game.nbDaysElapsed) + " asc " + std::to_string(game.AscensionLevel());
        for (const RES type : {RES::FOOD, RES::WOOD, RES::STONE, RES::IRON, RES::SAND, RES::GLASS, RES::WATER,
                               RES::ASCENSION, RES::SCIENCE_UNIT, RES::EXPLOSIVE, RES::COAL, RES::CONCRETE}) {
            text += " " + std::string(Constants::toName(type)) + "=" +
                    std::to_string(game.allResources.getResourceQuantity(type));
        }
        for (const auto& planet : game.CurrentSolarSystem()->planets) {
            text += " | " + std::to_string(planet->sunDistance).substr(0, 4) + (planet->isVisibleByPlayer ? "v" : "") +
                    (game.isColonized(*planet) ? "c" : "") + (planet->faction ? "f" : "");
        }
        for (Planet* planet : game.colonizedPlanets) {
            text += "\n  planet civs " + std::to_string(planet->nbHuman) + "/" +
                    std::to_string(planet->getNbHumanCapacityWithBonus()) + " free " +
                    std::to_string(planet->listOfFreeCiv.size()) + " energy " +
                    std::to_string(planet->getNbEnergieCapacityWithBonus()) + "/" + std::to_string(planet->nbEnergie) +
                    (planet->isShutDown ? " shut" : "") + ":";
            for (const auto& place : planet->slots) {
                if (!place->isVisibleByPlayer) {
                    text += " ?";
                    continue;
                }
                if (!place->hasStructure()) {
                    text += " _";
                    continue;
                }
                text += " " + std::string(Constants::toName(place->structure->getName())) +
                        std::to_string(place->structure->getLevel()) + (place->structure->IsConstruct() ? "" : "*") +
                        (place->structure->IsActive() ? "" : "-") + "w" +
                        std::to_string(place->listOfAffectedCiv.size());
            }
        }
        text += diplomacy.trace();
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    // As play, but every one of the pDays is played, a victory on the way included (the end screen lets a won
    // game go on): a year of the rivals is a year whatever the player wins.
    Outcome playThrough(Constants::SCENARIO_NAME pScenario, int pDays)
    {
        stopAtVictory = false;
        Outcome outcome = play(pScenario, pDays);
        stopAtVictory = true;
        return outcome;
    }

    // What the rival factions did in the game, and what the script did to them.
    const ScriptedDiplomacy::Census& rivals() const { return diplomacy.census(); }

    // The deposits the script has cleared from the info panel so far.
    int clearedDeposits() const { return depositsCleared; }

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

    // A tutorial played by its hints: the hints the game showed in order, and what each step left behind.
    struct HintedGame {
        Outcome outcome;
        std::vector<Constants::TUTO_TYPES> shown;
        int civsAtStart = 0;
        // Some day, with a hint shown, no settler stood idle.
        bool everyoneWorked = false;
        int farms = 0;
        int houses = 0;
    };

    // A new tutorial with its first planet on screen, played to pMaxDays or its win by followHints: the hints are
    // those the game hands the HUD.
    HintedGame playByHints(int pMaxDays)
    {
        using TUTO = Constants::TUTO_TYPES;
        fakes::FakeHud hud;
        run.newGame(Constants::SCENARIO_NAME::TUTORIAL);
        Planet& planet = run.firstPlanet();
        fakes::FakePlanetScene scene(&planet);
        HintedGame played;
        played.civsAtStart = run.game().nbCiv;
        std::size_t read = 0;
        for (int day = 0; day < pMaxDays && !run.game().hasReachedVictory() && !lost(); ++day) {
            for (; read < hud.log.calls.size(); ++read) {
                for (const TUTO hint : {TUTO::AFFECT_CIV, TUTO::BUILD, TUTO::SURVIVE, TUTO::ACCELERATE}) {
                    if (hud.log.calls[read] == "DisplayTuto " + std::string(Constants::toName(hint))) {
                        played.shown.push_back(hint);
                    }
                }
            }
            followHints(planet, played.shown);
            played.everyoneWorked = played.everyoneWorked || (!played.shown.empty() && planet.listOfFreeCiv.empty());
            run.days(1);
            if (std::getenv("SCRIPTED_PLAYER_TRACE") && day % TRACE_DAYS == 0) {
                trace();
            }
            played.outcome.broken = run.brokenInvariants();
            if (!played.outcome.broken.empty()) {
                break;
            }
        }
        played.farms = planet.getNumberOfStructure(NAMES::BASIC_FARM);
        played.houses = planet.getNumberOfStructure(NAMES::HOUSE);
        played.outcome.won = run.game().hasReachedVictory();
        played.outcome.lost = lost() && !played.outcome.won;
        played.outcome.days = run.game().nbDaysElapsed;
        played.outcome.civs = run.game().nbCiv;
        played.outcome.colonies = static_cast<int>(run.game().colonizedPlanets.size());
        played.outcome.goals = goals();
        return played;
    }

    // The tutorial played by its hints alone: each day the player does what the hints shown so far say, and
    // nothing else. AFFECT_CIV: every free settler onto a building site, a forest or a deposit. BUILD: on an empty
    // slot a farm for food (the first, or while food runs out) or a house for settlers, and a settler onto the
    // site. SURVIVE: settlers onto the farms while food runs out, and a settler bought at the planet's heart while
    // a house has room. ACCELERATE: time only, which the headless days already run.
    void followHints(Planet& pPlanet, const std::vector<Constants::TUTO_TYPES>& pShown)
    {
        using TUTO = Constants::TUTO_TYPES;
        const auto said = [&](TUTO pHint) { return std::ranges::find(pShown, pHint) != pShown.end(); };
        const AllResources& stock = run.game().allResources;
        const bool foodShort = stock.getResourceQuantity(RES::FOOD) < HINTED_FOOD_PER_CIV * pPlanet.nbHuman;
        if (said(TUTO::SURVIVE)) {
            // Settlers starve without food: none is bought while it runs short.
            hungry = foodShort;
            buyCivs(pPlanet);
        }
        if (said(TUTO::BUILD)) {
            const bool farmless = count(pPlanet, NAMES::BASIC_FARM) == 0;
            const std::vector<Slot*> empty = emptySlotsEdgeFirst(pPlanet);
            const bool siteStanding = std::ranges::any_of(pPlanet.slots, [](const auto& pSlot) {
                return pSlot->hasStructure() && !pSlot->structure->IsConstruct();
            });
            if (!empty.empty() && !siteStanding) {
                const NAMES wanted = farmless || foodShort ? NAMES::BASIC_FARM : NAMES::HOUSE;
                if (tryBuild(*empty.front(), wanted)) {
                    Civ* builder = pPlanet.listOfFreeCiv.empty() ? busiestWorker(pPlanet, empty.front())
                                                                 : pPlanet.listOfFreeCiv.front();
                    if (builder) {
                        pPlanet.addACiv(*empty.front(), *builder);
                    }
                }
            }
        }
        if (said(TUTO::SURVIVE) && foodShort) {
            for (const auto& place : pPlanet.slots) {
                const bool farm = place->hasStructure() && place->structure->IsConstruct() &&
                                  (place->structure->getName() == NAMES::BASIC_FARM ||
                                   place->structure->getName() == NAMES::NAT_FOOD);
                while (farm && place->structure->hasRoomForNewWorker()) {
                    Civ* civ = pPlanet.listOfFreeCiv.empty() ? busiestWorker(pPlanet, place.get())
                                                             : pPlanet.listOfFreeCiv.front();
                    if (!civ || civ->ParentSlot() == place.get()) {
                        break;
                    }
                    pPlanet.addACiv(*place, *civ);
                }
            }
        }
        if (said(TUTO::AFFECT_CIV)) {
            for (int rank = 0; rank < 3; ++rank) {
                for (const auto& place : pPlanet.slots) {
                    if (pPlanet.listOfFreeCiv.empty()) {
                        return;
                    }
                    if (!place->hasStructure() || !place->isVisibleByPlayer) {
                        continue;
                    }
                    const Structure& structure = *place->structure;
                    const bool wanted = rank == 0   ? !structure.IsConstruct()
                                        : rank == 1 ? structure.getName() == NAMES::NAT_FOREST
                                                    : structure.isNatural();
                    // A forest cut to nothing is gone for good: no more hands than leave it some.
                    const int hands = structure.IsConstruct()
                                          ? std::min(structure.getNbWorkerMax(), forestCutters(*place))
                                          : BUILDERS_A_SITE;
                    while (wanted && !pPlanet.listOfFreeCiv.empty() &&
                           static_cast<int>(place->listOfAffectedCiv.size()) < hands) {
                        pPlanet.addACiv(*place, *pPlanet.listOfFreeCiv.front());
                    }
                }
            }
        }
    }

    // One day's moves, as a player would make them at the start of the day.
    void playDay()
    {
        // The driver's opening (a farm, then a house) holds on to its two buildings: it runs until the house
        // stands, and nothing is taken down before.
        if (!run.houseBuilt()) {
            run.playOpeningDay();
        }
        // The factions first: it answers the waiting offer, which leaves nothing for the driver's answer.
        diplomacy.playDay();
        run.answerOffers();
        shareOutFarmers();
        buyResearch();
        for (Planet* planet : run.game().colonizedPlanets) {
            buyCivs(*planet);
            buildOn(*planet);
            runGlassWorks(*planet);
            saveWoodForLaunch(*planet);
            putToWork(*planet);
        }
        hunt.playDay();
        for (Planet* planet : run.game().colonizedPlanets) {
            chooseRecipes(*planet);
            chooseCrops(*planet);
        }
        diplomacy.chooseRecipes();
        launchShips();
        buyAscension();
        ScriptedIndustry industry(run, wantsColonies());
        industry.playDay();
        industryHeld = industry.held();
        industryNeeds = industry.goalNeeds();
    }

    // The share of the civs at the farms follows the food stock: more while it runs low and falls, fewer while
    // it piles up.
    void shareOutFarmers()
    {
        const GameInfo& game = run.game();
        const int food = game.allResources.getResourceQuantity(RES::FOOD);
        hungry = food < LOW_FOOD_PER_CIV * game.nbCiv && food <= lastFood;
        if (hungry) {
            farmerShare = std::min(farmerShare + FARMER_STEP, MAX_FARMER_SHARE);
        } else if (food > HIGH_FOOD_PER_CIV * game.nbCiv && food >= lastFood) {
            farmerShare = std::max(farmerShare - FARMER_STEP, MIN_FARMER_SHARE);
        }
        lastFood = food;
    }

    // The info panel's recipe choice: a foundry left on its first recipe (coal) makes glass, its fallback making
    // the coal for it from wood, and a press left on its first (paper) grinds stone into the sand for it; one set
    // to another recipe is another plan's, and so is one the industry runs.
    void chooseRecipes(Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!building || !building->IsConstruct() || heldByIndustry(*building)) {
                continue;
            }
            const RES wanted = building->getName() == NAMES::FOUNDRY ? RES::GLASS
                               : building->getName() == NAMES::PRESS ? RES::SAND
                                                                     : RES::NONE;
            const Recipe* current = building->getRecipe(building->CurrentRecipeIndex());
            if (wanted == RES::NONE || (current && !current->IsDefault())) {
                continue;
            }
            const std::vector<Recipe>& recipes = building->ListOfRecipe();
            for (std::size_t index = 0; index < recipes.size(); ++index) {
                if (makes(recipes[index], wanted)) {
                    building->selectRecipe(static_cast<int>(index));
                }
            }
        }
    }

    // The info panel's recipe choice for the farms: while food runs short, the open recipe that grows the most
    // (watered or fertilised; without its input a farm falls back on its plain crop), else the plain crop, which
    // spares the water and fertiliser.
    void chooseCrops(Planet& pPlanet) const
    {
        for (const auto& place : pPlanet.slots) {
            auto* farm = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!farm || farm->getName() != NAMES::BASIC_FARM || !farm->IsConstruct()) {
                continue;
            }
            const std::vector<Recipe>& recipes = farm->ListOfRecipe();
            int chosen = -1;
            int most = 0;
            for (std::size_t index = 0; index < recipes.size(); ++index) {
                const Recipe& recipe = recipes[index];
                if (!recipe.isUnlocked(farm->getLevel()) || !makes(recipe, RES::FOOD)) {
                    continue;
                }
                const int grown = recipe.getOutResources().front().Quantity();
                if (hungry ? grown > most : recipe.IsDefault()) {
                    chosen = static_cast<int>(index);
                    most = grown;
                }
            }
            if (chosen >= 0 && farm->CurrentRecipeIndex() != chosen) {
                farm->selectRecipe(chosen);
            }
        }
    }

    static bool makes(const Recipe& pRecipe, RES pType)
    {
        const auto& out = pRecipe.getOutResources();
        return !out.empty() && out.front().PrimaryType() == pType;
    }

    // The building of that name is on the recipe that makes pType.
    static bool works(const ArtificialStructure& pBuilding, NAMES pName, RES pType)
    {
        const Recipe* current = pBuilding.getRecipe(pBuilding.CurrentRecipeIndex());
        return pBuilding.getName() == pName && current && makes(*current, pType);
    }

    // The foundry is open and the glass stock under what the next house levels and ships draw on.
    bool glassOpen() const
    {
        const StructureSO::ArtificialStructureStruct row =
            GoogleSheetDatabase::Instance->getStructure(NAMES::FOUNDRY, 1);
        return row.structureName == NAMES::FOUNDRY && run.game().CanHaveAccessToThisStructure(row) &&
               run.game().allResources.getResourceQuantity(RES::GLASS) < GLASS_RESERVE;
    }

    // Glass is wanted while it is open and there is sand to melt (without, the foundry only burns wood into
    // coal).
    bool glassWanted() const
    {
        return glassOpen() && run.game().allResources.getResourceQuantity(RES::SAND) >= SAND_A_MELT;
    }

    // Sand is ground while glass is open, the sand stock is low and the stone stock spares it (without stone the
    // press falls back on burning wood into paper).
    bool sandWanted() const
    {
        const AllResources& stock = run.game().allResources;
        return glassOpen() && stock.getResourceQuantity(RES::SAND) < SAND_FOR_A_FOUNDRY &&
               stock.getResourceQuantity(RES::STONE) >= STONE_FOR_SAND;
    }

    // The planet that runs the glass works: the most populous colony, once it has the hands for it.
    Planet* glassPlanet() const
    {
        Planet* best = nullptr;
        for (Planet* planet : run.game().colonizedPlanets) {
            if (!best || planet->nbHuman > best->nbHuman) {
                best = planet;
            }
        }
        return best && best->nbHuman >= GLASS_MIN_CIVS ? best : nullptr;
    }

    // The next building of the glass works the planet lacks, or NONE: power, the foundry, and a press where sand
    // is short but stone is not.
    NAMES glassWorksWanted(const Planet& pPlanet) const
    {
        if (glassPlanet() != &pPlanet || !glassOpen()) {
            return NAMES::NONE;
        }
        const bool sand = run.game().allResources.getResourceQuantity(RES::SAND) >= SAND_FOR_A_FOUNDRY;
        NAMES next = NAMES::NONE;
        if (count(pPlanet, NAMES::FOUNDRY) == 0 && (sand || sandWanted())) {
            next = NAMES::FOUNDRY;
        } else if (count(pPlanet, NAMES::FOUNDRY) > 0 && count(pPlanet, NAMES::PRESS) == 0 && sandWanted()) {
            next = NAMES::PRESS;
        }
        if (next == NAMES::NONE) {
            return next;
        }
        // A plant switched off with the works powers them again once they run.
        const bool plantResting = std::ranges::any_of(pPlanet.slots, [](const auto& pSlot) {
            return pSlot->hasStructure() && pSlot->structure->getName() == NAMES::BASIC_ENERGY &&
                   pSlot->structure->IsConstruct() && !pSlot->structure->IsActive();
        });
        const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(next, 1);
        if (row.structureName != next || !run.game().CanHaveAccessToThisStructure(row)) {
            return NAMES::NONE;
        }
        return plantResting || pPlanet.HasEnoughEnergieForStructure(row) ? next : NAMES::BASIC_ENERGY;
    }

    // The info panel's switch: the glass foundry, the sand press and a power plant that feeds nothing else run
    // only while they are wanted, since their smoke stops the forests regrowing.
    void runGlassWorks(Planet& pPlanet)
    {
        std::vector<std::pair<ArtificialStructure*, bool>> running;
        std::vector<ArtificialStructure*> plants;
        int otherConsumers = 0;
        for (const auto& place : pPlanet.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!building || !building->IsConstruct()) {
                continue;
            }
            if (heldByIndustry(*building)) {
                otherConsumers += building->getEnergieCost();
            } else if (works(*building, NAMES::FOUNDRY, RES::GLASS)) {
                running.emplace_back(building, glassWanted());
            } else if (works(*building, NAMES::PRESS, RES::SAND)) {
                running.emplace_back(building, sandWanted());
            } else if (building->getName() == NAMES::BASIC_ENERGY) {
                plants.push_back(building);
            } else {
                otherConsumers += building->getEnergieCost();
            }
        }
        if (running.empty()) {
            return;
        }
        const bool anyOn = std::ranges::any_of(running, [](const auto& pWork) { return pWork.second; });
        bool changed = false;
        // A built structure draws its energy switched off too: a plant goes off only where the others cover it.
        const auto spared = [&](const ArtificialStructure& pBuilding) {
            return pPlanet.getNbEnergieCapacityWithBonus() - pBuilding.getEnergieProduce() >= pPlanet.nbEnergie;
        };
        const auto turn = [&](ArtificialStructure& pBuilding, bool pOn) {
            if (pBuilding.IsActive() != pOn &&
                (pOn ? pPlanet.HasEnoughEnergieForStructure(pBuilding) : spared(pBuilding))) {
                pBuilding.Activate(pOn);
                changed = true;
            }
        };
        if (anyOn || otherConsumers == 0) {
            for (ArtificialStructure* plant : plants) {
                turn(*plant, anyOn);
            }
            pPlanet.UpdateMainResources();
        }
        for (const auto& [building, on] : running) {
            turn(*building, on);
        }
        if (changed) {
            pPlanet.UpdateMainResources();
        }
    }

    // The info panel's switch: while a crew waits for its colony's wood, the research centres that burn wood
    // stand still.
    void saveWoodForLaunch(Planet& pPlanet) const
    {
        const bool saving = launchWaitsForWood();
        bool changed = false;
        for (const auto& place : pPlanet.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!building || building->getName() != NAMES::RESEARCH_CENTER || !building->IsConstruct() ||
                building->IsActive() != saving || heldByIndustry(*building)) {
                continue;
            }
            const Recipe* current = building->getRecipe(building->CurrentRecipeIndex());
            const bool burnsWood = current && std::ranges::any_of(current->getInResources(), [](const Resource& pIn) {
                                       return pIn.PrimaryType() == RES::WOOD;
                                   });
            if (burnsWood && (saving || pPlanet.HasEnoughEnergieForStructure(*building))) {
                building->Activate(!saving);
                changed = true;
            }
        }
        if (changed) {
            pPlanet.UpdateMainResources();
        }
    }

private:
    // Paying pPrice leaves the stock what the goal's next levels cost.
    bool sparesTheGoal(const std::vector<Resource>& pPrice) const
    {
        const AllResources& stock = run.game().allResources;
        return std::ranges::all_of(pPrice, [&](const Resource& pItem) {
            const auto kept = industryNeeds.find(pItem.PrimaryType());
            return kept == industryNeeds.end() ||
                   stock.getResourceQuantity(pItem.PrimaryType()) - pItem.Quantity() >= kept->second;
        });
    }

    // Yesterday's industry runs the building: its switch and recipe are not the economy's.
    bool heldByIndustry(const ArtificialStructure& pBuilding) const
    {
        return std::ranges::find(industryHeld, &pBuilding) != industryHeld.end();
    }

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
        // No new mouth while the food runs out.
        while (!hungry && pPlanet.nbHuman < pPlanet.getNbHumanCapacityWithBonus() && price.Quantity() > 0 &&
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
        // A crew waiting for its colony's wood: nothing else is built until the stock holds it.
        if (launchWaitsForWood()) {
            return;
        }
        std::vector<NAMES> rotation = plan();
        std::vector<Slot*> empty = emptySlotsEdgeFirst(pPlanet);
        if (empty.empty() || !fogBeside(pPlanet, *empty.front())) {
            clearDepositBesideFog(pPlanet);
        }
        // The food running out: a farm first. Houses full and a civ to buy: a house first. Either on a slot
        // freed from a building the planet can spare.
        GameInfo& game = run.game();
        const bool roomWanted = pPlanet.nbHuman >= pPlanet.getNbHumanCapacityWithBonus() &&
                                game.allResources.getResourceQuantity(RES::ASCENSION) >= game.getCivCostInAscention();
        const bool scienceWanted = count(pPlanet, NAMES::RESEARCH_CENTER) * civsAResearchCentre() < pPlanet.nbHuman;
        // The glass works first where glass is wanted: power, the foundry, a press for its sand.
        if (const NAMES glassWorks = hungry ? NAMES::NONE : glassWorksWanted(pPlanet); glassWorks != NAMES::NONE) {
            rotation.insert(rotation.begin(), glassWorks);
            nextBuilding = 0;
            if (empty.empty() && canPay(glassWorks)) {
                if (Slot* freed = spareBuilding(pPlanet)) {
                    freed->removeStructure();
                    empty.push_back(freed);
                }
            }
        } else if (hungry || scienceWanted || roomWanted) {
            const NAMES first = hungry ? NAMES::BASIC_FARM : scienceWanted ? NAMES::RESEARCH_CENTER : NAMES::HOUSE;
            rotation.insert(rotation.begin(), first);
            nextBuilding = 0;
            // Room is made by a house's next level first, where the stock pays it.
            if (first == NAMES::HOUSE && upgradeOne(pPlanet, NAMES::HOUSE)) {
                return;
            }
            if (empty.empty() && canPay(first)) {
                if (Slot* freed = spareBuilding(pPlanet)) {
                    freed->removeStructure();
                    empty.push_back(freed);
                }
            }
            // No slot for another farm: a farm's next level doubles its crop, where the stone spares it.
            if (empty.empty() && first == NAMES::BASIC_FARM &&
                game.allResources.getResourceQuantity(RES::STONE) >= STONE_KEPT &&
                upgradeOne(pPlanet, NAMES::BASIC_FARM)) {
                return;
            }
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

    // The info panel's upgrade of a finished building of that name to its next level, when the level is open
    // and the stock pays it (the building goes back to construction for a level's time).
    bool upgradeOne(Planet& pPlanet, NAMES pName)
    {
        GameInfo& game = run.game();
        for (const auto& place : pPlanet.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!building || building->getName() != pName || !building->IsConstruct()) {
                continue;
            }
            const StructureSO::ArtificialStructureStruct row =
                GoogleSheetDatabase::Instance->getStructure(pName, building->getLevel() + 1);
            if (row.structureName != pName || row.level != building->getLevel() + 1 ||
                !game.CanHaveAccessToThisStructure(row) ||
                !game.allResources.HaveEnoughResourcesFor(row.listOfResourcesUpgradePrices) ||
                (!source(pName) && !sparesTheGoal(row.listOfResourcesUpgradePrices))) {
                continue;
            }
            if (SlotActions::payForUpgrade(row, game.allResources)) {
                building->upgrade(row);
                ++upgradesMade;
                return true;
            }
        }
        return false;
    }

    // Farms and mines make what the goal's levels are paid with: never held back for them.
    static bool source(NAMES pName) { return pName == NAMES::BASIC_FARM || pName == NAMES::BASIC_MINE; }

    static int count(const Planet& pPlanet, NAMES pName)
    {
        return static_cast<int>(std::ranges::count_if(pPlanet.slots, [pName](const auto& pSlot) {
            return pSlot->hasStructure() && pSlot->structure->getName() == pName;
        }));
    }

    // A research centre for so many civs: twice as many centres where the victory counts researches.
    int civsAResearchCentre() const
    {
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        const bool research = scenario && scenario->hasVictoryOption(Constants::VICTORY_OPTION::NB_RESEARCH);
        return research ? CIVS_A_RESEARCH_CENTRE / 2 : CIVS_A_RESEARCH_CENTRE;
    }

    bool canPay(NAMES pName) const
    {
        const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, 1);
        return row.structureName == pName && run.game().CanHaveAccessToThisStructure(row) &&
               run.game().allResources.HaveEnoughResourcesFor(row.listOfResourcesPrices);
    }

    // A building whose removal costs nothing and loses little, its hands sent back to the free civs: a sign
    // board (once the fog is gone it only decorates), an idle mine, a power plant with nothing to power, a farm
    // the food stock can spare.
    Slot* spareBuilding(Planet& pPlanet) const
    {
        if (!run.houseBuilt()) {
            return nullptr;
        }
        const int food = run.game().allResources.getResourceQuantity(RES::FOOD);
        int farms = 0;
        int powered = 0;
        for (const auto& place : pPlanet.slots) {
            farms += place->hasStructure() && place->structure->getName() == NAMES::BASIC_FARM ? 1 : 0;
            powered += place->hasStructure() ? place->structure->getEnergieCost() : 0;
        }
        const auto spare = [&](const Slot& pSlot, int pRank) {
            const auto* building = dynamic_cast<const ArtificialStructure*>(pSlot.structure.get());
            if (!building || !building->IsConstruct() || building->getDestructionPrice() > 0 ||
                fogBeside(pPlanet, pSlot)) {
                return false;
            }
            switch (pRank) {
            case 0:
                return building->getName() == NAMES::SIGN_BOARD;
            case 1:
                return (building->getName() == NAMES::BASIC_MINE && pSlot.listOfAffectedCiv.empty()) ||
                       (building->getEnergieProduce() > 0 && powered == 0);
            default:
                return !hungry && building->getName() == NAMES::BASIC_FARM &&
                       farms > std::max(MIN_FARMS, pPlanet.nbHuman / CIVS_A_FARM) &&
                       food >= SPARE_FOOD_PER_CIV * pPlanet.nbHuman;
            }
        };
        for (int rank = 0; rank < 3; ++rank) {
            for (const auto& place : pPlanet.slots) {
                if (place->hasStructure() && place->isVisibleByPlayer && spare(*place, rank)) {
                    const std::vector<Civ*> hands = place->listOfAffectedCiv;
                    for (Civ* civ : hands) {
                        civ->desaffect();
                    }
                    return place.get();
                }
            }
        }
        return nullptr;
    }

    // Colonies count towards colonies, civs and score; a planet to tag asks for one beyond the first.
    bool wantsColonies() const
    {
        using OPTION = Constants::VICTORY_OPTION;
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        if (!scenario) {
            return false;
        }
        if (scenario->hasVictoryOption(OPTION::COLONIZER) || scenario->hasVictoryOption(OPTION::POPULATION) ||
            scenario->hasVictoryOption(OPTION::SCORE) || scenario->hasVictoryOption(OPTION::PINATOSAURUS)) {
            return true;
        }
        return scenario->hasVictoryOption(OPTION::TAG) &&
               static_cast<int>(run.game().colonizedPlanets.size()) < COLONIES_TO_TAG;
    }

    // A finished ship stands where a free planet is in sight, and the stock lacks the new colony's wood.
    bool launchWaitsForWood() const
    {
        if (!wantsColonies() || run.controller().shipInFlight() ||
            run.game().allResources.getResourceQuantity(RES::WOOD) >= WOOD_FOR_A_COLONY) {
            return false;
        }
        for (Planet* planet : run.game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                const auto* ship = dynamic_cast<const StarshipStructure*>(place->structure.get());
                if (ship && ship->IsConstruct() && nearestFreePlanet(*planet)) {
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
        // The map opened: what is in sight is seen.
        run.lookAround();
        for (Planet* planet : run.game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                auto* ship = dynamic_cast<StarshipStructure*>(place->structure.get());
                if (!ship || !ship->IsConstruct()) {
                    continue;
                }
                // No free planet in sight: the crew goes back to work until one is.
                if (!nearestFreePlanet(*planet)) {
                    const std::vector<Civ*> crew = place->listOfAffectedCiv;
                    for (Civ* civ : crew) {
                        civ->desaffect();
                    }
                    continue;
                }
                // The crew leaves only a colony twice as large as itself behind, and wood enough in stock for the
                // new colony's first buildings.
                const auto crew = static_cast<std::size_t>(ship->getNbWorkerMax());
                const bool woodForTheColony =
                    run.game().allResources.getResourceQuantity(RES::WOOD) >= WOOD_FOR_A_COLONY;
                while (ship->hasRoomForNewWorker() && woodForTheColony && planet->listOfCiv.size() >= 3 * crew) {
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
                run.flyShip(*place, *ship, *destination);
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
                planet->slots.empty() || !hunt.welcomes(*planet)) {
                continue;
            }
            const float distance = std::abs(planet->sunDistance - pFrom.sunDistance);
            if (!nearest || distance < std::abs(nearest->sunDistance - pFrom.sunDistance)) {
                nearest = planet.get();
            }
        }
        return nearest;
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
        if (wantsColonies() && !run.shipStanding()) {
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

    // Every farm of the planet (finished or building) has all its hands: only then is another worth its wood.
    static bool farmsFull(const Slot& pSlot)
    {
        return std::ranges::all_of(pSlot.parentPlanet->slots, [](const auto& pPlace) {
            return !pPlace->hasStructure() || pPlace->structure->getName() != NAMES::BASIC_FARM ||
                   (pPlace->structure->IsConstruct() && !pPlace->structure->hasRoomForNewWorker());
        });
    }

    bool tryBuild(Slot& pSlot, NAMES pName)
    {
        GameInfo& game = run.game();
        const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, 1);
        if (row.structureName != pName || !game.CanHaveAccessToThisStructure(row) ||
            (pName == NAMES::BASIC_FARM && !farmsFull(pSlot)) ||
            (!source(pName) && !sparesTheGoal(row.listOfResourcesPrices))) {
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

    // The day's jobs, most wanted first, each as a slot and the hands it should have: the ship's crew stays
    // aboard, every building site gets a builder, the farms as many as the food stock asks for, a woodcutter and
    // a quarryman while those stocks are low, a hand in each finished building; with no revealed slot empty,
    // the deposit nearest its end (once worked out its slot is free for a building); then any room left.
    // Civs beyond their slot's share move to the jobs still short, free civs first.
    void putToWork(Planet& pPlanet) const
    {
        const AllResources& stock = run.game().allResources;
        int budget = static_cast<int>(pPlanet.listOfCiv.size());
        std::vector<std::pair<Slot*, int>> wanted;
        const auto want = [&](Slot& pSlot, int pCount) {
            const auto found = std::ranges::find_if(wanted, [&](const auto& pJob) { return pJob.first == &pSlot; });
            int& share = found == wanted.end() ? wanted.emplace_back(&pSlot, 0).second : found->second;
            // A building site takes builders whatever the finished building's hands.
            const int hands = pSlot.structure->IsConstruct()
                                  ? std::min(pSlot.structure->getNbWorkerMax(), forestCutters(pSlot))
                                  : BUILDERS_A_SITE;
            const int room = hands - share;
            const int added = std::clamp(std::min(pCount, budget), 0, std::max(room, 0));
            share += added;
            budget -= added;
            return added;
        };
        const auto each = [&](auto&& pPick, int pCount, int pTotal = 1 << 20) {
            for (const auto& place : pPlanet.slots) {
                if (pTotal > 0 && place->hasStructure() && place->isVisibleByPlayer && pPick(*place)) {
                    pTotal -= want(*place, std::min(pCount, pTotal));
                }
            }
        };
        const auto named = [](const Slot& pSlot, std::initializer_list<NAMES> pNames) {
            return std::ranges::find(pNames, pSlot.structure->getName()) != pNames.end();
        };
        const auto finished = [](const Slot& pSlot) {
            return pSlot.structure->IsConstruct() && !pSlot.structure->isNatural();
        };
        const int civs = budget;
        const auto ship = [](const Slot& pSlot) {
            return dynamic_cast<const StarshipStructure*>(pSlot.structure.get()) != nullptr;
        };
        if (wantsColonies()) {
            each(ship, 0);
        }
        for (auto& [place, share] : wanted) {
            budget -= (share = static_cast<int>(place->listOfAffectedCiv.size()));
        }
        each([](const Slot& pSlot) { return !pSlot.structure->IsConstruct(); }, 1);
        // A woodcutter before the farms while wood runs short: without wood not even a farm gets built.
        const auto living = [](const Slot& pSlot) {
            return pSlot.structure->getName() == NAMES::NAT_FOREST && forestCutters(pSlot) > 0;
        };
        if (stock.getResourceQuantity(RES::WOOD) < LOW_STOCK && civs >= 3) {
            each(living, 1, 1);
        }
        const int farmers = (civs * farmerShare + 99) / 100;
        const auto farm = [&](const Slot& pSlot) {
            return (finished(pSlot) && named(pSlot, {NAMES::BASIC_FARM, NAMES::HYDROPONIC_FARM})) ||
                   named(pSlot, {NAMES::NAT_FOOD, NAMES::NAT_ANIMALS});
        };
        each(farm, 3, farmers);
        // A forest regrows only while some is left: its spare hands leave it once it is under half full.
        const auto forest = [&](const Slot& pSlot) { return living(pSlot); };
        const auto thickForest = [&](const Slot& pSlot) {
            const auto* deposit = dynamic_cast<const NaturalStructure*>(pSlot.structure.get());
            return forest(pSlot) && deposit &&
                   2 * deposit->getExternalResourceQty() >= deposit->getExternalResourceMax();
        };
        const auto thinForest = [&](const Slot& pSlot) {
            return pSlot.structure->getName() == NAMES::NAT_FOREST && !living(pSlot);
        };
        const auto quarry = [&](const Slot& pSlot) {
            return named(pSlot, {NAMES::NAT_MOUNTAIN}) || (finished(pSlot) && named(pSlot, {NAMES::BASIC_MINE}));
        };
        // The opening's house waiting long for a slot: a hand empties the smallest deposit that does not regrow.
        if (!run.houseBuilt() && &pPlanet == &run.firstPlanet() && run.game().nbDaysElapsed >= HOUSE_WAIT_DAYS) {
            if (Slot* deposit = depositNearestItsEnd(pPlanet, true)) {
                want(*deposit, 1);
            }
        }
        each(forest, 1, stock.getResourceQuantity(RES::WOOD) < LOW_STOCK ? 2 : 1);
        each(quarry, 1, stock.getResourceQuantity(RES::STONE) < LOW_STOCK ? 2 : 1);
        const auto works = [&](const Slot& pSlot) { return finished(pSlot) && !farm(pSlot) && !ship(pSlot); };
        each(works, 1);
        if (Slot* deposit = depositNearestItsEnd(pPlanet)) {
            want(*deposit, budget);
        }
        if (stock.getResourceQuantity(RES::WOOD) >= PLENTY) {
            each(works, 3);
        }
        each(thickForest, 3);
        each(quarry, 3);
        each(works, 3);
        each([&](const Slot& pSlot) { return pSlot.structure->isNatural() && !thinForest(pSlot); }, 3);
        each(farm, 3);
        // Moves: the civs beyond their slot's share (and the free ones) to the jobs still short.
        std::vector<Civ*> spare(pPlanet.listOfFreeCiv.begin(), pPlanet.listOfFreeCiv.end());
        for (const auto& place : pPlanet.slots) {
            const auto job = std::ranges::find_if(wanted, [&](const auto& pJob) { return pJob.first == place.get(); });
            const std::size_t share = job == wanted.end() ? 0 : static_cast<std::size_t>(job->second);
            for (std::size_t index = share; index < place->listOfAffectedCiv.size(); ++index) {
                spare.push_back(place->listOfAffectedCiv[index]);
            }
        }
        for (const auto& [place, share] : wanted) {
            while (!spare.empty() && static_cast<int>(place->listOfAffectedCiv.size()) < share) {
                pPlanet.addACiv(*place, *spare.back());
                spare.pop_back();
            }
        }
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure()) {
                continue;
            }
            const auto kept = static_cast<std::size_t>(forestCutters(*place));
            while (place->listOfAffectedCiv.size() > kept) {
                place->listOfAffectedCiv.back()->desaffect();
            }
        }
    }

    // The hands a forest takes without being cut out in the day (a forest cut to nothing is gone for good, and
    // regrows only while some is left); any number elsewhere.
    static int forestCutters(const Slot& pSlot)
    {
        const auto* forest = dynamic_cast<const NaturalStructure*>(pSlot.structure.get());
        if (!forest || pSlot.structure->getName() != NAMES::NAT_FOREST) {
            return 1 << 20;
        }
        return std::max(forest->getExternalResourceQty() - FOREST_FLOOR, 0) / WOOD_A_CUTTER_A_DAY;
    }

    // With no revealed slot left empty, the non-regrowing deposit nearest its end, one beside the fog first (the
    // building on its slot lifts the fog; pSmallest: the smallest wherever it is), while the food stock spares the
    // hands; null otherwise.
    Slot* depositNearestItsEnd(Planet& pPlanet, bool pSmallest = false) const
    {
        NaturalStructure* target = nullptr;
        const auto before = [&](const NaturalStructure& pDeposit) {
            const bool edge = fogBeside(pPlanet, *pDeposit.parentSlot);
            const bool targetEdge = fogBeside(pPlanet, *target->parentSlot);
            return edge != targetEdge && !pSmallest
                       ? edge
                       : pDeposit.getExternalResourceQty() < target->getExternalResourceQty();
        };
        for (const auto& place : pPlanet.slots) {
            if (!place->isVisibleByPlayer) {
                continue;
            }
            if (!place->hasStructure()) {
                return nullptr;
            }
            auto* deposit = dynamic_cast<NaturalStructure*>(place->structure.get());
            if (deposit && !deposit->canRegen && deposit->getExternalResourceQty() > 0 &&
                (!target || before(*deposit))) {
                target = deposit;
            }
        }
        const int food = run.game().allResources.getResourceQuantity(RES::FOOD);
        if (!target || food < FOOD_RESERVE_PER_CIV * run.game().nbCiv) {
            return nullptr;
        }
        return target->parentSlot;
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
    static constexpr int FOOD_RESERVE_PER_CIV = 10;
    // Tunable: the food stock per civ under which the tutorial's player counts food as short.
    static constexpr int HINTED_FOOD_PER_CIV = 5;
    // Days between two traces.
    static constexpr int TRACE_DAYS = 25;
    // Tunable: the days the opening's house waits for a slot before a deposit is emptied for it.
    static constexpr int HOUSE_WAIT_DAYS = 15;
    // Tunable: the stock of wood or stone under which a second hand gathers it.
    static constexpr int LOW_STOCK = 100;
    // Tunable: the wood stock over which spare hands go to the buildings before the forests.
    static constexpr int PLENTY = 1000;
    // Tunable: the most builders a building site takes.
    static constexpr int BUILDERS_A_SITE = 2;
    // Tunable: the food stock per civ under which more civs farm and over which fewer do, the step and bounds
    // of the farmers' share (percent of the civs).
    static constexpr int LOW_FOOD_PER_CIV = 15;
    static constexpr int HIGH_FOOD_PER_CIV = 40;
    static constexpr int FARMER_STEP = 5;
    static constexpr int MIN_FARMER_SHARE = 10;
    static constexpr int MAX_FARMER_SHARE = 90;
    // Tunable: the farms a planet keeps, and the food stock per civ above which one more may go for a house.
    static constexpr int MIN_FARMS = 2;
    // Tunable: civs a farm is kept for.
    static constexpr int CIVS_A_FARM = 5;
    // Tunable: civs a research centre is built for (half as many where researches win).
    static constexpr int CIVS_A_RESEARCH_CENTRE = 12;
    static constexpr int SPARE_FOOD_PER_CIV = 20;
    // Tunable: the glass stock the foundry works up to (a house level takes 10, a ship 10), and the civs a
    // planet has before it runs the glass works.
    static constexpr int GLASS_RESERVE = 40;
    static constexpr int GLASS_MIN_CIVS = 8;
    // The sand of one melt, and the sand in stock before a foundry is worth its stone (tunable).
    static constexpr int SAND_A_MELT = 2;
    static constexpr int SAND_FOR_A_FOUNDRY = 20;
    // Tunable: the stone stock a press grinds into sand (mountains do not regrow: houses and farms keep the rest).
    static constexpr int STONE_FOR_SAND = 60;
    // Tunable: the stone stock under which no farm is raised (the foundry's and the weapons' levels need it).
    static constexpr int STONE_KEPT = 80;
    // The colonies a game whose goal is a tagged planet founds.
    static constexpr int COLONIES_TO_TAG = 2;
    // Tunable: the wood in stock a crew leaves with, for the new colony's first farm and house.
    static constexpr int WOOD_FOR_A_COLONY = 35;
    // Tunable: the wood a forest keeps at the end of a day, and what a woodcutter takes in a day (10 to 12).
    static constexpr int FOREST_FLOOR = 12;
    static constexpr int WOOD_A_CUTTER_A_DAY = 16;

    GameDriver& run;
    ScriptedDiplomacy diplomacy{run};
    ScriptedHunt hunt{run};
    bool stopAtVictory = true;
    std::size_t nextBuilding = 0;
    int farmerShare = 40;
    // The food stock low and not rising since yesterday.
    bool hungry = false;
    int lastFood = 0;
    int researchesBought = 0;
    int buildingsPlaced = 0;
    int depositsCleared = 0;
    int shipsLaunched = 0;
    int upgradesMade = 0;
    // The buildings the industry ran yesterday (compared, never read: one may be gone since).
    std::vector<const ArtificialStructure*> industryHeld;
    // What the goal's next levels cost, as the industry counted it yesterday.
    std::map<RES, int> industryNeeds;
};

}  // namespace driver
