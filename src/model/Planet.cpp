#include "model/Planet.h"

#include "model/EventManager.h"
#include "model/GameInfo.h"

#include <algorithm>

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

bool Planet::addACiv(Slot& pSlot, Civ& pCiv)
{
    // Leaving another slot first puts the civ back among the free civs, so it goes before the free list is read.
    if (pCiv.ParentSlot() && pCiv.ParentSlot() != &pSlot) {
        pCiv.desaffect();
    }
    if (pSlot.hasStructure()) {
        std::erase(listOfFreeCiv, &pCiv);
    }
    pCiv.affect(pSlot);
    return true;
}

void Planet::KillACiv(Civ& pCiv)
{
    if (pCiv.ParentSlot()) {
        pCiv.desaffect();
    }
    std::erase(listOfFreeCiv, &pCiv);
    std::erase_if(listOfCiv, [&pCiv](const std::unique_ptr<Civ>& pEntry) { return pEntry.get() == &pCiv; });
    const GameInfo* game = GameInfo::Instance();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_CIV_KILLED, this, nullptr,
                           game ? game->playerFaction : Constants::CIV_TYPES::NONE, true, {""});
}

void Planet::addResourceHistory(const Resource& pResource)
{
    historicResources.push_back(pResource);
    while (historicResources.size() > HISTORIC_RESOURCES_MAX) {
        historicResources.pop_front();
    }
}
