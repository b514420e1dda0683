/*
 * Checks the icon that flies off with an amount of a resource. Spawning takes a label from a pool
 * and places it under the overlay canvas; it then rises, or flies towards the planet and shrinks,
 * and returns to the pool when done. The tests step frames to just before and just after the end
 * of each flight.
 */
#include "planet/FeedbackResource.h"

#include "PlanetSceneTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"

namespace {

using planettest::PlanetSceneTest;
using RES = Constants::RESOURCE_TYPES;

class FeedbackResourceTest : public PlanetSceneTest {
protected:
    void SetUp() override
    {
        PlanetSceneTest::SetUp();
        // Made here because spawn needs a parent for its labels.
        mOverlay = &engine::UiFactory::canvas("Overlay");
    }
    engine::Canvas* mOverlay = nullptr;
};

TEST_F(FeedbackResourceTest, AFlyingIconGoesBackToThePoolAfterItsFlight)
{
    const struct {
        const char* name;
        bool inPlanet;
        float pooledAfter;
    } cases[] = {
        {"rising from the crate", false, 1.0f},
        {"flying towards the planet", true, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedbackResource* label =
            FeedbackResource::spawn(mOverlay->transform(), Resource(RES::GOLD, 12), {300, 500, 0}, c.inPlanet);
        ASSERT_NE(label, nullptr);
        engine::GameObject& object = label->gameObject();
        EXPECT_EQ(object.transform().parent(), &mOverlay->transform());
        EXPECT_EQ(label->getText(),
                  "+<link=ENCYCLOPEDIA-RESOURCES-GOLD>12<sprite=\"icons_ressources\" index=3></link>");
        const int frames = static_cast<int>(c.pooledAfter / STEP + 0.5f);
        // Looks three frames before the end, then one frame after it. At 0.02 s a frame, 1.0 s is
        // 50 frames, so the icon is still out at 47 and pooled at 51.
        PlanetSceneTest::frames(frames - 3);
        EXPECT_FALSE(engine::ObjectPool::isPooled(object));
        EXPECT_TRUE(object.activeSelf());
        PlanetSceneTest::frames(4);
        EXPECT_TRUE(engine::ObjectPool::isPooled(object));
        EXPECT_FALSE(object.activeSelf());
        // Stays at one in the second case too, since that flight reuses the same object.
        EXPECT_EQ(engine::ObjectPool::pooledCount(FeedbackResource::TEMPLATE), 1u);
        // The next one reuses it.
        FeedbackResource* again =
            FeedbackResource::spawn(mOverlay->transform(), Resource(RES::WOOD, 1), {0, 0, 0}, false);
        EXPECT_EQ(again, label);
        // Ends this extra flight at once, so it does not run on into the next case.
        again->hideResources();
    }
}

TEST_F(FeedbackResourceTest, ARisingIconClimbsAHundredUnitsAndAFlyingOneShrinks)
{
    FeedbackResource* rising =
        FeedbackResource::spawn(mOverlay->transform(), Resource(RES::WOOD, 5), {200, 400, 0}, false);
    FeedbackResource* flying =
        FeedbackResource::spawn(mOverlay->transform(), Resource(RES::STONE, 5), {500, 400, 0}, true);
    frames(14);  // 0.28 s
    EXPECT_NEAR(flying->transform().localScale().x, 1, 1e-4f) << "whole for 0.3 s";
    frames(11);  // 0.5 s
    const float risen = rising->transform().position().y - 400;
    EXPECT_GT(risen, 40);
    EXPECT_LT(risen, 100);
    // With the shrink running from 0.3 s to 0.8 s, 0.7 s is four fifths of the way: clearly
    // smaller but not yet gone.
    frames(10);  // 0.7 s, most of the way through the shrink
    EXPECT_LT(flying->transform().localScale().x, 0.6f);
    EXPECT_GT(flying->transform().localScale().x, 0);
}

}  // namespace
