#pragma once
// The pooled templates of what stands on slots and of their effects: a view per structure name, the animals of
// each ground, a particle system per effect, the civs' tool objects and the slot highlight. Their pictures are
// read from the view table when an instance is first built.

#include "data/Constants.h"

#include <string>

namespace planet {

std::string structureTemplateName(Constants::STRUCTURE_NAMES pName);
std::string animalsTemplateName(Constants::GROUND_TYPE pGround);
std::string gfxTemplateName(Constants::GFX_TYPE pType);
std::string toolTemplateName(int pIndex);

void addStructureTemplates();

}  // namespace planet
