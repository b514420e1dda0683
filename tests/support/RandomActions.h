#pragma once
// Seeded random moves of a careless player on the headless game, each through the operations its screen calls: a
// building from the build menu on a revealed empty slot, a structure sold from the ring menu or removed from the
// info panel, an upgrade, a recipe picked from the drop-down, a civ dragged off its slot or onto another, a
// structure switched off or on, a civ, a research or an ascension bought, and the waiting offer answered any way
// the popup allows. Moves the game refuses change nothing; a refusal is no fault.

#include "data/GoogleSheetDatabase.h"
#include "game/TaskManager.h"
#include "model/ArtificialStructure.h"
#include "model/BoardSignStructure.h"
#include "model/SlotActions.h"
#include "model/StarshipStructure.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace driver {

class RandomActions {
public:
    enum class MOVE {
        BUILD,
        SELL,
        REMOVE,
        UPGRADE,
        RECIPE,
        CIV_OFF,
        CIV_ONTO,
        SWITCH,
        BUY_CIV,
        RESEARCH,
        ASCEND,
        OFFER
    };
    static constexpr std::array<std::string_view, 12> MOVE_NAMES = {"build",   "sell",     "remove",   "upgrade",
                                                                    "recipe",  "civ off",  "civ onto", "switch",
                                                                    "buy civ", "research", "ascend",   "offer"};
    // How often each move is drawn, out of their sum: builds and civ moves lead, removals are rarer.
    static constexpr std::array<int, 12> WEIGHTS = {6, 1, 1, 3, 3, 2, 4, 2, 3, 2, 1, 3};

    RandomActions(GameDriver& pRun, std::uint32_t pSeed) : run(&pRun), draws(pSeed) {}
    // Bound to a world later, by rebind.
    explicit RandomActions(std::uint32_t pSeed) : draws(pSeed) {}

    // The draws go on from where they were in a new world: the soak hands the same moves on after a reload.
    void rebind(GameDriver& pRun) { run = &pRun; }

    // pCount moves drawn by weight; each counts in tried(), and in done() when the game took it.
    void play(int pCount)
    {
        for (int count = 0; count < pCount && run; ++count) {
            const MOVE move = drawMove();
            const auto index = static_cast<std::size_t>(move);
            ++triedMoves[index];
            if (make(move)) {
                ++doneMoves[index];
            }
        }
    }

    // The offer move alone, for a caller that answers every waiting offer at random.
    void answerWaitingOffer()
    {
        if (run && run->tasks().hasATaskToDisplayed()) {
            const auto index = static_cast<std::size_t>(MOVE::OFFER);
            ++triedMoves[index];
            doneMoves[index] += make(MOVE::OFFER) ? 1 : 0;
        }
    }

    const std::array<int, 12>& tried() const { return triedMoves; }
    const std::array<int, 12>& done() const { return doneMoves; }

private:
    std::uint32_t below(std::size_t pBound) { return pBound == 0 ? 0 : draws() % static_cast<std::uint32_t>(pBound); }

    MOVE drawMove()
    {
        int total = 0;
        for (const int weight : WEIGHTS) {
            total += weight;
        }
        auto drawn = static_cast<int>(below(static_cast<std::size_t>(total)));
        for (std::size_t index = 0; index < WEIGHTS.size(); ++index) {
            drawn -= WEIGHTS[index];
            if (drawn < 0) {
                return static_cast<MOVE>(index);
            }
        }
        return MOVE::BUILD;
    }

    bool make(MOVE pMove)
    {
        GameInfo& game = run->game();
        if (game.colonizedPlanets.empty()) {
            return false;
        }
        Planet& planet = *game.colonizedPlanets[below(game.colonizedPlanets.size())];
        switch (pMove) {
        case MOVE::BUILD:
            return build(planet);
        case MOVE::SELL:
            return sell(planet);
        case MOVE::REMOVE:
            return remove(planet);
        case MOVE::UPGRADE:
            return upgrade(planet);
        case MOVE::RECIPE:
            return pickRecipe(planet);
        case MOVE::CIV_OFF:
            return civOff(planet);
        case MOVE::CIV_ONTO:
            return civOnto(planet);
        case MOVE::SWITCH:
            return toggle(planet);
        case MOVE::BUY_CIV:
            return buyCiv(planet);
        case MOVE::RESEARCH:
            return buyResearch();
        case MOVE::ASCEND:
            return game.AscensionLevel() < Constants::ASCENCION_LEVEL_MAX && game.BuyAscensionLevel(game.allResources);
        case MOVE::OFFER:
            return answerOffer();
        }
        return false;
    }

    // A slot of the planet that pKeep accepts, drawn uniformly; null when none does.
    template <typename Keep>
    Slot* drawSlot(Planet& pPlanet, Keep pKeep)
    {
        std::vector<Slot*> kept;
        for (const auto& place : pPlanet.slots) {
            if (place->isVisibleByPlayer && pKeep(*place)) {
                kept.push_back(place.get());
            }
        }
        return kept.empty() ? nullptr : kept[below(kept.size())];
    }

    static ArtificialStructure* building(Slot& pSlot)
    {
        return dynamic_cast<ArtificialStructure*>(pSlot.structure.get());
    }

    // The build menu of a drawn type: a first-level row the game opens, on a revealed empty slot whose ground
    // allows it, paid, placed as the slot view's construct places it.
    bool build(Planet& pPlanet)
    {
        GameInfo& game = run->game();
        const GoogleSheetDatabase& lookups = *GoogleSheetDatabase::Instance;
        const auto type = static_cast<Constants::STRUCTURE_TYPES>(below(Constants::NUMBER_OF_STRUCTURE_TYPES));
        std::vector<const StructureSO::ArtificialStructureStruct*> rows;
        for (const StructureSO::ArtificialStructureStruct& row : lookups.getStructures(type)) {
            if (row.level == 1 && game.CanHaveAccessToThisStructure(row)) {
                rows.push_back(&row);
            }
        }
        Slot* place = drawSlot(pPlanet, [](const Slot& pSlot) { return !pSlot.hasStructure(); });
        if (rows.empty() || !place) {
            return false;
        }
        const StructureSO::ArtificialStructureStruct row = *rows[below(rows.size())];
        if (row.listOfforbiddenGroundType && std::ranges::find(*row.listOfforbiddenGroundType, place->ground_type) !=
                                                 row.listOfforbiddenGroundType->end()) {
            return false;
        }
        if (SlotActions::payForConstruction(*place, row, game.allResources) != SlotActions::ConstructOutcome::PAID) {
            return false;
        }
        std::unique_ptr<ArtificialStructure> made;
        if (row.structureName == NAMES::SHIP) {
            made = std::make_unique<StarshipStructure>(row, place);
        } else if (row.structureName == NAMES::SIGN_BOARD) {
            made = std::make_unique<BoardSignStructure>(row, place);
        } else {
            made = std::make_unique<ArtificialStructure>(row, place);
        }
        ArtificialStructure& placed = *made;
        place->addStructure(std::move(made));
        placed.Appear();
        game.addAColonizedPlanet(pPlanet);
        return true;
    }

    // The ring menu's sell of a building: its refund credited as the slot view credits it, the slot let go.
    bool sell(Planet& pPlanet)
    {
        Slot* place = drawSlot(pPlanet, [](Slot& pSlot) { return building(pSlot) != nullptr; });
        if (!place) {
            return false;
        }
        SlotActions::creditRemovedStructure(*place->structure);
        place->removeStructure(true);
        return true;
    }

    // The info panel's removal of a structure nobody works (the panel kills those who do): its price in
    // explosives paid, the slot freed.
    bool remove(Planet& pPlanet)
    {
        Slot* place = drawSlot(
            pPlanet, [](const Slot& pSlot) { return pSlot.hasStructure() && pSlot.listOfAffectedCiv.empty(); });
        if (!place) {
            return false;
        }
        const int price = place->structure->getDestructionPrice();
        if (price > 0 && !run->game().allResources.buyWithPrimaryResource(Resource(RES::EXPLOSIVE, price))) {
            return false;
        }
        place->killAllCiv();
        SlotActions::creditRemovedStructure(*place->structure);
        place->removeStructure(true);
        return true;
    }

    // The info panel's upgrade: the next level's row, open and paid.
    bool upgrade(Planet& pPlanet)
    {
        Slot* place = drawSlot(pPlanet, [](Slot& pSlot) { return building(pSlot) && pSlot.structure->IsConstruct(); });
        if (!place) {
            return false;
        }
        ArtificialStructure& built = *building(*place);
        const GoogleSheetDatabase& lookups = *GoogleSheetDatabase::Instance;
        const int next = built.getLevel() + 1;
        if (!lookups.structureExist(built.getName(), next)) {
            return false;
        }
        const StructureSO::ArtificialStructureStruct row = lookups.getStructure(built.getName(), next);
        GameInfo& game = run->game();
        if (!game.CanHaveAccessToThisStructure(row) ||
            !game.allResources.HaveEnoughResourcesFor(row.listOfResourcesUpgradePrices) ||
            !SlotActions::payForUpgrade(row, game.allResources)) {
            return false;
        }
        built.upgrade(row);
        return true;
    }

    // The recipe drop-down: a drawn recipe, kept only when the building's level unlocks it.
    bool pickRecipe(Planet& pPlanet)
    {
        Slot* place = drawSlot(pPlanet, [](Slot& pSlot) { return building(pSlot) && building(pSlot)->haveARecipe(); });
        if (!place) {
            return false;
        }
        ArtificialStructure& built = *building(*place);
        const auto picked = static_cast<int>(below(built.ListOfRecipe().size()));
        const Recipe* recipe = built.getRecipe(picked);
        if (!recipe || !recipe->isUnlocked(built.getLevel())) {
            return false;
        }
        built.selectRecipe(picked);
        return true;
    }

    // A civ dragged off its slot: it becomes free.
    bool civOff(Planet& pPlanet)
    {
        Slot* place = drawSlot(
            pPlanet, [](const Slot& pSlot) { return pSlot.hasStructure() && !pSlot.listOfAffectedCiv.empty(); });
        if (!place) {
            return false;
        }
        place->removeACiv(*place->listOfAffectedCiv.back());
        return true;
    }

    // A civ, free or seated, dropped on a structure with room.
    bool civOnto(Planet& pPlanet)
    {
        std::vector<Civ*> civs;
        for (const auto& civ : pPlanet.listOfCiv) {
            civs.push_back(civ.get());
        }
        Slot* place = drawSlot(
            pPlanet, [](const Slot& pSlot) { return pSlot.hasStructure() && pSlot.structure->hasRoomForNewWorker(); });
        if (civs.empty() || !place) {
            return false;
        }
        Civ& civ = *civs[below(civs.size())];
        if (civ.ParentSlot() == place) {
            return false;
        }
        return pPlanet.addACiv(*place, civ);
    }

    // The slot menu's switch: off at once, on only with the energy for it.
    bool toggle(Planet& pPlanet)
    {
        Slot* place = drawSlot(pPlanet, [](Slot& pSlot) { return building(pSlot) && pSlot.structure->IsConstruct(); });
        if (!place) {
            return false;
        }
        Structure& structure = *place->structure;
        if (structure.IsActive()) {
            structure.Activate(false);
            return true;
        }
        if (!pPlanet.HasEnoughEnergieForStructure(structure)) {
            return false;
        }
        structure.Activate(true);
        return true;
    }

    // The home menu's buy of a civ, while the houses have room.
    bool buyCiv(Planet& pPlanet)
    {
        GameInfo& game = run->game();
        const Resource price(RES::ASCENSION, game.getCivCostInAscention());
        if (pPlanet.nbHuman >= pPlanet.getNbHumanCapacityWithBonus() || price.Quantity() <= 0 ||
            !game.allResources.buyWithPrimaryResource(price)) {
            return false;
        }
        pPlanet.addAResident(std::make_unique<Civ>(pPlanet.getRandomCivTypes()), true);
        return true;
    }

    // The research screen: a drawn row the ascension opens and that is not at its last level.
    bool buyResearch()
    {
        GameInfo& game = run->game();
        if (!game.canBuyNextResearch()) {
            return false;
        }
        const auto* hub = ScriptableObjectManager::Instance;
        std::vector<ResearchSO::ResearchStruct> open;
        for (const ResearchSO::ResearchStruct& row : game.getListOfResearchStructOrderByUnlock()) {
            if (row.researchType != Constants::RESEARCH_TYPES::NONE && row.ascentionUnlock <= game.AscensionLevel() &&
                game.getResearchLevel(row.researchType) < hub->researchSo->getMaxLevel(row.researchType)) {
                open.push_back(row);
            }
        }
        return !open.empty() && game.AcquiredResearch(open[below(open.size())], game.getPriceForNextResearch());
    }

    // The offer popup: the waiting offer paid now, accepted for later, dropped, or the faction's offers refused.
    bool answerOffer()
    {
        TaskManager& manager = run->tasks();
        std::unique_ptr<Task> offer = manager.getNextTaskToDisplayed();
        if (!offer) {
            return false;
        }
        switch (below(4)) {
        case 0:
            return manager.ReclaimTask(*offer);
        case 1:
            manager.AcceptTask(*offer);
            return true;
        case 2:
            manager.AbordTask(offer.get());
            return true;
        default:
            manager.CancelTask(offer->getFaction());
            return true;
        }
    }

    GameDriver* run = nullptr;
    std::mt19937 draws;
    std::array<int, 12> triedMoves{};
    std::array<int, 12> doneMoves{};
};

}  // namespace driver
