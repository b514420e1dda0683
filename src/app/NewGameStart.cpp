/*
 * Starts a new game by driving the title from code, then steps frames until a goal is reached. The
 * scenes must be registered and the title loaded and started before launch(), which hands the
 * title a species and a scenario; the title then loads the game scene itself after its delay. Both
 * run methods share the loop, time limit and quit test of runUntil() and differ in what they count
 * as done.
 */
#include "app/NewGameStart.h"

#include "app/GameScene.h"
#include "app/TitleScene.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "hud/ScreenManager.h"
#include "model/Scenario.h"
#include "planet/MainCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#include <string>

namespace app {

namespace {

TitleScene* startedTitle()
{
    if (!engine::SceneManager::activeScene() || engine::SceneManager::activeSceneName() != TitleScene::NAME) {
        return nullptr;
    }
    const auto titles = engine::findObjectsOfType<TitleScene>();
    return titles.empty() ? nullptr : titles.front();
}

}  // namespace

// Must come before loadTitle(): scenes are loaded by name, and this ties each name to its build
// function.
void NewGameStart::registerScenes()
{
    engine::SceneManager::registerScene(std::string(TitleScene::NAME), &TitleScene::build);
    engine::SceneManager::registerScene(std::string(GameScene::NAME), &GameScene::build);
}

void NewGameStart::loadTitle()
{
    engine::SceneManager::loadScene(TitleScene::NAME);
}

bool NewGameStart::launch(Constants::SCENARIO_NAME pScenario)
{
    TitleScene* title = startedTitle();
    const auto* hub = ScriptableObjectManager::Instance;
    // A missing hub, a missing table and an unknown scenario all end as a null scenario and share
    // the error below.
    std::shared_ptr<Scenario> scenario = hub && hub->scenarioSo ? hub->scenarioSo->getScenario(pScenario) : nullptr;
    if (!title || !scenario) {
        engine::Log::error("NewGameStart: a new game needs the title started and a known scenario");
        return false;
    }
    // Read before the call below, which moves scenario away: arguments have no set order of
    // evaluation, so reading it there could meet an emptied pointer.
    const Constants::CIV_TYPES species = scenario->startCivType;
    // The title must get a real species: with NONE, displayFreeGame() stops at the choice of
    // species and loads nothing.
    title->displayFreeGame(species != Constants::CIV_TYPES::NONE ? species : Constants::CIV_TYPES::BEAR,
                           std::move(scenario));
    return true;
}

bool NewGameStart::landed()
{
    // A missing screen manager or controller means not landed yet, but a missing main camera does
    // not hold the landing back.
    const GameManager* controller = GameManager::Instance;
    return engine::SceneManager::activeSceneName() == GameScene::NAME && ScreenManager::Instance && controller &&
           controller->gameState == GameManager::GAME_STATE::PLAY && !controller->shipInFlight() &&
           (!MainCamera::Instance || !MainCamera::Instance->isMoving);
}

bool NewGameStart::run(Constants::SCENARIO_NAME pScenario, const std::function<float()>& pFrame)
{
    return runUntil(pScenario, pFrame, &landed);
}

bool NewGameStart::runToFirstGameFrame(Constants::SCENARIO_NAME pScenario, const std::function<float()>& pFrame)
{
    bool drawn = false;
    // The scene is noted before the frame runs, so a frame that begins in the title and ends in
    // the game scene does not count; the next one does.
    const auto frame = [&] {
        const bool inGame = engine::SceneManager::activeSceneName() == GameScene::NAME;
        const float step = pFrame();
        drawn = inGame;
        return step;
    };
    return runUntil(pScenario, frame, [&drawn] { return drawn; });
}

bool NewGameStart::runUntil(Constants::SCENARIO_NAME pScenario, const std::function<float()>& pFrame,
                            const std::function<bool()>& pDone)
{
    if (!launch(pScenario)) {
        return false;
    }
    // The goal is tested before the first frame and after each one, ahead of the quit test.
    // elapsed sums what pFrame returns, so it must return positive lengths for the limit to be
    // reached: at 0.1 a frame, that takes about a hundred frames.
    for (float elapsed = 0; !pDone(); elapsed += pFrame()) {
        if (engine::Engine::quitRequested()) {
            return false;
        }
        if (elapsed > MAX_SECONDS) {
            engine::Log::error("NewGameStart: the new game did not land");
            return false;
        }
    }
    return true;
}

}  // namespace app
