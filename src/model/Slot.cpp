/*
 * Runs the life of one slot of a planet: drawing its deposit, placing and removing structures,
 * changing its ground, revealing it and looking after the civs assigned to it. New structures
 * enter through addStructure; removeStructure and handOverStructure both leave through
 * letGoOfStructure, which detaches the structure before its ownership moves on. The slot owns its
 * structure but only points to its planet and civs. The game manager and the scene are optional,
 * and their steps are skipped when absent.
 */
#include "model/Slot.h"

#include "data/ConstantsSO.h"
#include "data/GoogleSheetDatabase.h"
#include "game/GameManager.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/StarshipStructure.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>

namespace {

using Name = Constants::STRUCTURE_NAMES;
using Background = Constants::SLOT_NATURAL_STRUCTURE_TYPE;

// The order in which a new slot's draw walks the deposits, and whether each needs an atmosphere to live in.
struct DrawnKind {
    Name name;
    bool needsAtmosphere;
};
// The order sets where a kind's band of the draw lies, not how wide it is, so moving a row changes
// what a given draw produces.
constexpr DrawnKind DRAW_ORDER[] = {
    {Name::NAT_FOOD, true},
    {Name::NAT_FOREST, true},
    {Name::NAT_WATER, true},
    {Name::NAT_MOUNTAIN, false},
    {Name::NAT_FLYING_SAUCER, false},
    {Name::NAT_MONOLITH, false},
    {Name::NAT_CONTAINER, false},
    {Name::NAT_ANIMALS, true},
    {Name::NAT_POOP, true},
    {Name::NAT_WEAPONS, false},
    {Name::NAT_RUIN_ARCHEO, false},
    {Name::NAT_ENERGIC_CRISTAL, false},
    {Name::NAT_REDBALL_DISTRIB, false},
    {Name::NAT_VOLCANO, true},
};
constexpr int PER_MILLE = 1000;

// The deposit row of that name from the structure lookups; without them an empty row of that name.
NaturalStructureSO::NaturalStructureStruct depositRow(Name pName)
{
    if (const GoogleSheetDatabase* lookups = GoogleSheetDatabase::Instance) {
        return lookups->getNaturalStructure(pName);
    }
    engine::Log::error("No structure lookups to read the deposit " + std::string(Constants::toName(pName)) + " from");
    NaturalStructureSO::NaturalStructureStruct empty;
    empty.structureName = pName;
    return empty;
}

}  // namespace

Slot::~Slot() = default;

// parentPlanet is set before the draw, which asks it about the atmosphere. Without a planet, a
// kind that needs one leaves the slot empty.
Slot::Slot(Planet* pPlanet, std::int16_t pIndex, Constants::GROUND_TYPE pGround)
    : ground_type(pGround), indexInPlanet(pIndex), parentPlanet(pPlanet)
{
    addRandomNaturalStructure(pGround);
    isVisibleByPlayer = false;
}

bool Slot::hasArtificialStructure() const
{
    return hasStructure() && !structure->isNatural();
}

// Null for an empty slot, a natural structure or absent lookups, so callers test the pointer
// first.
const StructureSO::ArtificialStructureStruct* Slot::buildingRow() const
{
    const GoogleSheetDatabase* lookups = GoogleSheetDatabase::Instance;
    if (!hasArtificialStructure() || !lookups) {
        return nullptr;
    }
    return lookups->findStructure(structureName, structure->getLevel());
}

bool Slot::isABlocker() const
{
    return hasStructure() && structureName == Name::NAT_MOUNTAIN && structure->isNatural();
}

void Slot::addStructure(std::unique_ptr<Structure> pStructure)
{
    // The former structure is released before the new one is linked, and a null argument therefore
    // just empties the slot. The back link and the name are set before the game manager receives
    // the structure.
    Structure::release(std::move(structure));
    structure = std::move(pStructure);
    if (!structure) {
        structureName = Name::NONE;
        return;
    }
    structure->parentSlot = this;
    structureName = structure->getName();
    if (GameManager* controller = GameManager::Instance) {
        controller->AddStructureForProduction(*structure);
    }
}

NaturalStructure* Slot::addNaturalStructure(Constants::STRUCTURE_NAMES pName, bool pUpdateBackground)
{
    auto deposit = NaturalStructure::create(*this, depositRow(pName));
    // Kinds outside these three leave the background as it is, and Terraform passes false so that
    // its forest does too.
    if (pUpdateBackground) {
        switch (pName) {
        case Name::NAT_FOREST:
            bgNaturalStructureType = Background::FOREST;
            break;
        case Name::NAT_MOUNTAIN:
            bgNaturalStructureType = Background::MOUNTAIN;
            break;
        case Name::NAT_FOOD:
            bgNaturalStructureType = Background::FOOD;
            break;
        default:
            break;
        }
    }
    return placeDeposit(std::move(deposit));
}

NaturalStructure* Slot::placeDeposit(std::unique_ptr<NaturalStructure> pDeposit)
{
    // Taken before the move, since the slot owns the deposit afterwards. It must not be used once
    // removeStructure has run, hence the null returned there.
    NaturalStructure* placed = pDeposit.get();
    addStructure(std::move(pDeposit));
    if (placed->getExternalResourceQty() == 0) {
        // Nothing to collect: it goes as an emptied deposit goes, without dying, since nothing was taken.
        removeStructure();
        return nullptr;
    }
    return placed;
}

void Slot::addRandomNaturalStructure(Constants::GROUND_TYPE pGround)
{
    bgNaturalStructureType = Background::NONE;
    const int drawn = engine::Random::range(0, PER_MILLE);
    const auto ground = static_cast<std::size_t>(pGround);
    int total = 0;
    for (const DrawnKind& kind : DRAW_ORDER) {
        const auto row = depositRow(kind.name);
        // A ground outside the row's table counts as a chance of 0 instead of reading past its
        // end.
        total += ground < row.percentagePerGroundType.size() ? row.percentagePerGroundType[ground] : 0;
        // With chances of 100 and 50, a draw of 120 passes the first kind and falls to the second,
        // whose total is 150. A draw at or above the final total leaves the slot empty.
        if (drawn >= total) {
            continue;
        }
        const bool atmosphere = parentPlanet && parentPlanet->hasAtmosphere();
        // The draw ends here instead of moving on to the next kind, so a missing atmosphere does
        // not raise the odds of the others.
        if (kind.needsAtmosphere && !atmosphere) {
            return;
        }
        addNaturalStructure(kind.name, true);
        if (kind.name == Name::NAT_WATER && parentPlanet) {
            parentPlanet->setNbClouds(parentPlanet->NbClouds() + 1);
        }
        return;
    }
}

void Slot::addCapsule()
{
    addNaturalStructure(Name::NAT_CAPSULE, true);
}

void Slot::removeStructure(bool pWithAnimation)
{
    // The view plays the structure's removal and prices its refund after the slot has let go of it.
    const Structure::Operation keepUntilTheViewIsDone;
    // A docked ship's cargo was taken from the stock: it goes back there rather than with the ship.
    if (auto* ship = dynamic_cast<StarshipStructure*>(structure.get()); ship && GameInfo::Instance()) {
        GameInfo::Instance()->allResources.addResources(ship->ListOfResources(), false);
        // Cleared once the stock has it back, so the same resources are not held in both places.
        // Without a game the cargo stays aboard.
        ship->setCargo({});
    }
    Structure::release(letGoOfStructure(pWithAnimation));
}

// Passes the structure to the caller without releasing it, and leaves a ship's cargo aboard,
// unlike removeStructure. The back link is cut so that it does not point to the slot it left. An
// empty slot gives null.
std::unique_ptr<Structure> Slot::handOverStructure()
{
    std::unique_ptr<Structure> taken = letGoOfStructure(false);
    if (taken) {
        taken->parentSlot = nullptr;
    }
    return taken;
}

std::unique_ptr<Structure> Slot::letGoOfStructure(bool pWithAnimation)
{
    GameManager* controller = GameManager::Instance;
    // Must come before the move below, while the slot still holds the structure.
    if (controller && structure) {
        controller->RemoveStructureForProduction(*structure);
    }
    // Walks a copy, so the loop stays valid should a civ leave listOfAffectedCiv while it is being
    // detached.
    const std::vector<Civ*> civs = listOfAffectedCiv;
    for (Civ* civ : civs) {
        civ->desaffectFromStructure();
    }
    // The slot is emptied before the planet and the scene are told, so both find it without the
    // structure.
    std::unique_ptr<Structure> taken = std::move(structure);
    structureName = Name::NONE;
    if (parentPlanet) {
        parentPlanet->UpdateMainResources();
    }
    if (PlanetScenePort* scene = Structure::sceneShowing(this)) {
        scene->removeStructure(indexInPlanet, pWithAnimation);
    }
    return taken;
}

void Slot::DestroySlot()
{
    ground_type = Constants::GROUND_TYPE::VOLCANIC;
    if (hasStructure() && structure->isNatural()) {
        removeStructure(false);
    } else if (hasArtificialStructure()) {
        // The price is copied before the removal, because buildingRow finds its row through the
        // structure's name and level.
        const auto* row = buildingRow();
        const std::vector<Resource> price = row ? row->listOfResourcesPrices : std::vector<Resource>{};
        removeStructure(false);
        auto ruin = NaturalStructure::create(*this, depositRow(Name::NAT_RUIN));
        // Each price entry leaves a separately drawn part of itself in the ruin. placeDeposit then
        // drops the ruin if its external quantity is 0.
        for (const Resource& paid : price) {
            ruin->listOfExternalResources.emplace_back(paid.PrimaryType(), engine::Random::range(0, paid.Quantity()));
        }
        placeDeposit(std::move(ruin));
    }
    // Comes last, and for an empty slot too, so the deaths are drawn with the ground already
    // volcanic and the old structure gone.
    checkCivInDanger(tunableConstants().PLANET_DEFAULT_TIME_PERIOD);
}

void Slot::Terraform(Constants::GROUND_TYPE pGround)
{
    ground_type = pGround;
    if (pGround != Constants::GROUND_TYPE::ROCK) {
        // Drawn before the other two conditions are tested, so a random number is used up even
        // when no forest can grow.
        const bool forest = engine::Random::range(0, 3) == 0;
        // A building already standing here keeps its place.
        if (forest && !Constants::FORGE_UPDATE && !hasStructure()) {
            addNaturalStructure(Name::NAT_FOREST, false);
        }
    }
    if (PlanetScenePort* scene = Structure::sceneShowing(this)) {
        scene->UpdateSlotDisplay(indexInPlanet);
    }
    // The ground decides the planet's regeneration under the planetary-forge rules.
    if (parentPlanet) {
        parentPlanet->UpdateMainResources();
    }
}

void Slot::DiscoverSlot()
{
    // With no planet or no slot list there are no neighbours to reveal. This also keeps size above
    // 0 for the remainders below.
    if (!parentPlanet || parentPlanet->slots.empty()) {
        isVisibleByPlayer = true;
        return;
    }
    Planet& planet = *parentPlanet;
    // Counted before any flag changes, so that the comparison at the end can tell whether this
    // call revealed something.
    const int before = planet.getNumberOfSlotsDiscover();
    isVisibleByPlayer = true;
    GameInfo* game = GameInfo::Instance();
    const int width = game ? game->getNbslotReveal() : 0;
    const int size = static_cast<int>(planet.slots.size());
    // The slots form a circle, so steps beyond size would only revisit them. With 8 slots, index 0
    // and a width of 2, this reveals 7 and 1, then 6 and 2.
    for (int step = 1; step <= std::min(width, size); ++step) {
        // A remainder keeps the sign of its dividend in C++: (0 - 1) % 8 is -1, and adding 8
        // before the second remainder gives 7.
        planet.slots[static_cast<std::size_t>(((indexInPlanet - step) % size + size) % size)]->isVisibleByPlayer = true;
        planet.slots[static_cast<std::size_t>((indexInPlanet + step) % size)]->isVisibleByPlayer = true;
    }
    const int after = planet.getNumberOfSlotsDiscover();
    // Holds only for the call that completes the planet; discovering a slot again leaves before
    // equal to after.
    if (before < after && after == planet.size && game) {
        game->DiscoverTheEntirePlanet();
    }
}

int Slot::getNumberOfResources(Constants::RESOURCE_STATES pState) const
{
    int sum = 0;
    for (const Resource& entry : listOfMinableRessources) {
        if (entry.State() == pState) {
            // Clamped at each addition, so the sum stops at the maximum quantity instead of
            // overflowing.
            sum = Resource::clampQuantity(std::int64_t{sum} + entry.Quantity());
        }
    }
    return sum;
}

std::array<int, 2> Slot::getSolidLiquidRepartition() const
{
    return {getNumberOfResources(Constants::RESOURCE_STATES::SOLID),
            getNumberOfResources(Constants::RESOURCE_STATES::LIQUID)};
}

void Slot::removeResource(int pIndex, int pValue)
{
    if (pIndex < 0 || pIndex >= static_cast<int>(listOfMinableRessources.size())) {
        engine::Log::error("Slot " + std::to_string(indexInPlanet) + " has no ground resource at " +
                           std::to_string(pIndex));
        return;
    }
    Resource& entry = listOfMinableRessources[static_cast<std::size_t>(pIndex)];
    // Taking 8 from 5 leaves 0; the 64-bit difference cannot wrap before it is clamped.
    entry.setQuantity(Resource::clampQuantity(std::int64_t{entry.Quantity()} - pValue));
}

void Slot::addACiv(Civ& pCiv)
{
    // Adding a civ twice changes nothing. Only the slot's side of the link is made here; the civ's
    // own parent slot is not set.
    if (std::find(listOfAffectedCiv.begin(), listOfAffectedCiv.end(), &pCiv) == listOfAffectedCiv.end()) {
        listOfAffectedCiv.push_back(&pCiv);
    }
}

void Slot::removeACiv(Civ& pCiv)
{
    // A civ that already names another slot as its parent keeps it, and is only dropped from this
    // list.
    if (pCiv.ParentSlot() == this) {
        pCiv.desaffect();
    }
    std::erase(listOfAffectedCiv, &pCiv);
}

void Slot::AffectTasksToCiv(const Structure& pStructure)
{
    const std::vector<Civ*> civs = listOfAffectedCiv;
    for (Civ* civ : civs) {
        civ->AffectTask(pStructure);
    }
}

void Slot::affectTasksToCiv(Constants::CIV_TASK pTask)
{
    for (Civ* civ : listOfAffectedCiv) {
        // A civ already on the task is spared both the setter and the display update.
        if (civ->Task() == pTask) {
            continue;
        }
        civ->setTask(pTask);
        if (PlanetScenePort* scene = Structure::sceneShowing(this)) {
            scene->UpdateTaskDisplay(*civ);
        }
    }
}

void Slot::checkCivInDanger(int pBase)
{
    // The dying are chosen before anyone is killed, so each civ is drawn once and KillACiv cannot
    // disturb the walk over the list.
    std::vector<Civ*> dying;
    std::ranges::copy_if(listOfAffectedCiv, std::back_inserter(dying),
                         [pBase](const Civ* pCiv) { return Planet::drawsDeath(*pCiv, pBase); });
    for (Civ* civ : dying) {
        if (parentPlanet) {
            parentPlanet->KillACiv(*civ);
        }
    }
}

void Slot::killAllCiv()
{
    // Copied for the same reason: a kill may shorten listOfAffectedCiv during the loop.
    const std::vector<Civ*> civs = listOfAffectedCiv;
    for (Civ* civ : civs) {
        if (parentPlanet) {
            parentPlanet->KillACiv(*civ);
        }
    }
}

bool Slot::IsInDanger() const
{
    // The order matters: a dangerous structure outweighs safeOnVolcano, which in turn outweighs
    // the ground. A natural structure has no building row, so when it is not dangerous itself the
    // ground decides.
    if (hasStructure() && structure->IsDangerous()) {
        return true;
    }
    if (const auto* row = buildingRow(); row && row->safeOnVolcano) {
        return false;
    }
    return ground_type == Constants::GROUND_TYPE::VOLCANIC;
}
