/*
 * Places the element from the local y stored in awake, so repeated checkDecal calls do not add up:
 * 100 becomes 60, never 20.
 */
#include "hud/DecalUI.h"

#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void DecalUI::awake()
{
    yPosition = transform().localPosition().y;
    checkDecal();
}

void DecalUI::checkDecal()
{
    const engine::Vec3 at = transform().localPosition();
    const float y = PlayerInfo::Instance().DecalTopUI() ? yPosition + decalValue : yPosition;
    transform().setLocalPosition({at.x, y, at.z});
}
