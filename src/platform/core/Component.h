#pragma once
// A behaviour attached to a GameObject: the engine calls its lifecycle hooks, the game overrides what it needs.

#include "platform/core/HandleTable.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Lifecycle: awake (when its object is first active), onEnable, start (before its first update, on the frame
// after its creation), then fixedUpdate/update/lateUpdate each frame while active and enabled, onDisable,
// onDestroy. Routines stop when the component is disabled, its object deactivated, or it is destroyed;
// named calls keep running while it is disabled and stop when it is destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject();
    const GameObject& gameObject() const;
    Transform& transform();

    bool enabled() const { return mEnabled; }
    void setEnabled(bool pEnabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destruction is queued (this component or its object).
    bool isDestroyed() const;
    Handle handle() const { return mHandle; }

protected:
    virtual void awake() {}
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    // The application is asked to quit, or goes to the background (pPaused true) where the system may end it
    // without another word: every scene still stands.
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*pPaused*/) {}

    // Calls keyed by name, in scaled time. Several may share a name; cancelInvoke(name) stops them all.
    void invoke(std::string_view pName, float pDelay, std::function<void()> pCall);
    // The first call after pDelay, then every pRate seconds, catching up when several periods fall in one frame.
    void invokeRepeating(std::string_view pName, float pDelay, float pRate, std::function<void()> pCall);
    void cancelInvoke(std::string_view pName = {});  // empty: every named call of this component
    bool isInvoking(std::string_view pName = {}) const;

    // Runs the routine at once up to its first wait. Refused (logged) while the component is not active and enabled.
    RoutineHandle startRoutine(Routine pRoutine);
    void stopRoutine(RoutineHandle pRoutine);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle pRoutine) const;

private:
    friend class World;
    // The instance helpers of Singleton.h hook in here, before awake and after onDestroy.
    virtual bool claimInstance() { return true; }
    virtual void releaseInstance() {}

    GameObject* mGameObject = nullptr;
    Handle mHandle;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mClaimed = true;           // false for a duplicate that lost its instance claim: it gets no callbacks
    bool mEnableDelivered = false;  // onEnable was called and onDisable not yet
    bool mStarted = false;
    bool mDestroyQueued = false;
    bool mDead = false;
};

}  // namespace engine
