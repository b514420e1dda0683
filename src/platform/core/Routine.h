#pragma once
// A timed routine: a C++20 coroutine that a component starts and the engine resumes after each wait.
//
//     engine::Routine blink() { for (;;) { co_await engine::waitSeconds(0.5f); toggle(); } }
//     startRoutine(blink());
//
// Waits: waitSeconds (scaled time), waitSecondsRealtime (unscaled), nextFrame(), until(condition).

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // A throwing routine is logged and ends; the game goes on.
        void unhandled_exception() noexcept;
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& pOther) noexcept;
    Routine& operator=(Routine&& pOther) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    CoroutineHandle release() noexcept;

private:
    explicit Routine(CoroutineHandle pHandle) : mHandle(pHandle) {}
    CoroutineHandle mHandle;
};

// Names a started routine for stopRoutine; a default one names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitSeconds {
    float seconds = 0;
    bool realtime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle pHandle) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle pHandle) const;
    void await_resume() const noexcept {}
};

// Checked once per frame from the frame after the wait began; a condition already true does not wait.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::CoroutineHandle pHandle) const;
    void await_resume() const noexcept {}
};

// Scaled seconds: stretched by the time scale, frozen at 0. Several timed waits that fall inside one frame
// (a loop at time scale 100) are all run in that frame, each seeing its due time in Time::time().
WaitSeconds waitSeconds(float pSeconds);
// Unscaled seconds, for popups that run at time scale 0; checked once per frame.
WaitSeconds waitSecondsRealtime(float pSeconds);
NextFrame nextFrame();
WaitUntil until(std::function<bool()> pCondition);

}  // namespace engine
