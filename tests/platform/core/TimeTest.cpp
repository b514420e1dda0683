/*
 * Checks the engine's clock through frames of a chosen length: the limits on the time scale, the
 * scaled and unscaled totals, and the delta that fixedUpdate and update each see. The tests set
 * the scale, step frames and read the static Time values, which Engine::reset returns to their
 * starting state.
 */
#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class TimeTest : public coretest::CoreTest {};

TEST_F(TimeTest, TimeScaleIsClampedAndBadValuesIgnored)
{
    struct Case {
        const char* name;
        float requested;
        float expected;
    };
    const Case cases[] = {
        {"normal", 2.f, 2.f},
        {"paused", 0.f, 0.f},
        {"negative", -1.f, 0.f},
        {"fastest", 100.f, 100.f},
        {"too fast", 250.f, 100.f},
        {"infinite", std::numeric_limits<float>::infinity(), 3.f},
        {"not a number", std::nanf(""), 3.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Starting from 3 tells the outcomes apart: an ignored value leaves 3, while a clamped one
        // gives 0 or 100.
        Time::setTimeScale(3.f);
        Time::setTimeScale(c.requested);
        EXPECT_EQ(Time::timeScale(), c.expected);
        // Clamping is silent; a value that isn't finite logs one warning.
        EXPECT_EQ(log.count(LogLevel::Warning), std::isfinite(c.requested) ? 0u : 1u);
    }
}

TEST_F(TimeTest, ScaledAndUnscaledClocks)
{
    Time::setTimeScale(4);
    // Three frames of 0.05 at scale 4 give a delta of 0.2 and totals of 0.6 scaled and 0.15
    // unscaled.
    step(3, 0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    EXPECT_NEAR(Time::time(), 0.6f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 0.15f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 3u);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    Engine::reset();
    EXPECT_EQ(Time::time(), 0.f);
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TimeTest, FixedUpdateSeesTheFixedStep)
{
    struct Stepper : Component {
        std::vector<float> seen;
        void fixedUpdate() override { seen.push_back(Time::deltaTime()); }
        void update() override { seen.push_back(Time::deltaTime()); }
    };
    auto& stepper = GameObject::create("s").addComponent<Stepper>();
    step(1, 0.05f);
    // The first frame's two steps use 0.04 and leave 0.01, so this one has 0.06 to spend on three.
    step(1, 0.05f);
    // 0.05 then 0.10 of backlog: two steps in the first frame, three in the second.
    EXPECT_EQ(stepper.seen, (std::vector<float>{0.02f, 0.02f, 0.05f, 0.02f, 0.02f, 0.02f, 0.05f}));
}

}  // namespace
