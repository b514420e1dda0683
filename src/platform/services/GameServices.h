#pragma once
// What the game asks of the player's game services: the sign-in, achievement progress and leaderboard scores,
// and the two views that list them. The game calls the one installed; with none installed nothing is reported.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameServices {
public:
    using Completion = std::function<void(bool pSucceeded)>;

    virtual ~GameServices() = default;

    virtual bool isSignedIn() const = 0;
    // The completion runs once the sign-in has succeeded or failed.
    virtual void signIn(Completion pDone) = 0;
    // Progress in percent, 100 for a completed achievement.
    virtual void reportAchievementProgress(const std::string& pAchievementId, double pPercent, Completion pDone) = 0;
    virtual void reportScore(const std::string& pLeaderboardId, std::int64_t pScore, Completion pDone) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;

    // The services in use, or null; the caller keeps what it installs alive while it is installed.
    static GameServices* current() { return sCurrent; }
    static void install(GameServices* pServices) { sCurrent = pServices; }

private:
    static inline GameServices* sCurrent = nullptr;
};

}  // namespace engine
