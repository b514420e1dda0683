/*
 * Scenes own the game objects and objects own their components, while a flat list of raw component
 * pointers serves the frame passes. Changes of activity, enabling and parent end in refresh, which
 * compares the wanted state with the delivered one and calls onEnable or onDisable when they
 * differ. Destruction asked for through queueDestroy waits, with a handle, until processDestroyed,
 * so pointers in the list hold through a pass. A frame needs startPending before runPass, because
 * the passes skip components that have not started, and processDestroyed last.
 */
#include "platform/core/World.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Callbacks that keep creating objects while their scene is torn down would otherwise never let it end.
constexpr int MAX_TEARDOWN_ROUNDS = 16;
const char* const KEPT_SCENE_NAME = "DontDestroyOnLoad";

}  // namespace

World& World::get()
{
    static World world;
    return world;
}

GameObject& World::createObject(Scene& pScene, std::string pName, Transform* pParent)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(pName), pScene));
    object->mHandle = HandleTable::acquire();
    GameObject& created = *object;
    pScene.mObjects.push_back(std::move(object));
    // A new transform starts with a stale pose, so linking the parent here needs no
    // markPoseChanged. The child goes last among its siblings.
    if (pParent) {
        created.mTransform.mParent = pParent;
        pParent->mChildren.push_back(&created.mTransform);
        pParent->markTreeChanged();
    }
    return created;
}

void World::attach(GameObject& pObject, std::unique_ptr<Component> pComponent)
{
    Component& component = *pComponent;
    component.mGameObject = &pObject;
    component.mHandle = HandleTable::acquire();
    pObject.mComponents.push_back(std::move(pComponent));
    mComponents.push_back(&component);
    // Comes last because it reads mGameObject and may call awake and onEnable at once, when the
    // component must already be owned and listed.
    refresh(component);
}

// Brings one component's delivered state in line with what it should be. Idempotent, so a callback that
// toggles its own object while being delivered cannot cause a double onEnable or a missing onDisable.
void World::refresh(Component& pComponent)
{
    if (pComponent.mDead) {
        return;
    }
    CallbackScope scope(*this);
    const bool active = pComponent.mGameObject->activeInHierarchy();
    // Awake depends on the object being active, not on mEnabled, so a disabled component still
    // gets it. The flag is set first so that a nested refresh does not awake it twice. If
    // claimInstance refuses, the component goes without awake, onEnable and onDestroy.
    if (active && !pComponent.mAwoken) {
        pComponent.mAwoken = true;
        pComponent.mClaimed = pComponent.claimInstance();
        if (pComponent.mClaimed) {
            pComponent.awake();
        }
    }
    // Worked out afresh, since awake may have disabled the component or deactivated its object.
    const bool wanted = pComponent.mClaimed && pComponent.mAwoken && !pComponent.mDead && pComponent.mEnabled &&
                        pComponent.mGameObject->activeInHierarchy();
    if (wanted == pComponent.mEnableDelivered) {
        return;
    }
    // Recorded before the callback, so a nested refresh compares against the state now being
    // delivered. If onEnable disables its own component, the nested call sees wanted false against
    // delivered true and runs onDisable once.
    pComponent.mEnableDelivered = wanted;
    if (wanted) {
        pComponent.onEnable();
    } else {
        Scheduler::get().stopAll(pComponent);
        pComponent.onDisable();
    }
}

void World::collectSubtree(GameObject& pRoot, std::vector<GameObject*>& pOut)
{
    pOut.push_back(&pRoot);
    pRoot.mTransform.forEachDescendant([&pOut](Transform& pChild) { pOut.push_back(&pChild.gameObject()); });
}

void World::refreshSubtree(GameObject& pObject)
{
    std::vector<GameObject*> objects;
    collectSubtree(pObject, objects);
    for (GameObject* object : objects) {
        if (object->mTornDown) {
            continue;
        }
        // By index: a callback may add components to the object being walked.
        for (std::size_t i = 0; i < object->mComponents.size(); ++i) {
            refresh(*object->mComponents[i]);
        }
    }
}

void World::setActive(GameObject& pObject, bool pActive)
{
    if (pObject.mActiveSelf == pActive) {
        return;
    }
    // Activity is compared before and after because an ancestor may decide it: switching a child
    // on under an inactive parent gives false both times, so no callback runs, though the tree
    // version still changes.
    const bool wasActive = pObject.activeInHierarchy();
    pObject.mActiveSelf = pActive;
    pObject.mTransform.markTreeChanged();
    if (wasActive != pObject.activeInHierarchy()) {
        refreshSubtree(pObject);
    }
}

void World::setEnabled(Component& pComponent, bool pEnabled)
{
    if (pComponent.mEnabled == pEnabled) {
        return;
    }
    pComponent.mEnabled = pEnabled;
    refresh(pComponent);
}

void World::parentChanged(GameObject& pObject, bool pWasActive)
{
    const Transform* parent = pObject.mTransform.parent();
    // The scene is settled before callbacks run, so they find the subtree owned by the parent's
    // scene. The caller must read pWasActive before it changes the parent link.
    if (parent && parent->gameObject().mScene != pObject.mScene) {
        moveToScene(pObject, *parent->gameObject().mScene);
    }
    if (pWasActive != pObject.activeInHierarchy()) {
        refreshSubtree(pObject);
    }
}

void World::moveToScene(GameObject& pRoot, Scene& pTarget)
{
    std::vector<GameObject*> objects;
    collectSubtree(pRoot, objects);
    for (GameObject* object : objects) {
        Scene* source = object->mScene;
        if (source == &pTarget) {
            continue;
        }
        auto it = std::find_if(source->mObjects.begin(), source->mObjects.end(),
                               [object](const auto& pOwned) { return pOwned.get() == object; });
        if (it == source->mObjects.end()) {
            continue;
        }
        // Ownership moves while the object keeps its address, so transform links and raw pointers
        // stay valid. Source and target differ here, so the push_back cannot invalidate the
        // iterator, and the erase removes the emptied slot.
        pTarget.mObjects.push_back(std::move(*it));
        source->mObjects.erase(it);
        object->mScene = &pTarget;
    }
}

void World::queueDestroy(GameObject& pObject, float pDelaySeconds)
{
    if (pObject.mTornDown) {
        return;
    }
    // A delay of 2.5 asked for at time 10 falls due at 12.5, and this call does not mark the
    // object as queued. Zero, negative, NaN and infinite delays go to the end-of-frame queue
    // instead.
    if (std::isfinite(pDelaySeconds) && pDelaySeconds > 0) {
        mDelayedObjects.push_back({&pObject, pObject.mHandle, Time::preciseTime() + pDelaySeconds});
        return;
    }
    if (!pObject.mDestroyQueued) {
        pObject.markDestroyQueued();
        mQueuedObjects.push_back({&pObject, pObject.mHandle, 0});
    }
}

void World::queueDestroy(Component& pComponent)
{
    if (pComponent.mDead || pComponent.mDestroyQueued) {
        return;
    }
    pComponent.mDestroyQueued = true;
    mQueuedComponents.push_back({&pComponent, pComponent.mHandle});
}

void World::teardown(Component& pComponent)
{
    if (pComponent.mDead) {
        return;
    }
    CallbackScope scope(*this);
    pComponent.mDestroyQueued = true;
    if (pComponent.mEnableDelivered) {
        pComponent.mEnableDelivered = false;
        Scheduler::get().stopAll(pComponent);
        pComponent.onDisable();
    }
    // onDestroy pairs with awake: a component that was not yet awoken, or whose claim was refused,
    // gets neither.
    if (pComponent.mAwoken && pComponent.mClaimed) {
        pComponent.onDestroy();
        pComponent.releaseInstance();
    }
    pComponent.mDead = true;
    Scheduler::get().forget(pComponent);
    HandleTable::release(pComponent.mHandle);
}

void World::compactComponents()
{
    // Reads mDead through each pointer, so it has to run before the dead components are freed.
    std::erase_if(mComponents, [](const Component* pComponent) { return pComponent->mDead; });
}

void World::destroyComponent(Component& pComponent)
{
    teardown(pComponent);
    compactComponents();
    auto& owned = pComponent.mGameObject->mComponents;
    std::erase_if(owned, [&pComponent](const auto& pOwned) { return pOwned.get() == &pComponent; });
}

void World::destroyObjects(const std::vector<GameObject*>& pRoots)
{
    std::vector<GameObject*> doomed;
    for (GameObject* root : pRoots) {
        if (!root->mTornDown) {
            root->mTornDown = true;
            doomed.push_back(root);
        }
    }
    // Parents before children. Callbacks may hang new children under an object already torn down; those go too.
    for (std::size_t next = 0; next < doomed.size();) {
        // takeChildren appends to doomed during this walk, hence the index. Suppose A has child B:
        // A is torn down and B appended, then B is torn down. If B's onDestroy hangs C under A,
        // A's children were already read, so the sweep below finds C, and the outer loop goes on
        // because next is 2 and the size is 3.
        for (; next < doomed.size(); ++next) {
            GameObject& object = *doomed[next];
            object.markDestroyQueued();
            for (std::size_t i = 0; i < object.mComponents.size(); ++i) {
                teardown(*object.mComponents[i]);
            }
            takeChildren(object, doomed);
        }
        for (GameObject* object : std::vector<GameObject*>(doomed)) {
            takeChildren(*object, doomed);
        }
    }
    compactComponents();
    std::vector<Scene*> scenes;
    for (GameObject* object : doomed) {
        Transform* parent = object->mTransform.mParent;
        // Links within the doomed set vanish with both ends, but a surviving parent must drop its
        // pointer before the child is freed.
        if (parent && !parent->gameObject().mTornDown) {
            std::erase(parent->mChildren, &object->mTransform);
            parent->markTreeChanged();
        }
        HandleTable::release(object->mHandle);
        if (std::find(scenes.begin(), scenes.end(), object->mScene) == scenes.end()) {
            scenes.push_back(object->mScene);
        }
    }
    for (Scene* scene : scenes) {
        std::erase_if(scene->mObjects, [](const auto& pOwned) { return pOwned->mTornDown; });
    }
}

void World::takeChildren(GameObject& pObject, std::vector<GameObject*>& pDoomed)
{
    for (Transform* child : pObject.mTransform.mChildren) {
        if (!child->gameObject().mTornDown) {
            child->gameObject().mTornDown = true;
            pDoomed.push_back(&child->gameObject());
        }
    }
}

void World::processDestroyed()
{
    for (;;) {
        const double now = Time::preciseTime();
        // Calling queueDestroy with delay 0 appends to mQueuedObjects, not to the list being
        // walked. The handle is tested before the pointer is used, since the object may have been
        // destroyed meanwhile.
        for (auto& delayed : mDelayedObjects) {
            if (HandleTable::alive(delayed.handle) && delayed.due <= now) {
                queueDestroy(*delayed.object, 0);
                delayed.handle = {};
            }
        }
        std::erase_if(mDelayedObjects,
                      [](const PendingObject& pPending) { return !HandleTable::alive(pPending.handle); });
        if (mQueuedObjects.empty() && mQueuedComponents.empty()) {
            return;
        }
        // Moved out so that callbacks queue into the emptied members. The next round picks those
        // entries up, and the loop ends when a round finds both queues empty.
        const auto components = std::move(mQueuedComponents);
        const auto objects = std::move(mQueuedObjects);
        mQueuedComponents.clear();
        mQueuedObjects.clear();
        for (const auto& pending : components) {
            if (HandleTable::alive(pending.handle)) {
                destroyComponent(*pending.component);
            }
        }
        std::vector<GameObject*> roots;
        for (const auto& pending : objects) {
            if (HandleTable::alive(pending.handle)) {
                roots.push_back(pending.object);
            }
        }
        destroyObjects(roots);
    }
}

void World::startPending()
{
    // Components added by start lie past the count and wait for the next call. Indexing is needed
    // because such additions can reallocate the vector.
    const std::size_t count = mComponents.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *mComponents[i];
        if (!component.mStarted && component.mEnableDelivered && !component.isDestroyed()) {
            // Set before the call, so disabling and enabling the component later does not run
            // start again.
            component.mStarted = true;
            CallbackScope scope(*this);
            component.start();
        }
    }
}

void World::runPass(Pass pPass)
{
    // Components added during the pass sit past the count and have not started; none is removed before the
    // end of the frame, so the walk needs no copy.
    const std::size_t count = mComponents.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *mComponents[i];
        if (component.mStarted && component.mEnableDelivered && !component.isDestroyed()) {
            CallbackScope scope(*this);
            switch (pPass) {
            case Pass::FixedUpdate:
                component.fixedUpdate();
                break;
            case Pass::Update:
                component.update();
                break;
            case Pass::LateUpdate:
                component.lateUpdate();
                break;
            }
        }
    }
}

Scene& World::activeScene()
{
    if (!mActive) {
        mActive = std::make_unique<Scene>("");
    }
    return *mActive;
}

void World::destroyAllIn(Scene& pScene)
{
    // Roots are listed anew each round to catch objects that the previous round's callbacks
    // created.
    for (int round = 0; round < MAX_TEARDOWN_ROUNDS && pScene.objectCount() > 0; ++round) {
        destroyObjects(pScene.rootObjects());
    }
    if (pScene.objectCount() > 0) {
        Log::error("Scene \"" + pScene.name() + "\" kept creating objects while it was unloaded; " +
                   std::to_string(pScene.objectCount()) + " left behind");
        // Their components must not outlive the scene in the live list.
        for (const auto& object : pScene.mObjects) {
            for (const auto& component : object->mComponents) {
                component->mDead = true;
                Scheduler::get().forget(*component);
                HandleTable::release(component->mHandle);
            }
            HandleTable::release(object->mHandle);
        }
        compactComponents();
    }
}

Scene& World::replaceActiveScene(std::string pName)
{
    // The old scene stays active during its teardown, so objects that callbacks create through
    // activeScene land in it and go with it. The kept scene is untouched.
    if (mActive) {
        destroyAllIn(*mActive);
    }
    mActive = std::make_unique<Scene>(std::move(pName));
    return *mActive;
}

void World::keepOnLoad(GameObject& pObject)
{
    if (!mKept) {
        mKept = std::make_unique<Scene>(KEPT_SCENE_NAME);
    }
    // Moves the whole tree from its root, so that parent and child stay in the same scene.
    moveToScene(pObject.mTransform.root().gameObject(), *mKept);
}

void World::forEachActiveComponent(const std::function<void(Component&)>& pVisit)
{
    std::vector<GameObject*> objects;
    for (Scene* scene : {mActive.get(), mKept.get()}) {
        if (!scene) {
            continue;
        }
        for (GameObject* root : scene->rootObjects()) {
            collectSubtree(*root, objects);
        }
    }
    // Both scenes are gathered before the first visit and activity is tested on arrival, so an
    // object that an earlier visit deactivated is skipped.
    for (GameObject* object : objects) {
        if (object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->mComponents) {
            if (component->mEnabled && !component->isDestroyed()) {
                pVisit(*component);
            }
        }
    }
}

void World::collectActiveComponents(std::vector<Component*>& pOut) const
{
    for (const Scene* scene : {mActive.get(), mKept.get()}) {
        if (!scene) {
            continue;
        }
        for (const auto& object : scene->mObjects) {
            if (!object->mTransform.parent()) {
                collectActiveIn(*object, pOut);
            }
        }
    }
}

void World::collectActiveIn(const GameObject& pObject, std::vector<Component*>& pOut)
{
    // Its ancestors are active and standing, or the walk would not have come down here.
    if (pObject.mDestroyQueued || !pObject.mActiveSelf) {
        return;
    }
    for (const auto& component : pObject.mComponents) {
        if (component->mEnabled && !component->mDestroyQueued && !component->mDead) {
            pOut.push_back(component.get());
        }
    }
    for (const Transform* child : pObject.mTransform.mChildren) {
        collectActiveIn(child->gameObject(), pOut);
    }
}

void World::deliverApplicationQuit()
{
    forEachActiveComponent([this](Component& pComponent) {
        CallbackScope scope(*this);
        pComponent.onApplicationQuit();
    });
}

void World::deliverApplicationPause(bool pPaused)
{
    forEachActiveComponent([this, pPaused](Component& pComponent) {
        CallbackScope scope(*this);
        pComponent.onApplicationPause(pPaused);
    });
}

GameObject* World::findObject(std::string_view pName)
{
    for (Scene* scene : {mActive.get(), mKept.get()}) {
        if (!scene) {
            continue;
        }
        std::vector<GameObject*> objects;
        for (GameObject* root : scene->rootObjects()) {
            collectSubtree(*root, objects);
        }
        // The active scene is searched before the kept one. An inactive or destroyed match does
        // not end the search, so a later active object of that name can still be found.
        for (GameObject* object : objects) {
            if (object->mName == pName && !object->isDestroyed() && object->activeInHierarchy()) {
                return object;
            }
        }
    }
    return nullptr;
}

void World::reset()
{
    for (auto* scene : {&mActive, &mKept}) {
        if (*scene) {
            destroyAllIn(**scene);
            scene->reset();
        }
    }
    mComponents.clear();
    // Callbacks during the teardown may have queued more work, and those entries can point into
    // scenes now freed, so they are dropped.
    mQueuedObjects.clear();
    mDelayedObjects.clear();
    mQueuedComponents.clear();
    mCallbackDepth = 0;
}

}  // namespace engine
