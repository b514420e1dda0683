/*
 * Runs what buildings and deposits share: staffing, production, history, construction and delayed
 * freeing. A production passes through CollectResources, which draws an entry, lets the seated
 * civs add their bonus and records the result. Whether the planet is on screen decides if bonuses
 * and crates go to the scene or straight into the totals. The civs' modifiers reach the period
 * through UpdateCivDataModifier, then the virtual UpdateProductionTime, which a kind can base on
 * applyProductionPeriod.
 */
#include "model/Structure.h"

#include "data/ConstantsSO.h"
#include "data/NumberCast.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "model/AllResources.h"
#include "model/Civ.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace {

// Lists up to this long are walked from the stack on the production path.
constexpr std::size_t INLINE_ENTRIES = 8;

// Structures released while an Operation runs, freed when the outermost one ends.
struct Released {
    // Owns the structures while they wait; their slots no longer do.
    std::vector<std::unique_ptr<Structure>> structures;
};

// One list for the whole program, built on first use, so every Operation and every release work on
// the same one.
Released& released()
{
    static Released instance;
    return instance;
}

int slotIndexOf(const Slot& pSlot)
{
    return pSlot.indexInPlanet;
}

}  // namespace

// A negative count is stored as 0, so after a call with -2 a call with 1 still counts as the step
// from 0 to 1. The count is kept even when there is no GameManager to schedule the structure.
void Structure::setNbAffectedWorker(int pValue)
{
    const int old = nbAffectedWorker;
    nbAffectedWorker = std::max(pValue, 0);
    GameManager* controller = GameManager::Instance;
    if (!controller) {
        engine::Log::warning("GameManager est null ");
        return;
    }
    if (old == 0 && nbAffectedWorker == 1) {
        controller->AddStructureForProduction(*this);
    }
}

// The value lasts only until the next UpdateCivDataModifier, which works it out again from the
// seated civs.
void Structure::setCivProdTimeModifier(float pValue)
{
    civProdTimeModifier = pValue;
    UpdateProductionTime();
}

void Structure::UpdateCivDataModifier(bool pForceRecalculateCivProdTime)
{
    // The share of the period that remains. Civs at 0.5 and 0.2 leave 0.5 x 0.8 = 0.4, so the
    // modifier becomes 0.6; without a slot or civs it stays 1 and the modifier is 0.
    float kept = 1;
    if (parentSlot) {
        for (Civ* civ : parentSlot->listOfAffectedCiv) {
            if (pForceRecalculateCivProdTime) {
                civ->CalculateProdTimeModifier();
            }
            kept *= 1 - civ->getProdTimeModifier();
        }
    }
    civProdTimeModifier = 1 - kept;
    UpdateProductionTime();
}

std::uint32_t Structure::currentGameTime()
{
    return GameManager::getGameTime();
}

std::optional<Resource> Structure::CollectResources(std::vector<Resource>& pListOfResources, int pQuantity)
{
    if (pQuantity < 1) {
        return std::nullopt;
    }
    // A deposit or a slot lists a few types: their weights fit on the stack, longer lists go to the heap.
    std::array<int, INLINE_ENTRIES> inlineWeights{};
    std::vector<int> heapWeights;
    std::span<int> weights(inlineWeights.data(), pListOfResources.size());
    if (pListOfResources.size() > INLINE_ENTRIES) {
        heapWeights.resize(pListOfResources.size());
        weights = heapWeights;
    }
    bool anyCollectable = false;
    for (std::size_t index = 0; index < pListOfResources.size(); ++index) {
        const Resource& entry = pListOfResources[index];
        const bool collectable = canCollectResource(entry);
        anyCollectable = anyCollectable || collectable;
        // Refused entries keep their place with weight 0, so the drawn index fits the list as it
        // stands. Quantities 30, 10 and a refused 60 give weights 30, 10, 0: the first is drawn
        // three times in four.
        weights[index] = collectable ? entry.Quantity() : 0;
    }
    // Placed before the exit for an empty draw, so a deposit with nothing left to collect still
    // puts its civs at risk.
    if (IsDangerous() && parentSlot) {
        parentSlot->checkCivInDanger(1);
    }
    if (!anyCollectable) {
        return std::nullopt;
    }
    const int picked = TextUtilsPG::getRandomIndex(weights);
    if (picked < 0) {
        return std::nullopt;
    }
    // The bonus goes to this separate resource, so it never drains the deposit. With 2 held and 5
    // asked, 5 are produced and the entry is removed.
    Resource produced(pListOfResources[static_cast<std::size_t>(picked)].PrimaryType(), pQuantity);
    getResourceWithCivBonusPrefResource(produced);
    Resource& entry = pListOfResources[static_cast<std::size_t>(picked)];
    entry.AddQuantity(-pQuantity);
    if (entry.Quantity() <= 0) {
        // The erase ends the life of the reference entry, so nothing below may use it.
        pListOfResources.erase(pListOfResources.begin() + picked);
    }
    UpdateResourceToHistory(produced);
    return produced;
}

Resource& Structure::getResourceWithCivBonusPrefResource(Resource& pResource)
{
    if (!parentSlot) {
        return pResource;
    }
    // Summed in 64 bits so that several bonuses can't overflow; the clamp at the end brings the
    // sum back into range.
    std::int64_t quantity = pResource.Quantity();
    PlanetScenePort* scene = sceneShowingPlanet();
    // A bonus handed to the scene may change nothing of the slot's civs, but a copy keeps the walk safe whatever
    // it sets off; with no scene nothing in the walk can change them.
    const std::vector<Civ*>& seated = parentSlot->listOfAffectedCiv;
    std::array<Civ*, INLINE_ENTRIES> inlineCivs{};
    std::vector<Civ*> heapCivs;
    std::span<Civ* const> civs = seated;
    if (scene && seated.size() <= INLINE_ENTRIES) {
        std::copy(seated.begin(), seated.end(), inlineCivs.begin());
        civs = std::span<Civ* const>(inlineCivs.data(), seated.size());
    } else if (scene) {
        heapCivs = seated;
        civs = heapCivs;
    }
    // The civs of a slot are mostly of one species: its row and chance are read once for a run of them.
    const Civ* lastOfSpecies = nullptr;
    const std::vector<Resource>* preferredOfSpecies = nullptr;
    std::optional<float> chanceOfSpecies;
    for (Civ* civ : civs) {
        // Seats in the order A, A, B, A read a row three times: only neighbours of one species
        // share it. The chance is forgotten with the row and read again only when a civ needs it.
        if (!lastOfSpecies || lastOfSpecies->CivType() != civ->CivType()) {
            preferredOfSpecies = &civ->getPrefResource();
            chanceOfSpecies.reset();
        }
        lastOfSpecies = civ;
        const std::vector<Resource>& preferred = *preferredOfSpecies;
        // Only the first preferred entry counts: its type must match, and its quantity is the size
        // of the bonus.
        if (preferred.empty() || preferred.front().PrimaryType() != pResource.PrimaryType()) {
            continue;
        }
        const float drawn = static_cast<float>(engine::Random::range(0, 100));
        if (!chanceOfSpecies) {
            chanceOfSpecies = civ->getPercentCritical();
        }
        // The draw must be below the chance: at 25, a draw of 24 wins and 25 loses. A chance of 0
        // never wins.
        if (drawn >= *chanceOfSpecies) {
            continue;
        }
        if (scene) {
            // The crate leaves the returned quantity alone. With 10 produced and a bonus of 3, the
            // caller gets 10 and the slot a crate of 3; off screen the caller gets 13.
            scene->AddBonusResourceToCollect(slotIndexOf(*parentSlot),
                                             Resource(pResource.PrimaryType(), preferred.front().Quantity()));
        } else {
            quantity += preferred.front().Quantity();
        }
    }
    pResource.setQuantity(Resource::clampQuantity(quantity));
    return pResource;
}

void Structure::UpdateResourceToHistory(const Resource& pResource)
{
    Planet* planet = parentSlot ? parentSlot->parentPlanet : nullptr;
    PlanetScenePort* scene = sceneShowingPlanet();
    // With this slot in focus each production shows its bubble; otherwise only the first
    // production of a type does, further down.
    if (scene && scene->ControlState() == PlanetScenePort::CONTROL_STATE::SLOT_FOCUS &&
        scene->SelectedSlotView() == slotIndexOf(*parentSlot)) {
        DisplayBubble(Constants::BUBBLE_INFO_STATES::NEW_RESOURCE, &pResource);
    }
    if (planet) {
        // The planet keeps only its last few entries: more one-unit entries than that would change nothing.
        const int units = std::min<int>(pResource.Quantity(), static_cast<int>(Planet::HISTORIC_RESOURCES_MAX));
        planet->addResourceHistory(Resource(pResource.PrimaryType(), 1), units);
    }
    // A known type is summed into its entry and the method ends here, so what follows runs only
    // for a type new to this structure.
    for (Resource& entry : resourceProduceHistory) {
        if (entry.PrimaryType() == pResource.PrimaryType()) {
            entry.AddQuantity(pResource.Quantity());
            return;
        }
    }
    if (scene) {
        DisplayBubble(Constants::BUBBLE_INFO_STATES::NEW_RESOURCE, &pResource);
    }
    resourceProduceHistory.emplace_back(pResource.PrimaryType(), pResource.Quantity());
}

void Structure::DropCrateRessource(Constants::RESOURCE_TYPES pResourceType, int pQuantity)
{
    const Resource crate(pResourceType, pQuantity);
    // On screen neither the history nor the stock changes here, as the crate still has to be
    // collected.
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->AddBonusResourceToCollect(slotIndexOf(*parentSlot), crate);
        return;
    }
    UpdateResourceToHistory(crate);
    if (GameInfo* game = GameInfo::Instance()) {
        game->allResources.addResource(crate);
    } else {
        engine::Log::warning("No game in progress to receive a crate of " +
                             std::string(Constants::toName(pResourceType)));
    }
}

void Structure::DisplayBubble(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource) const
{
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->displayBubble(slotIndexOf(*parentSlot), pState, pResource);
        // The sound belongs to the bubble: off screen there is neither.
        if (SoundManager* sound = SoundManager::Instance) {
            sound->playSound(SoundManager::SOUND_ID::BUBBLE_INFO);
        }
    }
}

int Structure::getTimeForConstruction() const
{
    const int perLevel = tunableConstants().CONSTRUCTION_TIME_PER_LEVEL;
    // Multiplied in 64 bits and clamped to the range of int before the research bonus, so a huge
    // level can't overflow. Without a game the clamped time is returned with no bonus.
    const std::int64_t time = std::int64_t{getLevel()} * perLevel;
    const int clamped = static_cast<int>(
        std::clamp<std::int64_t>(time, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const GameInfo* game = GameInfo::Instance();
    return game ? game->getTimeForConstructionWithBonus(clamped) : clamped;
}

void Structure::InitiateConstruction(int pTime)
{
    isConstruct = false;
    // The time serves as the number of hits still to come before the building is done.
    nbHitBeforeBuildDone = pTime;
    DisplayBubble(Constants::BUBBLE_INFO_STATES::ADD_A_CIV_TO_CONSTRUCT, nullptr);
}

void Structure::ReAffectCivs()
{
    if (!parentSlot || parentSlot->listOfAffectedCiv.empty()) {
        return;
    }
    Slot& slot = *parentSlot;
    Planet* planet = slot.parentPlanet;
    const int max = getNbWorkerMax();
    // Seating a civ again may run code that changes the list; the walk goes over the civs as they were.
    const std::vector<Civ*> civs = slot.listOfAffectedCiv;
    std::vector<Civ*> setAside;
    for (std::size_t index = 0; index < civs.size(); ++index) {
        Civ* civ = civs[index];
        // The limit holds only for a finished structure. With a limit of 3 and five civs, the
        // first three are seated again and the last two set aside; during construction all five
        // are seated again.
        if (static_cast<int>(index) >= max && IsConstruct()) {
            setAside.push_back(civ);
            continue;
        }
        if (planet) {
            planet->addACiv(slot, *civ);
        } else {
            civ->affect(slot);
        }
        if (PlanetScenePort* scene = sceneShowingPlanet()) {
            scene->affectToSlot(*civ, slotIndexOf(slot), false);
            scene->updateCivColorInfo(slotIndexOf(slot));
        }
    }
    // Let go only after the walk, once the civs that stay have been seated again.
    for (Civ* civ : setAside) {
        civ->desaffect();
    }
}

// Neither frees the structure nor takes it off its slot. It must stay alive through the call,
// since the event hands it to the listeners.
void Structure::Destroy()
{
    if (GameManager* controller = GameManager::Instance) {
        controller->RemoveStructureForProduction(*this);
    }
    if (Planet* planet = getPlanet()) {
        planet->UpdateMainResources();
    }
    DelegatesAndEvents::NewStructureDestroyed(*this);
}

Planet* Structure::getPlanet() const
{
    return parentSlot ? parentSlot->parentPlanet : nullptr;
}

// A result that isn't null also proves that the slot and its planet exist, which is why callers
// then use parentSlot without testing it.
PlanetScenePort* Structure::sceneShowing(const Slot* pSlot)
{
    // Without a scene (a headless game) nothing is on screen: asked several times a production, told at once.
    if (!PlanetScenePort::current() || !pSlot || !pSlot->parentPlanet ||
        !PlanetScenePort::isDisplayedOnScreen(*pSlot->parentPlanet)) {
        return nullptr;
    }
    return PlanetScenePort::current();
}

void Structure::applyProductionPeriod(double pRowPeriod)
{
    // Written as a negation so that a period that is not a number also ends up as 0.
    if (!(pRowPeriod > 0)) {
        productionTime = 0;
        return;
    }
    // A row period of 90 with a modifier of 0.75 gives 22.5, cut to 22, and 44 on a planet without
    // atmosphere. A modifier of 1 gives 0, which the clamp lifts to 1.
    const double scaled = std::trunc(pRowPeriod * (1.0 - static_cast<double>(civProdTimeModifier)));
    double period = std::clamp(scaled, 1.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
    const Planet* planet = getPlanet();
    const GameInfo* game = GameInfo::Instance();
    // With no game in progress the research counts as not acquired, so the doubling applies.
    const bool survives = game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::SURVIVAL, 1);
    if (planet && !planet->hasAtmosphere() && !survives) {
        // Doubled after the cut and capped again, because the doubled value may no longer fit the
        // 32-bit period.
        period = std::min(period * 2, static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
    }
    productionTime = NumberCast::truncate<std::uint32_t>(period);
}

void Structure::release(std::unique_ptr<Structure> pStructure)
{
    if (!pStructure) {
        return;
    }
    // With no operation running, no caller up the stack is still inside the structure, so it can
    // go at once.
    if (Operation::sDepth == 0) {
        pStructure.reset();
        return;
    }
    released().structures.push_back(std::move(pStructure));
    // Lets the end of an Operation test a single flag instead of the list.
    Operation::sPending = true;
}

void Structure::Operation::freeReleased()
{
    Released& pending = released();
    sPending = false;
    // Freeing one may end an operation of its own and release more; take them in turns until none is left.
    while (!pending.structures.empty()) {
        // The batch is moved to a local first, because a destructor may add to the shared list
        // while this one is being cleared.
        auto freed = std::move(pending.structures);
        pending.structures.clear();
        freed.clear();
    }
    // A release during the loop may have raised the flag again; the list is empty now, so the flag
    // must agree.
    sPending = false;
}

// A batch being freed no longer counts, as freeReleased takes it off the list beforehand.
std::size_t Structure::Operation::pendingCount()
{
    return released().structures.size();
}
