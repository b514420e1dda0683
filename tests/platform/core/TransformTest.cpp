#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {

class TransformTest : public coretest::CoreTest {
protected:
    static void expectNear(Vec3 pActual, Vec3 pExpected)
    {
        EXPECT_NEAR(pActual.x, pExpected.x, 1e-4f);
        EXPECT_NEAR(pActual.y, pExpected.y, 1e-4f);
        EXPECT_NEAR(pActual.z, pExpected.z, 1e-4f);
    }

    // A planet turned by 90 degrees and scaled by 2, with a slot at local (1, 0).
    void makePlanet()
    {
        planet = &GameObject::create("PlanetView").transform();
        planet->setLocalPosition({10, 0, 1});
        planet->setLocalRotationZ(90);
        planet->setLocalScale({2, 2, 1});
        slot = &GameObject::create("Slot", planet).transform();
        slot->setLocalPosition({1, 0, 0.5f});
    }

    Transform* planet = nullptr;
    Transform* slot = nullptr;
};

TEST_F(TransformTest, WorldPoseComposesDownTheTree)
{
    makePlanet();
    expectNear(slot->position(), {10, 2, 1.5f});
    EXPECT_NEAR(slot->rotationZ(), 90, 1e-4f);
    expectNear(slot->lossyScale(), {2, 2, 1});
    expectNear(planet->transformPoint({0, 1, 0}), {8, 0, 1});
    expectNear(planet->inverseTransformPoint({8, 0, 1}), {0, 1, 0});
    EXPECT_NEAR(slot->up().x, -1, 1e-5f);

    slot->setPosition({10, 4, 0});
    expectNear(slot->localPosition(), {2, 0, -1});
    slot->setRotationZ(45);
    EXPECT_NEAR(slot->localRotationZ(), -45, 1e-4f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked)
{
    makePlanet();
    Transform& view = GameObject::create("civ view", slot).transform();
    view.setLocalPosition({0, 1, 0});
    const Vec3 world = view.position();
    const float rotation = view.rotationZ();

    // Detach to the root, as a dragged civ does.
    view.setParent(nullptr);
    EXPECT_EQ(view.parent(), nullptr);
    expectNear(view.position(), world);
    EXPECT_NEAR(view.rotationZ(), rotation, 1e-4f);
    expectNear(view.localScale(), {2, 2, 1});

    view.setParent(planet);
    expectNear(view.position(), world);
    expectNear(view.lossyScale(), {2, 2, 1});
    EXPECT_EQ(planet->childCount(), 2u);
    EXPECT_EQ(&planet->child(1), &view);

    view.setParent(slot, false);
    expectNear(view.position(), slot->transformPoint(view.localPosition()));
}

TEST_F(TransformTest, CyclesAreRefused)
{
    makePlanet();
    LogCapture log;
    planet->setParent(slot);
    planet->setParent(planet);
    EXPECT_EQ(planet->parent(), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

TEST_F(TransformTest, ChildrenWalkInOrder)
{
    makePlanet();
    Transform& second = GameObject::create("second", planet).transform();
    GameObject::create("deep", slot);
    std::vector<std::string> names;
    planet->forEachDescendant([&names](Transform& pChild) { names.push_back(pChild.gameObject().name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Slot", "deep", "second"}));

    second.setSiblingIndex(0);
    EXPECT_EQ(second.siblingIndex(), 0u);
    EXPECT_EQ(slot->siblingIndex(), 1u);
    EXPECT_TRUE(slot->child(0).isChildOf(*planet));
    EXPECT_EQ(&slot->child(0).root(), planet);
}

TEST_F(TransformTest, ZeroScaleHasNoInverse)
{
    makePlanet();
    planet->setLocalScale({0, 0, 0});
    const Vec3 local = planet->inverseTransformPoint({3, 4, 5});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
}

}  // namespace
