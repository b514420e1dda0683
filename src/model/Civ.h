#pragma once
// One settler of one species: free on its planet, seated on a slot, building or working the slot's structure
// with a task. Its numbers (food, ascension, survival, critical chance, preferred ground and resources) come from
// the species table.

#include "data/AnimalsSO.h"
#include "data/Constants.h"
#include "model/Resource.h"

#include <optional>
#include <vector>

class Slot;
class Structure;

class Civ {
public:
    // For the save reader: the species is read afterwards.
    Civ() = default;
    // With a game controller present, the species' production-time modifier is read at once.
    explicit Civ(Constants::CIV_TYPES pCivType);
    // Slots and structures refer to a civ by its address.
    Civ(const Civ&) = delete;
    Civ& operator=(const Civ&) = delete;

    // Seats the civ on the slot. On a built structure it is counted as a worker while there is room and takes
    // the structure's task; on a building site it builds, uncounted, and the site is scheduled for its hits; on
    // an empty slot it sits without work.
    void affect(Slot& pSlot);
    // Takes the civ off its slot and back to the planet's free civs; nothing for a free civ.
    void desaffect();
    // The same without leaving the slot's list first: the slot uses it on its civs when its structure goes.
    void desaffectFromStructure();
    // The task the structure gives, by its name (a farm's by its current recipe).
    void AffectTask(const Structure& pStructure);
    // The task of a structure of that name; a farm's follows its culture recipe (none: the first culture).
    static Constants::CIV_TASK getTaskFor(Constants::STRUCTURE_NAMES pName,
                                          std::optional<Constants::RECIPE_NAMES> pFarmRecipe);

    Constants::CIV_TASK Task() const { return task; }
    // Stores NONE instead unless the civ's slot holds an active structure.
    void setTask(Constants::CIV_TASK pTask);
    // For the save reader and the relink after it: the task as written, whatever slot the civ is on (yet).
    void setTaskAsSaved(Constants::CIV_TASK pTask) { task = pTask; }
    Constants::CIV_TYPES CivType() const { return civType; }
    Constants::CIV_TYPES getCivType() const { return civType; }
    void setCivType(Constants::CIV_TYPES pCivType) { civType = pCivType; }
    Slot* ParentSlot() const { return parentSlot; }
    void setParentSlot(Slot* pSlot) { parentSlot = pSlot; }
    Structure* WorkStructure() const { return workStructure; }
    void setWorkStructure(Structure* pStructure) { workStructure = pStructure; }
    bool isWorking() const { return workStructure != nullptr; }

    // The stored species modifier, and its refresh from the species table.
    float ProdTimeModifier() const { return prodTimeModifier; }
    void setProdTimeModifier(float pValue) { prodTimeModifier = pValue; }
    void CalculateProdTimeModifier();
    // What the civ takes off its structure's period: 0 off a slot or off its species' preferred ground, else
    // the stored modifier with the research bonus.
    float getProdTimeModifier() const;

    // The species row, read in place (valid until the table's next import); a species outside the table is
    // logged and reads as an empty row.
    const AnimalsSO::AnimalStruct& getAnimalStuct() const;
    int getFoodEaten() const;
    int getAscentionSpeed() const;
    // The species' survival base with the research bonus.
    int getSurvivalBase() const;
    // Percent chance that a production of its preferred resource is critical.
    float getPercentCritical() const;
    const std::vector<Resource>& getPrefResource() const;
    bool isOnPrefGround(Constants::GROUND_TYPE pGround) const;

    // The chance that a civ whose survival is pSurvival percent a day lives through pBase seconds of a day:
    // (pSurvival / 100) to the power pBase / day length.
    static float getSurvivalStat(int pSurvival, int pBase);

private:
    // The civ's structure while it still stands on the civ's slot; null otherwise.
    Structure* standingWorkStructure() const;

    Structure* workStructure = nullptr;
    Slot* parentSlot = nullptr;
    Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
    Constants::CIV_TASK task = Constants::CIV_TASK::NONE;
    float prodTimeModifier = 0;
};
