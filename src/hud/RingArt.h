#pragma once
// The pictures the ring menus take from the views' table.

#include "data/Constants.h"

#include <string>

namespace ringart {

// Level pLevel (from 1) of the structure's picture; empty when the structure has no such level picture.
std::string structurePicture(Constants::STRUCTURE_NAMES pName, int pLevel);
// The tile of a ground.
std::string groundPicture(Constants::GROUND_TYPE pGround);
// A name of the table, or an empty name without one.
std::string menuSlotSprite(Constants::CIRCLE_MENU_BUTTON_TYPES pType);

}  // namespace ringart
