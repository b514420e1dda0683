#pragma once
// The engine's object registry: the loaded scenes, every live component, lifecycle delivery and destruction.

#include "platform/core/HandleTable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

class World {
public:
    static World& get();

    GameObject& createObject(Scene& pScene, std::string pName, Transform* pParent);
    void attach(GameObject& pObject, std::unique_ptr<Component> pComponent);
    void setActive(GameObject& pObject, bool pActive);
    void setEnabled(Component& pComponent, bool pEnabled);
    // After a transform changed parent: moves the subtree to the parent's scene and delivers (de)activation.
    void parentChanged(GameObject& pObject, bool pWasActive);

    void queueDestroy(GameObject& pObject, float pDelaySeconds);
    void queueDestroy(Component& pComponent);
    // The end of the frame: carries out every destruction that is due, including what those callbacks queue.
    void processDestroyed();

    // Frame passes over the components that were live when the pass began.
    void startPending();
    enum class Pass { FixedUpdate, Update, LateUpdate };
    void runPass(Pass pPass);

    // The scene new objects go to; an untitled one exists until the first load.
    Scene& activeScene();
    Scene* activeScenePointer() const { return mActive.get(); }
    // Destroys the active scene's objects and makes a new, empty active scene.
    Scene& replaceActiveScene(std::string pName);
    void keepOnLoad(GameObject& pObject);
    void forEachActiveComponent(const std::function<void(Component&)>& pVisit);
    // The components forEachActiveComponent would visit, in its order, for a caller that changes nothing meanwhile:
    // a subtree that is inactive or queued for destruction is skipped whole, each object looked at once.
    void collectActiveComponents(std::vector<Component*>& pOut) const;
    void deliverApplicationQuit();
    void deliverApplicationPause(bool pPaused);
    GameObject* findObject(std::string_view pName);

    // True while the engine is delivering a lifecycle callback (loads wait for the end of the frame then).
    bool inCallback() const { return mCallbackDepth > 0; }
    void reset();

private:
    struct PendingObject {
        GameObject* object = nullptr;
        Handle handle;
        double due = 0;
    };
    struct PendingComponent {
        Component* component = nullptr;
        Handle handle;
    };
    struct CallbackScope {
        explicit CallbackScope(World& pWorld) : world(pWorld) { ++world.mCallbackDepth; }
        ~CallbackScope() { --world.mCallbackDepth; }
        World& world;
    };

    void refresh(Component& pComponent);
    void refreshSubtree(GameObject& pObject);
    void teardown(Component& pComponent);
    void destroyObjects(const std::vector<GameObject*>& pRoots);
    void destroyComponent(Component& pComponent);
    void destroyAllIn(Scene& pScene);
    void moveToScene(GameObject& pRoot, Scene& pTarget);
    void compactComponents();
    static void takeChildren(GameObject& pObject, std::vector<GameObject*>& pDoomed);
    static void collectSubtree(GameObject& pRoot, std::vector<GameObject*>& pOut);
    static void collectActiveIn(const GameObject& pObject, std::vector<Component*>& pOut);

    std::unique_ptr<Scene> mActive;
    std::unique_ptr<Scene> mKept;
    std::vector<Component*> mComponents;
    std::vector<PendingObject> mQueuedObjects;
    std::vector<PendingObject> mDelayedObjects;
    std::vector<PendingComponent> mQueuedComponents;
    int mCallbackDepth = 0;
};

}  // namespace engine
