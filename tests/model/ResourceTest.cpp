/*
 * Checks the quantity rules of a single resource, the comparison of a stock with a price, and the
 * lookup of a resource's state. Setting or adding a quantity keeps it within 0 and 999999999,
 * whereas construction and Init store the number as given. Price checks sum the entries of each
 * type before comparing them with a stock indexed by type. The state comes from the data table at
 * each call, so those tests need the data hub.
 */
#include "model/Resource.h"

#include "ModelFixtures.h"
#include "data/ResourceSO.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <climits>

using engine::LogCapture;
using Type = Constants::RESOURCE_TYPES;

namespace {

Resource res(Type pType, int pQuantity)
{
    return Resource(pType, pQuantity);
}

// An owned array indexed by type, as a stock holds it.
std::vector<Resource> stockOf(std::initializer_list<std::pair<Type, int>> pHeld)
{
    std::vector<Resource> owned;
    // One entry per type in rising order, so that an entry's index equals its type; the price
    // checks rely on this.
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        owned.emplace_back(static_cast<Type>(type), 0);
    }
    for (const auto& [type, quantity] : pHeld) {
        owned[static_cast<std::size_t>(type)].setQuantity(quantity);
    }
    return owned;
}

}  // namespace

TEST(ResourceQuantity, TheSetterClampsAndOnlyTheSetter)
{
    // Covers both sides of the upper limit, 999999999 and 1000000000, and the two ends of int.
    const struct {
        int value;
        int stored;
    } cases[] = {{-5, 0}, {0, 0}, {999999999, 999999999}, {1000000000, 999999999}, {INT_MIN, 0}, {INT_MAX, 999999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Resource resource(Type::WOOD, 1);
        resource.setQuantity(c.value);
        EXPECT_EQ(resource.Quantity(), c.stored);
    }
    // Neither the constructor nor Init clamps: -5 and 1000000000 both stay, so such values can
    // reach code that reads Quantity.
    Resource unclamped(Type::STONE, -5);
    EXPECT_EQ(unclamped.Quantity(), -5);
    unclamped.Init(Type::IRON, 1000000000);
    EXPECT_EQ(unclamped.Quantity(), 1000000000);
    EXPECT_EQ(unclamped.PrimaryType(), Type::IRON);
    EXPECT_EQ(Resource().PrimaryType(), Type::WOOD);
    EXPECT_EQ(Resource().Quantity(), 0);
}

TEST(ResourceQuantity, AGainNearTheMaximumStopsThereInsteadOfWrapping)
{
    Resource resource(Type::GOLD, 999999990);
    // The plain sum is 2999999990, beyond the int limit of 2147483647, so the addition must not be
    // done in int before clamping.
    resource.AddQuantity(2000000000);
    EXPECT_EQ(resource.Quantity(), 999999999);
    // The largest possible loss ends at 0, and a further loss from 0 stays there.
    resource.AddQuantity(INT_MIN);
    EXPECT_EQ(resource.Quantity(), 0);
    resource.AddQuantity(-1);
    EXPECT_EQ(resource.Quantity(), 0);
}

TEST(ResourceRequirement, EachTypeNeedsTheSumOfItsEntries)
{
    const auto owned = stockOf({{Type::WOOD, 100}, {Type::FOOD, 30}});
    // More types than a price usually names, in falling type order, each named twice: food short by one.
    std::vector<Resource> manyTypes;
    for (int round = 0; round < 2; ++round) {
        // Types 19 down to 8 make twelve, each named in both rounds. FOOD asks 31, then 16, so 47
        // in sum against 30 held; the others ask 0.
        for (int type = 19; type >= 8; --type) {
            const auto member = static_cast<Type>(type);
            manyTypes.push_back(res(member, member == Type::FOOD ? 31 - 15 * round : 0));
        }
    }
    manyTypes.push_back(res(Type::WOOD, 70));
    // The percentage is what is held, capped per type at its need, over the sum needed. For 100
    // wood and 60 food that is (100 + 30) / 160, or 81.25. An empty price gives 100, with no
    // division by zero.
    const struct {
        const char* name;
        std::vector<Resource> needed;
        bool enough;
        float percent;
    } cases[] = {
        {"nothing needed", {}, true, 100.f},
        {"half of one type", {res(Type::FOOD, 60)}, false, 50.f},
        {"a surplus does not count", {res(Type::WOOD, 50)}, true, 100.f},
        {"a type named twice needs both", {res(Type::WOOD, 60), res(Type::WOOD, 60)}, false, 100.f * 100 / 120},
        {"two types, one short", {res(Type::WOOD, 100), res(Type::FOOD, 60)}, false, 100.f * 130 / 160},
        {"two types covered", {res(Type::FOOD, 20), res(Type::WOOD, 10), res(Type::FOOD, 10)}, true, 100.f},
        {"a dozen types named twice", manyTypes, false, 100.f * 100 / 117},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Resource::HaveEnoughResources(owned, c.needed), c.enough);
        EXPECT_FLOAT_EQ(Resource::getPercentageOfResources(owned, c.needed), c.percent);
    }
}

TEST(ResourceRequirement, ATypeBeyondTheOwnedArrayIsHeldAtNothing)
{
    const std::vector<Resource> shortStock{res(Type::WOOD, 10), res(Type::STONE, 10)};
    LogCapture log;
    EXPECT_FALSE(Resource::HaveEnoughResources(shortStock, {res(Type::FOOD, 1)}));
    // FOOD has no place in this stock and counts as 0, while WOOD is fully covered: 10 of 20 gives
    // 50.
    EXPECT_FLOAT_EQ(Resource::getPercentageOfResources(shortStock, {res(Type::FOOD, 10), res(Type::WOOD, 10)}), 50.f);
    EXPECT_TRUE(log.contains("outside a stock of 2 types"));
}

using ResourceState = modeltest::WithDataHub;

TEST_F(ResourceState, StateIsReadFromTheResourceTableEachTime)
{
    // A reference to the hub's own rows, so the edits below change the table that State reads.
    auto& rows = hub().resourceSo->listOfResourceStruct;
    rows.assign(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, {});
    rows[static_cast<std::size_t>(Type::WATER)].resourceState = Constants::RESOURCE_STATES::LIQUID;
    const Resource water(Type::WATER, 5);
    EXPECT_EQ(water.State(), Constants::RESOURCE_STATES::LIQUID);
    // Changed after the resource was built and read once, so a state cached in the resource would
    // still say LIQUID.
    rows[static_cast<std::size_t>(Type::WATER)].resourceState = Constants::RESOURCE_STATES::SOLID;
    EXPECT_EQ(water.State(), Constants::RESOURCE_STATES::SOLID);

    LogCapture log;
    // Without a row the lookup falls back to NONE and logs the type instead of reading past the
    // end.
    rows.clear();
    EXPECT_EQ(water.State(), Constants::RESOURCE_STATES::NONE);
    EXPECT_TRUE(log.contains("no row for WATER"));
}
