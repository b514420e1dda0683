#pragma once
// One building place on the rim of a planet: its ground and the resources left in it, at most one structure (a
// natural deposit or a building), the civs seated on it, and the fog of war over it.

#include "data/Constants.h"
#include "data/StructureSO.h"
#include "model/Civ.h"
#include "model/Resource.h"
#include "model/Structure.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NaturalStructure;
class Planet;

class Slot {
public:
    // An empty slot, for the save reader.
    Slot() = default;
    // An empty slot of a planet's ring, no deposit drawn.
    Slot(Planet* pPlanet, std::int16_t pIndex) : indexInPlanet(pIndex), parentPlanet(pPlanet) {}
    ~Slot();
    // A slot of a generated planet: its ground, and a deposit drawn for it. The planet's atmosphere must be set.
    Slot(Planet* pPlanet, std::int16_t pIndex, Constants::GROUND_TYPE pGround);

    // The structure.
    bool hasStructure() const { return structureName != Constants::STRUCTURE_NAMES::NONE && structure; }
    // A building of the player stands here (starships and sign boards included): anything but a deposit.
    bool hasArtificialStructure() const;
    // The row of the building standing here, from the structure lookups: its price and whether it is safe on
    // volcanic ground, read in place. Null for a deposit, an empty slot or a building the table lacks.
    const StructureSO::ArtificialStructureStruct* buildingRow() const;
    // A mountain stands here.
    bool isABlocker() const;
    // Puts the structure on the slot, which then owns it, and lets the schedule know; a structure already
    // there is released as removeStructure releases it.
    void addStructure(std::unique_ptr<Structure> pStructure);
    // Makes the deposit of that name (a forest for a name with no kind of its own) and puts it here; with
    // pUpdateBackground a forest, a mountain or food also set the decoration behind the slot. A deposit drawn
    // empty leaves again at once: null then.
    NaturalStructure* addNaturalStructure(Constants::STRUCTURE_NAMES pName, bool pUpdateBackground);
    // The deposit a new slot of that ground draws, in 1000ths per kind; the living kinds need an atmosphere.
    void addRandomNaturalStructure(Constants::GROUND_TYPE pGround);
    void addCapsule();
    // Empties the slot: out of the schedule, its civs freed, the slot cleared at once. The structure is freed
    // when its own running operation, if any, has returned (Structure::release). With pWithAnimation (selling
    // and demolishing) the view also pays back the structure's price.
    void removeStructure(bool pWithAnimation = false);
    // Empties the slot as removeStructure does, without animation, and gives its structure to the caller instead
    // of freeing it (a ship lifting off goes into the controller's hold); it then stands on no slot.
    std::unique_ptr<Structure> handOverStructure();

    // What happens to the ground.
    // Ruins after an attack: volcanic ground, a ruin holding part of the building's price, its civs in danger.
    void DestroySlot();
    // A new ground; any but ROCK may grow a forest, one time in three, without the planetary-forge rules.
    void Terraform(Constants::GROUND_TYPE pGround);
    // Reveals this slot and the reveal width on either side, around the ring; completing the planet earns
    // its reward once.
    void DiscoverSlot();

    // The resources in the ground.
    bool isMinableResourcesEmpty() const { return listOfMinableRessources.empty(); }
    // The summed quantities of the ground resources in that state.
    int getNumberOfResources(Constants::RESOURCE_STATES pState) const;
    // [solid, liquid].
    std::array<int, 2> getSolidLiquidRepartition() const;
    // Through the quantity's clamp; an index outside the list is logged.
    void removeResource(int pIndex, int pValue);

    // The civs seated here.
    // Appends the civ unless it is already there (Civ::affect calls it).
    void addACiv(Civ& pCiv);
    void removeACiv(Civ& pCiv);
    // Each civ takes the structure's task, in list order.
    void AffectTasksToCiv(const Structure& pStructure);
    // Each civ whose task differs shows that one (through the Task rule), refreshed on screen.
    void affectTasksToCiv(Constants::CIV_TASK pTask);
    // The death rule of civs in danger with that base, applied to the civs seated here: those that die are
    // listed first, then killed.
    void checkCivInDanger(int pBase);
    void killAllCiv();
    // A dangerous structure, or volcanic ground under anything but a building safe on it.
    bool IsInDanger() const;

    std::unique_ptr<Structure> structure;
    bool isVisibleByPlayer = false;
    // Drawn on the planet's first visit, mined by the structures that dig.
    std::vector<Resource> listOfMinableRessources;
    Constants::GROUND_TYPE ground_type = Constants::GROUND_TYPE::FERTILE;
    std::int16_t indexInPlanet = 0;
    bool wasScaned = false;
    // In the order they came; the planet owns them.
    std::vector<Civ*> listOfAffectedCiv;
    Constants::SLOT_NATURAL_STRUCTURE_TYPE bgNaturalStructureType = Constants::SLOT_NATURAL_STRUCTURE_TYPE::NONE;
    Planet* parentPlanet = nullptr;
    Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
    // The civs the save reader found seated here, until the planet's reader takes them into its own.
    std::vector<std::unique_ptr<Civ>> civsRead;

private:
    // Out of the schedule, its civs freed, the slot cleared and its view told; the structure goes to the caller.
    std::unique_ptr<Structure> letGoOfStructure(bool pWithAnimation);
    // Puts a made deposit here, and takes it away again when it came out empty.
    NaturalStructure* placeDeposit(std::unique_ptr<NaturalStructure> pDeposit);
};
