#pragma once
// The research screen, at its least: it shows no grid of researches by ascension level yet, no detail popup, no
// purchase with science units and neither the player's science units nor the next price. Its object is shown
// and hidden by the screen manager.

#include "platform/core/Component.h"

class ResearchUI : public engine::Component {};
