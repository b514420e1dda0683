// Scan, terraform and grow on an empty slot: a scan by frames listing the ground's resources largest first, the
// terraform table and its price, and a forest planted for three tree seeds.
#include "RingMenuTest.h"
#include "game/save/SaveType_Slot.h"
#include "hud/AllResourcesText.h"
#include "hud/GrowTreeButton.h"
#include "hud/ScanGauge.h"
#include "hud/TerraformButton.h"
#include "model/NaturalStructure.h"
#include "platform/io/SaveReader.h"
#include "platform/io/SaveWriter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ringtest {
namespace {

// Exercises the three actions a ring offers on an empty slot: it opens the category ring, which
// prepares the buttons from the slot's ground, the planet's air and the research, and then calls
// the button's own action directly. Set-up picks one empty slot, and the tests reach it again by
// index. Ground and air have to be set before the ring opens, since the offer, target and price
// are decided then; the price's colour is also expected to follow a later change of the stock.
class SlotButtonsTest : public RingMenuTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the search below needs the scene's planet.
        RingMenuTest::SetUp();
        index = emptySlot();
        // A negative index means that no empty slot was found. A fatal failure in SetUp keeps the
        // test body from running with it.
        ASSERT_GE(index, 0);
    }
    Slot& slot() const { return slotAt(index); }
    int index = -1;
};

// The scan advances by frames, not by game time: the planet spun at twenty times its base speed
// raises the time scale to 20, yet the gauge still needs ScanGauge::FULL frames.
TEST_F(SlotButtonsTest, TheScanTakesAHundredFramesAtAnySpeedAndListsTheGroundLargestFirst)
{
    game().AcquireFreeResearch(Constants::RESEARCH_TYPES::GEOLOGY, 1);
    struct Case {
        const char* name;
        float spin;
        float speed;
    };
    const Case cases[] = {{"x1", 0, 1}, {"x20", 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The largest amount sits in the middle, so the list must really be sorted: iron 5, sand
        // 12, water 5 becomes sand, iron, water. Iron and water tie and keep their order.
        slot().listOfMinableRessources = {Resource(RES::IRON, 5), Resource(RES::SAND, 12), Resource(RES::WATER, 5)};
        // Both cases scan the same slot, so the first one's flag has to be cleared.
        slot().wasScaned = false;
        openCategories(index);
        ASSERT_TRUE(menu().scanButton->gameObject().activeSelf()) << "offered with geology";
        menu().scan();
        // The flag is set when the scan starts, not when the gauge is full.
        EXPECT_TRUE(slot().wasScaned);
        view().rotationSpeed = c.spin * base();
        view().setDuringDragPlanet(c.spin > 0);
        // Stops one frame short: the gauge reads 99% and the result is still hidden. The next
        // single frame must end the scan and show the list.
        frames(ScanGauge::FULL - 1);
        EXPECT_NEAR(engine::Time::timeScale(), c.speed, 1e-3f);
        EXPECT_TRUE(menu().scanButton->scaning);
        EXPECT_EQ(menu().scanButton->textGauge->text(), "99%");
        EXPECT_FALSE(menu().ScanResourceTransform->gameObject().activeSelf());
        frame();
        EXPECT_FALSE(menu().scanButton->scaning);
        EXPECT_TRUE(menu().ScanResourceTransform->gameObject().activeSelf());
        const std::vector<Resource> found{Resource(Constants::RESOURCE_TYPES::SAND, 12),
                                          Resource(Constants::RESOURCE_TYPES::IRON, 5),
                                          Resource(Constants::RESOURCE_TYPES::WATER, 5)};
        // The expected text comes from the same formatter, so the comparison is about order and
        // amounts and not about the wording.
        EXPECT_EQ(menu().allScanResourcesText->getText(), menu().allScanResourcesText->getStringFromResource(&found))
            << "equal amounts keep the slot's order";
        view().rotationSpeed = base();
        view().setDuringDragPlanet(false);
        settle();
        menu().hideScan();
        settle();
        EXPECT_FALSE(menu().ScanResourceTransform->gameObject().activeSelf());
        EXPECT_FALSE(menu().isDisplayed());
    }
}

TEST_F(SlotButtonsTest, TheScannedFlagSurvivesASaveAndALoad)
{
    game().AcquireFreeResearch(Constants::RESEARCH_TYPES::GEOLOGY, 1);
    openCategories(index);
    menu().scan();
    frames(ScanGauge::FULL);
    ASSERT_TRUE(slot().wasScaned);
    engine::SaveWriter writer;
    SaveType_Slot::write(slot(), writer);
    // Kept in a named string so that the bytes outlive the reader built on them.
    const std::string bytes = writer.takeBytes();
    Slot read(nullptr, 0);
    engine::SaveReader reader(bytes);
    SaveType_Slot::read(reader, read);
    EXPECT_TRUE(read.wasScaned);
}

// Air is the planet's cycle, WATER or NONE. Sand needs it, volcanic ground does not, and fertile
// ground has no target at all.
TEST_F(SlotButtonsTest, TheTerraformTableDecidesTheButtonTheNewGroundAndThePrice)
{
    game().AcquireFreeResearch(Constants::RESEARCH_TYPES::TERRAFORMATIONII, 1);
    struct Case {
        const char* name;
        GROUND ground;
        bool air;
        bool shown;
        GROUND target;
        RES price;
    };
    const Case cases[] = {
        {"sand under air", GROUND::SANDY, true, true, GROUND::SAVANNA, RES::WATER},
        {"sand without air", GROUND::SANDY, false, false, GROUND::NONE, RES::NONE},
        {"rock under air", GROUND::ROCK, true, true, GROUND::FERTILE, RES::FERTILIZER},
        {"swamp under air", GROUND::SWAMP, true, true, GROUND::JUNGLE, RES::SAND},
        {"volcanic without air", GROUND::VOLCANIC, false, true, GROUND::ROCK, RES::ICE},
        {"fertile", GROUND::FERTILE, true, false, GROUND::NONE, RES::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot().ground_type = c.ground;
        planet().planetCycle = c.air ? Constants::PLANET_CYCLE::WATER : Constants::PLANET_CYCLE::NONE;
        // Opened after ground and air are set, because the button is prepared here. A case without
        // an offer follows one with an offer, so a target or price left over from before would
        // show up.
        openCategories(index);
        TerraformButton& terraform = *menu().terraformButton;
        EXPECT_EQ(terraform.gameObject().activeSelf(), c.shown);
        EXPECT_EQ(terraform.groundTypeTransformed, c.target);
        EXPECT_EQ(terraform.resourcePrice.PrimaryType(), c.price);
        EXPECT_EQ(terraform.resourcePrice.Quantity(), c.shown ? TerraformButton::PRICE : 0);
        menu().hideMenu();
        settle();
    }
}

// Tries the price from both sides, 999 and then 1000. The refused attempt must change nothing:
// same ground, same stock, and the menu still open.
TEST_F(SlotButtonsTest, RockUnderAirBecomesFertileForExactlyAThousandFertilizer)
{
    game().AcquireFreeResearch(Constants::RESEARCH_TYPES::TERRAFORMATIONII, 1);
    slot().ground_type = GROUND::ROCK;
    emptyStock();
    give(RES::FERTILIZER, 999);
    openCategories(index);
    TerraformButton& terraform = *menu().terraformButton;
    EXPECT_EQ(terraform.terraformPrice->resourceText->color(), AllResourcesText::RED) << "coloured when prepared";
    terraform.Terraform();
    EXPECT_EQ(slot().ground_type, GROUND::ROCK) << "999 is not enough";
    EXPECT_EQ(stock().getResourceQuantity(RES::FERTILIZER), 999);
    EXPECT_TRUE(menu().isDisplayed());
    give(RES::FERTILIZER, 1);
    // The colour follows the stock at once, without a frame and without opening the ring again.
    EXPECT_EQ(terraform.terraformPrice->resourceText->color(), engine::Color::white());
    terraform.Terraform();
    EXPECT_EQ(slot().ground_type, GROUND::FERTILE);
    EXPECT_EQ(stock().getResourceQuantity(RES::FERTILIZER), 0);
    settle();
    EXPECT_FALSE(menu().isDisplayed());
}

TEST_F(SlotButtonsTest, TheTerraformPriceIsColouredWhenPreparedWithoutAnyChangeOfTheStock)
{
    game().AcquireFreeResearch(Constants::RESEARCH_TYPES::TERRAFORMATIONII, 1);
    slot().ground_type = GROUND::ROCK;
    emptyStock();
    give(RES::FERTILIZER, TerraformButton::PRICE);
    // Painted red beforehand, after the stock is complete. No later change of stock can repaint
    // it, so the white must come from opening the ring.
    menu().terraformButton->terraformPrice->resourceText->setColor(AllResourcesText::RED);
    openCategories(index);
    EXPECT_EQ(menu().terraformButton->terraformPrice->resourceText->color(), engine::Color::white());
    EXPECT_EQ(menu().terraformButton->gaugeImage->color(), engine::Color::white());
}

// A stock that is too small only turns the price red; the button is still offered and pressing it
// takes no seeds. The third seed makes the same button work and the stock ends at 0.
TEST_F(SlotButtonsTest, TwoTreeSeedsGrowNothingAndThreePlantAForest)
{
    slot().ground_type = GROUND::FERTILE;
    emptyStock();
    give(RES::TREE_SEED, 2);
    openCategories(index);
    GrowTreeButton& grow = *menu().growButton;
    ASSERT_TRUE(grow.gameObject().activeSelf());
    EXPECT_EQ(grow.growPrice->resourceText->color(), AllResourcesText::RED) << "coloured when prepared";
    grow.Grow();
    EXPECT_FALSE(slot().hasStructure());
    EXPECT_EQ(stock().getResourceQuantity(RES::TREE_SEED), 2);
    give(RES::TREE_SEED, 1);
    EXPECT_EQ(grow.growPrice->resourceText->color(), engine::Color::white());
    grow.Grow();
    ASSERT_TRUE(slot().hasStructure());
    EXPECT_EQ(slot().structureName, Constants::STRUCTURE_NAMES::NAT_FOREST);
    EXPECT_EQ(stock().getResourceQuantity(RES::TREE_SEED), 0);
    EXPECT_TRUE(slotView(index).hasStructureView()) << "the slot's view redrawn with its forest";
    settle();
    EXPECT_FALSE(menu().isDisplayed());
}

// Only the ground is varied here. The ring is closed after each one so that the next opening
// prepares the button anew.
TEST_F(SlotButtonsTest, TheGrowButtonIsOfferedOnFertileJungleAndSavannaOnly)
{
    const std::pair<GROUND, bool> cases[] = {{GROUND::FERTILE, true}, {GROUND::JUNGLE, true},
                                             {GROUND::SAVANNA, true}, {GROUND::ROCK, false},
                                             {GROUND::SANDY, false},  {GROUND::VOLCANIC, false}};
    for (const auto& [ground, offered] : cases) {
        SCOPED_TRACE(Constants::toName(ground));
        slot().ground_type = ground;
        openCategories(index);
        EXPECT_EQ(menu().growButton->gameObject().activeSelf(), offered);
        menu().hideMenu();
        settle();
    }
}

}  // namespace
}  // namespace ringtest
