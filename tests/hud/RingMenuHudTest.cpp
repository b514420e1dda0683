// The HUD port's operations on the ring menus, as the core calls them on the game scene.
#include "RingMenuTest.h"
#include "data/LocalisationDatabase.h"
#include "hud/CircleMessage.h"
#include "model/Civ.h"
#include "ports/HudPort.h"

namespace ringtest {
namespace {

class RingMenuHudTest : public RingMenuTest {
protected:
    // Asks for the current port at each call, so the tests go the way the core does and not
    // straight to the menus.
    static HudPort& hud() { return *HudPort::current(); }
};

TEST_F(RingMenuHudTest, TheCoreReachesTheSlotMenuAndItsHomeRingThroughTheScenesPort)
{
    ASSERT_NE(HudPort::current(), nullptr);
    EXPECT_TRUE(hud().hasSlotMenu());
    const int index = emptySlot();
    hud().selectSlot(index);
    settle();
    EXPECT_EQ(menu().CurrentSlotView(), &slotView(index)) << "the slot view at that index";
    // Selecting the slot whose ring is open closes the ring.
    hud().selectSlot(index);
    settle();
    EXPECT_FALSE(menu().isDisplayed());

    hud().displayHomeMenuButton(false);
    EXPECT_FALSE(menu().homeMenuButtons->gameObject().activeSelf());
    hud().displayHomeMenuButton(true);
    frame();
    EXPECT_TRUE(menu().homeMenuButtons->gameObject().activeSelf());

    // Only the "0/" at the start of the text is compared, so the number after the slash may vary.
    planet().nbHuman = 0;
    hud().updateResourcesInfo();
    EXPECT_EQ(menu().homeMenuButtons->humanText->text().substr(0, 2), "0/");
    hud().updateInfos();
    EXPECT_EQ(menu().homeMenuButtons->humanText->text().substr(0, 2), "0/");

    for (int draw = 0; draw < 5; ++draw) {
        // -1 is reset on each pass, so the type found afterwards was drawn by that call. Five
        // passes make a lucky draw less likely.
        planet().nextCivBuyable = -1;
        hud().InitMenu();
        EXPECT_TRUE(
            planet().listOfCivTypesAvailables.contains(static_cast<Constants::CIV_TYPES>(planet().nextCivBuyable)));
    }

    hud().displayCircleMessage("Choose a slot");
    EXPECT_TRUE(CircleMessage::instance->gameObject().activeSelf());
    EXPECT_EQ(CircleMessage::instance->title->text(), "Choose a slot");
    // Five seconds, longer than the three a refusal stays, to tell a message without a time limit
    // from a timed one.
    frames(static_cast<int>(5 / STEP));
    EXPECT_TRUE(CircleMessage::instance->gameObject().activeSelf()) << "shown until hidden";
    CircleMessage::instance->hide();
    // Hiding is given a second of frames before the message must be gone.
    frames(static_cast<int>(1 / STEP));
    EXPECT_FALSE(CircleMessage::instance->gameObject().activeSelf());
}

TEST_F(RingMenuHudTest, ARefusedBuildingIsToldInTheCentredMessageForThreeSeconds)
{
    // With nothing in stock the house cannot be paid for, so construct() has to refuse it.
    emptyStock();
    const int index = emptySlot();
    EXPECT_FALSE(slotView(index).construct(Constants::STRUCTURE_NAMES::HOUSE, 1));
    EXPECT_FALSE(slotAt(index).hasStructure());
    ASSERT_TRUE(CircleMessage::instance->gameObject().activeSelf());
    EXPECT_EQ(CircleMessage::instance->title->text(),
              LocalisationDatabase::Instance().getString("not_enough_resource"));
    // The three seconds and a little more, for the message to go away.
    frames(static_cast<int>(3.6f / STEP));
    EXPECT_FALSE(CircleMessage::instance->gameObject().activeSelf());
}

}  // namespace
}  // namespace ringtest
