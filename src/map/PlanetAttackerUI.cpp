#include "map/PlanetAttackerUI.h"

#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

void PlanetAttackerUI::Init(MiniPlanet& pMiniPlanet)
{
    if (currentMiniPlanet && currentMiniPlanet != &pMiniPlanet) {
        hide();
    }
    currentMiniPlanet = &pMiniPlanet;
    if (pMiniPlanet.lineForAttack) {
        pMiniPlanet.lineForAttack->setWidth(LINE_START_WIDTH, LINE_END_WIDTH);
    }
}

void PlanetAttackerUI::hide()
{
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
    if (parent->screenPointToLocal(screen, local)) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setAnchoredPosition(local);
    }
}
