// Popups over the game scene: one at a time under the input lock, growing and shrinking in real time, the
// dimming backdrop, the tutorial hint over anything, and the lock held once by each popup.
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/SoundManager.h"
#include "hud/ScreenManager.h"
#include "map/SolarSystemView.h"
#include "platform/core/Engine.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "screens/PopupBackgroundImage.h"
#include "screens/PopupTuto.h"
#include "support/ScreenSceneTest.h"

namespace screentest {
namespace {

using TUTO = Constants::TUTO_TYPES;

// The helpers read the live singletons and keep no copy, so each check sees the scene as the last
// frame left it. Tests share three pieces of state through them: the input state and lock holders
// in ControleManager, the time scale, and the backdrop's colour. A test opens or closes popups,
// runs frames, then reads that state back.
class PopupTest : public ScreenSceneTest {
protected:
    // Dereferences the instance, so it must not be called once the backdrop is destroyed; the test
    // that destroys it reads Instance() directly.
    static PopupBackgroundImage& backdrop() { return *PopupBackgroundImage::Instance(); }
    static engine::Color dimColor() { return PopupBackgroundImage::Instance()->popupBackgroundImage->color(); }
    // The channels are compared one by one within 1e-5, because the wanted colours come from
    // chained float interpolations.
    static void expectColor(engine::Color pGot, engine::Color pWanted)
    {
        EXPECT_NEAR(pGot.r, pWanted.r, 1e-5f);
        EXPECT_NEAR(pGot.g, pWanted.g, 1e-5f);
        EXPECT_NEAR(pGot.b, pWanted.b, 1e-5f);
        EXPECT_NEAR(pGot.a, pWanted.a, 1e-5f);
    }
};

TEST_F(PopupTest, AnInformationPopupAskedOverThePauseStaysHiddenWithItsNewText)
{
    PopupInfo& info = infoPopup();
    screen().displayPausePopup();
    frames(0.5f);
    // The pause has held the lock for half a second, so this request is refused for display while
    // its text is still written to the label.
    info.displayInfo("The newest text");
    frames(0.5f);
    EXPECT_FALSE(shown(info)) << "refused under the pause";
    EXPECT_EQ(info.descriptionTxt->text(), "The newest text") << "but it keeps the newest content";
    EXPECT_TRUE(shown(pause()));
    EXPECT_EQ(state(), STATE::DURING_POPUP);
}

TEST_F(PopupTest, ThePauseGrowsInRealTimeWhileTheGameIsStopped)
{
    screen().displayPausePopup();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the pause stops the game";
    EXPECT_FLOAT_EQ(scaleOf(pause()), Popup::OPEN_FROM_SCALE);
    // 0.26 s lands inside the 0.5 s growth, where the scale must lie strictly between its start
    // and 1; the 0.24 s that follow complete it. The time scale is 0 here, so growth driven by
    // game time would not move at all.
    frames(0.26f);
    EXPECT_GT(scaleOf(pause()), Popup::OPEN_FROM_SCALE);
    EXPECT_LT(scaleOf(pause()), 1);
    frames(0.24f);
    EXPECT_FLOAT_EQ(scaleOf(pause()), 1) << "full size after 0.5 s of real time";
    EXPECT_FLOAT_EQ(pause().gameObject().transform().localScale().y, 1);
}

TEST_F(PopupTest, EscapeWhileGrowingShrinksThePopupAwayAndGivesTheGameBack)
{
    PopupInfo& info = infoPopup();
    info.displayInfo("Hello");
    frames(0.2f);
    const float grown = scaleOf(info);
    // These two guards prove the popup is still partly grown; at full size, the check after the
    // key could not show that the shrink starts from the current scale.
    ASSERT_GT(grown, Popup::OPEN_FROM_SCALE);
    ASSERT_LT(grown, 1);
    pressBack();
    EXPECT_LT(scaleOf(info), grown) << "it shrinks from where it was";
    EXPECT_EQ(state(), STATE::DURING_POPUP) << "still locked while it closes";
    // 0.32 s covers the whole shrink. Only at its end is this popup hidden and its lock freed,
    // unlike the pause, which frees its hold as soon as it starts closing.
    frames(0.32f);
    EXPECT_FALSE(shown(info));
    EXPECT_EQ(state(), STATE::NORMAL);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The fade is counted in frames, so each frame() is one step. Taking rest as 0 and active as 1,
// the two dimming steps give 0.1 then 0.19, and the clearing step takes off 30% of what is left:
// 0.19 * 0.7 = 0.133.
TEST_F(PopupTest, TheBackdropDimsTenPercentAFrameAndClearsThirtyPercentAFrameOnceTheLockGoes)
{
    const engine::Color rest = backdrop().unActiveColor;
    const engine::Color active = backdrop().activeColor;
    expectColor(dimColor(), rest);
    screen().displayPausePopup();
    frame();
    const engine::Color once = engine::lerp(rest, active, 0.1f);
    expectColor(dimColor(), once);
    EXPECT_TRUE(backdrop().popupBackgroundImage->raycastTarget()) << "nothing behind it is touched";
    frame();
    const engine::Color twice = engine::lerp(once, active, 0.1f);
    expectColor(dimColor(), twice);

    // The state leaves DURING_POPUP while the backdrop is still asked for: it clears by itself.
    ControleManager::Instance->setControlState(STATE::NORMAL);
    // If the request had been withdrawn as well, the next check could not tell that the state
    // alone makes it clear.
    ASSERT_TRUE(backdrop().isDisplayed());
    frame();
    expectColor(dimColor(), engine::lerp(twice, rest, 0.3f));
    EXPECT_FALSE(backdrop().popupBackgroundImage->raycastTarget()) << "touches pass again";
}

TEST_F(PopupTest, TheHintPanelShowsEachTutorialTextAndPictureOverAnOpenPopup)
{
    // The START text depends on the faction: its expected key ends in 7 for MOLE. The other keys
    // carry no faction.
    GameInfo::Instance()->playerFaction = Constants::CIV_TYPES::MOLE;
    struct Case {
        TUTO type;
        const char* key;
        const char* picture;
    };
    const Case cases[] = {
        {TUTO::START, "TUTO_WELCOME_FACTION_7", "hud/tuto_5"},
        {TUTO::AFFECT_CIV, "TUTO_AFFECT_CIV", "hud/tuto_1"},
        {TUTO::BUILD, "TUTO_BUILD", "hud/tuto_2"},
        {TUTO::SURVIVE, "TUTO_SURVIVE", "hud/tuto_3"},
        {TUTO::ACCELERATE, "TUTO_ACCELERATE", "hud/tuto_4"},
    };
    screen().displayPausePopup();
    frames(0.5f);
    PopupTuto& hint = *screen().popupTuto;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Hidden before each case, so that being shown afterwards is the work of this DisplayTuto
        // call and not left from the previous one.
        hint.hide();
        screen().DisplayTuto(c.type);
        EXPECT_TRUE(shown(hint));
        EXPECT_EQ(hint.descriptionTxt->text(), text(c.key));
        // A lookup that hands back the key for a missing text would satisfy the line above, since
        // both sides would then be the key.
        EXPECT_NE(hint.descriptionTxt->text(), c.key) << "the text table has it";
        EXPECT_EQ(hint.image->sprite().name, c.picture);
        pressBack();
        EXPECT_TRUE(shown(hint)) << "Escape leaves the hint alone";
    }
    EXPECT_EQ(state(), STATE::DURING_POPUP) << "the hint neither takes nor frees the lock";
    // The single hold is the pause's, still there after five back presses made with the hint up.
    EXPECT_EQ(ControleManager::Instance->popupHolds(), 1u);
}

TEST_F(PopupTest, ThePauseClosingWhileAnotherPopupOpensLeavesTheInputLockedAndTheClockStopped)
{
    PopupInfo& info = infoPopup();
    screen().displayPausePopup();
    frames(0.5f);
    screen().hidePausePopup();
    EXPECT_EQ(state(), STATE::NORMAL) << "the pause frees its hold as it starts closing";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // No frame runs between hiding the pause and this call, so the second popup takes the lock
    // while the first is still shrinking.
    info.displayInfo("Opened while the pause shrinks");
    ASSERT_TRUE(shown(info));
    const std::uint32_t clock = GameManager::getGameTime();
    frames(0.4f);
    EXPECT_FALSE(shown(pause())) << "the pause is gone";
    EXPECT_TRUE(shown(info));
    EXPECT_EQ(state(), STATE::DURING_POPUP) << "the pause's end must not unlock the other popup";
    // Checking the holder as well as the count shows that the one hold left belongs to the popup
    // still open.
    EXPECT_TRUE(ControleManager::Instance->holdsPopupLock(&info));
    EXPECT_EQ(ControleManager::Instance->popupHolds(), 1u);
    // A full second of frames gives a clock that was wrongly left running time to show a
    // difference.
    frames(1);
    EXPECT_EQ(GameManager::getGameTime(), clock) << "the clock stays stopped under the open popup";

    info.hide();
    frames(0.32f);
    EXPECT_EQ(state(), STATE::NORMAL);
    EXPECT_EQ(ControleManager::Instance->popupHolds(), 0u);
    frames(0.5f);
    EXPECT_GT(GameManager::getGameTime(), clock) << "the clock runs again";
}

TEST_F(PopupTest, ThePauseClosingUnderTheEndScreenLeavesTheGameStopped)
{
    screen().displayPausePopup();
    frames(0.5f);
    // Giving up: the pause closes, then the end screen stops the game.
    screen().hidePausePopup();
    // Set by hand in place of the end screen while the pause is still shrinking. The 0.4 s that
    // follow outlast the shrink, so a write to the time scale at its end would show.
    engine::Time::setTimeScale(0);
    frames(0.4f);
    EXPECT_FALSE(shown(pause()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the pause's end must not restart the game";
}

TEST_F(PopupTest, APopupsLockIsHeldOnceAndFreedOnce)
{
    ControleManager& gate = *ControleManager::Instance;
    Popup& first = pause();
    PopupInfo& second = infoPopup();
    // The gate is called directly and the popups serve only as holder identities; neither is
    // displayed. The return value is true only for the call that takes the lock from the unlocked
    // state.
    EXPECT_TRUE(gate.displayPopup(true, &first));
    EXPECT_FALSE(gate.displayPopup(true, &first)) << "already locked";
    EXPECT_FALSE(gate.displayPopup(true, &second)) << "a second popup under the lock holds it too";
    EXPECT_EQ(gate.popupHolds(), 2u);
    gate.hidePopup(&first);
    // Holds belong to a popup and are not a plain count: two releases by the first against two
    // holds would otherwise reach zero and unlock the input under the second.
    gate.hidePopup(&first);
    EXPECT_EQ(gate.ControlState(), STATE::DURING_POPUP) << "the first's second release frees nothing";
    gate.hidePopup(&second);
    EXPECT_EQ(gate.ControlState(), STATE::NORMAL);
    EXPECT_FALSE(backdrop().isDisplayed());

    // A release from a popup that holds nothing leaves what the player does since alone.
    gate.setControlState(STATE::SLOT_FOCUS);
    // A release that reset the state without looking at the holder would throw the player out of
    // SLOT_FOCUS here.
    gate.hidePopup(&first);
    EXPECT_EQ(gate.ControlState(), STATE::SLOT_FOCUS);
}

TEST_F(PopupTest, APopupLowersTheMusicAndItsEndRaisesItAgainOffTheMap)
{
    // The title made the game's sound manager, which the game scene keeps.
    ASSERT_NE(SoundManager::Instance, nullptr);
    SoundManager& sound = *SoundManager::Instance;
    PopupInfo& info = infoPopup();
    info.displayInfo("Quiet");
    EXPECT_FLOAT_EQ(sound.MusicVolume(), SoundManager::mapMusicVolume);
    info.hide();
    frames(0.32f);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), SoundManager::defaultMusicVolume);

    // The map is shown: its content is up.
    ASSERT_NE(SolarSystemView::Instance, nullptr);
    SolarSystemView::Instance->content->setActive(true);
    info.displayInfo("On the map");
    // Unlike hide(), this ends the popup without waiting for the shrink, so the volume can be read
    // with no frame in between.
    info.desactive();
    EXPECT_FLOAT_EQ(sound.MusicVolume(), SoundManager::mapMusicVolume) << "the map keeps its low music";
}

TEST_F(PopupTest, TextOnlyInformationInAScrollViewShowsFromTheTop)
{
    engine::Transform& overlay = screen().gameObject().transform();
    engine::ScrollView& scroll = engine::UiFactory::scrollView("Notes", overlay, {400, 200});
    engine::RectTransform& panel = engine::UiFactory::node("PopupInfo", overlay, {400, 300});
    PopupInfo& info = panel.gameObject().addComponent<PopupInfo>();
    // The 2000 high label inside a 200 high view leaves plenty to scroll. Only the text is wired
    // on this hand-built popup, so displayInfo has to work with that alone.
    info.descriptionTxt = &engine::UiFactory::label("Text", scroll.content()->transform(), {380, 2000}, "");
    panel.gameObject().setActive(false);
    info.descriptionTxt->setText(std::string(600, 'b'));
    frame();
    // Moved away from 0 first, and checked, so that the later reading of 0 must come from
    // displayInfo.
    scroll.setVerticalNormalizedPosition(0.7f);
    frame();
    ASSERT_NEAR(scroll.verticalNormalizedPosition(), 0.7f, 1e-3f);
    info.displayInfo(std::string(400, 'a'));
    frame();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(PopupTest, TheBackdropLeavesWithItsScene)
{
    ASSERT_NE(PopupBackgroundImage::Instance(), nullptr);
    engine::destroy(PopupBackgroundImage::Instance()->gameObject());
    // The instance is read again only after a frame has run on the destroyed object.
    frame();
    EXPECT_EQ(PopupBackgroundImage::Instance(), nullptr);
    // Popups go on without dimming.
    PopupInfo& info = infoPopup();
    info.displayInfo("No backdrop");
    EXPECT_EQ(state(), STATE::DURING_POPUP);
}

TEST_F(PopupTest, TheShippedTutorialPicturesAreOnePerHint)
{
    const PrefabSO& prefabs = *ScriptableObjectManager::Instance->prefabSo;
    // The table must have exactly the expected size before single entries are looked up.
    ASSERT_EQ(static_cast<int>(prefabs.tutoSprite.size()), PrefabSO::TUTO_SPRITES);
    EXPECT_EQ(prefabs.tutoSpriteOf(TUTO::NONE).name, "");
    EXPECT_EQ(prefabs.tutoSpriteOf(TUTO::START).name, "hud/tuto_5");
}

}  // namespace
}  // namespace screentest
