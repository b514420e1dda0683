#pragma once
// The plain panels of the local game services and the games list: the achievements with their progress, the
// leaderboards with the player's best scores, and the maker's other games (MoreGames asks for its list when the
// panel first opens). Each opens over the screen it is built on, alone, and closes with its ×.

#include "platform/core/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine

class MoreGames;

class ServicesPanelsUI : public engine::Component {
public:
    // The three panels under pParent, hidden.
    static ServicesPanelsUI& build(engine::Transform& pParent);

    // Achievement or leaderboard identifier -> what the services hold for it.
    void displayAchievements(const std::map<std::string, double>& pProgress);
    void displayLeaderboards(const std::map<std::string, std::int64_t>& pScores);
    void displayMoreGames();
    void hideAll();
    bool isShown() const;

    engine::GameObject* achievementsPanel = nullptr;
    engine::GameObject* leaderboardsPanel = nullptr;
    engine::GameObject* moreGamesPanel = nullptr;
    // One row per achievement, per leaderboard: its name and its figure.
    std::vector<engine::Label*> achievementRows;
    std::vector<engine::Label*> leaderboardRows;
    MoreGames* moreGames = nullptr;
    engine::GameObject* noGamesCaption = nullptr;
    // The panel that opened them (the pause popup): they close with it.
    engine::GameObject* hideWith = nullptr;

    // The games list's button template, made once.
    static void defineGameButton();

protected:
    void update() override;
};
