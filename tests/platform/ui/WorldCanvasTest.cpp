// UI on a slot in the world: a fill gauge, a rich-text label and an icon under a canvas that turns with the planet.
#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiPainter.h"

using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;

namespace {

// A camera showing 12.8 units of height: 100 pixels a unit. The slot stands 3 units above the planet's centre,
// and its canvas is 100 canvas units wide, a unit in the world.
class WorldCanvasTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mCamera = &GameObject::create("Camera").addComponent<engine::Camera>();
        mCamera->setOrthographicSize(6.4f);
        mPlanet = &GameObject::create("Planet");
        GameObject& slot = GameObject::create("Slot", &mPlanet->transform());
        slot.transform().setLocalPosition({0, 3, 0});
        mWorld = &UiFactory::canvas("Slot canvas", engine::RenderMode::WORLD_SPACE);
        mWorld->transform().setParent(&slot.transform(), false);
        mWorld->transform().setLocalScale({0.01f, 0.01f, 1});
        mWorld->gameObject().getComponent<engine::RectTransform>()->setSizeDelta({100, 100});
        mLabel = &UiFactory::label("Score", mWorld->transform(), {100, 40},
                                   "<link=L><color=#FF0000>-12 pts</color></link>", 20);
        mGauge = &UiFactory::image("Gauge", mWorld->transform(), {100, 10});
        mGauge->setType(engine::Image::Type::FILLED);
        mGauge->setFillMethod(engine::Image::FillMethod::HORIZONTAL);
        mGauge->setFillOrigin(engine::Image::FillOrigin::LEFT);
        mGauge->setFillAmount(0.5f);
        mGauge->rectTransform().setAnchoredPosition({0, -30});
        engine::UiLayout::update();
    }
    engine::Camera* mCamera = nullptr;
    GameObject* mPlanet = nullptr;
    engine::Canvas* mWorld = nullptr;
    engine::Label* mLabel = nullptr;
    engine::Image* mGauge = nullptr;
};

TEST_F(WorldCanvasTest, TheCanvasIsSeenThroughTheCameraAndTurnsWithThePlanet)
{
    // Upright: the label's link is 300 pixels above the screen's centre.
    EXPECT_EQ(mLabel->linkAt({360, 640 - 300}), "L");
    EXPECT_EQ(mLabel->linkAt({360, 640}), std::nullopt);
    mPlanet->transform().setLocalRotationZ(90);  // the slot is now 3 units to the left
    EXPECT_EQ(mLabel->linkAt({360 - 300, 640}), "L");
    EXPECT_EQ(mLabel->linkAt({360, 640 - 300}), std::nullopt);
}

TEST_F(WorldCanvasTest, TheGaugeAndTextArePaintedWhereTheSlotIs)
{
    mPlanet->transform().setLocalRotationZ(90);
    engine::UiDrawList list;
    engine::UiPainter::paint(list, uitest::SCREEN);
    bool gaugeSeen = false;
    bool glyphSeen = false;
    for (const auto& command : list.commands()) {
        if (command.kind == engine::UiDrawCommand::Kind::GLYPH) {
            glyphSeen = true;
            EXPECT_NEAR(command.origin.x, 360 - 300, 30);
            EXPECT_NEAR(command.pixelSize, 20, 1e-3f) << "a canvas unit is a pixel here";
            // The text runs down the screen, as the slot is turned a quarter left.
            EXPECT_NEAR(command.right.y, -1, 1e-3f);
        } else {
            gaugeSeen = true;
            // Half a unit of gauge, turned: it runs along the screen's y axis, from the slot's middle.
            float low = 1e9f, high = -1e9f;
            for (std::uint32_t i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
                low = std::min(low, list.vertices()[i].position.y);
                high = std::max(high, list.vertices()[i].position.y);
            }
            EXPECT_NEAR(high - low, 50, 1e-2f);
        }
    }
    EXPECT_TRUE(gaugeSeen);
    EXPECT_TRUE(glyphSeen);
}

TEST_F(WorldCanvasTest, WithoutACameraTheCanvasIsNeitherDrawnNorHit)
{
    engine::destroy(mCamera->gameObject());
    engine::Engine::frame(0.02f);
    engine::UiDrawList list;
    engine::UiPainter::paint(list, uitest::SCREEN);
    EXPECT_TRUE(list.commands().empty());
    EXPECT_EQ(engine::UiEventSystem::raycast({360, 340}), nullptr);
}

}  // namespace
