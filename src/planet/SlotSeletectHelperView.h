#pragma once
// The highlight under a dragged civ: it offers a slot with a place for the civ and refuses the others, and marks a
// focused empty slot in a neutral colour. It stays on its slot's tile as drawn while the planet turns or shrinks
// under a ring menu.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

#include <array>

class Slot;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class SlotSeletectHelperView : public engine::Component {
public:
    static void buildTemplate(engine::GameObject& pObject);

    engine::SpriteRenderer* spriteRenderer = nullptr;
    // Neutral, a place for the civ, no place.
    std::array<engine::Color, 3> colors{engine::Color::white(), engine::Color::white(), engine::Color::white()};

    void changeColor(const Slot& pSlot);
    void changeToWhiteColor();
    // Shown on pSlot's tile from now on, at its place, turn and size.
    void follow(engine::Transform& pSlot);
    // The colour the marker shows over that slot: 1 offers it, 2 refuses it.
    static int colorIndexFor(const Slot& pSlot);

    static constexpr const char* TEMPLATE = "SlotSelectHelper";

protected:
    void awake() override;
    void lateUpdate() override;

private:
    void takePoseOf(const engine::Transform& pSlot);

    engine::Ref<engine::GameObject> mFollowed;
};
