// The structure panel's ship page on the game scene's first planet: the fuel's price and the gauge's maximum from
// the distance, the level and the crew; filling while the button is held and draining when it is let go; the last
// step and a smaller crew paying back what passes the maximum; and a launch only with a full gauge for a place the
// ship may still reach.

#include "screens/StarshipInfoUI.h"
#include "data/LocalisationDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextDataSO.h"
#include "game/GameManager.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "hud/ResourceGauge.h"
#include "hud/ScreenUI.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/SlotViewFixture.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/InfoUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

// Fixture for the ship page, working on the live singletons rather than on a page of its own.
// ship() brings the page to a known crew, level and distance, setStock() fixes what the stock can
// pay, and the tests then call the page's own methods and run frames between them, because
// filling, draining and reacting to a changed crew happen as frames pass.
class StarshipInfoUITest : public SlotViewFixture {
protected:
    static StarshipInfoUI& page() { return *ScreenUI::Instance->infoUI->starshipInfoUI; }
    static std::string text(const char* pKey) { return LocalisationDatabase::Instance().getString(pKey); }
    // Reads the widget's own flag and ignores its parents, so a button can count as shown while
    // the panel around it is closed. A null widget counts as hidden.
    static bool shown(const engine::Component* pWidget) { return pWidget && pWidget->gameObject().activeSelf(); }
    static int held(RES pType) { return stock().getResourceQuantity(pType); }
    static void setStock(RES pType, int pQuantity)
    {
        // The stock is changed by a difference: with 200 held, asking for 45 adds -155.
        stock().addResource(Resource(pType, pQuantity - held(pType)), false);
    }

    // A planet of the system other than the one on screen, of no faction and not colonised.
    static Planet& otherPlanet()
    {
        // Takes the first free planet in list order, so repeated calls return the same one until
        // it dies, is colonised or gets a faction. Tests rely on this to restore a destination
        // they dropped without placing it again.
        for (const auto& candidate : game().CurrentSolarSystem()->planets) {
            if (candidate.get() != &planet() && !candidate->faction && !game().isColonized(*candidate) &&
                !candidate->isDead()) {
                return *candidate;
            }
        }
        // A non-fatal failure, so the function can still return a valid reference while the test
        // is marked as failed.
        ADD_FAILURE() << "no free planet";
        return planet();
    }
    // The planet on screen and pPlanet on one ray from the sun, pDistance astronomical units apart, on the map too.
    static void apart(Planet& pPlanet, float pDistance)
    {
        // With the same angle of 0 for both planets, their distance is just the difference of
        // their sun distances: for 2.5 they stand at 1 and 3.5.
        const auto onRay = [](Planet& pAt, float pSunDistance) {
            pAt.sunDistance = pSunDistance;
            pAt.positionInSolarSystem = 0;
            if (const SolarSystemView* map = SolarSystemView::Instance) {
                if (MiniPlanet* mini = map->getMiniPlanet(pAt)) {
                    // The map's miniature has a transform of its own, which is moved only after
                    // both fields are set because the position is worked out from them.
                    mini->transform().setPosition(pAt.getPositionInSolarSystem());
                }
            }
        };
        onRay(planet(), 1);
        onRay(pPlanet, 1 + pDistance);
    }

    // A built ship of that level with pCrew civs aboard its slot, its panel open as a tap opens it, bound for a
    // planet pDistance away.
    StarshipStructure& ship(int pLevel, int pCrew, float pDistance)
    {
        const int index = build(SN::SHIP, true, pLevel);
        // Kept so that a test can reach the slot again later, to remove civs or to find the ship
        // in a save.
        mShipSlot = index;
        for (int i = 0; i < pCrew; ++i) {
            seat(index);
        }
        menu().selectSlot(slotView(index));
        seconds(1.5f);
        // A cast to a reference throws if the slot holds anything but a ship, so no test goes on
        // with a wrong structure.
        auto& made = dynamic_cast<StarshipStructure&>(*slot(index).structure);
        EXPECT_EQ(ScreenUI::Instance->infoUI->getStructure(), &made);
        EXPECT_TRUE(page().gameObject().activeInHierarchy());
        Planet& destination = otherPlanet();
        // The distance is set before the page is told to update, since the price and the maximum
        // come from it. The destination is given to the ship directly, so the page needs this
        // explicit update.
        apart(destination, pDistance);
        made.setDestinationPlanet(&destination);
        page().UpdateDestinationInfo();
        return made;
    }
    static SlotMenu& menu() { return *SlotMenu::Instance; }

    // Frames with the fill button held, then let go.
    static void hold(int pFrames)
    {
        page().fillGargo();
        frames(pFrames);
        // No frame runs after the release, so the gauge is still as the last held frame left it; a
        // partial load would start to drain only on the next frame.
        page().releaseGauge();
    }

    int mShipSlot = -1;
};

TEST_F(StarshipInfoUITest, TheFuelAndTheGaugesMaximumComeFromTheDistanceTheLevelAndTheCrew)
{
    struct Case {
        int level;
        float distance;
        int crew;
        RES fuel;
        int perCiv;
        const char* written;
    };
    const Case cases[] = {
        {1, 2.5f, 3, RES::OIL, 30, "2.50"},
        {2, 20, 1, RES::URANIUM, 2, "20.00"},
        {3, 0.5f, 1, RES::URANIUM, 1, "0.50"},
    };
    game().setAscensionLevel(8);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StarshipStructure& made = ship(c.level, c.crew, c.distance);
        EXPECT_EQ(page().fuelType, c.fuel);
        EXPECT_EQ(page().travelCostResource.PrimaryType(), c.fuel);
        // The price is for one civ and the maximum multiplies it by the crew: 30 oil for three
        // civs makes 90.
        EXPECT_EQ(page().travelCostResource.Quantity(), c.perCiv);
        EXPECT_EQ(page().fuelMaximum(), c.perCiv * c.crew);
        EXPECT_EQ(page().fuelGauge->gauge->maxValue(), static_cast<float>(c.perCiv * c.crew));
        // The loaded amount comes first and the maximum follows in smaller type, as in
        // "0<size=25>/90</size>" for the first case.
        EXPECT_EQ(page().cargoQuantityText->text(), "0<size=25>/" + std::to_string(c.perCiv * c.crew) + "</size>");
        const std::string destination = page().destinationTxt->text();
        EXPECT_NE(destination.find("<b>" + made.DestinationPlanet()->name + "</b>"), std::string::npos) << destination;
        EXPECT_NE(destination.find(std::string(c.written) + text("astronomical_unit") + " - " + text("unknown")),
                  std::string::npos)
            << destination;
        // With a destination, a crew and an empty gauge, filling is the one step offered of the
        // three.
        EXPECT_TRUE(shown(page().fillCargoButton));
        EXPECT_FALSE(shown(page().selectDestinationButton));
        EXPECT_FALSE(shown(page().launchButton));
        // Page and menu are both closed and given a second, so that the next case opens its panel
        // from a closed state.
        ScreenUI::Instance->CloseInfoUI();
        menu().hideMenu();
        seconds(1);
    }
}

TEST_F(StarshipInfoUITest, HoldingFillsInStepsAndLettingGoDrainsItAllBackToTheStock)
{
    // A null countdown marks the case that fills the gauge, where the launch button is expected in
    // place of the text. The countdown falls as the gauge fills: 7 of 90 shows 5, and 45 of 90
    // shows 3.
    struct Case {
        int stock;
        int filled;
        int stockLeft;
        const char* countdown;
    };
    // 30 oil a civ for three civs: a maximum of 90, filled 2 a frame.
    const Case cases[] = {
        {45, 45, 0, "3"},
        {7, 7, 0, "5"},
        {200, 90, 110, nullptr},
    };
    ship(1, 3, 2.5f);
    ASSERT_EQ(page().fuelMaximum(), 90);
    for (const Case& c : cases) {
        SCOPED_TRACE("a stock of " + std::to_string(c.stock));
        setStock(RES::OIL, c.stock);
        page().fillGargo();
        frame();
        // One frame is checked alone to pin the step at 2 and to show that the stock pays as the
        // gauge fills, not at the end.
        EXPECT_EQ(page().fuelLoaded(), 2);
        EXPECT_EQ(held(RES::OIL), c.stock - 2);
        // Sixty more frames could load 120, well past the maximum, so the result depends on the
        // limits and not on the time. An odd stock of 45 ends with a step of 1 after 22 steps of
        // 2.
        frames(60);
        EXPECT_EQ(page().fuelLoaded(), c.filled) << "it stops where the stock or the room runs out";
        EXPECT_EQ(held(RES::OIL), c.stockLeft);
        // Once full the countdown gives way to the launch button.
        EXPECT_EQ(page().launchText->text(),
                  c.countdown ? text("launch_in") + "<size=70>" + c.countdown + "</size>" : std::string());
        const bool full = c.filled == 90;
        EXPECT_EQ(shown(page().launchButton), full);
        EXPECT_EQ(shown(page().fillCargoButton), !full);
        page().releaseGauge();
        frame();
        if (full) {
            EXPECT_EQ(page().fuelLoaded(), 90) << "a full gauge stays full";
            // The whole 90 returns within this call, with no frame run: 110 left in the stock
            // becomes 200 again.
            page().DeleteDestination();
            EXPECT_EQ(held(RES::OIL), c.stock) << "dropping the destination gives the fuel back";
            // The full case is the last one, and the code after the loop needs a destination, so
            // the same planet is set again at its old distance.
            page().starshipStructure->setDestinationPlanet(&otherPlanet());
            page().UpdateDestinationInfo();
            continue;
        }
        EXPECT_EQ(page().launchText->text(), text("launch_cancel"));
        // The 45 loaded in the first case must be gone after 41 frames in all, so the drain has to
        // give back more than one unit a frame.
        frames(40);
        EXPECT_EQ(page().fuelLoaded(), 0);
        EXPECT_EQ(held(RES::OIL), c.stock) << "the drain gives back all it took";
    }

    // Filled while held: the button goes with the full gauge, and with it the hold.
    setStock(RES::OIL, 200);
    page().fillGargo();
    // The button is deliberately not released here: reaching the maximum must end the hold by
    // itself.
    frames(60);
    ASSERT_TRUE(page().gaugeIsFull());
    EXPECT_FALSE(shown(page().fillCargoButton));
    // Moving the destination away raises the maximum from 90 to 165, which is 55 for each of three
    // civs, so the gauge that was full now has room again.
    apart(*page().starshipStructure->DestinationPlanet(), 5);
    page().UpdateDestinationInfo();
    ASSERT_EQ(page().fuelMaximum(), 165);
    frame();
    // If the old hold were still on, this frame would have loaded more. Less than 90 shows that
    // the gauge is draining instead.
    EXPECT_LT(page().fuelLoaded(), 90) << "a longer trip is not filled without a hold";
}

TEST_F(StarshipInfoUITest, NoStepPaysForMoreThanTheRoomLeftAndASmallerCrewPaysTheExcessBack)
{
    // 27 oil a civ for three civs: the last step of 2 has room for 1.
    StarshipStructure& made = ship(1, 3, 2.2f);
    ASSERT_EQ(page().fuelMaximum(), 81);
    setStock(RES::OIL, 100);
    // Forty steps of 2 load 80 and the last one may take only 1. A step that ignored the room
    // would load 82 and leave 18 in the stock instead of 19.
    hold(60);
    EXPECT_EQ(page().fuelLoaded(), 81);
    EXPECT_EQ(held(RES::OIL), 19);
    EXPECT_TRUE(page().gaugeIsFull());

    Civ& leaving = *slot(mShipSlot).listOfAffectedCiv.back();
    slot(mShipSlot).removeACiv(leaving);
    // The page is not told about the departure; it has to notice the smaller crew during the next
    // frame.
    frame();
    EXPECT_EQ(made.NbAffectedWorker(), 2);
    EXPECT_EQ(page().fuelMaximum(), 54);
    // Two civs need 54, so 27 of the 81 loaded are returned and the stock goes from 19 to 46. The
    // gauge is then exactly full, which is why the launch stays on offer.
    EXPECT_EQ(page().fuelLoaded(), 54);
    EXPECT_EQ(held(RES::OIL), 46) << "the 27 above the new maximum go back";
    EXPECT_TRUE(shown(page().launchButton));

    // The list is read afresh on each turn, because removing a civ changes it and would make an
    // iterator kept across the call unsafe to use.
    while (!slot(mShipSlot).listOfAffectedCiv.empty()) {
        slot(mShipSlot).removeACiv(*slot(mShipSlot).listOfAffectedCiv.back());
    }
    frame();
    // The remaining 54 join the 46 already in the stock.
    EXPECT_EQ(held(RES::OIL), 100) << "nobody to fly it: nothing stays loaded";
    EXPECT_EQ(page().launchText->text(), text("pilot_needed"));
    EXPECT_FALSE(shown(page().fillCargoButton));
    // Without a crew the maximum and the load are both nothing, and such a gauge must not pass for
    // a full one.
    EXPECT_FALSE(shown(page().launchButton));
}

TEST_F(StarshipInfoUITest, ALaunchNeedsAFullGaugeAndADestinationStillAliveAndOfNoFaction)
{
    enum class Change { NONE, DIES, TAKEN };
    // A null message goes with the cases where the destination stays as it was, for which no text
    // is checked.
    struct Case {
        const char* name;
        bool full;
        Change change;
        bool launches;
        const char* message;
    };
    const Case cases[] = {
        {"half full", false, Change::NONE, false, nullptr},
        {"full, then the destination dies", true, Change::DIES, false, "planet_is_dead"},
        {"full, then a faction takes it", true, Change::TAKEN, false, "planet_has_been_colonised"},
        // Last: the ship lifts off.
        {"full", true, Change::NONE, true, nullptr},
    };
    SolarSystem& system = *game().CurrentSolarSystem();
    // The case where the planet is taken uses the system's first faction, so an empty list has to
    // stop the test here.
    ASSERT_FALSE(system.factions.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarshipStructure& made = ship(1, 3, 2.5f);
        Planet& destination = *made.DestinationPlanet();
        setStock(RES::OIL, 500);
        page().fillGargo();
        // Ten frames load 20 of the 90, while sixty are more than the 45 needed to fill it.
        frames(c.full ? 60 : 10);
        const int loaded = page().fuelLoaded();
        ASSERT_EQ(loaded == 90, c.full);
        if (c.change == Change::DIES) {
            destination.setLife(0);
        } else if (c.change == Change::TAKEN) {
            Faction& taker = *system.factions.front();
            // The pointer, the flag and the id are set together so that the planet tells the same
            // story whichever of them is read.
            destination.faction = &taker;
            destination.hasFaction = true;
            destination.factionId = taker.Id();
        }
        if (c.change != Change::NONE) {
            page().releaseGauge();
            frame();
            EXPECT_FALSE(shown(page().launchButton));
            // A single frame empties the whole 90, unlike the gradual drain after an early
            // release.
            EXPECT_EQ(page().fuelLoaded(), 0);
            EXPECT_EQ(held(RES::OIL), 500) << "the fuel goes back";
            EXPECT_EQ(page().launchText->text(), text(c.message));
            // A dead destination is dropped from the ship, but one taken by a faction stays set
            // and only the launch is refused.
            EXPECT_EQ(made.DestinationPlanet() == nullptr, c.change == Change::DIES);
        }
        // Called directly, past the hidden button, so the refusal must come from the method
        // itself. The second call must change nothing: after a launch the stock still lacks 90,
        // not 180.
        page().Launch();
        page().Launch();
        EXPECT_EQ(page().hasLaunched, c.launches);
        if (c.launches) {
            EXPECT_EQ(held(RES::OIL), 500 - 90) << "the fuel of a launch stays spent, however the page closes";
        }
        // Run for each case, so that a planet taken in one is free again for otherPlanet() in the
        // next. A dead planet is simply passed over there.
        destination.removeFaction(nullptr);
        ScreenUI::Instance->CloseInfoUI();
        menu().hideMenu();
        seconds(1);
        if (c.launches) {
            EXPECT_EQ(held(RES::OIL), 410);
        } else {
            // In the half full case the button is still held when the page closes, and the 20
            // loaded must come back all the same.
            EXPECT_EQ(held(RES::OIL), 500) << "closing the page gives back what was loaded";
        }
        made.RemoveDestinationPlanet();
    }
}

TEST_F(StarshipInfoUITest, WithoutADestinationThePageOffersToChooseOneAndTheMapOpensForIt)
{
    const int index = build(SN::SHIP, true);
    seat(index);
    menu().selectSlot(slotView(index));
    seconds(1.5f);
    EXPECT_TRUE(shown(page().selectDestinationButton));
    EXPECT_FALSE(shown(page().fillCargoButton));
    EXPECT_FALSE(shown(page().launchButton));
    EXPECT_FALSE(shown(page().destinationTxt));
    page().selectDestinationButton->press();
    EXPECT_EQ(control().ControlState(), STATE::SELECT_DESTINATION);
    // The game manager has to remember which ship is choosing, since the choice is made on another
    // screen.
    EXPECT_EQ(GameManager::Instance->starshipStructure, slot(index).structure.get());
}

// The cargo row of that good on the page, or null.
ResourceGauge* cargoRow(RES pType)
{
    // Rows with nothing bound to them are passed over, so the result can be used for its resource
    // without another check.
    for (ResourceGauge* row : ScreenUI::Instance->infoUI->starshipInfoUI->cargoRows()) {
        if (row->boundResource() && row->boundResource()->PrimaryType() == pType) {
            return row;
        }
    }
    return nullptr;
}

int carried(const StarshipStructure& pShip, RES pType)
{
    // The quantity of 0 is only a filler: the resource serves here to name the type being looked
    // up.
    return pShip.getResourceInCargo(Resource(pType, 0)).Quantity();
}

TEST_F(StarshipInfoUITest, TheCargoRowsAreTheGoodsInStockOrAboard)
{
    setStock(RES::WOOD, 50);
    setStock(RES::GLASS, 0);
    setStock(RES::PAPER, 0);
    setStock(RES::SCIENCE_UNIT, 40);
    StarshipStructure& made = ship(1, 2, 1);
    // Put aboard directly, without taking it from the stock, so glass is at 0 in the stock yet 6
    // on the ship. Paper, at 0 in both, is the contrast.
    made.addResource(Resource(RES::GLASS, 6));
    // The cargo was changed behind the page's back, so the rows have to be built again before they
    // are read.
    page().displayCargo();
    ASSERT_NE(cargoRow(RES::WOOD), nullptr);
    // A row's maximum is the stock plus what is aboard: 50 and 0 for wood, 0 and 6 for glass.
    EXPECT_EQ(cargoRow(RES::WOOD)->maxValue, 50) << "up to all of the stock";
    ASSERT_NE(cargoRow(RES::GLASS), nullptr) << "what is aboard can be given back";
    EXPECT_EQ(cargoRow(RES::GLASS)->maxValue, 6);
    EXPECT_EQ(cargoRow(RES::PAPER), nullptr) << "none in stock, none aboard";
    EXPECT_EQ(cargoRow(RES::SCIENCE_UNIT), nullptr) << "a figure, not a good";
    EXPECT_TRUE(cargoRow(RES::WOOD)->gauge->interactable());
    EXPECT_TRUE(cargoRow(RES::WOOD)->gameObject().activeInHierarchy());
}

TEST_F(StarshipInfoUITest, SlidingACargoRowLoadsFromTheStockAndSlidingBackReturnsTheDifference)
{
    setStock(RES::WOOD, 50);
    StarshipStructure& made = ship(1, 2, 1);
    ResourceGauge& wood = *cargoRow(RES::WOOD);
    // The steps run in order on one ship, each starting from the cargo the previous one left.
    struct Step {
        const char* name;
        int stockBefore;  // -1: as it stands
        float slidTo;
        int aboard;
        int stockAfter;
    };
    const Step steps[] = {
        {"up by 30", -1, 30, 30, 20},
        {"down by 12", -1, 18, 18, 32},
        // The stock spent elsewhere while the page was open: the row still reaches its old maximum.
        {"up by more than the stock holds", 5, 50, 23, 0},
        {"down to nothing", -1, 0, 0, 23},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.stockBefore >= 0) {
            setStock(RES::WOOD, step.stockBefore);
        }
        // No frame has run since the stock was lowered, so the row still allows 50. With 18 aboard
        // that asks for 32 more, the stock has 5, and the load ends at 23.
        wood.gauge->setValue(step.slidTo);
        EXPECT_EQ(carried(made, RES::WOOD), step.aboard);
        EXPECT_EQ(held(RES::WOOD), step.stockAfter);
        EXPECT_EQ(wood.boundResource()->Quantity(), step.aboard);
        // The slider itself must come back to what was really loaded, or it would show 50 with 23
        // aboard.
        EXPECT_EQ(wood.gauge->value(), static_cast<float>(step.aboard));
        frame();
        // The maximum is brought up to date by the frame, not by the slide: after the third step
        // it drops from 50 to 23.
        EXPECT_EQ(wood.maxValue, step.aboard + step.stockAfter) << "the row follows the stock";
    }
}

TEST_F(StarshipInfoUITest, ASaveMidLoadKeepsTheCargoAboardAndTheFuelInTheStock)
{
    setStock(RES::WOOD, 50);
    setStock(RES::OIL, 200);
    StarshipStructure& made = ship(1, 3, 2.5f);
    cargoRow(RES::WOOD)->gauge->setValue(30);
    page().fillGargo();
    frames(10);
    const int fuel = page().fuelLoaded();
    ASSERT_GT(fuel, 0);
    ASSERT_EQ(held(RES::OIL), 200 - fuel);

    test::SimulatedDisk disk;
    GameManager::useStorage(&disk);
    game().nbDaysElapsed = std::max(game().nbDaysElapsed, 1);
    const int saves = GameManager::Instance->getNbSaves();
    GameManager::Instance->Save();
    // The save is written by a worker, so the test waits before it takes the simulated disk away
    // and reads from it.
    engine::SaveWorker::shared().waitIdle();
    GameManager::useStorage(nullptr);
    // Proves that a save really took place, so that the checks below do not pass or fail on an
    // absent one.
    ASSERT_EQ(GameManager::Instance->getNbSaves(), saves + 1);
    EXPECT_EQ(held(RES::OIL), 200 - fuel) << "the gauge goes on filling from the stock as it was";
    EXPECT_EQ(page().fuelLoaded(), fuel);

    // The app killed now: the next start finds the fuel in the stock and the cargo aboard.
    engine::SaveFile file(Constants::SAVE_FILENAME, disk);
    auto record = std::make_unique<GameInfo>();
    ASSERT_EQ(file.loadInto("GameInfo", *record), engine::SaveFile::LoadStatus::LOADED);
    // The record adds the fuel in the gauge to the stock, whereas wood is saved as 20 because its
    // other 30 are stored with the ship.
    EXPECT_EQ(record->allResources.getResourceQuantity(RES::OIL), 200);
    EXPECT_EQ(record->allResources.getResourceQuantity(RES::WOOD), 20);
    auto system = std::make_unique<SolarSystem>();
    ASSERT_EQ(file.loadInto("SolarSystem", *system), engine::SaveFile::LoadStatus::LOADED);
    const auto& planets = game().CurrentSolarSystem()->planets;
    // The live planet is found by address, and its position in the list then picks its counterpart
    // in the loaded system.
    const auto at = std::ranges::find_if(planets, [](const auto& pPlanet) { return pPlanet.get() == &planet(); });
    ASSERT_NE(at, planets.end());
    const Planet& loaded = *system->planets[static_cast<std::size_t>(at - planets.begin())];
    const auto* docked =
        dynamic_cast<const StarshipStructure*>(loaded.slots[static_cast<std::size_t>(mShipSlot)]->structure.get());
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(carried(*docked, RES::WOOD), 30);
    EXPECT_EQ(carried(made, RES::WOOD), 30);

    page().releaseGauge();
    ScreenUI::Instance->CloseInfoUI();
    // No frame has run since the release, so it is the closing that returns the fuel, not the
    // drain.
    EXPECT_EQ(held(RES::OIL), 200) << "closed, the page gives its fuel back";
    EXPECT_TRUE(game().heldOutOfStock.empty());
}

TEST_F(StarshipInfoUITest, ARemovedShipGivesItsCargoBackToTheStock)
{
    setStock(RES::WOOD, 50);
    setStock(RES::EXPLOSIVE, 100);
    ship(1, 2, 1);
    cargoRow(RES::WOOD)->gauge->setValue(40);
    ASSERT_EQ(held(RES::WOOD), 10);
    ScreenUI::Instance->infoUI->RemoveStructure();
    EXPECT_FALSE(slot(mShipSlot).hasStructure());
    // The 40 aboard join the 10 left in the stock.
    EXPECT_EQ(held(RES::WOOD), 50);
}

TEST_F(StarshipInfoUITest, EveryTextThePageWritesIsThereInFourLanguages)
{
    const TextDataSO& table = *ScriptableObjectManager::Instance->textDataSo;
    for (const char* key :
         {"destination", "astronomical_unit", "colonized", "unknown", "cost_per_civ", "choose_destination", "ship_fill",
          "ship_launch", "launch_in", "launch_cancel", "planet_is_dead", "planet_has_been_colonised", "pilot_needed"}) {
        SCOPED_TRACE(key);
        const TextDataSO::LanguageStruct* row = table.find(key);
        // Ends the test at the first key without a row, as the row is read just below. An empty
        // translation is only noted and the others are still checked.
        ASSERT_NE(row, nullptr);
        // Pointers are listed because an initializer list cannot hold references, and the strings
        // need no copy this way.
        for (const std::string* language : {&row->en, &row->fr, &row->ru, &row->es}) {
            EXPECT_FALSE(language->empty());
        }
    }
}

}  // namespace
}  // namespace planettest
