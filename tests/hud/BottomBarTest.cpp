// The bottom bars of the game scene: which of the research, ascension and back buttons the planet shows by the
// ascension level and the scenario, the back key and the back button on the planet and on the map, the planet
// variant shown twice, and the planet info bar's figures.
#include "hud/BottomPlanetUI.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "hud/UIManager.h"
#include "map/SolarSystemView.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/tween/Tilt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "support/ScreenSceneTest.h"

#include <memory>

namespace screentest {
namespace {

using MODE = CommonBottomUI::MODE;
using MAP = SolarSystemView::STATE;

// Runs the shared bottom bar and the planet info bar in a live game scene and checks what the
// player would see after each change. A typical test sets the ascension level, brings up the
// planet or the map variant, sends a back press by key, tap or direct call, then lets time run
// until tweens and screen changes are over. The level, the planet, the map state and the
// temperature unit live in singletons the bars read, so they are set before the bar is displayed,
// and loops put the scene back in order between rows.
class BottomBarTest : public ScreenSceneTest {
protected:
    static CommonBottomUI& bar() { return *ScreenManager::Instance->commonBottomUI; }
    static BottomPlanetUI& info() { return *UIManager::Instance->bottomPlanetUI; }
    // Reads the button's own flag, not whether its parents are active, so it tells what the bar
    // decided for this button even while the bar itself is hidden.
    static bool buttonShown(const engine::Button* pButton) { return pButton->gameObject().activeSelf(); }
    // The planet variant again, from another one.
    static void planetVariant()
    {
        // Going through the map first makes the next call a real change of variant. Asked for the
        // planet while already on it, the bar does not start the back button's punch again, so a
        // test that needs a fresh punch depends on this detour.
        bar().DisplaySolarSystem();
        bar().DisplayPlanet();
    }
};

TEST_F(BottomBarTest, ThePlanetsButtonsFollowTheAscensionLevelAndTheScenario)
{
    // The second and third rows differ only in the scenario, so the missing ascension button there
    // is the tutorial's doing and not the level's. The first and last rows bound the level: the
    // lowest offers ascension alone, the highest everything but ascension.
    const struct {
        const char* name;
        Constants::SCENARIO_NAME scenario;
        int level;
        bool research;
        bool back;
        bool ascension;
    } cases[] = {
        {"the first level", Constants::SCENARIO_NAME::BUILDER, 1, false, false, true},
        {"the second level", Constants::SCENARIO_NAME::BUILDER, 2, true, true, true},
        {"the tutorial", Constants::SCENARIO_NAME::TUTORIAL, 2, true, true, false},
        {"the top level", Constants::SCENARIO_NAME::BUILDER, Constants::ASCENCION_LEVEL_MAX, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scenario and level are both in place before the variant is displayed, so the buttons
        // checked below answer to this row and not to the one before.
        useScenario(c.scenario);
        GameInfo::Instance()->setAscensionLevel(c.level);
        planetVariant();
        EXPECT_EQ(bar().mode, MODE::PLANET);
        EXPECT_EQ(buttonShown(bar().researchButton), c.research);
        EXPECT_EQ(buttonShown(bar().backButton), c.back);
        EXPECT_EQ(buttonShown(bar().ascentionButton), c.ascension);
        // Holds in the first row too, where the back button is hidden: the icon is set whether or
        // not the button shows.
        EXPECT_EQ(bar().backIcon->sprite().name, bar().solarSystemSprite.name) << "back leads to the map";
    }
}

TEST_F(BottomBarTest, TheMapsVariantsHideThePlanetsButtonsAndShowWhereBackLeads)
{
    // At level 2 the planet shows all three buttons, so the research and ascension buttons found
    // hidden below were hidden by the variant and not by the level.
    GameInfo::Instance()->setAscensionLevel(2);
    // Each row carries a pointer to the display method and one to the sprite member, both applied
    // to the same bar in the loop. The research is the only variant without the map background,
    // and the plain map the only one whose back icon is the planet instead of the closing cross.
    const struct {
        const char* name;
        void (CommonBottomUI::*variant)();
        MODE mode;
        const engine::Sprite CommonBottomUI::*icon;
        bool mapBackground;
    } cases[] = {
        {"the map", &CommonBottomUI::DisplaySolarSystem, MODE::SOLAR_SYSTEM, &CommonBottomUI::planeteSprite, true},
        {"a ship to send", &CommonBottomUI::DisplayStarshipSolarSystem, MODE::STARSHIP, &CommonBottomUI::closeSprite,
         true},
        {"the war", &CommonBottomUI::DisplayWarSolarSystem, MODE::WAR_SOLAR_SYSTEM, &CommonBottomUI::closeSprite, true},
        {"a planet to place", &CommonBottomUI::DisplayCreatePlanetSolarSystem, MODE::CREATE_PLANET_SOLAR_SYSTEM,
         &CommonBottomUI::closeSprite, true},
        {"the research", &CommonBottomUI::DisplayResearch, MODE::RESEARCH, &CommonBottomUI::closeSprite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the planet's buttons back before each row. Without it, rows after the first would
        // find them already hidden by the previous variant and prove nothing.
        bar().DisplayPlanet();
        (bar().*c.variant)();
        EXPECT_EQ(bar().mode, c.mode);
        EXPECT_FALSE(bar().isDisplayingPlanet);
        EXPECT_FALSE(buttonShown(bar().researchButton));
        EXPECT_FALSE(buttonShown(bar().ascentionButton));
        EXPECT_TRUE(buttonShown(bar().backButton));
        EXPECT_EQ(bar().backIcon->sprite().name, (bar().*c.icon).name);
        EXPECT_EQ(bar().bgSolarSystem->gameObject().activeSelf(), c.mapBackground);
    }
}

TEST_F(BottomBarTest, ThePlanetVariantShownTwicePunchesTheBackButtonOnce)
{
    GameInfo::Instance()->setAscensionLevel(2);
    planetVariant();
    engine::GameObject& back = bar().backButton->gameObject();
    frames(0.2f);
    // Read while the punch is swinging; a value of zero here would make the comparison after the
    // second call meaningless.
    const float swung = engine::Tilt::of(back).x();
    ASSERT_NE(swung, 0.f) << "the punch is under way";
    bar().DisplayPlanet();
    // Exact equality is right because no frame runs between the two readings: any difference could
    // only come from the second DisplayPlanet.
    EXPECT_EQ(engine::Tilt::of(back).x(), swung) << "not started again";
    // A whole punch length on top of the 0.2 s already played, so the tween that began with the
    // first display is past its end.
    frames(CommonBottomUI::PUNCH_SECONDS);
    EXPECT_NEAR(engine::Tilt::of(back).x(), 0, 1e-3f) << "and it comes to rest";
}

TEST_F(BottomBarTest, EscapeOnThePlanetOpensThePauseAndASecondClosesIt)
{
    planetVariant();
    ASSERT_EQ(state(), STATE::NORMAL);
    pressBack();
    frames(0.6f);
    EXPECT_TRUE(shown(pause()));
    // The pause stops the game's clock, and the second press has to be handled while it stands
    // still.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    pressBack();
    frames(0.4f);
    EXPECT_FALSE(shown(pause()));
    EXPECT_EQ(state(), STATE::NORMAL);
}

TEST_F(BottomBarTest, APressThatClosesAPopupOpensNoPauseOnThePlanetOrOnTheMap)
{
    GameInfo::Instance()->setAscensionLevel(2);
    PopupInfo& popup = infoPopup();
    // Both passes use the same scene and popup, the planet first and then the map, so each pass
    // must end with nothing left open.
    for (const bool onMap : {false, true}) {
        SCOPED_TRACE(onMap ? "on the map" : "on the planet");
        if (onMap) {
            bar().DisplaySolarSystem();
            // The map must be in its free state, since modes such as the attack take the back key
            // for themselves and no pause would follow the second press.
            SolarSystemView::Instance->setState(MAP::FREE);
        } else {
            planetVariant();
        }
        popup.displayInfo("a notice");
        frames(0.6f);
        // Guards the press below: with no popup up, it would open the pause and the test would
        // fail for the wrong reason.
        ASSERT_EQ(state(), STATE::DURING_POPUP);
        pressBack();
        frames(0.5f);
        EXPECT_FALSE(shown(popup));
        EXPECT_FALSE(shown(pause())) << "one press, one thing closed";
        EXPECT_EQ(state(), STATE::NORMAL);
        pressBack();
        frames(0.6f);
        EXPECT_TRUE(shown(pause())) << "the next press pauses";
        // Hidden directly, not by another key press, and given time to go, so that the next pass
        // starts without a pause on screen.
        pause().hide();
        frames(0.5f);
    }
}

TEST_F(BottomBarTest, TheBackButtonZoomsOutOnlyWithNothingOverThePlanet)
{
    GameInfo::Instance()->setAscensionLevel(2);
    planetVariant();
    SlotView* slot = PlanetView::Instance->slotViewAt(0);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(ControleManager::Instance->SelectSlot(*slot));
    // Calls the handler itself, with the slot still focused. The bar staying active is the sign
    // that no zoom out began, because leaving the planet hides the bar at once.
    bar().Back();
    EXPECT_TRUE(bar().gameObject().activeSelf()) << "a focused slot keeps the planet";
    // Ends the slot's focus, the one thing that kept Back from leaving the planet.
    ControleManager::Instance->setControlState(STATE::NORMAL);

    frames(CommonBottomUI::PUNCH_SECONDS);
    driver::SceneDriver::tap(*bar().backButton);
    // Checked before the waiting below, because the same bar is shown again, in its map variant,
    // once the camera has arrived.
    EXPECT_FALSE(bar().gameObject().activeSelf()) << "the bar goes while the camera leaves";
    frames(3);
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN);
    EXPECT_TRUE(bar().gameObject().activeSelf());
    EXPECT_EQ(bar().mode, MODE::SOLAR_SYSTEM);
}

TEST_F(BottomBarTest, OnTheMapBackLeavesItsSpecialModesOrReturnsToThePlanet)
{
    GameInfo::Instance()->setAscensionLevel(2);
    planetVariant();
    // Goes to the map by a tap and a wait, as a player would, instead of only displaying the map
    // variant. That makes the map the current screen, so the return to the planet at the end is a
    // real screen change.
    frames(CommonBottomUI::PUNCH_SECONDS);
    driver::SceneDriver::tap(*bar().backButton);
    frames(3);
    SolarSystemView* map = SolarSystemView::Instance;
    ASSERT_NE(map, nullptr);
    // The war and the planet to place are left for the free map, while a trade stays as it is; in
    // all three the key must not reach the pause.
    const struct {
        const char* name;
        MAP from;
        MAP to;
        MODE bar;
    } cases[] = {
        {"the war", MAP::ATTACK, MAP::FREE, MODE::SOLAR_SYSTEM},
        {"a planet to place", MAP::CREATE_PLANET, MAP::FREE, MODE::SOLAR_SYSTEM},
        {"a trade", MAP::COMMERCE, MAP::COMMERCE, MODE::SOLAR_SYSTEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map->setState(c.from);
        // Starts the bar in the mode the row expects at the end, so the check after the press
        // shows that the key did not push it into another variant.
        bar().DisplaySolarSystem();
        pressBack();
        frame();
        EXPECT_EQ(map->State(), c.to);
        EXPECT_EQ(bar().mode, c.bar);
        EXPECT_FALSE(shown(pause())) << "the key went to the mode, not to the pause";
        // The trade row leaves the map in its trading state, so the reset is made by hand and not
        // left to the back key.
        map->setState(MAP::FREE);
    }
    // A ship being sent is dropped, and back leads to the planet last viewed.
    GameManager::Instance->starshipStructure = reinterpret_cast<StarshipStructure*>(&bar());
    map->setState(MAP::STARSHIP);
    bar().DisplayStarshipSolarSystem();
    bar().Back();
    EXPECT_EQ(GameManager::Instance->starshipStructure, nullptr);
    frames(3);
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
    EXPECT_EQ(bar().mode, MODE::PLANET);
}

TEST_F(BottomBarTest, TheInfoBarShowsThePlanetsFiguresAndKeepsATypedNamePlain)
{
    Planet& planet = *PlanetView::Instance->planet();
    // 0.125 and 1.125 are exact in binary, so they are true ties at two decimals, and both go to
    // the even digit: 0.12 and 1.12. 1.456 rounds up as usual to 1.46, while 2 and 2.5 show that
    // trailing zeros, and a bare point, are dropped.
    const struct {
        float distance;
        const char* shown;
    } distances[] = {{0.125f, "0.12"}, {3.14159f, "3.14"}, {2.f, "2"},
                     {1.456f, "1.46"}, {2.5f, "2.5"},      {1.125f, "1.12"}};
    for (const auto& d : distances) {
        SCOPED_TRACE(d.shown);
        EXPECT_EQ(BottomPlanetUI::formatDistance(d.distance), d.shown);
    }
    // The planet is the one on screen, so writing its fields and then calling UpdateDisplay is
    // enough for the labels to change.
    planet.sunDistance = 3.14159f;
    planet.windSpeed = 12;
    PlayerInfo::Instance().setTemperatureMode(Constants::TEMPERATURE_MODE::KELVIN);
    info().UpdateDisplay();
    EXPECT_EQ(info().distanceText->text(), "3.14 " + std::string("AU"));
    EXPECT_EQ(info().windText->text(), "12 km/h");
    EXPECT_EQ(info().temperatureText->text(), planet.getTemperature(Constants::TEMPERATURE_MODE::KELVIN));
    EXPECT_EQ(info().nameText->text(), planet.name);
    // The arrow to the next planet makes sense only with a second colonised planet. The expected
    // value is worked out from the list, so the check holds for whatever number the scene starts
    // with.
    EXPECT_EQ(info().buttonChangePlanetRight->activeSelf(), GameInfo::Instance()->colonizedPlanets.size() > 1);
    // The unit is kept in a singleton, so Kelvin would otherwise stay set for whatever reads it
    // next.
    PlayerInfo::Instance().setTemperatureMode(Constants::TEMPERATURE_MODE::CELSIUS);

    const std::string before = planet.name;
    info().OnPlanetNameChange("   ");
    EXPECT_EQ(planet.name, before) << "a blank name keeps the old one";
    info().OnPlanetNameChange("<b>New</b> Hope");
    // Only the angle brackets go; the letters and the slash inside them stay, so "<b>" becomes "b"
    // and "</b>" becomes "/b". What is left can no longer act as a markup tag in the label.
    EXPECT_EQ(planet.name, "bNew/b Hope");
    EXPECT_EQ(info().nameText->text(), planet.name);
}

}  // namespace
}  // namespace screentest
