#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/NewGameStart.h"
#include "data/ListExtension.h"
#include "game/ServicesPanels.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/io/AppInfo.h"
#include "platform/io/Assets.h"
#include "platform/io/Http.h"
#include "platform/io/SaveWorker.h"
#include "platform/physics/Physics.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/LocalGameServices.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Wrong flags and missing data exit with this, as command-line tools do.
constexpr int EXIT_USAGE = 2;
// A stall (a breakpoint, a dragged window) counts as this long, not as a jump of the whole clock.
constexpr float MAX_REAL_FRAME_SECONDS = 0.1f;

int usageError(const std::string& pMessage)
{
    std::fprintf(stderr, "orbolith: %s\n", pMessage.c_str());
    return EXIT_USAGE;
}

// Test tooling after each frame: its digest written down, and the frames asked for written as pictures.
class FrameWitness {
public:
    explicit FrameWitness(const app::CommandLine& pLine) : mLine(pLine)
    {
        if (pLine.frameDigests) {
            mDigests.open(*pLine.frameDigests, std::ios::trunc);
        }
    }

    bool digestsOpen() const { return !mLine.frameDigests || mDigests.good(); }
    bool watching() const { return mLine.frameDigests || !mLine.frameShots.empty(); }
    // False when a picture asked for could not be written.
    bool ok() const { return mOk; }

    void afterFrame()
    {
        ++mFrame;
        if (mDigests.is_open()) {
            mDigests << mFrame << ' ' << std::hex << engine::SdlBackend::frameDigest() << std::dec << '\n';
        }
        if (mLine.screenshot && std::ranges::find(mLine.frameShots, mFrame) != mLine.frameShots.end()) {
            const std::filesystem::path& last = *mLine.screenshot;
            const std::filesystem::path shot =
                last.parent_path() / (last.stem().string() + "-" + std::to_string(mFrame) + last.extension().string());
            mOk = engine::SdlBackend::writeScreenshot(shot) && mOk;
        }
    }

private:
    const app::CommandLine& mLine;
    std::ofstream mDigests;
    std::uint64_t mFrame = 0;
    bool mOk = true;
};

// One frame of the --fixed-dt step, else of the time since the last one; returns its length.
class FrameClock {
public:
    FrameClock(std::optional<float> pFixed, FrameWitness& pWitness) : mFixed(pFixed), mWitness(pWitness) {}

    float frame()
    {
        float step = 0;
        if (mFixed) {
            step = *mFixed;
        } else {
            const auto now = Clock::now();
            step = std::min(std::chrono::duration<float>(now - mLast).count(), MAX_REAL_FRAME_SECONDS);
            mLast = now;
        }
        // Web answers arrive between frames, on this thread.
        engine::Http::poll();
        engine::Engine::frame(step);
        mWitness.afterFrame();
        return step;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::optional<float> mFixed;
    FrameWitness& mWitness;
    Clock::time_point mLast = Clock::now();
};

// Frames until the engine is asked to quit or the --frames count is reached.
void runLoop(const app::CommandLine& pLine, FrameClock& pClock)
{
    for (std::uint64_t frame = 0; !engine::Engine::quitRequested();) {
        pClock.frame();
        // The last frame ends the run as the player's quitting would.
        if (pLine.frames && ++frame >= *pLine.frames) {
            engine::Engine::requestQuit();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const app::CommandLine line = app::CommandLine::parse(argc, argv);
    if (!line.ok()) {
        return usageError(line.error);
    }
    if (line.help) {
        std::fputs(app::CommandLine::usage("orbolith").c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("%s %s\n", std::string(engine::AppInfo::name()).c_str(),
                    std::string(engine::AppInfo::version()).c_str());
        return 0;
    }
    std::error_code same;
    if (line.record && line.replay && std::filesystem::equivalent(*line.record, *line.replay, same)) {
        return usageError("--record and --replay name the same file: the recording would overwrite what it replays");
    }
    // A replay that cannot be read, or a recording that cannot be written, would make the run pointless.
    if (line.replay && !std::ifstream(*line.replay)) {
        return usageError("cannot read the input recording " + line.replay->string() + " (see --replay)");
    }
    std::optional<engine::InputReplayer> replayer;
    if (line.replay) {
        replayer.emplace(*line.replay);
    }
    std::optional<engine::InputRecorder> recorder;
    if (line.record) {
        recorder.emplace(*line.record);
        if (!recorder->ok()) {
            return usageError("cannot write the input recording " + line.record->string() + " (see --record)");
        }
    }

    engine::Assets::setRoot(engine::Assets::find(line.assets, engine::SdlBackend::executable(argv[0])));
    std::error_code error;
    if (!std::filesystem::is_directory(engine::Assets::root(), error)) {
        return usageError("no game data in " + engine::Assets::root().string() + " (see --assets)");
    }
    if (!line.frameShots.empty() && !line.screenshot) {
        return usageError("--frame-shots needs --screenshot, beside which its pictures are written");
    }
    FrameWitness witness(line);
    if (!witness.digestsOpen()) {
        return usageError("cannot write the frame digests " + line.frameDigests->string() + " (see --frame-digests)");
    }
    if (line.firstGameFrame && !line.newGame) {
        return usageError("--first-game-frame needs --new-game");
    }
    if (line.checkData) {
        return app::runDataCheck();
    }
    if (line.seed) {
        engine::Random::seed(*line.seed);
        ListExtension::seed(*line.seed);
    }

    app::NewGameStart::registerScenes();
    engine::Tweens::install();
    engine::Physics::install();
    if (!engine::SdlBackend::start({.fixedFrame = line.fixedDt.has_value(), .userDir = line.userDir})) {
        return 1;
    }
    // Every frame is kept, so that the one written is the last drawn even when the window closes early.
    engine::SdlBackend::keepFrames(line.screenshot.has_value() || witness.watching());
    // The game services and analytics of this build live in the player's folder, which the backend has set.
    engine::LocalGameServices services;
    services.setViewer(&ServicesPanels::show);
    engine::GameServices::install(&services);
    engine::AnalyticsLog analytics;
    engine::AnalyticsLog::install(&analytics);
    app::NewGameStart::loadTitle();
    FrameClock clock(line.fixedDt, witness);
    int status = 0;
    if (line.newGame) {
        // The title's start runs first, then its launch; --frames counts from the landing.
        clock.frame();
        const auto frame = [&clock] { return clock.frame(); };
        const bool reached = line.firstGameFrame ? app::NewGameStart::runToFirstGameFrame(*line.newGame, frame)
                                                 : app::NewGameStart::run(*line.newGame, frame);
        if (!reached && !engine::Engine::quitRequested()) {
            status = 1;
        }
        if (line.firstGameFrame) {
            engine::Engine::requestQuit();
        }
    }
    if (status == 0) {
        runLoop(line, clock);
    }
    engine::Log::summariseRepeats();
    if ((line.screenshot && !engine::SdlBackend::writeScreenshot(*line.screenshot)) || !witness.ok()) {
        status = 1;
    }
    // The scenes go while the physics world their colliders are listed in still stands, not among the statics
    // at exit.
    engine::Engine::reset();
    // The scenes' last saves reach the disk before the process ends.
    engine::SaveWorker::shared().waitIdle();
    engine::AnalyticsLog::install(nullptr);
    engine::GameServices::install(nullptr);
    engine::SdlBackend::stop();
    return status;
}
