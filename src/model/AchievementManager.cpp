#include "model/AchievementManager.h"

#include "model/PlayerInfo.h"

void AchievementManager::checkAndReplaceAchievement(Constants::ACHIEVEMENTS pAchievement, int pValue)
{
    PlayerInfo::Instance().setAchievementValue(static_cast<int>(pAchievement), pValue);
}
