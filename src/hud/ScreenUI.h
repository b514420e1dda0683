#pragma once
// The overlay of the game scene: the resource bar, the structure information panel, the end screens, the pause
// popup with its scenario card, the tutorial hint and the flying resource icons. Its canvas is scaled from the
// screen's height.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AllResources;
class FeedbackResource;
class GameOverUI;
class InfoUI;
class MissionUI;
class Popup;
class PopupTuto;
class Resource;
class ResourceView;
class Structure;
class VictoryUI;

namespace engine {
class Canvas;
class GameObject;
class Label;
}  // namespace engine

class ScreenUI : public engine::Component {
public:
    // Null once its scene is gone.
    static inline ScreenUI* Instance = nullptr;

    // The overlay was laid out for a screen 947 pixels high at 0.65.
    static constexpr float SCALE_PER_PIXEL_OF_HEIGHT = 0.65f / 947.f;
    static constexpr float GAME_OVER_DELAY = 2.5f;
    static constexpr float GAME_OVER_FROM_SCALE = 10;
    static constexpr float GAME_OVER_SCALE_SECONDS = 1;

    void OpenInfoUI(Structure& pStructure);
    void CloseInfoUI();
    bool isDisplayingInfo() const { return displayingInfo; }
    void setDisplayingInfo(bool pValue) { displayingInfo = pValue; }
    // Shown only when asked and the event log panel exists and is closed.
    void setDisplayResources(bool pValue);
    // The resource bar with the stock.
    void UpdateAllResources(AllResources& pResources);
    // The pause: scenario card, the popup, the game stopped.
    void displayPausePopup();
    // Closes the pause popup and frees its hold on the input at once.
    void hidePausePopup();
    void displayVictory(int pScore, int pTurn, Constants::RANK pRank, Constants::VICTORY_OPTION pVictoryOption,
                        bool pAllCivAreDead);
    void displayGameOver(Constants::GAMEOVER_STATE pGameOverState);
    void DisplayGameOverAnimation();
    // The end screen or the game-over panel is up.
    bool isDisplayingEndScreen() const;
    void DisplayTuto(Constants::TUTO_TYPES pTutoType);
    // A pooled flying icon of the resource placed at pPosition: it heads just above pPosition in the planet,
    // else it rises where it is.
    FeedbackResource* displayFeedBackResource(const Resource& pResource, engine::Vec3 pPosition,
                                              bool pDisplayInPlanet = false);

    ResourceView* resourceView = nullptr;
    InfoUI* infoUI = nullptr;
    GameOverUI* gameOverUI = nullptr;
    VictoryUI* victoryUI = nullptr;
    engine::Label* scoreGameOverTxt = nullptr;
    Popup* popupPause = nullptr;
    MissionUI* currentMissionUI = nullptr;
    PopupTuto* popupTuto = nullptr;
    engine::Canvas* canvas = nullptr;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool displayingInfo = false;
};
