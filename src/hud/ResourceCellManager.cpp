/*
 * Places each resource in its cell and runs the drag that swaps two cells. A changed resource goes
 * through displayResource, which looks its cell up in the profile's order. During a drag the cells
 * report here: DragCurrentCell picks up the source, SetTargetCell and LeaveTargetCell follow the
 * finger, and PointerUp ends in switchResources, which swaps the contents, clears the drag state
 * and has updateIndex write the new order to the profile. The cells themselves keep their places;
 * only what they show changes.
 */
#include "hud/ResourceCellManager.h"

#include "data/PrefabSO.h"
#include "hud/ResourceCell.h"
#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>

namespace {

// An order the bar cannot show (a cell twice, a type in no cell) is the built-in one again.
std::array<int, PlayerInfo::RESOURCE_BAR_LENGTH>& checkedOrder()
{
    PlayerInfo& profile = PlayerInfo::Instance();
    if (!PlayerInfo::isValidResourceBarOrder(profile.resourceTypeDisplayedIndex)) {
        engine::Log::warning("The order of the resource bar shows no cell for some type; the built-in order is used");
        profile.initResourceTypeDisplayedIndex();
    }
    // Returned by reference, so that displayResource can write a missing place straight into the
    // profile.
    return profile.resourceTypeDisplayedIndex;
}

}  // namespace

void ResourceCellManager::createCells(engine::Transform& pGrid, engine::Transform& pDragParent)
{
    size = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
    resourceTypeCells.clear();
    firstResourceCell = &ResourceCell::create(pGrid, this, "Cell 0");
    resourceTypeCells.push_back(firstResourceCell);
    for (int i = 1; i < size; ++i) {
        resourceTypeCells.push_back(&ResourceCell::create(pGrid, this, ("Cell " + std::to_string(i)).c_str()));
    }
    // Cell i starts with type i at quantity 0, whatever the profile's order says; displayResource
    // later fills the cells by that order.
    for (int i = 0; i < size; ++i) {
        resourceTypeCells[static_cast<std::size_t>(i)]->Display(Resource(static_cast<Constants::RESOURCE_TYPES>(i), 0));
    }
    // Having no manager, this cell ignores pointer events; its background takes no raycast either,
    // so the cells under the finger still receive theirs.
    dragResourceCell = &ResourceCell::create(pDragParent, nullptr, "Drag cell");
    dragResourceCell->bgImage->setSprite(engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::dragCell)});
    dragResourceCell->bgImage->setRaycastTarget(false);
    // Lit by nothing: it keeps the colour of its picture.
    dragResourceCell->bgImage->setColor(engine::Color::white());
    dragResourceCell->setEnabled(false);
    dragResourceCell->gameObject().setActive(false);
}

void ResourceCellManager::displayResources(const std::vector<Resource>& pResources)
{
    for (const Resource& resource : pResources) {
        displayResource(resource);
    }
}

void ResourceCellManager::displayResource(const Resource& pResource)
{
    auto& order = checkedOrder();
    const int type = static_cast<int>(pResource.PrimaryType());
    if (resourceTypeCells.empty() || type < 0 || type >= static_cast<int>(order.size())) {
        return;
    }
    int& cell = order[static_cast<std::size_t>(type)];
    // A type with no place yet takes the cell of its own number: type 4 goes to cell 4, and the
    // profile keeps that.
    if (cell == -1) {
        cell = type;
    }
    if (cell < static_cast<int>(resourceTypeCells.size())) {
        resourceTypeCells[static_cast<std::size_t>(cell)]->Display(pResource);
    }
}

ResourceCell* ResourceCellManager::cellOf(Constants::RESOURCE_TYPES pType)
{
    for (ResourceCell* cell : resourceTypeCells) {
        if (cell->hasResource && cell->resource.PrimaryType() == pType) {
            return cell;
        }
    }
    return nullptr;
}

void ResourceCellManager::DragCurrentCell(ResourceCell& pCell, engine::Vec2 pScreen)
{
    if (!dragResourceCell) {
        return;
    }
    // This runs at each drag event, but the source is picked up only while the drag cell holds
    // nothing or another type.
    if (!dragResourceCell->hasResource || dragResourceCell->resource.PrimaryType() != pCell.resource.PrimaryType()) {
        SetCurrentCell(pCell);
    }
    // An overlay's world space is the screen's pixels, y up.
    dragResourceCell->transform().setPosition({pScreen.x, engine::Screen::size().y - pScreen.y, 0});
    // The cells read this flag: enter and exit now move the target, and the release ends the drag
    // instead of toggling the name.
    duringDrag = true;
}

// Needs dragResourceCell, which DragCurrentCell has checked. Displaying the resource there also
// marks the drag cell as filled, which stops the next drag event from picking up again.
void ResourceCellManager::SetCurrentCell(ResourceCell& pCell)
{
    currentResourceCell = &pCell;
    if (pCell.cellText) {
        pCell.cellText->setColor({1, 1, 1, 0.5f});
    }
    dragResourceCell->gameObject().setActive(true);
    dragResourceCell->Display(pCell.resource);
}

// The colour is only a starting point: the cell's own update fades it towards its rest colour.
void ResourceCellManager::deselect(ResourceCell& pCell)
{
    pCell.scaleLabel(1);
    if (pCell.bgImage) {
        pCell.bgImage->setColor({0, 0, 0, 0.1f});
    }
}

void ResourceCellManager::select(ResourceCell& pCell)
{
    pCell.scaleLabel(1.2f);
    if (pCell.bgImage) {
        pCell.bgImage->setColor({1, 1, 1, 0.1f});
    }
}

void ResourceCellManager::SetTargetCell(ResourceCell& pCell)
{
    // The old target is released first, so that one cell at most stays enlarged.
    if (targetResourceCell) {
        deselect(*targetResourceCell);
    }
    targetResourceCell = &pCell;
    select(pCell);
}

void ResourceCellManager::LeaveTargetCell(ResourceCell& pCell)
{
    // If the old cell's exit arrives after the new cell's enter, the target is already another
    // cell and must stay.
    if (targetResourceCell == &pCell) {
        deselect(pCell);
        targetResourceCell = nullptr;
    }
}

void ResourceCellManager::PointerUp()
{
    // Has to come before the swap: Display keeps a cell's emphasis, and switchResources drops the
    // pointer to the target.
    if (targetResourceCell) {
        deselect(*targetResourceCell);
    }
    switchResources();
}

void ResourceCellManager::switchResources()
{
    if (currentResourceCell && targetResourceCell && dragResourceCell && dragResourceCell->hasResource) {
        // Taken from the drag cell, because the next line overwrites the source cell's resource.
        const Resource carried = dragResourceCell->resource;
        currentResourceCell->Display(targetResourceCell->resource);
        targetResourceCell->Display(carried);
    }
    if (dragResourceCell) {
        dragResourceCell->gameObject().setActive(false);
        // Without this, a second drag of the same type would look already picked up, and
        // currentResourceCell would stay null.
        dragResourceCell->forget();
    }
    if (currentResourceCell && currentResourceCell->cellText) {
        currentResourceCell->cellText->setColor(engine::Color::white());
    }
    currentResourceCell = nullptr;
    targetResourceCell = nullptr;
    duringDrag = false;
    updateIndex();
}

void ResourceCellManager::updateIndex()
{
    auto& order = PlayerInfo::Instance().resourceTypeDisplayedIndex;
    // Turns cell-to-type into type-to-cell: if cell 3 now shows type 5, entry 5 becomes 3. Cells
    // holding no resource leave the order untouched.
    for (int i = 0; i < static_cast<int>(resourceTypeCells.size()); ++i) {
        const ResourceCell& cell = *resourceTypeCells[static_cast<std::size_t>(i)];
        const int type = static_cast<int>(cell.resource.PrimaryType());
        if (cell.hasResource && type >= 0 && type < static_cast<int>(order.size())) {
            order[static_cast<std::size_t>(type)] = i;
        }
    }
}
