#pragma once
// The scripted player's dealings with the rival factions, run once a day before its economy: it answers the
// waiting offer, keeps a census of what the factions did (met the player, offered trades, took planets, fired on
// the player), and plays the scenario's faction victories: towards ALLY it pays the offers it can, gives each
// faction in sight what it wants, as the map's gift page does, and sets buildings on making it; where DESTRUCTOR is
// the only victory it builds a power plant and cannons, missile silos and lasers beside a foundry on explosives,
// sends a ship towards the factions out of sight and fires a few salvos a day at the faction planets in sight,
// paid and dealt as the map's attack mode pays and its shots deal. The map stands open for the factions' shots, which
// are counted; a faction that gives up (its planet hit) or is left without a planet leaves once its notice is
// confirmed, as the popup's OK does.

#include "data/GoogleSheetDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/ArtificialStructure.h"
#include "model/Scenario.h"
#include "model/StarshipStructure.h"
#include "support/FakeMap.h"
#include "support/FakeScreens.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace driver {

class ScriptedDiplomacy {
public:
    // What the rivals did in the game so far, as the player met it.
    struct Census {
        int factions = 0;
        int met = 0;
        int offers = 0;
        int accepted = 0;
        int refused = 0;
        int gifts = 0;
        // Planets the factions colonised; the factions' attacks on the player (the shots of one day step, or of
        // one answer to the script, count as one attack) and their shots.
        int colonised = 0;
        int attacks = 0;
        int shotsTaken = 0;
        // The player's war: salvos fired, faction planets destroyed, factions gone.
        int salvos = 0;
        int planetsDestroyed = 0;
        int factionsGone = 0;
        int allies = 0;
    };

    explicit ScriptedDiplomacy(GameDriver& pRun) : run(pRun) { map.mapShown = true; }

    const Census& census() const { return figures; }

    // Destruction is the scenario's only victory: where another goal may be won, weapons and their power plant
    // cost the economy more than they bring (no faction falls before the economy wins the other way).
    bool warOnly() const
    {
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        return scenario && scenario->victoryOption == Constants::VICTORY_OPTION::DESTRUCTOR;
    }

    // The structure panel's recipes, after the economy has chosen its own: the war's foundry on explosives once its
    // level opens them; towards ALLY, each wish of a courted faction on a building of its own whose recipe makes it.
    void chooseRecipes()
    {
        GameInfo& game = run.game();
        if (game.colonizedPlanets.empty()) {
            return;
        }
        for (const auto& place : game.colonizedPlanets.front()->slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            const Recipe* explosive = building ? recipeOf(*building, Constants::RECIPE_NAMES::REC_EXPLOSIVE) : nullptr;
            if (warOnly() && building && building->IsConstruct() && explosive &&
                explosive->isUnlocked(building->getLevel())) {
                choose(*building, Constants::RECIPE_NAMES::REC_EXPLOSIVE);
            }
        }
        for (const auto& [building, recipe] : makers().set) {
            choose(*building, recipe);
        }
    }

    // The trace's lines of the factions: satisfaction, wish, and each planet as life/shield, * when in sight.
    std::string trace() const
    {
        std::string text;
        for (const auto& faction : run.game().CurrentSolarSystem()->factions) {
            text += "\n  faction " + std::to_string(faction->Id()) + " sat " + std::to_string(faction->Satisfaction()) +
                    " wants " + std::string(Constants::toName(faction->getWantedResourceType())) + ":";
            for (const Planet* planet : faction->listOfPlanets) {
                text += " " + std::to_string(planet->Life()) + "/" + std::to_string(planet->ShieldValue()) +
                        (planet->isVisibleByPlayer ? "*" : "");
            }
        }
        return text;
    }

    // The day's dealings, at the start of the day.
    void playDay()
    {
        SolarSystem& system = *run.game().CurrentSolarSystem();
        if (!started) {
            started = true;
            figures.factions = static_cast<int>(system.factions.size());
            for (const auto& faction : system.factions) {
                held[faction->Id()] = faction->listOfPlanets.size();
            }
        }
        countYesterday(system);
        confirmDepartures(system);
        answerOffer();
        if (wants(Constants::VICTORY_OPTION::ALLY)) {
            court(system);
            buildAMaker();
        }
        if (warOnly()) {
            scout(system);
            arm();
            fire(system);
        }
        figures.allies = run.game().getNbAllies();
        countShots();
    }

private:
    bool wants(Constants::VICTORY_OPTION pOption) const
    {
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        return scenario && scenario->hasVictoryOption(pOption);
    }

    // Yesterday's meetings, colonisations and shots.
    void countYesterday(const SolarSystem& pSystem)
    {
        for (const auto& faction : pSystem.factions) {
            if (faction->hasEncounterPlayer && met.insert(faction->Id()).second) {
                ++figures.met;
            }
            std::size_t& before = held[faction->Id()];
            if (faction->listOfPlanets.size() > before) {
                figures.colonised += static_cast<int>(faction->listOfPlanets.size() - before);
            }
            before = faction->listOfPlanets.size();
        }
        countShots();
    }

    // The factions' shots since the last count: those of the day step, those answering the script.
    void countShots()
    {
        const std::size_t shots = map.log.count("FactionAttack");
        if (shots > shotsSeen) {
            ++figures.attacks;
            figures.shotsTaken += static_cast<int>(shots - shotsSeen);
        }
        shotsSeen = shots;
    }

    // A faction whose last planet is gone, or whose leaving notice the popup shows, leaves once the notice is
    // confirmed.
    void confirmDepartures(SolarSystem& pSystem)
    {
        std::vector<Faction*> gone;
        for (const auto& faction : pSystem.factions) {
            const bool noticed = std::ranges::find(screens.leaving, faction.get()) != screens.leaving.end();
            if (faction->listOfPlanets.empty() || noticed) {
                gone.push_back(faction.get());
            }
        }
        screens.leaving.clear();
        for (Faction* faction : gone) {
            run.controller().AbandonFaction(*faction);
            ++figures.factionsGone;
        }
    }

    // The offer popup: paid when the stock covers it (at war, not with the explosives); else refused, except by a
    // player courting alliances, who closes it and hands in any offer accepted earlier once it can. A faction's gift
    // is paid like any offer.
    void answerOffer()
    {
        TaskManager& manager = run.tasks();
        const bool courting = wants(Constants::VICTORY_OPTION::ALLY);
        if (courting) {
            handInAccepted(manager);
        }
        std::unique_ptr<Task> offer = manager.getNextTaskToDisplayed();
        if (!offer) {
            return;
        }
        ++figures.offers;
        const bool asksForAmmunition =
            warOnly() && std::ranges::any_of(offer->resourcesThresholdValues, [](const Resource& pAsked) {
                return pAsked.PrimaryType() == RES::EXPLOSIVE;
            });
        if (!asksForAmmunition && manager.ReclaimTask(*offer)) {
            ++figures.accepted;
        } else if (courting) {
            // The popup's close button: no answer, so no offence and no task left to expire (an expired one
            // offends as a refusal does) while the faction offers again.
            return;
        } else {
            // The popup's refusal: an enemy may answer it with an attack, whose notice turns to the map.
            ++figures.refused;
            Faction* faction = offer->getFaction();
            manager.CancelTask(faction);
            if (faction && faction->canAttackPLayer()) {
                faction->Attack();
            }
        }
    }

    void handInAccepted(TaskManager& pManager)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& task : pManager.ListOfTasks()) {
            ids.push_back(task->Id());
        }
        for (const std::uint32_t id : ids) {
            if (const Task* task = pManager.findTask(id); task && pManager.ReclaimTask(*task)) {
                ++figures.accepted;
            }
        }
    }

    // The map's gift page for each faction in sight short of ALLY: what it wants, as much as brings it to the
    // top of its satisfaction (an ally's goodwill wears off a point every ten days or so), from at most half the
    // stock.
    void court(SolarSystem& pSystem)
    {
        GameInfo& game = run.game();
        const auto* hub = ScriptableObjectManager::Instance;
        for (const auto& faction : pSystem.factions) {
            const RES wanted = faction->getWantedResourceType();
            if (wanted == RES::NONE || !inSight(*faction) ||
                faction->getRelationship() == Faction::RELATIONSHIP::ALLY) {
                continue;
            }
            const int worth = hub->resourceSo->getResourcesScoreValue(wanted);
            const int missing = Faction::SATISFACTION_MAX - faction->Satisfaction() - game.getDiplomacyBonus();
            if (worth <= 0 || missing <= 0) {
                continue;
            }
            const int needed = static_cast<int>(std::ceil(missing * WORTH_PER_SATISFACTION / worth));
            const int quantity = std::min(needed, game.allResources.getResourceQuantity(wanted) / 2);
            if (quantity <= 0 || !game.allResources.buyWithPrimaryResource(Resource(wanted, quantity))) {
                continue;
            }
            const int gained =
                static_cast<int>(std::trunc(static_cast<double>(worth) * quantity / WORTH_PER_SATISFACTION)) +
                game.getDiplomacyBonus();
            faction->setSatisfaction(faction->Satisfaction() + gained);
            ++figures.gifts;
        }
    }

    // Each wish to make, matched to the first finished building of the home planet not yet given one whose
    // recipe makes it; and the wishes no building is left for.
    struct Makers {
        std::vector<std::pair<ArtificialStructure*, Constants::RECIPE_NAMES>> set;
        std::vector<RES> unmade;
    };
    Makers makers() const
    {
        Makers found;
        const GameInfo& game = run.game();
        if (game.colonizedPlanets.empty()) {
            return found;
        }
        for (const RES wish : wishesToMake()) {
            bool matched = false;
            for (const auto& place : game.colonizedPlanets.front()->slots) {
                auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
                const bool taken =
                    std::ranges::any_of(found.set, [building](const auto& pPair) { return pPair.first == building; });
                const Recipe* maker = building && building->IsConstruct() && !taken
                                          ? makerOf(building->ListOfRecipe(), building->getLevel(), wish)
                                          : nullptr;
                if (maker) {
                    found.set.emplace_back(building, maker->getName());
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                found.unmade.push_back(wish);
            }
        }
        return found;
    }

    // What the factions in sight short of ALLY want, when courting: resources a building could make.
    std::vector<RES> wishesToMake() const
    {
        std::vector<RES> wishes;
        if (!wants(Constants::VICTORY_OPTION::ALLY)) {
            return wishes;
        }
        for (const auto& faction : run.game().CurrentSolarSystem()->factions) {
            const RES wanted = faction->getWantedResourceType();
            if (wanted != RES::NONE && inSight(*faction) && faction->getRelationship() != Faction::RELATIONSHIP::ALLY &&
                std::ranges::find(wishes, wanted) == wishes.end()) {
                wishes.push_back(wanted);
            }
        }
        return wishes;
    }

    // The first recipe of the list open at pLevel that makes pWanted from what the stock spares (each input at
    // MAKER_INPUT_STOCK or more: a maker must not starve the economy of its wood); null when none does.
    const Recipe* makerOf(const std::vector<Recipe>& pRecipes, int pLevel, RES pWanted) const
    {
        const AllResources& stock = run.game().allResources;
        const auto found = std::ranges::find_if(pRecipes, [&](const Recipe& pRecipe) {
            return pRecipe.isUnlocked(pLevel) &&
                   std::ranges::any_of(pRecipe.getOutResources(),
                                       [&](const Resource& pOut) { return pOut.PrimaryType() == pWanted; }) &&
                   std::ranges::all_of(pRecipe.getInResources(), [&](const Resource& pIn) {
                       return stock.getResourceQuantity(pIn.PrimaryType()) >= MAKER_INPUT_STOCK;
                   });
        });
        return found == pRecipes.end() ? nullptr : &*found;
    }

    // A wish no building of the home planet is left to make: the first of MAKERS whose first level has a recipe
    // for it, with its power, on a slot the war's placement finds; one a day.
    void buildAMaker()
    {
        GameInfo& game = run.game();
        if (game.colonizedPlanets.empty()) {
            return;
        }
        Planet& home = *game.colonizedPlanets.front();
        // A maker standing idle for want of power gets a power plant first.
        for (const auto& place : home.slots) {
            const Structure* structure = place->structure.get();
            if (structure && structure->IsConstruct() && !structure->IsActive() &&
                std::ranges::find(MAKERS, structure->getName()) != std::end(MAKERS) &&
                !powered(home, structure->getName())) {
                return;
            }
        }
        const auto* hub = ScriptableObjectManager::Instance;
        for (const RES wish : makers().unmade) {
            for (const NAMES maker : MAKERS) {
                if (makerOf(hub->recipeSo->getListOfRecipesForStructure(maker), 1, wish) && powered(home, maker) &&
                    placeOnEmptySlot(home, {maker})) {
                    return;
                }
            }
        }
    }

    static bool inSight(const Faction& pFaction)
    {
        return std::ranges::any_of(pFaction.listOfPlanets,
                                   [](const Planet* pPlanet) { return pPlanet->isVisibleByPlayer; });
    }

    // The map's launch of a standing ship, crewed from the planet that holds it, to the free planet in sight
    // nearest a faction planet out of sight (their shots show where they lie), when it lies nearer than every
    // colony: a colony's sight reaches those the home planet's does not.
    void scout(const SolarSystem& pSystem)
    {
        GameManager& controller = run.controller();
        if (controller.shipInFlight() || controller.starshipStructure) {
            return;
        }
        const GameInfo& game = run.game();
        const auto distance = [](const Planet& pFrom, const Planet& pTo) {
            return SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(pFrom.getPositionInSolarSystem(),
                                                                               pTo.getPositionInSolarSystem());
        };
        // Each planet's distance to the nearest faction planet out of sight.
        const auto gap = [&](const Planet& pFrom) {
            float nearest = -1;
            for (const auto& faction : pSystem.factions) {
                for (const Planet* hidden : faction->listOfPlanets) {
                    if (!hidden->isVisibleByPlayer && (nearest < 0 || distance(pFrom, *hidden) < nearest)) {
                        nearest = distance(pFrom, *hidden);
                    }
                }
            }
            return nearest;
        };
        float reached = -1;
        for (const Planet* colony : game.colonizedPlanets) {
            const float own = gap(*colony);
            if (own < 0) {
                return;
            }
            reached = reached < 0 ? own : std::min(reached, own);
        }
        Planet* destination = nullptr;
        for (const auto& planet : pSystem.planets) {
            if (game.isColonized(*planet) || planet->faction || !planet->isVisibleByPlayer || planet->slots.empty()) {
                continue;
            }
            if (const float toward = gap(*planet); toward >= 0 && toward < reached) {
                reached = toward;
                destination = planet.get();
            }
        }
        scoutWanted = destination != nullptr;
        if (!destination) {
            return;
        }
        for (Planet* colony : game.colonizedPlanets) {
            for (const auto& place : colony->slots) {
                auto* ship = dynamic_cast<StarshipStructure*>(place->structure.get());
                if (!ship || !ship->IsConstruct() ||
                    colony->listOfCiv.size() < static_cast<std::size_t>(CREWS_LEFT_BEHIND * ship->getNbWorkerMax())) {
                    continue;
                }
                while (ship->hasRoomForNewWorker()) {
                    Civ* civ = !colony->listOfFreeCiv.empty() ? colony->listOfFreeCiv.front() : busiest(*colony);
                    if (!civ) {
                        break;
                    }
                    colony->addACiv(*place, *civ);
                }
                if (!ship->hasRoomForNewWorker()) {
                    run.flyShip(*place, *ship, *destination);
                    return;
                }
            }
        }
    }

    // The war's industry, before the economy takes the day's empty slot: a first weapon, a foundry raised to the
    // level whose recipe makes explosives and set on it, then weapons up to WEAPONS_WANTED, the strongest the game
    // opens, the stock pays and has ammunition for (a cannon only while the explosives left after its price fire a
    // day's salvos of every cannon). The economy's builders raise them and its free civs work the foundry.
    void arm()
    {
        GameInfo& game = run.game();
        if (game.colonizedPlanets.empty()) {
            return;
        }
        Planet& home = *game.colonizedPlanets.front();
        ArtificialStructure* foundry = nullptr;
        int weapons = 0;
        for (const auto& place : home.slots) {
            auto* building = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (building && building->getName() == NAMES::FOUNDRY && !foundry) {
                foundry = building;
            }
            if (building && (building->getName() == NAMES::CANON || building->getName() == NAMES::MISSILE ||
                             building->getName() == NAMES::LASER)) {
                ++weapons;
            }
        }
        if (!powered(home, NAMES::CANON)) {
            return;
        }
        // Past the first weapon, the stone and iron go to the foundry's explosives first: the starting stock
        // alone ruins a planet or two.
        if (weapons < WEAPONS_WANTED && (weapons == 0 || (foundry && makesExplosives(*foundry))) && placeWeapon(home)) {
            return;
        }
        // Explosives in stock for a first cannon: its stone and iron wait for it, not for a foundry.
        if (!foundry && weapons == 0 && canArm(NAMES::CANON, 0)) {
            return;
        }
        if (!foundry) {
            if (powered(home, NAMES::FOUNDRY)) {
                placeOnEmptySlot(home, {NAMES::FOUNDRY});
            }
            return;
        }
        if (foundry->IsConstruct()) {
            staff(home, *foundry->parentSlot);
            workOnExplosives(*foundry);
            if (makesExplosives(*foundry)) {
                gatherFertilizer(home);
                // With the explosives coming, a ship for the scouting once none is left.
                if (scoutWanted && !run.shipStanding()) {
                    placeOnEmptySlot(home, {NAMES::SHIP});
                }
            }
        }
    }

    static bool makesExplosives(const ArtificialStructure& pFoundry)
    {
        const Recipe* explosive = recipeOf(pFoundry, Constants::RECIPE_NAMES::REC_EXPLOSIVE);
        return pFoundry.IsConstruct() && explosive && explosive->isUnlocked(pFoundry.getLevel());
    }

    // The foundry's explosives take fertilizer, which a deposit of poop gives, or a recycling centre from food:
    // while the stock runs short, a deposit of poop gets a hand, else a recycling centre is built and worked
    // while the food stock spares it.
    void gatherFertilizer(Planet& pHome) const
    {
        const AllResources& stock = run.game().allResources;
        if (stock.getResourceQuantity(RES::FERTILIZER) >= FERTILIZER_KEPT) {
            return;
        }
        Slot* recycler = nullptr;
        for (const auto& place : pHome.slots) {
            if (!place->isVisibleByPlayer || !place->hasStructure()) {
                continue;
            }
            if (place->structure->getName() == NAMES::NAT_POOP) {
                if (place->listOfAffectedCiv.empty()) {
                    staff(pHome, *place);
                }
                return;
            }
            if (place->structure->getName() == NAMES::RECYCLE_CENTER) {
                recycler = place.get();
            }
        }
        if (stock.getResourceQuantity(RES::FOOD) < FOOD_KEPT_A_CIV * pHome.nbHuman) {
            return;
        }
        if (!recycler) {
            if (powered(pHome, NAMES::RECYCLE_CENTER)) {
                placeOnEmptySlot(pHome, {NAMES::RECYCLE_CENTER});
            }
        } else if (recycler->structure->IsConstruct()) {
            staff(pHome, *recycler);
        }
    }

    // The stock's ammunition for pWeapon, less its price, fires a day's salvos of pStanding + 1 of them.
    bool canArm(NAMES pWeapon, int pStanding) const
    {
        const AllResources& stock = run.game().allResources;
        using PT = Constants::PROJECTILE_TYPES;
        for (const PT kind : {PT::CANONBALL, PT::MISSILE, PT::LASER}) {
            if (Constants::GET_STRUCTURE_FROM_PROJECTILE(kind) != pWeapon) {
                continue;
            }
            const RES ammunition = Constants::GET_RESOURCE_FROM_PROJECTILE(kind);
            int price = 0;
            for (const Resource& part : GoogleSheetDatabase::Instance->getStructure(pWeapon, 1).listOfResourcesPrices) {
                price += part.PrimaryType() == ammunition ? part.Quantity() : 0;
            }
            return stock.getResourceQuantity(ammunition) - price >= SALVOS_PER_DAY * (pStanding + 1);
        }
        return false;
    }

    bool placeWeapon(Planet& pHome) const
    {
        for (const NAMES weapon : {NAMES::LASER, NAMES::MISSILE, NAMES::CANON}) {
            if (canArm(weapon, pHome.getNumberOfStructure(weapon)) && powered(pHome, weapon) &&
                placeOnEmptySlot(pHome, {weapon})) {
                return true;
            }
        }
        return false;
    }

    // The power pName needs beside the sites still building: a shortage stops every powered building, so short
    // of it a power plant goes up first (one at a time). False while the power falls short.
    bool powered(Planet& pHome, NAMES pName) const
    {
        if (warOnly()) {
            switchOnPlants(pHome);
        }
        StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, 1);
        bool plantBuilding = false;
        for (const auto& place : pHome.slots) {
            const Structure* structure = place->structure.get();
            if (structure && !structure->IsConstruct()) {
                row.energieNeeded += structure->getEnergieCost();
                plantBuilding = plantBuilding || structure->getEnergieProduce() > 0;
            }
        }
        if (pHome.HasEnoughEnergieForStructure(row)) {
            return true;
        }
        if (!plantBuilding) {
            placeOnEmptySlot(pHome, {NAMES::BASIC_ENERGY, NAMES::WIND_ENERGY, NAMES::HEAT_ENERGY});
        }
        return false;
    }

    // The info panel's switch on the plants the economy rests with its glass works: at war they power the
    // weapons, and a plant standing idle is no reason to build another.
    static void switchOnPlants(Planet& pHome)
    {
        bool changed = false;
        for (const auto& place : pHome.slots) {
            auto* plant = dynamic_cast<ArtificialStructure*>(place->structure.get());
            if (plant && plant->IsConstruct() && !plant->IsActive() &&
                GoogleSheetDatabase::Instance->getStructure(plant->getName(), plant->getLevel()).energieProduct > 0) {
                plant->Activate(true);
                changed = true;
            }
        }
        if (changed) {
            pHome.UpdateMainResources();
        }
    }

    // The slot's structure gets a hand: a free civ, else one from the slot with the most hands.
    static void staff(Planet& pPlanet, Slot& pPlace)
    {
        if (!pPlace.structure || !pPlace.structure->hasRoomForNewWorker()) {
            return;
        }
        Civ* civ = !pPlanet.listOfFreeCiv.empty() ? pPlanet.listOfFreeCiv.front() : busiest(pPlanet, &pPlace);
        if (civ) {
            pPlanet.addACiv(pPlace, *civ);
        }
    }

    // A hand from the slot with the most (two or more), pBesides aside; null when none has two.
    static Civ* busiest(const Planet& pPlanet, const Slot* pBesides = nullptr)
    {
        Slot* most = nullptr;
        for (const auto& place : pPlanet.slots) {
            if (place.get() != pBesides && !dynamic_cast<const StarshipStructure*>(place->structure.get()) &&
                place->listOfAffectedCiv.size() >= 2 &&
                (!most || place->listOfAffectedCiv.size() > most->listOfAffectedCiv.size())) {
                most = place.get();
            }
        }
        return most ? most->listOfAffectedCiv.back() : nullptr;
    }

    // The structure panel's upgrade up to the explosive recipe's level (the foundry makes the glass it asks for
    // meanwhile), then its recipe chosen.
    void workOnExplosives(ArtificialStructure& pFoundry) const
    {
        GameInfo& game = run.game();
        const Recipe* explosive = recipeOf(pFoundry, Constants::RECIPE_NAMES::REC_EXPLOSIVE);
        if (!explosive) {
            return;
        }
        if (explosive->isUnlocked(pFoundry.getLevel())) {
            choose(pFoundry, Constants::RECIPE_NAMES::REC_EXPLOSIVE);
            return;
        }
        const StructureSO::ArtificialStructureStruct row =
            GoogleSheetDatabase::Instance->getStructure(NAMES::FOUNDRY, pFoundry.getLevel() + 1);
        if (row.structureName != NAMES::FOUNDRY) {
            return;
        }
        if (SlotActions::payForUpgrade(row, game.allResources)) {
            pFoundry.upgrade(row);
        } else {
            choose(pFoundry, Constants::RECIPE_NAMES::REC_GLASS);
        }
    }

    static const Recipe* recipeOf(const ArtificialStructure& pBuilding, Constants::RECIPE_NAMES pName)
    {
        const auto found = std::ranges::find_if(pBuilding.ListOfRecipe(),
                                                [pName](const Recipe& pRecipe) { return pRecipe.getName() == pName; });
        return found == pBuilding.ListOfRecipe().end() ? nullptr : &*found;
    }

    // The structure panel's recipe choice.
    static void choose(ArtificialStructure& pBuilding, Constants::RECIPE_NAMES pName)
    {
        const std::vector<Recipe>& recipes = pBuilding.ListOfRecipe();
        for (std::size_t index = 0; index < recipes.size(); ++index) {
            if (recipes[index].getName() == pName && pBuilding.CurrentRecipeIndex() != static_cast<int>(index)) {
                pBuilding.selectRecipe(static_cast<int>(index));
            }
        }
    }

    // The first of pNames the game opens and the stock pays, on the planet's first revealed empty slot; on a full
    // ring, in place of a sign board, of one of more than SPARE_MINES mines, at war of an unworked deposit the
    // economy can do without (its price paid in explosives, as the info panel asks), or else of a house whose beds
    // the planet can spare (at war, of any hut: beds only limit the settlers bought), removed from the structure
    // panel.
    bool placeOnEmptySlot(Planet& pPlanet, std::initializer_list<NAMES> pNames) const
    {
        GameInfo& game = run.game();
        for (const NAMES name : pNames) {
            const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(name, 1);
            if (row.structureName != name || !game.CanHaveAccessToThisStructure(row) ||
                !game.allResources.HaveEnoughResourcesFor(row.listOfResourcesPrices)) {
                continue;
            }
            Slot* place = roomFor(pPlanet, row);
            if (!place) {
                return false;
            }
            if (place->hasStructure() && place->structure->isNatural()) {
                const Resource price(RES::EXPLOSIVE, place->structure->getDestructionPrice());
                if (price.Quantity() > 0 && !game.allResources.buyWithPrimaryResource(price)) {
                    return false;
                }
                place->removeStructure();
            } else if (place->hasStructure()) {
                SlotActions::creditRemovedStructure(*place->structure);
                place->removeStructure();
            }
            if (SlotActions::payForConstruction(*place, row, game.allResources) !=
                SlotActions::ConstructOutcome::PAID) {
                return false;
            }
            // The slot view's construct makes a ship of its own kind.
            std::unique_ptr<ArtificialStructure> made = name == NAMES::SHIP
                                                            ? std::make_unique<StarshipStructure>(row, place)
                                                            : std::make_unique<ArtificialStructure>(row, place);
            ArtificialStructure& building = *made;
            place->addStructure(std::move(made));
            building.Appear();
            return true;
        }
        return false;
    }

    // The slots whose ground pRow forbids are passed over, as the build menu leaves them out.
    Slot* roomFor(Planet& pPlanet, const StructureSO::ArtificialStructureStruct& pRow) const
    {
        const bool atWar = warOnly();
        const int explosives = atWar ? run.game().allResources.getResourceQuantity(RES::EXPLOSIVE) : 0;
        Slot* spare = nullptr;
        Slot* deposit = nullptr;
        Slot* hut = nullptr;
        int mines = 0;
        for (const auto& place : pPlanet.slots) {
            if (!place->isVisibleByPlayer || (pRow.listOfforbiddenGroundType &&
                                              std::ranges::find(*pRow.listOfforbiddenGroundType, place->ground_type) !=
                                                  pRow.listOfforbiddenGroundType->end())) {
                continue;
            }
            if (!place->hasStructure()) {
                return place.get();
            }
            const NAMES name = place->structure->getName();
            if (place->structure->isNatural() && !deposit && place->listOfAffectedCiv.empty() &&
                std::ranges::find(DEPOSITS_KEPT, name) == std::end(DEPOSITS_KEPT) &&
                place->structure->getDestructionPrice() < explosives) {
                deposit = place.get();
            }
            if (!place->structure->IsConstruct()) {
                continue;
            }
            if (name == NAMES::SIGN_BOARD) {
                spare = place.get();
            } else if (name == NAMES::BASIC_MINE && ++mines > SPARE_MINES && !spare) {
                spare = place.get();
            } else if (name == NAMES::HOUSE && !hut &&
                       ((atWar && place->structure->getLevel() == 1) ||
                        pPlanet.getNbHumanCapacityWithBonus() - place->structure->getHumanCapacity() >=
                            pPlanet.nbHuman + SPARE_BEDS)) {
                hut = place.get();
            }
        }
        return spare ? spare : deposit ? deposit : hut;
    }

    // The weapon panel's salvo at the nearest faction planet in sight: one shot per standing weapon whose
    // ammunition the stock holds, paid, each dealing its damage as a hit does; the faction fires back.
    void fire(SolarSystem& pSystem)
    {
        for (int salvo = 0; salvo < SALVOS_PER_DAY; ++salvo) {
            if (!fireASalvo(pSystem)) {
                return;
            }
        }
    }

    // False when nothing could be fired.
    bool fireASalvo(SolarSystem& pSystem)
    {
        GameInfo& game = run.game();
        if (game.colonizedPlanets.empty()) {
            return false;
        }
        auto [target, hit] = nextTarget(pSystem, *game.colonizedPlanets.front());
        // A few shots are kept for each faction not yet hit: one hit may make a faction give up, a siege takes
        // dozens.
        const auto unhit =
            std::ranges::count_if(pSystem.factions, [](const auto& pFaction) { return !wasHit(*pFaction); });
        if (!target || (hit && game.allResources.getResourceQuantity(RES::EXPLOSIVE) < SHOTS_KEPT_A_FACTION * unhit)) {
            return false;
        }
        Faction* faction = target->faction;
        const PrefabSO* prefabs = PrefabSO::current();
        using PT = Constants::PROJECTILE_TYPES;
        std::vector<int> hits;
        for (Planet* colony : game.colonizedPlanets) {
            for (const PT kind : {PT::CANONBALL, PT::MISSILE, PT::LASER}) {
                const int weapons = colony->getNumberOfStructure(Constants::GET_STRUCTURE_FROM_PROJECTILE(kind));
                const Resource shot(Constants::GET_RESOURCE_FROM_PROJECTILE(kind), 1);
                for (int fired = 0; fired < weapons && game.allResources.buyWithPrimaryResource(shot); ++fired) {
                    const int base = prefabs ? prefabs->projectileOf(kind).baseDamage : 0;
                    hits.push_back(game.getWeaponDamage(base));
                }
            }
        }
        if (hits.empty()) {
            return false;
        }
        ++figures.salvos;
        faction->fightBack(*target);
        for (const int hit : hits) {
            target->takeDamage(hit);
            if (target->isDead()) {
                ++figures.planetsDestroyed;
                return true;
            }
            faction->isAttackByPlayer(hit);
        }
        return true;
    }

    static bool wasHit(const Faction& pFaction)
    {
        return std::ranges::any_of(pFaction.listOfPlanets, [](const Planet* pPlanet) {
            return pPlanet->isVisibleByPlayer && pPlanet->Life() < Constants::INIT_PLANET_LIFE;
        });
    }

    // The nearest faction planet in sight of a faction not yet hit (a hit planet may make its faction give up any
    // day), else the weakest one in sight, to be destroyed; and whether its faction was hit.
    static std::pair<Planet*, bool> nextTarget(const SolarSystem& pSystem, const Planet& pFrom)
    {
        Planet* chosen = nullptr;
        std::pair<bool, float> best;
        for (const auto& faction : pSystem.factions) {
            const bool hit = wasHit(*faction);
            for (Planet* planet : faction->listOfPlanets) {
                if (!planet->isVisibleByPlayer) {
                    continue;
                }
                const float measure = hit ? static_cast<float>(planet->Life() + planet->ShieldValue())
                                          : SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(
                                                pFrom.getPositionInSolarSystem(), planet->getPositionInSolarSystem());
                const std::pair<bool, float> rank{hit, measure};
                if (!chosen || rank < best) {
                    chosen = planet;
                    best = rank;
                }
            }
        }
        return {chosen, best.first};
    }

    // Tunable: the weapons the war wants standing, and the salvos fired a day (a day lasts 20 s at normal speed,
    // a cannon fires again after 3 s: the player does not stand at the panel all day).
    static constexpr int WEAPONS_WANTED = 4;
    static constexpr int SALVOS_PER_DAY = 3;
    // Tunable: the fertilizer stock under which more is gathered for the explosives.
    static constexpr int FERTILIZER_KEPT = 20;
    // Tunable: the food a civ keeps in stock before a recycling centre turns food into fertilizer.
    static constexpr int FOOD_KEPT_A_CIV = 10;
    // Tunable: a scouting crew leaves a planet of at least this many crews behind it.
    static constexpr int CREWS_LEFT_BEHIND = 3;
    // Tunable: the explosives kept for each faction not yet hit.
    static constexpr int SHOTS_KEPT_A_FACTION = 3;
    // The buildings whose recipes make what a faction wishes, in the order they are built for it.
    static constexpr NAMES MAKERS[] = {NAMES::FOUNDRY, NAMES::PRESS, NAMES::ASSEMBLAGE, NAMES::RECYCLE_CENTER};
    // Tunable: the stock of each input under which a recipe is not run for a faction's wish.
    static constexpr int MAKER_INPUT_STOCK = 100;
    // Tunable: the free beds a planet keeps when a house gives way to a building.
    static constexpr int SPARE_BEDS = 2;
    // Mines kept when a building needs room.
    static constexpr int SPARE_MINES = 2;
    // The deposits never cleared for a building: wood, food, the stone a cannon is built of and the fertilizer
    // explosives are made of.
    static constexpr NAMES DEPOSITS_KEPT[] = {NAMES::NAT_FOREST, NAMES::NAT_FOOD, NAMES::NAT_MOUNTAIN, NAMES::NAT_POOP};
    // What a point of satisfaction costs in resource score, as the gift page counts.
    static constexpr double WORTH_PER_SATISFACTION = 100;

    GameDriver& run;
    fakes::FakeMap map;
    fakes::FakeScreens screens;
    Census figures;
    bool started = false;
    // A free planet in sight lies nearer the factions out of sight than every colony.
    bool scoutWanted = false;
    std::set<std::uint32_t> met;
    std::map<std::uint32_t, std::size_t> held;
    std::size_t shotsSeen = 0;
};

}  // namespace driver
