#pragma once
// The game services of the desktop build, kept on this machine: the player signs in locally, and what the game
// reports (achievement progress, leaderboard scores) is kept in a small JSON file of the player's folder,
// replaced in one step at each change. The two views hand what it holds to a viewer the game installs.

#include "platform/io/SaveStorage.h"
#include "platform/services/GameServices.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class LocalGameServices : public GameServices {
public:
    struct Holdings {
        // Identifier -> best progress in percent.
        std::map<std::string, double> achievements;
        // Identifier -> best score.
        std::map<std::string, std::int64_t> leaderboards;
    };
    enum class View { ACHIEVEMENTS, LEADERBOARDS };
    using Viewer = std::function<void(View pView, const Holdings& pHoldings)>;

    static constexpr const char* DEFAULT_FILE = "Save/GameServices.json";

    // The file under the player's folder; what it holds is read now. A file that is not ours is logged and
    // left alone until the next change replaces it.
    explicit LocalGameServices(std::string pFile = DEFAULT_FILE, SaveStorage& pStorage = SaveStorage::disk());

    bool isSignedIn() const override { return signedIn; }
    void signIn(Completion pDone) override;
    // Nothing is kept for a player not signed in; the completion then hears false.
    void reportAchievementProgress(const std::string& pAchievementId, double pPercent, Completion pDone) override;
    void reportScore(const std::string& pLeaderboardId, std::int64_t pScore, Completion pDone) override;
    void showAchievements() override;
    void showLeaderboards() override;

    void setViewer(Viewer pViewer) { viewer = std::move(pViewer); }
    const Holdings& holdings() const { return kept; }

private:
    void readFile();
    // True when the file now holds what is kept.
    bool writeFile() const;
    bool keepInFile(bool pChanged);
    static void finish(const Completion& pDone, bool pSucceeded);

    std::string file;
    SaveStorage* storage;
    bool signedIn = false;
    Holdings kept;
    // False after a write that failed, so that the next report writes again.
    bool fileCurrent = true;
    Viewer viewer;
};

}  // namespace engine
