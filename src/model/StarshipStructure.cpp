/*
 * Moves civs and goods between a ship and the planet it stands on. Launch empties the ship's slot
 * into listOfAstroCiv, and the two unload methods empty the civs and the cargo again on landing.
 * Both ends find their planet through the slot, never through destinationPlanet, so the ship must
 * already stand on its new slot when the civs land.
 */
#include "model/StarshipStructure.h"

#include "model/AllResources.h"
#include "model/Civ.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "ports/HudPort.h"

#include <algorithm>

StarshipStructure::StarshipStructure() = default;

StarshipStructure::StarshipStructure(const StructureSO::ArtificialStructureStruct& pDefaultStructureData, Slot* pSlot)
    : ArtificialStructure(pDefaultStructureData, pSlot)
{
}

StarshipStructure::~StarshipStructure() = default;

void StarshipStructure::addACiv(std::unique_ptr<Civ> pCiv)
{
    if (pCiv) {
        listOfAstroCiv.push_back(std::move(pCiv));
    }
}

// Callers that want to add to the hold must pass the new total: with 40 held, a call with 15
// leaves 15.
void StarshipStructure::addResource(const Resource& pResource)
{
    const auto entry =
        std::find_if(listOfResources.begin(), listOfResources.end(),
                     [&pResource](const Resource& pHeld) { return pHeld.PrimaryType() == pResource.PrimaryType(); });
    if (entry != listOfResources.end()) {
        entry->setQuantity(pResource.Quantity());
    } else {
        listOfResources.emplace_back(pResource.PrimaryType(), pResource.Quantity());
    }
}

Resource StarshipStructure::getResourceInCargo(const Resource& pResource) const
{
    for (const Resource& held : listOfResources) {
        if (held.PrimaryType() == pResource.PrimaryType()) {
            return held;
        }
    }
    return Resource(pResource.PrimaryType(), 0);
}

void StarshipStructure::Launch()
{
    Planet* origin = getPlanet();
    if (!parentSlot || !origin) {
        return;
    }
    // Seated civs go aboard in the slot's order; the planet hands each one over as it lets it go.
    const std::vector<Civ*> crew = parentSlot->listOfAffectedCiv;
    // Each civ leaves its seat before the planet gives up ownership, and it boards only if the
    // planet returns it. The walk uses a copy, so desaffect may change the slot's own list.
    for (Civ* civ : crew) {
        civ->desaffect();
        if (std::unique_ptr<Civ> aboard = origin->removeCiv(*civ, false, false)) {
            addACiv(std::move(aboard));
        }
    }
}

void StarshipStructure::unloadCargo(AllResources& pAllResources)
{
    for (Resource& held : listOfResources) {
        pAllResources.addResource(held);
        held.setQuantity(0);
    }
    // With the entries gone, a second call adds nothing to the stock.
    listOfResources.clear();
}

void StarshipStructure::unloadAstroCiv()
{
    Planet* planet = getPlanet();
    if (!planet) {
        return;
    }
    planet->addHumainCapacity(getHumanCapacity());
    // The list is moved out first, so the ship already counts no one aboard while the planet takes
    // the civs in.
    std::vector<std::unique_ptr<Civ>> landing = std::move(listOfAstroCiv);
    listOfAstroCiv.clear();
    for (std::unique_ptr<Civ>& civ : landing) {
        // The type must be read before the next line moves the civ away and leaves this pointer
        // null.
        planet->addAnAvailableCivType(civ->CivType());
        planet->addAResident(std::move(civ), planet->isFirstPlanet);
    }
    if (HudPort* hud = HudPort::current(); hud && hud->hasSlotMenu()) {
        hud->InitMenu();
    }
    if (planet->isFirstPlanet && planet->getNumberOfArtificialStructure() == 0) {
        const GameInfo* game = GameInfo::Instance();
        EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_HELLO, planet,
                               game ? game->playerFaction : Constants::CIV_TYPES::NONE, true);
    }
}
