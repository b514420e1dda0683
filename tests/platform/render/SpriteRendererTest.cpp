/*
 * Checks which renderers are drawn, in what order, where on the screen and with which textures and
 * colours. The fixture puts a camera in a fresh scene, add makes one object per sprite, and drawn
 * records a frame and returns its batches. Some tests stop earlier, at the draw order or at the
 * quad computed for one sprite, so a failure there points to sorting or placement and not to
 * batching. The last two tests need no scene and check the layer names and the colour arithmetic.
 */
#include "platform/render/SpriteRenderer.h"

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderFrame.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using engine::DrawBatch;
using engine::GameObject;
using engine::Material;
using engine::SortingLayer;
using engine::SpriteRenderer;
using engine::TextureVariant;
using engine::Vec2;

using rendertest::expectNear;

namespace {

// With the camera's half height of 6.4 units, 1280 pixels show 12.8 units: 100 pixels a unit, the
// world's origin at (360, 640), and y growing downwards.
constexpr Vec2 SCREEN{720, 1280};

class SpriteRendererTest : public rendertest::FreshEngineTest {
protected:
    // The base resets the engine first; done after the camera is made, the reset would clear the
    // scene it belongs to.
    void SetUp() override
    {
        FreshEngineTest::SetUp();
        GameObject& eye = GameObject::create("Camera");
        mCamera = &eye.addComponent<engine::Camera>();
        mCamera->setOrthographicSize(6.4f);
    }
    // One name serves both the object and its sprite, so "rock" is drawn from "sprites/rock.svg"
    // and can be found again in the draw order.
    SpriteRenderer& add(const std::string& pName, SortingLayer pLayer = SortingLayer::Default, int pOrder = 0)
    {
        SpriteRenderer& renderer = GameObject::create(pName).addComponent<SpriteRenderer>(engine::Sprite{pName});
        renderer.setSortingLayer(pLayer);
        renderer.setSortingOrder(pOrder);
        return renderer;
    }
    // Each call records into the same mFrame, so a test fetches the batches anew after a change
    // and does not go on using an earlier span.
    std::span<const DrawBatch> drawn()
    {
        mFrame.record(SCREEN, mPictures);
        return mFrame.screen().batches();
    }

    // A space follows each name, the last one too, so the expected texts end in a space.
    static std::string names(const std::vector<SpriteRenderer*>& pRenderers)
    {
        std::string text;
        for (const SpriteRenderer* renderer : pRenderers) {
            text += renderer->gameObject().name() + " ";
        }
        return text;
    }

    engine::Camera* mCamera = nullptr;
    rendertest::FakePictures mPictures;
    engine::RenderFrame mFrame;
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
    add("sky", SortingLayer::Background, 100);
    // The layer decides before the order: "sky" at 100 comes first and "ui" at -5 last. planet1,
    // tieA and tieB share layer and order and keep the order in which they were made.
    EXPECT_EQ(names(SpriteRenderer::inDrawOrder()), "sky back planet1 tieA tieB planet20 fx ui ");

    // Lines sort among sprites by the same rule.
    auto& line = GameObject::create("line").addComponent<engine::LineRenderer>();
    line.setPositions({{0, 0, 0}, {1, 0, 0}});
    line.setSortingLayer(SortingLayer::Planet);
    line.setSortingOrder(5);
    std::string order;
    // Asked of the base class, the list holds lines as well as sprites; order 5 puts the line
    // between the ties at 1 and planet20.
    for (const engine::Renderer* renderer : engine::Renderer::inDrawOrder()) {
        order += renderer->gameObject().name() + " ";
    }
    EXPECT_EQ(order, "sky back planet1 tieA tieB line planet20 fx ui ");
}

TEST_F(SpriteRendererTest, SkipsWhatIsNotDrawn)
{
    add("shown");
    add("disabled").setEnabled(false);
    add("inactive").gameObject().setActive(false);
    // The empty sprite name is what keeps it out; the object is renamed so that it would be
    // recognised if it did appear.
    add("").gameObject().setName("no sprite");
    GameObject& parent = GameObject::create("parent");
    add("under inactive").transform().setParent(&parent.transform());
    parent.setActive(false);
    add("missing");
    // "missing" is still in the draw order, because its picture's size is asked for only when a
    // frame is recorded.
    EXPECT_EQ(names(SpriteRenderer::inDrawOrder()), "shown missing ");
    // A picture that cannot be read is left out of the frame; the rest is drawn.
    const auto batches = drawn();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture.asset, "sprites/shown.svg");
}

TEST_F(SpriteRendererTest, PlacesThePictureThroughTheCamera)
{
    SpriteRenderer& full = add("full");
    // 720 x 1280 picture pixels at 100 per unit fill the 12.8-unit-high view.
    engine::ScreenQuad quad = full.screenQuad(*mCamera, SCREEN, {720, 1280});
    expectNear(quad.topLeft, {0, 0});
    expectNear(quad.size, {720, 1280});
    EXPECT_NEAR(quad.scale, 1, 1e-5f);
    EXPECT_FALSE(quad.flipX || quad.flipY);

    // Hung from its bottom-left corner at (1, 1), twice as large, turned a quarter to the left.
    SpriteRenderer& corner = add("corner");
    corner.setSprite({.name = "corner", .pivot = {0, 0}, .pixelsPerUnit = 50});
    corner.transform().setPosition({1, 1, 0});
    corner.transform().setLocalScale({2, 2, 1});
    corner.transform().setRotationZ(90);
    // The picture is 10 x 20 pixels at 50 a unit, 0.2 x 0.4 units; doubled and shown at 100 pixels
    // a unit it is 40 x 80. The pivot is measured from the quad's top left, so the bottom-left
    // corner is (0, 80).
    quad = corner.screenQuad(*mCamera, SCREEN, {10, 20});
    expectNear(quad.size, {40, 80});
    expectNear(quad.pivot, {0, 80});
    expectNear(quad.topLeft + quad.pivot, {460, 540});
    // A left turn is positive in the world and negative on screen, where y points down. The scale
    // is screen pixels per picture pixel, 40 / 10.
    EXPECT_FLOAT_EQ(quad.angle, -90);
    EXPECT_NEAR(quad.scale, 4, 1e-5f);
    // The turn is about the pivot: the picture's top left swings to the pivot's left on screen.
    const auto corners = quad.corners();
    // Unturned, the top left is 80 pixels above the pivot (460, 540); the left turn brings it 80
    // pixels to the left. Corner 3 is the bottom left, the pivot itself, and stays.
    expectNear(corners[0], {380, 540});
    expectNear(corners[3], {460, 540});

    // Mirrored: the pivot mirrors with the picture.
    corner.transform().setLocalScale({-1, 1, 1});
    quad = corner.screenQuad(*mCamera, SCREEN, {10, 20});
    EXPECT_TRUE(quad.flipX);
    // The negative scale becomes a flip and the size stays positive. The pivot's x goes from the
    // left edge, 0, to the right one, 20.
    expectNear(quad.size, {20, 40});
    expectNear(quad.pivot, {20, 40});
}

TEST_F(SpriteRendererTest, DrawsARegionOfItsPicture)
{
    // Texture coordinates are fractions of the whole picture, so the sheet's size must be known
    // before the frame is recorded.
    mPictures.sizes["sprites/sheet.svg"] = {200, 100};
    SpriteRenderer& frame = add("sheet");
    frame.setSprite({.name = "sheet", .region = {100, 0, 100, 50}});
    auto batches = drawn();
    ASSERT_EQ(batches.size(), 1u);
    const auto& vertices = batches[0].vertices;
    ASSERT_EQ(vertices.size(), 4u);
    // One world unit wide, half a unit high, centred; the right half of the sheet's top row.
    expectNear(vertices[0].position, {310, 615});
    expectNear(vertices[2].position, {410, 665});
    // The region starts at x 100 of 200 and is 50 of 100 high, hence u from 0.5 to 1 and v from 0
    // to 0.5.
    expectNear(vertices[0].uv, {0.5f, 0});
    expectNear(vertices[2].uv, {1, 0.5f});

    frame.transform().setLocalScale({-1, 1, 1});
    batches = drawn();
    // Mirroring swaps u between the left and right corners and still stays inside the region.
    expectNear(batches[0].vertices[0].uv, {1, 0});
    expectNear(batches[0].vertices[2].uv, {0.5f, 0.5f});
}

TEST_F(SpriteRendererTest, MaterialsFlashThePicturesShapeInTheirColour)
{
    struct Pass {
        TextureVariant variant;
        Color color;
    };
    struct Case {
        const char* name;
        Material material;
        std::vector<Pass> passes;
    };
    const Color tint{0.5f, 0.8f, 1, 0.6f};
    const Color green = Material::softGreen().flash;
    // A solid material draws only the picture's alpha mask, in the flash colour with the sprite's
    // alpha of 0.6. The soft one draws the tinted picture first and the mask over it, its alpha
    // weakened to 0.6 x 0.45 = 0.27.
    const Case cases[] = {
        {"normal", Material::normal(), {{TextureVariant::Picture, tint}}},
        {"solid white", Material::solidWhite(), {{TextureVariant::AlphaMask, {1, 1, 1, 0.6f}}}},
        {"solid red", Material::solidRed(), {{TextureVariant::AlphaMask, Material::solidRed().flash.withAlpha(0.6f)}}},
        {"solid blue",
         Material::solidBlue(),
         {{TextureVariant::AlphaMask, Material::solidBlue().flash.withAlpha(0.6f)}}},
        {"soft green",
         Material::softGreen(),
         {{TextureVariant::Picture, tint}, {TextureVariant::AlphaMask, green.withAlpha(0.6f * 0.45f)}}},
    };
    SpriteRenderer& sprite = add("civ");
    sprite.setColor(tint);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite.setMaterial(c.material);
        const auto batches = drawn();
        ASSERT_EQ(batches.size(), c.passes.size());
        for (std::size_t i = 0; i < c.passes.size(); ++i) {
            EXPECT_EQ(batches[i].texture.asset, "sprites/civ.svg");
            EXPECT_EQ(batches[i].texture.variant, c.passes[i].variant);
            for (const auto& vertex : batches[i].vertices) {
                expectNear(vertex.color, c.passes[i].color);
            }
        }
    }
    // Each solid colour is its own colour.
    const Material solids[] = {Material::solidWhite(),  Material::solidRed(),   Material::solidOrange(),
                               Material::solidYellow(), Material::solidGreen(), Material::solidBlue()};
    for (std::size_t i = 0; i < std::size(solids); ++i) {
        EXPECT_EQ(solids[i].flashAmount, 1);
        // Comparing each colour only with those before it covers each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(solids[i].flash, solids[j].flash) << i << " " << j;
        }
    }
}

TEST_F(SpriteRendererTest, BatchesConsecutiveDrawsOfOneTexture)
{
    add("rock", SortingLayer::Planet, 1);
    add("rock", SortingLayer::Planet, 1);
    add("tree", SortingLayer::Planet, 2);
    add("rock", SortingLayer::Planet, 3);
    add("rock", SortingLayer::Planet, 3).setMaterial(Material::solidWhite());
    SpriteRenderer& glow = add("rock", SortingLayer::Planet, 3);
    glow.setMaterial({.blend = engine::BlendMode::Additive});
    // Six sprites give five batches. Only neighbours with the same texture, variant and blend
    // join; the third rock cannot join the first two, as the tree is drawn between them.
    const auto batches = drawn();
    std::vector<std::pair<std::string, std::size_t>> shape;
    for (const DrawBatch& batch : batches) {
        shape.emplace_back(batch.texture.asset, batch.vertices.size());
        // A quad has four vertices and two triangles, so the batch of 8 vertices has 12 indices.
        EXPECT_EQ(batch.indices.size(), batch.vertices.size() / 4 * 6);
    }
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"sprites/rock.svg", 8}, {"sprites/tree.svg", 4},
        {"sprites/rock.svg", 4}, {"sprites/rock.svg", 4},  // the same picture's mask is another texture
        {"sprites/rock.svg", 4},                           // and another blend another call
    };
    EXPECT_EQ(shape, expected);
    EXPECT_EQ(mFrame.screen().quadCount(), 6u);
}

TEST(SortingLayerTest, NamesRoundTrip)
{
    // The cast relies on the layers being numbered from 0 without gaps. Names are matched with
    // their case, and an unknown one gives no layer, not a default.
    for (int i = 0; i < engine::SORTING_LAYER_COUNT; ++i) {
        const auto layer = static_cast<SortingLayer>(i);
        const auto name = engine::sortingLayerName(layer);
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_EQ(engine::sortingLayerFromName(name), layer) << name;
    }
    EXPECT_EQ(engine::sortingLayerFromName("Planet"), SortingLayer::Planet);
    EXPECT_EQ(engine::sortingLayerFromName("planet"), std::nullopt);
    EXPECT_EQ(engine::sortingLayerFromName(""), std::nullopt);
}

TEST(ColorTest, LerpsEachComponentWithinTheEnds)
{
    const Color from{0, 0.5f, 1, 1};
    const Color to{1, 0.5f, 0, 0};
    // A quarter of the way, red rises from 0 to 0.25 while blue and alpha fall from 1 to 0.75.
    // Factors outside 0 to 1 stop at the nearer end.
    expectNear(lerp(from, to, 0.25f), {0.25f, 0.5f, 0.75f, 0.75f});
    expectNear(lerp(from, to, -1), from);
    expectNear(lerp(from, to, 2), to);
    expectNear(Color{0.5f, 1, 0.2f, 1} * Color{0.5f, 0.5f, 1, 0.5f}, {0.25f, 0.5f, 0.2f, 0.5f});
}
