/*
 * On a tap, asks the game to zoom on the sun's system, then sets its box collider to 1 by 1.
 */
#include "map/MiniSun.h"

#include "game/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

void MiniSun::onPointerUpAsButton()
{
    if (solarSystem && GameManager::Instance) {
        GameManager::Instance->zoomOnASolarSystem(*solarSystem, nullptr);
    }
    if (auto* collider = gameObject().getComponent<engine::BoxCollider2D>()) {
        collider->setSize({1, 1});
    }
}
