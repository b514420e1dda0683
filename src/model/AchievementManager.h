#pragma once
// The achievements' progress. So far it keeps each value in the profile, where values only rise; the reports to
// the game services come with them.

#include "data/Constants.h"

class AchievementManager {
public:
    AchievementManager() = delete;

    // A value below the stored one changes nothing.
    static void checkAndReplaceAchievement(Constants::ACHIEVEMENTS pAchievement, int pValue);
};
