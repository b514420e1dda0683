/*
 * Checks the war on the map from the order to the impact: when shots leave, what ends them, what
 * they damage, and what the weapon panel and the colony's buttons charge for them. Colonies are
 * armed by constructing real weapon buildings, the map is opened, a target selected and an attack
 * ordered; the stepped frames then release the waiting shots. Most tests keep the planets far
 * apart so that no shot lands while it is being counted. Shots come from a pool, and the map
 * counts both those flying and those still waiting as in flight. Payment is judged by the stock
 * after the order.
 */
#include "MapSceneTest.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "game/InterestPoint.h"
#include "hud/AllResourcesText.h"
#include "map/ButtonWarUI.h"
#include "map/InterestPointView.h"
#include "map/MissileView.h"
#include "map/PlanetAttackerUI.h"
#include "map/WeaponInfoUI.h"
#include "model/ArtificialStructure.h"
#include "model/Resource.h"
#include "model/Slot.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <set>
#include <utility>
#include <vector>

namespace maptest {
namespace {

using PT = Constants::PROJECTILE_TYPES;
using NAMES = Constants::STRUCTURE_NAMES;

// Planets far enough apart that no shot lands during a schedule.
constexpr float FAR = 40;
// A neighbour 4.5 map units away.
constexpr float NEAR = 1;
// At 30 map units to an astronomical unit, 0.15 gives the 4.5 of the note above.
constexpr float NEIGHBOUR = 0.15f;
// Half of the shortest gap tested, 0.1 s, so a shot that is a whole gap early or late fails.
constexpr float TIME_SLACK = 0.05f;
// Half of a planet's 24 slots, which leaves 12 for weapons; the tests build four at most.
constexpr int POWER_PLANTS = 12;

// One shot as seen leaving: its launcher, compared by identity, its kind, and its time in seconds
// since the watch began.
struct Launch {
    const Planet* from;
    PT kind;
    float at;
};

// Adds to the map fixture what a war test needs: planets armed with working weapons, a recorder of
// launches, and single shots that can be made to collide by hand.
class ShotsTest : public MapSceneTest {
protected:
    // A planet of the system with 24 slots, the given weapons built and working on the first ones.
    static Planet& armedPlanet(const std::string& pName, float pSunDistance, float pAngle,
                               std::vector<std::pair<NAMES, int>> pWeapons)
    {
        Planet& planet = addPlanet(pName, pSunDistance, pAngle);
        planet.createNewPlanet(pSunDistance, 24, false, false);
        // Written again after generation, so that the planet stands where the test asked.
        planet.sunDistance = pSunDistance;
        planet.positionInSolarSystem = pAngle;
        // Runs on across all kinds of building, so each one gets a slot of its own. Plants and
        // weapons together must not exceed the 24 slots, as the index is not checked.
        std::size_t next = 0;
        // Power for every weapon, built first so that none is ever shut down.
        pWeapons = [&pWeapons] {
            std::vector<std::pair<NAMES, int>> built{{NAMES::BASIC_ENERGY, POWER_PLANTS}};
            built.insert(built.end(), pWeapons.begin(), pWeapons.end());
            return built;
        }();
        for (const auto& [name, count] : pWeapons) {
            for (int i = 0; i < count; ++i) {
                Slot& place = *planet.slots[next++];
                auto made =
                    std::make_unique<ArtificialStructure>(GoogleSheetDatabase::Instance->getStructure(name, 1), &place);
                // The reference is taken before ownership moves to the slot, because the pointer
                // is empty afterwards.
                ArtificialStructure& building = *made;
                place.addStructure(std::move(made));
                // Construction is completed at once, and only after the building stands in its
                // slot; the tests count on working weapons.
                building.construct();
            }
        }
        return planet;
    }

    // Steps the frames for pSeconds and notes each shot as it leaves, with its launcher and its time from now.
    static std::vector<Launch> watchLaunches(float pSeconds)
    {
        std::vector<Launch> seen;
        // A shot is recognised by its address. A pooled view that is launched a second time would
        // therefore be missed, so a watched schedule must not let shots end and be reused.
        std::set<const MissileView*> known;
        const float start = engine::Time::time();
        const auto note = [&] {
            for (const MissileView* shot : SolarSystemView::Instance->ListOfMissile()) {
                // The insertion succeeds only the first time a shot is met, so each is noted once,
                // at the frame it appears.
                if (known.insert(shot).second) {
                    seen.push_back({shot->initPlanet ? shot->initPlanet->planet() : nullptr, shot->projectileType,
                                    engine::Time::time() - start});
                }
            }
        };
        // Looks once before stepping any frame, so a shot fired by the order itself is noted at
        // exactly 0.
        note();
        while (engine::Time::time() - start < pSeconds) {
            frame();
            note();
        }
        return seen;
    }

    static void expectLaunches(const std::vector<Launch>& pSeen, const std::vector<Launch>& pWanted)
    {
        // Protects the indexing below. A failure leaves this helper only, so the calling test
        // still reaches its TearDown.
        ASSERT_EQ(pSeen.size(), pWanted.size());
        for (std::size_t i = 0; i < pWanted.size(); ++i) {
            SCOPED_TRACE("shot " + std::to_string(i));
            EXPECT_EQ(pSeen[i].from, pWanted[i].from);
            EXPECT_EQ(pSeen[i].kind, pWanted[i].kind);
            EXPECT_NEAR(pSeen[i].at, pWanted[i].at, TIME_SLACK);
        }
    }

    // A shot armed from the pool at a target, as a launch leaves it, without flying.
    static MissileView& armedShot(PT pKind, MiniPlanet& pFrom, SpaceObjectView& pTarget)
    {
        // Taken from the pool as a real launch does, since a shot that ends goes back there.
        engine::GameObject* object = engine::ObjectPool::spawn(MissileView::templateOf(pKind));
        MissileView& shot = *object->getComponent<MissileView>();
        // Far from every planet, so that no real contact interferes with the collisions the test
        // reports by hand.
        object->transform().setPosition({1000, 1000, 0});
        shot.Init(pFrom, pTarget);
        return shot;
    }

    // The player's stock of pType brought to pQuantity.
    static void setStock(Constants::RESOURCE_TYPES pType, int pQuantity)
    {
        // Only the difference is added: from 9 to 2 it is -7. The change thus goes through the
        // same call as any other gain or loss.
        game().allResources.addResource(Resource(pType, pQuantity - game().allResources.getResourceQuantity(pType)),
                                        false);
    }

    static engine::Collider2D& colliderOf(engine::Component& pView)
    {
        // The view must have a collider; the result is dereferenced without a check.
        return *pView.gameObject().getComponent<engine::Collider2D>();
    }
};

TEST_F(ShotsTest, AttacksScheduleTheirShots)
{
    struct Case {
        const char* name;
        // Fires and returns the launches wanted.
        std::function<std::vector<Launch>(Planet& pA, Planet& pB, Planet& pEnemy)> fire;
    };
    const Case cases[] = {
        {"a total attack spends its budgets colony by colony, one shot every 0.1 s",
         [](Planet& pA, Planet& pB, Planet&) {
             // One explosive and three missiles against the weapons of both colonies: A fires its
             // cannon and its two silos, then B gets the last missile. B's cannons stay silent
             // because the explosive is spent.
             map().AttackTotal(
                 {Resource(Constants::RESOURCE_TYPES::EXPLOSIVE, 1), Resource(Constants::RESOURCE_TYPES::MISSILE, 3)});
             return std::vector<Launch>{
                 {&pA, PT::CANONBALL, 0}, {&pA, PT::MISSILE, 0.1f}, {&pA, PT::MISSILE, 0.2f}, {&pB, PT::MISSILE, 0.3f}};
         }},
        {"the player's salvo of four lasers leaves every 0.5 s",
         [](Planet& pA, Planet&, Planet&) {
             // The count comes from the order and not from the buildings: A has a single laser and
             // still sends four.
             map().Attack(PT::LASER, mini(pA), 4, 0);
             return std::vector<Launch>{
                 {&pA, PT::LASER, 0}, {&pA, PT::LASER, 0.5f}, {&pA, PT::LASER, 1}, {&pA, PT::LASER, 1.5f}};
         }},
        {"a faction's salvo of two leaves 0.1 s apart",
         [](Planet& pA, Planet&, Planet& pEnemy) {
             // The overload that names both launcher and target, so it does not depend on what is
             // selected.
             map().Attack(mini(pEnemy), mini(pA), PT::CANONBALL, 2, 0);
             return std::vector<Launch>{{&pEnemy, PT::CANONBALL, 0}, {&pEnemy, PT::CANONBALL, 0.1f}};
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& a = armedPlanet("A", FAR, 0.25f, {{NAMES::CANON, 1}, {NAMES::MISSILE, 2}, {NAMES::LASER, 1}});
        Planet& b = armedPlanet("B", FAR, 0.5f, {{NAMES::CANON, 2}, {NAMES::MISSILE, 2}});
        Planet& enemy = armedPlanet("Enemy", FAR, 0, {{NAMES::CANON, 2}});
        // A is colonised before B, and the expected order of the total attack follows from that.
        colonise(a);
        colonise(b);
        addFaction(enemy, 20);
        openMap();
        // The player's attacks aim at the selected object; without this the first two cases would
        // fire nothing.
        ASSERT_TRUE(map().Select(mini(enemy)));
        const std::vector<Launch> wanted = test.fire(a, b, enemy);
        // Two seconds outlast the longest schedule, whose last laser leaves at 1.5 s, so a surplus
        // shot would show up in the count.
        expectLaunches(watchLaunches(2), wanted);
        TearDown();
    }
}

TEST_F(ShotsTest, AHitDamagesByItsLauncher)
{
    struct Case {
        const char* name;
        bool byPlayer;
        int lifeLost;
        bool factionAngered;
    };
    // Both shots carry 10 damage. The player's becomes 15 through the research, and the other
    // stays 10 although the same research is owned.
    const Case cases[] = {
        {"the player's shot takes the research bonus and angers the faction", true, 15, true},
        {"a faction's shot hits with its own damage and tells nobody", false, 10, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& colony = armedPlanet("Colony", FAR, 0.5f, {});
        Planet& rival = armedPlanet("Rival", FAR, 0.25f, {});
        Planet& target = armedPlanet("Target", FAR, 0, {});
        colonise(colony);
        // The rival belongs to another faction than the target, so its shot is neither the
        // player's nor the target's own.
        addFaction(rival, 20);
        Faction& hit = addFaction(target, 20);
        game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::WEAPON_DAMAGE);
        // The bonus is set by hand to a half, 10 x 1.5 = 15, so the test does not lean on the
        // game's data table.
        game().researchParamOne[static_cast<std::size_t>(Constants::RESEARCH_TYPES::WEAPON_DAMAGE)] = 0.5f;
        ASSERT_EQ(game().getWeaponDamage(10), 15);
        openMap();
        const int life = target.Life();
        MissileView& shot = armedShot(PT::CANONBALL, mini(test.byPlayer ? colony : rival), mini(target));
        shot.baseDamage = 10;
        // The contact is reported directly instead of flown, so the damage is tested without
        // travel time or physics.
        shot.detectTriggerEnter(colliderOf(mini(target)));
        EXPECT_EQ(life - target.Life(), test.lifeLost);
        // One hit by the player drops the satisfaction from 20 straight to the minimum; a hit by
        // the rival leaves it above.
        EXPECT_EQ(hit.Satisfaction() == Faction::SATISFACTION_MIN, test.factionAngered);
        EXPECT_TRUE(shot.isDead);
        // The shot leaves the map's list during the contact itself, with no frame needed.
        EXPECT_TRUE(map().ListOfMissile().empty());
        TearDown();
    }
}

TEST_F(ShotsTest, ShotsMeetOnlyThoseOfAnotherLauncher)
{
    Planet& colony = armedPlanet("Colony", FAR, 0.5f, {});
    Planet& other = armedPlanet("Other", FAR, 0.25f, {});
    Planet& target = armedPlanet("Target", FAR, 0, {});
    colonise(colony);
    // Both launchers are colonies of the player, which shows that shots meet by launcher and not
    // by side.
    colonise(other);
    openMap();
    MissileView& first = armedShot(PT::MISSILE, mini(colony), mini(target));
    // Another kind from the same colony: the kind must not decide whether two shots collide.
    MissileView& second = armedShot(PT::LASER, mini(colony), mini(target));
    first.detectTriggerEnter(colliderOf(second));
    EXPECT_FALSE(first.isDead);
    EXPECT_FALSE(second.isDead);
    first.detectTriggerEnter(colliderOf(mini(colony)));
    EXPECT_FALSE(first.isDead) << "a shot leaves through its own launcher";
    MissileView& enemy = armedShot(PT::CANONBALL, mini(other), mini(target));
    first.detectTriggerEnter(colliderOf(enemy));
    // A meeting ends both shots, although only one of them was told of the contact.
    EXPECT_TRUE(first.isDead);
    EXPECT_TRUE(enemy.isDead);
    // The laser was not part of that contact and must outlive it.
    EXPECT_FALSE(second.isDead);
}

TEST_F(ShotsTest, TheWeaponRangeResearchLengthensThePlayersShots)
{
    Planet& colony = armedPlanet("Colony", FAR, 0.5f, {});
    Planet& target = armedPlanet("Target", FAR, 0, {});
    colonise(colony);
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::WEAPON_RANGE);
    game().researchParamOne[static_cast<std::size_t>(Constants::RESEARCH_TYPES::WEAPON_RANGE)] = 0.25f;
    openMap();
    engine::GameObject* object = engine::ObjectPool::spawn(MissileView::templateOf(PT::MISSILE));
    MissileView& shot = *object->getComponent<MissileView>();
    // Set before Init, which works out the life from it: 8 s and a quarter more make 10.
    shot.lifeSpawn = 8;
    // Far from everything, so that only its life ends it.
    object->transform().setPosition({1000, 1000, 0});
    shot.Init(mini(colony), mini(target));
    EXPECT_FLOAT_EQ(shot.life(), 10);
    const float start = engine::Time::time();
    // Just short of the 10 s, the shot must still be alive; without the bonus it would have ended
    // at 8.
    while (engine::Time::time() - start < 9.9f) {
        frame();
    }
    EXPECT_FALSE(shot.isDead);
    // These frames carry the time past the 10 s.
    frames(20);
    EXPECT_TRUE(shot.isDead);
}

TEST_F(ShotsTest, AShotFliesToItsTargetAndHitsIt)
{
    Planet& colony = armedPlanet("Colony", NEAR, 0, {{NAMES::CANON, 1}});
    // On the same angle as the colony, so the distance between them is just the difference of
    // their orbits.
    Planet& target = armedPlanet("Target", NEAR + NEIGHBOUR, 0, {});
    colonise(colony);
    addFaction(target, 20);
    openMap();
    ASSERT_TRUE(map().Select(mini(target)));
    // Life and shield are added because a shield would take the hit first and leave the life
    // untouched.
    const int life = target.Life() + target.ShieldValue();
    map().AttackTotal({Resource(Constants::RESOURCE_TYPES::EXPLOSIVE, 1)});
    // The single shot leaves within the order itself, so the loop below does not start on an empty
    // list.
    ASSERT_EQ(map().ListOfMissile().size(), 1u);
    const float start = engine::Time::time();
    // The time limit ends the loop if the shot never lands.
    while (!map().ListOfMissile().empty() && engine::Time::time() - start < 8) {
        frame();
    }
    EXPECT_LT(engine::Time::time() - start, 6) << "the shot should land well within its life";
    EXPECT_LT(target.Life() + target.ShieldValue(), life);
}

TEST_F(ShotsTest, LaunchesCheckTheirTargetAndLauncher)
{
    enum class EVENT { NO_TARGET, LEAVE_MAP, LAUNCHER_DIES, TARGET_DIES };
    struct Case {
        const char* name;
        EVENT event;
    };
    const Case cases[] = {
        {"without a selected target nothing is fired", EVENT::NO_TARGET},
        {"leaving the map cancels the waiting shots", EVENT::LEAVE_MAP},
        {"a launcher destroyed before its shot leaves fires nothing", EVENT::LAUNCHER_DIES},
        {"a target destroyed before the shot leaves draws nothing", EVENT::TARGET_DIES},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& colony = armedPlanet("Colony", FAR, 0.5f, {{NAMES::LASER, 4}});
        Planet& target = armedPlanet("Target", FAR, 0, {});
        colonise(colony);
        addFaction(target, 20);
        openMap();
        if (test.event != EVENT::NO_TARGET) {
            ASSERT_TRUE(map().Select(mini(target)));
        }
        // Four probes for four lasers make four shots; the salvo ordered next adds three more that
        // start after 0.2 s.
        map().AttackTotal({Resource(Constants::RESOURCE_TYPES::PROB, 4)});
        map().Attack(PT::LASER, mini(colony), 3, 0.2f);
        if (test.event == EVENT::NO_TARGET) {
            EXPECT_EQ(map().shotsInFlight(), 0u);
            // A refused order must not leave the map believing that an attack is going on.
            EXPECT_FALSE(map().isDuringAttack());
            // Continuing skips the TearDown at the end of the loop, so this case does its own.
            TearDown();
            continue;
        }
        // The first shot is out; the others wait and count as in flight.
        EXPECT_EQ(map().ListOfMissile().size(), 1u);
        // One shot flying and six waiting: 4 + 3 = 7.
        EXPECT_EQ(map().shotsInFlight(), 7u);
        EXPECT_TRUE(map().isDuringAttack());
        switch (test.event) {
        case EVENT::LEAVE_MAP:
            map().hidePlanets();
            break;
        case EVENT::LAUNCHER_DIES:
            // The life is set on the model and not through the view's takeDamage, so the map has
            // to learn of the death by itself.
            colony.setLife(0);
            break;
        case EVENT::TARGET_DIES:
            target.setLife(0);
            break;
        default:
            break;
        }
        // Longer than the whole schedule: at 0.5 s apart, the last shot of the delayed salvo would
        // leave at 1.2 s.
        const std::vector<Launch> later = watchLaunches(3);
        // Only the shot already out may still be seen; none waits any more.
        for (const Launch& launch : later) {
            // Exactly 0 is the look taken before the first frame, so any shot released later fails
            // here.
            EXPECT_EQ(launch.at, 0);
        }
        EXPECT_LE(later.size(), 1u);
        // Equal counts mean that no cancelled shot is still booked as waiting.
        EXPECT_EQ(map().shotsInFlight(), map().ListOfMissile().size());
        TearDown();
    }
}

// Covers the three relations of stock to weapons: none for one cannon, too few for three silos,
// and probes without a laser.
TEST_F(ShotsTest, TheWeaponPanelWeighsTheStockAgainstTheWeapons)
{
    using RES = Constants::RESOURCE_TYPES;
    Planet& colony = armedPlanet("Colony", FAR, 0.5f, {{NAMES::CANON, 1}, {NAMES::MISSILE, 3}});
    Planet& target = armedPlanet("Target", FAR, 0, {});
    colonise(colony);
    addFaction(target, 20);
    openMap();
    setStock(RES::EXPLOSIVE, 0);
    setStock(RES::MISSILE, 2);
    setStock(RES::PROB, 9);
    ASSERT_TRUE(map().Select(mini(target)));
    panel().displayAttackMode(true);
    frame();
    WeaponInfoUI& weapons = *panel().weaponInfoUI;
    ASSERT_TRUE(weapons.gameObject().activeInHierarchy());
    EXPECT_EQ(weapons.canonNumberText->text(), "1");
    EXPECT_EQ(weapons.missileNumberText->text(), "3");
    // Each label reads stock over weapons, red when the stock is short. Nine probes for no laser
    // are enough, hence white.
    EXPECT_EQ(weapons.canonResourcesNumberText->text(), "<color=#FF0000>0/1</color>");
    EXPECT_EQ(weapons.missileResourcesNumberText->text(), "<color=#FF0000>2/3</color>");
    EXPECT_EQ(weapons.laserResourcesNumberText->text(), "<color=#FFFFFF>9/0</color>");
    EXPECT_TRUE(weapons.CanonGroup->activeSelf());
    EXPECT_TRUE(weapons.missileGroup->activeSelf());
    EXPECT_FALSE(weapons.laserGroup->activeSelf());
    // The price is the smaller of stock and weapons, kind by kind: 2 missiles for 3 silos, 0
    // explosives for 1 cannon. The laser has no entry because none is built.
    ASSERT_EQ(weapons.AttackPrice().size(), 2u);
    EXPECT_EQ(weapons.AttackPrice()[0].PrimaryType(), RES::MISSILE);
    EXPECT_EQ(weapons.AttackPrice()[0].Quantity(), 2);
    EXPECT_EQ(weapons.AttackPrice()[1].PrimaryType(), RES::EXPLOSIVE);
    EXPECT_EQ(weapons.AttackPrice()[1].Quantity(), 0);
    // The missiles alone make an attack possible, so the sight shows and no reason is given,
    // although the cannon cannot fire.
    EXPECT_TRUE(panel().attackSight->activeSelf());
    EXPECT_EQ(weapons.infoTxt->text(), "");

    // Food does not touch the panel; a probe does.
    weapons.missileNumberText->setText("stale");
    game().allResources.addResource(Resource(RES::FOOD, 5));
    // A refresh would overwrite the marker, so finding it intact proves that the panel ignored the
    // food.
    EXPECT_EQ(weapons.missileNumberText->text(), "stale");
    game().allResources.addResource(Resource(RES::PROB, 1));
    EXPECT_EQ(weapons.missileNumberText->text(), "3");

    // The attack pays its two missiles and fires them.
    weapons.AttackTotal();
    // A total attack fires what the stock allows: two shots from three silos.
    EXPECT_EQ(map().shotsInFlight(), 2u);
    EXPECT_EQ(game().allResources.getResourceQuantity(RES::MISSILE), 0);
    EXPECT_EQ(weapons.missileResourcesNumberText->text(), "<color=#FF0000>0/3</color>");
}

// Two obstacles, two messages: ammunition without a weapon, and weapons without ammunition.
TEST_F(ShotsTest, TheWeaponPanelSaysWhyNothingCanBeFired)
{
    using RES = Constants::RESOURCE_TYPES;
    struct Case {
        const char* name;
        bool weapons;
        int missiles;
        const char* key;
    };
    const Case cases[] = {
        {"no weapon at all", false, 5, "no_war_structure"},
        {"weapons but no ammunition", true, 0, "not_enough_resource_to_attack"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& colony = armedPlanet("Colony", FAR, 0.5f,
                                     test.weapons ? std::vector<std::pair<NAMES, int>>{{NAMES::MISSILE, 2}}
                                                  : std::vector<std::pair<NAMES, int>>{});
        Planet& target = armedPlanet("Target", FAR, 0, {});
        colonise(colony);
        addFaction(target, 20);
        openMap();
        // Each kind of ammunition is set, since any left over from the new game could change the
        // message expected.
        setStock(RES::EXPLOSIVE, 0);
        setStock(RES::PROB, 0);
        setStock(RES::MISSILE, test.missiles);
        ASSERT_TRUE(map().Select(mini(target)));
        panel().displayAttackMode(true);
        frame();
        EXPECT_EQ(panel().weaponInfoUI->infoTxt->text(), LocalisationDatabase::Instance().getString(test.key));
        // If both the panel and the lookup answered a missing text with its key, the line above
        // would pass; this one would not.
        EXPECT_NE(panel().weaponInfoUI->infoTxt->text(), test.key) << "the text is missing";
        EXPECT_FALSE(panel().attackSight->activeSelf());
        TearDown();
    }
}

TEST_F(ShotsTest, AnAttackWithoutATargetIsNotPaid)
{
    using RES = Constants::RESOURCE_TYPES;
    Planet& colony = armedPlanet("Colony", FAR, 0.5f, {{NAMES::MISSILE, 2}});
    colonise(colony);
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ASTEROID);
    // Emptied so that the asteroid added below is the only one and the first in the map's list.
    system().interestPoints.clear();
    auto made = std::make_unique<InterestPoint>();
    // Three map units from the home planet, close enough to be seen and selected when the map
    // opens.
    made->xPosition = home().getPositionInSolarSystem().x + 3;
    made->yPosition = home().getPositionInSolarSystem().y;
    made->asteroidType = Constants::ASTEROID_TYPES::METAL;
    // Kept before ownership moves to the system, to check later that the view shows this very
    // point.
    InterestPoint& point = *made;
    system().interestPoints.push_back(std::move(made));
    openMap();
    setStock(RES::MISSILE, 5);
    InterestPointView* asteroid = map().ListOfInterestPoints().front();
    ASSERT_EQ(asteroid->interestPoint(), &point);
    ASSERT_TRUE(map().Select(*asteroid));
    panel().displayAttackMode(true);
    frame();
    // Destroyed in attack mode, it leaves nothing selected.
    asteroid->takeDamage(1);
    ASSERT_EQ(map().CurrentSpaceObject(), nullptr);
    // The order is given both through the panel, which would pay, and straight to the map, which
    // would fire; each must refuse.
    panel().weaponInfoUI->AttackTotal();
    map().Attack(PT::MISSILE, 0);
    EXPECT_EQ(map().shotsInFlight(), 0u);
    // The five missiles are still there, so the target is checked before the payment.
    EXPECT_EQ(game().allResources.getResourceQuantity(RES::MISSILE), 5);
}

TEST_F(ShotsTest, AColonysWeaponButtonsPriceASalvoPerWeaponAndFireOnlyWhenPaid)
{
    using RES = Constants::RESOURCE_TYPES;
    struct Case {
        const char* name;
        NAMES weapon;
        int weapons;
        RES ammunition;
        // The stock before the click, and whether the salvo leaves.
        int stock;
        bool fires;
    };
    // A salvo is all or nothing. One probe for two lasers fires neither, unlike the total attack,
    // which fires what it can.
    const Case cases[] = {
        {"2 lasers, 2 probes: a salvo of two", NAMES::LASER, 2, RES::PROB, 2, true},
        {"2 lasers, 1 probe: nothing, the gauge stays full", NAMES::LASER, 2, RES::PROB, 1, false},
        {"3 missile silos, 3 missiles", NAMES::MISSILE, 3, RES::MISSILE, 3, true},
        {"1 cannon, no explosive", NAMES::CANON, 1, RES::EXPLOSIVE, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& colony = armedPlanet("Colony", FAR, 0.5f, {{test.weapon, test.weapons}});
        Planet& target = armedPlanet("Target", FAR, 0, {});
        colonise(colony);
        addFaction(target, 20);
        openMap();
        // Set before the attack mode opens, so the buttons are priced against this stock.
        setStock(test.ammunition, test.stock);
        ASSERT_TRUE(map().Select(mini(target)));
        panel().displayAttackMode(true);
        frame();
        // The player's way: a tap on the armed colony opens its buttons beside it.
        mini(colony).onPointerUpAsButton();
        frame();
        PlanetAttackerUI& attacker = *panel().planetAttackerUI;
        ASSERT_TRUE(panel().attackerUI->activeSelf());
        ASSERT_EQ(attacker.currentMiniPlanet, &mini(colony));
        ButtonWarUI* shown = nullptr;
        for (ButtonWarUI* button : attacker.warButtons) {
            // The colony has a single kind of weapon, so just that button may show and the others
            // must be hidden.
            EXPECT_EQ(button->gameObject().activeSelf(), button->structureName == test.weapon);
            if (button->structureName == test.weapon) {
                shown = button;
            }
        }
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->priceResourceList.size(), 1u);
        EXPECT_EQ(shown->priceResourceList[0].PrimaryType(), test.ammunition);
        // One unit of ammunition for each weapon built, so two lasers cost two probes.
        EXPECT_EQ(shown->priceResourceList[0].Quantity(), test.weapons);
        EXPECT_EQ(shown->numberOfProjectile, test.weapons);
        EXPECT_EQ(shown->timeBetweenAttacks, ButtonWarUI::cooldownOf(test.weapon));
        EXPECT_GT(shown->timeBetweenAttacks, 0.f);
        // A button that has just opened is ready at once; the cooldown starts with a paid salvo.
        EXPECT_EQ(shown->gaugeFill(), 1.f);

        shown->button->press();
        // The whole salvo counts at once, including the shots that still wait for their turn.
        EXPECT_EQ(map().shotsInFlight(), test.fires ? static_cast<std::size_t>(test.weapons) : 0u);
        EXPECT_EQ(game().allResources.getResourceQuantity(test.ammunition), test.fires ? 0 : test.stock);
        frame();
        if (!test.fires) {
            // A refused click must not start the cooldown, or the player would wait for nothing.
            EXPECT_EQ(shown->gaugeFill(), 1.f);
            EXPECT_EQ(shown->gauge->fillAmount(), 1.f);
        } else {
            // Read one frame after the click, when the gauge has only begun to refill.
            EXPECT_LT(shown->gauge->fillAmount(), 0.1f);
            // Before the gauge is full again a paid click does nothing.
            setStock(test.ammunition, test.weapons);
            // The stock has just been refilled, so only the cooldown can stop the second click.
            const std::size_t flying = map().shotsInFlight();
            shown->button->press();
            EXPECT_EQ(game().allResources.getResourceQuantity(test.ammunition), test.weapons);
            // At most as many as before, so the check allows for shots that end but not for new
            // ones.
            EXPECT_LE(map().shotsInFlight(), flying);
            const float start = engine::Time::timeSinceLevelLoad();
            // Counted from after the first click, so the full cooldown has surely passed when the
            // loop ends.
            while (engine::Time::timeSinceLevelLoad() - start < shown->timeBetweenAttacks) {
                frame();
            }
            frame();
            EXPECT_EQ(shown->gauge->fillAmount(), 1.f);
        }
        TearDown();
    }
}

TEST_F(ShotsTest, AWeaponButtonPaysNothingWithoutALiveTarget)
{
    using RES = Constants::RESOURCE_TYPES;
    struct Case {
        const char* name;
        bool asteroid;
    };
    // Both targets exist in both cases; only the one selected and then destroyed differs.
    for (const Case test : {Case{"the target planet destroyed", false}, Case{"the target asteroid destroyed", true}}) {
        SCOPED_TRACE(test.name);
        SetUp();
        Planet& colony = armedPlanet("Colony", FAR, 0.5f, {{NAMES::MISSILE, 2}});
        Planet& target = armedPlanet("Target", FAR, 0, {});
        colonise(colony);
        addFaction(target, 20);
        game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ASTEROID);
        // The asteroid added below becomes the only one, so it is the front of the map's list.
        system().interestPoints.clear();
        auto made = std::make_unique<InterestPoint>();
        made->xPosition = home().getPositionInSolarSystem().x + 3;
        made->yPosition = home().getPositionInSolarSystem().y;
        made->asteroidType = Constants::ASTEROID_TYPES::METAL;
        system().interestPoints.push_back(std::move(made));
        openMap();
        setStock(RES::MISSILE, 5);
        InterestPointView* asteroid = map().ListOfInterestPoints().front();
        // The selection makes this object the target that the colony's button will aim at.
        ASSERT_TRUE(test.asteroid ? map().Select(*asteroid) : map().Select(mini(target)));
        panel().displayAttackMode(true);
        frame();
        // The tap opens the buttons for the armed colony while the target stays the one chosen
        // before.
        mini(colony).onPointerUpAsButton();
        ButtonWarUI& missiles = *panel().planetAttackerUI->warButtons[1];
        // The index into the button list is fixed above, so this guards against a change in their
        // order.
        ASSERT_EQ(missiles.structureName, NAMES::MISSILE);
        ASSERT_TRUE(missiles.gameObject().activeSelf());
        if (test.asteroid) {
            asteroid->takeDamage(1);
        } else {
            // The planet dies through the model while the buttons are still open, as it would if a
            // shot landed just before the click.
            target.setLife(0);
        }
        // The action is called directly, so the refusal has to come from the button's own check
        // and not from a disabled control.
        missiles.Action();
        EXPECT_EQ(game().allResources.getResourceQuantity(RES::MISSILE), 5);
        EXPECT_EQ(map().shotsInFlight(), 0u);
        // No payment, no shot and no cooldown: the button stays ready for the next target.
        EXPECT_EQ(missiles.gaugeFill(), 1.f);
        TearDown();
    }
}

}  // namespace
}  // namespace maptest
