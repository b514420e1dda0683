#include "model/Planet.h"

Planet::Planet(std::string pName) : name(std::move(pName))
{
    slots.reserve(SLOT_COUNT);
    for (int index = 0; index < SLOT_COUNT; ++index) {
        slots.push_back(std::make_unique<Slot>(this, static_cast<std::int16_t>(index)));
    }
}

bool Planet::hasTag(Constants::PLANET_TAGS pTag) const
{
    return Constants::hasFlag(planetTag, pTag);
}

int Planet::getNumberOfStructure(Constants::STRUCTURE_NAMES pName) const
{
    int count = 0;
    for (const auto& slot : slots) {
        if (slot->hasStructure() && slot->structure->getName() == pName && slot->structure->IsActive()) {
            ++count;
        }
    }
    return count;
}

void Planet::UpdateAllProductionTime()
{
    for (const auto& slot : slots) {
        if (slot->hasStructure()) {
            slot->structure->UpdateProductionTime();
        }
    }
}
