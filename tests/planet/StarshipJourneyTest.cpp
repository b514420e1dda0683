// A starship's journey on the game scene: the slowed lift-off, the old slot handing the ship to the controller,
// the fades and the switch to the destination, the tap that picks a landing slot and the colony founded there,
// and the seats the crew takes while aboard.
#include "SlotViewFixture.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "hud/CircleMessage.h"
#include "hud/UIManager.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/SpaceShipView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"

#include <functional>
#include <vector>

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;
using CIV = Constants::CIV_TYPES;
using RT = Constants::RESOURCE_TYPES;

// Each ship is followed by address: the slot owns it first, then GameManager holds it in flight,
// then the new slot owns it. The helpers read what the views show, so the model and the picture
// are checked side by side.
class StarshipJourneyTest : public SlotViewFixture {
protected:
    // A planet of the system other than the one shown, owned by no faction.
    static Planet* freePlanet()
    {
        // Takes the first planet that passes all three tests and returns nullptr when none does,
        // so the caller has to check before using it.
        for (const auto& other : game().CurrentSolarSystem()->planets) {
            if (other.get() != &planet() && !other->faction && !game().isColonized(*other)) {
                return other.get();
            }
        }
        return nullptr;
    }
    static SpaceShipView& shipView(int pIndex)
    {
        // The cast is to a reference, so a slot showing another kind of view throws std::bad_cast
        // instead of giving null. The slot must already have a view, because the pointer is
        // dereferenced first.
        return dynamic_cast<SpaceShipView&>(*slotView(pIndex).structureView());
    }
    // The seats shown, left to right.
    static std::vector<std::size_t> seatsShown(const SpaceShipView& pView)
    {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < pView.civSprite.size(); ++i) {
            // A seat counts as taken when its sprite's object is active. Indices are gathered in
            // rising order, so the result can be compared directly with a list such as {1, 2}.
            if (pView.civSprite[i]->gameObject().activeSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    // Frames until pSeconds of game time have passed since pFrom, each one checked by pEach.
    static void untilGameTime(float pFrom, float pSeconds, const std::function<void()>& pEach)
    {
        // The deadline counts from pFrom and not from the call, so several calls with one origin
        // do not add up their overshoot. The small tolerance keeps float rounding from costing an
        // extra frame. If the time has already passed, no frame runs and pEach is not called.
        while (engine::Time::time() - pFrom < pSeconds - 1e-4f) {
            frame();
            pEach();
        }
    }
};

TEST_F(StarshipJourneyTest, ALaunchedShipTravelsToItsDestinationAndFoundsAColonyOnTheTappedDeposit)
{
    const int home = build(SN::SHIP, true);
    Slot& homeSlot = slot(home);
    // This reference stays good through the whole trip, since the same object is moved from owner
    // to owner and never copied. The later address comparisons rely on that.
    auto& ship = dynamic_cast<StarshipStructure&>(*homeSlot.structure);
    seat(home, CIV::BEAR);
    seat(home, CIV::PANDA);
    Planet* destination = freePlanet();
    ASSERT_NE(destination, nullptr);
    ship.setDestinationPlanet(destination);
    ship.addResource(Resource(RT::OIL, 7));
    // These baselines are read before lift-off. The end of the test expects 7 more oil, one more
    // colony and the same number of saves.
    const int oil = stock().getResourceQuantity(static_cast<int>(RT::OIL));
    const std::size_t colonies = game().colonizedPlanets.size();
    const int saves = GameManager::Instance->getNbSaves();
    GameManager& controller = *GameManager::Instance;
    SpaceShipView& lifting = shipView(home);
    const engine::Vec3 onSlot = lifting.transform().position();

    lifting.launch();
    const float launched = engine::Time::time();
    EXPECT_EQ(control().ControlState(), STATE::LAUNCH_SHIP);
    EXPECT_EQ(controller.starshipStructure, &ship);
    EXPECT_TRUE(UIManager::Instance->isInCinematicMode());
    EXPECT_TRUE(homeSlot.listOfAffectedCiv.empty()) << "the crew went aboard";
    EXPECT_EQ(ship.ListOfAstroCiv().size(), 2u);
    EXPECT_EQ(seatsShown(lifting), (std::vector<std::size_t>{1, 2}));
    // A failing ASSERT inside a lambda leaves only that lambda, so the frame loop goes on and each
    // bad frame is reported with its time since launch.
    const auto noSave = [&] { ASSERT_FALSE(controller.canSave()) << "at " << engine::Time::time() - launched; };

    // Slowed until the detach, 3 s of game time.
    untilGameTime(launched, SpaceShipView::DETACH_SECONDS - 0.05f, [&] {
        // Stops 0.05 s short of the detach, because the time scale goes back to 1 there and the
        // check on each frame would fail.
        noSave();
        ASSERT_EQ(engine::Time::timeScale(), SpaceShipView::LAUNCH_TIME_SCALE);
    });
    EXPECT_GT(lifting.transform().position().y - onSlot.y, 1.f) << "it rises";
    untilGameTime(launched, SpaceShipView::DETACH_SECONDS + 0.05f, noSave);
    // Uses the planned moment of the detach and not the frame that noticed it, so the step times
    // below are not shifted by a part of a frame.
    const float detached = launched + SpaceShipView::DETACH_SECONDS;
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(control().ControlState(), STATE::MUST_LAND_A_SHIP);
    EXPECT_EQ(homeSlot.structure.get(), &ship) << "the slot keeps it a little longer";

    // The old slot hands it over at 1.5 s; the screen fades out at 1.3, switches at 1.6 and fades in at 1.8.
    const struct {
        // Seconds after the detach. The samples sit close to the changes: at 1.55 the hand-over of
        // 1.5 is done but the switch of 1.6 is not, so held is true while arrived is still false.
        float at;
        bool held;
        bool black;
        bool arrived;
    } steps[] = {
        {1.25f, false, false, false}, {1.35f, false, true, false}, {1.55f, true, true, false},
        {1.7f, true, true, true},     {1.9f, true, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        untilGameTime(detached, step.at, noSave);
        // The ship has one holder at a time: the slot must be empty exactly when the controller
        // has the ship.
        EXPECT_EQ(controller.shipInFlight() == &ship, step.held);
        EXPECT_EQ(homeSlot.hasStructure(), !step.held) << "the old slot empties as it lets go";
        // Compares the colour the fade is heading for, not the one on screen, so the value flips
        // as soon as a fade starts.
        EXPECT_EQ(camera().fadeColorTarget, step.black ? engine::Color::black() : engine::Color::clear());
        EXPECT_EQ(view().planet() == destination, step.arrived);
    }
    untilGameTime(detached, 3, noSave);
    EXPECT_EQ(control().ControlState(), STATE::MUST_LAND_A_SHIP);
    ASSERT_NE(CircleMessage::instance, nullptr);
    EXPECT_TRUE(CircleMessage::instance->gameObject().activeSelf());
    EXPECT_EQ(CircleMessage::instance->title->text(), LocalisationDatabase::Instance().getString("land_ship"));

    int deposit = -1;
    // The view has switched by now, so slot(i) is a slot of the destination. The second condition
    // ends the search at the first natural structure.
    for (int i = 0; i < static_cast<int>(destination->slots.size()) && deposit < 0; ++i) {
        if (slot(i).hasStructure() && slot(i).structure->isNatural()) {
            deposit = i;
        }
    }
    ASSERT_GE(deposit, 0) << "a deposit to land on";
    slotView(deposit).touchBegan();
    frame();
    slotView(deposit).tapped();
    EXPECT_EQ(control().ControlState(), STATE::DURING_TRANSITION);
    EXPECT_TRUE(slot(deposit).structure->isNatural()) << "the deposit stands until the ship touches down";
    const float tapped = engine::Time::time();
    untilGameTime(tapped, SpaceShipView::DESCENT_SECONDS - 0.1f, noSave);
    EXPECT_EQ(controller.shipInFlight(), &ship) << "still descending";
    // The save check is dropped for this last stretch, because the landing falls inside it and
    // ends the ban.
    untilGameTime(tapped, SpaceShipView::DESCENT_SECONDS + 0.1f, [] {});

    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_FALSE(UIManager::Instance->isInCinematicMode());
    EXPECT_EQ(slot(deposit).structure.get(), &ship) << "the deposit is gone";
    EXPECT_EQ(slot(deposit).structureName, SN::SHIP);
    EXPECT_EQ(ship.parentSlot, &slot(deposit));
    const auto* landed = dynamic_cast<SpaceShipView*>(slotView(deposit).structureView());
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->structure, &ship);
    EXPECT_TRUE(seatsShown(*landed).empty()) << "the crew got off";
    EXPECT_TRUE(game().isColonized(*destination));
    EXPECT_EQ(game().colonizedPlanets.size(), colonies + 1);
    EXPECT_EQ(stock().getResourceQuantity(static_cast<int>(RT::OIL)), oil + 7) << "the cargo is in stock";
    EXPECT_TRUE(ship.ListOfAstroCiv().empty());
    int bears = 0;
    int pandas = 0;
    for (const auto& civ : destination->listOfCiv) {
        // Each comparison adds 1 or 0. Exactly one of each species shows that nobody was lost or
        // doubled on leaving the ship.
        bears += civ->getCivType() == CIV::BEAR;
        pandas += civ->getCivType() == CIV::PANDA;
    }
    EXPECT_EQ(bears, 1) << "the crew lives on the new colony";
    EXPECT_EQ(pandas, 1);
    EXPECT_EQ(controller.starshipStructure, nullptr);
    EXPECT_EQ(controller.shipInFlight(), nullptr);
    EXPECT_EQ(ship.DestinationPlanet(), nullptr);
    EXPECT_EQ(controller.getNbSaves(), saves) << "no save between lift-off and landing";
}

// Each row gives a new crew to a ship held in flight and lets a standing ship's view draw it. The
// view's own structure has no crew, so the seats shown come from the held ship.
TEST_F(StarshipJourneyTest, TheCrewAboardTakesTheSeatsOfItsShipsLevel)
{
    const struct {
        int level;
        std::vector<CIV> crew;
        // Indices into civSprite, paired with crew by position: in the first row the bear,
        // crew[0], sits in seat 1.
        std::vector<std::size_t> seats;
    } cases[] = {
        {1, {CIV::BEAR}, {1}},
        {1, {CIV::BEAR, CIV::PANDA}, {1, 2}},
        {1, {CIV::BEAR, CIV::PANDA, CIV::OWL}, {0, 1, 2}},
        {2, {CIV::BEAR, CIV::PANDA}, {0, 1}},
        {2, {CIV::BEAR, CIV::PANDA, CIV::OWL}, {0, 1, 2}},
        {2, {CIV::BEAR, CIV::PANDA, CIV::OWL, CIV::LION}, {0, 1, 2}},
    };
    // Views are stored by level minus one, so a row of level 2 uses views[1]. The rows of a level
    // share one view, which must therefore also clear seats left by the row before.
    SpaceShipView* views[] = {&shipView(build(SN::SHIP, true, 1)), &shipView(build(SN::SHIP, true, 2))};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", crew " << c.crew.size());
        SpaceShipView& ship = *views[c.level - 1];
        ASSERT_EQ(ship.structure->getLevel(), c.level);
        auto aboard = std::make_unique<StarshipStructure>(
            GoogleSheetDatabase::Instance->getStructure(SN::SHIP, c.level), nullptr);
        for (const CIV species : c.crew) {
            aboard->addACiv(std::make_unique<Civ>(species));
        }
        GameManager::Instance->holdShipInFlight(std::move(aboard));
        ship.DisplayAstroCiv();
        // Must stop on a mismatch, since the loop below reads sprites by these seats. In the last
        // row four civs share three seats, so only the first three are compared.
        ASSERT_EQ(seatsShown(ship), c.seats);
        for (std::size_t i = 0; i < c.seats.size(); ++i) {
            EXPECT_EQ(ship.civSprite[c.seats[i]]->sprite().name, table().npcBodySpriteOf(c.crew[i])) << "civ " << i;
        }
    }
    // The last row left three seats filled in this view, so an empty result can only come from the
    // hiding.
    views[1]->HideAstroCiv();
    EXPECT_TRUE(seatsShown(*views[1]).empty());
    // Takes the last test ship out of the shared controller, so that it is not left there as a
    // ship in flight.
    GameManager::Instance->holdShipInFlight(nullptr);
}

}  // namespace
}  // namespace planettest
