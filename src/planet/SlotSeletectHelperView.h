#pragma once
// The highlight under a dragged civ: it offers a slot with a place for the civ and refuses the others, and marks a
// focused empty slot in a neutral colour.

#include "platform/core/Component.h"
#include "platform/render/Color.h"

#include <array>

class Slot;

namespace engine {
class SpriteRenderer;
}

class SlotSeletectHelperView : public engine::Component {
public:
    static void buildTemplate(engine::GameObject& pObject);

    engine::SpriteRenderer* spriteRenderer = nullptr;
    // Neutral, a place for the civ, no place.
    std::array<engine::Color, 3> colors{engine::Color::white(), engine::Color::white(), engine::Color::white()};

    void changeColor(const Slot& pSlot);
    void changeToWhiteColor();
    // The colour the marker shows over that slot: 1 offers it, 2 refuses it.
    static int colorIndexFor(const Slot& pSlot);

    static constexpr const char* TEMPLATE = "SlotSelectHelper";

protected:
    void awake() override;
};
