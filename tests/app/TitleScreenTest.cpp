/*
 * Checks the title's background on two levels: the scale arithmetic called on its own, then the
 * built scene after one engine frame. The engine's state is static and shared by the tests, so
 * each scene test resets it, registers the scene by name, loads it and steps a frame before it
 * looks at anything. The reset at the end leaves nothing for the next test, and the one at the
 * start covers a test that stopped early at an ASSERT.
 */
#include "app/TitleScreen.h"

#include "app/TitleScene.h"
#include "data/GoogleSheetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(TitleScreenTest, BackgroundCoversEveryScreenShape)
{
    struct Case {
        const char* name;
        float aspect;
        float scale;
    };
    // Art of 7.2 x 12.8 units seen by a camera of size 6.4 (12.8 units high).
    const Case cases[] = {
        {"9:16 phone", 9.f / 16.f, 1},
        {"taller 9:20 phone", 9.f / 20.f, 1},
        {"3:4 tablet", 3.f / 4.f, 12.8f * 0.75f / 7.2f},
        {"landscape desktop", 16.f / 9.f, 12.8f * 16.f / 9.f / 7.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The larger of the two ratios wins. At 3:4 the view is 12.8 x 0.75 = 9.6 units wide,
        // which gives 9.6 / 7.2 = 1.333; at 9:20 it is only 5.76 wide, so the height decides and
        // the scale stays 1.
        EXPECT_NEAR(app::TitleScreen::coverScale(6.4f, c.aspect, {7.2f, 12.8f}), c.scale, 1e-4f);
    }
    // Art without a size would mean a division by zero; a scale of exactly 1 is expected instead.
    EXPECT_EQ(app::TitleScreen::coverScale(6.4f, 1, {0, 0}), 1);
}

TEST(TitleScreenTest, TitleShowsItsArtThroughTheMainCamera)
{
    engine::Engine::reset();
    engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), app::TitleScene::NAME);

    // Set after the load and before the frame, so the scale read below has to follow the shape the
    // screen has at that frame.
    engine::Screen::setSize({1536, 2048});
    engine::Engine::frame(0.016f);
    ASSERT_NE(engine::Camera::main(), nullptr);
    const auto sprites = engine::SpriteRenderer::inDrawOrder();
    ASSERT_EQ(sprites.size(), 2u) << "the background and the solar system before it";
    // The first in draw order lies behind the others, so it has to be the one that carries
    // TitleScreen.
    engine::SpriteRenderer& background = *sprites.front();
    ASSERT_NE(background.gameObject().getComponent<app::TitleScreen>(), nullptr);
    for (engine::SpriteRenderer* sprite : sprites) {
        const engine::Sprite& art = sprite->sprite();
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Assets::path(art.assetPath()))) << art.assetPath();
    }
    // A 3:4 tablet: the art grows to fill the width.
    EXPECT_NEAR(background.transform().localScale().x, 12.8f * 0.75f / 7.2f, 1e-4f);
    EXPECT_FALSE(engine::Engine::quitRequested());
    engine::Engine::reset();
}

TEST(TitleScreenTest, TitleServesTheShippedStructureRows)
{
    engine::Engine::reset();
    engine::SceneManager::registerScene(std::string(app::TitleScene::NAME), &app::TitleScene::build);
    engine::SceneManager::loadScene(app::TitleScene::NAME);
    engine::Engine::frame(0.016f);
    ASSERT_NE(GoogleSheetDatabase::Instance, nullptr);
    // A level that exists is served as itself, not as the fallback row.
    const auto farm = GoogleSheetDatabase::Instance->getStructure(Constants::STRUCTURE_NAMES::BASIC_FARM, 2);
    EXPECT_EQ(farm.structureName, Constants::STRUCTURE_NAMES::BASIC_FARM);
    EXPECT_EQ(farm.level, 2);
    engine::Engine::reset();
}
