/*
 * Checks which collider a point query picks and which contact callbacks fire as bodies move, are
 * switched off or are destroyed. The picking tests put several boxes on one spot and compare rank,
 * depth and the filter for solids. The contact tests record callbacks as lines of text, then
 * compare these with the expected sequence. Queries see a changed transform or a disabled collider
 * at once, whereas contacts are reported by running steps.
 */
#include "PhysicsTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class PickingTest : public physicstest::PhysicsTest {};

// The game's ranks where its colliders overlap.
constexpr int PLANET = 0, SLOT = 1, STRUCTURE = 2, CIV = 3, CRATE = 4;

TEST_F(PickingTest, TheHighestPriorityUnderThePointWins)
{
    // Added lowest first and highest last, and the other way round: the order of creation must not matter.
    for (bool highestFirst : {false, true}) {
        SCOPED_TRACE(highestFirst ? "highest made first" : "highest made last");
        std::vector<std::pair<const char*, int>> ranks{
            {"PlanetView", PLANET}, {"Slot", SLOT}, {"StructureView", STRUCTURE}, {"CivView", CIV}, {"Crate", CRATE}};
        if (highestFirst) {
            std::reverse(ranks.begin(), ranks.end());
        }
        std::vector<Collider2D*> colliders;
        for (const auto& [name, rank] : ranks) {
            // All five boxes cover the query point at 0.2, as even the small ones reach 0.5. Only
            // the planet is solid, so sensors must be picked as readily as solids.
            colliders.push_back(&box(name, {0, 0}, {rank == PLANET ? 8.f : 1.f, 1}, rank != PLANET, rank));
        }
        // Switching the top one off uncovers the next, down to the planet body.
        for (const char* expected : {"Crate", "CivView", "StructureView", "Slot", "PlanetView"}) {
            GameObject* top = Physics::objectAt({0.2f, 0.2f});
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->name(), expected);
            // No step runs before the next query, so disabling must take effect at once.
            top->getComponent<BoxCollider2D>()->setEnabled(false);
        }
        EXPECT_EQ(Physics::objectAt({0.2f, 0.2f}), nullptr);
        // The second round builds the same five names on the same spot, so the first five are
        // removed before it starts.
        for (Collider2D* collider : colliders) {
            destroy(collider->gameObject());
        }
        steps();
    }
}

TEST_F(PickingTest, EqualRanksGoToTheOneNearestTheCamera)
{
    BoxCollider2D& far = box("far", {0, 0}, {1, 1}, true);
    far.transform().setPosition({0, 0, 1});
    BoxCollider2D& near = box("near", {0, 0}, {1, 1}, true);
    near.transform().setPosition({0, 0, -1});
    box("newest", {0, 0}, {1, 1}, true).transform().setPosition({0, 0, 1});
    // A lower z is nearer the camera, which puts the box at -1 first. The other two tie at 1, and
    // there the one created later comes first.
    const std::vector<Collider2D*> hits = Physics::collidersAt({0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &near);
    EXPECT_EQ(hits[1]->gameObject().name(), "newest");
    EXPECT_EQ(hits[2], &far);
    EXPECT_EQ(Physics::objectAt({0, 0}, Physics::solidOnly), nullptr);
}

TEST_F(PickingTest, SensorsUnderATurningPlanetArePickedWhereTheyAreNow)
{
    GameObject& planet = GameObject::create("PlanetView");
    planet.transform().setLocalScale({2, 2, 1});
    BoxCollider2D& slot = box("Slot", {0, 0}, {0.5f, 0.5f}, true, SLOT, &planet.transform());
    slot.transform().setLocalPosition({2, 0, 0});
    // Local 2 times the scale of 2 gives 4. The half width grows from 0.25 to 0.5, so 4.45 is
    // inside, where an unscaled box would end at 4.25.
    EXPECT_EQ(Physics::objectAt({4, 0}), &slot.gameObject());
    EXPECT_EQ(Physics::objectAt({4.45f, 0}), &slot.gameObject()) << "the box grows with the planet's scale";
    // Turned during the frame's update: no physics step has run since, yet the query sees the slot moved.
    planet.transform().setLocalRotationZ(90);
    EXPECT_EQ(Physics::objectAt({4, 0}), nullptr);
    EXPECT_EQ(Physics::objectAt({0, 4}), &slot.gameObject());
}

class ContactTest : public physicstest::PhysicsTest {
protected:
    // Makes a collider write each begin and end into the shared list under its own name, while
    // stays are only counted because they repeat. The name is captured by value, since the local
    // is gone when the callbacks run.
    void listen(Collider2D& pCollider)
    {
        const std::string name = pCollider.gameObject().name();
        pCollider.onContactBegin = [this, name](Collider2D& pOther) {
            heard.push_back(name + " begins " + pOther.gameObject().name());
        };
        pCollider.onContactEnd = [this, name](Collider2D& pOther) {
            heard.push_back(name + " ends " + pOther.gameObject().name());
        };
        pCollider.onContactStay = [this](Collider2D&) { ++stays; };
    }

    std::vector<std::string> heard;
    int stays = 0;
};

TEST_F(ContactTest, SolidsStopEachOtherAndSensorsOnlyReport)
{
    // A block flies right through a slot sensor into the planet body.
    BoxCollider2D& slot = box("Slot", {1, 0}, {0.5f, 2}, true, SLOT);
    BoxCollider2D& planet = box("PlanetView", {3, 0}, {1, 2}, false, PLANET);
    Rigidbody2D& block = body("block", {0, 0}, 1);
    listen(slot);
    listen(*block.gameObject().getComponent<BoxCollider2D>());
    listen(planet);
    block.setVelocity({10, 0});
    steps(30);
    // The planet's near face is at 3 - 0.5 = 2.5 and the block reaches 0.25 ahead of its centre,
    // so it rests at about 2.25.
    EXPECT_LT(block.transform().position().x, 2.3f) << "stopped by the solid planet body";
    EXPECT_GT(block.transform().position().x, 2.1f);
    // Each side hears of it; the order of the two within one contact is Box2D's.
    std::vector<std::string> byBlock;
    // Split by speaker, so that each list has a fixed order whichever side of a contact is told
    // first.
    std::vector<std::string> byOthers;
    for (const std::string& line : heard) {
        (line.starts_with("block") ? byBlock : byOthers).push_back(line);
    }
    // The sensor contact both begins and ends because the block passes through. The planet contact
    // only begins, as the block still rests against it.
    EXPECT_EQ(byBlock, (std::vector<std::string>{"block begins Slot", "block ends Slot", "block begins PlanetView"}));
    EXPECT_EQ(byOthers, (std::vector<std::string>{"Slot begins block", "Slot ends block", "PlanetView begins block"}));
    EXPECT_GT(stays, 0);
}

TEST_F(ContactTest, SwitchingAColliderOffEndsItsContacts)
{
    BoxCollider2D& slot = box("Slot", {0, 0}, {2, 2}, true, SLOT);
    Rigidbody2D& block = body("block", {0, 0}, 1);
    listen(slot);
    // The block already lies inside the slot, but the contact begins only once a step has run.
    steps();
    EXPECT_EQ(heard, std::vector<std::string>{"Slot begins block"});
    heard.clear();
    slot.setEnabled(false);
    steps();
    EXPECT_EQ(heard, std::vector<std::string>{"Slot ends block"});
    heard.clear();
    // The end must be reported once, not again on later steps.
    steps(3);
    EXPECT_TRUE(heard.empty());
    // Only the slot was switched off, so the block must keep its own fixture.
    EXPECT_NE(block.gameObject().getComponent<BoxCollider2D>()->fixture(), nullptr);
}

TEST_F(ContactTest, ACallbackMayDestroyEitherSide)
{
    // A projectile that hits something explodes and goes, taking its target with it.
    box("asteroid", {1, 0}, {1, 1}, true);
    Rigidbody2D& missile = body("missile", {0, 0}, 1);
    BoxCollider2D& hitbox = *missile.gameObject().getComponent<BoxCollider2D>();
    hitbox.setSensor(true);
    int hits = 0;
    hitbox.onContactBegin = [&](Collider2D& pOther) {
        // The second destroy takes the object whose callback is still running. Both sides must go
        // without a second report of the same hit, and the step must finish with neither body
        // left.
        ++hits;
        destroy(pOther.gameObject());
        destroy(missile.gameObject());
    };
    missile.setVelocity({20, 0});
    steps(10);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Physics::bodyCount(), 0u);
}

}  // namespace
