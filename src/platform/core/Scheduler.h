#pragma once
// The engine's timers: named delayed and repeating calls and the waits of routines, run in order of due time.

#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

enum class WaitKind { None, Seconds, Realtime, Frame, Until };

// The engine's record of one started routine.
struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::CoroutineHandle coroutine;
    WaitKind wait = WaitKind::None;
    double due = 0;
    std::function<bool()> condition;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool cancelled = false;
};

class Scheduler {
public:
    static Scheduler& get();

    void schedule(Component& pOwner, std::string_view pName, float pDelay, float pRate, bool pRepeating,
                  std::function<void()> pCall);
    void cancel(const Component& pOwner, std::string_view pName);
    bool isScheduled(const Component& pOwner, std::string_view pName) const;

    RoutineHandle start(Component& pOwner, Routine pRoutine);
    void stop(const Component& pOwner, RoutineHandle pRoutine);
    void stopAll(const Component& pOwner);
    bool isRunning(RoutineHandle pRoutine) const;
    // From the awaitables: the routine now waits.
    void suspend(RoutineState& pRoutine, WaitKind pWait, double pSeconds, std::function<bool()> pCondition);

    // The frame step: frame, condition and real-time waits in start order, then every scaled timer that is due,
    // by due time then scheduling order. Timers scheduled during the step wait for the next frame, except a
    // routine's own next wait, which may catch up in the same step.
    void runDue();
    // The owner is being destroyed: its calls and routines end.
    void forget(const Component& pOwner);
    void reset();

    // A call repeating faster than this is slowed to it (a zero rate would never let the frame end).
    static constexpr float MIN_REPEAT_RATE = 0.001f;

private:
    struct Timer {
        std::uint64_t sequence = 0;
        Component* owner = nullptr;
        std::string name;
        double due = 0;
        double rate = 0;
        bool repeating = false;
        std::function<void()> call;
        std::uint64_t routine = 0;  // a routine's scaled wait, else 0
        bool finished = false;
    };
    struct Later {
        bool operator()(const Timer* pA, const Timer* pB) const
        {
            return pA->due != pB->due ? pA->due > pB->due : pA->sequence > pB->sequence;
        }
    };

    RoutineState* find(std::uint64_t pId);
    const RoutineState* find(std::uint64_t pId) const;
    void resume(RoutineState& pRoutine);
    void cancel(RoutineState& pRoutine);
    void addTimer(std::unique_ptr<Timer> pTimer);
    bool ownerSkipped(const Component& pOwner) const;

    std::vector<std::unique_ptr<Timer>> mTimers;
    std::map<std::uint64_t, std::unique_ptr<RoutineState>> mRoutines;
    std::priority_queue<Timer*, std::vector<Timer*>, Later> mDue;
    std::uint64_t mNextSequence = 0;
    std::uint64_t mNextRoutine = 0;
    bool mWalking = false;
    double mWalkTime = 0;
    std::uint64_t mResumingFromTimer = 0;
};

}  // namespace engine
