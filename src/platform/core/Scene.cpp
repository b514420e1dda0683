/*
 * Creates objects for a scene through World and lists the parentless ones among those that
 * mObjects owns.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

Scene::Scene(std::string pName) : mName(std::move(pName)) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string pName, Transform* pParent)
{
    // With a parent in scene B, a call on scene A creates the object in B; a parent without a
    // scene falls back to this one.
    Scene& target = pParent && pParent->gameObject().scene() ? *pParent->gameObject().scene() : *this;
    return World::get().createObject(target, std::move(pName), pParent);
}

std::vector<GameObject*> Scene::rootObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& object : mObjects) {
        if (!object->transform().parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

}  // namespace engine
