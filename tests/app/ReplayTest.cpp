// A recorded pointer drag, replayed, draws the very same frames: the SDL events become input events, the
// recording writes them down, and the replay feeds them back in their frames while live input is ignored.
#include "AppTestSupport.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

using apptest::readAll;

namespace {

// Sparks fly from the pointer while it is held, and a line runs from where it went down to where it is.
class DragTrail : public engine::Component {
public:
    // Keeps plain pointers and owns neither object, so the camera and the line must outlive this
    // component.
    DragTrail(engine::Camera& pCamera, engine::LineRenderer& pLine) : mCamera(&pCamera), mLine(&pLine) {}

protected:
    void update() override
    {
        // The camera stands at z -10, so a point 10 in front of it lies on the plane z = 0.
        const engine::Vec3 at = mCamera->screenToWorldPoint(engine::Input::pointerPosition(), 10);
        // Set before the line is laid out below, so on the frame of the press the line starts and
        // ends at the pointer instead of running from an old start.
        if (engine::Input::primaryPressed()) {
            mStart = at;
        }
        if (engine::Input::primaryHeld()) {
            transform().setPosition(at);
            mLine->setPositions({mStart, at});
        }
        if (auto* sparks = gameObject().getComponent<engine::ParticleSystem>()) {
            sparks->setEmissionEnabled(engine::Input::primaryHeld());
        }
    }

private:
    engine::Camera* mCamera;
    engine::LineRenderer* mLine;
    engine::Vec3 mStart;
};

// The camera and the line come first because the trail takes references to them. The sparks'
// speed, size, rotation and lifetime are ranges, so the picture depends on the random seed as well
// as on the pointer.
void buildScene()
{
    engine::GameObject& eye = engine::GameObject::create("Camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.setOrthographicSize(6.4f);
    auto& line = engine::GameObject::create("Line").addComponent<engine::LineRenderer>();
    line.setWidth(0.1f, 0.3f);
    line.setColors(engine::Color::hex(0xFFD040), engine::Color::hex(0xFF4080));
    engine::ParticleSystem::Settings sparks;
    sparks.rateOverTime = 60;
    sparks.startSpeed = {1, 4};
    sparks.startSize = {0.1f, 0.25f};
    sparks.startRotation = {0, 90};
    sparks.startLifetime = {0.3f, 0.8f};
    sparks.startColor = engine::Color::hex(0x80E0FF);
    sparks.endTint = engine::Color::white().withAlpha(0);
    sparks.space = engine::ParticleSystem::SimulationSpace::World;
    engine::GameObject& trail = engine::GameObject::create("Trail");
    trail.addComponent<engine::ParticleSystem>(sparks);
    trail.addComponent<DragTrail>(camera, line);
}

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the position must go into the one that fits the type.
void pushMouse(Uint32 pType, int pX, int pY)
{
    SDL_Event event{};
    event.type = pType;
    if (pType == SDL_MOUSEMOTION) {
        event.motion.x = pX;
        event.motion.y = pY;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = pX;
        event.button.y = pY;
    }
    SDL_PushEvent(&event);
}

// The drag: down on frame 5, across the screen, up on frame 30.
void pushDrag(std::uint64_t pFrame, int pOffset)
{
    if (pFrame == 5) {
        pushMouse(SDL_MOUSEBUTTONDOWN, 150 + pOffset, 300);
    } else if (pFrame > 5 && pFrame < 30) {
        // With no offset, frame 10 is at 150 + 150 = 300, 300 + 250 = 550. The last move, on frame
        // 29, is at 585, 1025, and the release is at a fixed 600, 1000.
        pushMouse(SDL_MOUSEMOTION, 150 + pOffset + 15 * static_cast<int>(pFrame), 300 + 25 * static_cast<int>(pFrame));
    } else if (pFrame == 30) {
        pushMouse(SDL_MOUSEBUTTONUP, 600 + pOffset, 1000);
    }
}

class ReplayTest : public ::testing::Test {
protected:
    enum class Mode { Record, Replay };

    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder.
        mFolder = fs::temp_directory_path() / ("orbolith-replay-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override
    {
        // Repeats the stop at the end of session(), for a run that was left early. It comes before
        // the folder is removed, because the backend's user folder lies inside it.
        engine::SdlBackend::stop();
        engine::Input::reset();
        engine::Engine::reset();
        fs::remove_all(mFolder);
    }

    // One seeded run of 40 fixed frames; the screenshot's bytes.
    std::string session(Mode pMode, const fs::path& pRecording, const std::string& pName)
    {
        // Engine, input and random numbers start afresh, so a session inherits nothing from the
        // one before. Seeding comes before the scene is built, which gives each session the same
        // sequence.
        engine::Engine::reset();
        engine::Input::reset();
        engine::Random::seed(5);
        if (!engine::SdlBackend::start({.fixedFrame = true, .userDir = mFolder / "user"})) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        engine::SdlBackend::keepFrames(true);
        // Just one of the two is filled, before the first event is pushed on frame 5.
        std::optional<engine::InputRecorder> recorder;
        std::optional<engine::InputReplayer> replayer;
        if (pMode == Mode::Record) {
            recorder.emplace(pRecording);
        } else {
            replayer.emplace(pRecording);
        }
        buildScene();
        for (std::uint64_t frame = 1; frame <= 40; ++frame) {
            // Live input during a replay goes elsewhere; it must change nothing.
            pushDrag(frame, pMode == Mode::Record ? 0 : 200);
            // The 40 steps make two thirds of a second. The ten after the release last about 0.17
            // s, less than the shortest spark lifetime of 0.3 s, so late sparks are still in the
            // screenshot, and this one picture also reflects earlier frames.
            engine::Engine::frame(1.f / 60);
        }
        const fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(engine::SdlBackend::writeScreenshot(shot));
        // The recorder is gone before the session returns, so the caller reads a finished file.
        recorder.reset();
        replayer.reset();
        engine::SdlBackend::stop();
        return readAll(shot);
    }

    fs::path mFolder;
};

}  // namespace

TEST_F(ReplayTest, ARecordedDragReplaysToTheSameScreenshots)
{
    const fs::path recording = mFolder / "drag.txt";
    const std::string live = session(Mode::Record, recording, "live");
    const std::string text = readAll(recording);
    // The newline in front ties the 5 to the start of a line, so an entry for frame 15 or 25
    // doesn't match.
    EXPECT_NE(text.find("\n5 "), std::string::npos) << text;
    // The point where the live drag was released. A replay's live drag ends at 800, 1000 instead.
    EXPECT_NE(text.find(" up 0 600 1000"), std::string::npos) << text;

    const std::string first = session(Mode::Replay, recording, "first");
    const std::string second = session(Mode::Replay, recording, "second");
    ASSERT_FALSE(live.empty());
    EXPECT_TRUE(first == second) << "two replays differ";
    // Holds only if the replay ignored the live drag, which is pushed 200 pixels further right:
    // 350 instead of 150 on frame 5.
    EXPECT_TRUE(first == live) << "the replay differs from the session it recorded";

    // The drag shows: without it the frame is another.
    const fs::path nothing = mFolder / "nothing.txt";
    // A header and no events, so this replay draws the scene with the pointer never pressed. If
    // its picture equalled the live one, the comparisons above would prove nothing.
    std::ofstream(nothing) << "# orbolith input recording 1\n";
    EXPECT_FALSE(session(Mode::Replay, nothing, "still") == live);
}
