// The home ring: the planet's figures and icons, the free-civ button's modes, laying out free civs, buying a civ by
// holding, and the centred message.
#include "RingMenuTest.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CircleMessage.h"
#include "hud/GaugeButton.h"
#include "model/Civ.h"
#include "planet/CivView.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ringtest {
namespace {

// Exercises the home ring in a running scene: the figures with their icons, the button at the
// centre that lays out free civs or sells a new one, and the message shown in the circle. The
// tests change the planet or the stock and then refresh the ring, updateResourcesInfo for the
// figures and updateInfos or updateFreeCivView for the centre. Purchases are driven by a touch
// going down and up on the buy panel, which feeds a gauge and a purchase call that must count as
// one purchase between them. Prices and species are read before the touch ends, because a purchase
// changes the planet.
class CircleHomeMenuTest : public RingMenuTest {
protected:
    void SetUp() override
    {
        RingMenuTest::SetUp();
        menu().displayHomeMenuButton(true);
        frame();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a
        // ring that never opened.
        ASSERT_TRUE(home().gameObject().activeSelf());
    }
    static CircleHomeMenu& home() { return *menu().homeMenuButtons; }
    static CivMenuButton& civButton() { return *home().freeCivMenuButton; }
    static GaugeButton& gauge() { return *civButton().gaugeButton; }

    // No free civ left and room for pRoom more.
    static void freeNoneWithRoom(int pRoom)
    {
        // The species stay open to buy even when their last civ goes.
        const auto species = planet().listOfCivTypesAvailables;
        // getAFreeCiv gives null once no free civ is left, which ends the loop; each removal has
        // to take its civ out of the free ones for that to happen.
        while (Civ* civ = planet().getAFreeCiv()) {
            planet().removeCiv(*civ, true, false);
        }
        planet().listOfCivTypesAvailables = species;
        // Counted after the removals, so the room is exact: with 4 humans left and pRoom 3 the
        // capacity becomes 7, and pRoom 0 gives a full planet.
        planet().setNbHumanCapacity(planet().nbHuman + pRoom);
        home().updateInfos();
    }
    // Hands the event straight to the panel's touch component, with no hit test and no pointer
    // position. DOWN and UP must come in pairs, since a touch is what limits buying to one civ.
    static void touch(engine::UiEventType pType)
    {
        engine::GameObject& panel = *civButton().buyInfoGO;
        engine::UiPointerEvent event;
        panel.getComponent<CivMenuButtonTouch>()->onUiEvent(pType, event);
    }
    static int ascension() { return stock().getResourceQuantity(RES::ASCENSION); }
};

TEST_F(CircleHomeMenuTest, TheFiguresReadThePlanetOnScreen)
{
    struct Case {
        const char* name;
        int energyUsed;
        const char* energy;
        bool red;
    };
    // The label reads the capacity minus the energy used, over the capacity: 8 - 9 gives -1/8 and
    // 8 - 3 gives 5/8. Red begins below zero, so the middle row, with exactly nothing left, stays
    // white.
    const Case cases[] = {
        {"used over the capacity", 9, "-1/8", true},
        {"all of it used", 8, "0/8", false},
        {"some left", 3, "5/8", false},
    };
    // The method adds to the capacity instead of setting it, so the difference is passed: from 5
    // it would add 3.
    planet().addEnergieCapacity(8 - planet().nbEnergieCapacity);
    // The label's total includes bonuses, so the expected texts hold only if none is at work here.
    ASSERT_EQ(planet().getNbEnergieCapacityWithBonus(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planet().nbEnergie = c.energyUsed;
        home().updateResourcesInfo();
        EXPECT_EQ(home().energieText->text(), c.energy);
        EXPECT_EQ(home().energieText->color(), c.red ? AllResourcesText::RED : engine::Color::white());
    }
    planet().nbAscentionBonusPerTurn = 2.5f;
    home().updateResourcesInfo();
    EXPECT_EQ(home().ascentionBonusText->text(), "+2.5%");
    // formatBonus gives the bare digits; the plus and the percent sign of "+2.5%" are put around
    // them by the label's text.
    EXPECT_EQ(CircleHomeMenu::formatBonus(1.0f / 3), "0.3333333") << "seven significant digits";
    EXPECT_EQ(CircleHomeMenu::formatBonus(12), "12");
}

TEST_F(CircleHomeMenuTest, NoHumansOnACapacityOfTwoShowsTheHumanIconAbsentAndNoShieldShowsZeroBesideItsGreyIcon)
{
    // Removes housed civs as well as free ones, taking the first until the list is empty, since
    // the human count must reach zero.
    while (!planet().listOfCiv.empty()) {
        planet().removeCiv(*planet().listOfCiv.front(), true, false);
    }
    planet().setNbHumanCapacity(2);
    ASSERT_EQ(planet().nbHuman, 0);
    ASSERT_EQ(planet().getNbHumanCapacityWithBonus(), 2);
    planet().setMaxShieldValue(0);
    home().updateResourcesInfo();
    const PrefabSO& table = *ScriptableObjectManager::Instance->prefabSo;
    engine::Image& humans = *home().centralRessourceIcon[CircleHomeMenu::HUMANS];
    EXPECT_TRUE(humans.gameObject().activeSelf());
    EXPECT_EQ(humans.sprite().name, table.homeResourceIconOf(CircleHomeMenu::HUMANS, false));
    // The literal name backs up the table lookup above: had the table given the same icon for both
    // states, that check alone would still pass.
    EXPECT_EQ(humans.sprite().name, "hud/home/humans_absent");
    EXPECT_EQ(home().humanText->text(), "0/2");
    EXPECT_EQ(home().shieldText->text(), "0");
    engine::Image& shield = *home().centralRessourceIcon[CircleHomeMenu::SHIELD];
    EXPECT_TRUE(shield.gameObject().activeSelf()) << "a \"0\" alone tells nothing";
    EXPECT_EQ(shield.sprite().name, "hud/home/shield_absent");
}

TEST_F(CircleHomeMenuTest, EveryFigureShowsItsIconInColourWhenThePlanetHasItAndGreyWhenNot)
{
    const PrefabSO& table = *ScriptableObjectManager::Instance->prefabSo;
    // Adding the negative of the current capacity brings it to zero, as the method takes a change
    // and not a total.
    planet().addEnergieCapacity(-planet().nbEnergieCapacity);
    planet().nbEnergie = 0;
    planet().setMaxShieldValue(0);
    planet().nbAscentionBonusPerTurn = 0;
    home().updateResourcesInfo();
    struct Case {
        CircleHomeMenu::ICON icon;
        engine::Label* label;
        bool present;
    };
    // Energy, shield and ascension bonus were just set to zero, so they are expected absent.
    // Humans, pollution and regeneration are left as the planet has them, and their expected state
    // is read from it.
    const Case cases[] = {
        {CircleHomeMenu::HUMANS, home().humanText, planet().nbHuman > 0},
        {CircleHomeMenu::ENERGY, home().energieText, false},
        {CircleHomeMenu::POLLUTION, home().pollutionText, planet().getNbPollutionWithBonus() > 0},
        {CircleHomeMenu::SHIELD, home().shieldText, false},
        {CircleHomeMenu::ASCENSION_BONUS, home().ascentionBonusText, false},
        {CircleHomeMenu::REGENERATION, home().regenText, planet().getNaturalRegenWithBonus() > 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        const engine::Image& icon = *home().centralRessourceIcon[static_cast<std::size_t>(c.icon)];
        // Looks at the whole chain of parents, so an icon that is on inside a hidden group fails
        // too.
        EXPECT_TRUE(icon.gameObject().activeInHierarchy());
        EXPECT_EQ(icon.sprite().name, table.homeResourceIconOf(c.icon, c.present));
        EXPECT_TRUE(c.label->gameObject().activeInHierarchy());
    }
    ASSERT_NE(home().scoreIcon, nullptr);
    EXPECT_TRUE(home().scoreIcon->gameObject().activeInHierarchy());
    EXPECT_EQ(home().scoreIcon->sprite().name, "hud/home/score");

    // Raises the same three figures above zero to show that the icons turn back to colour on the
    // next refresh and do not stay grey once they have been.
    planet().addEnergieCapacity(4);
    planet().setMaxShieldValue(10);
    planet().nbAscentionBonusPerTurn = 1;
    home().updateResourcesInfo();
    for (CircleHomeMenu::ICON icon :
         {CircleHomeMenu::ENERGY, CircleHomeMenu::SHIELD, CircleHomeMenu::ASCENSION_BONUS}) {
        SCOPED_TRACE(icon);
        EXPECT_EQ(home().centralRessourceIcon[static_cast<std::size_t>(icon)]->sprite().name,
                  table.homeResourceIconOf(icon, true));
    }
}

TEST_F(CircleHomeMenuTest, FreeCivsWinOverTheBuyModeAndTheFirstThreeStandOnTheAnchors)
{
    // Room for ten more is made first, so that the loop below can reach five free humans without
    // running into the capacity.
    planet().setNbHumanCapacity(planet().nbHuman + 10);
    while (planet().getNbFreeHuman() < 5) {
        planet().addAResident();
    }
    home().updateFreeCivView();
    EXPECT_FALSE(civButton().buyInfoGO->activeSelf()) << "free civs first";
    // There are three anchors, so of the five free civs only the first three, in the order of the
    // planet's free list, are laid out.
    ASSERT_EQ(civButton().laidOut.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        CivView& view = *civButton().laidOut[i];
        EXPECT_EQ(view.civ(), planet().listOfFreeCiv[i]);
        const engine::Vec3 at = view.transform().localPosition();
        const engine::Vec3 anchor = civButton().transformPosition[i]->localPosition();
        EXPECT_NEAR(at.x, anchor.x, 1e-5);
        EXPECT_NEAR(at.y, anchor.y, 1e-5);
        ASSERT_NE(view.shadow, nullptr);
        EXPECT_TRUE(view.shadow->enabled()) << "its shadow under it";
    }
    // The fourth and fifth civs do have views; they are only kept hidden. Here view() is the
    // fixture's planet view, whose name the local variable hid in the loop above.
    for (std::size_t i = 3; i < 5; ++i) {
        CivView* hidden = view().findCivView(*planet().listOfFreeCiv[i]);
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->gameObject().activeInHierarchy()) << "civ " << i;
    }
}

TEST_F(CircleHomeMenuTest, AFullPlanetAsksForHousesAndOneWithNoSpeciesLeftSaysSo)
{
    freeNoneWithRoom(0);
    EXPECT_FALSE(civButton().buyInfoGO->activeSelf());
    EXPECT_TRUE(civButton().buildMoreHousesMessages->gameObject().activeSelf());
    EXPECT_EQ(civButton().buildMoreHousesMessages->text(),
              LocalisationDatabase::Instance().getString("BUILD_MORE_HOUSES"));
    planet().addAResident();
    // No room has been added since the planet was filled, so the text about species also takes the
    // place of the one asking for houses.
    planet().listOfCivTypesAvailables.clear();
    home().updateFreeCivView();
    EXPECT_EQ(civButton().buildMoreHousesMessages->text(),
              LocalisationDatabase::Instance().getString("NO_MORE_CIV_TYPE"))
        << "even with a free civ";
}

// A civ dragged back over the centre punches the free-civ background, which settles within its own size again: it
// never stands as a column across the screen.
TEST_F(CircleHomeMenuTest, ACivOverTheCentrePunchesTheBackgroundWhichSettlesWithinItsSize)
{
    engine::Transform& background = civButton().bgFreeCiv->transform();
    // Taken before the punch starts, because the punch works on this very scale and all the bounds
    // below are measured from it.
    const engine::Vec3 rest = background.localScale();
    civButton().CivDragOnCenter();
    EXPECT_TRUE(background.gameObject().activeSelf());
    float tallest = 0;
    // Samples the height after every frame for about a second, so the peak in the middle of the
    // punch is caught as well as the end.
    for (int i = 0; i < static_cast<int>(1 / STEP); ++i) {
        frame();
        tallest = std::max(tallest, background.localScale().y);
    }
    EXPECT_GT(tallest, rest.y) << "the punch shows";
    EXPECT_LE(tallest, rest.y * 2.5f);
    // Only the height ends up changed: a rest height of 1 must settle between 0.89 and 0.91, while
    // the width is compared exactly because it must end just as it began.
    EXPECT_NEAR(background.localScale().y, rest.y * 0.9f, rest.y * 0.01f) << "settled, squashed a little";
    EXPECT_EQ(background.localScale().x, rest.x);
}

TEST_F(CircleHomeMenuTest, AHoldWithAThirdOfThePriceFreezesRedAndBuysNothing)
{
    freeNoneWithRoom(3);
    ASSERT_TRUE(civButton().buyInfoGO->activeSelf());
    const int price = game().getCivCostInAscention();
    ASSERT_EQ(civButton().price->Quantity(), price);
    emptyStock();
    // Multiplies before dividing, as these are integers: a price of 10 gives 3, whereas 3 / 10
    // first would give 0.
    give(RES::ASCENSION, price * 3 / 10);
    EXPECT_EQ(civButton().civPriceText->resourceText->color(), AllResourcesText::RED);
    const int civs = static_cast<int>(planet().listOfCiv.size());
    touch(engine::UiEventType::DOWN);
    // Twice as long as the hold that fills the gauge in the test of a full purchase, so a gauge
    // that was still rising would have gone well past a third.
    frames(static_cast<int>(2 / STEP));
    EXPECT_FALSE(gauge().canbeFilled);
    // The tolerance covers the share lost to integer division as well as the size of one frame's
    // step.
    EXPECT_NEAR(gauge().fill(), 0.3f, 0.05f) << "frozen at the affordable share";
    EXPECT_EQ(gauge().gaugeImage->color(), AllResourcesText::RED);
    touch(engine::UiEventType::UP);
    frames(5);
    EXPECT_EQ(static_cast<int>(planet().listOfCiv.size()), civs);
    // The release after a frozen hold must not take the part of the price that was there.
    EXPECT_EQ(ascension(), price * 3 / 10);
}

TEST_F(CircleHomeMenuTest, AFullHoldBuysOneCivForItsPriceAndDrawsTheNextSpecies)
{
    freeNoneWithRoom(3);
    const int price = game().getCivCostInAscention();
    emptyStock();
    // Stock for three purchases, so buying twice by mistake would succeed and show in the counts,
    // not be hidden by an empty stock.
    give(RES::ASCENSION, price * 3);
    EXPECT_EQ(civButton().civPriceText->resourceText->color(), engine::Color::white());
    const int civs = static_cast<int>(planet().listOfCiv.size());
    touch(engine::UiEventType::DOWN);
    frames(static_cast<int>(1 / STEP));
    EXPECT_EQ(gauge().fill(), 1);
    // Noted before the release, because the purchase draws another species into nextCivBuyable and
    // the one on offer would be lost.
    const auto offered = static_cast<Constants::CIV_TYPES>(planet().nextCivBuyable);
    touch(engine::UiEventType::UP);
    ASSERT_EQ(static_cast<int>(planet().listOfCiv.size()), civs + 1) << "one civ, not one per handler";
    EXPECT_EQ(planet().listOfCiv.back()->getCivType(), offered);
    // One price out of the three is gone; a second purchase in the same touch would leave only
    // one.
    EXPECT_EQ(ascension(), price * 2);
    EXPECT_EQ(civButton().civsBought, 1);
    EXPECT_TRUE(planet().listOfCivTypesAvailables.contains(static_cast<Constants::CIV_TYPES>(planet().nextCivBuyable)))
        << "a new species drawn from the planet's";
    EXPECT_FALSE(civButton().buyInfoGO->activeSelf()) << "the new civ is free: the button lays it out";
    ASSERT_EQ(civButton().laidOut.size(), 1u);
    // The new civ is appended at the end of the planet's list, which is why back() finds it.
    EXPECT_EQ(civButton().laidOut.front()->civ(), planet().listOfCiv.back().get());
}

TEST_F(CircleHomeMenuTest, OneTouchPaysOnceWhateverRefreshesTheButtonBetweenItsTwoPurchasePaths)
{
    freeNoneWithRoom(3);
    const int price = game().getCivCostInAscention();
    emptyStock();
    give(RES::ASCENSION, price * 3);
    // Opens the touch that both calls below belong to. They are made by hand, one after the other,
    // because the first purchase refreshes the button and that refresh must not allow a second
    // payment.
    touch(engine::UiEventType::DOWN);
    // The completed hold's action, then the release's purchase, in the same touch.
    gauge().action();
    civButton().BuyACiv();
    EXPECT_EQ(civButton().civsBought, 1);
    EXPECT_EQ(ascension(), price * 2);
    // UP closes the first touch and DOWN opens another, which is what lets the button sell again.
    // The total of two checked below also shows that this UP bought nothing by itself.
    touch(engine::UiEventType::UP);
    touch(engine::UiEventType::DOWN);
    civButton().BuyACiv();
    EXPECT_EQ(civButton().civsBought, 2) << "a new touch may buy again";
}

TEST_F(CircleHomeMenuTest, AQuickReleaseBuysAtOnceWhenTheStockPaysAndElseNothing)
{
    freeNoneWithRoom(3);
    const int price = game().getCivCostInAscention();
    emptyStock();
    // One short of the price, the nearest the stock can come without paying.
    give(RES::ASCENSION, price - 1);
    touch(engine::UiEventType::DOWN);
    touch(engine::UiEventType::UP);
    EXPECT_EQ(civButton().civsBought, 0);
    EXPECT_EQ(ascension(), price - 1);
    // Brings the stock to exactly the price: equality is enough to buy, and the purchase leaves
    // zero.
    give(RES::ASCENSION, 1);
    touch(engine::UiEventType::DOWN);
    // A single frame is far too short to fill the gauge, so this purchase comes from the release
    // and not from a completed hold.
    frame();
    touch(engine::UiEventType::UP);
    EXPECT_EQ(civButton().civsBought, 1);
    EXPECT_EQ(ascension(), 0);
}

TEST_F(CircleHomeMenuTest, ASecondMessageIsHiddenByTheFirstMessagesTimer)
{
    CircleMessage& message = *CircleMessage::instance;
    message.display("first", 3);
    frames(static_cast<int>(1 / STEP));
    // Comes one second into the first message's three and replaces its text, but the time left is
    // still the first one's: two seconds, not three.
    message.display("second", 3);
    EXPECT_EQ(message.title->text(), "second");
    // Now at about 2.9 s from the first display, just before its timer ends.
    frames(static_cast<int>(1.9f / STEP));
    EXPECT_TRUE(message.gameObject().activeSelf());
    EXPECT_NEAR(message.transform().localScale().x, 1, 1e-3) << "scaled in";
    // At about 3.1 s the first timer has run out and the message is shrinking, though the second
    // was shown only 2.1 s ago.
    frames(static_cast<int>(0.2f / STEP));
    EXPECT_LT(message.transform().localScale().x, 1) << "scaling out 2 s after it appeared";
    frames(static_cast<int>(0.6f / STEP));
    EXPECT_FALSE(message.gameObject().activeSelf());
    // Runs on to about 5.2 s, past the 4 s at which the second message's own three seconds would
    // have ended, to show that nothing brings it back.
    frames(static_cast<int>(1.5f / STEP));
    EXPECT_FALSE(message.gameObject().activeSelf());
}

}  // namespace
}  // namespace ringtest
