/*
 * Zeroes the z angle in lateUpdate, after the frame's updates have run.
 */
#include "hud/horizontalGO.h"

#include "platform/core/Transform.h"

void horizontalGO::lateUpdate()
{
    transform().setRotationZ(0);
}
