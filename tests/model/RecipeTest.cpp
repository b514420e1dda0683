/*
 * Checks how a recipe turns stock into products: the inputs are paid once, while the multiplier
 * scales the outputs. Each test builds a recipe from a table row and runs it against the fixture's
 * stock or, when none is passed, against the game in progress. The outcome is read from the
 * returned outputs, the quantities left and the change events.
 */
#include "model/Recipe.h"

#include "ModelFixtures.h"
#include "model/AllResources.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using Type = Constants::RESOURCE_TYPES;

namespace {

// Name and structure are the same for each row, whatever goes in or out; the log check further
// down relies on the name REC_PAPER.
RecipesSO::RecipeStruct row(std::vector<Resource> pIn, std::vector<Resource> pOut, int pUnlock = 1,
                            bool pDefault = false)
{
    RecipesSO::RecipeStruct recipe;
    recipe.name = Constants::RECIPE_NAMES::REC_PAPER;
    recipe.structureName = Constants::STRUCTURE_NAMES::PRESS;
    recipe.inResources = std::move(pIn);
    recipe.outResources = std::move(pOut);
    recipe.unlockLevel = pUnlock;
    recipe.isDefault = pDefault;
    return recipe;
}

class RecipeTest : public ::testing::Test {
protected:
    void SetUp() override { modeltest::freshProfile(); }

    // GoogleTest builds a new fixture per test, so no quantity carries over.
    AllResources mStock;
};

}  // namespace

TEST_F(RecipeTest, TheInputsArePaidOnceAndOnlyTheOutputsAreMultiplied)
{
    const Recipe paper(row({Resource(Type::WOOD, 2)}, {Resource(Type::PAPER, 1), Resource(Type::BOOK, 2)}));
    // Exactly one payment. With a multiplier of 3 the recipe still succeeds, because it needs 2
    // wood and not 6, and it returns 1 x 3 paper and 2 x 3 books.
    mStock.getResource(Type::WOOD)->setQuantity(2);
    // Created after the stock is filled, so that filling it is not among the events seen.
    modeltest::ResourceEvents events;

    const auto made = paper.getAndTransformeResource(3, mStock);
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(made->size(), 2u);
    EXPECT_EQ((*made)[0].PrimaryType(), Type::PAPER);
    EXPECT_EQ((*made)[0].Quantity(), 3);
    EXPECT_EQ((*made)[1].Quantity(), 6);
    EXPECT_EQ(mStock.getResourceQuantity(Type::WOOD), 0);
    EXPECT_EQ(mStock.getResourceQuantity(Type::PAPER), 0) << "the caller adds the outputs";
    EXPECT_EQ(events.take(), (std::vector<modeltest::ResourceEvents::Seen>{{Type::WOOD, 0}})) << "one per paid entry";

    EXPECT_FALSE(paper.getAndTransformeResource(3, mStock).has_value()) << "the stock no longer covers it";
    // A refused recipe pays nothing and raises no event; the earlier take has already removed the
    // first one.
    EXPECT_TRUE(events.take().empty());
}

TEST_F(RecipeTest, AFreeRecipeAlwaysProducesAndAZeroMultiplierStillPays)
{
    modeltest::ResourceEvents events;
    const Recipe gather(row({}, {Resource(Type::FOOD, 2)}));
    const auto food = gather.getAndTransformeResource(4, mStock);
    ASSERT_TRUE(food.has_value());
    EXPECT_EQ(food->front().Quantity(), 8);
    EXPECT_TRUE(events.take().empty()) << "nothing to pay, no event";

    const Recipe paper(row({Resource(Type::WOOD, 2)}, {Resource(Type::PAPER, 1)}));
    mStock.getResource(Type::WOOD)->setQuantity(5);
    // Pays 2 of the 5 wood and returns an entry of quantity 0. An empty result is kept for a
    // payment that could not be made.
    const auto none = paper.getAndTransformeResource(0, mStock);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->front().Quantity(), 0);
    EXPECT_EQ(mStock.getResourceQuantity(Type::WOOD), 3);

    const Recipe huge(row({}, {Resource(Type::FOOD, Constants::RESSOURCE_QUANTITY_MAX)}));
    // Five times the maximum does not fit an int. The result sits at the int limit, above what
    // setQuantity would store, so outputs are not held to the stock's own maximum.
    EXPECT_EQ(huge.getAndTransformeResource(5, mStock)->front().Quantity(), std::numeric_limits<int>::max())
        << "a product too big for a quantity stops at the largest one instead of wrapping";
}

TEST_F(RecipeTest, TheRowSaysFromWhichLevelItRunsAndWhetherItIsTheFallback)
{
    // Unlock level 2 counts itself: level 2 runs, level 1 does not.
    const Recipe late(row({}, {Resource(Type::FOOD, 1)}, 2, true));
    EXPECT_TRUE(late.isUnlocked(2));
    EXPECT_TRUE(late.isUnlocked(3));
    EXPECT_FALSE(late.isUnlocked(1));
    EXPECT_TRUE(late.IsDefault());
    EXPECT_FALSE(Recipe().IsDefault());
    EXPECT_TRUE(Recipe().getOutResources().empty());
}

TEST_F(RecipeTest, WithoutAStockNamedItPaysFromTheGameInProgress)
{
    const Recipe paper(row({Resource(Type::WOOD, 2)}, {Resource(Type::PAPER, 1)}));
    {
        // Limited to this block, so the successful run below is not captured.
        engine::LogCapture log;
        EXPECT_FALSE(paper.getAndTransformeResource(1).has_value());
        EXPECT_TRUE(log.contains("No game in progress to pay REC_PAPER from"));
    }
    auto& game = GameInfo::create();
    game.allResources.getResource(Type::WOOD)->setQuantity(3);
    // Takes 2 of the 3 wood, leaving 1, and doubles the single paper.
    const auto made = paper.getAndTransformeResource(2);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->front().Quantity(), 2);
    EXPECT_EQ(game.allResources.getResourceQuantity(Type::WOOD), 1);
    // Removes the game again, since the first half of this test depends on none being in progress.
    GameInfo::setInstance(nullptr);
}
