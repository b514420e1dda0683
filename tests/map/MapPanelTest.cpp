/*
 * Checks what the solar system map's panel offers for a selected planet, and how its buttons,
 * messages and the back key change the map. A test prepares planets and any waiting ship, opens
 * the map, selects a planet and reads the panel. The pending ship lives in GameManager's
 * starshipStructure: opening the map with one set puts it in STARSHIP mode, and finishing or
 * leaving the choice clears it. Timed behaviour is checked by stepping frames to just before and
 * just after the expected moment.
 */
#include "MapSceneTest.h"

#include "data/GoogleSheetDatabase.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "hud/CommonBottomUI.h"
#include "map/ChooseDestinationHelperUI.h"
#include "model/Resource.h"
#include "model/StarshipStructure.h"
#include "planet/SpaceShipView.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace maptest {
namespace {

using MapPanelTest = MapSceneTest;
using MODE = SolarSystemView::STATE;

// The panel's parts are held as components or as game objects; the two overloads let the tests ask
// both in the same way.
bool shown(const engine::Component* pPart)
{
    return SolarSystemUI::shown(pPart);
}

bool shown(const engine::GameObject* pPart)
{
    return SolarSystemUI::shown(pPart);
}

TEST_F(MapPanelTest, ThePanelsButtonsFollowTheOwnerAndTheMode)
{
    enum class OWNER { COLONY, FACTION, FREE };
    struct Case {
        const char* name;
        OWNER owner;
        MODE mode;
        bool land, trip, attack, trade, gift, distance;
    };
    // The owner and the mode decide together. A waiting ship replaces landing, attack, trade and
    // gift with the trip button, and a faction's planet then offers nothing, as it cannot be a
    // destination.
    const Case cases[] = {
        {"a colony", OWNER::COLONY, MODE::FREE, true, false, false, false, false, false},
        {"a colony while a ship waits", OWNER::COLONY, MODE::STARSHIP, false, true, false, false, false, true},
        {"a faction planet", OWNER::FACTION, MODE::FREE, false, false, true, true, true, false},
        {"a faction planet while a ship waits", OWNER::FACTION, MODE::STARSHIP, false, false, false, false, false,
         false},
        {"a free planet", OWNER::FREE, MODE::FREE, false, false, true, false, false, false},
        {"a free planet while a ship waits", OWNER::FREE, MODE::STARSHIP, false, true, false, false, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& planet = addPlanet("Shown", 1.1f, 0.5f, 1);
        if (test.owner == OWNER::COLONY) {
            colonise(planet);
        } else if (test.owner == OWNER::FACTION) {
            addFaction(planet, 20);
        }
        openMap();
        // The mode is set before the selection, so the panel is filled for that mode.
        map().setState(test.mode);
        ASSERT_TRUE(map().Select(mini(planet)));
        EXPECT_EQ(shown(panel().landButton), test.land);
        EXPECT_EQ(shown(panel().tripButton), test.trip);
        EXPECT_EQ(shown(panel().attackButton), test.attack);
        EXPECT_EQ(shown(panel().tradeButton), test.trade);
        EXPECT_EQ(shown(panel().giveToFactionButton), test.gift);
        EXPECT_EQ(shown(panel().distanceGroup), test.distance);
        // The travel line on the map and the distance on the panel appear together.
        EXPECT_EQ(map().hasTravelLine(), test.distance);
        TearDown();
    }
}

TEST_F(MapPanelTest, TradeAndGiftFollowTheRelationshipAndTheWish)
{
    // Trade depends on the relationship alone: FRIEND and ALLY may trade. A gift needs a wish and
    // a relationship better than WORST_ENEMY, so the ALLY that wants nothing gets no gift button
    // to press.
    struct Case {
        const char* name;
        int satisfaction;
        Constants::RESOURCE_TYPES wish;
        bool trade, gift, icon;
        int lit;
    };
    const Case cases[] = {
        {"an ALLY that wants nothing", 45, Constants::RESOURCE_TYPES::NONE, true, false, false, 4},
        {"a FRIEND that wants wood", 20, Constants::RESOURCE_TYPES::WOOD, true, true, true, 3},
        {"a NEIGHBOR that wants wood", 0, Constants::RESOURCE_TYPES::WOOD, false, true, true, 2},
        {"a WORST_ENEMY that wants wood", -50, Constants::RESOURCE_TYPES::WOOD, false, false, false, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& planet = addPlanet("Theirs", 1.1f, 0.5f, 1);
        Faction& faction = addFaction(planet, test.satisfaction);
        faction.wantedResourceType = test.wish;
        openMap();
        ASSERT_TRUE(map().Select(mini(planet)));
        // A refused trade greys the button out but leaves it in place, so being shown and being
        // interactable are checked apart.
        EXPECT_TRUE(shown(panel().tradeButton));
        EXPECT_EQ(panel().tradeButton->interactable(), test.trade);
        EXPECT_EQ(panel().giveToFactionButton->interactable(), test.gift);
        EXPECT_EQ(shown(panel().giveToFactionImage), test.icon);
        EXPECT_EQ(banner().litSteps(), test.lit);
        TearDown();
    }
}

TEST_F(MapPanelTest, ATripReadsItsDistanceAndThePanelItsLife)
{
    // 1.2 AU straight out from the home planet, which stands at angle 0.
    Planet& target = addPlanet("Target", home().sunDistance + 1.2f, home().positionInSolarSystem, 1);
    StarshipStructure ship;
    // The ship must be set before the map opens, since opening is what picks the STARSHIP mode.
    GameManager::Instance->starshipStructure = &ship;
    openMap();
    ASSERT_EQ(map().State(), MODE::STARSHIP);
    ASSERT_TRUE(map().Select(mini(target)));
    // Both planets stand at the same angle, so the distance is just the difference of their sun
    // distances, written with two decimals.
    EXPECT_NE(panel().distanceTxt->text().find("1.20"), std::string::npos) << panel().distanceTxt->text();
    ASSERT_TRUE(map().Select(mini(home())));
    EXPECT_NE(panel().planetLife->text().find("240</size>/240"), std::string::npos) << panel().planetLife->text();
    // The ship is a local of this test; the pointer is cleared before it goes out of scope, so the
    // teardown does not meet a dead ship.
    GameManager::Instance->starshipStructure = nullptr;
}

TEST_F(MapPanelTest, ChoosingADestinationFliesBackToTheColonyAndEntersIt)
{
    Planet& target = addPlanet("Target", home().sunDistance + 1, home().positionInSolarSystem, 1);
    StarshipStructure ship;
    GameManager::Instance->starshipStructure = &ship;
    openMap();
    ASSERT_TRUE(map().Select(mini(target)));
    // With a ship waiting, this call picks the selected planet as the destination instead of
    // landing on it.
    panel().landOnCurrentPlanet();
    EXPECT_EQ(ship.DestinationPlanet(), &target);
    EXPECT_FALSE(panel().panelShown());
    // The selection's own camera move is over long before the trip's.
    MainCamera::Instance->stopMoving();
    frames(static_cast<int>(1.25f / STEP));
    EXPECT_FALSE(MainCamera::Instance->isMoving) << "still waiting 1.3 s";
    // This makes 1.35 s since the choice, just past the wait of 1.3 s.
    frames(static_cast<int>(0.1f / STEP));
    EXPECT_TRUE(MainCamera::Instance->isMoving);
    // At 2.45 s the camera is still on its way, so the colony is not entered and the ship is still
    // pending.
    frames(static_cast<int>(1.1f / STEP));
    EXPECT_NE(ControleManager::Instance->ControlState(), ControleManager::CONTROL_STATE::SLOT_FOCUS);
    EXPECT_NE(GameManager::Instance->starshipStructure, nullptr);
    // At 2.65 s the trip is over: the colony has the focus, the pending ship is cleared and the
    // map is back in FREE mode.
    frames(static_cast<int>(0.2f / STEP));
    EXPECT_EQ(ControleManager::Instance->ControlState(), ControleManager::CONTROL_STATE::SLOT_FOCUS);
    EXPECT_EQ(GameManager::Instance->starshipStructure, nullptr);
    EXPECT_EQ(map().State(), MODE::FREE);
}

TEST_F(MapPanelTest, TheShipsMarkerStandsOverItsColonyJumpsToTheDestinationAndBackDropsTheShip)
{
    Planet& target = addPlanet("Target", home().sunDistance + 1, home().positionInSolarSystem, 1);
    StarshipStructure ship(GoogleSheetDatabase::Instance->getStructure(Constants::STRUCTURE_NAMES::SHIP, 1), nullptr);
    ship.setIsConstruct(true);
    // Compares x and y only, to within 0.001, because the marker may stand at another depth than
    // the planet.
    const auto near = [](engine::Vec3 pAt, engine::Vec3 pWanted) {
        return std::abs(pAt.x - pWanted.x) < 1e-3f && std::abs(pAt.y - pWanted.y) < 1e-3f;
    };
    GameManager::Instance->starshipStructure = &ship;
    openMap();
    ChooseDestinationHelperUI& marker = *map().chooseDestinationHelperUI;
    EXPECT_EQ(map().State(), MODE::STARSHIP);
    ASSERT_TRUE(marker.gameObject().activeInHierarchy());
    ASSERT_NE(marker.spaceShipView, nullptr);
    EXPECT_EQ(marker.spaceShipView->structure, &ship);
    EXPECT_FLOAT_EQ(marker.spaceShipView->transform().localScale().x, ChooseDestinationHelperUI::MARKER_SCALE);
    EXPECT_TRUE(near(marker.transform().position(), mini(home()).transform().position())) << "over its colony";
    ASSERT_TRUE(map().Select(mini(target)));
    panel().landOnCurrentPlanet();
    EXPECT_TRUE(near(marker.transform().position(), mini(target).transform().position())) << "on the destination";
    // Three seconds outlast the whole flight back to the colony, so the second half starts with no
    // trip running.
    frames(static_cast<int>(3 / STEP));
    // Forgets the first choice, so the later check for no destination tells that Back() chose
    // nothing.
    ship.RemoveDestinationPlanet();

    // Back on the map's ship row drops the pending ship and leads to the colony.
    GameManager::Instance->starshipStructure = &ship;
    openMap();
    CommonBottomUI& bar = *ScreenManager::Instance->commonBottomUI;
    ASSERT_EQ(bar.mode, CommonBottomUI::MODE::STARSHIP);
    // The ship is dropped at once, while the change of screen is given three frames.
    bar.Back();
    EXPECT_EQ(GameManager::Instance->starshipStructure, nullptr);
    frames(3);
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::PLANET_SCREEN);
    EXPECT_FALSE(marker.gameObject().activeInHierarchy());
    EXPECT_EQ(ship.DestinationPlanet(), nullptr) << "nothing was chosen";
    openMap();
    EXPECT_EQ(map().State(), MODE::FREE);
    // activeInHierarchy() can also be false because a parent is hidden. With the map open again,
    // activeSelf() shows that the marker itself was switched off.
    EXPECT_FALSE(marker.gameObject().activeSelf()) << "no ship waits";
}

// The second message arrives at 2 s and restarts the delay of 4 s for both. At 5 s the line still
// shows, though the first message alone would have ended at 4 s, and at 6.2 s it is gone.
TEST_F(MapPanelTest, AsteroidLootTwiceWithinTheDelayStaysOnOneLineForTheWholeDelay)
{
    openMap();
    panel().displayMessageResource({Resource(Constants::RESOURCE_TYPES::WATER, 3)}, 4);
    frames(static_cast<int>(2 / STEP));
    panel().displayMessageResource({Resource(Constants::RESOURCE_TYPES::IRON, 2)}, 4);
    // The text is copied here because the label is emptied when the message goes.
    const std::string both = panel().messageText->text();
    EXPECT_NE(both.find("ENCYCLOPEDIA-RESOURCES-WATER"), std::string::npos) << both;
    EXPECT_NE(both.find("ENCYCLOPEDIA-RESOURCES-IRON"), std::string::npos) << both;
    frames(static_cast<int>(3 / STEP));
    EXPECT_TRUE(shown(panel().messageTransform));
    frames(static_cast<int>(1.2f / STEP));
    EXPECT_FALSE(shown(panel().messageTransform));
    // The text must be emptied along with the hiding, or the next loot would be added to the old
    // line.
    EXPECT_EQ(panel().messageText->text(), "");
}

TEST_F(MapPanelTest, TheCreatePlanetButtonNeedsTheForgeAndTheFreeMode)
{
    openMap();
    EXPECT_FALSE(panel().canDisplayCreatePlanetButton());
    // The research alone is enough in FREE mode; the next step shows that the mode can still take
    // the button away.
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::PLANETARY_FORGE);
    EXPECT_TRUE(panel().canDisplayCreatePlanetButton());
    map().setState(MODE::ATTACK);
    EXPECT_FALSE(panel().canDisplayCreatePlanetButton());
}

TEST_F(MapPanelTest, AttackModeAndBackChangeTheMapsMode)
{
    Planet& theirs = addPlanet("Theirs", 1.1f, 0.5f, 1);
    addFaction(theirs, 0);
    openMap();
    ASSERT_TRUE(map().Select(mini(theirs)));
    panel().displayAttackMode(true);
    EXPECT_EQ(map().State(), MODE::ATTACK);
    // Select() reports the refusal by returning false, so a tap on a planet in ATTACK mode does
    // not change the selection.
    EXPECT_FALSE(map().Select(mini(home()))) << "no selection at war";
    EXPECT_TRUE(mini(theirs).gaugesShown());
    EXPECT_EQ(MainCamera::Instance->targetColor, MainCamera::Instance->warCameraColors);
    panel().displayNormalMode();
    EXPECT_EQ(map().State(), MODE::FREE);
    EXPECT_EQ(map().attackLineCount(), 0u);
    // Back to the system's own colour, the one the map opened with, not the war's.
    const auto& themes = MainCamera::Instance->solarSystemCameraColors;
    // Guards the index used below. A negative colorIndex turns into a huge number in the cast and
    // fails here too.
    ASSERT_LT(static_cast<std::size_t>(system().colorIndex), themes.size());
    EXPECT_EQ(MainCamera::Instance->targetColor, themes[static_cast<std::size_t>(system().colorIndex)]);
}

TEST_F(MapPanelTest, TheBackKeyLeavesTheWarAndThePlanetPlacing)
{
    openMap();
    for (const MODE mode : {MODE::ATTACK, MODE::CREATE_PLANET}) {
        map().setState(mode);
        engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
        frame();
        // The key is lifted in a frame of its own, so the next mode in the loop gets a fresh
        // press.
        engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
        frame();
        EXPECT_EQ(map().State(), MODE::FREE);
    }
}

TEST_F(MapPanelTest, ATypedPlanetNameIsPlainTextOfAtMost24Characters)
{
    // Angle brackets and control characters are dropped, but the words between the brackets stay.
    // The limit applies after that: the coloured name has 26 characters typed and 22 kept, so
    // nothing is cut. It counts characters and not bytes, as the accented name keeps 24 characters
    // in 27 bytes. When nothing but blanks is left, the old name is returned.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"New Hope", "New Hope"},
        {"<color=#FF0000>Red</color>", "color=#FF0000Red/color"},
        {"Tab\tand\nline", "Tabandline"},
        {"A name far longer than twenty-four", "A name far longer than t"},
        {"Éléphant ville très loin du soleil", "Éléphant ville très loin"},
        {"<>", "Old"},
        {"   ", "Old"},
        {"", "Old"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextUtilsPG::plainName(c.typed, "Old"), c.kept) << c.typed;
    }
    Planet& colony = addPlanet("Colony", 1.1f, 0.5f, 1);
    colonise(colony);
    openMap();
    ASSERT_TRUE(map().Select(mini(colony)));
    // The panel's own handler applies the same rule to the selected planet, and an empty entry
    // then leaves the name as it was.
    panel().OnPlanetNameChange("<b>Bold</b>");
    EXPECT_EQ(colony.name, "bBold/b");
    panel().OnPlanetNameChange("");
    EXPECT_EQ(colony.name, "bBold/b");
}

}  // namespace
}  // namespace maptest
