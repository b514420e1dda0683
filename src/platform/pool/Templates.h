#pragma once
// Scene object templates, registered by name as build functions. Instantiating one makes a new object that bears
// exactly the template's name (the object pool keys on it) and lets the build function fill it in.
//
//     Templates::add("CivView", [](GameObject& pObject) { pObject.addComponent<CivView>(); ... });
//     GameObject* civ = Templates::instantiate("CivView", &slot.transform());

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    using Build = std::function<void(GameObject&)>;

    // Registering a name again replaces its build function.
    static void add(std::string pName, Build pBuild);
    static bool has(std::string_view pName);
    // A new active object under pParent (else in the active scene), or nullptr, logged, for an unknown name or
    // a build that throws (the half-built object is destroyed).
    static GameObject* instantiate(std::string_view pName, Transform* pParent = nullptr);
    // Tests: forgets every template.
    static void reset();
};

}  // namespace engine
