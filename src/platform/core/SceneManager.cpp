/*
 * Keeps build functions by name and runs them to replace the active scene, either at once or from
 * a queue. loadScene() calls performLoad() directly only when no frame, load or engine callback is
 * under way; otherwise the request goes to pending. processPending() later works through that
 * queue and marks asynchronous loads done. All of this lives in one function-local SceneState,
 * which reset() replaces as a whole.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {

struct PendingLoad {
    std::string name;
    AsyncSceneLoad* async = nullptr;  // null for a plain load, which waits only for the end of its frame
};

struct SceneState {
    // The transparent std::less<> lets find() take a string_view without building a std::string.
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builds;
    std::vector<PendingLoad> pending;
    std::vector<std::unique_ptr<AsyncSceneLoad>> asyncLoads;
    bool loading = false;
};

SceneState& state()
{
    static SceneState s;
    return s;
}

}  // namespace

void SceneManager::registerScene(std::string pName, std::function<void(Scene&)> pBuild)
{
    // An empty std::function would throw when performLoad() called it, so it is refused here and
    // an earlier build under the same name stays.
    if (!pBuild) {
        Log::error("Scene \"" + pName + "\" registered without a build function");
        return;
    }
    state().builds[std::move(pName)] = std::move(pBuild);
}

bool SceneManager::hasScene(std::string_view pName)
{
    return state().builds.find(pName) != state().builds.end();
}

void SceneManager::loadScene(std::string_view pName)
{
    if (!hasScene(pName)) {
        Log::error("No scene named \"" + std::string(pName) + "\"");
        return;
    }
    auto& s = state();
    // Never under a caller's feet: the objects being destroyed may be the ones running this call.
    if (Engine::inFrame() || s.loading || World::get().inCallback()) {
        s.pending.push_back({std::string(pName), nullptr});
        return;
    }
    performLoad(std::string(pName));
}

AsyncSceneLoad& SceneManager::loadSceneAsync(std::string_view pName)
{
    auto& s = state();
    auto load = std::make_unique<AsyncSceneLoad>();
    load->mSceneName = std::string(pName);
    load->mRequestFrame = Time::frameCount();
    // asyncLoads holds the object through a unique_ptr, so this reference and the pointer in
    // pending survive growth of the vector.
    AsyncSceneLoad& requested = *load;
    s.asyncLoads.push_back(std::move(load));
    // An unknown name is never queued: the load is returned already done and failed, so a caller
    // polling for done does not wait forever.
    if (!hasScene(pName)) {
        Log::error("No scene named \"" + std::string(pName) + "\"");
        requested.mDone = true;
        requested.mFailed = true;
        return requested;
    }
    s.pending.push_back({std::string(pName), &requested});
    return requested;
}

void SceneManager::performLoad(const std::string& pName)
{
    auto& s = state();
    auto found = s.builds.find(pName);
    if (found == s.builds.end()) {
        Log::error("No scene named \"" + pName + "\"");
        return;
    }
    // A copy: the build may register scenes itself.
    const auto build = found->second;
    // Cleared however the build ends, so that one failed build does not hold every later load back.
    struct LoadingScope {
        bool& flag;
        explicit LoadingScope(bool& pFlag) : flag(pFlag) { flag = true; }
        ~LoadingScope() { flag = false; }
    } loadingScope(s.loading);
    // The old scene is replaced and the level time marked before the build runs, so
    // timeSinceLevelLoad() counts from 0 for objects created in it.
    Scene& scene = World::get().replaceActiveScene(pName);
    Time::markLevelLoaded();
    build(scene);
}

void SceneManager::processPending()
{
    auto& s = state();
    const std::uint64_t frame = Time::frameCount();
    // Loads asked for by the builds run below wait for the next frame's end.
    auto pending = std::move(s.pending);
    s.pending.clear();
    std::vector<PendingLoad> later;
    for (auto& load : pending) {
        // A load requested in frame 5 is held back while frame is 5 and runs when this is called
        // in frame 6.
        if (load.async && load.async->mRequestFrame >= frame) {
            later.push_back(std::move(load));
            continue;
        }
        performLoad(load.name);
        if (load.async) {
            load.async->mProgress = 1;
            load.async->mDone = true;
        }
    }
    // Postponed loads go ahead of those the builds just queued, which keeps the order of the
    // requests.
    later.insert(later.end(), std::make_move_iterator(s.pending.begin()), std::make_move_iterator(s.pending.end()));
    s.pending = std::move(later);
}

void SceneManager::dontDestroyOnLoad(GameObject& pObject)
{
    World::get().keepOnLoad(pObject);
}

Scene* SceneManager::activeScene()
{
    return &World::get().activeScene();
}

std::string SceneManager::activeSceneName()
{
    const Scene* scene = World::get().activeScenePointer();
    return scene ? scene->name() : std::string();
}

void SceneManager::reset()
{
    // The registered builds go too, so scenes must be registered again before they can be loaded.
    state() = SceneState{};
}

}  // namespace engine
