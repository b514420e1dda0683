/*
 * Builds the resource bar at the top of the screen and keeps it up to date. build lays out a grid
 * of cells above a food line and wires the parts into the view; start subscribes to the events and
 * shows the stock a first time. After that each resource change goes to the cell manager, and food
 * also goes to updateFood, which writes the line and has UpdateFoodPercent set the trend. Code
 * that brings the planet's HUD back can call UpdateAllResources to redraw everything from the
 * stock.
 */
#include "hud/ResourceView.h"

#include "data/ConstantsSO.h"
#include "data/NumberCast.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "hud/AllResourcesText.h"
#include "hud/ResourceCell.h"
#include "hud/ResourceCellManager.h"
#include "model/AllResources.h"
#include "model/DelegatesAndEvents.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/Resource.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <cmath>
#include <string>

namespace {

constexpr int COLUMNS = 11;
constexpr float SPACING = 2;
// The bar fits the overlay of a portrait phone (819 canvas units wide at its scale).
constexpr float MARGIN = 3;
constexpr float FOOD_HEIGHT = 34;
constexpr float FOOD_FONT = 22;
constexpr float ARROW = 24;
constexpr float TREND_WIDTH = 130;
constexpr float TEXT_PADDING = 8;

float gridWidth()
{
    // 11 cells of 72 and 10 gaps of 2 make 812; with a margin of 3 on both sides the bar is 818
    // wide, just inside the 819 available.
    return COLUMNS * ResourceCell::WIDTH + (COLUMNS - 1) * SPACING;
}

float gridHeight()
{
    // Rounds up, so that a partly filled row counts whole: 23 types would take 3 rows, which are 3
    // * 36 + 2 * 2 = 112 high.
    const int rows = (Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES + COLUMNS - 1) / COLUMNS;
    return static_cast<float>(rows) * ResourceCell::HEIGHT + static_cast<float>(rows - 1) * SPACING;
}

// A node hung from the middle of its parent's top edge. The y axis points up, hence the negated
// distance.
engine::RectTransform& topNode(const char* pName, engine::Transform& pParent, engine::Vec2 pSize, float pFromTop)
{
    engine::RectTransform& node = engine::UiFactory::node(pName, pParent, pSize);
    node.setAnchors({0.5f, 1}, {0.5f, 1});
    node.setPivot({0.5f, 1});
    node.setAnchoredPosition({0, -pFromTop});
    return node;
}

}  // namespace

ResourceView& ResourceView::build(engine::Transform& pParent)
{
    // The three margins of the height lie above the grid, between grid and food line, and below
    // the food line; the offsets given to topNode below follow the same count.
    const engine::Vec2 barSize{gridWidth() + 2 * MARGIN, gridHeight() + FOOD_HEIGHT + 3 * MARGIN};
    // No band: each cell and the food line carry their own backing, so the clouds and the sky go on between them.
    engine::Image& bar = engine::UiFactory::image("Resource bar", pParent, barSize);
    bar.setColor({0, 0, 0, 0});
    bar.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    bar.rectTransform().setPivot({0.5f, 1});
    bar.rectTransform().setAnchoredPosition({0, 0});
    ResourceView& view = bar.gameObject().addComponent<ResourceView>();

    engine::RectTransform& grid = topNode("Cells", bar.transform(), {gridWidth(), gridHeight()}, MARGIN);
    auto& layout = grid.gameObject().addComponent<engine::GridLayoutGroup>();
    layout.setCellSize({ResourceCell::WIDTH, ResourceCell::HEIGHT});
    layout.setSpacing({SPACING, SPACING});
    layout.setConstraint(engine::GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, COLUMNS);
    view.resourceCellManager = &grid.gameObject().addComponent<ResourceCellManager>();

    engine::RectTransform& food =
        topNode("Food line", bar.transform(), {gridWidth(), FOOD_HEIGHT}, gridHeight() + 2 * MARGIN);
    // Created with no width: the layout group and the size fitter added below widen it to the text
    // plus 8 on either side, growing rightwards from its left-edge pivot.
    engine::Image& foodBacking = ResourceCell::backing(food.transform(), "Food backing", {0, FOOD_HEIGHT});
    foodBacking.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    foodBacking.rectTransform().setPivot({0, 0.5f});
    foodBacking.rectTransform().setAnchoredPosition({0, 0});
    auto& around = foodBacking.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    around.setPadding({TEXT_PADDING, TEXT_PADDING, 0, 0});
    around.setChildControlSize(true, true);
    foodBacking.gameObject().addComponent<engine::ContentSizeFitter>().setFit(
        engine::ContentSizeFitter::FitMode::PREFERRED_SIZE, engine::ContentSizeFitter::FitMode::UNCONSTRAINED);
    engine::Label& foodLabel = engine::UiFactory::label("Food", foodBacking.transform(), {0, 0}, "", FOOD_FONT);
    foodLabel.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    foodLabel.setWrap(false);
    view.foodText = &foodLabel.gameObject().addComponent<AllResourcesText>();

    engine::Image& trendBacking =
        ResourceCell::backing(food.transform(), "Food trend backing", {TREND_WIDTH, FOOD_HEIGHT});
    trendBacking.rectTransform().setAnchors({1, 0.5f}, {1, 0.5f});
    trendBacking.rectTransform().setPivot({1, 0.5f});
    trendBacking.rectTransform().setAnchoredPosition({0, 0});
    // Hidden, like the figure and the arrows, until UpdateFoodPercent finds a trend to show.
    trendBacking.gameObject().setActive(false);
    view.foodTrendBacking = &trendBacking;
    // Created after its backing so that it is drawn over it. The label covers the span from 98 to
    // 8 units off the right edge, which leaves room for an arrow at 110 inside the backing's 130.
    engine::Label& percent = engine::UiFactory::label("Food trend", food.transform(), {90, FOOD_HEIGHT}, "", FOOD_FONT);
    percent.rectTransform().setAnchors({1, 0.5f}, {1, 0.5f});
    percent.rectTransform().setPivot({1, 0.5f});
    percent.rectTransform().setAnchoredPosition({-8, 0});
    percent.setAlignment(engine::HorizontalAlignment::RIGHT, engine::VerticalAlignment::MIDDLE);
    percent.setWrap(false);
    percent.setRaycastTarget(false);
    view.foodPercentText = &percent;
    // The member pointer picks which picture of PrefabSO is used, so both arrows share one place
    // and setup; UpdateFoodPercent shows one of them at most.
    const auto arrow = [&](const char* pName, std::string PrefabSO::*pSprite) {
        engine::Image& image = engine::UiFactory::image(pName, food.transform(), {ARROW, ARROW},
                                                        engine::Sprite{.name = PrefabSO::currentPicture(pSprite)});
        image.rectTransform().setAnchors({1, 0.5f}, {1, 0.5f});
        image.rectTransform().setAnchoredPosition({-110, 0});
        image.setRaycastTarget(false);
        image.gameObject().setActive(false);
        return &image;
    };
    view.foodArrowUp = arrow("Trend up", &PrefabSO::trendUp);
    view.foodArrowDown = arrow("Trend down", &PrefabSO::trendDown);
    percent.gameObject().setActive(false);

    // Over the bar's other parts, so the carried cell is never hidden by one.
    view.resourceCellManager->createCells(grid.transform(), bar.transform());
    return view;
}

void ResourceView::start()
{
    // Both handlers capture this, and what subscribe returns is kept in members of the view.
    mResourceUpdated =
        DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource& pResource) { onResourceUpdated(pResource); });
    // The food line also depends on what is eaten per period, so it is written again at a spawn
    // even if the food stock has not moved.
    mCivSpawned = DelegatesAndEvents::onCivSpawn.subscribe([this](Civ&) { refreshFood(); });
    if (GameInfo* game = GameInfo::Instance()) {
        UpdateAllResources(game->allResources);
    }
    refreshFood();
}

void ResourceView::onResourceUpdated(Resource& pResource)
{
    // Food is shown twice, in the line and in its own cell, so this does not return early.
    if (pResource.PrimaryType() == Constants::RESOURCE_TYPES::FOOD) {
        updateFood(pResource);
    }
    if (resourceCellManager) {
        resourceCellManager->displayResource(pResource);
    }
}

// Leaves the line as it was when there is no game or the stock has no food entry.
void ResourceView::refreshFood()
{
    if (GameInfo* game = GameInfo::Instance()) {
        if (const Resource* food = game->allResources.getResource(Constants::RESOURCE_TYPES::FOOD)) {
            updateFood(*food);
        }
    }
}

void ResourceView::UpdateAllResources(AllResources& pStock)
{
    if (resourceCellManager) {
        resourceCellManager->displayResources(pStock.PrimaryResources());
    }
    // The planet's HUD is back: a line written while no planet was shown (a game being loaded) would otherwise stay
    // a bare stock until the food next changes.
    if (const Resource* food = pStock.getResource(Constants::RESOURCE_TYPES::FOOD)) {
        updateFood(*food);
    }
}

void ResourceView::updateFood(const Resource& pFood)
{
    // Comes before the checks below, so the trend is refreshed even when the line is missing or
    // falls back to the bare stock.
    UpdateFoodPercent();
    if (!foodText) {
        return;
    }
    const Planet* shown = PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
    const GameManager* controller = GameManager::Instance;
    // The figures per period need a shown planet and a game manager; without either, the line is
    // only the quantity in stock.
    if (!shown || !controller) {
        foodText->setText(std::to_string(pFood.Quantity()));
        return;
    }
    const int eaten = controller->getNbFoodEatenByPeriod();
    const int gain = controller->getAscentionByPeriod();
    const Resource ascension(Constants::RESOURCE_TYPES::ASCENSION, gain);
    const Resource food(Constants::RESOURCE_TYPES::FOOD, eaten);
    // Reads as a gain of ascension and a cost of food for one period, not as the stock itself.
    std::string line =
        "+" + foodText->getStringFromResource(&ascension) + " -" + foodText->getStringFromResource(&food);
    // The stock cannot feed the next period: with 40 in stock and 50 eaten, the whole line turns
    // red.
    if (pFood.Quantity() < eaten) {
        line = "<color=#" + TextUtilsPG::ColorToHex(engine::Color{1, 0, 0, 1}) + ">" + line + "</color>";
        const float day = static_cast<float>(tunableConstants().PLANET_DEFAULT_TIME_PERIOD);
        // Game time counts tenths of a second, so 1250 is 125 seconds.
        const float seconds = static_cast<float>(GameManager::getGameTime()) / 10.f;
        // The remainder is the time already spent in the current period: 125 seconds into periods
        // of 60 leaves 5. The event waits until that passes FOOD_ALERT_AFTER_SECONDS, so a
        // shortage early in a period only colours the line. A period of 0 is ruled out first, as
        // fmod has no valid result for it.
        if (day > 0 && std::fmod(seconds, day) > FOOD_ALERT_AFTER_SECONDS) {
            const GameInfo* game = GameInfo::Instance();
            EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_NO_MORE_FOOD, shown,
                                   game ? game->playerFaction : Constants::CIV_TYPES::NONE, true);
        }
    }
    foodText->setText(line);
}

void ResourceView::UpdateFoodPercent()
{
    // Without a game manager the trend counts as 0, which hides the arrows, the backing and the
    // figure.
    const float variability = GameManager::Instance ? GameManager::Instance->getFoodVariabilty() : 0.f;
    // Rounds down, not towards zero: 0.7 becomes 0 and shows no trend, while -0.3 becomes -1 and
    // already shows the down arrow with -1%.
    const int v = NumberCast::truncate(std::floor(variability));
    if (foodArrowUp) {
        foodArrowUp->gameObject().setActive(v > 0);
    }
    if (foodArrowDown) {
        foodArrowDown->gameObject().setActive(v < 0);
    }
    if (foodTrendBacking) {
        foodTrendBacking->gameObject().setActive(v != 0);
    }
    if (foodPercentText) {
        foodPercentText->gameObject().setActive(v < 0);
        foodPercentText->setText(v < 0 ? "<color=#FF0000>" + std::to_string(v) + "%</color>"
                                       : "<color=#00FF00>+" + std::to_string(v) + "%</color>");
    }
}
