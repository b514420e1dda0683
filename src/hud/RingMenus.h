#pragma once
// The ring menus' scene objects: the slot menu's world canvas with its ring parts, panels and slot buttons, the
// home ring with its figures and free-civ button, and the centred message's overlay.

namespace engine {
class Scene;
}

class SlotMenu;

namespace hud {

void buildRingMenus(engine::Scene& pScene, SlotMenu& pMenu);

}  // namespace hud
