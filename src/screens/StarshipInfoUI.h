#pragma once
// The structure panel's page of a built starship, shown outside the upgrade preview. It holds the place of the
// ship's destination, fuel and launch, which come with the ship's journey.

#include "platform/core/Component.h"

class StarshipInfoUI : public engine::Component {};
