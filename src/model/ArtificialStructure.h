#pragma once
// A building of the player, made from one row of the structure table for its name and level: it digs its slot's
// deposits and runs its recipe at each production, gives the planet its energy, pollution, shield and housing, is
// built by its civs, raised level by level, and switched off when energy runs short.

#include "data/StructureSO.h"
#include "model/Recipe.h"
#include "model/Structure.h"

#include <optional>
#include <vector>

class AllResources;

class ArtificialStructure : public Structure {
public:
    // For the save reader: active until the planet's energy check decides.
    ArtificialStructure() = default;
    // Not built, not active, at the row's level with its first recipe selected. Neither placed on the slot nor
    // paid nor started: the slot view does that.
    ArtificialStructure(const StructureSO::ArtificialStructureStruct& pDefaultStructureData, Slot* pSlot);

    // Row, recipes and selected recipe fetched again after the save reader filled the name, the level and the
    // recipe index. An index the recipes no longer have falls back to the first recipe.
    void InitFromSave() override;

    // The row's numbers.
    Constants::STRUCTURE_NAMES getName() const override { return defaultStructureData.structureName; }
    Constants::STRUCTURE_TYPES getStructureType() const override { return defaultStructureData.type; }
    int getUnlockLevel() const { return defaultStructureData.unlock; }
    // The deposits it digs; NONE for a building that does not dig.
    Constants::RESOURCE_STATES resourceTypeCompatible() const { return defaultStructureData.digResourcesType; }
    int getHumanCapacity() const override { return defaultStructureData.humanCapacity; }
    int getPolutionProduce() const override { return defaultStructureData.pollution; }
    int getAttackCapacity() const override { return defaultStructureData.attack; }
    int getRegen() const override { return defaultStructureData.regen; }
    float getAscentionBonus() const override { return defaultStructureData.ascentionBonus; }
    int getShield() const override { return defaultStructureData.shield; }
    int getNbWorkerMax() const override { return defaultStructureData.workerMax; }
    int getEnergieCost() const override { return defaultStructureData.energieNeeded; }
    const std::vector<Resource>& getPrice() const { return defaultStructureData.listOfResourcesPrices; }
    int getScoreValue() const override { return defaultStructureData.scoreValue; }
    bool isAtmosphereMandatory() const { return defaultStructureData.atmosphereMandatory; }
    bool isSafeOnVolcano() const { return defaultStructureData.safeOnVolcano; }
    // EXPLOSIVE units paid to demolish it.
    int getDestructionPrice() const override { return defaultStructureData.destructionPrice; }
    const StructureSO::ArtificialStructureStruct& DefaultStructureData() const { return defaultStructureData; }

    int getLevel() const override { return level; }
    bool IsActive() const override { return isActive; }
    // Workers times the row's output.
    int getQuantityForProduction() const override;
    // The row's energy plus the bonus of solar, wind and heat plants; 0 while switched off or off a planet.
    int getEnergieProduce() const override;
    bool canCollectResource(const Resource& pResource) const override;
    void UpdateProductionTime() override;
    // Digging, then the recipe; nothing while under construction, idle civs while switched off.
    void ProductionUpdate(std::vector<Resource>& pListOfResources, AllResources& pAllResources, int pQuantity) override;
    void Activate(bool pValue) override;

    // Back to construction at the next level with the given row (already paid for); one level's construction
    // time, whatever the level.
    void upgrade(const StructureSO::ArtificialStructureStruct& pDefaultStructureData);
    // The construction count-down ended: built, switched on, the slot revealed, the civs seated as workers.
    void construct();

    // Recipes.
    // An index outside the recipes is logged and changes nothing.
    void selectRecipe(int pIndex);
    // Null for an index outside the recipes.
    const Recipe* getRecipe(int pIndex) const;
    const std::vector<Recipe>& ListOfRecipe() const { return listOfRecipe; }
    // Null for a building without recipe.
    const Recipe* CurrentRecipe() const { return currentRecipe ? &*currentRecipe : nullptr; }
    int CurrentRecipeIndex() const { return currentRecipeIndex; }
    // For the save reader; InitFromSave selects the recipe it names.
    void setCurrentRecipeIndex(int pIndex) { currentRecipeIndex = pIndex; }
    bool haveARecipe() const { return !listOfRecipe.empty(); }
    bool haveMoreThanOneRecipe() const { return listOfRecipe.size() >= 2; }
    // The first recipe flagged as the fallback, or null.
    const Recipe* getDefaultRecipe() const;
    bool canDigResource() const { return defaultStructureData.digResourcesType != Constants::RESOURCE_STATES::NONE; }
    // The recipe step of a production: the current recipe, or the default one when the stock cannot pay it.
    // Nothing for a quantity below 1. Into pMade, emptied first.
    void TransformResources(int pQuantity, AllResources& pStock, std::vector<Resource>& pMade);

    // What the save reader fills before InitFromSave.
    void setLevel(int pLevel) { level = pLevel; }
    Constants::STRUCTURE_NAMES StructureName() const { return structureName; }
    void setStructureName(Constants::STRUCTURE_NAMES pName) { structureName = pName; }

private:
    // Every civ of the slot takes the building's task again.
    void retaskCivs();
    // Every civ of the slot shows the task, as it does when nothing can be made.
    void setCivsTask(Constants::CIV_TASK pTask);
    void digInto(std::vector<Resource>& pListOfResources, AllResources& pAllResources, int pQuantity);
    // The structure view shows that recipe, or none; only while the planet is on screen.
    void showRecipe(const Recipe* pRecipe) const;

    bool isActive = true;
    StructureSO::ArtificialStructureStruct defaultStructureData;
    std::vector<Recipe> listOfRecipe;
    std::optional<Recipe> currentRecipe;
    int level = 1;
    int currentRecipeIndex = 0;
    Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
    // The storage of a production's recipe outputs, reused.
    std::vector<Resource> madeScratch;
};
