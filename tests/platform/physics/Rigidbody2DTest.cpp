/*
 * Checks that Rigidbody2D and the transforms keep each other up to date: forces and velocities
 * given to the body must show in the transform, and a change to a transform or its parent must
 * reach the body. Expected values are worked out by hand or taken from a plain Box2D world run in
 * lockstep. The tests step after a change and before reading the outcome, because the two sides
 * meet during a frame.
 */
#include "PhysicsTestSupport.h"

#include <box2d/box2d.h>

#include <cmath>

using namespace engine;

namespace {

class Rigidbody2DTest : public physicstest::PhysicsTest {};

TEST_F(Rigidbody2DTest, AForceActsForOneStepAsNewtonSays)
{
    Rigidbody2D& block = body("block", {0, 0}, 2);
    // With a mass of 2 and a step of 0.02 s, the speed becomes 100 / 2 * 0.02 = 1, and the block
    // moves 1 * 0.02 = 0.02.
    block.applyForce({0, 100});
    steps();
    // Semi-implicit Euler: v = F / m * dt, then x = v * dt.
    EXPECT_NEAR(block.velocity().y, 1, 1e-5f);
    EXPECT_NEAR(block.transform().position().y, 0.02f, 1e-6f);
    steps();  // spent: the speed stays, with no gravity to bend it
    EXPECT_NEAR(block.velocity().y, 1, 1e-5f);
    EXPECT_NEAR(block.transform().position().y, 0.04f, 1e-6f);
    EXPECT_NEAR(block.transform().position().x, 0, 1e-6f);
}

TEST_F(Rigidbody2DTest, RelativeForceAndTorqueMoveItAsAPlainBox2DWorldDoes)
{
    // The reference: the same box, mass and pushes straight in Box2D.
    b2World reference(b2Vec2(0, 0));
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {1, 2};
    definition.angle = 90 * DEG_TO_RAD;
    definition.angularDamping = 0.05f;
    b2Body* expected = reference.CreateBody(&definition);
    b2PolygonShape shape;
    // SetAsBox takes half extents, so 0.25 matches the box 0.5 wide that body() builds.
    shape.SetAsBox(0.25f, 0.25f);
    expected->CreateFixture(&shape, 1);
    b2MassData mass;
    expected->GetMassData(&mass);
    // Density 1 gives this box a mass of 0.5 * 0.5 = 0.25, so going to 3 scales the inertia by 12.
    // This must come before the mass is overwritten, as the factor needs the old one.
    mass.I *= 3 / mass.mass;
    mass.mass = 3;
    expected->SetMassData(&mass);

    Rigidbody2D& block = body("block", {1, 2}, 3);
    block.transform().setRotationZ(90);
    steps();  // the body picks up the turn
    reference.Step(STEP, Physics::VELOCITY_ITERATIONS, Physics::POSITION_ITERATIONS);

    // y of its own axes points to world -x once turned by 90 degrees.
    block.applyRelativeForce({-20, 170});
    block.applyTorque(-5);
    // Box2D takes this force in world axes: (-20, 170) turned by 90 degrees is (-170, -20). Forces
    // are cleared after a step, so the push acts in the first of the ten steps and the others
    // coast.
    expected->ApplyForceToCenter(b2Mul(b2Rot(expected->GetAngle()), b2Vec2(-20, 170)), true);
    expected->ApplyTorque(-5, true);
    for (int i = 0; i < 10; ++i) {
        steps();
        reference.Step(STEP, Physics::VELOCITY_ITERATIONS, Physics::POSITION_ITERATIONS);
    }
    EXPECT_NEAR(block.transform().position().x, expected->GetPosition().x, 1e-5f);
    EXPECT_NEAR(block.transform().position().y, expected->GetPosition().y, 1e-5f);
    EXPECT_NEAR(block.transform().rotationZ(), expected->GetAngle() * RAD_TO_DEG, 1e-3f);
    EXPECT_LT(block.transform().position().x, 1) << "pushed along its own y, which points to world -x";
}

TEST_F(Rigidbody2DTest, AnUnsimulatedBodyNeitherMovesNorIsFound)
{
    Rigidbody2D& block = body("block", {0, 0}, 1);
    block.setVelocity({1, 0});
    block.setSimulated(false);
    steps(5);
    EXPECT_EQ(block.transform().position().x, 0);
    EXPECT_EQ(Physics::objectAt({0, 0}), nullptr);
    // The velocity given before the body was switched off has survived, so one step is enough to
    // move it.
    block.setSimulated(true);
    steps();
    EXPECT_GT(block.transform().position().x, 0);
    EXPECT_EQ(Physics::objectAt(block.position()), &block.gameObject());
}

TEST_F(Rigidbody2DTest, ABodyUnderATurningParentTurnsWithIt)
{
    GameObject& planet = GameObject::create("planet");
    Rigidbody2D& block = body("block", {2, 0}, 1, &planet.transform());
    steps();
    planet.transform().setLocalRotationZ(90);  // the planet turns; the block rides along
    steps();
    // (2, 0) turned by 90 degrees around the planet at the origin is (0, 2).
    EXPECT_NEAR(block.position().x, 0, 1e-5f);
    EXPECT_NEAR(block.position().y, 2, 1e-5f);

    // The simulation's motion lands in the transform, seen through the turned parent.
    block.setVelocity({0, 1});
    // One step at speed 1 takes world y from 2 to 2.02. Undoing the parent's 90 degrees turns (0,
    // 2.02) into the local (2.02, 0).
    steps();
    EXPECT_NEAR(block.transform().position().y, 2.02f, 1e-5f);
    EXPECT_NEAR(block.transform().localPosition().x, 2.02f, 1e-5f);
}

TEST_F(Rigidbody2DTest, APooledBodyComesBackAtRest)
{
    Rigidbody2D& block = body("block", {0, 0}, 1);
    block.setVelocity({3, 0});
    block.setAngularVelocity(90);
    steps();
    // Deactivating and reactivating has to drop the motion: a leftover speed of 3 would carry the
    // block 0.06 past x = 10 in the step below.
    block.gameObject().setActive(false);
    block.transform().setPosition({10, 10, 0});
    block.gameObject().setActive(true);
    steps();
    EXPECT_EQ(block.velocity(), (Vec2{0, 0}));
    EXPECT_EQ(block.angularVelocity(), 0);
    EXPECT_NEAR(block.transform().position().x, 10, 1e-6f);
}

TEST_F(Rigidbody2DTest, AtAHighTimeScaleTheStepsPerFrameAreCapped)
{
    // Replaces the default from SetUp with a cap of 3 steps a frame, so the block travels 3 * 0.02
    // = 0.06 rather than 2 units.
    Physics::install(3);
    Rigidbody2D& block = body("block", {0, 0}, 1);
    block.setVelocity({1, 0});
    Time::setTimeScale(100);
    Engine::frame(STEP);  // 2 s of game time would be 100 steps
    EXPECT_NEAR(block.transform().position().x, 3 * STEP, 1e-5f);
}

TEST_F(Rigidbody2DTest, DestroyingTheObjectRemovesItsBodies)
{
    Rigidbody2D& block = body("block", {0, 0}, 1);
    // A collider without a Rigidbody2D counts as a body too, hence the 2 below. It is a sensor,
    // yet objectAt still finds it once the block is gone.
    box("slot", {0, 0}, {1, 1}, true);
    steps();
    EXPECT_EQ(Physics::bodyCount(), 2u);
    destroy(block.gameObject());
    steps();
    EXPECT_EQ(Physics::bodyCount(), 1u);
    EXPECT_EQ(Physics::objectAt({0, 0})->name(), "slot");
}

}  // namespace
