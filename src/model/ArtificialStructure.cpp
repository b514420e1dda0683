/*
 * Runs a player's building through its life: construction, activation, production, recipe choice
 * and upgrade. On a production step an active building first digs its slot, then turns stock into
 * products by its recipe, and each result goes to the stock and to the caller's list. construct()
 * switches the building on, while upgrade() switches it off and starts a new construction, so the
 * two alternate. Work on the planet goes on without a scene; bubbles and recipe displays are sent
 * only while the planet is shown.
 */
#include "model/ArtificialStructure.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/RecipesSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "model/AchievementManager.h"
#include "model/AllResources.h"
#include "model/Civ.h"
#include "model/DelegatesAndEvents.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "platform/core/Log.h"
#include "ports/PlanetScenePort.h"

#include <string>

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using STATES = Constants::RESOURCE_STATES;

// Without the hub or its recipe table the list is empty, and the building is treated as one
// without recipes.
std::vector<Recipe> recipesOf(NAMES pName)
{
    const ScriptableObjectManager* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->recipeSo) {
        return {};
    }
    return hub->recipeSo->getListOfRecipesForStructure(pName);
}

}  // namespace

// The building starts inactive; construct() is what turns it on. The first recipe of the table is
// selected, and currentRecipe and currentRecipeIndex must from then on change together.
ArtificialStructure::ArtificialStructure(const StructureSO::ArtificialStructureStruct& pDefaultStructureData,
                                         Slot* pSlot)
    : isActive(false), defaultStructureData(pDefaultStructureData), level(pDefaultStructureData.level),
      structureName(pDefaultStructureData.structureName)
{
    parentSlot = pSlot;
    listOfRecipe = recipesOf(structureName);
    if (!listOfRecipe.empty()) {
        currentRecipe = listOfRecipe.front();
        currentRecipeIndex = 0;
    }
}

// Rebuilds the table data from structureName, level and currentRecipeIndex, which must therefore
// be loaded before this call. If the lookups are absent, the row already held stays in place.
void ArtificialStructure::InitFromSave()
{
    Structure::InitFromSave();
    if (GoogleSheetDatabase::Instance) {
        defaultStructureData = GoogleSheetDatabase::Instance->getStructure(structureName, level);
    } else {
        engine::Log::error("ArtificialStructure: no structure lookups to read the row of " +
                           StructureSO::keyOf(structureName, level));
    }
    listOfRecipe = recipesOf(structureName);
    currentRecipe.reset();
    if (listOfRecipe.empty()) {
        return;
    }
    // A recipe removed from the table since the save would leave the building without one it can run.
    if (currentRecipeIndex < 0 || currentRecipeIndex >= static_cast<int>(listOfRecipe.size())) {
        engine::Log::warning("ArtificialStructure: saved recipe " + std::to_string(currentRecipeIndex) + " of " +
                             StructureSO::keyOf(structureName, level) + " does not exist; the first is used");
        currentRecipeIndex = 0;
    }
    currentRecipe = listOfRecipe[static_cast<std::size_t>(currentRecipeIndex)];
}

// Three workers with a quantityProduct of 2 give 6; without workers the result is 0.
int ArtificialStructure::getQuantityForProduction() const
{
    return getNbWorker() * defaultStructureData.quantityProduct;
}

int ArtificialStructure::getEnergieProduce() const
{
    const Planet* planet = getPlanet();
    if (!isActive || !planet) {
        return 0;
    }
    int bonus = 0;
    // The bonus comes on top of the row's energieProduct. At level 2 a temperature of 300 adds 2 x
    // 3 = 6 to SOLAR_ENERGY, at level 3 a wind of 40 adds 3 x 4 = 12 to WIND_ENERGY, and
    // HEAT_ENERGY at level 3 adds 15 on volcanic ground and 0 elsewhere.
    switch (getName()) {
    case NAMES::SOLAR_ENERGY:
        bonus = level * (planet->temperature / 100);
        break;
    case NAMES::WIND_ENERGY:
        bonus = level * (planet->windSpeed / 10);
        break;
    case NAMES::HEAT_ENERGY:
        bonus = parentSlot->ground_type == Constants::GROUND_TYPE::VOLCANIC ? level * 5 : 0;
        break;
    default:
        break;
    }
    return defaultStructureData.energieProduct + bonus;
}

// A row marked NONE or ALL sets no limit on the state; any other row accepts only its own.
bool ArtificialStructure::canCollectResource(const Resource& pResource) const
{
    const STATES dug = defaultStructureData.digResourcesType;
    return dug == STATES::NONE || dug == STATES::ALL || dug == pResource.State();
}

void ArtificialStructure::UpdateProductionTime()
{
    applyProductionPeriod(defaultStructureData.prodTime);
}

void ArtificialStructure::ProductionUpdate(std::vector<Resource>& pListOfResources, AllResources& pAllResources,
                                           int pQuantity)
{
    if (!IsConstruct()) {
        return;
    }
    if (!isActive) {
        setCivsTask(Constants::CIV_TASK::IDLE);
        DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
        return;
    }
    // Digging comes before the recipe, so what was just dug is already in the stock and can serve
    // as an input in the same step.
    if (canDigResource()) {
        digInto(pListOfResources, pAllResources, pQuantity);
    }
    if (!haveARecipe()) {
        return;
    }
    // The outputs' storage is kept from one production to the next; taken out while in use, should the walk
    // ever come back here.
    std::vector<Resource> made = std::move(madeScratch);
    TransformResources(pQuantity, pAllResources, made);
    for (Resource& produced : made) {
        // The bonus is applied before the three uses below, so that the stock, the caller's list
        // and the history record the same amount.
        getResourceWithCivBonusPrefResource(produced);
        pAllResources.addResource(produced);
        pListOfResources.push_back(produced);
        UpdateResourceToHistory(produced);
    }
    madeScratch = std::move(made);
}

void ArtificialStructure::digInto(std::vector<Resource>& pListOfResources, AllResources& pAllResources, int pQuantity)
{
    if (!parentSlot) {
        return;
    }
    // The bonus and the history of a dug resource are already in CollectResources.
    if (const std::optional<Resource> dug = CollectResources(parentSlot->listOfMinableRessources, pQuantity)) {
        pListOfResources.push_back(*dug);
        pAllResources.addResource(*dug);
        return;
    }
    // Reached when nothing could be dug: the workers go idle and the bubble depends on the state
    // the building digs. A row marked ALL shows no bubble here.
    setCivsTask(Constants::CIV_TASK::IDLE);
    const STATES dug = defaultStructureData.digResourcesType;
    if (dug == STATES::LIQUID) {
        DisplayBubble(Constants::BUBBLE_INFO_STATES::EMPTY_SLOT_LIQUID, nullptr);
    } else if (dug == STATES::SOLID) {
        DisplayBubble(Constants::BUBBLE_INFO_STATES::EMPTY_SLOT_SOLID, nullptr);
    }
    // A failed dig alone is not enough for this notice; the slot must also report that it has no
    // minable resources left.
    if (PlanetScenePort* scene = sceneShowingPlanet(); scene && parentSlot->isMinableResourcesEmpty()) {
        scene->DisplayNoMoreMinableResources(parentSlot->indexInPlanet);
    }
}

// Tries the selected recipe, then the default one if the first fails or makes nothing. Only a
// building without a default recipe reaches the idle state and the missing resource bubble. The
// results are left in pMade, and the caller puts them in the stock.
void ArtificialStructure::TransformResources(int pQuantity, AllResources& pStock, std::vector<Resource>& pMade)
{
    // The vector comes back with the outputs of the previous production. Clearing it before the
    // early return keeps the caller from adding those a second time.
    pMade.clear();
    if (pQuantity < 1 || !currentRecipe) {
        return;
    }
    if (currentRecipe->getAndTransformeResource(pQuantity, pStock, pMade) && !pMade.empty()) {
        return;
    }
    if (const Recipe* fallback = getDefaultRecipe()) {
        fallback->getAndTransformeResource(pQuantity, pStock, pMade);
        // The selected recipe stays what the player chose, and what is saved.
        showRecipe(fallback);
        return;
    }
    setCivsTask(Constants::CIV_TASK::IDLE);
    if (sceneShowingPlanet()) {
        const auto& inputs = currentRecipe->getInResources();
        DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_RESOURCE_FOR_RECIPE,
                      inputs.empty() ? nullptr : &inputs.front());
        showRecipe(nullptr);
    }
}

// The first recipe marked as default wins; null when none is. The pointer leads into listOfRecipe
// and is lost when InitFromSave rebuilds that list.
const Recipe* ArtificialStructure::getDefaultRecipe() const
{
    for (const Recipe& recipe : listOfRecipe) {
        if (recipe.IsDefault()) {
            return &recipe;
        }
    }
    return nullptr;
}

const Recipe* ArtificialStructure::getRecipe(int pIndex) const
{
    if (pIndex < 0 || pIndex >= static_cast<int>(listOfRecipe.size())) {
        return nullptr;
    }
    return &listOfRecipe[static_cast<std::size_t>(pIndex)];
}

// An index outside the list is logged and leaves the present choice and the workers' tasks alone.
// Otherwise the recipe and its index change together, as InitFromSave finds the recipe again by
// that index.
void ArtificialStructure::selectRecipe(int pIndex)
{
    const Recipe* chosen = getRecipe(pIndex);
    if (!chosen) {
        engine::Log::warning("ArtificialStructure: " + StructureSO::keyOf(getName(), level) + " has no recipe " +
                             std::to_string(pIndex));
        return;
    }
    currentRecipe = *chosen;
    currentRecipeIndex = pIndex;
    retaskCivs();
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->displayRecipe(parentSlot->indexInPlanet);
    }
}

// Changes only what the scene displays; currentRecipe is untouched, which lets TransformResources
// show a fallback without replacing the player's choice.
void ArtificialStructure::showRecipe(const Recipe* pRecipe) const
{
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->displayRecipe(parentSlot->indexInPlanet, pRecipe);
    }
}

void ArtificialStructure::setCivsTask(Constants::CIV_TASK pTask)
{
    if (parentSlot) {
        // The slot has two methods that differ only in the case of their first letter: this one
        // takes a task, while the one in retaskCivs takes the building.
        parentSlot->affectTasksToCiv(pTask);
    }
}

void ArtificialStructure::retaskCivs()
{
    if (parentSlot) {
        parentSlot->AffectTasksToCiv(*this);
    }
}

// The flag is stored in every case, but the view, the tasks and the event follow only a real
// change on a building that has a planet. Repeating the same value is therefore silent.
void ArtificialStructure::Activate(bool pValue)
{
    const bool was = isActive;
    isActive = pValue;
    if (!getPlanet() || was == pValue) {
        return;
    }
    if (GameManager* controller = GameManager::Instance) {
        controller->updateStructureView(*this);
    }
    retaskCivs();
    DelegatesAndEvents::NewStructureActivated(*this);
}

// The caller must pass the row of the next level, since level is raised by one here and not read
// from the row. Workers and production are withdrawn first, and the destroyed event goes out while
// the old row and level are still in place, so that its listeners see what is being removed.
void ArtificialStructure::upgrade(const StructureSO::ArtificialStructureStruct& pDefaultStructureData)
{
    setNbAffectedWorker(0);
    if (GameManager* controller = GameManager::Instance) {
        controller->RemoveStructureForProduction(*this);
    }
    // The old level counts as gone (score) before the new one comes.
    DelegatesAndEvents::NewStructureDestroyed(*this);
    defaultStructureData = pDefaultStructureData;
    ++level;
    // Written directly instead of through Activate, so no activation event is raised; construct()
    // later turns the building on again.
    isActive = false;
    const int perLevel = tunableConstants().CONSTRUCTION_TIME_PER_LEVEL;
    const GameInfo* game = GameInfo::Instance();
    // Without a game there is no bonus to apply and the plain constant is used.
    InitiateConstruction(game ? game->getTimeForConstructionWithBonus(perLevel) : perLevel);
    ReAffectCivs();
    Planet* planet = getPlanet();
    if (planet) {
        planet->UpdateMainResources();
    }
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->updateLevelDisplay(parentSlot->indexInPlanet, false);
    }
    DelegatesAndEvents::NewStructureUpgraded(*this);
}

void ArtificialStructure::construct()
{
    setIsConstruct(true);
    // Cleared so that Activate(true) below sees a change; with the flag already set it would
    // return early and raise no event.
    isActive = false;
    Planet* planet = getPlanet();
    // The event takes its civ type from the first worker, so a building finished with no one
    // assigned announces nothing here.
    if (parentSlot && !parentSlot->listOfAffectedCiv.empty()) {
        const std::string title = LocalisationDatabase::Instance().getString(StructureSO::keyOf(getName(), level));
        EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_STRUCTURE_BUILT, planet, nullptr,
                               parentSlot->listOfAffectedCiv.front()->CivType(), false, {title});
    }
    Activate(true);
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->construct(parentSlot->indexInPlanet);
    }
    if (parentSlot) {
        parentSlot->DiscoverSlot();
    }
    ReAffectCivs();
    if (planet) {
        planet->UpdateMainResources();
        // The energy check above may have switched it off again.
        if (isActive) {
            // Added to the planet's present value, so the shields of its buildings accumulate.
            planet->setShieldValue(planet->ShieldValue() + getShield());
        }
    }
    if (parentSlot) {
        PlayerInfo::Instance().UnlockGroundType(parentSlot->ground_type);
    }
    DelegatesAndEvents::NewStructureBuilt(*this);
    if (parentSlot) {
        const Constants::GROUND_TYPE ground = parentSlot->ground_type;
        // Each wonder counts only on its matching ground: WONDER_SAND on SANDY, WONDER_STONE on
        // JUNGLE. Built elsewhere, it leaves both achievements unchanged.
        if (getName() == NAMES::WONDER_SAND && ground == Constants::GROUND_TYPE::SANDY) {
            AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::ALEXANDRIA, 1);
        } else if (getName() == NAMES::WONDER_STONE && ground == Constants::GROUND_TYPE::JUNGLE) {
            AchievementManager::Instance().checkAndReplaceAchievement(Constants::ACHIEVEMENTS::MAYA, 1);
        }
    }
}
