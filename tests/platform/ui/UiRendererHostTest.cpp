/*
 * Checks how a UI node takes over the world renderers beneath it. The fixture puts a host on a
 * button image; tests then hang sprites or particle systems under that button. One side is read
 * from Renderer::inDrawOrder(), which must leave hosted renderers out, the other from a draw list
 * painted on demand, where they must appear in the node's place. The particle test runs frames
 * instead and measures how far a spark travels.
 */
#include "platform/ui/UiRendererHost.h"

#include "UiTestSupport.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>

using engine::GameObject;
using engine::Renderer;
using engine::UiDrawCommand;
using engine::UiFactory;

namespace {

struct SquarePictures : engine::PictureSizes {
    engine::Vec2 pictureSize(std::string_view) override { return {20, 20}; }
};

class UiRendererHostTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before the host is made, so picture sizes are there from its start.
        engine::UiRendererHost::setPictureSizes(&mPictures);
        mButton = &UiFactory::image("Button", root(), {60, 60});
        mHost = &mButton->gameObject().addComponent<engine::UiRendererHost>();
    }
    void TearDown() override
    {
        // mPictures dies with the fixture, so the static pointer to it is cleared first.
        engine::UiRendererHost::setPictureSizes(nullptr);
        UiTest::TearDown();
    }

    static engine::SpriteRenderer& sprite(const char* pName, engine::Transform& pParent)
    {
        GameObject& object = GameObject::create(pName, &pParent);
        return object.addComponent<engine::SpriteRenderer>(engine::Sprite{"civ"});
    }
    // Compares addresses, so it finds this very renderer and not one that merely looks alike.
    static bool drawnByCameras(const Renderer& pRenderer)
    {
        const auto all = Renderer::inDrawOrder();
        return std::find(all.begin(), all.end(), &pRenderer) != all.end();
    }
    engine::UiDrawList painted()
    {
        engine::UiDrawList list;
        engine::UiPainter::paint(list, uitest::SCREEN);
        return list;
    }

    SquarePictures mPictures;
    engine::Image* mButton = nullptr;
    engine::UiRendererHost* mHost = nullptr;
};

}  // namespace

TEST_F(UiRendererHostTest, TheCamerasLeaveOutWhatAUiNodeDrawsUntilItLetsGo)
{
    engine::SpriteRenderer& civ = sprite("Civ", mButton->transform());
    // Under the canvas but not under a host, so the cameras keep it.
    engine::SpriteRenderer& outside = sprite("Outside", root());
    EXPECT_FALSE(drawnByCameras(civ));
    EXPECT_TRUE(drawnByCameras(outside));

    mHost->setEnabled(false);
    EXPECT_TRUE(drawnByCameras(civ));
    mHost->setEnabled(true);
    EXPECT_FALSE(drawnByCameras(civ));

    // Taken off the button, it is the world's again.
    civ.transform().setParent(nullptr);
    EXPECT_TRUE(drawnByCameras(civ));
    engine::destroy(mButton->gameObject());
    engine::Engine::frame(0.02f);
    EXPECT_TRUE(drawnByCameras(outside));
}

TEST_F(UiRendererHostTest, TheRenderersAreDrawnInTheNodesPlaceInTheList)
{
    auto& inner = UiFactory::node("Inner", mButton->transform(), {20, 20});
    // A host within a host: it takes Nested for itself, so the button's list must not hold that
    // sprite too.
    inner.gameObject().addComponent<engine::UiRendererHost>();
    sprite("Civ", mButton->transform());
    sprite("Shadow", mButton->transform()).setSortingOrder(-1);
    sprite("Nested", inner.transform());
    UiFactory::image("Sibling", root(), {60, 60});
    layout();

    const engine::UiDrawList list = painted();
    std::vector<UiDrawCommand::Kind> kinds;
    for (const UiDrawCommand& command : list.commands()) {
        kinds.push_back(command.kind);
    }
    // The button, its two sprites, the inner node's own sprite, then the sibling.
    using Kind = UiDrawCommand::Kind;
    // Each host adds one WORLD command however many sprites it has, so the button's two sprites
    // share the first.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::TRIANGLES, Kind::WORLD, Kind::WORLD, Kind::TRIANGLES}));
    ASSERT_EQ(list.worldLists().size(), 2u);
    // Civ and Shadow make two quads in the button's list; Nested is alone in the inner one.
    EXPECT_EQ(list.worldLists()[0].quadCount(), 2u);
    EXPECT_EQ(list.worldLists()[1].quadCount(), 1u);
}

// Under a UI node a world-space system's speeds and sizes are canvas units: on an overlay at twice the screen's
// scale a spark flies twice as many pixels; one riding its object already follows the canvas through its pose.
TEST_F(UiRendererHostTest, WorldSpaceParticlesUnderANodeReadTheirSettingsInCanvasUnits)
{
    struct Case {
        const char* name;
        engine::ParticleSystem::SimulationSpace space;
        bool hosted;
        float expectedUnits;
    };
    const Case cases[] = {
        {"world space under the node", engine::ParticleSystem::SimulationSpace::World, true, 2},
        {"world space outside any node", engine::ParticleSystem::SimulationSpace::World, false, 1},
    };
    // One canvas unit now covers two pixels, which sets the hosted case apart from the free one.
    mCanvas->setScaleFactor(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ParticleSystem::Settings spark;
        spark.space = c.space;
        spark.startSpeed = {10, 10};
        spark.shapeArc = 0;  // straight up
        spark.rateOverTime = 0;
        // One particle at time 0 and, with a rate of zero, no others, so index 0 is the same spark
        // in both readings.
        spark.bursts = {{0, 1}};
        // Longer than the second that is simulated, so the spark is still alive at the last
        // reading.
        spark.startLifetime = {5, 5};
        GameObject& effect = GameObject::create("Spark", c.hosted ? &mButton->transform() : nullptr);
        auto& particles = effect.addComponent<engine::ParticleSystem>(spark);
        engine::Engine::frame(0.5f);
        // Read after the first frame, so that only the flight during the second is measured.
        const float startY = particles.particles()[0].position.y;
        engine::Engine::frame(0.5f);
        EXPECT_FLOAT_EQ(particles.unitScale(), c.expectedUnits);
        // A speed of 10 for half a second is 5 units, doubled to 10 under the node.
        EXPECT_NEAR(particles.particles()[0].position.y - startY, 5 * c.expectedUnits, 1e-3f);
        engine::destroy(effect);
        // Lets the destroyed effect go before the next case starts.
        engine::Engine::frame(0.02f);
    }
}
