#pragma once
// The 16 achievements: each record's threshold and best progress, the progress reports of the game, and the
// completed ones handed to the game services. The progress values live in the profile.

#include "data/Constants.h"

#include <array>
#include <string>

namespace engine {
class GameServices;
}

class Achievements {
public:
    Achievements() = default;
    // The progress is read from the profile.
    Achievements(int pId, std::string pIdentifier, int pThreshold, bool pSecret);

    bool isAchieved() const { return currentValue >= thresholdValue; }
    int getName() const { return id; }
    int getId() const { return id; }

    int currentValue = 0;
    int thresholdValue = 1;
    int id = 0;
    // The achievement's identifier in the game services.
    std::string googlePlayId;
    bool isSecret = false;
};

class AchievementManager {
public:
    // The table, made at its first use: the records, then their progress caught up from the profile.
    // Inline, as every resource the stock receives asks for it.
    static AchievementManager& Instance() { return sCurrent ? *sCurrent : made(); }
    // A table made again from the profile as it stands now (a test's fresh start).
    static void reset();

    AchievementManager();

    const Achievements& getAchievement(int pId) const;
    // A value below the record's progress changes nothing; any other is kept, clamped to the threshold, and a
    // completed achievement is reported (again).
    void checkAndReplaceAchievement(Constants::ACHIEVEMENTS pAchievement, int pValue);
    // The progress raised by pDelta; the percent reported before the clamp.
    void increaseAndCheckAchievement(Constants::ACHIEVEMENTS pAchievement, int pDelta);
    // Only a completed achievement is sent, and only to a signed-in player.
    void reportAchievement(int pId, float pPercent) const;
    // Every completed achievement reported again (at sign-in, so none waits for its next report).
    void reportAllAchieved() const;
    // Signs the player in to the services; once signed in, the profile remembers it and every completed
    // achievement is reported again.
    static void signIn(engine::GameServices& pServices);

    // The identifier of an achievement in the game services.
    static std::string identifierOf(Constants::ACHIEVEMENTS pAchievement);

private:
    // The table made and caught up; sCurrent is the table while there is one.
    static AchievementManager& made();
    static inline AchievementManager* sCurrent = nullptr;

    Achievements* record(Constants::ACHIEVEMENTS pAchievement);
    // The progress of the records caught up from the profile, in the order the game does it.
    void resynchronise();

    std::array<Achievements, Constants::ACHIEVEMENTS_NUMBER> achievementsArray{};
};
