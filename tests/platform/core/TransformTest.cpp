/*
 * Checks how transforms combine down a tree of game objects, how a world pose is turned back into
 * a local one, and what reparenting keeps. Most tests start from makePlanet(), whose quarter turn
 * and scale of 2 make the results easy to work out by hand. The test of poses read before a change
 * compares two identical trees instead, one read before the change and one not, and demands exact
 * equality. The rest cover refused cycles, child order and a scale of zero.
 */
#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <functional>
#include <string>

using namespace engine;

namespace {

class TransformTest : public coretest::CoreTest {
protected:
    // The tolerance absorbs the rounding of the turn, as the sine and cosine of 90 degrees don't
    // come out exact in floats.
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
    // Scale comes first, then the turn, then the offset: the slot's (1, 0) becomes (2, 0), then
    // (0, 2), then (10, 2). Depth adds up apart from the turn, 1 + 0.5.
    expectNear(slot->position(), {10, 2, 1.5f});
    EXPECT_NEAR(slot->rotationZ(), 90, 1e-4f);
    expectNear(slot->lossyScale(), {2, 2, 1});
    // The same order takes (0, 1) to (0, 2), (-2, 0) and (8, 0); the inverse undoes the steps
    // backwards.
    expectNear(planet->transformPoint({0, 1, 0}), {8, 0, 1});
    expectNear(planet->inverseTransformPoint({8, 0, 1}), {0, 1, 0});
    EXPECT_NEAR(slot->up().x, -1, 1e-5f);

    // Setting a world position solves for the local one: the offset from the planet is (0, 4, -1),
    // turned back it is (4, 0, -1), and halving x and y gives (2, 0, -1).
    slot->setPosition({10, 4, 0});
    expectNear(slot->localPosition(), {2, 0, -1});
    // The planet already supplies 90 degrees, so a world angle of 45 leaves -45 for the slot
    // itself.
    slot->setRotationZ(45);
    EXPECT_NEAR(slot->localRotationZ(), -45, 1e-4f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked)
{
    makePlanet();
    Transform& view = GameObject::create("civ view", slot).transform();
    view.setLocalPosition({0, 1, 0});
    // The world pose is taken by value before the first move, as the later checks compare against
    // it after the parent has changed.
    const Vec3 world = view.position();
    const float rotation = view.rotationZ();

    // Detach to the root, as a dragged civ does.
    view.setParent(nullptr);
    EXPECT_EQ(view.parent(), nullptr);
    expectNear(view.position(), world);
    EXPECT_NEAR(view.rotationZ(), rotation, 1e-4f);
    // With no parent left to scale it, the view has to carry the planet's factor of 2 itself to
    // look the same.
    expectNear(view.localScale(), {2, 2, 1});

    view.setParent(planet);
    expectNear(view.position(), world);
    expectNear(view.lossyScale(), {2, 2, 1});
    // A new child goes to the end of the list, so the view follows the slot.
    EXPECT_EQ(planet->childCount(), 2u);
    EXPECT_EQ(&planet->child(1), &view);

    // With false the local pose is kept instead, so the view may jump in the world; its place is
    // now its local position seen through the slot.
    view.setParent(slot, false);
    expectNear(view.position(), slot->transformPoint(view.localPosition()));
}

// A pose read once and then changed above, by each way the game moves a transform, reads as the same pose built
// afresh in a tree that never read it: bit for bit, down to a grandchild.
TEST_F(TransformTest, APoseReadBeforeAChangeAboveItFollowsTheChange)
{
    struct Move {
        const char* name;
        std::function<void(Transform& pPlanet, Transform& pSlot, Transform& pOther)> apply;
    };
    // The moves cover changes to the parent, to the slot itself and to the tree's shape, because
    // each of them alters the world pose of the leaf, which no move touches directly.
    const Move moves[] = {
        {"planet moved",
         [](Transform& pPlanet, Transform&, Transform&) {
             pPlanet.setLocalPosition({-3, 7, 2});
         }},
        {"planet turned", [](Transform& pPlanet, Transform&, Transform&) { pPlanet.setLocalRotationZ(33.3f); }},
        {"planet scaled",
         [](Transform& pPlanet, Transform&, Transform&) {
             pPlanet.setLocalScale({0.5f, 3, 2});
         }},
        {"planet placed in the world",
         [](Transform& pPlanet, Transform&, Transform&) {
             pPlanet.setPosition({1, 1, 1});
         }},
        {"slot turned in the world", [](Transform&, Transform& pSlot, Transform&) { pSlot.setRotationZ(-20); }},
        {"slot moved to another parent",
         [](Transform&, Transform& pSlot, Transform& pOther) { pSlot.setParent(&pOther, false); }},
        {"slot moved keeping its pose",
         [](Transform&, Transform& pSlot, Transform& pOther) { pSlot.setParent(&pOther); }},
        {"other parent set above the planet",
         [](Transform& pPlanet, Transform&, Transform& pOther) { pPlanet.setParent(&pOther, false); }},
        {"slot detached", [](Transform&, Transform& pSlot, Transform&) { pSlot.setParent(nullptr, false); }},
    };
    struct Tree {
        Transform* planet;
        Transform* slot;
        Transform* leaf;
        Transform* other;
    };
    // Builds the same tree on each call. The uneven scale and odd angles keep the arithmetic from
    // coming out round, so a different order of operations would be likely to show in the last
    // bits.
    const auto grow = [](const std::string& pPrefix) {
        Tree tree{};
        tree.planet = &GameObject::create(pPrefix + "planet").transform();
        tree.planet->setLocalPosition({10, 0, 1});
        tree.planet->setLocalRotationZ(71);
        tree.planet->setLocalScale({2, 1.5f, 1});
        tree.slot = &GameObject::create(pPrefix + "slot", tree.planet).transform();
        tree.slot->setLocalPosition({1.25f, 0.3f, 0.5f});
        tree.slot->setLocalRotationZ(-12.5f);
        tree.leaf = &GameObject::create(pPrefix + "leaf", tree.slot).transform();
        tree.leaf->setLocalPosition({0, 0.7f, 0});
        tree.leaf->setLocalRotationZ(5);
        tree.other = &GameObject::create(pPrefix + "other").transform();
        tree.other->setLocalPosition({-4, 2, 0});
        tree.other->setLocalRotationZ(140);
        tree.other->setLocalScale({1.1f, 1.1f, 1});
        return tree;
    };
    // Uses EXPECT_EQ on floats on purpose: both trees hold the same inputs, so the same
    // calculation must give identical bits. The inverse point is compared too, since it could go
    // stale apart from the position.
    const auto expectSame = [](const Transform& pRead, const Transform& pFresh) {
        const Vec3 read = pRead.position();
        const Vec3 fresh = pFresh.position();
        EXPECT_EQ(read.x, fresh.x);
        EXPECT_EQ(read.y, fresh.y);
        EXPECT_EQ(read.z, fresh.z);
        EXPECT_EQ(pRead.rotationZ(), pFresh.rotationZ());
        const Vec3 readScale = pRead.lossyScale();
        const Vec3 freshScale = pFresh.lossyScale();
        EXPECT_EQ(readScale.x, freshScale.x);
        EXPECT_EQ(readScale.y, freshScale.y);
        const Vec3 readPoint = pRead.inverseTransformPoint({2, -1, 0});
        const Vec3 freshPoint = pFresh.inverseTransformPoint({2, -1, 0});
        EXPECT_EQ(readPoint.x, freshPoint.x);
        EXPECT_EQ(readPoint.y, freshPoint.y);
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        const Tree read = grow("read ");
        // The results are thrown away because the reading is the point: a pose kept from here and
        // not renewed after the move would differ from the fresh tree's.
        for (const Transform* t : {read.planet, read.slot, read.leaf, read.other}) {
            (void)t->position();
            (void)t->lossyScale();
        }
        move.apply(*read.planet, *read.slot, *read.other);
        // Both trees are grown anew for each move, so no move works on what an earlier one left
        // behind.
        const Tree fresh = grow("fresh ");
        move.apply(*fresh.planet, *fresh.slot, *fresh.other);
        expectSame(*read.slot, *fresh.slot);
        expectSame(*read.leaf, *fresh.leaf);
        expectSame(*read.planet, *fresh.planet);
    }
}

TEST_F(TransformTest, CyclesAreRefused)
{
    makePlanet();
    LogCapture log;
    // The slot is the planet's own child, so this would close a loop, as would being its own
    // parent. Each attempt logs one error and leaves the planet at the root.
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
    // The walk goes depth first, a parent before its children: "deep" is the slot's child and so
    // comes before the slot's sibling.
    planet->forEachDescendant([&names](Transform& pChild) { names.push_back(pChild.gameObject().name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Slot", "deep", "second"}));

    // Moving one child to the front shifts the others along, so the slot goes from index 0 to 1.
    second.setSiblingIndex(0);
    EXPECT_EQ(second.siblingIndex(), 0u);
    EXPECT_EQ(slot->siblingIndex(), 1u);
    // The slot's child is "deep", a grandchild of the planet, so isChildOf looks further up than
    // the direct parent.
    EXPECT_TRUE(slot->child(0).isChildOf(*planet));
    EXPECT_EQ(&slot->child(0).root(), planet);
}

TEST_F(TransformTest, ZeroScaleHasNoInverse)
{
    makePlanet();
    // Undoing the scale would divide by zero here. The test fixes no particular answer, just that
    // no infinity or NaN comes out.
    planet->setLocalScale({0, 0, 0});
    const Vec3 local = planet->inverseTransformPoint({3, 4, 5});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
}

}  // namespace
