#pragma once
// A deposit of a planet's nature standing on a slot (forest, water, mountain, animals, volcano, ruins, capsule
// ...): what its civs can still collect, its visual level from what is left, its daily regrowth, and its removal
// from the slot once it is empty. What a kind holds and gives its planet is read from a table of kinds; the kinds
// with rules of their own (forest, mountain, animals, capsule) derive from it.

#include "data/NaturalStructureSO.h"
#include "model/Resource.h"
#include "model/Structure.h"

#include <memory>
#include <vector>

class NaturalStructure : public Structure {
public:
    // For the save reader, which fills the saved fields and then calls InitFromSave: level 1, to be drawn.
    explicit NaturalStructure(Constants::STRUCTURE_NAMES pName = Constants::STRUCTURE_NAMES::NAT_FOREST);

    // A new deposit of the row's kind on the slot, filled and with its level, not yet placed: the slot places it
    // (Slot::addNaturalStructure). A name with no kind of its own makes a forest from that row. A capsule's
    // species is drawn from the game record.
    static std::unique_ptr<NaturalStructure> create(Slot& pSlot,
                                                    const NaturalStructureSO::NaturalStructureStruct& pRow);
    // The empty deposit of that name the save reader fills, of the kind the name selects.
    static std::unique_ptr<NaturalStructure> createForSave(Constants::STRUCTURE_NAMES pName);

    // The row is fetched again after loading; the row's regrowth flag wins over the saved one.
    void InitFromSave() override;
    Constants::STRUCTURE_NAMES getName() const override { return structureName; }
    Constants::STRUCTURE_TYPES getStructureType() const override { return Constants::STRUCTURE_TYPES::NATURE; }
    // Each counted worker takes one unit of a drawn entry; an emptied deposit leaves its slot at once.
    void ProductionUpdate(std::vector<Resource>& pListOfResources, AllResources& pAllResources, int pQuantity) override;
    int getEnergieProduce() const override;
    int getPolutionReduce() const override;
    int getPolutionProduce() const override;
    // EXPLOSIVE units the player pays to clear it.
    int getDestructionPrice() const override { return defaultStructureData.destructionPrice; }
    int getNbWorkerMax() const override { return defaultStructureData.workerMax; }
    bool canCollectResource(const Resource& /*pResource*/) const override { return true; }
    int getLevel() const override { return level; }
    void UpdateProductionTime() override;
    // Never under construction.
    bool IsConstruct() const override { return true; }
    bool IsDangerous() const override;
    bool isNatural() const final { return true; }

    // The kinds' own operations.
    // Fills the deposit; the kinds of the table from their resource types, a mountain by its ground.
    virtual void addResources();
    // What an emptied deposit does as it goes; the base hides the slot's gauge on screen.
    virtual void Die();
    virtual bool canCollectResource() const { return true; }

    // The level from the first entry's quantity; an empty deposit dies and leaves its slot, a first entry at 0
    // leaves it without dying.
    void checkLevel();
    // The level the thresholds give a quantity: 1 without thresholds, n + 1 above the last of n.
    static int levelFor(const std::vector<int>& pThresholds, int pQuantity);
    // Regrows the first entry by pValue up to the row's maximum; false when there was nothing to do.
    bool regenFirstResource(int pValue);
    // Half of each entry, rounded down, as the information panel shows what clearing it gives.
    std::vector<Resource> getResourcesWhenDestroyed() const;
    // The first entry's quantity (0 when empty) and the row's maximum, for the slot's gauge.
    int getExternalResourceQty() const;
    int getExternalResourceMax() const { return defaultStructureData.qteMax; }
    const NaturalStructureSO::NaturalStructureStruct& DefaultStructureData() const { return defaultStructureData; }

    // What the civs can collect: usually one entry, two for some mountains. Only the first sets the level.
    std::vector<Resource> listOfExternalResources;
    // The view must redraw the level; it clears the flag once it has.
    bool mustUpdateDisplay = true;
    bool canRegen = false;
    Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NAT_FOREST;
    int level = 1;
    // Ascending quantity thresholds of the levels.
    std::vector<int> arrayOfLevel;

protected:
    // A drawn starting quantity of the row.
    int drawQuantity() const;
    // The level from the deposit as it was drawn; placing the deposit removes it when it came out empty.
    void computeLevel();

    NaturalStructureSO::NaturalStructureStruct defaultStructureData;

private:
    // A new deposit of that row: the kind's empty shape, then filled once its own addResources can run.
    void fill(Slot& pSlot, const NaturalStructureSO::NaturalStructureStruct& pRow);
};
