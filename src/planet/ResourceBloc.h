#pragma once
// A block thrown out of a slot: a production's burst or a building's price piled on its site. Decoration only: a
// plain block is tinted by its resource and falls back onto the planet; a science or ascension block floats up.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string>

class Resource;

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class ResourceBloc : public engine::Component {
public:
    // The template's build: the body, its box, the block's picture and its icon, from the view table.
    static void buildTemplate(engine::GameObject& pObject);

    engine::SpriteRenderer* resourceSpriteRenderer = nullptr;
    engine::Rigidbody2D* rigidBody2D = nullptr;
    engine::SpriteRenderer* iconSpriteRenderer = nullptr;
    std::string scienceSprite;
    std::string ascentionSprite;
    std::string defaultSprite;
    engine::Vec3 defaultScale{1, 1, 1};

    // Dresses the block for that resource; its own x scale must be set first, since it decides the icon.
    void setResource(const Resource& pResource);
    void SetActiveRigidBody(bool pActive);
    void ActiveRigidBody() { SetActiveRigidBody(true); }

    Constants::RESOURCE_TYPES type() const { return mType; }
    // A science or ascension block: not simulated, it rises.
    static bool rises(Constants::RESOURCE_TYPES pType);
    bool showsIcon() const;

    static constexpr const char* TEMPLATE = "ResourceBloc";
    // Under everything else, the planet's body included, so that a block lying on a slot never takes a tap.
    static constexpr int PICK_PRIORITY = -2;
    static constexpr int SORTING_ORDER = 8;

private:
    Constants::RESOURCE_TYPES mType = Constants::RESOURCE_TYPES::NONE;
};
