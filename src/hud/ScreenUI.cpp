/*
 * Forwards the game's requests to the panels of the overlay and switches them on and off. Each
 * panel pointer is tested before use, so a scene may leave some of them unset. The information
 * panel goes through OpenInfoUI and CloseInfoUI, which also keep the flag that SlotMenu reads
 * before accepting a tap. A game over comes in two steps: displayGameOver fills the panel, then a
 * delayed call raises it.
 */
#include "hud/ScreenUI.h"

#include "game/GameManager.h"
#include "hud/LogUI.h"
#include "hud/ResourceView.h"
#include "model/GameInfo.h"
#include "planet/FeedbackResource.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "screens/GameOverUI.h"
#include "screens/InfoUI.h"
#include "screens/MissionUI.h"
#include "screens/Popup.h"
#include "screens/PopupTuto.h"
#include "screens/VictoryUI.h"

namespace {

template <class Panel>
void show(Panel* pPanel, bool pShown)
{
    if (pPanel) {
        pPanel->gameObject().setActive(pShown);
    }
}

}  // namespace

void ScreenUI::awake()
{
    Instance = this;
    canvas = gameObject().getComponent<engine::Canvas>();
}

void ScreenUI::start()
{
    show(popupTuto, false);
    if (canvas) {
        // The scale follows the height alone: a screen 1080 pixels high gives 1080 * 0.65 / 947,
        // about 0.74.
        canvas->setScaleFactor(engine::Screen::height() * SCALE_PER_PIXEL_OF_HEIGHT);
    }
    show(infoUI, false);
    show(gameOverUI, false);
}

void ScreenUI::onDestroy()
{
    // Only the registered overlay clears the pointer, so one that has already replaced it stays
    // reachable.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ScreenUI::OpenInfoUI(Structure& pStructure)
{
    if (infoUI) {
        infoUI->Open(pStructure);
    }
    // Set even when no panel is wired, and SlotMenu::selectSlot refuses taps until CloseInfoUI or
    // setDisplayingInfo clears it.
    displayingInfo = true;
}

void ScreenUI::CloseInfoUI()
{
    if (infoUI) {
        infoUI->Close();
    }
    displayingInfo = false;
    if (MainCamera::Instance) {
        // Ends the camera follow that SlotMenu starts when it focuses a slot.
        MainCamera::Instance->unFollow();
    }
}

void ScreenUI::setDisplayResources(bool pValue)
{
    // The log's state is read at this call only, so opening or closing the log takes another call
    // to change the bar.
    const bool shown = pValue && LogUI::Instance && !LogUI::Instance->isDisplayed();
    if (shown) {
        engine::Log::debug("setDisplayResources True");
    }
    show(resourceView, shown);
}

void ScreenUI::UpdateAllResources(AllResources& pResources)
{
    if (resourceView) {
        resourceView->UpdateAllResources(pResources);
    }
}

FeedbackResource* ScreenUI::displayFeedBackResource(const Resource& pResource, engine::Vec3 pPosition,
                                                    bool pDisplayInPlanet)
{
    return FeedbackResource::spawn(gameObject().transform(), pResource, pPosition, pDisplayInPlanet);
}

void ScreenUI::displayPausePopup()
{
    engine::Log::debug("displayPausePopup");
    if (currentMissionUI) {
        const GameInfo* game = GameInfo::Instance();
        currentMissionUI->init(game ? game->CurrentVictoryScenario() : nullptr, {});
    }
    if (popupPause) {
        popupPause->display();
    }
    engine::Time::setTimeScale(0);
}

void ScreenUI::hidePausePopup()
{
    if (popupPause) {
        popupPause->hide();
        popupPause->releaseLock();
    }
}

void ScreenUI::displayVictory(int pScore, int pTurn, Constants::RANK pRank, Constants::VICTORY_OPTION pVictoryOption,
                              bool pAllCivAreDead)
{
    show(infoUI, false);
    if (victoryUI) {
        victoryUI->DisplayVictory(pScore, pTurn, pRank, pVictoryOption, pAllCivAreDead);
    }
    show(victoryUI, true);
}

void ScreenUI::displayGameOver(Constants::GAMEOVER_STATE pGameOverState)
{
    show(infoUI, false);
    if (gameOverUI) {
        const GameInfo* game = GameInfo::Instance();
        gameOverUI->Init(game ? game->score : 0, pGameOverState);
    }
    // The score is handed over at once, but the panel is raised 2.5 seconds later, and
    // isDisplayingEndScreen does not count it before that.
    invoke("DisplayGameOverAnimation", GAME_OVER_DELAY, [this] { DisplayGameOverAnimation(); });
}

bool ScreenUI::isDisplayingEndScreen() const
{
    // Read from the panels' own active flags, so there is no separate state to keep in step.
    return (victoryUI && victoryUI->gameObject().activeSelf()) || (gameOverUI && gameOverUI->gameObject().activeSelf());
}

void ScreenUI::DisplayGameOverAnimation()
{
    if (gameOverUI) {
        engine::GameObject& panel = gameOverUI->gameObject();
        panel.setActive(true);
        // Starts at ten times its size and shrinks to normal within a second.
        panel.transform().setLocalScale({GAME_OVER_FROM_SCALE, GAME_OVER_FROM_SCALE, 1});
        // Real time: the game is stopped under it.
        engine::Tweens::scaleTo(panel, {1, 1, 1}, GAME_OVER_SCALE_SECONDS, engine::Axes::XY).setUnscaled();
    }
    if (GameManager::Instance) {
        GameManager::Instance->ZoomOnGalaxy();
        GameManager::Instance->Save();
    }
}

void ScreenUI::DisplayTuto(Constants::TUTO_TYPES pTutoType)
{
    if (popupTuto) {
        popupTuto->displayTuto(pTutoType);
    }
}
