/*
 * Sets its object's active state from Constants::IS_DEBUG whenever it is enabled, so that switch
 * must be set earlier.
 */
#include "data/DebugGroup.h"

#include "data/Constants.h"
#include "platform/core/GameObject.h"

void DebugGroup::onEnable()
{
    gameObject().setActive(Constants::IS_DEBUG);
}
