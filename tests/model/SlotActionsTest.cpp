/*
 * Drives the payment and refund steps of a slot against a running game record and reads back both
 * the returned outcome and the stock left behind. The fixture starts a game, borrows a slot of the
 * first colonised planet and prepares a farm row; a test then sets the stock with hold, makes one
 * call and compares the stock afterwards. Refusals are checked as closely as payments, since a
 * refused action must leave the stock as it was. Some tests also change state outside the fixture,
 * such as the free building switch or the structure table.
 */
#include "model/SlotActions.h"

#include "model/GameRecordFixture.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace recordtest;
using SN = Constants::STRUCTURE_NAMES;
using Outcome = SlotActions::ConstructOutcome;

namespace {

// A building of a name and level, as the slot holds it.
class Building : public Structure {
public:
    Building(SN pName, int pLevel) : mName(pName), mLevel(pLevel) {}
    SN getName() const override { return mName; }
    int getLevel() const override { return mLevel; }

private:
    SN mName;
    int mLevel;
};

// The slot and the farm row are the starting point of the tests below: they copy the row and alter
// the copy, and set the slot's state again wherever it matters.
class SlotActionsTest : public WithGameRecord {
protected:
    void SetUp() override
    {
        // Runs first because game is used right after and is not created here.
        WithGameRecord::SetUp();
        game->StartNewGame(scenario());
        // Borrowed: the planet's slot list keeps ownership, so the pointer is good while that
        // planet lives.
        slot = game->colonizedPlanets.front()->slots[4].get();
        slot->isVisibleByPlayer = true;
        farm.structureName = SN::BASIC_FARM;
        farm.level = 1;
        farm.listOfResourcesPrices = {Resource(RES::WOOD, 10), Resource(RES::STONE, 4)};
    }
    // A reference, so a payment comes out of the game's own stock and not out of a copy.
    AllResources& playerStock() { return game->allResources; }

    Slot* slot = nullptr;
    StructureSO::ArtificialStructureStruct farm;
};

TEST_F(SlotActionsTest, ABuildingIsPaidOnlyOnAFreeVisibleSlotThatTheStockCovers)
{
    struct Case {
        const char* name;
        bool occupied;
        bool visible;
        int wood;
        Outcome outcome;
        int woodAfter;
        const char* messageKey;
    };
    // The farm costs 10 wood and 4 stone. 12 wood leaves 2 once paid, while 9 is one short and
    // stays 9.
    const Case cases[] = {
        {"paid", false, true, 12, Outcome::PAID, 2, ""},
        {"short of wood", false, true, 9, Outcome::NOT_ENOUGH_RESOURCE, 9, "not_enough_resource"},
        {"occupied", true, true, 12, Outcome::SLOT_OCCUPIED, 12, ""},
        // Refused before the payment: a hidden slot never costs anything.
        {"hidden", false, false, 12, Outcome::SLOT_INVISIBLE, 12, "slot_invisible"},
        // The price speaks first.
        {"hidden and short of wood", false, false, 9, Outcome::NOT_ENOUGH_RESOURCE, 9, "not_enough_resource"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot is shared by the rounds, so passing null also clears the mountain left by the
        // occupied round; the hidden rounds after it need a free slot.
        slot->addStructure(c.occupied ? std::make_unique<NaturalStructure>(SN::NAT_MOUNTAIN) : nullptr);
        slot->isVisibleByPlayer = c.visible;
        hold(RES::WOOD, c.wood);
        hold(RES::STONE, 4);
        // Opened anew in each round and after the slot is filled, so it holds only what the
        // payment logs and nothing from an earlier round.
        engine::LogCapture logs;

        const Outcome outcome = SlotActions::payForConstruction(*slot, farm, playerStock());

        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(SlotActions::messageKey(outcome), c.messageKey);
        EXPECT_EQ(stock(RES::WOOD), c.woodAfter);
        // Payment is all or nothing: with 9 wood the 4 stone would be covered, yet they stay.
        EXPECT_EQ(stock(RES::STONE), c.outcome == Outcome::PAID ? 0 : 4);
        EXPECT_EQ(logs.contains("DEJA UNE STRUCTURE NAT_MOUNTAIN"), c.occupied);
    }
}

TEST_F(SlotActionsTest, AnUpgradeNeedsAccessAndItsOwnPrice)
{
    StructureSO::ArtificialStructureStruct second = farm;
    second.level = 2;
    // The ascension level this row asks for; below it the upgrade is refused even when the stock
    // covers the price.
    second.unlock = 2;
    // Differs from the copied construction price of 10 wood, so the fall from 20 to 15 below shows
    // which list was charged.
    second.listOfResourcesUpgradePrices = {Resource(RES::WOOD, 5)};
    hold(RES::WOOD, 20);

    engine::LogCapture logs;
    EXPECT_FALSE(SlotActions::payForUpgrade(second, playerStock()));
    EXPECT_EQ(stock(RES::WOOD), 20);

    game->setAscensionLevel(2);
    EXPECT_TRUE(SlotActions::payForUpgrade(second, playerStock()));
    EXPECT_EQ(stock(RES::WOOD), 15);

    // One short of the 5 wood asked. Access is open by now, so the refusal comes from the stock,
    // and the log names the row by structure and level.
    hold(RES::WOOD, 4);
    EXPECT_FALSE(SlotActions::payForUpgrade(second, playerStock()));
    EXPECT_TRUE(logs.contains("PAS ASSEZ DE RESOURCES BASIC_FARM_2"));
    EXPECT_EQ(stock(RES::WOOD), 4);
}

TEST_F(SlotActionsTest, UnderTheFreeBuildingSwitchEverythingIsBuiltAndOnlyWhatIsOpenAndCoveredIsPaid)
{
    // Clears the switch in a destructor so that it is off again however the test ends; it is
    // static, and left on it would make later tests build for free.
    struct Restore {
        ~Restore() { Constants::DEBUG_ALL_STRUCTURES_GRATIS = false; }
    } restore;
    Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
    StructureSO::ArtificialStructureStruct second = farm;
    second.level = 2;
    second.unlock = 2;
    second.listOfResourcesUpgradePrices = {Resource(RES::WOOD, 5)};
    struct Case {
        const char* name;
        int ascension;
        int wood;
        int woodAfter;
    };
    // With 5 wood asked and level 2 needed: closed takes nothing from 20, open with 4 takes
    // nothing, open with 20 leaves 15. The call answers true in each round, so its result does not
    // tell whether anything was paid.
    for (const Case c : {Case{"closed", 1, 20, 20}, Case{"open, short", 2, 4, 4}, Case{"open, covered", 2, 20, 15}}) {
        SCOPED_TRACE(c.name);
        game->setAscensionLevel(c.ascension);
        hold(RES::WOOD, c.wood);
        EXPECT_TRUE(SlotActions::payForUpgrade(second, playerStock()));
        EXPECT_EQ(stock(RES::WOOD), c.woodAfter);
    }
    hold(RES::WOOD, 0);
    hold(RES::STONE, 0);
    slot->isVisibleByPlayer = true;
    EXPECT_EQ(SlotActions::payForConstruction(*slot, farm, playerStock()), Outcome::PAID) << "an empty stock builds";
    EXPECT_EQ(stock(RES::WOOD), 0);
}

TEST_F(SlotActionsTest, ARemovedDepositRefundsItsShareAndPoopCountsForItsAchievement)
{
    // Half of 7 fertilizer is 3.5, cut down to 3. Half of 1 water is cut to 0 and drops out of the
    // returned list, which is why one entry is expected.
    acquire(RT::TERRAFORMATIONI, 0.5f);
    NaturalStructure poop(SN::NAT_POOP);
    poop.listOfExternalResources = {Resource(RES::FERTILIZER, 7), Resource(RES::WATER, 1)};

    const auto refund = SlotActions::creditRemovedStructure(poop);

    ASSERT_EQ(refund.size(), 1u);
    EXPECT_EQ(stock(RES::FERTILIZER), 3);
    EXPECT_EQ(stock(RES::WATER), 0);
    EXPECT_EQ(PlayerInfo::Instance().getAchievementValue(static_cast<int>(Constants::ACHIEVEMENTS::POOPSPLOSION)), 1);
}

TEST_F(SlotActionsTest, ARemovedBuildingRefundsItsRowAtItsLevel)
{
    auto first = farm;
    auto second = farm;
    second.level = 2;
    second.listOfResourcesPrices = {Resource(RES::WOOD, 30), Resource(RES::STONE, 8)};
    // Two rows of one name, so the refund has to match the level too: half of 30 and 8 gives 15
    // and 4, where the first row would give 5 and 2.
    hub().structureSo->listOfStuctures = {first, second};
    // Has to follow the change of the list, because the refund finds the row through the lookups
    // built here.
    GoogleSheetDatabase::Instance->initStructuresData();
    acquire(RT::RECYCLING, 0.5f);

    // The building supplies its name and level and carries no price, so the amounts must come from
    // the table.
    SlotActions::creditRemovedStructure(Building(SN::BASIC_FARM, 2));

    EXPECT_EQ(stock(RES::WOOD), 15);
    EXPECT_EQ(stock(RES::STONE), 4);
}

TEST_F(SlotActionsTest, WithoutRecyclingNothingComesBack)
{
    // No research is acquired here, so the share is zero and even 7 wood leaves no entry in the
    // refund.
    NaturalStructure forest(SN::NAT_FOREST);
    forest.listOfExternalResources = {Resource(RES::WOOD, 7)};
    EXPECT_TRUE(SlotActions::creditRemovedStructure(forest).empty());
    EXPECT_EQ(stock(RES::WOOD), 0);
}

}  // namespace
