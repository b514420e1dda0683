#pragma once
// The progress of a scene load that SceneManager::loadSceneAsync started.

#include <cstdint>
#include <string>

namespace engine {

class AsyncSceneLoad {
public:
    // 0 until the scene is built, 1 after.
    float progress() const { return mProgress; }
    bool isDone() const { return mDone; }
    // Done, but nothing was loaded (no scene of that name).
    bool failed() const { return mFailed; }
    const std::string& sceneName() const { return mSceneName; }

private:
    friend class SceneManager;
    std::string mSceneName;
    std::uint64_t mRequestFrame = 0;
    float mProgress = 0;
    bool mDone = false;
    bool mFailed = false;
};

}  // namespace engine
