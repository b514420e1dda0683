#pragma once
// The cells of the resource bar in the order the player gave them, kept in the profile: each resource type is shown
// in the cell that PlayerInfo::resourceTypeDisplayedIndex gives it, and a drag from one cell to another swaps them.

#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

class ResourceCell;

namespace engine {
class Transform;
}

class ResourceCellManager : public engine::Component {
public:
    ResourceCell* currentResourceCell = nullptr;
    ResourceCell* targetResourceCell = nullptr;
    // Follows the finger while a drag lasts, shown only then.
    ResourceCell* dragResourceCell = nullptr;
    // Cell 0, the model of the others.
    ResourceCell* firstResourceCell = nullptr;
    std::vector<ResourceCell*> resourceTypeCells;
    bool duringDrag = false;
    int size = 0;

    // The cells under pGrid (the first one, then copies of it, each first showing 0 of its own type) and the drag
    // cell under pDragParent, drawn over them.
    void createCells(engine::Transform& pGrid, engine::Transform& pDragParent);

    void displayResources(const std::vector<Resource>& pResources);
    void displayResource(const Resource& pResource);
    // The cell that shows the type now, or null.
    ResourceCell* cellOf(Constants::RESOURCE_TYPES pType);

    void DragCurrentCell(ResourceCell& pCell, engine::Vec2 pScreen);
    void SetCurrentCell(ResourceCell& pCell);
    void SetTargetCell(ResourceCell& pCell);
    // The finger left the target: a release away from every cell swaps nothing.
    void LeaveTargetCell(ResourceCell& pCell);
    void PointerUp();
    void switchResources();
    // The profile's order read back from the cells.
    void updateIndex();

private:
    static void deselect(ResourceCell& pCell);
    static void select(ResourceCell& pCell);
};
