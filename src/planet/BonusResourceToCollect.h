#pragma once
// A bonus crate dropped on the planet: it carries a real resource, which the player gets by tapping it, or when
// the planet view is cleared with the crate still lying there. Either way it pays exactly once.

#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/input/PointerHandler.h"

class Planet;

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BonusResourceToCollect : public engine::Component, public engine::PointerHandler {
public:
    // The template's build: the body, its box above every other collider, the crate and its icon.
    static void buildTemplate(engine::GameObject& pObject);

    Resource resource;
    engine::SpriteRenderer* iconSprite = nullptr;
    Planet* planet = nullptr;

    // A crate fresh from the pool: its content, unpaid, and its icon (a NONE crate keeps the icon it had).
    void Init(const Resource& pResource, Planet* pPlanet);
    // The first call adds the content to the player's stock, leaves the gravity field and goes back to the pool;
    // later calls do nothing. Whether this call paid.
    bool Collect();
    bool paid() const { return mPaid; }

    // A touch beginning on the crate, in any input state: collected, with its sound and the flying resource.
    void onPointerDown() override;

    static constexpr const char* TEMPLATE = "BonusResource";
    // Above the civs (2), so that a crate lying on a worked slot is the crate's.
    static constexpr int PICK_PRIORITY = 4;
    static constexpr int SORTING_ORDER = 10;

private:
    bool mPaid = true;
};
