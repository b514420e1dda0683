#pragma once
// The game services of the desktop build, kept on this machine: the player signs in locally, and what the game
// reports (achievement progress, leaderboard scores) is kept in a small JSON file of the player's folder,
// replaced in one step at each change. The two views hand what it holds to a viewer the game installs.

#include "platform/io/SaveStorage.h"
#include "platform/services/GameServices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

    // The file under the player's folder; what it holds is read now. A file that fails its read (not ours,
    // damaged, unreadable) is set aside as a damaged save is, and the game starts from an empty record.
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
    void setAside(const std::string& pWhy);
    // Why the bytes are not a file of ours, or nullopt with what they hold; numbers past a value's range are
    // clamped into it.
    static std::optional<std::string> parse(std::string_view pBytes, Holdings& pHoldings);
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
    // False while a file that failed its read is still in the way.
    bool writable = true;
    Viewer viewer;
};

}  // namespace engine
