#include "entries/ContinuedGame.h"

#include "app/GameScene.h"
#include "app/NewGameStart.h"
#include "data/Constants.h"
#include "game/save/SavedGame.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SimulatedDisk.h"
#include "support/SceneDriver.h"

#include <cstdlib>

namespace {

// The game left for the title as the player leaves it: the game scene and the record go, the kept managers
// (the data hub among them) stay, and the next game starts from a fresh profile and seed. What a game made is
// freed before the next input, so that the fuzzer sees no growth to take for a leak.
void backToTheTitle()
{
    // Nothing is saved on the way: the file under test is in memory, and the title must find none on disk.
    if (GameManager* controller = GameManager::Instance) {
        controller->gameState = GameManager::GAME_STATE::MENU;
    }
    GameInfo::setInstance(nullptr);
    app::NewGameStart::loadTitle();
    if (SoundManager::Instance) {
        SoundManager::Instance->useBank(driver::SceneDriver::quickBank());
    }
    driver::SceneDriver::frame(0.f);
    engine::Random::seed(engine::Random::DEFAULT_SEED);
    ListExtension::seed(static_cast<int>(engine::Random::DEFAULT_SEED));
    PlayerInfo::Instance() = PlayerInfo();
    AchievementManager::reset();
}

// One run of the game for every input, as a player continues one save after another from the title: the kept
// managers are made once, by the first title.
void startFromTheTitle()
{
    static const bool fresh = [] {
        driver::SceneDriver::resetViews();
        return true;
    }();
    (void)fresh;
    // Named again each time: a test's driver may have named others since.
    app::NewGameStart::registerScenes();
    if (!engine::HeadlessBackend::running()) {
        engine::HeadlessBackend::start();
    }
    // Once, and after any test that reset the engine since.
    if (!ScriptableObjectManager::Instance) {
        engine::Tweens::install();
        engine::Physics::install();
        engine::Input::install();
        engine::Screen::setSize({720, 1280});
        backToTheTitle();
    }
}

ContinuedGame::Outcome continueForADay(std::string_view pBytes)
{
    ContinuedGame::Outcome outcome;
    test::SimulatedDisk disk;
    engine::SaveFile file(Constants::SAVE_FILENAME, disk);
    disk.putSynced(file.path(), pBytes);
    using Status = engine::SaveFile::LoadStatus;
    if (file.exists("PlayerInfo") && SavedGame::loadPlayerInfo(file) != Status::LOADED) {
        return outcome;
    }
    if (SavedGame::loadGame(file) != Status::LOADED) {
        return outcome;
    }
    GameInfo* game = GameInfo::Instance();
    if (!game || game->gameover || !game->CurrentSolarSystem()) {
        return outcome;
    }
    outcome.continued = true;
    // The game scene loaded over the read game, as the title's continue loads it: its controller schedules
    // what is worked, its views wake and show the colonised planet.
    engine::SceneManager::loadScene(app::GameScene::NAME);
    driver::SceneDriver::frame(0.f);
    GameManager& controller = *GameManager::Instance;
    controller.gameState = GameManager::GAME_STATE::PLAY;
    // The clock's ticks as its repeating call gives them, with a frame of the views between every few: a day
    // of frames would be a thousand physics steps.
    const auto firstDay = game->nbDaysElapsed;
    const int ticks = controller.PeriodTime() + 1;
    for (int tick = 0; tick < ticks && GameInfo::Instance() == game && game->nbDaysElapsed == firstDay; ++tick) {
        if (tick % ContinuedGame::TICKS_PER_FRAME == 0) {
            driver::SceneDriver::frame(Constants::TICK_SECONDS);
        } else {
            controller.AddTime();
        }
    }
    outcome.daysPlayed = GameInfo::Instance() == game ? static_cast<int>(game->nbDaysElapsed - firstDay) : 0;
    return outcome;
}

}  // namespace

ContinuedGame::Outcome ContinuedGame::play(std::string_view pBytes)
{
    FuzzTargets::userDir();
    startFromTheTitle();
    const Outcome outcome = continueForADay(pBytes);
    backToTheTitle();
    // The last game goes before the statics its views made do.
    static const bool leftAtExit = [] {
        return std::atexit([] {
                   engine::HeadlessBackend::stop();
                   driver::SceneDriver::resetViews();
               }) == 0;
    }();
    (void)leftAtExit;
    return outcome;
}
