#pragma once
// The player's ship: a building that carries civs and cargo from one planet of the solar system to another. The
// map's ship view drives its lift-off, flight and landing; this is the model side of each.

#include "model/ArtificialStructure.h"

#include <memory>
#include <vector>

class AllResources;
class Civ;
class Planet;

class StarshipStructure : public ArtificialStructure {
public:
    // Range in astronomical units per level.
    static constexpr float RANGE_PER_LEVEL = 0.6f;
    // The seats of its crew: a start team brings no more species than these.
    static constexpr int SEATS = 3;

    // For the save reader.
    StarshipStructure();
    StarshipStructure(const StructureSO::ArtificialStructureStruct& pDefaultStructureData, Slot* pSlot);
    ~StarshipStructure() override;

    // A ship adds nothing to the score, whatever its row says.
    int getScoreValue() const override { return 0; }
    float Range() const { return range * static_cast<float>(getLevel()); }

    // Crew. The ship owns the civs aboard until they land.
    void addACiv(std::unique_ptr<Civ> pCiv);
    const std::vector<std::unique_ptr<Civ>>& ListOfAstroCiv() const { return listOfAstroCiv; }

    // Cargo: at most one entry per type. Sets the cargo of that type to the resource's quantity (it replaces,
    // it does not add).
    void addResource(const Resource& pResource);
    // The entry of that type, or 0 of it (not added to the cargo).
    Resource getResourceInCargo(const Resource& pResource) const;
    const std::vector<Resource>& ListOfResources() const { return listOfResources; }
    // The whole cargo as the save reader found it.
    void setCargo(std::vector<Resource> pCargo) { listOfResources = std::move(pCargo); }

    Planet* DestinationPlanet() const { return destinationPlanet; }
    void setDestinationPlanet(Planet* pPlanet) { destinationPlanet = pPlanet; }
    void RemoveDestinationPlanet() { destinationPlanet = nullptr; }

    // Lift-off: the civs of the ship's slot go aboard and leave their planet, still counted among the game's civs.
    void Launch();
    // Landing: the cargo goes into pAllResources and the hold is emptied.
    void unloadCargo(AllResources& pAllResources);
    // Landing, once the ship stands on a slot of its destination: the planet gains the ship's housing and the
    // civs aboard as residents (counted anew only on the first planet, where the game begins).
    void unloadAstroCiv();

private:
    std::vector<std::unique_ptr<Civ>> listOfAstroCiv;
    std::vector<Resource> listOfResources;
    float range = RANGE_PER_LEVEL;
    Planet* destinationPlanet = nullptr;
};
