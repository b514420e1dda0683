/*
 * Init gives the ship view its picture and size, then places the marker through MoveTo, as later
 * moves do.
 */
#include "map/ChooseDestinationHelperUI.h"

#include "model/StarshipStructure.h"
#include "planet/SpaceShipView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void ChooseDestinationHelperUI::Init(StarshipStructure& pStarshipStructure, engine::Vec3 pPosition)
{
    if (spaceShipView) {
        spaceShipView->init(pStarshipStructure, nullptr);
        // Read after init, so the depth scale it leaves is kept.
        const engine::Vec3 scale = spaceShipView->transform().localScale();
        spaceShipView->transform().setLocalScale({MARKER_SCALE, MARKER_SCALE, scale.z});
    }
    MoveTo(pPosition);
}

void ChooseDestinationHelperUI::MoveTo(engine::Vec3 pPosition)
{
    // Only x and y follow the target; the marker keeps its own depth.
    const float depth = transform().position().z;
    transform().setPosition({pPosition.x, pPosition.y, depth});
}
