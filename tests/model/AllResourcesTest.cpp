/*
 * Puts a stock of resources through gains, payments, withdrawals and scoring, and checks what else
 * each change touches. A change made through addPrimaryResource() also unlocks the type in the
 * shared PlayerInfo profile and raises an event, so the fixture resets the profile around each
 * test and keeps a recorder subscribed. The recorder's take() hands over the events seen so far
 * and forgets them, which is why tests call it after their setup before checking the step of
 * interest. The last test fills in data tables first, since score values and day length are read
 * from there.
 */
#include "model/AllResources.h"

#include "ModelFixtures.h"
#include "data/ResourceSO.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <climits>

using engine::LogCapture;
using Type = Constants::RESOURCE_TYPES;
using Seen = modeltest::ResourceEvents::Seen;
using SeenList = std::vector<Seen>;

namespace {

// gtest builds a new fixture object for each test, so stock and events start out fresh by
// themselves. Only the profile outlives a test, and that is what SetUp and TearDown reset.
class AllResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { modeltest::freshProfile(); }
    void TearDown() override { modeltest::freshProfile(); }

    static bool unlocked(Type pType) { return PlayerInfo::Instance().IsResourceUnlocked(pType); }
    static void add(AllResources& pStock, Type pType, int pValue)
    {
        pStock.addPrimaryResource(static_cast<int>(pType), pValue);
    }

    AllResources stock;
    modeltest::ResourceEvents events;
};

}  // namespace

TEST_F(AllResourcesTest, ANewStockHoldsEveryTypeAtZeroWithFoodAndAscensionDiscovered)
{
    // Asserted rather than expected, because the loop indexes up to 32 and would read past the end
    // of a shorter list.
    ASSERT_EQ(stock.PrimaryResources().size(), 33u);
    for (int type = 0; type < 33; ++type) {
        SCOPED_TRACE(type);
        const auto& entry = stock.PrimaryResources()[static_cast<std::size_t>(type)];
        // An entry's place in the list is its type's number. Callers pass the type cast to int as
        // the index, so this order must hold.
        EXPECT_EQ(static_cast<int>(entry.PrimaryType()), type);
        EXPECT_EQ(entry.Quantity(), 0);
        const auto kind = static_cast<Type>(type);
        EXPECT_EQ(stock.isDiscovered(kind), kind == Type::FOOD || kind == Type::ASCENSION);
    }
    // Without a data hub the day is the built-in 20 seconds.
    EXPECT_EQ(stock.foodLastTurnPerSeconds, std::vector<int>(20, 0));
    EXPECT_EQ(stock.foodCurrentTurnPerSeconds, std::vector<int>(20, 0));
}

TEST_F(AllResourcesTest, AFirstGainEarnsTheRewardWhoseEventComesFirst)
{
    add(stock, Type::WOOD, 10);
    // WOOD is undiscovered, so the gain earns 75 ASCENSION. The reward is added and announced
    // before the gain announces itself.
    EXPECT_EQ(events.take(), (SeenList{{Type::ASCENSION, 75}, {Type::WOOD, 10}}));
    EXPECT_EQ(stock.getResourceQuantity(Type::WOOD), 10);
    EXPECT_EQ(stock.getResourceQuantity(Type::ASCENSION), 75);
    EXPECT_TRUE(stock.isDiscovered(Type::WOOD));
    EXPECT_TRUE(unlocked(Type::WOOD));
    EXPECT_TRUE(unlocked(Type::ASCENSION));

    add(stock, Type::WOOD, 10);
    // The event carries the new total, 10 + 10, not the amount gained. WOOD is discovered by now,
    // so no second reward comes.
    EXPECT_EQ(events.take(), (SeenList{{Type::WOOD, 20}}));
    EXPECT_EQ(stock.getResourceQuantity(Type::ASCENSION), 75);
}

TEST_F(AllResourcesTest, OnlyAGainDiscoversButEveryChangeUnlocksAndIsAnnounced)
{
    add(stock, Type::IRON, 0);
    // A payment from an empty entry stops at 0, yet still counts as a change and raises its event.
    add(stock, Type::STONE, -5);
    EXPECT_EQ(events.take(), (SeenList{{Type::IRON, 0}, {Type::STONE, 0}}));
    EXPECT_FALSE(stock.isDiscovered(Type::IRON));
    EXPECT_FALSE(stock.isDiscovered(Type::STONE));
    EXPECT_EQ(stock.getResourceQuantity(Type::ASCENSION), 0);
    EXPECT_TRUE(unlocked(Type::IRON));
    EXPECT_TRUE(unlocked(Type::STONE));
    // Discovered and unlocked are separate records: a new stock already counts ASCENSION as
    // discovered, but the profile unlocks it only once its quantity is changed.
    EXPECT_FALSE(unlocked(Type::ASCENSION));

    // The reward type itself never earns a reward.
    add(stock, Type::FOOD, 5);
    // FOOD is discovered from the start, so this gain is not a first one and no ASCENSION event
    // appears.
    EXPECT_EQ(events.take(), (SeenList{{Type::FOOD, 5}}));
}

TEST_F(AllResourcesTest, AHandlerSeesTheStockAlreadyChanged)
{
    // Starts at -1 so that a handler that never ran can't be mistaken for one that saw an empty
    // stock.
    int seenByHandler = -1;
    auto reader = DelegatesAndEvents::onResourceUpdated.subscribe([&](Resource& pResource) {
        if (pResource.PrimaryType() == Type::FOOD) {
            seenByHandler = stock.NbFood();
            EXPECT_EQ(&pResource, stock.getResource(Type::FOOD)) << "the event carries the live entry";
        }
    });
    add(stock, Type::FOOD, 12);
    EXPECT_EQ(seenByHandler, 12);
}

TEST_F(AllResourcesTest, AnIndexOutsideTheStockIsRefusedAndNothingHappens)
{
    // This stock holds two entries, WOOD at index 0 and STONE at index 1, so 2 is the first index
    // it refuses although 2 is a valid type in a full stock.
    AllResources older;
    // A stock from an older save, shorter than today's types.
    older.setPrimaryResources({Resource(Type::WOOD, 3), Resource(Type::STONE, 4)});
    older.setResourcesDiscovered({true, true});
    const struct {
        const char* name;
        AllResources* stock;
        int index;
    } cases[] = {
        {"NONE", &stock, -1},
        {"one past the types", &stock, 33},
        {"one past a short stock", &older, 2},
        {"FOOD in a short stock", &older, static_cast<int>(Type::FOOD)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by an earlier case can't satisfy this
        // one.
        LogCapture log;
        c.stock->addPrimaryResource(c.index, 10);
        EXPECT_EQ(c.stock->getResourceQuantity(c.index), 0);
        EXPECT_EQ(c.stock->getResource(static_cast<Type>(c.index)), nullptr);
        EXPECT_TRUE(events.take().empty());
        // The refusal comes before the profile is touched: even FOOD, a real type, stays locked
        // when this stock has no entry for it.
        EXPECT_FALSE(PlayerInfo::Instance().IsResourceUnlocked(c.index));
        EXPECT_TRUE(log.contains("is outside this stock"));
    }
    EXPECT_EQ(older.getResourceQuantity(Type::STONE), 4);

    // A first gain in a short stock whose reward type it does not hold: the gain stands, the reward is refused.
    older.setResourcesDiscovered({true, false});
    LogCapture log;
    older.addPrimaryResource(static_cast<int>(Type::STONE), 1);
    EXPECT_EQ(older.getResourceQuantity(Type::STONE), 5);
    EXPECT_EQ(events.take(), (SeenList{{Type::STONE, 5}}));
}

TEST_F(AllResourcesTest, AGainNearTheMaximumStopsAtItAndAPaymentAtZero)
{
    add(stock, Type::FOOD, 999999990);
    // The plain sum, 999999990 + 2147483647, doesn't fit in an int, so the limit has to be applied
    // without first overflowing.
    add(stock, Type::FOOD, INT_MAX);
    EXPECT_EQ(stock.NbFood(), 999999999);
    add(stock, Type::FOOD, INT_MIN);
    EXPECT_EQ(stock.NbFood(), 0);
}

TEST_F(AllResourcesTest, APriceIsPaidWholeOrNotAtAll)
{
    add(stock, Type::FOOD, 100);
    add(stock, Type::WOOD, 50);
    // Drops the events of the two gains and their reward, so the counts below belong to the
    // payments alone.
    events.take();
    const struct {
        const char* name;
        std::vector<Resource> price;
        bool paid;
        int food;
        int wood;
        // One event is expected for each line of a paid price, so FOOD named twice gives two. A
        // refused price gives none.
        std::size_t events;
    } cases[] = {
        {"nothing to pay", {}, true, 100, 50, 0},
        {"one type short", {Resource(Type::FOOD, 10), Resource(Type::WOOD, 60)}, false, 100, 50, 0},
        {"a type named twice is short in sum", {Resource(Type::FOOD, 60), Resource(Type::FOOD, 60)}, false, 100, 50, 0},
        {"a type named twice is paid twice", {Resource(Type::FOOD, 40), Resource(Type::FOOD, 60)}, true, 0, 50, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case pays from its own copy, so it starts from 100 FOOD and 50 WOOD whatever the
        // case before it spent.
        AllResources copy = stock;
        EXPECT_EQ(copy.buyWithPrimaryResources(c.price), c.paid);
        EXPECT_EQ(copy.NbFood(), c.food);
        EXPECT_EQ(copy.getResourceQuantity(Type::WOOD), c.wood);
        EXPECT_EQ(events.take().size(), c.events);
    }
    EXPECT_TRUE(stock.buyWithPrimaryResource(Resource(Type::WOOD, 50)));
    EXPECT_EQ(events.take(), (SeenList{{Type::WOOD, 0}}));
    // A price of type NONE asks for nothing, so its quantity is ignored and it counts as
    // affordable.
    EXPECT_TRUE(stock.HaveEnoughResourcesFor(Resource(Type::NONE, 1000)));
    EXPECT_FALSE(stock.HaveEnoughResourcesFor(Resource(Type::WOOD, 1)));
}

TEST_F(AllResourcesTest, TakingGivesWhatTheStockHoldsQuietly)
{
    add(stock, Type::SCIENCE_UNIT, 20);
    events.take();
    // The gain above unlocked SCIENCE_UNIT. With the profile reset, the type being locked at the
    // end shows that taking doesn't unlock it.
    modeltest::freshProfile();
    // Asking for 50 when 20 are held gives the 20. Unlike a purchase, a short stock is no reason
    // to refuse.
    const Resource taken = stock.getAndSpendResource(Resource(Type::SCIENCE_UNIT, 50));
    EXPECT_EQ(taken.PrimaryType(), Type::SCIENCE_UNIT);
    EXPECT_EQ(taken.Quantity(), 20);
    EXPECT_EQ(stock.getResourceQuantity(Type::SCIENCE_UNIT), 0);
    EXPECT_TRUE(events.take().empty());
    EXPECT_FALSE(unlocked(Type::SCIENCE_UNIT));

    // A negative wish takes nothing rather than adding to the stock.
    add(stock, Type::SCIENCE_UNIT, 5);
    EXPECT_EQ(stock.getAndSpendResource(Resource(Type::SCIENCE_UNIT, -50)).Quantity(), 0);
    EXPECT_EQ(stock.getResourceQuantity(Type::SCIENCE_UNIT), 5);
}

TEST_F(AllResourcesTest, TheAvailableListHoldsTheLiveEntriesInTypeOrder)
{
    add(stock, Type::FOOD, 3);
    add(stock, Type::WOOD, 2);
    // Entries at zero are left out, and the order follows the type numbers: WOOD comes before FOOD
    // although FOOD was gained first.
    const auto available = stock.getListOfResourceAvailable();
    // WOOD's first gain brought ASCENSION with it.
    ASSERT_EQ(available.size(), 3u);
    EXPECT_EQ(available[0], stock.getResource(Type::WOOD));
    EXPECT_EQ(available[1], stock.getResource(Type::FOOD));
    EXPECT_EQ(available[2], stock.getResource(Type::ASCENSION));
}

using AllResourcesWithHub = modeltest::WithDataHub;

TEST_F(AllResourcesWithHub, ScoreValuesAndTheDayLengthComeFromTheTables)
{
    auto& rows = hub().resourceSo->listOfResourceStruct;
    // One empty row per type, so that a type's number can be used as the index of its row.
    rows.assign(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, {});
    rows[static_cast<std::size_t>(Type::GOLD)].scoreValue = 7;
    EXPECT_EQ(AllResources::getScoreValue(Type::GOLD, 15), 10) << "105 / 10, truncated";
    EXPECT_EQ(AllResources::getScoreValue(Type::GOLD, -15), -10) << "truncated toward zero";
    rows[static_cast<std::size_t>(Type::GOLD)].scoreValue = 50;
    // 50 * 999999999 / 10 is 4999999995, beyond an int, so the result is held at INT_MAX.
    EXPECT_EQ(AllResources::getScoreValue(Type::GOLD, 999999999), INT_MAX) << "kept within an int, not wrapped";

    // Set before the stock is made, because the constructor sizes both per-second food lists from
    // it.
    hub().constantsSo->PLANET_DEFAULT_TIME_PERIOD = 30;
    const AllResources stock;
    EXPECT_EQ(stock.foodLastTurnPerSeconds.size(), 30u);
    EXPECT_EQ(stock.foodCurrentTurnPerSeconds.size(), 30u);
}
