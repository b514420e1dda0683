// The slot view: building and its payment, removal with its refund, the score text, the gauges, the layout of the
// civs working a slot, and which taps open the slot menu.
#include "SlotViewFixture.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/TextUtilsPG.h"
#include "hud/AllResourcesText.h"
#include "hud/CircleMessage.h"
#include "model/BoardSignStructure.h"
#include "model/StarshipStructure.h"
#include "planet/BubbleText.h"
#include "planet/ResourceBloc.h"
#include "planet/SpaceShipView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/io/Assets.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ports/HudPort.h"
#include "support/FakeHud.h"
#include "support/SoundLog.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <typeinfo>

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;

// Adds nothing to the shared fixture but its name, which the tests are grouped under. The
// inherited TearDown switches free building off again after each test, so a test that sets the
// switch itself may stop at a failed ASSERT without affecting the next one.
class SlotViewTest : public SlotViewFixture {};

TEST_F(SlotViewTest, TheShipAndTheSignBoardAreMadeAsTheirOwnKinds)
{
    struct Case {
        SN name;
        // Held by reference because a type_info cannot be copied; the object typeid names lives
        // for the whole program.
        const std::type_info& structure;
        bool shipView;
    };
    const Case cases[] = {{SN::SHIP, typeid(StarshipStructure), true},
                          {SN::SIGN_BOARD, typeid(BoardSignStructure), false},
                          {SN::HOUSE, typeid(ArtificialStructure), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Constants::toName(c.name));
        const int index = build(c.name, false);
        const Structure& made = *slot(index).structure;
        // typeid on a reference to a polymorphic object gives its exact run-time class. A
        // dynamic_cast would also accept a derived class, so a house wrongly made as a ship could
        // pass as an ArtificialStructure.
        EXPECT_EQ(typeid(made), c.structure);
        EXPECT_EQ(dynamic_cast<SpaceShipView*>(slotView(index).structureView()) != nullptr, c.shipView);
    }
}

TEST_F(SlotViewTest, AnEmptyStockBuildsOnlyUnderTheFreeSwitch)
{
    emptyStock();
    // Both attempts use this one slot: the refused one must leave it empty, or the free one would
    // have nothing to build on.
    const int index = emptySlot();
    engine::LogCapture logs;
    EXPECT_FALSE(slotView(index).construct(SN::HOUSE, 1));
    EXPECT_FALSE(slot(index).hasStructure());
    Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
    EXPECT_TRUE(slotView(index).construct(SN::HOUSE, 1));
    EXPECT_EQ(slot(index).structureName, SN::HOUSE);
    EXPECT_NE(slotView(index).structureView(), nullptr);
    // The free build must not push the emptied stock below zero either.
    EXPECT_EQ(stockTotal(), 0);
}

TEST_F(SlotViewTest, ADarkSlotThePlayerCannotPaySaysSoAndNeitherRefusalCosts)
{
    // The refusal reaches the centred message itself: the HUD's port is the core's way to it, not a view's.
    engine::destroy(*engine::findObject("HudAdapter"));
    // The port is read only after a frame has run, so that the adapter's destruction has taken
    // effect.
    frame();
    ASSERT_EQ(HudPort::current(), nullptr);
    const int before = stockTotal();
    struct Case {
        const char* name;
        SN building;
        const char* message;
    };
    // A row far beyond the stock, or the house the opening can pay.
    for (const Case c : {Case{"too dear", SN::NUCLEAR_ENERGY, "not_enough_resource"},
                         Case{"affordable", SN::HOUSE, "slot_invisible"}}) {
        SCOPED_TRACE(c.name);
        const int index = emptySlot(false);
        EXPECT_FALSE(slotView(index).construct(c.building, 1));
        EXPECT_FALSE(slot(index).hasStructure());
        EXPECT_EQ(stockTotal(), before);
        // The centred message says it for three seconds.
        CircleMessage& message = *CircleMessage::instance;
        EXPECT_TRUE(message.gameObject().activeSelf());
        EXPECT_EQ(message.title->text(), LocalisationDatabase::Instance().getString(c.message));
        // Runs a little past the three seconds. It also clears the first message, so the second
        // case has to bring its own up again.
        frames(static_cast<int>(3.6f / STEP));
        EXPECT_FALSE(message.gameObject().activeSelf());
    }
}

TEST_F(SlotViewTest, TheFirstBuildingColonisesThePlanetOnce)
{
    // The planet is recorded as colonised in two places, the game's list and its own flag. Both
    // are reset, so that the first build has something to do and the count below starts from zero.
    std::erase(game().colonizedPlanets, &planet());
    planet().isColonized = false;
    // Neither building is finished, so colonising has to come from placing one and not from
    // completing it. The second must not enter the planet in the list again.
    build(SN::HOUSE, false);
    build(SN::BASIC_FARM, false);
    EXPECT_TRUE(game().isColonized(planet()));
    EXPECT_EQ(std::ranges::count(game().colonizedPlanets, &planet()), 1);
}

TEST_F(SlotViewTest, AnUpgradeOutOfReachPaysNothingAndKeepsTheLevel)
{
    const int index = build(SN::HOUSE, true);
    game().setAscensionLevel(1);
    // Read after the house is up, so only the upgrade could change it. The upgrade asks for level
    // 3 from level 1 at ascension level 1 and must fail without touching stock or level.
    const int before = stockTotal();
    EXPECT_FALSE(slotView(index).upgrade(SN::HOUSE, 3));
    EXPECT_EQ(slot(index).structure->getLevel(), 1);
    EXPECT_EQ(stockTotal(), before);
}

TEST_F(SlotViewTest, AnAnimatedRemovalPoolsItsBlocksAtOnceItsViewFiveSecondsLaterAndCreditsOnce)
{
    // The refund asserted below to be non-empty is worked out with this research acquired, so it
    // has to come before the price is asked.
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::RECYCLING);
    const int index = build(SN::BASIC_FARM, false);
    SlotView& view = slotView(index);
    // The objects are remembered here because the view empties its own list on removal. A pooled
    // object is kept for reuse, so these pointers can still be asked about afterwards.
    std::vector<engine::GameObject*> blocs;
    for (int i = 0; i < 3; ++i) {
        ResourceBloc* bloc =
            PlanetView::Instance->generateOneResourceBloc(10, view, {Constants::RESOURCE_TYPES::WOOD, 1});
        ASSERT_NE(bloc, nullptr);
        blocs.push_back(&bloc->gameObject());
        view.AddResourceBloc(*bloc);
    }
    const auto refund =
        game().getPriceForDestructStructure(GoogleSheetDatabase::Instance->getStructure(SN::BASIC_FARM, 1));
    ASSERT_FALSE(refund.empty());
    const int before = stock().getResourceQuantity(refund.front().PrimaryType());
    // Taken before the removal, since the slot view gives up its structure view at once while the
    // object itself stays on for the animation.
    engine::GameObject& removed = view.structureView()->gameObject();

    // The removal goes through the model's slot and not the view, so the checks below also show
    // that the view follows its slot.
    slot(index).removeStructure(true);

    for (engine::GameObject* bloc : blocs) {
        EXPECT_TRUE(engine::ObjectPool::isPooled(*bloc));
    }
    EXPECT_TRUE(view.listOfResourceBlocs.empty());
    EXPECT_EQ(view.structureView(), nullptr);
    EXPECT_EQ(stock().getResourceQuantity(refund.front().PrimaryType()), before + refund.front().Quantity());
    // 4.9 s and then 0.2 s more put the checks at 4.9 s and 5.1 s, one on each side of the
    // five-second delay.
    seconds(4.9f);
    EXPECT_FALSE(engine::ObjectPool::isPooled(removed));
    seconds(0.2f);
    EXPECT_TRUE(engine::ObjectPool::isPooled(removed));
    // Asked again after the delayed step, which must not pay the refund a second time.
    EXPECT_EQ(stock().getResourceQuantity(refund.front().PrimaryType()), before + refund.front().Quantity());
}

TEST_F(SlotViewTest, PointsShowInWhiteOrRedAndNoneForZero)
{
    struct Case {
        int points;
        const char* text;
    };
    const std::string white = TextUtilsPG::ColorToHex(engine::Color::white());
    const std::string red = TextUtilsPG::ColorToHex(engine::Color{1, 0, 0, 1});
    // The expected texts below spell these codes out, so a change in the hex format stops the test
    // here instead of showing up as a wrong score text.
    ASSERT_EQ(white, "FFFFFF");
    ASSERT_EQ(red, "FF0000");
    SlotView& view = slotView(0);
    for (const Case c : {Case{40, "<color=#FFFFFF>+40 pts</color>"}, Case{-7, "<color=#FF0000>-7 pts</color>"}}) {
        SCOPED_TRACE(c.points);
        view.displayPoint(c.points);
        EXPECT_TRUE(view.scoreText->gameObject().activeSelf());
        EXPECT_EQ(view.scoreText->text(), c.text);
    }
    seconds(3.1f);
    EXPECT_FALSE(view.scoreText->gameObject().activeSelf()) << "it hides itself";
    // Zero is tried only once the text has hidden itself; while an earlier score was still
    // showing, the check could not tell whether zero had brought it up.
    view.displayPoint(0);
    EXPECT_FALSE(view.scoreText->gameObject().activeSelf());
}

TEST_F(SlotViewTest, ADepositHalfLeftShowsHalfAndWarnsOnlyOnTheChangingCallWhenWorkedFasterThanItRegrows)
{
    const int index = depositSlot(SN::NAT_FOREST);
    ASSERT_GE(index, 0);
    auto& forest = dynamic_cast<NaturalStructure&>(*slot(index).structure);
    // The worked numbers rest on this maximum: 30 left of 60 fills the gauge to 0.5, and 60 of 60
    // hides it.
    ASSERT_EQ(forest.getExternalResourceMax(), 60);
    slot(index).isVisibleByPlayer = true;
    SlotView& view = slotView(index);
    struct Case {
        const char* name;
        int workers;
        bool red;
    };
    for (const Case c : {Case{"idle", 0, false}, Case{"worked hard", 3, true}}) {
        SCOPED_TRACE(c.name);
        forest.setNbAffectedWorker(c.workers);
        // The production time is worked out again after the number of workers changes, so that the
        // gauge compares the new pace of work with the regrowth.
        forest.UpdateProductionTime();
        // The gauge has to differ from the new value for the call to count as a change. The second
        // case would otherwise begin at the 0.5 left by the first, and its red warning would not
        // come.
        view.feedbackGauge->setFillAmount(1);
        forest.listOfExternalResources.front().setQuantity(30);
        view.updateNaturalStructureResourcesView();
        EXPECT_FLOAT_EQ(view.feedbackGauge->fillAmount(), 0.5f);
        EXPECT_TRUE(view.feedbackGauge->transform().parent()->gameObject().activeSelf());
        EXPECT_EQ(view.feedbackGauge->color(), c.red ? view.feedBackColorRed : view.feedBackColorNormal);
        // Nothing has moved since the last call, 0.5 to 0.5, so even the hard-worked deposit goes
        // back to the normal colour.
        view.updateNaturalStructureResourcesView();
        EXPECT_EQ(view.feedbackGauge->color(), view.feedBackColorNormal) << "the warning lasts one call";
    }
    forest.listOfExternalResources.front().setQuantity(60);
    view.updateNaturalStructureResourcesView();
    EXPECT_FALSE(view.feedbackGauge->transform().parent()->gameObject().activeSelf()) << "a full deposit";
}

TEST_F(SlotViewTest, ASiteOfEightHitsWithThreeLeftIsFiveEighthsFullAndEachHitPoolsOneBlock)
{
    int& perLevel = ScriptableObjectManager::Instance->constantsSo->CONSTRUCTION_TIME_PER_LEVEL;
    // Puts the shared constant back when the test ends, also when a failed ASSERT returns early;
    // otherwise the later tests would build at the altered pace.
    struct Restore {
        int& value;
        int was;
        ~Restore() { value = was; }
    } restore{perLevel, perLevel};
    const int index = build(SN::BASIC_FARM, false);
    SlotView& view = slotView(index);
    Structure& site = *slot(index).structure;
    // Eight hits after the game's construction bonus.
    for (perLevel = 8; perLevel < 40 && site.getTimeForConstruction() != 8; ++perLevel) {
    }
    ASSERT_EQ(site.getTimeForConstruction(), 8);
    std::vector<engine::GameObject*> blocs;
    for (int i = 0; i < 3; ++i) {
        ResourceBloc* bloc =
            PlanetView::Instance->generateOneResourceBloc(10, view, {Constants::RESOURCE_TYPES::WOOD, 1});
        ASSERT_NE(bloc, nullptr);
        blocs.push_back(&bloc->gameObject());
        view.AddResourceBloc(*bloc);
    }
    site.setNbHitBeforeBuildDone(8);
    view.updateBuildStructureView();
    EXPECT_FALSE(view.feedbackGauge->transform().parent()->gameObject().activeSelf()) << "no hit yet";
    // Three hits left of eight means five done: (8 - 3) / 8 = 0.625. The count drops by five in
    // one go, yet after this second update only the first two of the three blocks are gone.
    site.setNbHitBeforeBuildDone(3);
    view.updateBuildStructureView();
    EXPECT_FLOAT_EQ(view.feedbackGauge->fillAmount(), 0.625f);
    EXPECT_EQ(view.feedbackGauge->color(), view.feedBackColorBuild);
    EXPECT_TRUE(engine::ObjectPool::isPooled(*blocs[0]));
    EXPECT_TRUE(engine::ObjectPool::isPooled(*blocs[1]));
    EXPECT_FALSE(engine::ObjectPool::isPooled(*blocs[2])) << "one block a hit";
    // Completion sends back the block that was left and hides the gauge, whatever number of hits
    // is still recorded.
    site.setIsConstruct(true);
    view.updateBuildStructureView();
    EXPECT_TRUE(view.listOfResourceBlocs.empty());
    EXPECT_FALSE(view.feedbackGauge->transform().parent()->gameObject().activeSelf());
}

TEST_F(SlotViewTest, TheThirdCivStandsByTheAnchorOffsetAndScaledByItsRank)
{
    const int index = depositSlot(SN::NAT_FOREST);
    ASSERT_GE(index, 0);
    SlotView& view = slotView(index);
    // The deposit may already have civs at work, so only the missing ones are added. The ASSERT
    // below catches a slot that had more than three.
    while (slot(index).listOfAffectedCiv.size() < 3) {
        seat(index);
    }
    ASSERT_EQ(slot(index).listOfAffectedCiv.size(), 3u);
    // The anchor is brought from world space into the slot view's own space, because the civ is
    // parented to the slot view and its local position is measured there.
    const engine::Vec3 anchor = view.transform().inverseTransformPoint(view.structureView()->civPosition->position());
    engine::Transform& third = civView(*slot(index).listOfAffectedCiv[2]).transform();
    seconds(0.5f);  // the bounce of its arrival
    EXPECT_EQ(third.parent(), &view.transform());
    // The civ at index 2 stands 0.02 left of the anchor and 0.5 above it, at scale 0.55: an anchor
    // at (0, 1) would put it at (-0.02, 1.5).
    EXPECT_NEAR(third.localPosition().x, anchor.x - 0.02f, 1e-4f);
    EXPECT_NEAR(third.localPosition().y, anchor.y + 0.5f, 1e-4f);
    EXPECT_NEAR(third.localScale().x, 0.55f, 1e-4f);
}

TEST_F(SlotViewTest, ALevelOneShipSeatsOneOrTwoCivsFromSeatOneAndThreeInEverySeat)
{
    const int index = build(SN::SHIP, true);
    SlotView& view = slotView(index);
    auto& ship = dynamic_cast<SpaceShipView&>(*view.structureView());
    ASSERT_EQ(ship.civSprite.size(), 3u);
    ASSERT_EQ(slot(index).structure->getLevel(), 1);
    const struct {
        std::size_t crew;
        std::vector<std::size_t> seats;
    } cases[] = {{1, {1}}, {2, {1, 2}}, {3, {0, 1, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crew);
        seat(index);
        ASSERT_EQ(slot(index).listOfAffectedCiv.size(), c.crew);
        for (std::size_t i = 0; i < c.crew; ++i) {
            // Compared in world space, so the check holds whatever object the civ is parented to.
            const engine::Vec3 at = civView(*slot(index).listOfAffectedCiv[i]).transform().position();
            const engine::Vec3 seatAt = ship.civSprite[c.seats[i]]->transform().position();
            EXPECT_NEAR(at.x, seatAt.x, 1e-4f) << "civ " << i;
            EXPECT_NEAR(at.y, seatAt.y, 1e-4f) << "civ " << i;
        }
    }
    // The crew covers the hull: a tap on one of them is a tap on the ship's slot.
    control().setControlState(STATE::NORMAL);
    SlotMenu::Instance->tapsTaken = 0;
    CivView& onBoard = civView(*slot(index).listOfAffectedCiv[0]);
    onBoard.onPointerDown();
    frame();
    onBoard.onPointerUpAsButton();
    EXPECT_EQ(SlotMenu::Instance->tapsTaken, 1);
}

TEST_F(SlotViewTest, OneCivOfThreePlacesLeavesTwoMarkers)
{
    const int index = depositSlot(SN::NAT_FOREST);
    ASSERT_GE(index, 0);
    ASSERT_EQ(slot(index).structure->getNbWorkerMax(), 3);
    // Any civs already working here are taken off first, so that the one seated below is the only
    // one. The front is removed each time because the list shrinks under the loop.
    while (!slot(index).listOfAffectedCiv.empty()) {
        slot(index).removeACiv(*slot(index).listOfAffectedCiv.front());
    }
    SlotView& view = slotView(index);
    seat(index);
    ASSERT_EQ(view.civColorsInfo.size(), 3u);
    // Three places less one civ leaves two markers, and they fill the list from the front: indices
    // 0 and 1 show, index 2 stays hidden.
    EXPECT_TRUE(view.civColorsInfo[0]->gameObject().activeSelf());
    EXPECT_TRUE(view.civColorsInfo[1]->gameObject().activeSelf());
    EXPECT_FALSE(view.civColorsInfo[2]->gameObject().activeSelf());
    slot(index).removeStructure();
    for (const engine::SpriteRenderer* marker : view.civColorsInfo) {
        EXPECT_FALSE(marker->gameObject().activeSelf()) << "no structure, no markers";
    }
}

TEST_F(SlotViewTest, TapsOpenTheMenuByStateAndSlot)
{
    const int built = build(SN::HOUSE, true);
    // Must come after the build. Both calls take the first empty slot, so in the other order the
    // house would go up on the dark slot and make it visible.
    const int dark = emptySlot(false);
    struct Case {
        const char* name;
        STATE state;
        int slot;
        bool opens;
    };
    const Case cases[] = {
        {"normal, built", STATE::NORMAL, built, true},          {"normal, dark", STATE::NORMAL, dark, false},
        {"build menu, built", STATE::BUILD_MENU, built, false}, {"landing, dark", STATE::MUST_LAND_A_SHIP, dark, true},
        {"popup", STATE::DURING_POPUP, built, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control().setControlState(c.state);
        SlotMenu::Instance->tapsTaken = 0;
        slotView(c.slot).touchBegan();
        // A tap is a press, one frame and then the release on the same slot.
        frame();
        slotView(c.slot).tapped();
        // The counter is reset for each case, so a tap that should open the menu must be taken
        // exactly once.
        EXPECT_EQ(SlotMenu::Instance->tapsTaken == 1, c.opens);
    }
}

TEST_F(SlotViewTest, AReleaseHalfASecondAfterThePressIsNoTap)
{
    const int built = build(SN::HOUSE, true);
    control().setControlState(STATE::NORMAL);
    SlotMenu::Instance->tapsTaken = 0;
    slotView(built).touchBegan();
    // The same press and release open the menu when one frame lies between them; here only the
    // longer hold makes the difference.
    seconds(0.5f);
    slotView(built).tapped();
    EXPECT_EQ(SlotMenu::Instance->tapsTaken, 0);
}

TEST_F(SlotViewTest, ATapOnADarkSlotLandsTheWaitingShipThereAndGivesBackTheControls)
{
    const int dark = emptySlot(false);
    auto ship = std::make_unique<StarshipStructure>(GoogleSheetDatabase::Instance->getStructure(SN::SHIP, 1), nullptr);
    ship->setDestinationPlanet(&planet());
    // Kept before ownership moves to the game manager, so the test can later check that the slot
    // holds this very ship and not a new one.
    StarshipStructure& flying = *ship;
    GameManager::Instance->holdShipInFlight(std::move(ship));
    control().MustLandAShip();
    slotView(dark).touchBegan();
    frame();
    slotView(dark).tapped();
    // During the descent the slot is still empty and the controls are held; the structure arrives
    // only at the end of it.
    EXPECT_EQ(control().ControlState(), STATE::DURING_TRANSITION) << "the ship descends first";
    EXPECT_FALSE(slot(dark).hasStructure());
    seconds(SpaceShipView::DESCENT_SECONDS + 0.1f);
    EXPECT_EQ(slot(dark).structure.get(), &flying);
    EXPECT_NE(dynamic_cast<SpaceShipView*>(slotView(dark).structureView()), nullptr);
    EXPECT_TRUE(slot(dark).isVisibleByPlayer) << "the fog lifts around the ship";
    // The ship has a single owner: once the slot holds it, the manager must have let go.
    EXPECT_EQ(GameManager::Instance->starshipStructure, nullptr);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL) << "not left in transition";
}

TEST_F(SlotViewTest, AShipWaitingForItsSlotLandsOnATapAndTheLandingMessageGoesWithArrivalMusic)
{
    // Created before anything can play, so that the music started by the tap is recorded.
    const fakes::SoundLog sounds;
    const int dark = emptySlot(false);
    auto ship = std::make_unique<StarshipStructure>(GoogleSheetDatabase::Instance->getStructure(SN::SHIP, 1), nullptr);
    ship->setDestinationPlanet(&planet());
    GameManager::Instance->holdShipInFlight(std::move(ship));
    control().MustLandAShip();
    // Arriving from the map: the planet asks where to land.
    GameManager::Instance->zoomOnAPlanet(true, planet());
    CircleMessage& message = *CircleMessage::instance;
    ASSERT_TRUE(message.gameObject().activeSelf());
    EXPECT_EQ(message.title->text(), LocalisationDatabase::Instance().getString("land_ship"));
    seconds(2);
    ASSERT_TRUE(message.gameObject().activeSelf()) << "it waits for the tap";

    slotView(dark).touchBegan();
    frame();
    slotView(dark).tapped();
    // Checked straight after the tap: the music goes with the start of the descent, while the
    // message is only required to be gone at its end.
    EXPECT_TRUE(sounds.arrivalPlayed());
    seconds(SpaceShipView::DESCENT_SECONDS + 0.1f);
    EXPECT_EQ(GameManager::Instance->starshipStructure, nullptr);
    EXPECT_FALSE(message.gameObject().activeSelf()) << "the landing took the message away";
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
}

TEST_F(SlotViewTest, LandingWithoutAShipLogsAndChangesNothing)
{
    const int index = emptySlot();
    engine::LogCapture logs;
    // A null ship must be survived: it is logged, and the slot keeps neither a structure nor a
    // view.
    slotView(index).landSpaceShip(nullptr);
    EXPECT_TRUE(logs.contains("ATTENTION c'est nul"));
    EXPECT_FALSE(slot(index).hasStructure());
    EXPECT_EQ(slotView(index).structureView(), nullptr);
}

TEST_F(SlotViewTest, AnUndiscoveredSlotIsDarkAndADiscoveredOneWhite)
{
    const int index = emptySlot(false);
    // emptySlot has already told this view that it is dark, so the first check needs no call of
    // its own.
    SlotView& view = slotView(index);
    EXPECT_EQ(view.slotSprite->color(), SlotView::slotNotVisibleColor);
    view.setVisibleByPlayer(true);
    EXPECT_EQ(view.slotSprite->color(), engine::Color::white());
}

TEST_F(SlotViewTest, TheBubbleIsAnIconElsewhereDetailedOnTheFocusedSlotAndGoesWithTheStructure)
{
    const int index = build(Constants::STRUCTURE_NAMES::BASIC_MINE, true);
    SlotView& view = slotView(index);
    ASSERT_NE(view.bubbleText, nullptr);
    // Reads the state afresh at each call, as the same bubble switches between icon and detail
    // several times below.
    const auto textShown = [&view] { return view.bubbleText->contentText->gameObject().activeSelf(); };

    view.displayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    EXPECT_TRUE(view.bubbleText->gameObject().activeSelf());
    EXPECT_FALSE(textShown()) << "an unfocused slot shows the icon alone";
    frames(25);

    // The focus turns it detailed without starting its time again, and back to the icon.
    control().setSelectedSlotView(&view);
    control().setControlState(STATE::SLOT_FOCUS);
    view.select();
    EXPECT_TRUE(textShown());
    EXPECT_EQ(view.bubbleText->state, Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY);
    view.unselect();
    EXPECT_FALSE(textShown());
    // With the 25 frames before the focus this makes 185 since the bubble appeared. Had select()
    // or unselect() restarted its time, only 160 would have counted.
    frames(160);
    EXPECT_FALSE(view.bubbleText->gameObject().activeSelf()) << "3.5 s after it popped in, it is gone";

    view.displayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    EXPECT_TRUE(textShown()) << "on the focused slot it comes detailed";
    view.removeStructure(false);
    EXPECT_FALSE(view.bubbleText->gameObject().activeSelf()) << "the bubble goes with the structure";

    // Shown again first, so that init() has a visible bubble to clear.
    view.displayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
    view.init(slot(index));
    EXPECT_FALSE(view.bubbleText->gameObject().activeSelf()) << "a slot bound again starts without a bubble";
}

// The outline of a picture's first path, in its pixels (y down), and the picture's size.
struct Outline {
    engine::Vec2 size;
    std::vector<engine::Vec2> points;
};

// Reads the picture as plain text, without an XML parser: the first width, height and d attributes
// found in the file are the ones used. The path is expected to hold absolute coordinates separated
// by spaces.
Outline outlineOf(const std::string& pAsset)
{
    std::ifstream in(engine::Assets::path(pAsset));
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const auto number = [&svg](const std::string& pKey) {
        const std::size_t at = svg.find(pKey + "=\"");
        // The 2 steps over the equals sign and the opening quote. stof stops at the first
        // character that is no part of a number, so a value with a unit such as 80px still gives
        // 80; a missing attribute gives 0.
        return at == std::string::npos ? 0.f : std::stof(svg.substr(at + pKey.size() + 2));
    };
    Outline outline{{number("width"), number("height")}, {}};
    const std::size_t from = svg.find("d=\"") + 3;
    std::istringstream path(svg.substr(from, svg.find('"', from) - from));
    std::string word;
    std::vector<float> values;
    while (path >> word) {
        // Words that end in a digit are numbers, with a leading command letter cut off, and lone
        // letters are skipped: "M10 20 L30 40 Z" gives 10, 20, 30, 40 and so the points (10, 20)
        // and (30, 40).
        if (std::isdigit(static_cast<unsigned char>(word.back()))) {
            values.push_back(std::stof(word.substr(std::isalpha(static_cast<unsigned char>(word[0])) ? 1 : 0)));
        }
    }
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        outline.points.push_back({values[i], values[i + 1]});
    }
    return outline;
}

TEST_F(SlotViewTest, ATapAnywhereOnATileAsDrawnHitsItsSlot)
{
    // Every vertex of the tile's outline and the middle of each edge, a little inside the outline: the touch area
    // must reach the tile's outer parts, the corners shared with the neighbours included.
    int checked = 0;
    for (int index = 0; index < static_cast<int>(view().ArrayOfSlots().size()); ++index) {
        SlotView& tile = slotView(index);
        // A slot shows one of two ground pictures; the outline must come from the one on screen,
        // as their shapes may differ.
        engine::SpriteRenderer& ground =
            tile.slotSprite->gameObject().activeSelf() ? *tile.slotSprite : *tile.noMoreResources;
        const Outline outline = outlineOf(ground.sprite().assetPath());
        // Also keeps the average below from dividing by zero.
        ASSERT_GE(outline.points.size(), 3u) << ground.sprite().assetPath();
        engine::Vec2 centre{};
        for (const engine::Vec2 point : outline.points) {
            centre = centre + point * (1.f / static_cast<float>(outline.points.size()));
        }
        std::vector<engine::Vec2> samples;
        for (std::size_t i = 0; i < outline.points.size(); ++i) {
            const engine::Vec2 a = outline.points[i];
            // The remainder joins the last vertex to the first, so the closing edge is sampled
            // too. A four-cornered tile gives eight samples.
            const engine::Vec2 b = outline.points[(i + 1) % outline.points.size()];
            samples.push_back(a);
            samples.push_back((a + b) * 0.5f);
        }
        const float perUnit = ground.sprite().pixelsPerUnit;
        for (const engine::Vec2 sample : samples) {
            // Two pixels of art inside the outline, towards its middle.
            const engine::Vec2 towards = centre - sample;
            const engine::Vec2 inside = sample + towards * (2.f / towards.length());
            // From picture pixels, with the origin at the top left and y down, to the sprite's own
            // units around its centre with y up. For an 80 x 60 picture at 100 pixels a unit, (10,
            // 10) becomes (-0.3, 0.2).
            const engine::Vec3 local{(inside.x - outline.size.x / 2) / perUnit,
                                     (outline.size.y / 2 - inside.y) / perUnit, 0};
            const engine::Vec3 world = ground.transform().transformPoint(local);
            // What a touch there goes to: the slot's own collider, or a civ working it, which forwards the touch.
            engine::GameObject* hit = engine::Physics::objectAt({world.x, world.y});
            const SlotView* owner = nullptr;
            if (const auto* collider = hit ? hit->getComponent<SlotViewCollider>() : nullptr) {
                owner = collider->owner;
            } else if (const auto* civ = hit ? hit->getComponent<CivView>() : nullptr; civ && civ->civ()) {
                const Slot* worked = civ->civ()->ParentSlot();
                // A hit on nothing, or on a civ without a slot, leaves the owner null, which fails
                // the comparison below like a hit on the neighbour's tile.
                owner = worked ? view().slotViewAt(worked->indexInPlanet) : nullptr;
            }
            EXPECT_EQ(owner, &tile) << "slot " << index << " at art pixel " << inside.x << ", " << inside.y << " hits "
                                    << (hit ? hit->name() : std::string("nothing"));
            ++checked;
        }
    }
    // Without this, a planet with no slot views would pass with nothing tested.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace planettest
