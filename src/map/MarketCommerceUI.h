#pragma once
// The market panel of the message popup: the player's goods against the faction's, bound to the faction that
// trades when the popup opens on it.

#include "platform/core/Component.h"

class Faction;

class MarketCommerceUI : public engine::Component {
public:
    void initDropDownLists(Faction& /*pFaction*/) {}
};
