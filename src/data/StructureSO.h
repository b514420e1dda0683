#pragma once
// The artificial-structure table (worksheet "artificialStructures"): one row per building name and level, with its
// numbers, its price alone and its price up to that level, and the score those prices are worth.

#include "data/PGScriptableObject.h"
#include "model/Resource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ResourceSO;

class StructureSO : public PGScriptableObject {
public:
    struct ArtificialStructureStruct {
        Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::HOUSE;
        int level = 0;
        // The ascension level at which this row becomes available.
        int unlock = 0;
        Constants::STRUCTURE_TYPES type = Constants::STRUCTURE_TYPES::HABITATION;
        // Which deposits of its slot it digs; NONE for a building that does not dig.
        Constants::RESOURCE_STATES digResourcesType = Constants::RESOURCE_STATES::NONE;
        int quantityProduct = 0;
        int humanCapacity = 0;
        int energieProduct = 0;
        int pollution = 0;
        // In clock ticks: the sheet gives seconds of game time.
        int prodTime = 0;
        int attack = 0;
        int regen = 0;
        float ascentionBonus = 0;
        int shield = 0;
        int workerMax = 0;
        int energieNeeded = 0;
        // Absent, not empty, when the sheet has no such column: nothing is forbidden then.
        std::optional<std::vector<Constants::GROUND_TYPE>> listOfforbiddenGroundType;
        // Everything paid to have this level: the earlier levels' prices and this one's.
        std::vector<Resource> listOfResourcesPrices;
        // This level's own price, paid by an upgrade.
        std::vector<Resource> listOfResourcesUpgradePrices;
        int scoreValue = 0;
        bool atmosphereMandatory = false;
        bool safeOnVolcano = false;
        // EXPLOSIVE units paid to demolish it.
        int destructionPrice = 0;
    };

    std::vector<ArtificialStructureStruct> listOfStuctures;

    static constexpr std::string_view WORKSHEET = "artificialStructures";

    // The resource table the score values are read from; without one every score is 0.
    explicit StructureSO(const ResourceSO* pResourceTable = nullptr) : mResourceTable(pResourceTable) {}

    // Rows of one structure must follow each other, lowest level first: the prices accumulate in row order. A
    // price cell that is not a whole number is logged and left out, and the row stays. A name and level given
    // twice, or a cell outside the grammar, refuses the whole import: the table stays as it was, so the lookups
    // built from it are never half made.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: names and categories that exist, levels 1, 2, 3 ... in order, a worker, a
    // production time for what produces, and a price for every level. Returns how many doubts were reported.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The first row of that name, else row 0; an empty table logs and gives an empty row.
    ArtificialStructureStruct getArtificialStructureStruct(Constants::STRUCTURE_NAMES pName) const;
    // Every row whose unlock is exactly that ascension level, in table order.
    std::vector<ArtificialStructureStruct> getListOfStructureUnlockedForLevel(int pLevel) const;
    // The sum of each resource's score value times its quantity / 10, truncated resource by resource.
    int getScoreValue(const std::vector<Resource>& pResources) const;
    // Works the score values of every row out again, after the resource table changed.
    void updateScoreValues();

    // "HOUSE_1": the key of a row in the lookups, and the text key of its title.
    static std::string keyOf(Constants::STRUCTURE_NAMES pName, int pLevel);
    // "DESC_HOUSE_1": every level shows the description of the first.
    static std::string descriptionKey(Constants::STRUCTURE_NAMES pName);

    // Adds the source's quantity into the entry of its type (through the clamping setter), or appends a copy.
    static void AddResourceToTarget(const Resource& pResource, std::vector<Resource>& pTarget);
    // "SOLID", "LIQUID" and "ALL" exactly; anything else, and an absent column, is NONE.
    static Constants::RESOURCE_STATES getResourceState(std::string_view pKey, const Row& pRow);

private:
    int scoreOf(const ArtificialStructureStruct& pRow) const;

    const ResourceSO* mResourceTable = nullptr;
};
