/*
 * Keeps a row of weapon buttons over one colony and passes their shots on to the map. After build,
 * Init ties the panel to a colony and shows the buttons it has weapons for; a button that fires
 * comes back through Attack, and canFire tells whether a shot is possible at that moment. Each
 * lateUpdate moves the panel to the colony's place on screen.
 */
#include "map/PlanetAttackerUI.h"

#include "map/ButtonWarUI.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/Planet.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

// Over the colony, its prices clear of it, so that the colony itself stays in sight.
constexpr float ROW_ABOVE = ButtonWarUI::SIZE + 20;

}  // namespace

void PlanetAttackerUI::build()
{
    using NAMES = Constants::STRUCTURE_NAMES;
    const NAMES kinds[] = {NAMES::CANON, NAMES::MISSILE, NAMES::LASER};
    for (std::size_t i = 0; i < warButtons.size(); ++i) {
        ButtonWarUI& made = ButtonWarUI::build(transform(), kinds[i], *this);
        // Centres the row on the colony: indexes 0, 1 and 2 become -1, 0 and 1 times the button's
        // size plus a gap of 40.
        made.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition(
            {(static_cast<float>(i) - 1) * (ButtonWarUI::SIZE + 40), ROW_ABOVE});
        warButtons[i] = &made;
    }
}

void PlanetAttackerUI::Init(MiniPlanet& pMiniPlanet)
{
    // The former colony's line gets its plain width back before the panel forgets that colony;
    // otherwise it would stay wide.
    if (currentMiniPlanet && currentMiniPlanet != &pMiniPlanet) {
        hide();
    }
    currentMiniPlanet = &pMiniPlanet;
    const Planet* planet = pMiniPlanet.planet();
    for (ButtonWarUI* button : warButtons) {
        if (!button) {
            continue;
        }
        // A view without a planet counts as unarmed, so its buttons all hide.
        const int weapons = planet ? planet->getNumberOfStructure(button->structureName) : 0;
        button->gameObject().setActive(weapons > 0);
        if (weapons > 0) {
            button->Init(weapons);
        }
    }
    if (pMiniPlanet.lineForAttack) {
        pMiniPlanet.lineForAttack->setWidth(LINE_START_WIDTH, LINE_END_WIDTH);
    }
}

void PlanetAttackerUI::hide()
{
    // Just the line changes: the panel stays active and keeps its colony.
    if (currentMiniPlanet && currentMiniPlanet->lineForAttack) {
        currentMiniPlanet->lineForAttack->setWidth(LINE_WIDTH, LINE_WIDTH);
    }
}

void PlanetAttackerUI::Attack(Constants::PROJECTILE_TYPES pProjectileType, int pNumberOfProjectiles)
{
    if (SolarSystemView* map = SolarSystemView::Instance; map && currentMiniPlanet) {
        map->Attack(pProjectileType, *currentMiniPlanet, pNumberOfProjectiles, 0);
    }
}

bool PlanetAttackerUI::canFire() const
{
    const SolarSystemView* map = SolarSystemView::Instance;
    // The lookup through getMiniPlanet makes sure that the map still shows this colony with this
    // very view, as views go back to a pool.
    const Planet* colony = currentMiniPlanet ? currentMiniPlanet->planet() : nullptr;
    // Out of attack mode the map's selection is no target any more.
    return map && map->State() == SolarSystemView::STATE::ATTACK && colony && !colony->isDead() &&
           map->getMiniPlanet(*colony) == currentMiniPlanet && map->hasLiveTarget();
}

void PlanetAttackerUI::lateUpdate()
{
    const MainCamera* eye = MainCamera::Instance;
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!currentMiniPlanet || !eye || !eye->camera || !parent) {
        return;
    }
    const engine::Vec2 screen =
        eye->camera->worldToScreenPoint(currentMiniPlanet->transform().position(), engine::Screen::size());
    engine::Vec2 local;
    // World position to screen pixels, then to the parent's own coordinates; centred anchors make
    // that local point the panel's position. If the conversion fails, the panel stays where it
    // was.
    if (parent->screenPointToLocal(screen, local)) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setAnchoredPosition(local);
    }
}
