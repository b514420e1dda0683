#pragma once
// The scenario card of the pause popup, at its least: the scenario's name over its header picture.

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class Scenario;

namespace engine {
class Label;
}

class MissionUI : public engine::Component {
public:
    void init(const Scenario* pScenario, engine::Sprite pHeader);

    engine::Label* title = nullptr;
    const Scenario* scenario = nullptr;
    engine::Sprite header;
};
