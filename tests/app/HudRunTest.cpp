// The game scene's overlay drawn by the SDL backend: the pause popup over the dimming backdrop and a tutorial
// hint over the planet, each on real frames of a seeded new game, repeated to the very same bytes.
#include "app/GameScene.h"
#include "data/LocalisationDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "hud/LogUI.h"
#include "hud/ScreenUI.h"
#include "hud/UIManager.h"
#include "model/GameInfo.h"
#include "platform/core/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupTuto.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.f / 60;
constexpr std::uint64_t ACT_AT = 10;

using scenerun::Rgb;
using scenerun::Shot;

class HudRunTest : public scenerun::SdlSceneTest {
protected:
    // A seeded new game drawn for pFrames fixed frames, pAct run after frame ACT_AT; the last frame's file.
    fs::path session(const std::string& pName, std::uint64_t pFrames, const std::function<void()>& pAct = {})
    {
        scenerun::SdlGameSession run(mFolder, 3);
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        GameInfo::Instance()->playerFaction = Constants::CIV_TYPES::PENGUIN;
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            engine::Engine::frame(FRAME);
            if (frame == ACT_AT && pAct) {
                pAct();
            }
        }
        const fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(shot));
        return shot;
    }
};

// Far from the planet, the popup and the bar: the starfield at the bottom left.
constexpr int CORNER_X = 12;
constexpr int CORNER_Y = 1250;

TEST_F(HudRunTest, ThePausePopupStandsFullSizeOverTheDimmedGame)
{
    const auto pause = [] { ScreenUI::Instance->displayPausePopup(); };
    const fs::path paused = session("pause_popup", 50, pause);
    const std::string pausedBytes = scenerun::readAll(paused);
    const Shot shot(paused);
    const Shot plain(session("no_popup", 50));
    ASSERT_TRUE(shot.valid());
    ASSERT_TRUE(plain.valid());
    EXPECT_LT(shot.at(CORNER_X, CORNER_Y).brightness(), plain.at(CORNER_X, CORNER_Y).brightness())
        << "the backdrop dims the game";
    // The panel's inner fill (#243760) beside its buttons, where the planet would be.
    const Rgb middle = shot.at(150, 700);
    EXPECT_NEAR(middle.r, 0x24, 12);
    EXPECT_NEAR(middle.g, 0x37, 12);
    EXPECT_NEAR(middle.b, 0x60, 12);
    EXPECT_NE(plain.at(150, 700).brightness(), middle.brightness());
    EXPECT_TRUE(pausedBytes == scenerun::readAll(session("pause_popup_again", 50, pause)))
        << "the same pause twice draws the same frame";
}

TEST_F(HudRunTest, ATutorialHintShowsOverThePlanetWithoutDimmingIt)
{
    const fs::path hinted =
        session("tutorial_hint", 20, [] { ScreenUI::Instance->DisplayTuto(Constants::TUTO_TYPES::START); });
    const Shot shot(hinted);
    const Shot plain(session("no_hint", 20));
    ASSERT_TRUE(shot.valid());
    const Rgb corner = shot.at(CORNER_X, CORNER_Y);
    const Rgb plainCorner = plain.at(CORNER_X, CORNER_Y);
    EXPECT_EQ(corner.brightness(), plainCorner.brightness()) << "no backdrop for a hint";
    // The hint's panel fill under its picture, below the resource bar.
    const Rgb panel = shot.at(200, 368);
    EXPECT_NEAR(panel.r, 0x24, 12);
    EXPECT_NEAR(panel.g, 0x37, 12);
    EXPECT_NEAR(panel.b, 0x60, 12);
}

TEST_F(HudRunTest, TheFirstHintShowsASettlerCarriedOntoAForest)
{
    const Shot shot(
        session("tutorial_first_hint", 20, [] { ScreenUI::Instance->DisplayTuto(Constants::TUTO_TYPES::AFFECT_CIV); }));
    ASSERT_TRUE(shot.valid());
    // The settler's brown fur at the picture's top right, the forest's green at its left.
    const Rgb fur = shot.at(240, 262);
    EXPECT_GT(fur.r, fur.b + 40) << "brown, not the night behind it";
    const Rgb leaves = shot.at(150, 245);
    EXPECT_GT(leaves.g, leaves.r + 30);
    EXPECT_GT(leaves.g, leaves.b + 30);
}

// Every hint and every species' welcome, in each of the four languages, within the hint's text box at the font
// the phone draws.
TEST_F(HudRunTest, EveryHintsWordsFitItsPanelInEveryLanguage)
{
    scenerun::SdlGameSession run(mFolder, 3);
    ASSERT_TRUE(run.started());
    engine::Engine::frame(FRAME);
    PopupTuto& hint = *ScreenUI::Instance->popupTuto;
    engine::Label& words = *hint.descriptionTxt;
    const TextDataSO& texts = *ScriptableObjectManager::Instance->textDataSo;
    using L = LocalisationDatabase::LOCAL;
    for (const L language : {L::EN, L::FR, L::RU, L::ES}) {
        LocalisationDatabase::Instance().updateDictionnary(language, texts);
        for (const auto& type : Constants::members<Constants::TUTO_TYPES>()) {
            if (type.value == Constants::TUTO_TYPES::NONE) {
                continue;
            }
            for (const auto& species : Constants::members<Constants::CIV_TYPES>()) {
                if (species.value == Constants::CIV_TYPES::NONE ||
                    (type.value != Constants::TUTO_TYPES::START && species.value != Constants::CIV_TYPES::BEAR)) {
                    continue;
                }
                GameInfo::Instance()->playerFaction = species.value;
                hint.displayTuto(type.value);
                SCOPED_TRACE(words.text());
                EXPECT_LE(words.preferredSize().y, words.rectTransform().size().y);
            }
        }
    }
    LocalisationDatabase::Instance().updateDictionnary(L::EN, texts);
}

TEST_F(HudRunTest, CinematicModeTradesTheHudForBordersAtTheTopAndBottom)
{
    // The welcome read, so that the log panel leaves the top of the screen to the bar.
    const auto welcomeRead = [] { LogUI::Instance->hide(); };
    const Shot shot(session("cinematic_mode", 20, [&] {
        welcomeRead();
        UIManager::Instance->setCinematicMode(true);
    }));
    const Shot plain(session("no_cinematic_mode", 20, welcomeRead));
    ASSERT_TRUE(shot.valid());
    ASSERT_TRUE(plain.valid());
    // Where the resource bar's first cell stands, and at the foot of the screen.
    EXPECT_GT(plain.at(30, 18).brightness(), 60) << "the bar's cell";
    for (const int y : {18, 1270}) {
        SCOPED_TRACE(y);
        EXPECT_LT(shot.at(30, y).brightness(), 30) << "a black border";
    }
    EXPECT_EQ(shot.at(360, 640).brightness(), plain.at(360, 640).brightness()) << "the planet is left clear";
}

}  // namespace
