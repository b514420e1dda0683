/*
 * Checks how a component gives the renderer on its own object a sorting layer and order. The first
 * enable applies both values, at once when the object is active and later when it is not; after
 * that a new enable changes nothing, and setSortingLayerName applies a new layer straight away. An
 * unknown layer name and an object with no renderer end in a log message. The engine is reset
 * around each test.
 */
#include "data/TransformSortingLayer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using engine::SortingLayer;

namespace {

class TransformSortingLayerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
};

}  // namespace

TEST_F(TransformSortingLayerTest, AppliesItsLayerAndOrderWhenFirstEnabled)
{
    auto& object = engine::GameObject::create("Suit");
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    auto& layer = object.addComponent<TransformSortingLayer>("UI", 20);
    // The object is active, so adding the component already enables it; no frame has to pass.
    EXPECT_EQ(renderer.sortingLayer(), SortingLayer::UI);
    EXPECT_EQ(renderer.sortingOrder(), 20);

    // Later enables leave what the game set since.
    renderer.setSortingLayer(SortingLayer::Planet);
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(renderer.sortingLayer(), SortingLayer::Planet);

    layer.setSortingLayerName("FX");
    // The name kept in the component follows too, not just the renderer's layer.
    EXPECT_EQ(layer.sortingLayer, "FX");
    EXPECT_EQ(renderer.sortingLayer(), SortingLayer::FX);
    EXPECT_EQ(renderer.sortingOrder(), 20);
}

TEST_F(TransformSortingLayerTest, TheDefaultOrderIsOneOnAnyRenderer)
{
    auto& object = engine::GameObject::create("Smoke");
    auto& particles = object.addComponent<engine::ParticleSystem>();
    object.addComponent<TransformSortingLayer>("Planet");
    EXPECT_EQ(particles.sortingLayer(), SortingLayer::Planet);
    EXPECT_EQ(particles.sortingOrder(), 1);
}

TEST_F(TransformSortingLayerTest, AppliedBeforeActivationWaitsForTheFirstEnable)
{
    auto& object = engine::GameObject::create("Pooled");
    object.setActive(false);
    // The renderer comes after the component, as some templates add them.
    object.addComponent<TransformSortingLayer>("FX", 3);
    // There was no renderer yet when the component was added, so it has to be looked up at the
    // first enable.
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer.sortingLayer(), SortingLayer::Default);
    object.setActive(true);
    EXPECT_EQ(renderer.sortingLayer(), SortingLayer::FX);
    EXPECT_EQ(renderer.sortingOrder(), 3);
}

TEST_F(TransformSortingLayerTest, AnUnknownLayerOrAMissingRendererIsReported)
{
    engine::LogCapture log;
    auto& object = engine::GameObject::create("Civ");
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.setSortingLayer(SortingLayer::Planet);
    object.addComponent<TransformSortingLayer>("Plnaet", 4);
    EXPECT_TRUE(log.contains("no sorting layer \"Plnaet\" for Civ: it stays on Planet"));
    EXPECT_EQ(renderer.sortingLayer(), SortingLayer::Planet);
    // The order is applied although the layer name was refused: Planet stays, and 4 becomes the
    // order.
    EXPECT_EQ(renderer.sortingOrder(), 4);

    auto& bare = engine::GameObject::create("Bare");
    bare.addComponent<TransformSortingLayer>("UI").setSortingLayerName("FX");
    EXPECT_TRUE(log.contains("no renderer on Bare"));
}
