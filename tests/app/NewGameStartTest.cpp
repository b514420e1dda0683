// A new game started as the title starts one, headless through the scene driver: what the title's start sets up
// beforehand, the ship landed by the camera's arrival, the generation left unscored, and a launch with no title.

#include "app/NewGameStart.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/UIManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/Structure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/render/PicturesAhead.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/FakeGameServices.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using SCENARIO = Constants::SCENARIO_NAME;

class NewGameStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver::SceneDriver::resetViews();
        engine::UserDir::configure(folder.path, {});
    }
    void TearDown() override
    {
        run.reset();
        PlayerInfo::Instance() = PlayerInfo();
    }

    test::TempFolder folder{"new-game"};
    std::optional<driver::SceneDriver> run;
};

TEST_F(NewGameStartTest, TheDriversGameIsLaunchedByTheStartedTitleAndLandsByItself)
{
    PlayerInfo stored;
    stored.UpdateHighscore(4321, 57, Constants::CIV_TYPES::OWL, SCENARIO::CLASSIC);
    PlayerInfo::Instance() = stored;
    ASSERT_TRUE(GameManager::SavePlayerInfo());
    test::FakeGameServices services(false);

    run.emplace(5);
    // The title's start, before any launch.
    EXPECT_EQ(PlayerInfo::Instance().getScenarioScore(SCENARIO::CLASSIC), 4321) << "the profile is read";
    EXPECT_TRUE(services.isSignedIn());
    ASSERT_NE(SoundManager::Instance, nullptr);
    EXPECT_TRUE(SoundManager::Instance->isMenuMusicPlayed());

    run->newGame(SCENARIO::BUILDER);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "GameScene");
    GameInfo& game = run->game();
    EXPECT_EQ(game.CurrentScenarioName(), SCENARIO::BUILDER);
    EXPECT_EQ(game.playerFaction, Constants::CIV_TYPES::BEAR) << "the scenario names no species";
    const Slot& landing = run->slot(run->firstPlanet(), game.starshipSlotIndex);
    ASSERT_TRUE(landing.hasStructure());
    EXPECT_EQ(landing.structure->getName(), Constants::STRUCTURE_NAMES::SHIP);
    EXPECT_EQ(run->controller().shipInFlight(), nullptr);
    EXPECT_EQ(run->controller().starshipStructure, nullptr);
    EXPECT_EQ(run->controller().gameState, GameManager::GAME_STATE::PLAY);
    EXPECT_EQ(ControleManager::Instance->ControlState(), ControleManager::CONTROL_STATE::NORMAL)
        << "no landing slot is asked for";
    EXPECT_FALSE(MainCamera::Instance->isMoving) << "the camera has arrived";
    EXPECT_FLOAT_EQ(MainCamera::Instance->transform().position().y, 0);
    EXPECT_EQ(PlayerInfo::Instance().getScenarioScore(SCENARIO::CLASSIC), 4321);
}

TEST_F(NewGameStartTest, TheLaunchAsksAheadForTheLargestPicturesTheGameSceneDrawsFirst)
{
    run.emplace(5);
    engine::PicturesAhead::clear();
    run->newGame(SCENARIO::BUILDER);
    // The headless backend rasterises nothing: what was asked for still waits.
    std::vector<std::string> wanted;
    for (engine::PicturesAhead::Wanted each; engine::PicturesAhead::next(each);) {
        wanted.push_back(each.sprite);
    }
    EXPECT_EQ(wanted.size(), 7u);
    // The arrival's borders are hidden once the ship has landed: what the scene holds, shown or not.
    std::set<std::string> held;
    for (const engine::SpriteRenderer* renderer : engine::findObjectsOfType<engine::SpriteRenderer>()) {
        held.insert(renderer->sprite().name);
    }
    ASSERT_NE(UIManager::Instance, nullptr);
    ASSERT_NE(UIManager::Instance->cinematicBorder, nullptr);
    if (const auto* border = UIManager::Instance->cinematicBorder->getComponentInChildren<engine::Image>()) {
        held.insert(border->sprite().name);
    }
    for (const std::string& sprite : wanted) {
        EXPECT_TRUE(held.contains(sprite)) << sprite << " is not a picture of the game scene";
    }
}

// These seeds draw the first planet again, destroying the structures of the first draw: the score and victory
// managers, made by the game scene, hear nothing of it.
TEST_F(NewGameStartTest, AFirstPlanetDrawnAgainAtGenerationIsNeverScored)
{
    for (const std::uint32_t seed : {37u, 59u}) {
        SCOPED_TRACE(seed);
        run.reset();
        run.emplace(seed);
        run->newGame(SCENARIO::BUILDER);
        const GameInfo& game = run->game();
        EXPECT_GT(game.getScore(), 0);
        for (const auto& planet : game.CurrentSolarSystem()->planets) {
            EXPECT_EQ(planet->score, planet.get() == &run->firstPlanet() ? game.getScore() : 0) << planet->name;
        }
    }
}

TEST_F(NewGameStartTest, ALaunchWithNoTitleStartedChangesNothing)
{
    run.emplace(5);
    run->newGame(SCENARIO::BUILDER);
    const GameInfo* game = GameInfo::Instance();
    EXPECT_FALSE(app::NewGameStart::launch(SCENARIO::CLASSIC));
    int frames = 0;
    EXPECT_FALSE(app::NewGameStart::run(SCENARIO::CLASSIC, [&frames] {
        ++frames;
        return driver::SceneDriver::STEP;
    }));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(GameInfo::Instance(), game);
    EXPECT_EQ(GameInfo::Instance()->CurrentScenarioName(), SCENARIO::BUILDER);
}

}  // namespace
