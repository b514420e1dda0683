#pragma once
// The game scene's HUD as the scene builds it: the overlay canvas with its groups, panels and popups, the popup
// backdrop, the HUD switches, the port the core reaches it through and, last, the screen manager, whose start
// sequence runs once everything else has started.

namespace engine {
class Scene;
}

class SlotMenu;

struct HudScene {
    static void build(engine::Scene& pScene, SlotMenu& pSlotMenu);

    // Among the canvases, over the others of the scene; the fade still covers it.
    static constexpr int OVERLAY_ORDER = 10;
};
