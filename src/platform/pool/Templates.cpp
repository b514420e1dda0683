/*
 * Holds a table of build functions by name and runs one on a fresh object for each instantiate.
 * Templates can be added at any time before they are asked for, even from inside another
 * template's build.
 */
#include "platform/pool/Templates.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <exception>
#include <map>

namespace engine {

namespace {

std::map<std::string, Templates::Build, std::less<>>& builds()
{
    // Made on first use, so templates registered during static initialisation find the table
    // ready. The transparent comparison lets lookups take a string_view without building a string.
    static std::map<std::string, Templates::Build, std::less<>> s;
    return s;
}

}  // namespace

void Templates::add(std::string pName, Build pBuild)
{
    if (!pBuild) {
        Log::warning("Template " + pName + " was given no build function; ignored");
        return;
    }
    builds()[std::move(pName)] = std::move(pBuild);
}

bool Templates::has(std::string_view pName)
{
    return builds().find(pName) != builds().end();
}

GameObject* Templates::instantiate(std::string_view pName, Transform* pParent)
{
    const auto found = builds().find(pName);
    if (found == builds().end()) {
        Log::error("No template named " + std::string(pName));
        return nullptr;
    }
    // A copy: the build may register templates of its own.
    const Build build = found->second;
    GameObject& object = GameObject::create(std::string(pName), pParent);
    try {
        build(object);
    } catch (const std::exception& pError) {
        Log::error("Building template " + std::string(pName) + " failed: " + pError.what());
        // The object already exists in the scene when the build throws, so it has to be removed
        // here.
        destroy(object);
        return nullptr;
    }
    // Set again because the build function may have renamed the object.
    object.setName(std::string(pName));
    return &object;
}

void Templates::reset()
{
    builds().clear();
}

}  // namespace engine
