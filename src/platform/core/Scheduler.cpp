/*
 * Runs delayed and repeating calls and wakes waiting routines from one step per frame, runDue().
 * schedule() and suspend() add timers to mTimers, which owns them; the walk orders raw pointers to
 * the due ones in mDue and sets the game clock to each due time in turn. Frame, condition and
 * real-time waits have no timer and are polled from mRoutines. Cancelling only marks a timer
 * finished, and runDue() or forget() sweeps it out. cancel() puts off destroying a running routine
 * until resume() has control back.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN, infinite and negative delays all become 0, so a due time is always finite and never before
// the current time.
double safeSeconds(float pSeconds)
{
    return std::isfinite(pSeconds) && pSeconds > 0 ? pSeconds : 0.0;
}

}  // namespace

Scheduler& Scheduler::get()
{
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::schedule(Component& pOwner, std::string_view pName, float pDelay, float pRate, bool pRepeating,
                         std::function<void()> pCall)
{
    if (!pCall) {
        Log::warning("Named call \"" + std::string(pName) + "\" has nothing to call");
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->owner = &pOwner;
    timer->name = std::string(pName);
    // Inside a timer's call preciseTime() is that timer's due time, not the frame time, so a
    // follow-up delay is counted from when the call was due.
    timer->due = Time::preciseTime() + safeSeconds(pDelay);
    timer->repeating = pRepeating;
    timer->call = std::move(pCall);
    if (pRepeating) {
        // Written as a negated >= so that NaN, which fails every comparison, is also replaced by
        // the minimum.
        if (!(pRate >= MIN_REPEAT_RATE)) {
            Log::warning("Repeating call \"" + std::string(pName) + "\" every " + std::to_string(pRate) +
                         " s runs every " + std::to_string(MIN_REPEAT_RATE) + " s");
            pRate = MIN_REPEAT_RATE;
        }
        timer->rate = pRate;
    }
    addTimer(std::move(timer));
}

void Scheduler::addTimer(std::unique_ptr<Timer> pTimer)
{
    // Numbers rise with each timer added, and Later uses them to run timers with equal due times
    // in scheduling order.
    pTimer->sequence = ++mNextSequence;
    Timer* added = pTimer.get();
    mTimers.push_back(std::move(pTimer));
    // A routine woken by the walk may catch up on its own next wait; anything else scheduled now waits a frame.
    // Strictly later than now, so that a zero wait in a loop cannot hold the frame forever.
    if (mWalking && added->routine != 0 && added->routine == mResumingFromTimer && added->due <= mWalkTime &&
        added->due > Time::preciseTime()) {
        mDue.push(added);
    }
}

void Scheduler::cancel(const Component& pOwner, std::string_view pName)
{
    for (auto& timer : mTimers) {
        // An empty name matches every named call of the owner. Timers with a routine id are left
        // alone, because a routine whose timer vanished would never be woken.
        if (timer->owner == &pOwner && timer->routine == 0 && (pName.empty() || timer->name == pName)) {
            timer->finished = true;
        }
    }
}

bool Scheduler::isScheduled(const Component& pOwner, std::string_view pName) const
{
    return std::any_of(mTimers.begin(), mTimers.end(), [&](const auto& pTimer) {
        return !pTimer->finished && pTimer->owner == &pOwner && pTimer->routine == 0 &&
               (pName.empty() || pTimer->name == pName);
    });
}

RoutineState* Scheduler::find(std::uint64_t pId)
{
    auto it = mRoutines.find(pId);
    return it == mRoutines.end() ? nullptr : it->second.get();
}

const RoutineState* Scheduler::find(std::uint64_t pId) const
{
    auto it = mRoutines.find(pId);
    return it == mRoutines.end() ? nullptr : it->second.get();
}

RoutineHandle Scheduler::start(Component& pOwner, Routine pRoutine)
{
    if (!pOwner.isActiveAndEnabled() || pOwner.isDestroyed()) {
        Log::warning("A routine was not started: its component is not active");
        return {};
    }
    auto coroutine = pRoutine.release();
    if (!coroutine) {
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    // Ids start at 1, since 0 means "no routine" both in a RoutineHandle and in Timer::routine.
    state->id = ++mNextRoutine;
    state->owner = &pOwner;
    state->coroutine = coroutine;
    // The awaitables receive only the coroutine handle, so the promise must point to the record
    // before the first resume.
    coroutine.promise().state = state.get();
    RoutineState& started = *state;
    mRoutines.emplace(started.id, std::move(state));
    // The handle is built before resume(), which runs the routine up to its first wait and may
    // finish it, destroying the record that started refers to. The returned handle can then name a
    // routine that is already over.
    const RoutineHandle handle{started.id};
    resume(started);
    return handle;
}

void Scheduler::resume(RoutineState& pRoutine)
{
    // The old wait is cleared first because the coroutine sets its next one through suspend()
    // during the resume() call below.
    pRoutine.wait = WaitKind::None;
    pRoutine.condition = nullptr;
    pRoutine.running = true;
    pRoutine.coroutine.resume();
    pRoutine.running = false;
    // The record is still alive here, since cancel() returns early while running is set. This is
    // where a routine that stopped itself, or ran to its end, is really removed.
    if (pRoutine.cancelled || pRoutine.coroutine.done()) {
        cancel(pRoutine);
    }
}

void Scheduler::cancel(RoutineState& pRoutine)
{
    pRoutine.cancelled = true;
    // A routine that stops itself is destroyed once it has suspended, never while it runs.
    if (pRoutine.running) {
        return;
    }
    const std::uint64_t id = pRoutine.id;
    for (auto& timer : mTimers) {
        if (timer->routine == id) {
            timer->finished = true;
        }
    }
    // The handle and id are copied because erase() frees pRoutine. The record leaves the map
    // before destroy(), so destructors of the coroutine's locals that call back into the scheduler
    // no longer find it.
    auto coroutine = pRoutine.coroutine;
    mRoutines.erase(id);
    coroutine.destroy();
}

void Scheduler::stop(const Component& pOwner, RoutineHandle pRoutine)
{
    RoutineState* routine = find(pRoutine.id);
    // A handle works only for the component that started the routine; another owner's request is
    // ignored, as is an unknown id.
    if (routine && routine->owner == &pOwner) {
        cancel(*routine);
    }
}

void Scheduler::stopAll(const Component& pOwner)
{
    // Ids are collected first because cancel() erases from mRoutines, and each is looked up again
    // because destroying one routine may end another.
    std::vector<std::uint64_t> ids;
    for (auto& [id, routine] : mRoutines) {
        if (routine->owner == &pOwner) {
            ids.push_back(id);
        }
    }
    for (std::uint64_t id : ids) {
        if (RoutineState* routine = find(id)) {
            cancel(*routine);
        }
    }
}

bool Scheduler::isRunning(RoutineHandle pRoutine) const
{
    const RoutineState* routine = find(pRoutine.id);
    return routine && !routine->cancelled;
}

void Scheduler::suspend(RoutineState& pRoutine, WaitKind pWait, double pSeconds, std::function<bool()> pCondition)
{
    pRoutine.wait = pWait;
    // runDue() compares this with the current frame, so a frame or condition wait begun in this
    // frame cannot end in it.
    pRoutine.waitFrame = Time::frameCount();
    pRoutine.condition = std::move(pCondition);
    switch (pWait) {
    case WaitKind::Seconds: {
        auto timer = std::make_unique<Timer>();
        timer->owner = pRoutine.owner;
        timer->due = Time::preciseTime() + safeSeconds(static_cast<float>(pSeconds));
        timer->routine = pRoutine.id;
        pRoutine.due = timer->due;
        // The timer carries the routine's id instead of a call; addTimer() decides whether it can
        // still run in the current walk.
        addTimer(std::move(timer));
        break;
    }
    case WaitKind::Realtime:
        pRoutine.due = Time::preciseUnscaledTime() + safeSeconds(static_cast<float>(pSeconds));
        break;
    default:
        break;
    }
}

bool Scheduler::ownerSkipped(const Component& pOwner) const
{
    return pOwner.isDestroyed();
}

void Scheduler::runDue()
{
    const std::uint64_t frame = Time::frameCount();
    // The map is ordered by rising id, which gives start order. Working from a list of ids lets a
    // woken routine start or stop others without breaking the iteration.
    std::vector<std::uint64_t> waiting;
    for (auto& [id, routine] : mRoutines) {
        if (routine->wait == WaitKind::Frame || routine->wait == WaitKind::Until ||
            routine->wait == WaitKind::Realtime) {
            waiting.push_back(id);
        }
    }
    for (std::uint64_t id : waiting) {
        RoutineState* routine = find(id);
        // The lookup is repeated per id because an earlier routine in this pass may have ended
        // this one.
        if (!routine || routine->cancelled || routine->running || ownerSkipped(*routine->owner)) {
            continue;
        }
        bool wake = false;
        switch (routine->wait) {
        case WaitKind::Frame:
            wake = routine->waitFrame < frame;
            break;
        case WaitKind::Until:
            wake = routine->waitFrame < frame && routine->condition && routine->condition();
            break;
        case WaitKind::Realtime:
            wake = Time::preciseUnscaledTime() >= routine->due;
            break;
        default:
            break;
        }
        // The condition may have stopped or finished the routine.
        routine = find(id);
        if (wake && routine && !routine->cancelled) {
            resume(*routine);
        }
    }

    mWalking = true;
    // The limit is fixed for the whole walk, while preciseTime() moves from one due time to the
    // next.
    mWalkTime = Time::preciseTime();
    // Left over only when a call threw out of the last walk; those timers are pushed again below.
    mDue = {};
    for (auto& timer : mTimers) {
        if (!timer->finished && timer->due <= mWalkTime) {
            // mDue holds plain pointers. They stay valid when calls add timers, because growing
            // mTimers moves the unique_ptrs and not the Timer objects.
            mDue.push(timer.get());
        }
    }
    while (!mDue.empty()) {
        Timer* timer = mDue.top();
        mDue.pop();
        // The finished flag is tested before the owner is touched, since forget() marks the timers
        // of a component that is going away.
        if (timer->finished || ownerSkipped(*timer->owner)) {
            continue;
        }
        Time::setCurrentTime(timer->due);
        if (timer->routine != 0) {
            // A routine's timer serves one wait. The next wait makes a new timer, so this one is
            // finished before the routine runs.
            timer->finished = true;
            RoutineState* routine = find(timer->routine);
            if (routine && !routine->cancelled && !routine->running) {
                // Lets addTimer() tell this routine's own next wait from timers of other routines
                // started or woken meanwhile.
                mResumingFromTimer = routine->id;
                resume(*routine);
                mResumingFromTimer = 0;
            }
            continue;
        }
        // Cancelling only marks timers, so the call being run here stays alive until the walk is over.
        timer->call();
        if (timer->repeating && !timer->finished) {
            // The rate is added to the due time, not to the frame time, so repeats do not drift.
            // With due 1.0, rate 0.25 and a walk time of 1.6, the call runs at 1.0, 1.25 and 1.5,
            // and 1.75 is left for a later frame.
            timer->due += timer->rate;
            if (timer->due <= mWalkTime) {
                mDue.push(timer);
            }
        } else {
            timer->finished = true;
        }
    }
    // Code that runs after the walk must see the frame time again, not the last timer's due time.
    Time::restoreFrameTime();
    mWalking = false;
    std::erase_if(mTimers, [](const auto& pTimer) { return pTimer->finished; });
}

void Scheduler::forget(const Component& pOwner)
{
    stopAll(pOwner);
    for (auto& timer : mTimers) {
        if (timer->owner == &pOwner) {
            timer->finished = true;
        }
    }
    // During a walk mDue still points into mTimers, so the sweep is left to the end of runDue().
    if (!mWalking) {
        std::erase_if(mTimers, [](const auto& pTimer) { return pTimer->finished; });
    }
}

void Scheduler::reset()
{
    // Routines are taken out one at a time, each before its coroutine is destroyed, because
    // destructors run by destroy() may change the map.
    while (!mRoutines.empty()) {
        auto coroutine = mRoutines.begin()->second->coroutine;
        mRoutines.erase(mRoutines.begin());
        coroutine.destroy();
    }
    mTimers.clear();
    mDue = {};
    // mNextRoutine keeps counting, so a handle from before the reset cannot match a routine
    // started afterwards.
    mNextSequence = 0;
    mWalking = false;
    mResumingFromTimer = 0;
}

}  // namespace engine
