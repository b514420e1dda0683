/*
 * Most tests here start the built game as a separate process through the fixture's run() and judge
 * it by its exit status, its output text and the files it leaves behind. Each test owns a scratch
 * folder, and the runs in a test that pass --user-dir share the "user" folder inside it, so a
 * later run finds what an earlier one stored. Some tests also point this process's own engine at
 * that folder, to plant a save before the game starts or to read back what it wrote. Fixed seeds,
 * time steps and frame counts let screenshots be compared byte for byte.
 */
#include "AppTestSupport.h"
#include "app/GameScene.h"
#include "app/TitleScene.h"
#include "data/GameServicesSettings.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SavedGame.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/AppInfo.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/UserDir.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/services/LocalGameServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

using apptest::readAll;

namespace {

using apptest::RunResult;

// Runs the built game the way CI does: no display, no sound card, with a scratch player folder.
class GameRunTest : public ::testing::Test {
protected:
    // The game's path comes from ORBOLITH_EXE. When it is unset the path is empty, which is no
    // regular file, so the assertion stops the test before its body runs and before mFolder is
    // set.
    void SetUp() override
    {
        const char* exe = std::getenv("ORBOLITH_EXE");
        mExe = exe ? exe : "";
        ASSERT_TRUE(fs::is_regular_file(mExe)) << "no game at " << mExe;
        // The process id and the test's name keep test processes running side by side out of each
        // other's files.
        mFolder = fs::temp_directory_path() / ("orbolith-run-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(mFolder);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, and in that case mFolder
        // is still empty and there is nothing to delete.
        if (!mFolder.empty()) {
            fs::remove_all(mFolder);
        }
    }

    // pEnvironment ("NAME=value") replaces the test's own variables of those names.
    RunResult run(std::vector<std::string> pArguments, std::vector<std::string> pEnvironment = {})
    {
        // Each call names the same two output files, so a test that runs the game more than once
        // compares the texts held in the RunResults, not the files.
        return apptest::runProgram(mExe, std::move(pArguments), mFolder / "stdout.txt", mFolder / "stderr.txt",
                                   std::move(pEnvironment));
    }

    // Arguments for a repeatable run of 30 frames of 0.016 s, 0.48 s of game time, ending in a
    // picture at pShot. The caller creates the folder of pShot, since the game reports an error
    // when it is absent.
    std::vector<std::string> screenshotRun(const fs::path& pShot)
    {
        return {"--seed",       "1",
                "--fixed-dt",   "0.016",
                "--frames",     "30",
                "--screenshot", pShot.string(),
                "--user-dir",   (mFolder / "user").string()};
    }

    fs::path mExe;
    fs::path mFolder;
};

}  // namespace

TEST_F(GameRunTest, TitleScreenshotsAreTheSameOnEveryRun)
{
    const fs::path first = mFolder / "first" / "shot.png";
    const fs::path second = mFolder / "second" / "shot.png";
    fs::create_directories(first.parent_path());
    fs::create_directories(second.parent_path());
    // Both runs get the same seed, step and player folder, and only the screenshot path differs
    // between them.
    for (const fs::path& shot : {first, second}) {
        const RunResult result = run(screenshotRun(shot));
        ASSERT_EQ(result.status, 0) << result.err;
    }
    const auto image = engine::SdlImageFile::load(first);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 720);
    EXPECT_EQ(image->height(), 1280);
    // The art is drawn, not just the camera's background.
    EXPECT_GT(image->distinctColours(), 100u);
    const std::string bytes = readAll(first);
    // Two empty strings would compare equal, so the first file must be shown to hold something
    // before the comparison means anything.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == readAll(second)) << "the two screenshots differ";
}

TEST_F(GameRunTest, ANewGameFromTheCommandLineOpensOnItsPlanetTheSameEachRun)
{
    const fs::path first = mFolder / "game1" / "shot.png";
    const fs::path second = mFolder / "game2" / "shot.png";
    const fs::path title = mFolder / "title" / "shot.png";
    // The title run goes last, in the player folder that the two new games have already used, and
    // differs from them only by lacking --new-game.
    for (const fs::path& shot : {first, second, title}) {
        fs::create_directories(shot.parent_path());
        std::vector<std::string> flags = screenshotRun(shot);
        if (shot != title) {
            flags.insert(flags.end(), {"--new-game", "BUILDER"});
        }
        const RunResult result = run(flags);
        ASSERT_EQ(result.status, 0) << result.err;
    }
    const std::string bytes = readAll(first);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == readAll(second)) << "two runs of one seed differ";
    EXPECT_FALSE(bytes == readAll(title)) << "the game scene is not the title";
    // A species name the game does not know must end the run with an error instead of starting
    // some other game.
    EXPECT_NE(run({"--new-game", "NOTHING"}).status, 0);
}

TEST_F(GameRunTest, ANewGameFromTheCommandLinePlaysSound)
{
    // SDL's disk audio driver writes the sound to a file instead of a sound card, which lets the
    // test examine what was played on a machine without one.
    const fs::path audio = mFolder / "audio.raw";
    const RunResult result = run({"--seed", "1", "--new-game", "BUILDER", "--fixed-dt", "0.016", "--frames", "30",
                                  "--user-dir", (mFolder / "user").string()},
                                 {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string samples = readAll(audio);
    ASSERT_FALSE(samples.empty()) << "the disk audio driver wrote nothing";
    // A single byte other than zero is enough to pass. The check is for the presence of sound, not
    // for which sound it is.
    EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << "the game played silence";
}

TEST_F(GameRunTest, ANewGameFromTheCommandLineKeepsTheStoredProfile)
{
    // This is the folder the game is given below as --user-dir, so the profile saved by this
    // process is the one the game finds.
    engine::UserDir::configure(mFolder / "user", {});
    PlayerInfo stored;
    stored.UpdateHighscore(4321, 57, Constants::CIV_TYPES::OWL, Constants::SCENARIO_NAME::CLASSIC);
    stored.setMusicOn(false);
    PlayerInfo::Instance() = stored;
    ASSERT_TRUE(GameManager::SavePlayerInfo());
    // The profile in memory goes back to its defaults, so the values checked at the end can only
    // have come from the file.
    PlayerInfo::Instance() = PlayerInfo();

    // Past the first day, so that the game closing saves it.
    const RunResult result = run({"--seed", "1", "--new-game", "BUILDER", "--fixed-dt", "0.5", "--frames", "60",
                                  "--user-dir", (mFolder / "user").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    engine::SaveFile file(Constants::SAVE_FILENAME);
    // A stored game proves that the run wrote to this save file, so the profile read next has
    // survived that write and was not merely left untouched.
    ASSERT_TRUE(file.exists("GameInfo")) << "the run saved no game";
    ASSERT_EQ(SavedGame::loadPlayerInfo(file), engine::SaveFile::LoadStatus::LOADED);
    const PlayerInfo& kept = PlayerInfo::Instance();
    EXPECT_EQ(kept.getScenarioScore(Constants::SCENARIO_NAME::CLASSIC), 4321);
    EXPECT_EQ(kept.getScenarioTurn(Constants::SCENARIO_NAME::CLASSIC), 57);
    EXPECT_FALSE(kept.MusicOn());
    // The profile is shared by the whole test process, so it is put back to defaults for the tests
    // that follow.
    PlayerInfo::Instance() = PlayerInfo();
}

TEST_F(GameRunTest, AnswersVersionAndHelp)
{
    const RunResult version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The whole output is compared: name, one space, version and a line end, with nothing before
    // or after.
    EXPECT_EQ(version.out, std::string(engine::AppInfo::name()) + " " + std::string(engine::AppInfo::version()) + "\n");

    const RunResult help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screenshot FILE.png"), std::string::npos) << help.out;
}

TEST_F(GameRunTest, RefusesWhatItCannotDo)
{
    // One refused command line: the label shown on failure, the flags, and a piece of text that
    // must appear in the error output.
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* message;
    };
    // The file has to exist with a recording's header, so that the refusal is about the shared
    // name and not about a replay that cannot be read. The temporary stream closes at the end of
    // this statement, before any run starts.
    std::ofstream(mFolder / "same.txt") << "# orbolith input recording 1\n";
    const Case cases[] = {
        {"unknown flag", {"--fullscreen"}, "unknown flag \"--fullscreen\""},
        {"bad value", {"--frames", "many"}, "--frames needs a whole number"},
        {"replay of no file", {"--replay", (mFolder / "none.txt").string()}, "cannot read the input recording"},
        {"recording nowhere",
         {"--record", (mFolder / "no-such-folder" / "in.txt").string()},
         "cannot write the input recording"},
        {"recording over its replay",
         {"--record", (mFolder / "same.txt").string(), "--replay", (mFolder / "same.txt").string()},
         "name the same file"},
        {"missing data", {"--assets", "/no/such/folder", "--frames", "1"}, "no game data in /no/such/folder"},
        {"frame shots with no screenshot", {"--frame-shots", "3"}, "--frame-shots needs --screenshot"},
        {"frame digests nowhere",
         {"--frame-digests", (mFolder / "no-such-folder" / "digests.txt").string()},
         "cannot write the frame digests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.arguments);
        // Status 2 marks a command line the game refuses, while a screenshot that cannot be
        // written gives 1. Both checks are non-fatal, so one failing case does not hide the
        // others.
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST_F(GameRunTest, ReportsAScreenshotItCannotWrite)
{
    // This folder is deliberately not created, unlike in the other screenshot tests.
    const fs::path shot = mFolder / "no-such-folder" / "shot.png";
    const RunResult result = run(screenshotRun(shot));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot write the screenshot"), std::string::npos) << result.err;
}

TEST_F(GameRunTest, ChecksData)
{
    const RunResult result = run({"--check-data"});
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(GameRunTest, AReplayedDragGivesTheSameFramesEveryTime)
{
    // A drag across the title, as a recording holds it.
    std::string drag = "# orbolith input recording 1\n3 0.048 down 0 200 400\n";
    // Sixteen moves, frames 4 to 19, go from (280, 520) to (580, 970) in steps of 20 and 30. The
    // release on frame 20 continues the same line to (600, 1000), well inside the 30 frames of the
    // run.
    for (int frame = 4; frame < 20; ++frame) {
        drag += std::to_string(frame) + " 0.0" + std::to_string(frame) + " move 0 " + std::to_string(200 + 20 * frame) +
                " " + std::to_string(400 + 30 * frame) + "\n";
    }
    drag += "20 0.32 up 0 600 1000\n";
    const fs::path replay = mFolder / "drag.txt";
    std::ofstream(replay) << drag;

    std::vector<std::string> shots;
    for (const char* name : {"first", "second"}) {
        const fs::path shot = mFolder / name / "shot.png";
        const fs::path recorded = mFolder / name / "recorded.txt";
        fs::create_directories(shot.parent_path());
        auto arguments = screenshotRun(shot);
        // The run replays and records at once, into two different files, because the game refuses
        // one file for both.
        arguments.insert(arguments.end(), {"--replay", replay.string(), "--record", recorded.string()});
        const RunResult result = run(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        shots.push_back(readAll(shot));
        // What the replay fed the game is what a recording of that run holds, event for event.
        std::istringstream lines(readAll(recorded));
        std::string line;
        int events = 0;
        while (std::getline(lines, line)) {
            // Blank lines and the header starting with # are not events.
            events += line.empty() || line.starts_with("#") ? 0 : 1;
        }
        // One press, sixteen moves and one release make 18.
        EXPECT_EQ(events, 18);
    }
    ASSERT_FALSE(shots[0].empty());
    EXPECT_TRUE(shots[0] == shots[1]) << "the two replays' screenshots differ";
}

TEST_F(GameRunTest, StartsWithADamagedSaveAndKeepsItSetAside)
{
    const fs::path save = mFolder / "user" / "Save" / "SavedGalaxy.txt";
    fs::create_directories(save.parent_path());
    // Any text that is not a valid save will do. It is short and written in binary mode so that
    // the copy set aside can be compared exactly.
    std::ofstream(save, std::ios::binary) << "not a save";
    const RunResult result =
        run({"--seed", "1", "--fixed-dt", "0.016", "--frames", "10", "--user-dir", (mFolder / "user").string()});
    // A damaged save is reported but does not stop the game, so the status is still 0.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("is damaged"), std::string::npos) << result.err;
    // The bad file has to leave its usual place, with its bytes kept under the name ending in
    // .damaged.
    EXPECT_FALSE(fs::exists(save));
    EXPECT_EQ(readAll(save.parent_path() / "SavedGalaxy.txt.damaged"), "not a save");
}

TEST_F(GameRunTest, LoadsTheSavedGameOfItsPlayerFolder)
{
    // A game of two days played in this process and saved in the player folder the game is given.
    engine::UserDir::configure(mFolder / "user", {});
    // The engine's state is shared by the whole process, so it is cleared before the scenes are
    // registered, and the scenes are registered before one is loaded by name.
    engine::Engine::reset();
    engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
    engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    // A frame of zero length runs the engine without any game time passing, before the title is
    // looked up through the main camera.
    engine::Engine::frame(0.f);
    app::TitleScene* title = engine::Camera::main()->gameObject().getComponent<app::TitleScene>();
    ASSERT_NE(title, nullptr);
    title->displayFreeGame(Constants::CIV_TYPES::BEAR, ScriptableObjectManager::Instance->scenarioSo->getScenario(
                                                           Constants::SCENARIO_NAME::CLASSIC));
    // GameInfo may not exist during the first frames. The limit of 5000 frames of 0.1 s, 500 s of
    // game time, keeps a game that never reaches day 2 from looping forever.
    for (int frame = 0; frame < 5000 && (!GameInfo::Instance() || GameInfo::Instance()->nbDaysElapsed < 2); ++frame) {
        engine::Engine::frame(0.1f);
    }
    ASSERT_EQ(GameInfo::Instance()->nbDaysElapsed, 2);
    GameManager::Instance->Save();
    // The save is written off the frame: it must be on the disk before another process reads the folder.
    ASSERT_TRUE(engine::SaveWorker::shared().waitIdle());
    // The game played here is dropped only once its save is on the disk, and the engine is reset
    // so that nothing of it reaches later tests.
    GameInfo::setInstance(nullptr);
    engine::Engine::reset();

    const RunResult result =
        run({"--seed", "1", "--fixed-dt", "0.016", "--frames", "5", "--user-dir", (mFolder / "user").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    // The day in the message is the count of elapsed days reached above, which shows that the game
    // read this very save.
    EXPECT_NE(result.err.find("the saved game of day 2 can be continued"), std::string::npos) << result.err;
}

// The shipped game's own way into a new game reads the stored profile and signs in to the local game services
// first, and its last frame quits with the game saved: the profile comes out with every value it held, the
// services keep what they had and hear the profile's achievements again.
TEST_F(GameRunTest, ANewGameRunKeepsTheStoredProfileAndSavesItsGameOnQuitting)
{
    const fs::path user = mFolder / "user";
    engine::UserDir::configure(user, {});
    const PlayerInfo stored = apptest::storedProfile();
    ASSERT_TRUE(engine::SaveFile(Constants::SAVE_FILENAME).save("PlayerInfo", stored));
    {
        // The inner block destroys these services before the game starts, so the two do not hold
        // the same player folder at once.
        engine::LocalGameServices services;
        services.signIn({});
        services.reportScore("orbolith.leaderboard.classic", 5400, {});
    }
    // 200 frames of 0.25 s give 50 s of game time, enough for at least the one elapsed day that is
    // checked below.
    const RunResult result = run(
        {"--seed", "3", "--fixed-dt", "0.25", "--frames", "200", "--new-game", "BUILDER", "--user-dir", user.string()});
    ASSERT_EQ(result.status, 0) << result.err;

    engine::UserDir::configure(user, {});
    engine::SaveFile save(Constants::SAVE_FILENAME);
    PlayerInfo written;
    ASSERT_EQ(save.loadInto("PlayerInfo", written), engine::SaveFile::LoadStatus::LOADED);
    EXPECT_TRUE(apptest::keepsProfile(written, stored));
    GameInfo game;
    ASSERT_EQ(save.loadInto("GameInfo", game), engine::SaveFile::LoadStatus::LOADED) << "the quit saved the game";
    EXPECT_GE(game.nbDaysElapsed, 1);
    EXPECT_TRUE(save.exists("SolarSystem"));

    // A new object, made after the run, shows what the player folder holds now. This test itself
    // reported a score but no achievement, so the achievement has to come from the game's run.
    engine::LocalGameServices after;
    EXPECT_EQ(after.holdings().leaderboards.count("orbolith.leaderboard.classic"), 1u);
    EXPECT_EQ(after.holdings().achievements.count(
                  GameServicesSettings::achievementId(Constants::ACHIEVEMENTS::ONE_CHALLENGE)),
              1u)
        << "the profile's achievement is reported at sign-in";
}
