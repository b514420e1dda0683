/*
 * Creates natural deposits, lets civs collect from them and takes them off their slot when they
 * run out. A constant table of kinds supplies resource types, pollution, energy and danger, while
 * the row of the structure lookups supplies quantities, thresholds and regrowth. Creation picks
 * the class by name and then fills it; loading builds the empty shape and fetches the row again.
 * Collection and regrowth both change the first entry and end in the level check, which may remove
 * the deposit from its slot.
 */
#include "model/NaturalStructure.h"

#include "data/GoogleSheetDatabase.h"
#include "model/AllResources.h"
#include "model/AnimalsStructure.h"
#include "model/CapsuleStructure.h"
#include "model/ForestStructure.h"
#include "model/GameInfo.h"
#include "model/MountainStructure.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using Name = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

// What a kind holds and gives its planet. Two types: a coin chooses (0 the first, 1 the second) before the
// quantity is drawn; one type: the second is NONE.
struct Kind {
    Name name;
    std::array<RES, 2> types;
    int pollutionReduce = 0;
    int pollutionProduce = 0;
    // The planet's energy is what the deposit still holds.
    bool energyFromDeposit = false;
    // Working it puts its civs in danger at every collection.
    bool dangerous = false;
};

constexpr Kind KINDS[] = {
    {Name::NAT_FOREST, {RES::WOOD, RES::NONE}, 1},
    {Name::NAT_WATER, {RES::WATER, RES::NONE}, 1},
    // A mountain fills itself by its ground.
    {Name::NAT_MOUNTAIN, {RES::STONE, RES::NONE}},
    {Name::NAT_POOP, {RES::FERTILIZER, RES::NONE}},
    {Name::NAT_WEAPONS, {RES::EXPLOSIVE, RES::NONE}},
    {Name::NAT_FOOD, {RES::FOOD, RES::NONE}},
    {Name::NAT_ENERGIC_CRISTAL, {RES::DIAMOND, RES::NONE}, 0, 0, true},
    {Name::NAT_ANIMALS, {RES::FOOD, RES::NONE}, 0, 0, false, true},
    {Name::NAT_RUIN, {RES::STONE, RES::WOOD}},
    {Name::NAT_CAPSULE, {RES::GLASS, RES::NONE}},
    {Name::NAT_MONOLITH, {RES::SCIENCE_UNIT, RES::ASCENSION}},
    {Name::NAT_FLYING_SAUCER, {RES::COMPUTER, RES::TECH}},
    {Name::NAT_CONTAINER, {RES::URANIUM, RES::NONE}, 0, 0, false, true},
    {Name::NAT_RUIN_ARCHEO, {RES::BOOK, RES::PAPER}},
    {Name::NAT_VOLCANO, {RES::STONE, RES::NONE}, 0, 5},
    {Name::NAT_REDBALL_DISTRIB, {RES::FOOD, RES::NONE}},
};

// Names are numbered from 0 up; this bounds the table of kinds by name.
constexpr std::size_t NAME_SLOTS = 64;

// For each name value, its entry in KINDS; names with no kind of their own point at the forest's.
constexpr std::array<std::uint8_t, NAME_SLOTS> KIND_BY_NAME = [] {
    std::array<std::uint8_t, NAME_SLOTS> table{};
    // Runs from the last row to the first, so if a name had two rows the first would win. The test
    // comes before the decrement, so the body sees the last index down to 0 without the unsigned
    // counter wrapping. A row whose name value reached NAME_SLOTS would index past the table and
    // stop the compilation.
    for (std::size_t index = std::size(KINDS); index-- > 0;) {
        table[static_cast<std::size_t>(KINDS[index].name)] = static_cast<std::uint8_t>(index);
    }
    // Entries not written above stay 0, which is the forest's row, so the forest must remain first
    // in KINDS.
    return table;
}();

// The kind of that name; a name with no kind of its own behaves as a forest. Asked on every production.
const Kind& kindOf(Name pName)
{
    // A negative name value turns into a huge unsigned one here, fails the bound and goes to the
    // search instead of reading outside the table.
    const auto value = static_cast<std::size_t>(pName);
    if (value < NAME_SLOTS) {
        return KINDS[KIND_BY_NAME[value]];
    }
    const auto found = std::ranges::find(KINDS, pName, &Kind::name);
    return found != std::end(KINDS) ? *found : KINDS[0];
}

std::unique_ptr<NaturalStructure> emptyOfKind(Name pName)
{
    switch (pName) {
    case Name::NAT_MOUNTAIN:
        return std::make_unique<MountainStructure>();
    case Name::NAT_ANIMALS:
        return std::make_unique<AnimalsStructure>();
    case Name::NAT_CAPSULE:
        return std::make_unique<CapsuleStructure>();
    default:
        // Every kind of the table behaves as its row says; only the forest adds its seeds.
        if (pName == Name::NAT_FOREST || kindOf(pName).name == Name::NAT_FOREST) {
            // The name asked for is passed on, so a deposit with no row of its own keeps its own
            // name although it is built as a forest.
            return std::make_unique<ForestStructure>(pName);
        }
        return std::make_unique<NaturalStructure>(pName);
    }
}

}  // namespace

NaturalStructure::NaturalStructure(Constants::STRUCTURE_NAMES pName) : structureName(pName)
{
    // Keeps the row's name equal to structureName until fill or InitFromSave brings the full row.
    defaultStructureData.structureName = pName;
}

std::unique_ptr<NaturalStructure> NaturalStructure::create(Slot& pSlot,
                                                           const NaturalStructureSO::NaturalStructureStruct& pRow)
{
    std::unique_ptr<NaturalStructure> deposit = emptyOfKind(pRow.structureName);
    if (auto* capsule = dynamic_cast<CapsuleStructure*>(deposit.get())) {
        const GameInfo* game = GameInfo::Instance();
        capsule->setCivType(game ? game->getRandomAvailableCivTypeForCapsule() : Constants::CIV_TYPES::NONE);
    }
    // Filling waits until the object is complete: a virtual addResources called from the base
    // constructor would not reach the derived kind's version.
    deposit->fill(pSlot, pRow);
    return deposit;
}

std::unique_ptr<NaturalStructure> NaturalStructure::createForSave(Constants::STRUCTURE_NAMES pName)
{
    return emptyOfKind(pName);
}

// The order matters. The slot and the row come first because addResources reads the ground and the
// quantity bounds from them, and the thresholds must be in place before computeLevel. The list is
// cleared so that a second fill replaces the contents instead of adding to them.
void NaturalStructure::fill(Slot& pSlot, const NaturalStructureSO::NaturalStructureStruct& pRow)
{
    parentSlot = &pSlot;
    structureName = pRow.structureName;
    defaultStructureData = pRow;
    listOfExternalResources.clear();
    addResources();
    canRegen = pRow.canRegen;
    arrayOfLevel = pRow.levels;
    computeLevel();
}

// Restores what comes from the row, by the saved name. The saved resources are not drawn again,
// and the level is not computed again here.
void NaturalStructure::InitFromSave()
{
    Structure::InitFromSave();
    if (const GoogleSheetDatabase* lookups = GoogleSheetDatabase::Instance) {
        defaultStructureData = lookups->getNaturalStructure(structureName);
    } else {
        engine::Log::error("No structure lookups to read the row of " + std::string(Constants::toName(structureName)) +
                           " from");
        // An empty row stands in, with the name kept, so the deposit still answers by its kind
        // although its limits and thresholds are the defaults.
        defaultStructureData = {};
        defaultStructureData.structureName = structureName;
    }
    arrayOfLevel = defaultStructureData.levels;
    canRegen = defaultStructureData.canRegen;
}

// Takes resources for pQuantity workers out of the deposit, then credits the same amount to the
// production list and to the global stock. When nothing could be collected, neither of them nor
// the level is touched.
void NaturalStructure::ProductionUpdate(std::vector<Resource>& pListOfResources, AllResources& pAllResources,
                                        int pQuantity)
{
    // Emptied, the deposit leaves its slot during this call; it must live until the call is over.
    const Structure::Operation running;
    const std::optional<Resource> collected = CollectResources(listOfExternalResources, pQuantity);
    if (!collected) {
        return;
    }
    // The collected resource is a separate value, so it can still be credited below after this
    // check has taken the deposit off its slot.
    checkLevel();
    pListOfResources.push_back(*collected);
    pAllResources.addResource(*collected);
}

int NaturalStructure::getEnergieProduce() const
{
    return kindOf(structureName).energyFromDeposit ? getExternalResourceQty() : 0;
}

int NaturalStructure::getPolutionReduce() const
{
    return kindOf(structureName).pollutionReduce;
}

int NaturalStructure::getPolutionProduce() const
{
    return kindOf(structureName).pollutionProduce;
}

bool NaturalStructure::IsDangerous() const
{
    return kindOf(structureName).dangerous;
}

void NaturalStructure::UpdateProductionTime()
{
    applyProductionPeriod(static_cast<double>(defaultStructureData.prodTime));
}

void NaturalStructure::addResources()
{
    const auto& types = kindOf(structureName).types;
    RES type = types[0];
    if (types[1] != RES::NONE) {
        // The upper bound of an integer draw is left out, so this gives index 0 or 1. A kind with
        // one type makes no such draw.
        type = types[static_cast<std::size_t>(engine::Random::range(0, 2))];
    }
    listOfExternalResources.emplace_back(type, drawQuantity());
}

void NaturalStructure::Die()
{
    if (PlanetScenePort* scene = sceneShowingPlanet()) {
        scene->HideFeedbackGauge(parentSlot->indexInPlanet);
    }
}

int NaturalStructure::drawQuantity() const
{
    // Both bounds come from the row, and the maximum itself is left out, as in the coin draw of
    // addResources.
    return engine::Random::range(defaultStructureData.qteMin, defaultStructureData.qteMax);
}

// Finds the first threshold that is at least the quantity and returns its position plus one. With
// thresholds 10, 20 and 30, a quantity of 10 gives level 1, 11 gives 2 and 31 gives 4. The
// thresholds must be ascending, since the search stops at the first match.
int NaturalStructure::levelFor(const std::vector<int>& pThresholds, int pQuantity)
{
    const auto first =
        std::ranges::find_if(pThresholds, [pQuantity](int pThreshold) { return pThreshold >= pQuantity; });
    return static_cast<int>(first - pThresholds.begin()) + 1;
}

void NaturalStructure::computeLevel()
{
    const int quantity = getExternalResourceQty();
    // Level 0 is kept for a first entry with nothing left; levelFor itself would give 1 for a
    // quantity of 0.
    const int newLevel = quantity > 0 ? levelFor(arrayOfLevel, quantity) : 0;
    // The redraw flag is raised on a change alone, and is not lowered here, so a redraw still
    // pending is not lost.
    if (newLevel != level) {
        level = newLevel;
        mustUpdateDisplay = true;
    }
}

void NaturalStructure::checkLevel()
{
    // Removal from the slot below must not end this object early, because the lines after it still
    // read its list and level.
    const Structure::Operation running;
    Slot* slot = parentSlot;
    // Noted before anything is removed. A deposit that its slot does not hold must not call
    // removeStructure, which would clear whatever else stands there.
    const bool standing = slot && slot->structure.get() == this;
    if (listOfExternalResources.empty()) {
        Die();
        // A kind's death may already have taken it off its slot.
        if (slot && slot->structure.get() == this) {
            slot->removeStructure();
        }
        return;
    }
    if (listOfExternalResources.front().Quantity() == 0 && standing) {
        slot->removeStructure();
    }
    if (PlanetScenePort* scene = sceneShowingPlanet(); scene && scene->hasSlotViews()) {
        scene->updateNaturalStructureResourcesView(slot->indexInPlanet);
    }
    // Still runs after a removal, so a first entry at 0 brings the level to 0 and marks the view
    // for redrawing.
    computeLevel();
}

// Refuses an empty deposit, a regrowth of zero or less, which heavy pollution can cause, and a
// first entry already at the maximum. Otherwise the quantity rises and the level follows: 95 of
// 100 with a regrowth of 10 becomes 100, not 105.
bool NaturalStructure::regenFirstResource(int pValue)
{
    if (listOfExternalResources.empty() || pValue <= 0 ||
        listOfExternalResources.front().Quantity() >= defaultStructureData.qteMax) {
        return false;
    }
    Resource& first = listOfExternalResources.front();
    // The sum is made in 64 bits so that a large regrowth cannot overflow before the maximum cuts
    // it.
    first.setQuantity(Resource::clampQuantity(
        std::min<std::int64_t>(std::int64_t{first.Quantity()} + pValue, defaultStructureData.qteMax)));
    checkLevel();
    return true;
}

std::vector<Resource> NaturalStructure::getResourcesWhenDestroyed() const
{
    std::vector<Resource> half;
    for (const Resource& entry : listOfExternalResources) {
        // Integer division: 7 gives 3, and an entry of 1 stays in the list with quantity 0. The
        // deposit itself is not changed.
        half.emplace_back(entry.PrimaryType(), entry.Quantity() / 2);
    }
    return half;
}

int NaturalStructure::getExternalResourceQty() const
{
    return listOfExternalResources.empty() ? 0 : listOfExternalResources.front().Quantity();
}
