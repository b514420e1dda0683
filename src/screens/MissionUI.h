#pragma once
// The scenario card of the pause popup, at its least: it shows neither the scenario's description nor the
// player's best score in it, and has neither the give-up control nor the one that shows the end screen again.
// It writes the scenario's name over its header picture, above the resume, options and title buttons.

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class Scenario;

namespace engine {
class Button;
class Label;
}  // namespace engine

class MissionUI : public engine::Component {
public:
    void init(const Scenario* pScenario, engine::Sprite pHeader);

    engine::Label* title = nullptr;
    // The pause popup's controls: back to the game, the options, back to the title.
    engine::Button* resumeButton = nullptr;
    engine::Button* optionsButton = nullptr;
    engine::Button* titleButton = nullptr;
    // The game services' row: achievements, leaderboards, the maker's other games.
    engine::Button* achievementsButton = nullptr;
    engine::Button* leaderboardsButton = nullptr;
    engine::Button* moreGamesButton = nullptr;
    const Scenario* scenario = nullptr;
    engine::Sprite header;
};
