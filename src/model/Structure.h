#pragma once
// Everything that stands on a slot: the player's buildings and the planet's natural deposits. So far only what
// the game record and the slot views ask of every structure alike.

#include "data/Constants.h"

class Slot;

class Structure {
  public:
    Structure() = default;
    Structure(const Structure&) = delete;
    Structure& operator=(const Structure&) = delete;
    virtual ~Structure() = default;

    virtual Constants::STRUCTURE_NAMES getName() const { return Constants::STRUCTURE_NAMES::NAT_FOREST; }
    virtual int getLevel() const { return 1; }
    virtual void UpdateProductionTime() {}
    virtual bool IsActive() const { return true; }

    // Recomputes the civs' production-time modifier; with pUpdateProductionTime the production time follows.
    // No civ works a structure yet, so only the production time is refreshed.
    void UpdateCivDataModifier(bool pUpdateProductionTime);

    // The slot it stands on, set by the slot.
    Slot* parentSlot = nullptr;
};
