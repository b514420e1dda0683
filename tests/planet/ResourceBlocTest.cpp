/*
 * Checks the blocks and crates thrown out of slots: how a quantity is split into blocks, how these
 * rise or fall, when they return to the pool, how a building site collects and uses them, and how
 * a crate pays its content once. PlanetView spawns the objects, the planet's GravityObject pulls
 * the falling ones and the ObjectPool takes them back. Tests call the view, let simulated seconds
 * pass and look the objects up in the scene. Since pooled objects are used again, a case has to
 * clear what an earlier one threw before it counts anything.
 */
#include "planet/ResourceBloc.h"
#include "SlotViewFixture.h"
#include "planet/BonusResourceToCollect.h"
#include "planet/GravityObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputEvent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace planettest {

namespace {

using RT = Constants::RESOURCE_TYPES;

// Starts a routine the way a structure view does.
class RoutineHost : public engine::Component {
public:
    using engine::Component::startRoutine;
};

class ResourceBlocTest : public SlotViewFixture {
protected:
    static std::vector<ResourceBloc*> blocs() { return engine::findObjectsOfType<ResourceBloc>(); }
    static std::vector<BonusResourceToCollect*> crates() { return engine::findObjectsOfType<BonusResourceToCollect>(); }
    static float fromCentre(const engine::Component& pPart)
    {
        // The distance is taken in the plane of the planet; depth is left out.
        const engine::Vec3 at = pPart.gameObject().transform().position();
        const engine::Vec3 centre = view().transform().position();
        return std::hypot(at.x - centre.x, at.y - centre.y);
    }
    // Everything thrown so far goes: the view is cleared as leaving the planet does, and shown again.
    static void leaveAndComeBack()
    {
        // Switching the view off clears the thrown objects without waiting for a frame, and the
        // crate test checks its results right after this call. init() comes last, on the active
        // view, to build the ring again.
        view().gameObject().setActive(false);
        view().gameObject().setActive(true);
        view().init(planet());
    }
    static void tapAt(engine::Vec3 pWorld)
    {
        // The touch goes through the real input path: the world point is turned into a pixel of
        // the 720 x 1280 screen and injected there. Down and up use the same pointer number and
        // get a frame each, so that they are handled as two separate events.
        const engine::Vec2 screen = engine::Camera::main()->worldToScreenPoint(pWorld, {720, 1280});
        engine::Input::inject(engine::InputEvent::down(1, screen));
        frame();
        engine::Input::inject(engine::InputEvent::up(1, screen));
        frame();
    }
    static const PrefabSO::Blocs& rules() { return table().blocs; }
};

TEST_F(ResourceBlocTest, ABurstSplitsItsQuantityLargestScalesFirstIntoThirtyBlocksAtMost)
{
    struct Case {
        int quantity;
        std::map<int, int> byScale;  // scale -> blocks
        int icons;
    };
    // The rows fit blocks worth 1000, 100, 50, 10, 5 and 1 at scales 50, 30, 25, 20, 15 and 10. So
    // 2386 is 2 * 1000 + 3 * 100 + 50 + 3 * 10 + 5 + 1, and a quantity of 4 takes four blocks of
    // the smallest scale.
    const Case cases[] = {
        {2386, {{50, 2}, {30, 3}, {25, 1}, {20, 3}, {15, 1}, {10, 1}}, 6},
        {1234, {{50, 1}, {30, 2}, {20, 3}, {10, 4}}, 3},
        {5, {{15, 1}}, 0},
        {4, {{10, 4}}, 0},
        {0, {}, 0},
        // A quantity may reach the stock's maximum: the largest blocks come first and the burst stops at the cap.
        {999'999'999, {{50, PlanetView::BURST_BLOCKS_MAX}}, PlanetView::BURST_BLOCKS_MAX},
    };
    const int index = emptySlot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        leaveAndComeBack();
        view().DisplayResourceBlocExtract(index, {RT::WOOD, c.quantity});
        std::map<int, int> byScale;
        int icons = 0;
        for (ResourceBloc* bloc : blocs()) {
            // The scale is a float and is rounded to a whole number, so that blocks of one size
            // share a key in the map.
            ++byScale[static_cast<int>(std::lround(bloc->transform().localScale().x))];
            icons += bloc->showsIcon() ? 1 : 0;
            EXPECT_EQ(bloc->type(), RT::WOOD);
            EXPECT_EQ(bloc->resourceSpriteRenderer->color(), table().primaryResourceColorOf(RT::WOOD));
            EXPECT_TRUE(view().gravityObject->contains(*bloc->rigidBody2D));
        }
        EXPECT_EQ(byScale, c.byScale);
        // Scales 50, 30 and 25 count here and 20 does not: for 2386 that is 2 + 3 + 1 = 6 icons.
        EXPECT_EQ(icons, c.icons) << "blocks above scale 20 carry the resource's icon";
        // The view tracks exactly the blocks of this burst, which also shows that the case before
        // left none behind.
        EXPECT_EQ(view().trackedObjectCount(), blocs().size());
    }
    // The split is asked directly here, because a negative quantity should give an empty list
    // before anything is spawned.
    EXPECT_EQ(PlanetView::burstScales(-3, rules()), std::vector<int>{}) << "nothing for a negative quantity";
}

TEST_F(ResourceBlocTest, ScienceAndAscensionBlocksRiseWhileOtherBlocksFallOntoThePlanetsRim)
{
    const int index = emptySlot();
    for (RT type : {RT::SCIENCE_UNIT, RT::ASCENSION, RT::STONE}) {
        SCOPED_TRACE(Constants::toName(type));
        leaveAndComeBack();
        // A quantity of 10 makes a single block of scale 20, so there is one object to follow and
        // it carries no icon.
        view().DisplayResourceBlocExtract(index, {type, 10});
        ASSERT_EQ(blocs().size(), 1u);
        ResourceBloc& bloc = *blocs().front();
        const float start = fromCentre(bloc);
        const bool rises = type != RT::STONE;
        // A rising block is taken out of the physics simulation, so gravity can't pull it back; a
        // falling one needs the simulation to land.
        EXPECT_EQ(bloc.rigidBody2D->simulated(), !rises);
        EXPECT_FALSE(bloc.showsIcon());
        seconds(1.6f);
        if (rises) {
            EXPECT_NEAR(fromCentre(bloc), start + rules().riseBy, 0.05f) << "straight out, by the rise";
            EXPECT_EQ(bloc.resourceSpriteRenderer->sprite().name,
                      type == RT::SCIENCE_UNIT ? table().blocScienceSprite : table().blocAscensionSprite);
        } else {
            // Together with the 1.6 s above this makes 2.5 s, enough to land and still before the
            // block starts to shrink at 3 s.
            seconds(0.9f);
            // At rest on the ground tiles' top, neither through the planet nor off into space.
            EXPECT_GT(fromCentre(bloc), 2.2f);
            EXPECT_LT(fromCentre(bloc), 2.45f);
            EXPECT_LT(std::hypot(bloc.rigidBody2D->velocity().x, bloc.rigidBody2D->velocity().y), 0.3f);
        }
    }
}

TEST_F(ResourceBlocTest, ABlockShrinksAfterThreeSecondsAndIsPooledAfterFourAndAHalf)
{
    const int index = emptySlot();
    view().DisplayResourceBlocExtract(index, {RT::IRON, 10});
    ASSERT_EQ(blocs().size(), 1u);
    // The reference stays valid through the whole test, since the pool keeps the object and hands
    // the same one out again.
    ResourceBloc& bloc = *blocs().front();
    // The checks fall at 2.9, 3.5, 4.4 and 4.6 s, on both sides of the shrink at 3 s and of the
    // return to the pool at 4.5 s.
    seconds(2.9f);
    EXPECT_FLOAT_EQ(bloc.transform().localScale().x, 20);
    seconds(0.6f);
    EXPECT_LT(bloc.transform().localScale().x, 20);
    seconds(0.9f);
    EXPECT_FALSE(engine::ObjectPool::isPooled(bloc.gameObject()));
    seconds(0.2f);
    EXPECT_TRUE(engine::ObjectPool::isPooled(bloc.gameObject()));
    EXPECT_EQ(view().trackedObjectCount(), 0u);
    // Leaving the gravity field is checked a little later than the pooling, after another 0.2 s.
    seconds(0.2f);
    EXPECT_FALSE(view().gravityObject->contains(*bloc.rigidBody2D)) << "a pooled block leaves the field";
    // Spawned again by the next burst: a full-size block, back in the field.
    view().DisplayResourceBlocExtract(index, {RT::IRON, 10});
    ASSERT_EQ(blocs().size(), 1u);
    EXPECT_EQ(blocs().front(), &bloc);
    // The shrinking changed the scale of this same object, so a new spawn has to set it back to
    // 20.
    EXPECT_FLOAT_EQ(bloc.transform().localScale().x, 20);
    EXPECT_TRUE(view().gravityObject->contains(*bloc.rigidBody2D));
}

TEST_F(ResourceBlocTest, ABuildingSiteDrawsTenthsOfEachPriceEntryUpToFifteenOneHundredthOfASecondApart)
{
    struct Case {
        std::vector<Resource> price;
        std::vector<RT> thrown;  // in order
    };
    const auto times = [](RT pType, int pCount) { return std::vector<RT>(static_cast<std::size_t>(pCount), pType); };
    // The first list is taken by value and extended, so the caller's list stays as it is.
    const auto join = [](std::vector<RT> pA, const std::vector<RT>& pB) {
        pA.insert(pA.end(), pB.begin(), pB.end());
        return pA;
    };
    // Each entry throws a tenth of its quantity, rounded down, and 15 at most: 120 gives 12, 40
    // gives 4, 5 gives none, and 300 would give 30 but stops at 15. The order of the price is
    // kept, so stone comes before wood in the second row.
    const Case cases[] = {
        {{{RT::WOOD, 120}, {RT::STONE, 40}, {RT::IRON, 5}}, join(times(RT::WOOD, 12), times(RT::STONE, 4))},
        {{{RT::STONE, 300}, {RT::WOOD, 35}}, join(times(RT::STONE, 15), times(RT::WOOD, 3))},
    };
    const int index = emptySlot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown.size());
        leaveAndComeBack();
        SlotView& site = slotView(index);
        // The view only hands back a routine; it needs a component to run on, and the host plays
        // that part here.
        auto& host = engine::GameObject::create("Site").addComponent<RoutineHost>();
        host.startRoutine(view().AddResourceBlocForConstruction(index, c.price));
        frame();
        // 0.01 s apart: a frame of 0.02 s throws two.
        EXPECT_EQ(site.listOfResourceBlocs.size(), 2u);
        // The longest row throws 18 blocks, which take about 0.2 s at 0.01 s each, so one second
        // is enough for all of them.
        seconds(1);
        std::vector<RT> thrown;
        for (const auto& bloc : site.listOfResourceBlocs) {
            ASSERT_TRUE(bloc);
            thrown.push_back(bloc->type());
            EXPECT_FLOAT_EQ(bloc->transform().localScale().x, 10);
            EXPECT_FALSE(engine::ObjectPool::isPooled(bloc->gameObject())) << "kept until the site uses it";
        }
        EXPECT_EQ(thrown, c.thrown);
        // The host is made anew for each case, so the old one is removed together with its
        // routine.
        engine::destroy(host.gameObject());
    }
}

TEST_F(ResourceBlocTest, ANewSiteGetsItsPriceInBlocksAndEachHitTakesOne)
{
    const int index = build(Constants::STRUCTURE_NAMES::BASIC_FARM, false);
    // The cast to a reference throws if the structure on the slot is not an ArtificialStructure,
    // so a wrong setup fails here.
    const auto& price = dynamic_cast<ArtificialStructure&>(*slot(index).structure).getPrice();
    std::size_t expected = 0;
    for (const Resource& entry : price) {
        // Uses the view's own rule for the number of blocks, so the test follows the price and the
        // table when they change.
        expected += static_cast<std::size_t>(PlanetView::constructionBlocs(entry.Quantity(), rules()));
    }
    // Without this a free structure would pass with nothing thrown, and expected - 1 below would
    // wrap around, as the count is unsigned.
    ASSERT_GT(expected, 0u) << "a price to show";
    seconds(1);
    SlotView& site = slotView(index);
    EXPECT_EQ(site.listOfResourceBlocs.size(), expected);
    site.updateBuildStructureView();
    EXPECT_EQ(site.listOfResourceBlocs.size(), expected - 1);
}

TEST_F(ResourceBlocTest, ACratePaysItsContentExactlyOnceHoweverItGoes)
{
    struct Case {
        const char* name;
        std::function<void(BonusResourceToCollect&)> act;
    };
    const Case cases[] = {
        {"a tap", [](BonusResourceToCollect& pCrate) { tapAt(pCrate.transform().position()); }},
        {"two taps in one frame, then leaving the planet",
         [](BonusResourceToCollect& pCrate) {
             // Both calls come before any frame, so the second one meets a crate that has just
             // been paid and must not pay again.
             pCrate.onPointerDown();
             pCrate.onPointerDown();
             leaveAndComeBack();
         }},
        {"leaving the planet with the crate on it", [](BonusResourceToCollect&) { leaveAndComeBack(); }},
        {"leaving twice", [](BonusResourceToCollect&) { leaveAndComeBack(), leaveAndComeBack(); }},
    };
    const int index = emptySlot();
    BonusResourceToCollect* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, because the stock grows by 7 with each crate.
        const int before = stock().getResourceQuantity(RT::GOLD);
        view().AddBonusResourceToCollect(index, {RT::GOLD, 7});
        ASSERT_EQ(crates().size(), 1u);
        BonusResourceToCollect& crate = *crates().front();
        // The pool hands the same crate out again, and it starts unpaid each time.
        first = first ? first : &crate;
        EXPECT_EQ(&crate, first);
        EXPECT_FALSE(crate.paid());
        EXPECT_EQ(crate.iconSprite->sprite().name, table().resourceIconOf(RT::GOLD));
        // Gives the crate time to come to rest, so that the point picked and tapped below is where
        // it lies.
        seconds(2);
        EXPECT_EQ(engine::Physics::colliderAt(crate.transform().position().xy()),
                  crate.gameObject().getComponent<engine::Collider2D>())
            << "a crate is picked above the slot it lies on";
        c.act(crate);
        EXPECT_TRUE(crate.paid());
        EXPECT_TRUE(engine::ObjectPool::isPooled(crate.gameObject()));
        EXPECT_FALSE(view().gravityObject->contains(*crate.gameObject().getComponent<engine::Rigidbody2D>()));
        // Collecting again is tried before the stock is read, so the total of before + 7 covers
        // this refused attempt too.
        EXPECT_FALSE(crate.Collect()) << "a paid crate pays no more";
        EXPECT_EQ(stock().getResourceQuantity(RT::GOLD), before + 7);
    }
}

TEST_F(ResourceBlocTest, ACrateOfNoResourceIsNotDropped)
{
    // The capture has to exist before the call, or the message would be logged with nobody
    // recording it.
    engine::LogCapture log;
    view().AddBonusResourceToCollect(emptySlot(), {RT::NONE, 3});
    EXPECT_TRUE(crates().empty());
    EXPECT_TRUE(log.contains("A crate of no resource was not dropped"));
}

TEST_F(ResourceBlocTest, ThePullIsStrengthTimesMassOverDistanceAndNoneAtTheCentre)
{
    struct Case {
        engine::Vec2 at;
        float mass;
        engine::Vec2 pull;
    };
    // With a strength of 10 the pull is 10 * mass / distance towards the centre: 10 / 2 = 5, 10 /
    // 4 = 2.5, and 10 * 2 / 4 = 5 for the heavier body. The last two rows lie on the centre or
    // almost on it, where the quotient would be huge or undefined, so no pull is expected.
    const Case cases[] = {
        {{2, 0}, 1, {-5, 0}},      {{4, 0}, 1, {-2.5f, 0}},  // half the pull at twice the distance
        {{0, -4}, 2, {0, 5}},                                // twice the pull on twice the mass
        {{0.0005f, 0}, 1, {0, 0}}, {{0, 0}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        const engine::Vec2 pull = GravityObject::pullOn(c.at, {0, 0}, c.mass, 10);
        EXPECT_NEAR(pull.x, c.pull.x, 1e-5f);
        EXPECT_NEAR(pull.y, c.pull.y, 1e-5f);
    }
    // A field of its own, far from the planet: two bodies at 2 and 4 and one on its centre.
    engine::GameObject& centre = engine::GameObject::create("Field");
    // Placed at x = 40, so the bodies stand 2, 4 and 0 away from this centre. They join this field
    // alone, not the planet's.
    centre.transform().setPosition({40, 0, 0});
    auto& field = centre.addComponent<GravityObject>();
    std::vector<engine::Rigidbody2D*> bodies;
    for (float x : {42.f, 44.f, 40.f}) {
        engine::GameObject& object = engine::GameObject::create("Body");
        object.transform().setPosition({x, 0, 0});
        object.addComponent<engine::CircleCollider2D>().setRadius(0.05f);
        bodies.push_back(&object.addComponent<engine::Rigidbody2D>());
        field.addObjectToAttraction(*bodies.back());
    }
    // Adds the first body a second time on purpose. If it were listed twice it would be pulled
    // twice, and the ratio of speeds below would be off.
    field.addObjectToAttraction(*bodies.front());
    EXPECT_EQ(field.size(), 3u) << "a body joins once";
    // Kept short, so the bodies hardly move and their distances stay close to 2 and 4 while the
    // speeds build up.
    seconds(0.1f);
    const float near = bodies[0]->velocity().x;
    EXPECT_LT(near, 0);
    // Half the distance means twice the pull, so the nearer body is twice as fast.
    EXPECT_NEAR(near / bodies[1]->velocity().x, 2, 1e-3f);
    EXPECT_EQ(bodies[2]->velocity().x, 0);
    // A body exactly on the centre has no direction to be pulled in. A division by its zero
    // distance would show up here as NaN.
    EXPECT_FALSE(std::isnan(bodies[2]->position().x));
    auto* ground = view().transform().find(PlanetView::GROUND_NAME);
    ASSERT_NE(ground, nullptr);
    // The query at the planet's centre is limited to solid colliders and has to find the ground's
    // circle, the body that thrown blocks come to rest on.
    EXPECT_EQ(engine::Physics::colliderAt({0, 0}, engine::Physics::solidOnly),
              ground->gameObject().getComponent<engine::CircleCollider2D>())
        << "the planet's ground is a solid circle";
}

}  // namespace

}  // namespace planettest
