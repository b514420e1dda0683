#pragma once
// A loaded scene: the objects its build function made, kept in creation order.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string pName);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Into this scene (into the parent's, when the parent lives in another one).
    GameObject& createObject(std::string pName, Transform* pParent = nullptr);
    const std::string& name() const { return mName; }
    // Objects without a parent, in creation order (destroyed ones already gone).
    std::vector<GameObject*> rootObjects() const;
    std::size_t objectCount() const { return mObjects.size(); }

private:
    friend class World;
    std::string mName;
    std::vector<std::unique_ptr<GameObject>> mObjects;
};

}  // namespace engine
