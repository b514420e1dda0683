/*
 * Checks that the setters which change one or two components of a transform leave the others as
 * they were, both in the parent's space and in the scene's. The fixture resets the engine and
 * builds a child under a parent that is moved and turned, so a local and a world setter of the
 * same axis give different results. The tests set through TransformExtension and read back through
 * the transform itself.
 */
#include "data/TransformExtension.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

using engine::Transform;
using engine::Vec3;

namespace {

class TransformExtensionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        // A parent turned a quarter to the left and moved: its local y axis points along the scene's -x.
        auto& parent = engine::GameObject::create("Parent");
        parent.transform().setPosition({10, 20, 0});
        parent.transform().setRotationZ(90);
        mParent = &parent.transform();
        mChild = &engine::GameObject::create("Child", mParent).transform();
        // With the parent at (10, 20, 0) turned by 90 degrees, the local (1, 2, 3) turns to (-2,
        // 1, 3) and lands at (8, 21, 3) in the scene. The expected world values below start from
        // there.
        mChild->setLocalPosition({1, 2, 3});
    }
    void TearDown() override { engine::Engine::reset(); }

    // Compares within 1e-4, since turning by 90 degrees in floats leaves small rounding errors.
    static void expectNear(Vec3 pActual, Vec3 pExpected)
    {
        EXPECT_NEAR(pActual.x, pExpected.x, 1e-4f);
        EXPECT_NEAR(pActual.y, pExpected.y, 1e-4f);
        EXPECT_NEAR(pActual.z, pExpected.z, 1e-4f);
    }

    Transform* mParent = nullptr;
    Transform* mChild = nullptr;
};

}  // namespace

TEST_F(TransformExtensionTest, LocalSettersMoveAlongTheParentsAxesAndWorldSettersAlongTheScenes)
{
    const auto world = mChild->position();
    TransformExtension::setYLocalPosition(*mChild, 5);
    expectNear(mChild->localPosition(), {1, 5, 3});
    // Local y grows by 3, from 2 to 5, and along the turned axis that takes 3 from the world x: 8
    // becomes 5.
    expectNear(mChild->position(), {world.x - 3, world.y, world.z});

    TransformExtension::setYPosition(*mChild, 50);
    const auto moved = mChild->position();
    EXPECT_NEAR(moved.y, 50, 1e-4f);
    EXPECT_NEAR(moved.x, world.x - 3, 1e-4f);
    EXPECT_NEAR(moved.z, world.z, 1e-4f);
}

TEST_F(TransformExtensionTest, EachSetterReplacesOnlyItsComponents)
{
    const struct {
        const char* name;
        void (*set)(Transform&);
        Vec3 (Transform::*read)() const;
        Vec3 expected;
    } cases[] = {
        {"setXLocalPosition",
         [](Transform& t) { TransformExtension::setXLocalPosition(t, 7); },
         &Transform::localPosition,
         {7, 2, 3}},
        {"setZLocalPosition",
         [](Transform& t) { TransformExtension::setZLocalPosition(t, 7); },
         &Transform::localPosition,
         {1, 2, 7}},
        {"setXYLocalPositions",
         [](Transform& t) { TransformExtension::setXYLocalPositions(t, 7, 8); },
         &Transform::localPosition,
         {7, 8, 3}},
        {"setXPosition",
         [](Transform& t) { TransformExtension::setXPosition(t, 7); },
         &Transform::position,
         {7, 21, 3}},
        {"setZPosition",
         [](Transform& t) { TransformExtension::setZPosition(t, 7); },
         &Transform::position,
         {8, 21, 7}},
        {"setXYPositions",
         [](Transform& t) { TransformExtension::setXYPositions(t, 7, 8); },
         &Transform::position,
         {7, 8, 3}},
        {"setXScale", [](Transform& t) { TransformExtension::setXScale(t, 2); }, &Transform::localScale, {2, 1, 1}},
        {"setYScale", [](Transform& t) { TransformExtension::setYScale(t, 2); }, &Transform::localScale, {1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one child, so each starts from the same position and scale; a world
        // setter changes the local position too.
        mChild->setLocalPosition({1, 2, 3});
        mChild->setLocalScale({1, 1, 1});
        c.set(*mChild);
        expectNear((mChild->*c.read)(), c.expected);
    }
}

TEST_F(TransformExtensionTest, ScaleKeepsItsDepth)
{
    // The depth is 5 rather than 1, so a setter that put 1 back there would show.
    mChild->setLocalScale({1, 1, 5});
    TransformExtension::setXYScale(*mChild, 2, 3);
    expectNear(mChild->localScale(), {2, 3, 5});
}
