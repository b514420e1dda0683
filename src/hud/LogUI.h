#pragma once
// The event log panel: each notice as a short message from the chief of the player's species, with its portrait,
// the planet concerned, the buttons of its kind and, under notices about a victory option, the objectives. It
// unfolds with a voice and folds itself away after ten seconds of real time, unless it tells the end of the game.
// While it shows, the resource bar and the map's top banner are hidden.

#include "data/Constants.h"
#include "model/EventManager.h"
#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

class Scenario;

class LogUI : public engine::Component {
public:
    static inline LogUI* Instance = nullptr;

    static constexpr float FOLD_SECONDS = 0.2f;
    static constexpr float SHOWN_SECONDS = 10;
    static constexpr std::string_view PLANET_COLOR = "#04869d";
    // The open panel hangs this far below the top of the screen and is this tall, in canvas units: what shows
    // at the same time (the task list) starts under it.
    static constexpr float PANEL_MARGIN = 8;
    static constexpr float PANEL_HEIGHT = 300;

    // The panel, closed, under pParent.
    static LogUI& build(engine::Transform& pParent);

    void displayEvent(const EventManager::STRUCT_EVENT& pEvent, const std::vector<std::string>& pParams);
    bool isDisplayed() const;
    // Opening plays one of the four voices.
    void SetDisplay(bool pValue);
    void hide();
    void toggleDisplay();

    // The buttons: the communicate and end-game buttons answer the notice, no-thanks refuses the waiting offer,
    // continue only closes.
    void ActionButton();
    void NoThanksActionButton();
    void ContinueActionButton();

    // What the kind of notice shows.
    struct Rule {
        bool communicate = true;
        bool noThanks = false;
        // Continue and end game, in place of communicate.
        bool endButtons = false;
        bool staysOpen = false;
    };
    static Rule ruleOf(EventManager::EVENT_TYPE pType);
    // Whether the objectives list shows under that notice in that scenario (null: none).
    static bool showsObjectives(EventManager::EVENT_TYPE pType, const Scenario* pScenario);
    // The whole message in the current language, the planet's name and the chief's title in it.
    static std::string messageOf(const EventManager::STRUCT_EVENT& pEvent, const std::vector<std::string>& pParams,
                                 Constants::CIV_TYPES pPlayer);

    const EventManager::STRUCT_EVENT& shownEvent() const { return structEvent; }

    engine::Label* logText = nullptr;
    engine::GameObject* transformUI = nullptr;
    engine::GameObject* resourceUI = nullptr;
    engine::Image* factionIcon = nullptr;
    engine::Button* communicateButton = nullptr;
    engine::Button* nothanksButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* endGameButton = nullptr;
    engine::GameObject* objectifContainer = nullptr;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // The end of the game stays on screen until answered: nothing else takes its place.
    bool showsTheEnd() const;
    void showTopBanner(bool pShow);

    EventManager::STRUCT_EVENT structEvent;
    engine::Sequence tweenSequence;
};
