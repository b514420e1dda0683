#pragma once
// The scripted player's industry, run at the end of its day: the structures the scenario's victory asks for (its
// structure goal, the buildings that earn its tags) raised level by level on the colony holding most of them, and the
// production chains their prices and the scenario's resource goal call for. What is short is traced back through the
// recipes to the buildings that make it (a foundry on glass, a press on sand, a mine or a well on a slot that holds
// the ore), each built, upgraded to the recipe's level, set on it and staffed as the structure panel does it; energy
// comes before a building would shut a planet down. The map's market trades a surplus for an ore short, and where
// the ground runs short the starting ship leaves for a new colony. It keeps no state: each day it reads what stands
// and what is short.

#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "map/MarketCommerceUI.h"
#include "model/ArtificialStructure.h"
#include "model/Faction.h"
#include "model/NaturalStructure.h"
#include "model/Scenario.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace driver {

class ScriptedIndustry {
public:
    // pPlanSends: the economy's plan still sends its ships (its goal counts planets or civs, or a tag's colonies
    // are not all founded yet); the industry crews the standing ship only once it does not.
    explicit ScriptedIndustry(GameDriver& pRun, bool pPlanSends = true) : run(pRun), planSends(pPlanSends) {}

    void playDay()
    {
        GameInfo& game = run.game();
        const Scenario* scenario = game.CurrentVictoryScenario();
        if (!scenario || game.colonizedPlanets.empty() || !run.houseBuilt()) {
            return;
        }
        const std::vector<Target> wanted = targets(*scenario);
        Planet& home = targetPlanet(wanted);
        if (wanted.empty() && !scenario->hasVictoryOption(Constants::VICTORY_OPTION::RESOURCE)) {
            return;
        }
        std::vector<Step> steps;
        for (const Target& target : wanted) {
            // Only a running structure counts for the goal or a tag.
            for (ArtificialStructure* standing : buildings(home, target.name)) {
                goalHeld.push_back(standing);
                if (standing->IsConstruct()) {
                    switchOn(*standing);
                }
            }
            if (std::optional<Step> step = stepFor(home, target)) {
                steps.push_back(*step);
            }
        }
        // The goal's own steps first, each as soon as the stock pays it; what they lack becomes the demand.
        bool acted = false;
        for (const Step& step : steps) {
            acted = acted || (!step.waiting && take(home, step));
        }
        for (const Step& step : steps) {
            if (!step.waiting) {
                lack(step.price);
                for (const Resource& item : step.price) {
                    goalPrice[item.PrimaryType()] += item.Quantity();
                }
            }
        }
        if (scenario->hasVictoryOption(Constants::VICTORY_OPTION::RESOURCE)) {
            lack(scenario->thresholdResources);
        }
        runChains(home, acted);
        trade();
        colonise();
        for (Planet* colony : game.colonizedPlanets) {
            staffSources(*colony);
        }
        if (std::getenv("SCRIPTED_PLAYER_TRACE") && game.nbDaysElapsed % TRACE_DAYS == 0) {
            trace(steps);
        }
    }

    // The buildings the day's plan runs (its jobs' workshops, the goal's structures): their switch and recipe are
    // the industry's, and the economy leaves them alone.
    std::vector<const ArtificialStructure*> held() const
    {
        std::vector<const ArtificialStructure*> all(taken.begin(), taken.end());
        all.insert(all.end(), goalHeld.begin(), goalHeld.end());
        return all;
    }

    // What the goal's next levels cost: the economy leaves it in stock.
    const std::map<Constants::RESOURCE_TYPES, int>& goalNeeds() const { return goalPrice; }

private:
    using NAMES = Constants::STRUCTURE_NAMES;
    using RES = Constants::RESOURCE_TYPES;
    using Row = StructureSO::ArtificialStructureStruct;

    struct Target {
        NAMES name = NAMES::NONE;
        int level = 1;
        int number = 1;
    };

    // One level more of a structure: a new one (building null) or the upgrade of pBuilding; waiting while one is
    // still being built.
    struct Step {
        NAMES name = NAMES::NONE;
        int level = 1;
        ArtificialStructure* building = nullptr;
        Row row;
        std::vector<Resource> price;
        // Where a new one goes: null for the first free slot, and for the planet the one the step is taken on.
        Slot* place = nullptr;
        Planet* planet = nullptr;
        bool waiting = false;
    };

    // A building of the chains set on a recipe.
    struct Job {
        NAMES building = NAMES::NONE;
        int level = 1;
        Constants::RECIPE_NAMES recipe = Constants::RECIPE_NAMES::REC_PAPER;
    };

    static std::vector<Target> targets(const Scenario& pScenario)
    {
        std::vector<Target> wanted;
        for (const Scenario::StructureThresholdValues& entry : pScenario.thresholdStructureValue) {
            wanted.push_back({entry.name, entry.level, entry.number});
        }
        const auto* hub = ScriptableObjectManager::Instance;
        if (pScenario.hasVictoryOption(Constants::VICTORY_OPTION::TAG) && hub && hub->tagsSo) {
            for (const Constants::PLANET_TAGS tag : pScenario.thresholdTag) {
                for (const TagsSO::TagStruct& row : hub->tagsSo->listOfTags) {
                    if (row.tagName != tag) {
                        continue;
                    }
                    for (const Scenario::StructureThresholdValues& entry : row.thresholdStructureValue) {
                        wanted.push_back({entry.name, entry.level, entry.number});
                    }
                }
            }
        }
        return wanted;
    }

    // The colony the goal's structures rise on (any one counts): the one holding most of them already, the one with
    // the most room on a tie among those with hands to build (CIVS_FOR_A_WORKSHOP), the first colony before.
    Planet& targetPlanet(const std::vector<Target>& pWanted) const
    {
        Planet* best = nullptr;
        int bestScore = -1;
        for (Planet* colony : run.game().colonizedPlanets) {
            // Room: an empty slot, a sign board or a mine with nothing left to dig; not a house, whose clearing
            // costs the planet room for settlers.
            Row any;
            any.structureName = NAMES::NONE;
            int score = static_cast<int>(std::ranges::count_if(colony->slots, [&](const auto& pSlot) {
                return pSlot->isVisibleByPlayer && (!pSlot->hasStructure() || spare(*pSlot, any, 0));
            }));
            int standing = 0;
            for (const Target& target : pWanted) {
                standing += std::min(static_cast<int>(buildings(*colony, target.name).size()), target.number);
            }
            score += ROOM_A_STRUCTURE * standing;
            if ((standing > 0 || colony->nbHuman >= CIVS_FOR_A_WORKSHOP) && score > bestScore) {
                best = colony;
                bestScore = score;
            }
        }
        return best ? *best : *run.game().colonizedPlanets.front();
    }

    static Row row(NAMES pName, int pLevel) { return GoogleSheetDatabase::Instance->getStructure(pName, pLevel); }

    static bool exists(const Row& pRow, NAMES pName, int pLevel)
    {
        return pRow.structureName == pName && pRow.level == pLevel;
    }

    static std::vector<ArtificialStructure*> buildings(Planet& pPlanet, NAMES pName)
    {
        std::vector<ArtificialStructure*> found;
        for (const auto& place : pPlanet.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (building && building->getName() == pName) {
                found.push_back(building);
            }
        }
        return found;
    }

    // Every building of that name on the player's colonies: the stock is shared, so a workshop may stand on any.
    std::vector<ArtificialStructure*> everywhere(NAMES pName) const
    {
        std::vector<ArtificialStructure*> found;
        for (Planet* colony : run.game().colonizedPlanets) {
            const std::vector<ArtificialStructure*> here = buildings(*colony, pName);
            found.insert(found.end(), here.begin(), here.end());
        }
        return found;
    }

    // The colony with the most revealed empty slots the row may stand on, pHome on a tie; pHome when none has one.
    // A colony of fewer than CIVS_FOR_A_WORKSHOP civs has no hands to spare, even pHome.
    Planet* roomiest(Planet& pHome, const Row& pRow) const
    {
        Planet* best = &pHome;
        int most = 0;
        for (Planet* colony : run.game().colonizedPlanets) {
            if (colony->nbHuman < CIVS_FOR_A_WORKSHOP) {
                continue;
            }
            // An empty slot, else one freeSlot would clear.
            const int room = static_cast<int>(std::ranges::count_if(colony->slots, [&](const auto& pSlot) {
                const bool spared = pSlot->hasStructure() && (spare(*pSlot, pRow, 0) || spare(*pSlot, pRow, 1));
                return pSlot->isVisibleByPlayer && allowedOn(*pSlot, pRow) && (!pSlot->hasStructure() || spared);
            }));
            if (room > most) {
                most = room;
                best = colony;
            }
        }
        return best;
    }

    static bool allowedOn(const Slot& pSlot, const Row& pRow)
    {
        return !pRow.listOfforbiddenGroundType ||
               std::ranges::find(*pRow.listOfforbiddenGroundType, pSlot.ground_type) ==
                   pRow.listOfforbiddenGroundType->end();
    }

    // The next level towards pTarget: the upgrade of the lowest finished one below its level, else a new one while
    // there are too few; none once met.
    std::optional<Step> stepFor(Planet& pPlanet, const Target& pTarget) const
    {
        const std::vector<ArtificialStructure*> standing = buildings(pPlanet, pTarget.name);
        int reached = 0;
        ArtificialStructure* lowest = nullptr;
        bool building = false;
        for (ArtificialStructure* structure : standing) {
            if (structure->getLevel() >= pTarget.level) {
                ++reached;
                continue;
            }
            if (!structure->IsConstruct()) {
                building = true;
            } else if (!lowest || structure->getLevel() < lowest->getLevel()) {
                lowest = structure;
            }
        }
        if (reached >= pTarget.number) {
            return std::nullopt;
        }
        Step step;
        step.name = pTarget.name;
        if (lowest) {
            step.building = lowest;
            step.level = lowest->getLevel() + 1;
        } else if (static_cast<int>(standing.size()) >= pTarget.number) {
            step.waiting = true;
            return building ? std::optional<Step>(step) : std::nullopt;
        }
        step.row = row(step.name, step.level);
        if (!exists(step.row, step.name, step.level)) {
            return std::nullopt;
        }
        step.price = step.building ? step.row.listOfResourcesUpgradePrices : step.row.listOfResourcesPrices;
        return step;
    }

    // The structure panel's build or upgrade, where the level is open and the stock pays it; energy first where
    // the new level would shut the planet down.
    bool take(Planet& pPlanet, const Step& pStep)
    {
        GameInfo& game = run.game();
        if (!game.CanHaveAccessToThisStructure(pStep.row)) {
            return false;
        }
        const int drawn = pStep.row.energieNeeded - (pStep.building ? pStep.building->getEnergieCost() : 0);
        const int spare = pPlanet.getNbEnergieCapacityWithBonus() - pPlanet.nbEnergie;
        if (drawn > 0 && spare < drawn && pStep.row.energieProduct < drawn) {
            return powerUp(pPlanet);
        }
        if (!game.allResources.HaveEnoughResourcesFor(pStep.price)) {
            return false;
        }
        if (pStep.building) {
            if (!SlotActions::payForUpgrade(pStep.row, game.allResources)) {
                return false;
            }
            pStep.building->upgrade(pStep.row);
            return true;
        }
        Slot* place = pStep.place ? pStep.place : freeSlot(pPlanet, pStep.row);
        if (!place || SlotActions::payForConstruction(*place, pStep.row, game.allResources) !=
                          SlotActions::ConstructOutcome::PAID) {
            return false;
        }
        auto made = std::make_unique<ArtificialStructure>(pStep.row, place);
        ArtificialStructure& structure = *made;
        place->addStructure(std::move(made));
        structure.Appear();
        return true;
    }

    // More energy: the next level of a finished power plant the game opens, else a new one; its price joins the
    // demand when the stock falls short.
    bool powerUp(Planet& pPlanet)
    {
        for (const NAMES plant : {NAMES::BASIC_ENERGY, NAMES::HEAT_ENERGY, NAMES::WIND_ENERGY}) {
            const Row first = row(plant, 1);
            if (!exists(first, plant, 1) || !run.game().CanHaveAccessToThisStructure(first)) {
                continue;
            }
            Step step;
            step.name = plant;
            for (ArtificialStructure* standing : buildings(pPlanet, plant)) {
                const Row next = row(plant, standing->getLevel() + 1);
                if (!standing->IsConstruct()) {
                    return false;
                }
                if (exists(next, plant, standing->getLevel() + 1) && run.game().CanHaveAccessToThisStructure(next) &&
                    !step.building) {
                    step.building = standing;
                    step.level = standing->getLevel() + 1;
                    step.row = next;
                    step.price = next.listOfResourcesUpgradePrices;
                }
            }
            if (!step.building) {
                step.row = first;
                step.price = first.listOfResourcesPrices;
            }
            if (take(pPlanet, step)) {
                return true;
            }
            lack(step.price);
            return false;
        }
        return false;
    }

    // A revealed empty slot the row may stand on; else one freed from the structure panel, what loses least first:
    // a sign board or a mine with nothing left to dig; then,
    // where the scenario wants no colony or for a plant, a house (its civs stay, the planet only buys fewer; never the
    // opening's), one of level 1 before one whose demolition costs explosives.
    Slot* freeSlot(Planet& pPlanet, const Row& pRow) const
    {
        for (const auto& place : pPlanet.slots) {
            if (place->isVisibleByPlayer && !place->hasStructure() && allowedOn(*place, pRow)) {
                return place.get();
            }
        }
        for (int rank = 0; rank < SPARE_RANKS; ++rank) {
            for (const auto& place : pPlanet.slots) {
                if (place->isVisibleByPlayer && allowedOn(*place, pRow) && spare(*place, pRow, rank)) {
                    const int price = place->structure->getDestructionPrice();
                    if (price > 0 && !run.game().allResources.buyWithPrimaryResource(Resource(RES::EXPLOSIVE, price))) {
                        continue;
                    }
                    const std::vector<Civ*> hands = place->listOfAffectedCiv;
                    for (Civ* civ : hands) {
                        civ->desaffect();
                    }
                    place->removeStructure();
                    return place.get();
                }
            }
        }
        return nullptr;
    }

    bool spare(const Slot& pSlot, const Row& pRow, int pRank) const
    {
        const auto* building = dynamic_cast<const ArtificialStructure*>(pSlot.structure.get());
        if (!building || !building->IsConstruct() || building->getName() == pRow.structureName ||
            building->getDestructionPrice() > run.game().allResources.getResourceQuantity(RES::EXPLOSIVE)) {
            return false;
        }
        const NAMES name = building->getName();
        switch (pRank) {
        case 0:
            return building->getDestructionPrice() == 0 &&
                   (name == NAMES::SIGN_BOARD || (name == NAMES::BASIC_MINE && !digs(pSlot)));
        default:
            // Houses of the lowest level first; a higher one costs explosives to demolish.
            // A plant for a shut-down colony is worth a house even where the goal wants colonies.
            return name == NAMES::HOUSE && (building->getLevel() == 1) == (pRank == 1) &&
                   building != run.openingHouse() && (!colonising() || pRow.energieProduct > 0);
        }
    }

    // The scenario's victory asks for planets or civs, which the starting ship brings.
    bool colonising() const
    {
        using OPTION = Constants::VICTORY_OPTION;
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        return scenario &&
               std::ranges::any_of(std::array{OPTION::COLONIZER, OPTION::POPULATION, OPTION::SCORE, OPTION::TAG},
                                   [scenario](OPTION pOption) { return scenario->hasVictoryOption(pOption); });
    }

    // The slot still holds something a mine digs.
    static bool digs(const Slot& pSlot)
    {
        return std::ranges::any_of(pSlot.listOfMinableRessources, [](const Resource& pResource) {
            return pResource.State() == Constants::RESOURCE_STATES::SOLID && pResource.Quantity() > 0;
        });
    }

    // pPrice's part the stock does not hold joins the demand.
    void lack(const std::vector<Resource>& pPrice)
    {
        const AllResources& stock = run.game().allResources;
        for (const Resource& item : pPrice) {
            const int missing = item.Quantity() - stock.getResourceQuantity(item.PrimaryType());
            if (missing > 0) {
                demand[item.PrimaryType()] += missing;
            }
        }
    }

    // The recipe whose product is pResource, the lowest a building the game opens earliest runs; null for what
    // only the ground gives.
    static std::optional<RecipesSO::RecipeStruct> producerOf(RES pResource)
    {
        const auto* hub = ScriptableObjectManager::Instance;
        std::optional<RecipesSO::RecipeStruct> best;
        int bestUnlock = 0;
        for (const RecipesSO::RecipeStruct& recipe : hub->recipeSo->listOfRecipeStruct) {
            if (recipe.outResources.empty() || recipe.outResources.front().PrimaryType() != pResource) {
                continue;
            }
            const Row needed = row(recipe.structureName, std::max(recipe.unlockLevel, 1));
            if (!exists(needed, recipe.structureName, std::max(recipe.unlockLevel, 1))) {
                continue;
            }
            if (!best || needed.unlock < bestUnlock) {
                best = recipe;
                bestUnlock = needed.unlock;
            }
        }
        return best;
    }

    static bool isDefaultOf(NAMES pBuilding, RES pResource)
    {
        for (const RecipesSO::RecipeStruct& recipe : ScriptableObjectManager::Instance->recipeSo->listOfRecipeStruct) {
            if (recipe.structureName == pBuilding && recipe.isDefault && !recipe.outResources.empty() &&
                recipe.outResources.front().PrimaryType() == pResource) {
                return true;
            }
        }
        return false;
    }

    // The jobs that make pMissing of pResource, and of what their inputs lack, deepest last; a building's default
    // recipe needs no job of its own (it runs whenever the chosen one lacks its inputs). Ores go to the mines.
    void expand(RES pResource, int pMissing, int pDepth, NAMES pFrom = NAMES::NONE)
    {
        if (pDepth > MAX_DEPTH) {
            return;
        }
        const std::optional<RecipesSO::RecipeStruct> recipe = producerOf(pResource);
        if (!recipe || deposited(pResource)) {
            if (std::ranges::find(ores, pResource) == ores.end()) {
                ores.push_back(pResource);
            }
            oreNeeds[pResource] = std::max(oreNeeds[pResource], pMissing);
            return;
        }
        // What the ground holds is also dug while the workshop makes it.
        if (inTheGround(pResource) && std::ranges::find(ores, pResource) == ores.end()) {
            ores.push_back(pResource);
            oreNeeds[pResource] = std::max(oreNeeds[pResource], pMissing);
        }
        const bool fallback = pFrom == recipe->structureName && isDefaultOf(pFrom, pResource);
        const bool known = std::ranges::any_of(jobs, [&](const Job& pJob) { return pJob.recipe == recipe->name; });
        if (!fallback && !known) {
            jobs.push_back({recipe->structureName, std::max(recipe->unlockLevel, 1), recipe->name});
        }
        const AllResources& stock = run.game().allResources;
        const int made = std::max(recipe->outResources.front().Quantity(), 1);
        for (const Resource& input : recipe->inResources) {
            const int needed = (pMissing * input.Quantity() + made - 1) / made;
            const int lacking = needed - stock.getResourceQuantity(input.PrimaryType());
            if (lacking > 0) {
                expand(input.PrimaryType(), lacking, pDepth + 1, recipe->structureName);
            }
        }
    }

    // The recipe takes food while the stock holds less than FOOD_KEPT_PER_CIV a civ: the settlers eat first.
    bool eatsTheFood(Constants::RECIPE_NAMES pRecipe) const
    {
        const GameInfo& game = run.game();
        const RecipesSO::RecipeStruct row =
            ScriptableObjectManager::Instance->recipeSo->getRecipStructFromName(pRecipe);
        const bool food = std::ranges::any_of(row.inResources,
                                              [](const Resource& pInput) { return pInput.PrimaryType() == RES::FOOD; });
        return food && game.allResources.getResourceQuantity(RES::FOOD) < FOOD_KEPT_PER_CIV * game.nbCiv;
    }

    // The job's building: one of its kind no other job holds, set on the recipe where its level runs it, else the
    // upgrade of one below that level, else a new one where there is most room while there are few of its kind.
    std::optional<Step> stepForJob(Planet& pPlanet, const Job& pJob)
    {
        if (eatsTheFood(pJob.recipe)) {
            return std::nullopt;
        }
        ArtificialStructure* below = nullptr;
        // A workshop on a colony with the energy for it before one on a shut-down colony.
        std::vector<ArtificialStructure*> kind = everywhere(pJob.building);
        std::stable_partition(kind.begin(), kind.end(), [](const ArtificialStructure* pBuilding) {
            return pBuilding->getPlanet() && !pBuilding->getPlanet()->isShutDown;
        });
        for (ArtificialStructure* building : kind) {
            if (std::ranges::find(taken, building) != taken.end()) {
                continue;
            }
            if (!building->IsConstruct() || building->getLevel() >= pJob.level) {
                taken.push_back(building);
                if (building->IsConstruct()) {
                    choose(*building, pJob.recipe);
                    switchOn(*building);
                }
                return std::nullopt;
            }
            below = below ? below : building;
        }
        Step step;
        step.name = pJob.building;
        if (below) {
            taken.push_back(below);
            step.planet = below->getPlanet();
            step.building = below;
            step.level = below->getLevel() + 1;
            step.row = row(pJob.building, step.level);
            step.price = step.row.listOfResourcesUpgradePrices;
        } else if (static_cast<int>(everywhere(pJob.building).size()) < WORKSHOPS_A_KIND) {
            step.row = row(pJob.building, 1);
            step.price = step.row.listOfResourcesPrices;
            step.planet = roomiest(pPlanet, step.row);
        }
        if (!exists(step.row, step.name, step.level)) {
            return std::nullopt;
        }
        return step;
    }

    // The demand traced to jobs, each job given a building of its kind at its recipe's level (upgraded or built
    // where none is free), and a mine on a slot holding each ore short; one construction a day at most.
    void runChains(Planet& pPlanet, bool pActed)
    {
        // A colony whose deposits of energy ran out is shut down: a plant first, one switched off from its panel
        // before a new one; what the plant lacks is traced with the rest.
        for (Planet* colony : run.game().colonizedPlanets) {
            switchPlantsOn(*colony);
            if (!pActed && colony->getNbEnergieCapacityWithBonus() < colony->nbEnergie) {
                pActed = powerUp(*colony);
            }
        }
        std::vector<Step> steps;
        std::map<RES, int> expanded;
        std::size_t done = 0;
        std::size_t oresDone = 0;
        // What the workshops' own prices lack is traced too, a few rounds deep.
        for (int round = 0; round < PRICE_ROUNDS; ++round) {
            for (const auto& [resource, missing] : demand) {
                if (missing > expanded[resource]) {
                    expand(resource, missing - expanded[resource], 0);
                    expanded[resource] = missing;
                }
            }
            const std::size_t before = steps.size();
            for (; done < jobs.size(); ++done) {
                if (std::optional<Step> step = stepForJob(pPlanet, jobs[done])) {
                    steps.push_back(*step);
                }
            }
            for (; oresDone < ores.size(); ++oresDone) {
                if (std::optional<Step> step = mineFor(ores[oresDone])) {
                    steps.push_back(*step);
                }
            }
            for (std::size_t index = before; index < steps.size(); ++index) {
                lack(steps[index].price);
            }
        }
        for (const Step& step : steps) {
            if (pActed) {
                break;
            }
            pActed = take(step.planet ? *step.planet : pPlanet, step);
        }
    }

    // A new mine on the revealed empty slot holding most of pOre, while fewer than MINES_AN_ORE dig slots that hold it.
    std::optional<Step> mineFor(RES pOre) const
    {
        const auto holds = [pOre](const Slot& pSlot) {
            int quantity = 0;
            for (const Resource& item : pSlot.listOfMinableRessources) {
                quantity += item.PrimaryType() == pOre ? item.Quantity() : 0;
            }
            return quantity;
        };
        Slot* best = nullptr;
        int mines = 0;
        for (Planet* colony : run.game().colonizedPlanets) {
            for (const auto& place : colony->slots) {
                if (!place->isVisibleByPlayer || holds(*place) <= 0) {
                    continue;
                }
                if (place->hasStructure() && place->structure->getName() == digger(pOre) && ++mines >= MINES_AN_ORE) {
                    return std::nullopt;
                }
                if (!place->hasStructure() && (!best || holds(*place) > holds(*best))) {
                    best = place.get();
                }
            }
        }
        if (!best) {
            return std::nullopt;
        }
        Step step;
        step.name = digger(pOre);
        step.row = row(step.name, 1);
        step.price = step.row.listOfResourcesPrices;
        step.place = best;
        step.planet = best->parentPlanet;
        return step;
    }

    // A well draws liquids from the ground, a mine the rest.
    static NAMES digger(RES pOre)
    {
        return Resource(pOre, 1).State() == Constants::RESOURCE_STATES::LIQUID ? NAMES::WELL : NAMES::BASIC_MINE;
    }

    // The revealed ground of a colony holds pResource.
    bool inTheGround(RES pResource) const
    {
        return std::ranges::any_of(run.game().colonizedPlanets, [pResource](const Planet* pColony) {
            return std::ranges::any_of(pColony->slots, [pResource](const auto& pSlot) {
                return pSlot->isVisibleByPlayer &&
                       std::ranges::any_of(pSlot->listOfMinableRessources, [pResource](const Resource& pItem) {
                           return pItem.PrimaryType() == pResource && pItem.Quantity() > 0;
                       });
            });
        });
    }

    // A deposit on a colony that regrows holds pResource: hands there make it without a workshop.
    bool deposited(RES pResource) const
    {
        return std::ranges::any_of(run.game().colonizedPlanets, [pResource](const Planet* pColony) {
            return std::ranges::any_of(pColony->slots, [pResource](const auto& pSlot) {
                const auto* deposit = dynamic_cast<const NaturalStructure*>(pSlot->structure.get());
                return pSlot->isVisibleByPlayer && deposit && deposit->canRegen && holding(*pSlot, pResource) > 0;
            });
        });
    }

    // What the slot gives when worked: a deposit's own resources, or the ground under a mine.
    static int holding(const Slot& pSlot, RES pResource)
    {
        const std::vector<Resource>* listed = nullptr;
        if (const auto* deposit = dynamic_cast<const NaturalStructure*>(pSlot.structure.get())) {
            listed = &deposit->listOfExternalResources;
        } else if (pSlot.structure &&
                   (pSlot.structure->getName() == NAMES::BASIC_MINE || pSlot.structure->getName() == NAMES::WELL)) {
            listed = &pSlot.listOfMinableRessources;
        }
        int quantity = 0;
        for (const Resource& item : listed ? *listed : std::vector<Resource>{}) {
            quantity += item.PrimaryType() == pResource ? item.Quantity() : 0;
        }
        return quantity;
    }

    // The hands the day's shortage of ores asks for, after the economy's share-out: each finished deposit or mine
    // holding a short ore filled, a regrowing one only while at least half full, with free civs and with the hands
    // of the research centres and of the mines and deposits that hold nothing short.
    void staffSources(Planet& pPlanet) const
    {
        const auto wanted = [this](const Slot& pSlot) {
            return std::ranges::any_of(ores, [&pSlot](RES pOre) { return holding(pSlot, pOre) > 0; });
        };
        std::vector<Civ*> donors(pPlanet.listOfFreeCiv.begin(), pPlanet.listOfFreeCiv.end());
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure() || !place->structure->IsConstruct() || wanted(*place)) {
                continue;
            }
            const NAMES name = place->structure->getName();
            const bool gatherer =
                name == NAMES::BASIC_MINE || dynamic_cast<const NaturalStructure*>(place->structure.get());
            const bool food = name == NAMES::NAT_FOOD || name == NAMES::NAT_ANIMALS;
            if ((gatherer && !food) || name == NAMES::RESEARCH_CENTER) {
                donors.insert(donors.end(), place->listOfAffectedCiv.begin(), place->listOfAffectedCiv.end());
            }
        }
        // Hands that only burn what is short: research centres while wood is short (no goal here counts
        // researches), a workshop no job holds (its last recipe would run on), and a building whose recipe lacks its
        // inputs and whose fallback makes what the stock already holds plenty of.
        const bool woodShort = std::ranges::find(ores, RES::WOOD) != ores.end();
        for (const auto& place : pPlanet.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!building || !building->IsConstruct() || place->listOfAffectedCiv.empty()) {
                continue;
            }
            const bool idleScience = building->getName() == NAMES::RESEARCH_CENTER && woodShort;
            const bool unused = std::ranges::find(WORKSHOPS, building->getName()) != WORKSHOPS.end() &&
                                std::ranges::find(taken, building) == taken.end();
            if (idleScience || unused || wasteful(*building)) {
                const std::vector<Civ*> hands = place->listOfAffectedCiv;
                for (Civ* civ : hands) {
                    civ->desaffect();
                    if (std::ranges::find(donors, civ) == donors.end()) {
                        donors.push_back(civ);
                    }
                }
            }
        }
        // The workshops the jobs hold get their hands before the ores get theirs: one each, then as many as they
        // take.
        for (const bool full : {false, true}) {
            for (ArtificialStructure* building : taken) {
                while (building->getPlanet() == &pPlanet && building->IsConstruct() && !donors.empty() &&
                       building->hasRoomForNewWorker() && (full || building->getNbWorker() == 0)) {
                    pPlanet.addACiv(*building->parentSlot, *donors.back());
                    donors.pop_back();
                }
            }
        }
        for (const auto& place : pPlanet.slots) {
            if (!place->hasStructure() || !place->structure->IsConstruct() || !place->isVisibleByPlayer ||
                !wanted(*place)) {
                continue;
            }
            const auto* deposit = dynamic_cast<const NaturalStructure*>(place->structure.get());
            const bool thin = deposit && deposit->canRegen &&
                              2 * deposit->getExternalResourceQty() < deposit->getExternalResourceMax();
            while (!donors.empty() && place->structure->hasRoomForNewWorker() &&
                   !(thin && !place->listOfAffectedCiv.empty())) {
                pPlanet.addACiv(*place, *donors.back());
                donors.pop_back();
            }
        }
    }

    // Where the goal needs ground the colonies lack (an ore short) and the scenario's own plan sends no ship, the
    // starting ship is crewed and sent to the nearest free planet in sight, as the map's choice, the lift-off and
    // the landing do it; it lands on the first slot the planet offers.
    void colonise() const
    {
        GameManager& controller = run.controller();
        if ((colonising() && planSends) || ores.empty() || controller.shipInFlight() || controller.starshipStructure) {
            return;
        }
        for (Planet* colony : run.game().colonizedPlanets) {
            for (const auto& place : colony->slots) {
                auto* ship = dynamic_cast<StarshipStructure*>(place->structure.get());
                Planet* destination = ship && ship->IsConstruct() ? nearestFreePlanet(*colony) : nullptr;
                if (!destination) {
                    continue;
                }
                const auto crew = static_cast<std::size_t>(ship->getNbWorkerMax());
                while (ship->hasRoomForNewWorker() && colony->listOfCiv.size() >= CREW_SHARE * crew) {
                    Civ* civ = colony->listOfFreeCiv.empty() ? nullptr : colony->listOfFreeCiv.front();
                    for (const auto& other : colony->slots) {
                        if (!civ && other.get() != place.get() && !other->listOfAffectedCiv.empty()) {
                            civ = other->listOfAffectedCiv.back();
                        }
                    }
                    if (!civ) {
                        break;
                    }
                    colony->addACiv(*place, *civ);
                }
                if (ship->hasRoomForNewWorker()) {
                    continue;
                }
                run.flyShip(*place, *ship, *destination);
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

    // The map's market, once a day for each ore short that a faction in sight offers: a surplus the demand does
    // not touch (wood piles up in thousands) given for it, three quarters of its worth plus the commerce bonus.
    void trade() const
    {
        GameInfo& game = run.game();
        const auto* hub = ScriptableObjectManager::Instance;
        if (!game.CurrentSolarSystem() || !hub->resourceSo) {
            return;
        }
        for (const RES wanted : ores) {
            const auto found = oreNeeds.find(wanted);
            const int missing = found == oreNeeds.end() ? 0 : found->second;
            const bool offered =
                std::ranges::any_of(game.CurrentSolarSystem()->factions, [wanted](const auto& pFaction) {
                    const std::vector<RES> market = pFaction->getMainResourcesTypeFromPlanets();
                    return std::ranges::any_of(pFaction->listOfPlanets,
                                               [](const Planet* pPlanet) { return pPlanet->isVisibleByPlayer; }) &&
                           std::ranges::find(market, wanted) != market.end();
                });
            const std::optional<RES> surplus = surplusFor();
            if (missing <= 0 || !offered || !surplus) {
                continue;
            }
            const int value = hub->resourceSo->getResourcesScoreValue(*surplus);
            const int price = hub->resourceSo->getResourcesScoreValue(wanted);
            const int spare = game.allResources.getResourceQuantity(*surplus) - TRADE_RESERVE;
            const double share = static_cast<double>(MarketCommerceUI::FACTION_SHARE);
            const int asked = static_cast<int>(std::ceil(missing * price / (share * std::max(value, 1))));
            const Resource given(*surplus, std::clamp(asked, 1, spare));
            const int worth = hub->resourceSo->getQuantityEquivalent(given, Resource(wanted, 1));
            const int received = game.getTradeBonus(static_cast<int>(worth * share));
            if (received > 0 && game.allResources.buyWithPrimaryResource(given)) {
                game.allResources.addResource(Resource(wanted, received));
            }
        }
    }

    // The stocked resource the market may take: the largest stock over TRADE_RESERVE that is neither short nor
    // abstract.
    std::optional<RES> surplusFor() const
    {
        const AllResources& stock = run.game().allResources;
        std::optional<RES> best;
        for (int index = 0; index < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++index) {
            const auto type = static_cast<RES>(index);
            const int held = stock.getResourceQuantity(type);
            if (held <= TRADE_RESERVE || demand.contains(type) || std::ranges::find(ores, type) != ores.end() ||
                Resource(type, 1).State() == Constants::RESOURCE_STATES::ABSTRACT) {
                continue;
            }
            if (!best || held > stock.getResourceQuantity(*best)) {
                best = type;
            }
        }
        return best;
    }

    // What the building would run today (its chosen recipe, or the default it falls back to when the stock lacks
    // the inputs) makes what is not short and the stock holds plenty of.
    bool wasteful(const ArtificialStructure& pBuilding) const
    {
        const AllResources& stock = run.game().allResources;
        const Recipe* chosen = pBuilding.getRecipe(pBuilding.CurrentRecipeIndex());
        if (!chosen || chosen->getInResources().empty()) {
            return false;
        }
        const int quantity = std::max(pBuilding.getQuantityForProduction(), 1);
        const bool runs = std::ranges::all_of(chosen->getInResources(), [&](const Resource& pInput) {
            return stock.getResourceQuantity(pInput.PrimaryType()) >= quantity * pInput.Quantity();
        });
        const Recipe* running = runs ? chosen : pBuilding.getDefaultRecipe();
        if (!running || running->getOutResources().empty()) {
            return false;
        }
        const RES product = running->getOutResources().front().PrimaryType();
        return !demand.contains(product) && stock.getResourceQuantity(product) >= PLENTY;
    }

    // The structure panel's switch on the planet's plants switched off, while its energy falls short.
    static void switchPlantsOn(Planet& pPlanet)
    {
        for (const auto& place : pPlanet.slots) {
            auto* plant = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (!pPlanet.HasEnoughEnergy() && plant && plant->IsConstruct() && !plant->IsActive() &&
                row(plant->getName(), plant->getLevel()).energieProduct > 0) {
                plant->Activate(true);
                pPlanet.UpdateMainResources();
            }
        }
    }

    // The structure panel's switch: a workshop a job holds runs, where its planet has the energy for it; a plant of
    // its planet switched off is switched on first where the energy falls short.
    static void switchOn(ArtificialStructure& pBuilding)
    {
        Planet* planet = pBuilding.getPlanet();
        if (pBuilding.IsActive() || !planet) {
            return;
        }
        switchPlantsOn(*planet);
        // The planet's energy use counts every built structure, this one too.
        if (planet->HasEnoughEnergy()) {
            pBuilding.Activate(true);
            planet->UpdateMainResources();
        }
    }

    // The structure panel's recipe choice, where the building's level runs it.
    static void choose(ArtificialStructure& pBuilding, Constants::RECIPE_NAMES pName)
    {
        const std::vector<Recipe>& recipes = pBuilding.ListOfRecipe();
        for (std::size_t index = 0; index < recipes.size(); ++index) {
            if (recipes[index].getName() == pName && recipes[index].isUnlocked(pBuilding.getLevel()) &&
                pBuilding.CurrentRecipeIndex() != static_cast<int>(index)) {
                pBuilding.selectRecipe(static_cast<int>(index));
            }
        }
    }

    void trace(const std::vector<Step>& pSteps) const
    {
        std::string text = "industry:";
        for (const Step& step : pSteps) {
            text += " " + std::string(Constants::toName(step.name)) + std::to_string(step.level) +
                    (step.waiting ? "(building)" : "");
        }
        text += " | short";
        for (const auto& [resource, missing] : demand) {
            text += " " + std::string(Constants::toName(resource)) + "=" + std::to_string(missing);
        }
        text += " | jobs";
        for (const Job& job : jobs) {
            text += " " + std::string(Constants::toName(job.recipe));
        }
        text += " | taken";
        for (const ArtificialStructure* building : taken) {
            const Planet* on = building->getPlanet();
            text += " e" + std::to_string(on->getNbEnergieCapacityWithBonus()) + "/" + std::to_string(on->nbEnergie) +
                    (on->isShutDown ? "!" : "");
            text += " " + std::string(Constants::toName(building->getName())) + (building->IsActive() ? "+" : "-") +
                    std::to_string(building->CurrentRecipeIndex()) + "w" + std::to_string(building->getNbWorker());
        }
        text += " | ores";
        for (const RES ore : ores) {
            text += " " + std::string(Constants::toName(ore));
        }
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    // Days between two traces, as the player's.
    static constexpr int TRACE_DAYS = 25;
    // The buildings of the chains, idled when no job holds them.
    static constexpr std::array WORKSHOPS = {NAMES::FOUNDRY, NAMES::PRESS, NAMES::ASSEMBLAGE, NAMES::RECYCLE_CENTER,
                                             NAMES::ALCHEMY_ALTAR};
    // The kinds of building freeSlot gives up, by rank.
    static constexpr int SPARE_RANKS = 3;
    // Tunable: the empty slots a structure of the goal already standing on a colony is worth.
    static constexpr int ROOM_A_STRUCTURE = 100;
    // Tunable: a ship's crew leaves a colony this many times its size behind.
    static constexpr std::size_t CREW_SHARE = 3;
    // Tunable: the food stock a civ under which no recipe takes food.
    static constexpr int FOOD_KEPT_PER_CIV = 20;
    // Rounds of tracing what the workshops' prices lack.
    static constexpr int PRICE_ROUNDS = 3;
    // Tunable: the mines dug at once for an ore short.
    static constexpr int MINES_AN_ORE = 3;
    // Tunable: the civs a colony needs before it takes a workshop or the goal's structures.
    static constexpr int CIVS_FOR_A_WORKSHOP = 8;
    // Tunable: the workshops of one kind the chains raise; jobs beyond them wait for one.
    static constexpr int WORKSHOPS_A_KIND = 3;
    // Tunable: what the market leaves in stock of a resource it takes.
    static constexpr int TRADE_RESERVE = 100;
    // Tunable: the stock over which a workshop's product, not short, needs no more hands.
    static constexpr int PLENTY = 100;
    // How far back a shortage is traced through the recipes.
    static constexpr int MAX_DEPTH = 6;

    GameDriver& run;
    bool planSends = true;
    std::map<RES, int> demand;
    std::vector<Job> jobs;
    std::vector<RES> ores;
    // The most of each ore one shortage asks for.
    std::map<RES, int> oreNeeds;
    // The buildings the day's jobs hold.
    std::vector<ArtificialStructure*> taken;
    // The goal's structures on its colony.
    std::vector<ArtificialStructure*> goalHeld;
    std::map<RES, int> goalPrice;
};

}  // namespace driver
