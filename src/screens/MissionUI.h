#pragma once
// The scenario card of the pause popup: the scenario's name and description and the player's best score in it,
// above the resume, options and title buttons and either the give-up control or, once the game is won, the one
// that shows the end screen again. Both end the game the same way: the end screen shows the victory once reached.

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class Scenario;

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class MissionUI : public engine::Component {
public:
    void init(const Scenario* pScenario, engine::Sprite pHeaderSprite);
    // The description, the starting number of planets and the starting species' picture.
    void displayScenario();
    // The give-up and show-the-end controls.
    void GiveUp();

    // The scenario shown.
    const Scenario* shownScenario() const { return scenario; }

    engine::Image* headerImage = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* scoreText = nullptr;
    engine::Label* descriptionText = nullptr;
    engine::Image* factionImage = nullptr;
    engine::Label* planetNumberText = nullptr;
    engine::Button* buttonGiveUp = nullptr;
    engine::Button* buttonDisplayVictory = nullptr;
    // The pause popup's controls: back to the game, the options, back to the title.
    engine::Button* resumeButton = nullptr;
    engine::Button* optionsButton = nullptr;
    engine::Button* titleButton = nullptr;
    // The game services' row: achievements, leaderboards, the maker's other games.
    engine::Button* achievementsButton = nullptr;
    engine::Button* leaderboardsButton = nullptr;
    engine::Button* moreGamesButton = nullptr;

private:
    const Scenario* scenario = nullptr;
};
