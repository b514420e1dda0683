#pragma once
// The map's marker of a ship waiting for its destination: the ship's own picture over the planet it leaves from,
// moved to the destination once one is chosen.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SpaceShipView;
class StarshipStructure;

class ChooseDestinationHelperUI : public engine::Component {
public:
    // A ship view used only as a marker; the map's build gives one.
    SpaceShipView* spaceShipView = nullptr;

    static constexpr float MARKER_SCALE = 1.5f;

    // Shows pStarshipStructure's picture at pPosition.
    void Init(StarshipStructure& pStarshipStructure, engine::Vec3 pPosition);
    void MoveTo(engine::Vec3 pPosition);
};
