/*
 * Seats a civ on a slot and takes it off again, picks its task from the structure there, and reads
 * its numbers from its species row. Seating and leaving keep the civ's two pointers, the slot's
 * civ list and the structure's worker count in step, then refresh the display when a scene shows
 * that slot. Leaving needs the old slot until its bookkeeping is done, so the pointers are cleared
 * late.
 */
#include "model/Civ.h"

#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "model/ArtificialStructure.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "platform/core/Log.h"
#include "ports/HudPort.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using TASK = Constants::CIV_TASK;

// The task each structure gives its civs; a name not listed gives DEFAULT_TASK, and a farm goes by its recipe.
struct TaskOfStructure {
    NAMES name;
    TASK task;
};
constexpr TaskOfStructure TASKS[] = {
    {NAMES::BASIC_MINE, TASK::MINE},         {NAMES::NAT_MOUNTAIN, TASK::MINE},
    {NAMES::NAT_POOP, TASK::MINE},           {NAMES::JEWELERY_CENTER, TASK::MINE},
    {NAMES::ART_CENTER, TASK::MINE},         {NAMES::NAT_FOREST, TASK::CUT},
    {NAMES::NAT_WATER, TASK::DRAG_WATER},    {NAMES::SHIP, TASK::SHIP},
    {NAMES::NAT_FOOD, TASK::PICK_FOOD},      {NAMES::PRESS, TASK::TRANSFORM},
    {NAMES::FOUNDRY, TASK::TRANSFORM},       {NAMES::ASSEMBLAGE, TASK::TRANSFORM},
    {NAMES::FOOD_CENTER, TASK::TRANSFORM},   {NAMES::RESEARCH_CENTER, TASK::TRANSFORM},
    {NAMES::ALCHEMY_ALTAR, TASK::TRANSFORM}, {NAMES::SYNTHESIS_REACTOR, TASK::TRANSFORM},
    {NAMES::NAT_ANIMALS, TASK::HUNT},
};

// The current recipe of a farm; none for a farm without one.
std::optional<Constants::RECIPE_NAMES> farmRecipe(const Structure& pFarm)
{
    // The cast gives null for a structure that is not a building, so that case and a building
    // without a recipe both end as no recipe.
    const auto* farm = dynamic_cast<const ArtificialStructure*>(&pFarm);
    const Recipe* recipe = farm ? farm->CurrentRecipe() : nullptr;
    return recipe ? std::optional(recipe->getName()) : std::nullopt;
}

}  // namespace

Civ::Civ(Constants::CIV_TYPES pCivType) : civType(pCivType)
{
    // Without a controller the modifier stays 0 until CalculateProdTimeModifier or the setter is
    // called.
    if (GameManager::Instance) {
        CalculateProdTimeModifier();
    }
}

Constants::CIV_TASK Civ::getTaskFor(Constants::STRUCTURE_NAMES pName,
                                    std::optional<Constants::RECIPE_NAMES> pFarmRecipe)
{
    if (pName == NAMES::BASIC_FARM) {
        // A missing recipe counts as REC_CULTURE_1, which has no case of its own and lands in the
        // default with every other recipe not listed.
        switch (pFarmRecipe.value_or(Constants::RECIPE_NAMES::REC_CULTURE_1)) {
        case Constants::RECIPE_NAMES::REC_CULTURE_2:
            return TASK::SPREAD_WATER;
        case Constants::RECIPE_NAMES::REC_CULTURE_3:
            return TASK::SPREAD_FERTILIZER;
        case Constants::RECIPE_NAMES::REC_CULTURE_4:
            return TASK::SPREAD_BIOGAS;
        default:
            return TASK::PICK_FOOD;
        }
    }
    const auto* found = std::find_if(std::begin(TASKS), std::end(TASKS),
                                     [pName](const TaskOfStructure& pEntry) { return pEntry.name == pName; });
    return found != std::end(TASKS) ? found->task : TASK::DEFAULT_TASK;
}

void Civ::affect(Slot& pSlot)
{
    // A civ works one slot at a time: seated elsewhere, it leaves that slot first.
    if (parentSlot && parentSlot != &pSlot) {
        desaffect();
    }
    // Stored after desaffect, which clears it, and before the structure updates its civ data:
    // getProdTimeModifier answers 0 for a civ without a slot.
    parentSlot = &pSlot;
    pSlot.addACiv(*this);
    if (!pSlot.hasStructure()) {
        return;
    }
    Structure& structure = *pSlot.structure;
    workStructure = &structure;
    structure.UpdateCivDataModifier(false);
    if (structure.IsConstruct()) {
        // A civ beyond the worker limit sits on the slot uncounted, as one left over from the building site.
        if (structure.getNbWorkerMax() >= 1 && structure.hasRoomForNewWorker()) {
            structure.setNbAffectedWorker(structure.NbAffectedWorker() + 1);
        }
        // Outside the room check, so a civ that is not counted as a worker still shows the
        // structure's task.
        AffectTask(structure);
    } else {
        // Straight into the field: a building site is never active, and its builders must show it.
        task = TASK::BUILD;
        if (GameManager* controller = GameManager::Instance) {
            controller->AddStructureForProduction(structure);
        }
    }
    if (PlanetScenePort* scene = Structure::sceneShowing(&pSlot)) {
        scene->updateDisplay(pSlot.indexInPlanet);
    }
}

void Civ::desaffect()
{
    if (parentSlot) {
        // The civ leaves the list first because desaffectFromStructure compares the number of civs
        // that remain with the worker limit.
        std::erase(parentSlot->listOfAffectedCiv, this);
    }
    desaffectFromStructure();
}

void Civ::desaffectFromStructure()
{
    if (!parentSlot) {
        return;
    }
    Slot& slot = *parentSlot;
    Planet* planet = slot.parentPlanet;
    PlanetScenePort* scene = Structure::sceneShowing(&slot);
    if (workStructure) {
        // A structure that no longer stands on the slot is gone: nothing of it is read.
        if (Structure* structure = standingWorkStructure()) {
            const int max = structure->getNbWorkerMax();
            // Only a counted place that nobody fills is given back. With a limit of 3 and 4 civs
            // seated, one leaving makes 3 remain, 3 < 3 fails and the count stays at 3; with 3
            // seated, 2 remain and the count drops to 2.
            if (max >= 1 && structure->IsConstruct() && static_cast<int>(slot.listOfAffectedCiv.size()) < max) {
                structure->setNbAffectedWorker(structure->NbAffectedWorker() - 1);
            }
            structure->UpdateCivDataModifier(false);
        }
        // The search keeps a civ that is already free from being listed twice.
        if (planet && std::find(planet->listOfFreeCiv.begin(), planet->listOfFreeCiv.end(), this) ==
                          planet->listOfFreeCiv.end()) {
            planet->listOfFreeCiv.push_back(this);
        }
        if (scene) {
            if (scene->hasSlotViews()) {
                scene->UpdateCivViewPosition(slot.indexInPlanet);
                scene->updateCivColorInfo(slot.indexInPlanet);
            }
            scene->updateDisplay(slot.indexInPlanet);
        }
    }
    setTask(TASK::NONE);
    workStructure = nullptr;
    // Finds nothing after desaffect, but is needed when the slot calls this method directly. The
    // list shrinks here, so a caller must not be iterating over it at that moment.
    std::erase(slot.listOfAffectedCiv, this);
    parentSlot = nullptr;
    HudPort* hud = HudPort::current();
    // The menu is refreshed last, once the civ has no slot, task or structure, so that it shows
    // the state after the departure.
    if (scene && hud && hud->hasSlotMenu()) {
        hud->UpdateCivView(false);
        hud->updateInfos();
    }
}

void Civ::AffectTask(const Structure& pStructure)
{
    const Constants::STRUCTURE_NAMES name = pStructure.getName();
    // Writes the field directly, without the activity check of setTask, so a civ joining a
    // switched-off building gets its task all the same. The recipe is looked up for a farm only,
    // as getTaskFor ignores it for other names.
    task = getTaskFor(name, name == NAMES::BASIC_FARM ? farmRecipe(pStructure) : std::nullopt);
}

void Civ::setTask(Constants::CIV_TASK pTask)
{
    const bool atActiveWork = parentSlot && parentSlot->hasStructure() && parentSlot->structure->IsActive();
    task = atActiveWork ? pTask : TASK::NONE;
}

void Civ::CalculateProdTimeModifier()
{
    prodTimeModifier = getAnimalStuct().prodTimeModifier;
}

float Civ::getProdTimeModifier() const
{
    if (!parentSlot || !isOnPrefGround(parentSlot->ground_type)) {
        return 0;
    }
    const GameInfo* game = GameInfo::Instance();
    // The bonus is worked out at each call and not written back, so it cannot pile up in
    // prodTimeModifier.
    return game ? game->getSpeedOnPrefGroundBonus(prodTimeModifier) : prodTimeModifier;
}

namespace {

// A species the table cannot give straight away: logged, and an empty row stands for it. Out of line, so that the
// direct read above it stays short.
[[gnu::cold]] [[gnu::noinline]] const AnimalsSO::AnimalStruct& rowOutsideTable(Constants::CIV_TYPES pType)
{
    // Static, because callers keep a reference to the row after this function has returned.
    static const AnimalsSO::AnimalStruct EMPTY{};
    const ScriptableObjectManager* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->animalsSo) {
        engine::Log::error("No species table to read " + std::string(Constants::toName(pType)) + " from");
        return EMPTY;
    }
    try {
        const AnimalsSO::AnimalStruct* found = hub->animalsSo->row(pType);
        // A null answer and the exception below both end in the empty row, but only the exception
        // is logged here.
        return found ? *found : EMPTY;
    } catch (const std::out_of_range&) {
        engine::Log::error("A civ of species " + std::to_string(static_cast<int>(pType)) +
                           " has no row in the species table; it reads as an empty row");
        return EMPTY;
    }
}

}  // namespace

const AnimalsSO::AnimalStruct& Civ::getAnimalStuct() const
{
    // Read on every production: a species inside the table goes straight to its row.
    if (const ScriptableObjectManager* hub = ScriptableObjectManager::Instance; hub && hub->animalsSo) {
        const auto& rows = hub->animalsSo->listOfAnimalStruct;
        // The species value is itself the row index, so the table's rows must stay in the order of
        // CIV_TYPES. A negative value or one past the last row takes the slow path below.
        const auto index = static_cast<int>(civType);
        if (index >= 0 && index < static_cast<int>(rows.size())) {
            return rows[static_cast<std::size_t>(index)];
        }
    }
    return rowOutsideTable(civType);
}

int Civ::getFoodEaten() const
{
    return getAnimalStuct().food;
}

int Civ::getAscentionSpeed() const
{
    return getAnimalStuct().ascensionSpeed;
}

int Civ::getSurvivalBase() const
{
    const int base = getAnimalStuct().survivalBase;
    const GameInfo* game = GameInfo::Instance();
    return game ? game->getCivResistenceWithResearch(base) : base;
}

float Civ::getPercentCritical() const
{
    const float chance = getAnimalStuct().criticalProd;
    const GameInfo* game = GameInfo::Instance();
    // The bonus applies to the fraction, before it becomes a percentage: without game info, 0.05
    // in the table gives 5.
    return (game ? game->getCriticalRessourceBonus(chance) : chance) * 100;
}

const std::vector<Resource>& Civ::getPrefResource() const
{
    return getAnimalStuct().prefResoures;
}

bool Civ::isOnPrefGround(Constants::GROUND_TYPE pGround) const
{
    return pGround == getAnimalStuct().groundTypePref;
}

float Civ::getSurvivalStat(int pSurvival, int pBase)
{
    // With a survival of 25 and half a day, 0.25 to the power 0.5 gives 0.5; two such halves
    // multiply back to 0.25, so the length of the step does not change the chance over a day. The
    // casts matter, since integer division would turn 25 / 100 into 0.
    return std::pow(static_cast<float>(pSurvival) / 100.0f,
                    static_cast<float>(pBase) / static_cast<float>(tunableConstants().PLANET_DEFAULT_TIME_PERIOD));
}

Structure* Civ::standingWorkStructure() const
{
    // Compares addresses without reading through workStructure, which may point to a structure
    // that has already been freed.
    if (!workStructure || !parentSlot || parentSlot->structure.get() != workStructure) {
        return nullptr;
    }
    return workStructure;
}
