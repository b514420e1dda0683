/*
 * Hands a component's requests to the two singletons that carry them out: enabling goes to World,
 * named calls and routines go to Scheduler. The component passes itself along, so both know whose
 * request it is. Whether it is active or destroyed is answered here, from its own flags and those
 * of its object.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() = default;

GameObject& Component::gameObject()
{
    // Needs the component to be attached: the pointer is still null while a constructor runs, so
    // constructors must not call this.
    return *mGameObject;
}

const GameObject& Component::gameObject() const
{
    return *mGameObject;
}

Transform& Component::transform()
{
    return mGameObject->transform();
}

void Component::setEnabled(bool pEnabled)
{
    World::get().setEnabled(*this, pEnabled);
}

bool Component::isActiveAndEnabled() const
{
    return mEnabled && mGameObject && mGameObject->activeInHierarchy();
}

bool Component::isDestroyed() const
{
    return mDestroyQueued || mDead || (mGameObject && mGameObject->isDestroyed());
}

void Component::invoke(std::string_view pName, float pDelay, std::function<void()> pCall)
{
    // Period 0 and a false repeat flag make this a single call.
    Scheduler::get().schedule(*this, pName, pDelay, 0, false, std::move(pCall));
}

void Component::invokeRepeating(std::string_view pName, float pDelay, float pRate, std::function<void()> pCall)
{
    Scheduler::get().schedule(*this, pName, pDelay, pRate, true, std::move(pCall));
}

void Component::cancelInvoke(std::string_view pName)
{
    Scheduler::get().cancel(*this, pName);
}

bool Component::isInvoking(std::string_view pName) const
{
    return Scheduler::get().isScheduled(*this, pName);
}

RoutineHandle Component::startRoutine(Routine pRoutine)
{
    return Scheduler::get().start(*this, std::move(pRoutine));
}

void Component::stopRoutine(RoutineHandle pRoutine)
{
    Scheduler::get().stop(*this, pRoutine);
}

void Component::stopAllRoutines()
{
    Scheduler::get().stopAll(*this);
}

bool Component::isRoutineRunning(RoutineHandle pRoutine) const
{
    // Asks by handle alone, without naming this component.
    return Scheduler::get().isRunning(pRoutine);
}

}  // namespace engine
