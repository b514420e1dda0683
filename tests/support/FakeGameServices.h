/*
 * Stands in for the platform's game services: constructing it installs it, and destroying it
 * clears the installation. Reports are appended in order to public lists that a test reads
 * afterwards, and completions are called before the method returns, so no waiting is needed.
 */
#pragma once
// Game services that record what the game reports, installed while the fake lives.

#include "platform/services/GameServices.h"

#include <string>
#include <utility>
#include <vector>

namespace test {

class FakeGameServices : public engine::GameServices {
public:
    explicit FakeGameServices(bool pSignedIn = true) : signedIn(pSignedIn) { install(this); }
    ~FakeGameServices() override { install(nullptr); }
    FakeGameServices(const FakeGameServices&) = delete;
    FakeGameServices& operator=(const FakeGameServices&) = delete;

    bool isSignedIn() const override { return signedIn; }
    // The outcome is chosen beforehand through signInSucceeds. A failed attempt also clears an
    // earlier signed-in state.
    void signIn(Completion pDone) override
    {
        signedIn = signInSucceeds;
        if (pDone) {
            pDone(signInSucceeds);
        }
    }
    // Reports success even when signed out, and keeps repeated reports as separate entries.
    void reportAchievementProgress(const std::string& pAchievementId, double pPercent, Completion pDone) override
    {
        achievements.emplace_back(pAchievementId, pPercent);
        if (pDone) {
            pDone(true);
        }
    }
    void reportScore(const std::string& pLeaderboardId, std::int64_t pScore, Completion pDone) override
    {
        scores.emplace_back(pLeaderboardId, pScore);
        if (pDone) {
            pDone(true);
        }
    }
    void showAchievements() override { ++achievementsShown; }
    void showLeaderboards() override { ++leaderboardsShown; }

    bool signedIn;
    bool signInSucceeds = true;
    int achievementsShown = 0;
    int leaderboardsShown = 0;
    std::vector<std::pair<std::string, double>> achievements;
    std::vector<std::pair<std::string, std::int64_t>> scores;
};

}  // namespace test
