#pragma once
// The research screen, at its least: its object is shown and hidden by the screen manager.

#include "platform/core/Component.h"

class ResearchUI : public engine::Component {};
