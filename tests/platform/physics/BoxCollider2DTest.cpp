/*
 * Checks that a box collider keeps up with changes to its object: a rigidbody added later, a scale
 * that shrinks to zero, and being switched off and on. Point queries show where the shape really
 * is.
 */
#include "PhysicsTestSupport.h"

using namespace engine;

namespace {

class BoxCollider2DTest : public physicstest::PhysicsTest {};

TEST_F(BoxCollider2DTest, AColliderMovesOntoARigidbodyAddedAfterIt)
{
    BoxCollider2D& crate = box("Crate", {0, 0}, {1, 1}, false);
    steps();
    Rigidbody2D& body = crate.gameObject().addComponent<Rigidbody2D>();
    body.setMass(4);
    body.setVelocity({5, 0});
    steps(10);
    // The crate is 1 wide, so its centre must have passed 0.5 for the origin to be free while (1,
    // 0) is still covered.
    EXPECT_EQ(crate.attachedRigidbody(), &body);
    EXPECT_EQ(Physics::bodyCount(), 1u) << "the collider's own body went";
    EXPECT_EQ(Physics::objectAt({1, 0}), &crate.gameObject());
    EXPECT_EQ(Physics::objectAt({0, 0}), nullptr);
}

TEST_F(BoxCollider2DTest, AShrinkingBoxFollowsItsScaleDownToNothing)
{
    Rigidbody2D& block = body("block", {0, 0}, 1);
    BoxCollider2D& collider = *block.gameObject().getComponent<BoxCollider2D>();
    EXPECT_TRUE(collider.overlapPoint({0.2f, 0}));
    // The block is 0.5 wide and reaches 0.25, so 0.2 starts inside. Half scale reaches 0.125, and
    // zero leaves no area at all.
    for (float scale : {0.5f, 0.f}) {
        block.transform().setLocalScale({scale, scale, 1});
        steps();
    }
    EXPECT_FALSE(collider.overlapPoint({0.2f, 0}));
    EXPECT_NEAR(block.mass(), 1, 1e-6f) << "the set mass holds whatever the shape";
}

TEST_F(BoxCollider2DTest, AnInactiveObjectsCollidersAreGoneUntilItComesBack)
{
    BoxCollider2D& slot = box("Slot", {0, 0}, {1, 1}, true);
    slot.gameObject().setActive(false);
    EXPECT_EQ(Physics::objectAt({0, 0}), nullptr);
    slot.gameObject().setActive(true);
    EXPECT_EQ(Physics::objectAt({0, 0}), &slot.gameObject());
}

}  // namespace
