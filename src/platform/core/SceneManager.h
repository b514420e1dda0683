#pragma once
// Scenes by name: build functions registered once, loaded one at a time, with some objects kept across loads.

#include "platform/core/AsyncSceneLoad.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

class SceneManager {
public:
    // Registering a name again replaces its build function.
    static void registerScene(std::string pName, std::function<void(Scene&)> pBuild);
    static bool hasScene(std::string_view pName);
    // Destroys the active scene's objects (not the kept ones) and builds the new scene. Takes effect at the end of
    // this frame, or at once when no frame or engine callback runs. An unknown name is logged and changes nothing.
    static void loadScene(std::string_view pName);
    // Built at the end of the next frame; the reference stays valid until Engine::reset.
    static AsyncSceneLoad& loadSceneAsync(std::string_view pName);
    // Keeps the object's whole tree (from its root) across scene loads.
    static void dontDestroyOnLoad(GameObject& pObject);
    static Scene* activeScene();
    static std::string activeSceneName();

private:
    friend class Engine;
    static void performLoad(const std::string& pName);
    static void processPending();
    static void reset();
};

}  // namespace engine
