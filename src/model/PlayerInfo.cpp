#include "model/PlayerInfo.h"

#include "platform/core/Log.h"

#include <string>

PlayerInfo& PlayerInfo::Instance()
{
    static PlayerInfo profile;
    return profile;
}

void PlayerInfo::UnlockResource(int pType)
{
    if (pType < 0 || pType >= RESOURCE_UNLOCKED_LENGTH) {
        engine::Log::warning("The profile has no resource type " + std::to_string(pType) + " to unlock");
        return;
    }
    resourceUnlocked[static_cast<std::size_t>(pType)] = true;
}

void PlayerInfo::UnlockResource(Constants::RESOURCE_TYPES pType)
{
    UnlockResource(static_cast<int>(pType));
}

bool PlayerInfo::IsResourceUnlocked(int pType) const
{
    return pType >= 0 && pType < RESOURCE_UNLOCKED_LENGTH && resourceUnlocked[static_cast<std::size_t>(pType)];
}

bool PlayerInfo::IsResourceUnlocked(Constants::RESOURCE_TYPES pType) const
{
    return IsResourceUnlocked(static_cast<int>(pType));
}
