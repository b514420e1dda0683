#include "platform/render/SpriteRenderer.h"

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::SortingLayer;
using engine::SpriteRenderer;
using engine::Vec2;

using rendertest::expectNear;

namespace {

class SpriteRendererTest : public rendertest::FreshEngineTest {
protected:
    void SetUp() override
    {
        FreshEngineTest::SetUp();
        GameObject& eye = GameObject::create("Camera");
        mCamera = &eye.addComponent<engine::Camera>();
        mCamera->setOrthographicSize(6.4f);
    }
    SpriteRenderer& add(const std::string& pName, SortingLayer pLayer, int pOrder)
    {
        SpriteRenderer& renderer = GameObject::create(pName).addComponent<SpriteRenderer>(engine::Sprite{pName});
        renderer.setSortingLayer(pLayer);
        renderer.setSortingOrder(pOrder);
        return renderer;
    }

    static std::string names(const std::vector<SpriteRenderer*>& pRenderers)
    {
        std::string text;
        for (const SpriteRenderer* renderer : pRenderers) {
            text += renderer->gameObject().name() + " ";
        }
        return text;
    }

    engine::Camera* mCamera = nullptr;
};

}  // namespace

TEST_F(SpriteRendererTest, DrawsByLayerThenOrderThenSceneOrder)
{
    add("ui", SortingLayer::UI, -5);
    add("planet20", SortingLayer::Planet, 20);
    add("fx", SortingLayer::FX, 0);
    add("planet1", SortingLayer::Planet, 1);
    add("tieA", SortingLayer::Planet, 1);
    add("back", SortingLayer::Default, 100);
    add("tieB", SortingLayer::Planet, 1);
    EXPECT_EQ(names(SpriteRenderer::inDrawOrder()), "back planet1 tieA tieB planet20 fx ui ");
}

TEST_F(SpriteRendererTest, SkipsWhatIsNotDrawn)
{
    add("shown", SortingLayer::Default, 0);
    add("disabled", SortingLayer::Default, 0).setEnabled(false);
    add("inactive", SortingLayer::Default, 0).gameObject().setActive(false);
    add("", SortingLayer::Default, 0).gameObject().setName("no sprite");
    GameObject& parent = GameObject::create("parent");
    add("under inactive", SortingLayer::Default, 0).transform().setParent(&parent.transform());
    parent.setActive(false);
    EXPECT_EQ(names(SpriteRenderer::inDrawOrder()), "shown ");
}

TEST_F(SpriteRendererTest, PlacesThePictureThroughTheCamera)
{
    const Vec2 screen{720, 1280};
    SpriteRenderer& full = add("full", SortingLayer::Default, 0);
    // 720 x 1280 picture pixels at 100 per unit fill the 12.8-unit-high view.
    engine::ScreenQuad quad = full.screenQuad(*mCamera, screen, {720, 1280});
    expectNear(quad.topLeft, {0, 0});
    expectNear(quad.size, {720, 1280});
    EXPECT_NEAR(quad.scale, 1, 1e-5f);
    EXPECT_FALSE(quad.flipX || quad.flipY);

    // Hung from its bottom-left corner at (1, 1), twice as large, turned a quarter to the left.
    SpriteRenderer& corner = add("corner", SortingLayer::Default, 0);
    corner.setSprite({.name = "corner", .pivot = {0, 0}, .pixelsPerUnit = 50});
    corner.transform().setPosition({1, 1, 0});
    corner.transform().setLocalScale({2, 2, 1});
    corner.transform().setRotationZ(90);
    quad = corner.screenQuad(*mCamera, screen, {10, 20});
    expectNear(quad.size, {40, 80});
    expectNear(quad.pivot, {0, 80});
    expectNear(quad.topLeft + quad.pivot, {460, 540});
    EXPECT_FLOAT_EQ(quad.angle, -90);
    EXPECT_NEAR(quad.scale, 4, 1e-5f);

    // Mirrored: the pivot mirrors with the picture.
    corner.transform().setLocalScale({-1, 1, 1});
    quad = corner.screenQuad(*mCamera, screen, {10, 20});
    EXPECT_TRUE(quad.flipX);
    expectNear(quad.size, {20, 40});
    expectNear(quad.pivot, {20, 40});
}
