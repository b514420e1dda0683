/*
 * Requests that change the world are passed on to the World singleton, while an object finds out
 * for itself whether it is active or being destroyed, by walking from its own transform up through
 * its parents. The destroy mark is set on one object and its descendants discover it on that walk.
 * A static count of marked objects, raised with the mark and lowered in the destructor, lets the
 * walk be skipped.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(std::string pName, Scene& pScene) : mName(std::move(pName)), mScene(&pScene) {}

GameObject::~GameObject()
{
    // An object deleted without the mark was never counted, and lowering the unsigned count for it
    // could wrap it past zero.
    if (mDestroyQueued) {
        --sDestroyQueued;
    }
}

void GameObject::markDestroyQueued()
{
    // Marking twice counts once, to match the single decrement in the destructor.
    if (!mDestroyQueued) {
        mDestroyQueued = true;
        ++sDestroyQueued;
    }
}

GameObject& GameObject::create(std::string pName, Transform* pParent)
{
    World& world = World::get();
    Scene& scene = pParent && pParent->gameObject().scene() ? *pParent->gameObject().scene() : world.activeScene();
    return world.createObject(scene, std::move(pName), pParent);
}

void GameObject::setActive(bool pActive)
{
    World::get().setActive(*this, pActive);
}

bool GameObject::activeInHierarchy() const
{
    // A child whose own flag is true still reads inactive when one ancestor is switched off.
    for (const Transform* t = &mTransform; t; t = t->parent()) {
        if (!t->gameObject().mActiveSelf) {
            return false;
        }
    }
    return true;
}

bool GameObject::isDestroyed() const
{
    if (sDestroyQueued == 0) {
        return false;
    }
    for (const Transform* t = &mTransform; t; t = t->parent()) {
        if (t->gameObject().mDestroyQueued) {
            return true;
        }
    }
    return false;
}

void GameObject::attach(std::unique_ptr<Component> pComponent)
{
    World::get().attach(*this, std::move(pComponent));
}

void GameObject::cancelInvokes()
{
    for (auto& component : mComponents) {
        Scheduler::get().cancel(*component, {});
    }
    mTransform.forEachDescendant([](Transform& pChild) {
        for (auto& component : pChild.gameObject().mComponents) {
            Scheduler::get().cancel(*component, {});
        }
    });
}

void destroy(GameObject& pObject, float pDelaySeconds)
{
    World::get().queueDestroy(pObject, pDelaySeconds);
}

void destroy(Component& pComponent)
{
    World::get().queueDestroy(pComponent);
}

GameObject* findObject(std::string_view pName)
{
    return World::get().findObject(pName);
}

void forEachActiveComponent(const std::function<void(Component&)>& pVisit)
{
    World::get().forEachActiveComponent(pVisit);
}

void collectActiveComponents(std::vector<Component*>& pOut)
{
    World::get().collectActiveComponents(pOut);
}

}  // namespace engine
