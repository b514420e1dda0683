#pragma once
// An asteroid or a piece of debris on the map: it spins, glides after its model, shows only where the player
// sees, and a tap or a projectile destroys it for its loot. Its collider sits on the hidden child, so an
// asteroid out of sight cannot be tapped.

#include "map/SpaceObjectView.h"
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"

class InterestPoint;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class InterestPointView : public SpaceObjectView {
public:
    static constexpr const char* TEMPLATE = "InterestPoint";
    static constexpr float FOLLOW = 0.01f;
    static constexpr float APPEAR_SECONDS = 0.1f;
    static constexpr float SHRINK_SECONDS = 0.3f;
    static constexpr float EXPLOSION_SECONDS = 10;

    static void build(engine::GameObject& pObject);

    void Init(InterestPoint& pInterestPoint);
    bool isVisible() const;
    void setVisible(bool pValue);
    engine::Vec3 getCoordonates() const;
    void setCoordonates(engine::Vec3 pCoordonates);
    void takeDamage(int pDamage) override;
    // Back to the pool, holding no point.
    void release();

    InterestPoint* interestPoint() const { return mInterestPoint; }
    bool graphShown() const;
    bool isShrinking() const { return shrinking; }

    engine::Transform* transformGraph = nullptr;
    engine::SpriteRenderer* typeSprite = nullptr;

protected:
    void update() override;

private:
    InterestPoint* mInterestPoint = nullptr;
    bool shrinking = false;
};

// The tap on the asteroid's picture.
class InterestPointTouch : public engine::Component, public engine::PointerHandler {
public:
    explicit InterestPointTouch(InterestPointView& pView) : view(&pView) {}
    void onPointerUpAsButton() override;

    InterestPointView* view;
};
