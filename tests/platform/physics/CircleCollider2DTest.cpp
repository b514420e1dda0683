/*
 * Checks circle colliders in point queries, in ranking against boxes, and in a collision with a
 * moving block. The circles are built by the fixture's helper, the boxes and bodies by the shared
 * physics fixture. Queries are asked straight after the shapes are placed, while the collision
 * needs steps to play out.
 */
#include "platform/physics/CircleCollider2D.h"
#include "PhysicsTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class CircleCollider2DTest : public physicstest::PhysicsTest {
protected:
    static CircleCollider2D& circle(const char* pName, Vec2 pAt, float pRadius, bool pSensor, int pPriority = 0)
    {
        GameObject& object = GameObject::create(pName);
        object.transform().setPosition({pAt.x, pAt.y, 0});
        auto& collider = object.addComponent<CircleCollider2D>();
        collider.setRadius(pRadius);
        collider.setSensor(pSensor);
        collider.setPriority(pPriority);
        return collider;
    }
};

TEST_F(CircleCollider2DTest, PointQueriesFindTheRoundShapeNotItsSquare)
{
    GameObject& holder = GameObject::create("Planet");
    holder.transform().setLocalScale({2, 1.5f, 1});
    CircleCollider2D& planet = circle("PlanetView", {0, 0}, 1, true);
    planet.transform().setParent(&holder.transform(), false);
    // The parent's scale of 2 along x moves local 1 to world 2. The radius grows by 2 in both
    // directions; with the y scale of 1.5 the point (2, 1.9) would fall outside.
    planet.transform().setLocalPosition({1, 0, 0});
    // Centre (2, 0), radius 2: the larger of the scales.
    struct Case {
        Vec2 point;
        bool inside;
    };
    for (const Case& c : std::vector<Case>{
             {{2, 0}, true},        // the centre
             {{3.9f, 0}, true},     // just inside along x
             {{2, 1.9f}, true},     // along y too: a circle, not an ellipse
             {{4.1f, 0}, false},    // just outside
             {{3.6f, 1.6f}, false}  // within the bounding square, outside the circle
         }) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        EXPECT_EQ(Physics::colliderAt(c.point), c.inside ? &planet : nullptr);
        EXPECT_EQ(planet.overlapPoint(c.point), c.inside);
    }
}

TEST_F(CircleCollider2DTest, BoxesAndCirclesRankTogether)
{
    CircleCollider2D& planet = circle("PlanetView", {0, 0}, 2, false, 0);
    // The slot covers y from 1.25 to 1.75, within the planet's radius of 2, so both are hit at
    // 1.5. It wins by rank, but as a sensor it drops out when only solids are asked for.
    BoxCollider2D& slot = box("Slot", {0, 1.5f}, {0.5f, 0.5f}, true, 1);
    EXPECT_EQ(Physics::colliderAt({0, 1.5f}), &slot);
    const std::vector<Collider2D*> hits = Physics::collidersAt({0, 1.5f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1], &planet);
    EXPECT_EQ(Physics::colliderAt({0, 1.5f}, Physics::solidOnly), &planet);
    EXPECT_EQ(Physics::colliderAt({0, -1.5f}), &planet);
}

TEST_F(CircleCollider2DTest, ABlockPulledOntoThePlanetComesToRestOnItsRimAndIsHeard)
{
    CircleCollider2D& planet = circle("PlanetView", {0, 0}, 2, false);
    std::vector<std::string> heard;
    planet.onContactBegin = [&](Collider2D& pOther) { heard.push_back(pOther.gameObject().name()); };
    Rigidbody2D& block = body("block", {0.6f, 4}, 1);
    for (int step = 0; step < 300; ++step) {
        const Vec2 at = block.position();
        // Dividing by the distance makes the pull a constant 10 towards the origin. The distance
        // can't reach zero while the planet holds the block at its rim.
        block.applyForce(Vec2{-at.x, -at.y} * (10 / std::hypot(at.x, at.y)));
        steps();
    }
    // Lying flat gives 2 + 0.25 = 2.25. Balanced on a corner, the centre would be about 2.354 out,
    // just beyond the tolerance.
    const Vec2 at = block.position();
    // A box of 0.5 lies on the rim, its centre a quarter out; rolled round a little, never inside.
    EXPECT_NEAR(std::hypot(at.x, at.y), 2.25f, 0.1f);
    ASSERT_FALSE(heard.empty()) << "the planet hears the block land, through the collider base";
    EXPECT_EQ(heard.front(), "block");
}

}  // namespace
