/*
 * Manages the ownership of coroutine frames and connects the waits to the scheduler. A Routine
 * destroys the frame it still holds, while release() passes that duty to the caller. Each wait
 * hands the state found in the coroutine's promise to Scheduler::suspend, so that pointer must be
 * set before the first suspending co_await.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept
{
    try {
        // Rethrown only to find out its type; the handlers below log it, so the error does not
        // reach whoever resumed the routine.
        throw;
    } catch (const std::exception& error) {
        Log::error(std::string("A routine stopped on an error: ") + error.what());
    } catch (...) {
        Log::error("A routine stopped on an unknown error");
    }
}

Routine::Routine(Routine&& pOther) noexcept : mHandle(std::exchange(pOther.mHandle, {})) {}

Routine& Routine::operator=(Routine&& pOther) noexcept
{
    if (this != &pOther) {
        // The frame held so far has no other owner here, so it is destroyed before the handle is
        // overwritten.
        if (mHandle) {
            mHandle.destroy();
        }
        mHandle = std::exchange(pOther.mHandle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (mHandle) {
        mHandle.destroy();
    }
}

Routine::CoroutineHandle Routine::release() noexcept
{
    return std::exchange(mHandle, {});
}

void WaitSeconds::await_suspend(Routine::CoroutineHandle pHandle) const
{
    Scheduler::get().suspend(*pHandle.promise().state, realtime ? WaitKind::Realtime : WaitKind::Seconds, seconds, {});
}

void NextFrame::await_suspend(Routine::CoroutineHandle pHandle) const
{
    Scheduler::get().suspend(*pHandle.promise().state, WaitKind::Frame, 0, {});
}

void WaitUntil::await_suspend(Routine::CoroutineHandle pHandle) const
{
    Scheduler::get().suspend(*pHandle.promise().state, WaitKind::Until, 0, condition);
}

WaitSeconds waitSeconds(float pSeconds)
{
    return {pSeconds, false};
}

WaitSeconds waitSecondsRealtime(float pSeconds)
{
    return {pSeconds, true};
}

NextFrame nextFrame()
{
    return {};
}

WaitUntil until(std::function<bool()> pCondition)
{
    return {std::move(pCondition)};
}

}  // namespace engine
