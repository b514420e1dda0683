#pragma once
// A scene object: a name, an active flag, a place in the transform tree and the components that give it behaviour.

#include "platform/core/Component.h"
#include "platform/core/HandleTable.h"
#include "platform/core/Transform.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject {
public:
    // Into the active scene, or into the parent's scene when a parent is given (at the parent's origin).
    static GameObject& create(std::string pName, Transform* pParent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return mName; }
    void setName(std::string pName) { mName = std::move(pName); }
    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }
    Scene* scene() const { return mScene; }
    Handle handle() const { return mHandle; }

    void setActive(bool pActive);
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;

    // Constructed in place; awake and onEnable run at once when the object is active.
    template <class T, class... A>
    T& addComponent(A&&... pArgs);
    // The first component that is a T (and not being destroyed), or nullptr.
    template <class T>
    T* getComponent();
    template <class T>
    std::vector<T*> getComponents();
    // The same into pFound (emptied first), for walks that reuse one buffer every frame.
    template <class T>
    void getComponents(std::vector<T*>& pFound);
    // Depth-first, this object first; inactive children are searched unless told otherwise.
    template <class T>
    T* getComponentInChildren(bool pIncludeInactive = true);

    // Its destruction, or an ancestor's, is queued or due: from now on it is skipped by updates, timers and searches.
    bool isDestroyed() const;
    // Stops every named call of the components in this subtree (a pooled object being put away).
    void cancelInvokes();

private:
    friend class World;
    GameObject(std::string pName, Scene& pScene);
    void attach(std::unique_ptr<Component> pComponent);
    void markDestroyQueued();

    // Live objects whose destruction is queued or under way: while there is none, no object is destroyed and
    // the updates' checks need not walk up the tree.
    static inline std::size_t sDestroyQueued = 0;

    std::string mName;
    Transform mTransform{*this};
    Scene* mScene = nullptr;
    Handle mHandle;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    bool mDestroyQueued = false;
    bool mTornDown = false;
};

// Queued and carried out at the end of the frame (the children go with it): onDisable then onDestroy for each
// component, then Refs to it read null. A delay counts scaled seconds.
void destroy(GameObject& pObject, float pDelaySeconds = 0);
void destroy(Component& pComponent);

// Every enabled component on an active object that is a T: the active scene depth-first, then the objects kept
// across loads.
template <class T>
std::vector<T*> findObjectsOfType();
// The first active object of that name, in the same order.
GameObject* findObject(std::string_view pName);
void forEachActiveComponent(const std::function<void(Component&)>& pVisit);
void collectActiveComponents(std::vector<Component*>& pOut);

template <class T, class... A>
T& GameObject::addComponent(A&&... pArgs)
{
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component class");
    auto component = std::make_unique<T>(std::forward<A>(pArgs)...);
    T& added = *component;
    attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::getComponent()
{
    for (auto& component : mComponents) {
        if (component->isDestroyed()) {
            continue;
        }
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents()
{
    std::vector<T*> found;
    getComponents(found);
    return found;
}

template <class T>
void GameObject::getComponents(std::vector<T*>& pFound)
{
    pFound.clear();
    for (auto& component : mComponents) {
        if (component->isDestroyed()) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component.get())) {
            pFound.push_back(match);
        }
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool pIncludeInactive)
{
    if (!pIncludeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (std::size_t i = 0; i < mTransform.childCount(); ++i) {
        if (T* found = mTransform.child(i).gameObject().getComponentInChildren<T>(pIncludeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> findObjectsOfType()
{
    std::vector<Component*> active;
    collectActiveComponents(active);
    std::vector<T*> found;
    for (Component* component : active) {
        if (auto* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace engine
