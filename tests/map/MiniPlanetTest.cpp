/*
 * Checks a planet's view on the map: damage to shield, life and ground, its gauges, orbit and
 * range disc, and what selecting it changes in the panel, the banner and its speech bubble.
 * Planets are prepared in the model first, then openMap builds the views, and mini finds the view
 * of a planet. Damage enters through the view and is read back from the model. Once a planet is
 * destroyed the map no longer has a view for it, so mini must not be called for it again.
 */
#include "MapSceneTest.h"

#include "platform/ui/InputField.h"

#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "hud/LogUI.h"
#include "planet/BubbleText.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include "model/DelegatesAndEvents.h"
#include "model/Slot.h"
#include "platform/render/LineRenderer.h"

#include <numbers>

namespace maptest {
namespace {

using MiniPlanetTest = MapSceneTest;

// A distance from the sun in astronomical units, which keeps the target well apart from the home
// planet's surroundings.
constexpr float FAR = 30;

// Volcanic ground is the mark of a ruined slot. A slot hit twice counts once, so the result can be
// lower than the number of ruins dealt.
int ruinedSlots(const Planet& pPlanet)
{
    int ruined = 0;
    for (const auto& slot : pPlanet.slots) {
        ruined += slot->ground_type == Constants::GROUND_TYPE::VOLCANIC ? 1 : 0;
    }
    return ruined;
}

// A hit takes the shield first; each 10 points of life lost (240 over 24 slots) ruins a slot; the kill comes once.
TEST_F(MiniPlanetTest, AHitTakesTheShieldThenLifeAndSlots)
{
    struct Case {
        const char* name;
        int shield;
        int life;
        int hit;
        int lifeAfter;
        int slotsRuined;
        int shieldAfter;
    };
    // What the shield does not absorb goes to life: shield 5 and hit 12 leave 7, so life is 233. A
    // started ten counts as a whole slot: 7 lost gives 1, 25 gives 3, 35 gives 4. A hit the shield
    // takes entirely ruins nothing.
    const Case cases[] = {
        {"shield 10, hit 10", 10, 240, 10, 240, 0, 0},  {"shield 5, hit 12", 5, 240, 12, 233, 1, 0},
        {"shield 30, hit 20", 30, 240, 20, 240, 0, 10}, {"shield 30, hit 50", 30, 240, 50, 220, 2, 0},
        {"life 200, hit 35", 0, 200, 35, 165, 4, 0},    {"life 240, hit 25", 0, 240, 25, 215, 3, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& target = addPlanet("Target", FAR, 0);
        target.createNewPlanet(FAR, 24, false, false);
        // The placement is written again after the planet is generated, so the test does not
        // depend on what createNewPlanet leaves there.
        target.sunDistance = FAR;
        target.positionInSolarSystem = 0;
        // The generated ground may already be volcanic; a uniform fertile one makes every volcanic
        // slot counted later a result of the hit.
        for (const auto& slot : target.slots) {
            slot->ground_type = Constants::GROUND_TYPE::FERTILE;
        }
        // Above the largest shield in the table, 30, so that each case starts with the shield it
        // names.
        target.setMaxShieldValue(50);
        target.setShieldValue(test.shield);
        target.setLife(test.life);
        openMap();
        const int volcanicBefore = ruinedSlots(target);
        ASSERT_EQ(volcanicBefore, 0);
        mini(target).takeDamage(test.hit);
        EXPECT_EQ(target.Life(), test.lifeAfter);
        EXPECT_EQ(target.ShieldValue(), test.shieldAfter);
        // Random slots: one may be drawn twice, never more than the count.
        EXPECT_LE(ruinedSlots(target), test.slotsRuined);
        // The upper bound alone would pass with no ruin at all; this demands at least one where
        // the table expects some.
        EXPECT_EQ(test.slotsRuined == 0, ruinedSlots(target) == 0);
        TearDown();
    }
}

TEST_F(MiniPlanetTest, ALastHitKillsThePlanetOnceAndASecondDoesNothing)
{
    Planet& target = addPlanet("Target", FAR, 0);
    target.setLife(8);
    int destroyed = 0;
    // The subscription is held in a local to keep counting until the test ends. It captures the
    // counter by reference, so the counter is declared first and outlives it.
    Subscription counting = DelegatesAndEvents::onPlanetDestroyed.subscribe([&destroyed](Planet&) { ++destroyed; });
    openMap();
    // Taken before the kill, because mini dereferences the map's answer, which is null once the
    // planet is gone.
    MiniPlanet& view = mini(target);
    view.takeDamage(8);
    EXPECT_EQ(destroyed, 1);
    // The map lets go of the planet that left: no object, no pointer.
    EXPECT_EQ(map().getMiniPlanet(target), nullptr);
    EXPECT_EQ(view.planet(), nullptr);
    // The view has no planet any more and must bear a late hit without reporting a second
    // destruction.
    view.takeDamage(8);
    // A hit of 0 on a living planet must not count as a kill either.
    mini(home()).takeDamage(0);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(MiniPlanetTest, ADestroyedSelectedPlanetLeavesNoPointerInTheMap)
{
    Planet& target = addPlanet("Target", 1.5f, 0.5f, 1);
    colonise(target);
    target.setLife(5);
    openMap();
    ASSERT_TRUE(map().Select(mini(target)));
    ASSERT_EQ(panel().CurrentPlanet(), &target);
    // Far more than the 5 points of life left, so the excess is covered as well.
    mini(target).takeDamage(50);
    EXPECT_EQ(map().getMiniPlanet(target), nullptr);
    EXPECT_NE(panel().CurrentPlanet(), &target);
    EXPECT_NE(map().CurrentSpaceObject(), nullptr);  // back on the planet the map was opened from
    // A search by planet could miss a leftover view, so the list itself is walked for a pointer to
    // the dead planet.
    for (const MiniPlanet* left : map().miniPlanets()) {
        EXPECT_NE(left->planet(), &target);
    }
}

TEST_F(MiniPlanetTest, AGaugeOfNoMaximumIsEmpty)
{
    // A maximum of 0 must give 0 and not a division by zero, whatever the value.
    EXPECT_EQ(MiniPlanet::gaugeFill(0, 0), 0);
    EXPECT_EQ(MiniPlanet::gaugeFill(5, 0), 0);
    EXPECT_FLOAT_EQ(MiniPlanet::gaugeFill(120, 240), 0.5f);
    Planet& bare = addPlanet("Bare", 1.5f, 0.5f, 1);
    colonise(bare);
    openMap();
    // Without a shield maximum the fill is 0 and the shield's gauge is hidden, while the gauges as
    // a group stay shown for a colony.
    EXPECT_EQ(mini(bare).shieldFill(), 0);
    EXPECT_FALSE(mini(bare).shieldShown());
    EXPECT_TRUE(mini(bare).gaugesShown());
}

TEST_F(MiniPlanetTest, TheOrbitIsACircleThroughThePlanetAndTheRangeDiscIsTheRange)
{
    Planet& planet = addPlanet("Orbiting", 2, 0.3f, 1.5f);
    colonise(planet);
    openMap();
    const engine::LineRenderer& orbit = *mini(planet).orbitLine;
    // A hundred steps around the circle, plus a last point that closes it on the first.
    ASSERT_EQ(orbit.positionCount(), 101u);
    const engine::Vec3 sun = map().sunParentGameObject->transform().position();
    for (std::size_t i = 0; i < orbit.positionCount(); ++i) {
        const engine::Vec3 at = orbit.positions().at(i);
        // A sun distance of 2 at 30 map units each is a radius of 60, measured from the sun's own
        // position.
        EXPECT_NEAR(std::hypot(at.x - sun.x, at.y - sun.y), 60, 1e-3);
    }
    // The line starts at 20 degrees, counted from the vertical axis: sine gives x and cosine gives
    // y.
    const float first = 20 * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(orbit.positions().at(0).x, sun.x + 60 * std::sin(first), 1e-3);
    EXPECT_NEAR(orbit.positions().at(0).y, sun.y + 60 * std::cos(first), 1e-3);
    EXPECT_NEAR(orbit.positions().at(100).x, orbit.positions().at(0).x, 1e-3);
    ASSERT_TRUE(mini(planet).rangeShown());
    EXPECT_NEAR(mini(planet).rangeScale(), planet.getRangeWithBonnus() * AU, 1e-3);
    // A sight of 1.5 AU draws a disc of 45 world units.
    planet.range = 1.5f - planet.getRangeWithBonnus() + planet.range;
    // The range was lowered by the bonus so that the sum is 1.5. With a bonus of 0.2, for example,
    // the sum was 1.7, and the range becomes 1.5 - 1.7 + 1.5 = 1.3. This holds only while the
    // bonus is added and does not scale the range.
    ASSERT_NEAR(planet.getRangeWithBonnus(), 1.5f, 1e-4);
    // The disc is redrawn on request; the new range alone is not expected to resize it.
    mini(planet).displayCurrentRange();
    EXPECT_NEAR(mini(planet).rangeScale(), 45, 1e-3);
}

TEST_F(MiniPlanetTest, SelectionIsRefusedWhilePlacingAPlanetAndRefreshesWhenRepeated)
{
    Planet& neighbour = addPlanet("Neighbour", 1.2f, 0.5f, 1);
    colonise(neighbour);
    openMap();
    ASSERT_TRUE(map().Select(mini(neighbour)));
    map().setState(SolarSystemView::STATE::CREATE_PLANET);
    EXPECT_FALSE(map().Select(mini(home())));
    // A refused selection must leave the earlier one and its panel whole, not clear them first.
    EXPECT_EQ(map().CurrentSpaceObject(), &mini(neighbour));
    EXPECT_TRUE(panel().panelShown());
    EXPECT_EQ(panel().CurrentPlanet(), &neighbour);
    map().setState(SolarSystemView::STATE::FREE);
    // Tapped again, the selected planet refreshes its panel.
    neighbour.name = "Renamed";
    // The second tap goes through the pointer handler, as the player's does, and must reload the
    // panel although the selection is unchanged.
    mini(neighbour).onPointerUpAsButton();
    EXPECT_EQ(map().CurrentSpaceObject(), &mini(neighbour));
    EXPECT_EQ(panel().planetNameInput->text(), "Renamed");
}

TEST_F(MiniPlanetTest, TheBannerShowsThePlayerForAColonyTheFactionForItsPlanetAndNothingForAFreeOne)
{
    Planet& faction = addPlanet("FactionPlanet", 1.1f, 0.5f, 1);
    // A satisfaction of 45 makes this faction an ally, which is why a notice may be up when the
    // map opens.
    Faction& owner = addFaction(faction, 45);
    Planet& free = addPlanet("Free", 1.05f, 0.25f, 1);
    openMap();
    // The alliance's notice read: the banner is the log panel's while that shows.
    LogUI::Instance->hide();
    // A planet out of sight would make the selection below fail for another reason than the one
    // tested.
    ASSERT_TRUE(mini(free).IsVisible());
    ASSERT_TRUE(map().Select(mini(home())));
    EXPECT_TRUE(banner().gameObject().activeSelf());
    EXPECT_EQ(banner().shownFaction(), nullptr);
    ASSERT_TRUE(map().Select(mini(faction)));
    EXPECT_TRUE(banner().gameObject().activeSelf());
    EXPECT_TRUE(banner().isFactionDisplayed(owner));
    EXPECT_EQ(banner().litSteps(), 4);
    ASSERT_TRUE(map().Select(mini(free)));
    EXPECT_FALSE(banner().gameObject().activeSelf());
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// A selected planet speaks in a bubble that shows its words: a faction greets by its relationship, the colony
// answers its chief unless the map waits for a ship's destination, a free planet says nothing.
TEST_F(MiniPlanetTest, ASelectedPlanetGreetsInABubbleWithItsWords)
{
    enum class OWNER { COLONY, FACTION, FREE };
    const struct {
        const char* name;
        OWNER owner;
        SolarSystemView::STATE mode;
        const char* words;  // a key, or null for no bubble
    } cases[] = {
        {"an ALLY faction", OWNER::FACTION, SolarSystemView::STATE::FREE, "HELLO_ALLY"},
        {"the colony", OWNER::COLONY, SolarSystemView::STATE::FREE, "yes_sir"},
        {"the colony while a ship waits", OWNER::COLONY, SolarSystemView::STATE::STARSHIP, nullptr},
        {"a free planet", OWNER::FREE, SolarSystemView::STATE::FREE, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Planet& planet = addPlanet("Speaker", 1.1f, 0.5f, 1);
        if (c.owner == OWNER::COLONY) {
            colonise(planet);
        } else if (c.owner == OWNER::FACTION) {
            addFaction(planet, 45);
        }
        openMap();
        // Set before the selection, since it is the selection that decides whether the planet
        // speaks.
        map().setState(c.mode);
        ASSERT_TRUE(map().Select(mini(planet)));
        // The bubble is given 0.6 s to appear before its absence or size is judged.
        frames(static_cast<int>(0.6f / STEP));
        BubbleText& bubble = *mini(planet).bubbleText;
        ASSERT_EQ(bubble.gameObject().activeSelf(), c.words != nullptr);
        if (c.words) {
            EXPECT_TRUE(bubble.contentText->gameObject().activeSelf());
            EXPECT_GT(bubble.background->rectTransform().sizeDelta().x, 200) << "the words show, not the icon alone";
            const std::string said = bubble.contentText->getText();
            const std::string expected = LocalisationDatabase::Instance().getString(c.words);
            // Only the first four letters are compared: "yes_sir" holds a placeholder that is
            // replaced in the bubble, so the full texts can differ. The placeholder must not stand
            // within those four letters.
            EXPECT_EQ(said.substr(0, 4), expected.substr(0, 4)) << said;
            // Its letters (24 canvas units) at least as tall on screen as the panel's small print.
            const float pixelsPerUnit = engine::Screen::size().y / (2 * MainCamera::Instance->orthographicSize());
            // The orthographic size is half the visible height, hence the doubling. On a screen
            // 1080 pixels high with a size of 10, a unit is 54 pixels, so the bubble's scale has
            // to be about 0.014 or more.
            EXPECT_GE(24 * bubble.transform().lossyScale().y * pixelsPerUnit, 18);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace maptest
