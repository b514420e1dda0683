// A new player's first game, played by touch and the back key as two starts of the built game on one player
// folder. The first start: the title, the first touch landing the tutorial, its hint closed, a settler dragged
// onto the forest, a farm and a house built by holding their ring buttons, settlers dragged onto both, the back
// key's pause, back to the title (the game saved), a look at the modes and at the species of a mode, and back to
// the choice of a game, where the quit leaves the player. The second start: the title, the first touch offering the
// saved game, and the game continued.
//
// Both starts are checked-in input recordings (tests/data/first_game/), replayed by the game's own --replay under
// the offscreen driver with a fixed seed and step, twice, each from a fresh player folder: every frame's digest is
// the same in both, and what each step left is checked in the save. The recordings name the frames of the screens
// they pass ("# shot FRAME NAME"); those frames are written as pictures, copied to ORBOLITH_SHOTS when it is set.
//
// ORBOLITH_WRITE_FIRST_GAME=1 plays the path again in this process, as a scripted player who reads the screens to
// find where to touch, and writes the recordings anew.

#include "AppTestSupport.h"
#include "app/GameScene.h"
#include "app/NewGameStart.h"
#include "app/TitleScene.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "game/ServicesPanels.h"
#include "game/save/SavedGame.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CircleMenuButton.h"
#include "hud/CivMenuButton.h"
#include "hud/LogUI.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/Structure.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/InputRecorder.h"
#include "platform/io/Http.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/UserDir.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/LocalGameServices.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/MissionUI.h"
#include "screens/Popup.h"
#include "screens/PopupTuto.h"
#include "screens/TitleUI.h"
#include "support/OpeningPlaces.h"
#include "support/SceneDriver.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using BUTTON = Constants::CIRCLE_MENU_BUTTON_TYPES;
using SCENARIO = Constants::SCENARIO_NAME;
using CIV = Constants::CIV_TYPES;

constexpr std::uint32_t SEED = 7;
// The game's --fixed-dt, as text for the flag and as the number it reads.
constexpr const char* STEP_TEXT = "0.04";
constexpr float STEP = 0.04f;
// The mode and the species looked at on the way.
constexpr int MODE_SHOWN = static_cast<int>(SCENARIO::CLASSIC);
constexpr CIV SPECIES_SHOWN = CIV::OWL;

const fs::path RECORDINGS = ORBOLITH_TEST_RECORDINGS;
const char* const STARTS[] = {"first_game_start.txt", "first_game_continue.txt"};

// One start of the game, as its recording names it: the frames it runs and the frames of its screens.
struct Start {
    std::uint64_t frames = 0;
    std::vector<std::pair<std::uint64_t, std::string>> shots;
};

Start readStart(const fs::path& pRecording)
{
    Start start;
    std::istringstream lines(apptest::readAll(pRecording));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string hash;
        std::string kind;
        words >> hash >> kind;
        if (hash != "#") {
            continue;
        }
        if (kind == "frames") {
            words >> start.frames;
        } else if (kind == "shot") {
            std::uint64_t frame = 0;
            std::string name;
            words >> frame >> name;
            start.shots.emplace_back(frame, name);
        }
    }
    return start;
}

// ---- The scripted player who writes the recordings ----

bool shown(const engine::Component* pPart)
{
    return pPart && pPart->gameObject().activeInHierarchy();
}

TitleUI* title()
{
    return driver::SceneDriver::titleViews();
}

bool onTitle()
{
    return engine::SceneManager::activeSceneName() == app::TitleScene::NAME && title() &&
           shown(title()->firstTouchButton);
}

engine::Vec2 centreOf(engine::Component& pNode)
{
    const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, engine::Screen::size().y - (corners[0].y + corners[2].y) / 2};
}

engine::Vec2 onScreen(engine::Vec3 pWorld)
{
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(pWorld, engine::Screen::size()) : engine::Vec2{};
}

Planet& planet()
{
    return *PlanetView::Instance->planet();
}

engine::Vec2 slotPoint(int pIndex)
{
    return onScreen(PlanetView::Instance->slotViewAt(pIndex)->transform().find(SlotView::COLLIDER_NAME)->position());
}

CivMenuButton& civButton()
{
    return *SlotMenu::Instance->homeMenuButtons->freeCivMenuButton;
}

// One start of the game in this process, set up as the game's main sets itself up, its input recorded.
class RecordedStart {
public:
    RecordedStart(const fs::path& pUser, const fs::path& pRecording)
    {
        scenerun::resetScene();
        engine::Engine::reset();
        PlayerInfo::Instance() = PlayerInfo();
        engine::Random::seed(SEED);
        ListExtension::seed(SEED);
        app::NewGameStart::registerScenes();
        engine::Tweens::install();
        engine::Physics::install();
        mStarted = engine::SdlBackend::start({.fixedFrame = true, .userDir = pUser});
        if (!mStarted) {
            return;
        }
        engine::SdlBackend::keepFrames(true);
        // The game services live in the player's folder, which the backend has set.
        mServices.emplace();
        mServices->setViewer(&ServicesPanels::show);
        engine::GameServices::install(&*mServices);
        engine::AnalyticsLog::install(&mAnalytics);
        mRecorder.emplace(pRecording);
        app::NewGameStart::loadTitle();
    }
    ~RecordedStart()
    {
        // The player's quit, after the last frame.
        engine::Engine::requestQuit();
        engine::Engine::reset();
        engine::SaveWorker::shared().waitIdle();
        mRecorder.reset();
        engine::AnalyticsLog::install(nullptr);
        engine::GameServices::install(nullptr);
        mServices.reset();
        engine::SdlBackend::stop();
        scenerun::resetScene();
    }
    RecordedStart(const RecordedStart&) = delete;
    RecordedStart& operator=(const RecordedStart&) = delete;

    bool started() const { return mStarted; }

private:
    bool mStarted = false;
    std::optional<engine::LocalGameServices> mServices;
    engine::AnalyticsLog mAnalytics;
    std::optional<engine::InputRecorder> mRecorder;
};

class TouchPlayer {
public:
    void frame()
    {
        engine::Http::poll();
        engine::Engine::frame(STEP);
        ++mStart.frames;
    }
    void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            frame();
        }
    }
    // Frames until pHolds, for at most pSeconds of frames; whether it came to hold.
    bool until(const std::function<bool()>& pHolds, float pSeconds = 4)
    {
        for (float elapsed = 0; elapsed < pSeconds; elapsed += STEP) {
            if (pHolds()) {
                return true;
            }
            frame();
        }
        return pHolds();
    }

    // A finger pressed at pFrom, moved to pTo over pFrames frames (held still when they are the same), lifted.
    void drag(engine::Vec2 pFrom, engine::Vec2 pTo, int pFrames)
    {
        scenerun::pushMouse(SDL_MOUSEMOTION, pFrom);
        scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, pFrom);
        frame();
        for (int i = 1; i < pFrames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pFrames);
            scenerun::pushMouse(SDL_MOUSEMOTION, {pFrom.x + (pTo.x - pFrom.x) * t, pFrom.y + (pTo.y - pFrom.y) * t});
            frame();
        }
        scenerun::pushMouse(SDL_MOUSEMOTION, pTo);
        scenerun::pushMouse(SDL_MOUSEBUTTONUP, pTo);
        frame();
    }
    void tap(engine::Vec2 pAt)
    {
        drag(pAt, pAt, 2);
        frames(12);
    }
    void tap(engine::Component& pNode) { tap(centreOf(pNode)); }
    void hold(engine::Vec2 pAt, float pSeconds)
    {
        drag(pAt, pAt, static_cast<int>(pSeconds / STEP));
        frames(12);
    }
    void backKey()
    {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&event);
            frames(2);
        }
    }
    // The frame just drawn is a screen to look at.
    void shot(const std::string& pName)
    {
        mStart.shots.emplace_back(mStart.frames, pName);
        if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
            engine::SdlBackend::writeScreenshot(fs::path(folder) / ("first_game_recorded_" + pName + ".png"));
        }
    }

    // A hint of the tutorial or a message is closed once read, as a player does: the hint by its cross, the
    // message by its button.
    void closeHints()
    {
        PopupTuto* hint = ScreenUI::Instance ? ScreenUI::Instance->popupTuto : nullptr;
        if (shown(hint)) {
            tap(*hint->transform().find("Close")->gameObject().getComponent<engine::Button>());
            frames(10);
        }
        if (LogUI::Instance && LogUI::Instance->isDisplayed() && shown(LogUI::Instance->communicateButton)) {
            tap(*LogUI::Instance->communicateButton);
            frames(20);
        }
    }
    // Frames until pHolds, closing what hints and messages come meanwhile.
    bool playUntil(const std::function<bool()>& pHolds, float pSeconds)
    {
        for (float elapsed = 0; elapsed < pSeconds; elapsed += STEP) {
            if (pHolds()) {
                return true;
            }
            frame();
            closeHints();
        }
        return pHolds();
    }

    // The frames and screens written after the recording's events.
    void finish(const fs::path& pRecording) const
    {
        std::ofstream out(pRecording, std::ios::app);
        out << "# frames " << mStart.frames << '\n';
        for (const auto& [frame, name] : mStart.shots) {
            out << "# shot " << frame << ' ' << name << '\n';
        }
    }

private:
    Start mStart;
};

// The opening's slots, clear of the screen's bars.
scenerun::OpeningPlaces choosePlaces()
{
    return scenerun::openingPlaces(planet(), [](int pSlot) {
        const engine::Vec2 at = slotPoint(pSlot);
        return at.x > 60 && at.x < 660 && at.y > 300 && at.y < 1000;
    });
}

engine::Vec2 ringButton(BUTTON pKind)
{
    for (CircleMenuButton* button : SlotMenu::Instance->buttons()) {
        if (button->BtType() == pKind) {
            return onScreen(button->transform().position());
        }
    }
    ADD_FAILURE() << "no ring button " << static_cast<int>(pKind);
    return {};
}

engine::Vec2 buildingButton(NAMES pName)
{
    for (CircleMenuButton* button : SlotMenu::Instance->buttons()) {
        if (button->structName == pName) {
            return onScreen(button->transform().position());
        }
    }
    ADD_FAILURE() << "no ring button for building " << static_cast<int>(pName);
    return {};
}

engine::Vec2 freeCiv()
{
    const auto& laid = civButton().laidOut;
    return laid.empty() ? engine::Vec2{} : onScreen(laid.front()->transform().position());
}

// Builds pName on an empty slot: the slot tapped, the ring's group of pGroup tapped, the building's button held.
void build(TouchPlayer& pPlayer, int pSlot, BUTTON pGroup, NAMES pName, const char* pShot = nullptr)
{
    pPlayer.tap(slotPoint(pSlot));
    pPlayer.frames(15);
    if (pShot) {
        pPlayer.shot(pShot);
    }
    pPlayer.tap(ringButton(pGroup));
    pPlayer.frames(15);
    pPlayer.hold(buildingButton(pName), 1.5f);
    pPlayer.frames(30);
    const Slot& slot = *planet().slots[static_cast<std::size_t>(pSlot)];
    EXPECT_EQ(slot.structureName, pName) << "slot " << pSlot;
}

void seat(TouchPlayer& pPlayer, int pSlot)
{
    ASSERT_GT(planet().getNbFreeHuman(), 0) << "no free settler for slot " << pSlot;
    pPlayer.drag(freeCiv(), slotPoint(pSlot), 15);
    pPlayer.frames(30);
    EXPECT_GE(planet().slots[static_cast<std::size_t>(pSlot)]->listOfAffectedCiv.size(), 1u) << "slot " << pSlot;
}

void playFirstStart(TouchPlayer& pPlayer)
{
    ASSERT_TRUE(pPlayer.until(onTitle)) << "the title's first frame";
    pPlayer.frames(20);
    pPlayer.shot("01_title");

    pPlayer.tap(*title()->firstTouchButton);
    ASSERT_TRUE(pPlayer.until(app::NewGameStart::landed, app::NewGameStart::MAX_SECONDS)) << "the tutorial lands";
    ASSERT_EQ(GameInfo::Instance()->CurrentScenarioName(), SCENARIO::TUTORIAL);
    pPlayer.frames(20);
    pPlayer.shot("02_tutorial_opening");
    pPlayer.closeHints();

    const scenerun::OpeningPlaces at = choosePlaces();
    ASSERT_GE(at.forest, 0);
    ASSERT_GE(at.farm, 0);
    ASSERT_GE(at.house, 0);
    seat(pPlayer, at.forest);
    pPlayer.closeHints();
    build(pPlayer, at.farm, BUTTON::MENU_FOOD, NAMES::BASIC_FARM, "03_ring_menu");
    pPlayer.closeHints();
    build(pPlayer, at.house, BUTTON::MENU_HABITATION, NAMES::HOUSE);
    pPlayer.closeHints();
    seat(pPlayer, at.farm);
    // The house has room for one more: a settler bought with ascension by holding the planet's centre.
    const std::size_t settlers = planet().listOfCiv.size();
    pPlayer.hold(onScreen(civButton().buyInfoGO->transform().position()), 1.5f);
    pPlayer.frames(20);
    EXPECT_EQ(planet().listOfCiv.size(), settlers + 1) << "a settler bought";
    seat(pPlayer, at.house);
    pPlayer.frames(20);
    pPlayer.closeHints();
    // The planet spun by a swipe across it, as the tutorial's hint says, for the settlers to build faster.
    pPlayer.drag({120, 640}, {600, 640}, 6);
    const auto done = [&at] {
        const auto builtOn = [](int pSlot) {
            const Slot& slot = *planet().slots[static_cast<std::size_t>(pSlot)];
            return slot.structure && slot.structure->IsConstruct();
        };
        return builtOn(at.farm) && builtOn(at.house);
    };
    ASSERT_TRUE(pPlayer.playUntil(done, 60)) << "the farm and the house are built";
    pPlayer.frames(30);
    pPlayer.closeHints();
    pPlayer.shot("04_farm_and_house");

    pPlayer.backKey();
    ASSERT_TRUE(pPlayer.until([] { return ScreenUI::Instance && shown(ScreenUI::Instance->popupPause); }));
    pPlayer.frames(25);
    pPlayer.shot("05_pause");

    pPlayer.tap(*ScreenUI::Instance->currentMissionUI->titleButton);
    ASSERT_TRUE(pPlayer.until([] {
        return engine::SceneManager::activeSceneName() == app::TitleScene::NAME && title() &&
               shown(title()->newGameButton);
    })) << "back to the title, at the choice of a game";
    pPlayer.frames(20);
    EXPECT_TRUE(shown(title()->continueButton)) << "the saved tutorial";
    pPlayer.shot("06_title_with_saved_game");

    pPlayer.tap(*title()->newGameButton);
    ASSERT_TRUE(pPlayer.until([] { return shown(title()->modesButton); }));
    pPlayer.tap(*title()->modesButton);
    ASSERT_TRUE(pPlayer.until([] { return shown(title()->missions); }));
    pPlayer.frames(20);
    CarrousselChooseMission& card = *title()->missions->chooseMission;
    pPlayer.tap(*card.listOfToggles[static_cast<std::size_t>(MODE_SHOWN)]);
    pPlayer.frames(20);
    ASSERT_TRUE(card.scenario);
    EXPECT_EQ(static_cast<int>(card.scenario->name), MODE_SHOWN);
    pPlayer.shot("07_modes");

    pPlayer.tap(*card.buttonChoose);
    ChooseFaction& faction = *title()->faction;
    ASSERT_TRUE(pPlayer.until([&faction] { return shown(&faction); })) << "the species to choose";
    for (engine::Button* button : faction.buttons) {
        if (button->gameObject().name() == "Species " + std::to_string(static_cast<int>(SPECIES_SHOWN))) {
            pPlayer.tap(*button);
        }
    }
    pPlayer.frames(40);
    EXPECT_EQ(faction.chosen(), SPECIES_SHOWN);
    pPlayer.shot("08_species");

    // The player keeps the tutorial: back to the choice of a game.
    for (int i = 0; i < 4 && !shown(title()->newGameButton); ++i) {
        pPlayer.tap(*title()->backButton);
        pPlayer.frames(10);
    }
    ASSERT_TRUE(shown(title()->newGameButton));
    EXPECT_TRUE(shown(title()->continueButton));
    pPlayer.frames(10);
}

void playSecondStart(TouchPlayer& pPlayer)
{
    ASSERT_TRUE(pPlayer.until(onTitle)) << "the title's first frame";
    pPlayer.frames(20);
    pPlayer.shot("09_title_again");

    pPlayer.tap(*title()->firstTouchButton);
    ASSERT_TRUE(pPlayer.until([] { return shown(title()->continueButton); })) << "the saved game offered";
    pPlayer.frames(10);
    pPlayer.shot("10_continue_offered");

    pPlayer.tap(*title()->continueButton);
    ASSERT_TRUE(pPlayer.until(app::NewGameStart::landed, app::NewGameStart::MAX_SECONDS)) << "the game continues";
    pPlayer.frames(40);
    pPlayer.closeHints();
    pPlayer.frames(20);
    EXPECT_EQ(GameInfo::Instance()->CurrentScenarioName(), SCENARIO::TUTORIAL);
    pPlayer.shot("11_continued_game");
}

// ---- What a replay left ----

struct Built {
    int farms = 0;
    int houses = 0;
    int farmWorkers = 0;
    int forestWorkers = 0;
    int day = -1;
    SCENARIO scenario = SCENARIO::CUSTOM;
};

Built savedIn(const fs::path& pUser)
{
    Built built;
    // The save is read with the game's tables, which the title's scene loads.
    engine::UserDir::configure(pUser, {});
    engine::Engine::reset();
    app::NewGameStart::registerScenes();
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    engine::Engine::frame(0.f);
    engine::SaveFile file(Constants::SAVE_FILENAME);
    const auto done = [] {
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
        scenerun::resetScene();
    };
    if (SavedGame::loadGame(file) != engine::SaveFile::LoadStatus::LOADED || !GameInfo::Instance() ||
        !GameInfo::Instance()->CurrentSolarSystem()) {
        done();
        return built;
    }
    const GameInfo& game = *GameInfo::Instance();
    built.day = game.nbDaysElapsed;
    built.scenario = game.CurrentScenarioName();
    for (const Planet* colony : game.colonizedPlanets) {
        for (const auto& slot : colony->slots) {
            const int workers = static_cast<int>(slot->listOfAffectedCiv.size());
            const bool standing = slot->structure && slot->structure->IsConstruct();
            built.farms += standing && slot->structureName == NAMES::BASIC_FARM ? 1 : 0;
            built.houses += standing && slot->structureName == NAMES::HOUSE ? 1 : 0;
            built.forestWorkers += slot->structureName == NAMES::NAT_FOREST ? workers : 0;
            built.farmWorkers += slot->structureName == NAMES::BASIC_FARM ? workers : 0;
        }
    }
    done();
    return built;
}

class FirstGameReplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* exe = std::getenv("ORBOLITH_EXE");
        mExe = exe ? exe : "";
        mFolder = fs::temp_directory_path() / ("orbolith-first-game-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // Both starts replayed on a fresh player folder; every frame's digest of both, in order.
    std::string replay(const std::string& pName)
    {
        const fs::path run = mFolder / pName;
        const fs::path user = run / "user";
        fs::create_directories(user);
        std::string digests;
        for (int index = 0; index < 2; ++index) {
            const fs::path recording = RECORDINGS / STARTS[index];
            const Start start = readStart(recording);
            EXPECT_GT(start.frames, 0u) << recording;
            std::string shots;
            for (const auto& [frame, name] : start.shots) {
                shots += (shots.empty() ? "" : ",") + std::to_string(frame);
            }
            const fs::path digestFile = run / ("digests" + std::to_string(index) + ".txt");
            const fs::path last = run / ("start" + std::to_string(index) + ".png");
            const apptest::RunResult result = apptest::runProgram(
                mExe,
                {"--seed", std::to_string(SEED), "--fixed-dt", STEP_TEXT, "--frames", std::to_string(start.frames),
                 "--replay", recording.string(), "--user-dir", user.string(), "--frame-digests", digestFile.string(),
                 "--screenshot", last.string(), "--frame-shots", shots},
                run / "out.txt", run / "err.txt");
            EXPECT_EQ(result.status, 0) << STARTS[index] << ": " << result.err;
            mErr[index] = result.err;
            digests += apptest::readAll(digestFile);
            for (const auto& [frame, name] : start.shots) {
                const fs::path shot = run / ("start" + std::to_string(index) + "-" + std::to_string(frame) + ".png");
                EXPECT_TRUE(fs::is_regular_file(shot)) << name;
                mShots[name] = shot;
            }
            mBuilt[index] = savedIn(user);
        }
        return digests;
    }

    fs::path mExe;
    fs::path mFolder;
    std::string mErr[2];
    Built mBuilt[2];
    std::map<std::string, fs::path> mShots;
};

TEST_F(FirstGameReplayTest, ANewPlayersFirstGameByTouchReplaysToTheSameFramesAndContinues)
{
    if (std::getenv("ORBOLITH_WRITE_FIRST_GAME")) {
        const fs::path user = mFolder / "recorded" / "user";
        fs::create_directories(user);
        for (int index = 0; index < 2; ++index) {
            const fs::path recording = RECORDINGS / STARTS[index];
            TouchPlayer player;
            {
                RecordedStart start(user, recording);
                ASSERT_TRUE(start.started()) << "no backend";
                index == 0 ? playFirstStart(player) : playSecondStart(player);
            }
            ASSERT_FALSE(HasFailure()) << STARTS[index] << " was not played through";
            player.finish(recording);
        }
    }
    ASSERT_TRUE(fs::is_regular_file(mExe)) << "no game at " << mExe;

    const std::string first = replay("first");
    const Built firstBuilt[2] = {mBuilt[0], mBuilt[1]};
    const std::string second = replay("second");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the two replays drew different frames";
    std::istringstream a(first);
    std::istringstream b(second);
    std::string lineA;
    std::string lineB;
    while (std::getline(a, lineA) && std::getline(b, lineB)) {
        ASSERT_EQ(lineA, lineB) << "the first frame that differs";
    }

    // The quit on the choice of a game left the tutorial as the pause's way to the title saved it.
    const Built& saved = firstBuilt[0];
    EXPECT_EQ(saved.scenario, SCENARIO::TUTORIAL);
    EXPECT_EQ(saved.farms, 1);
    EXPECT_EQ(saved.houses, 1);
    EXPECT_GE(saved.forestWorkers, 1) << "a settler in the forest";
    EXPECT_GE(saved.farmWorkers, 1) << "a settler on the farm";
    // The second start continued that game, not a new one.
    EXPECT_NE(mErr[1].find("can be continued"), std::string::npos) << mErr[1];
    const Built& continued = firstBuilt[1];
    EXPECT_EQ(continued.scenario, SCENARIO::TUTORIAL);
    EXPECT_EQ(continued.farms, 1);
    EXPECT_EQ(continued.houses, 1);
    EXPECT_GE(continued.day, saved.day);

    if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
        for (const auto& [name, shot] : mShots) {
            std::error_code error;
            fs::copy_file(shot, fs::path(folder) / ("first_game_" + name + ".png"),
                          fs::copy_options::overwrite_existing, error);
        }
    }
}

}  // namespace
