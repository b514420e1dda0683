#pragma once
// Probe components that record the calls they receive, and a fixture that steps frames by hand.

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace coretest {

using Calls = std::vector<std::string>;

// Records "<tag>.<hook>" for every lifecycle call, and runs an optional action inside some of them.
class Probe : public engine::Component {
public:
    Probe(std::string pTag, Calls& pCalls) : mTag(std::move(pTag)), mCalls(&pCalls) {}

    std::function<void()> onAwakeDo;
    std::function<void()> onStartDo;
    std::function<void()> onUpdateDo;
    std::function<void()> onLateUpdateDo;
    std::function<void()> onDestroyDo;

    // The timer API is protected for game components; tests drive it from outside.
    using Component::cancelInvoke;
    using Component::invoke;
    using Component::invokeRepeating;
    using Component::isInvoking;
    using Component::isRoutineRunning;
    using Component::startRoutine;
    using Component::stopAllRoutines;
    using Component::stopRoutine;

    const std::string& tag() const { return mTag; }

protected:
    void awake() override { record("awake", onAwakeDo); }
    void start() override { record("start", onStartDo); }
    void onEnable() override { record("onEnable", {}); }
    void onDisable() override { record("onDisable", {}); }
    void fixedUpdate() override { record("fixedUpdate", {}); }
    void update() override { record("update", onUpdateDo); }
    void lateUpdate() override { record("lateUpdate", onLateUpdateDo); }
    void onDestroy() override { record("onDestroy", onDestroyDo); }

private:
    void record(const char* pHook, const std::function<void()>& pAction)
    {
        mCalls->push_back(mTag + "." + pHook);
        if (pAction) {
            pAction();
        }
    }

    std::string mTag;
    Calls* mCalls = nullptr;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }

    // 0.02 s matches the fixed step, so every frame runs exactly one fixedUpdate.
    static constexpr float STEP = 0.02f;

    static void step(int pFrames = 1, float pDelta = STEP)
    {
        for (int i = 0; i < pFrames; ++i) {
            engine::Engine::frame(pDelta);
        }
    }

    Probe& addProbe(std::string pTag, engine::Transform* pParent = nullptr)
    {
        auto& object = engine::GameObject::create(pTag, pParent);
        return object.addComponent<Probe>(pTag, calls);
    }

    // The calls recorded so far, then forgotten.
    Calls take()
    {
        Calls taken = std::move(calls);
        calls.clear();
        return taken;
    }

    Calls calls;
};

}  // namespace coretest
