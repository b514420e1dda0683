/*
 * Checks how the asteroids on the solar system map follow the interest points of the model. A test
 * adds its points to the system before opening the map, then finds each view by the address of its
 * point. The asteroid research and the distance from home decide what can be seen. Points leave by
 * being tapped or by drifting out of bounds, while views also go when the map closes, and a dead
 * point has to outlive the view that still refers to it.
 */
#include "MapSceneTest.h"

#include "game/InterestPoint.h"
#include "game/InterestPointManager.h"
#include "map/InterestPointView.h"
#include "model/DelegatesAndEvents.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/Button.h"

namespace maptest {
namespace {

class AsteroidViewTest : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        // The base SetUp comes first because it provides the system. Emptying its points leaves
        // only those a test adds, which the exact counts below rely on.
        system().interestPoints.clear();
    }
    // Debris of a known loot at that map position, in world units.
    static InterestPoint& addPoint(engine::Vec2 pAt, int pWater = 5)
    {
        auto made = std::make_unique<InterestPoint>();
        made->xPosition = pAt.x;
        made->yPosition = pAt.y;
        made->asteroidType = Constants::ASTEROID_TYPES::PLANET;
        made->resourceFromPlanet = Resource(Constants::RESOURCE_TYPES::WATER, pWater);
        // Taken before the move into the system. The point stays at its address while the vector
        // grows, so the reference holds until the point itself is removed.
        InterestPoint& point = *made;
        system().interestPoints.push_back(std::move(made));
        return point;
    }
    static void learnAsteroids() { game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ASTEROID); }
    static InterestPointView& viewOf(const InterestPoint& pPoint)
    {
        for (InterestPointView* view : map().ListOfInterestPoints()) {
            if (view->interestPoint() == &pPoint) {
                return *view;
            }
        }
        // Without a view there is nothing to return a reference to, so the exception ends the test
        // here.
        throw std::runtime_error("no view");
    }
    static engine::Vec2 nearHome()
    {
        return {home().getPositionInSolarSystem().x + 3, home().getPositionInSolarSystem().y};
    }
    static int water() { return game().allResources.getResourceQuantity(Constants::RESOURCE_TYPES::WATER); }
};

TEST_F(AsteroidViewTest, NoAsteroidIsShownWithoutTheResearch)
{
    InterestPoint& point = addPoint(nearHome());
    openMap();
    // viewOf would have thrown had there been no view: the view is made even without the research,
    // and only its object is inactive.
    EXPECT_FALSE(viewOf(point).gameObject().activeSelf());
}

TEST_F(AsteroidViewTest, AnAsteroidOutOfSightIsHiddenAndShownTheFrameItComesIntoRange)
{
    learnAsteroids();
    InterestPoint& point = addPoint({900, 900});
    openMap();
    InterestPointView& view = viewOf(point);
    frame();
    EXPECT_FALSE(view.graphShown()) << "its collider hides with it: it cannot be tapped";
    point.xPosition = nearHome().x;
    point.yPosition = nearHome().y;
    // The view is moved by hand together with its point, so that both agree on the new place
    // before the single frame that follows.
    view.transform().setLocalPosition({point.xPosition, point.yPosition, 0});
    frame();
    EXPECT_TRUE(view.graphShown());
}

TEST_F(AsteroidViewTest, ATapCollectsTheLootOnceAndTheMapLetsGoOfIt)
{
    learnAsteroids();
    InterestPoint& point = addPoint(nearHome(), 7);
    openMap();
    InterestPointView& view = viewOf(point);
    // Selected first, so that the null CurrentSpaceObject expected at the end shows that the tap
    // cleared it.
    ASSERT_TRUE(map().Select(view));
    EXPECT_FALSE(SolarSystemUI::shown(panel().attackButton)) << "an asteroid cannot be attacked from its panel";
    int heard = 0;
    int lootHeard = 0;
    // Declared after the two counters it captures by reference, so it is destroyed before them.
    Subscription listening = DelegatesAndEvents::onAsteroidDestroyed.subscribe([&](InterestPoint& pPoint) {
        ++heard;
        lootHeard = pPoint.resourceFromPlanet.Quantity();  // still alive while the event runs
    });
    const int before = water();
    auto* touch = view.transformGraph->gameObject().getComponent<InterestPointTouch>();
    touch->onPointerUpAsButton();
    // The second tap arrives when the loot is already taken: the stock must be up by 7 and not 14,
    // and the event heard once. The point has left the system by then, so nothing below reads it.
    touch->onPointerUpAsButton();
    EXPECT_EQ(water(), before + 7);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(lootHeard, 7);
    EXPECT_EQ(map().CurrentSpaceObject(), nullptr);
    EXPECT_TRUE(map().ListOfInterestPoints().empty());
    EXPECT_TRUE(system().interestPoints.empty());
}

// A point that drifts out is kept for its view, which shrinks it away once, until the map is cleared.
TEST_F(AsteroidViewTest, ADriftedOutPointLivesUntilTheMapLetsGoOfItsView)
{
    learnAsteroids();
    InterestPoint& point = addPoint(nearHome());
    openMap();
    InterestPointView& view = viewOf(point);
    point.xPosition = 1e5f;
    // The points found out of bounds are handed straight to keepDeadPoints, which keeps them
    // alive. That is why the point and the view's pointer to it can still be read below.
    InterestPointManager::Instance->keepDeadPoints(InterestPointManager::checkInterestPoindBoundaries());
    ASSERT_TRUE(point.isDead);
    EXPECT_EQ(InterestPointManager::Instance->deadPointCount(), 1u);
    frames(5);
    EXPECT_TRUE(view.isShrinking());
    EXPECT_EQ(view.interestPoint(), &point);
    // Leaving the map for the planet clears it. The kept point and the view's pointer must go
    // together, or the view would refer to a freed point.
    GameManager::Instance->displayPlanet(home());
    frame();
    EXPECT_EQ(InterestPointManager::Instance->deadPointCount(), 0u);
    EXPECT_EQ(view.interestPoint(), nullptr);
}

TEST_F(AsteroidViewTest, TenOpeningsAndClosingsOfTheMapLeaveThePoolsSteady)
{
    learnAsteroids();
    for (int i = 0; i < 4; ++i) {
        addPoint({nearHome().x + static_cast<float>(i), nearHome().y});
    }
    std::size_t planets = 0;
    std::size_t asteroids = 0;
    for (int round = 0; round < 10; ++round) {
        openMap();
        GameManager::Instance->displayPlanet(home());
        frame();
        // The first round fills the pools and sets the measure. A view not given back, or made
        // anew instead of reused, would change the count in a later round.
        if (round == 0) {
            planets = engine::ObjectPool::pooledCount(MiniPlanet::TEMPLATE);
            asteroids = engine::ObjectPool::pooledCount(InterestPointView::TEMPLATE);
        }
    }
    EXPECT_EQ(engine::ObjectPool::pooledCount(MiniPlanet::TEMPLATE), planets);
    EXPECT_EQ(engine::ObjectPool::pooledCount(InterestPointView::TEMPLATE), asteroids);
    // One pooled view for each of the four points: steady counts alone would also accept spare
    // copies made in the first round.
    EXPECT_EQ(asteroids, 4u);
    EXPECT_EQ(planets, system().planets.size());
}

}  // namespace
}  // namespace maptest
