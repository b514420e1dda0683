#pragma once
// The local game services' two views, shown in the screens' panels.

#include "platform/services/LocalGameServices.h"

class ServicesPanels {
public:
    // The viewer the game gives the local services; nothing when no screens are up.
    static void show(engine::LocalGameServices::View pView, const engine::LocalGameServices::Holdings& pHoldings);
};
