#pragma once
// The gift panel of the message popup: what the player gives a faction, bound to it when the popup opens on it.

#include "platform/core/Component.h"

class Faction;

class GiveToFactionUI : public engine::Component {
public:
    void init(Faction& /*pFaction*/) {}
};
