// The game scene drawn by the SDL backend: a new game's first planet, a flick that spins it and speeds the game
// up, replayed to the very same frames, and a fade to black half-way.
#include "app/GameScene.h"
#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/io/Assets.h"
#include "platform/render/FadeOverlay.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each frame gets the same step whatever the real speed of the machine, without which two sessions
// could not match byte for byte.
constexpr float FRAME = 1.f / 60;
// The flick: down right of the planet's centre on frame 5, a clockwise arc on screen, up on frame 16.
constexpr std::uint64_t FLICK_DOWN = 5;
// Eleven frames after the press, at 12 degrees each, the flick has turned through 132 degrees when
// it is released.
constexpr std::uint64_t FLICK_UP = 16;
// In pixels, around (360, 640), the middle of the 720 by 1280 screen.
constexpr int FLICK_RADIUS = 120;
constexpr double FLICK_DEGREES_PER_FRAME = 12;

// Queues the one mouse event that belongs to pFrame: a press on frame 5, moves on frames 6 to 15,
// a release on frame 16, and nothing outside that range.
void pushFlick(std::uint64_t pFrame)
{
    if (pFrame < FLICK_DOWN || pFrame > FLICK_UP) {
        return;
    }
    // Screen y grows downwards: a growing angle here is clockwise to the player.
    const double angle = static_cast<double>(pFrame - FLICK_DOWN) * FLICK_DEGREES_PER_FRAME * std::numbers::pi / 180;
    // Frame 5 is at angle 0, which gives (480, 640). Frame 6 is at 12 degrees, which rounds to
    // (477, 665), and the release at 132 degrees lands on (280, 729).
    const int x = 360 + static_cast<int>(std::lround(FLICK_RADIUS * std::cos(angle)));
    const int y = 640 + static_cast<int>(std::lround(FLICK_RADIUS * std::sin(angle)));
    scenerun::pushMouse(pFrame == FLICK_DOWN ? SDL_MOUSEBUTTONDOWN
                        : pFrame == FLICK_UP ? SDL_MOUSEBUTTONUP
                                             : SDL_MOUSEMOTION,
                        {static_cast<float>(x), static_cast<float>(y)});
}

// Each call of session() plays a fresh game from the same seed, so sessions differ only by their
// input and by what the callback changes. Recording and replaying sessions use one flick.txt, so a
// recording has to be made before it can be replayed.
class GameSceneRunTest : public scenerun::SdlSceneTest {
protected:
    using Mode = scenerun::Input;

    // A seeded new game drawn for pFrames fixed frames, pEachFrame run after each; the last frame's bytes.
    std::string session(Mode pMode, const std::string& pName, std::uint64_t pFrames,
                        const std::function<void(std::uint64_t)>& pEachFrame = {})
    {
        scenerun::SdlGameSession run(mFolder, 3, pMode, mFolder / "flick.txt");
        if (!run.started()) {
            // The empty string returned here is what the callers' checks for an empty shot catch.
            ADD_FAILURE() << "no backend";
            return {};
        }
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            // The event is queued before the frame is run, so that this frame can handle it. When
            // replaying, the file supplies the input and pushing the flick as well would double
            // it.
            if (pMode == Mode::Record) {
                pushFlick(frame);
            }
            engine::Engine::frame(FRAME);
            // An empty std::function tests as false, so sessions without a callback skip this. A
            // callback sees the state the frame has just left.
            if (pEachFrame) {
                pEachFrame(frame);
            }
        }
        const fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(shot));
        return scenerun::readAll(shot);
    }
};

}  // namespace

TEST_F(GameSceneRunTest, ANewGameOpensOnItsFirstPlanet)
{
    std::size_t slots = 0;
    // The count is overwritten after each frame, so the check below sees frame 30. PlanetView may
    // not exist yet on the earlier frames.
    const std::string shot = session(Mode::Live, "first_planet", 30, [&](std::uint64_t) {
        slots = PlanetView::Instance ? PlanetView::Instance->ArrayOfSlots().size() : 0;
    });
    ASSERT_FALSE(shot.empty());
    ASSERT_NE(GameInfo::Instance(), nullptr);
    EXPECT_GT(slots, 0u);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the base spin runs the game at normal speed";
}

TEST_F(GameSceneRunTest, ARecordedFlickSpinsThePlanetAndReplaysToTheSameFrames)
{
    float afterRelease = 0;
    // Reads the speed on frame 18, two frames after the release, so that the flick's effect has
    // had time to show.
    const auto watch = [&](std::uint64_t pFrame) {
        if (pFrame == FLICK_UP + 2) {
            afterRelease = engine::Time::timeScale();
        }
    };
    // Twelve frames end before the release on frame 16. This session has to come first: it records
    // to the same flick.txt, and the replays below need the recording of the complete flick.
    const std::string mid = session(Mode::Record, "mid_flick", 12);
    const std::string live = session(Mode::Record, "flick_live", 40, watch);
    EXPECT_GT(afterRelease, 1) << "the flick speeds the game up";
    const float recorded = afterRelease;
    RecordProperty("timeScaleAfterRelease", std::to_string(recorded));

    // Cleared so that a replay whose callback never ran could not pass with the value left by the
    // live session.
    afterRelease = 0;
    const std::string first = session(Mode::Replay, "flick_first", 40, watch);
    EXPECT_FLOAT_EQ(afterRelease, recorded);
    const std::string second = session(Mode::Replay, "flick_second", 40);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two replays differ";
    EXPECT_TRUE(first == live) << "the replay differs from the session it recorded";
    EXPECT_FALSE(first == session(Mode::Live, "unflicked", 40)) << "without the flick the planet stands elsewhere";
    EXPECT_FALSE(mid.empty());
}

TEST_F(GameSceneRunTest, AFadeToBlackDarkensTheWholeScreenAndBlocksTouches)
{
    float alpha = 0;
    bool blocked = false;
    // The fade starts after frame 20 has run, so it advances for the four frames 21 to 24, about
    // 0.067 s, and the values read after the last of them are the ones checked.
    const std::string half = session(Mode::Live, "half_faded", 24, [&](std::uint64_t pFrame) {
        if (pFrame == 20) {
            MainCamera::Instance->FadeToBlack();
        }
        alpha = MainCamera::Instance->fadeImage->color().a;
        blocked = engine::FadeOverlay::inputBlocked();
    });
    EXPECT_NEAR(alpha, 0.52f, 0.03f);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(half == session(Mode::Live, "unfaded", 24));
}

TEST_F(GameSceneRunTest, EachSkyPresetDrawsItsOwnHaloAndBackground)
{
    using PRESET = Constants::PLANET_GRAPHICAL_PRESET;
    std::vector<std::string> shots;
    // Walks the presets by number, which relies on their values running from 0 without gaps.
    for (int preset = 0; preset < Constants::PLANET_GRAPHICAL_PRESET_MEMBER_COUNT; ++preset) {
        const auto sky = static_cast<PRESET>(preset);
        SCOPED_TRACE(preset);
        shots.push_back(session(Mode::Live, "sky_" + std::to_string(preset), 60, [sky](std::uint64_t pFrame) {
            // The preset is swapped after the first frame, once the planet and its view exist.
            // init() then applies the changed planet to the view, and 59 frames remain before the
            // picture is taken.
            if (pFrame == 1) {
                Planet& planet = *PlanetView::Instance->planet();
                planet.graphicalPreset = sky;
                PlanetView::Instance->init(planet);
                GameManager::Instance->zoomOnAPlanet(true, planet);
            }
        }));
        ASSERT_FALSE(shots.back().empty());
        // Each new picture is compared with all earlier ones, so preset 2 is checked against 0 and
        // 1, and by the end each pair has been compared once. For the first preset the loop does
        // nothing.
        for (std::size_t other = 0; other + 1 < shots.size(); ++other) {
            EXPECT_FALSE(shots[other] == shots.back()) << "presets " << other << " and " << preset << " look alike";
        }
    }
}
