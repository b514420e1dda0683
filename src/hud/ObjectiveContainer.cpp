/*
 * Fills a grid with one row for each victory condition of the current scenario. Enabling the
 * component runs Init, which first takes back the rows in use, then asks getObjectiveInfo for a
 * row per condition and lets ObjectiveInfo fill and show it. A row is in either listOfObjective or
 * listOfFreeObjective, and moves between them instead of being destroyed. The template row made by
 * build is an ordinary row as well, and the first to be used.
 */
#include "hud/ObjectiveContainer.h"

#include "data/PrefabSO.h"
#include "hud/ObjectiveInfo.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "model/SolarSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace {

using OPTION = Constants::VICTORY_OPTION;

constexpr engine::Vec2 ROW_SIZE{176, 60};
constexpr engine::Vec2 ICON_SIZE{52, 52};
constexpr engine::Vec2 GAUGE_SIZE{116, 18};
constexpr float VALUE_SIZE = 30;

engine::Image& gaugePart(const char* pName, engine::Transform& pParent, const std::string& pSprite,
                         engine::Image::FillOrigin pOrigin)
{
    engine::Image& part = engine::UiFactory::image(pName, pParent, GAUGE_SIZE, {.name = pSprite});
    part.setType(engine::Image::Type::FILLED);
    part.setFillMethod(engine::Image::FillMethod::HORIZONTAL);
    part.setFillOrigin(pOrigin);
    // Measured from the row's centre, the gauge's middle is at x = 28 and y = -30 + 9 + 2 = -19.
    // It spans -30 to 86 across, right of the icon, which ends at -36, and stops 2 units above the
    // row's lower edge.
    part.rectTransform().setAnchoredPosition({(ICON_SIZE.x + 4) * 0.5f, -ROW_SIZE.y * 0.5f + GAUGE_SIZE.y * 0.5f + 2});
    return part;
}

ObjectiveInfo& objectiveRow(engine::Transform& pParent)
{
    engine::RectTransform& row = engine::UiFactory::node("Objective", pParent, ROW_SIZE);
    ObjectiveInfo& info = row.gameObject().addComponent<ObjectiveInfo>();
    info.isAGauge = true;
    const PrefabSO* art = PrefabSO::current();
    info.gaugeFillSprite = art ? art->objectiveGaugeFill : "";
    info.gaugeFullSprite = art ? art->objectiveGaugeFull : "";
    info.iconImage = &engine::UiFactory::image("Icon", row.transform(), ICON_SIZE);
    info.iconImage->setPreserveAspect(true);
    info.iconImage->rectTransform().setAnchoredPosition({-(ROW_SIZE.x - ICON_SIZE.x) * 0.5f, 0});
    // The background fills from the right and the gauge from the left, so together they cover the
    // width once: at a quarter, 29 units of gauge and 87 of background.
    info.backgroundImage =
        &gaugePart("Background", row.transform(), art ? art->objectiveGaugeBack : "", engine::Image::FillOrigin::RIGHT);
    info.gaugeImage = &gaugePart("Gauge", row.transform(), info.gaugeFillSprite, engine::Image::FillOrigin::LEFT);
    info.valueText =
        &engine::UiFactory::label("Value", row.transform(), {GAUGE_SIZE.x, ROW_SIZE.y - GAUGE_SIZE.y}, "", VALUE_SIZE);
    // Needed for the size tag that gaugeText writes around the maximum.
    info.valueText->setRichText(true);
    // One line over the gauge, shrunk from its left end when a long reading would pass the gauge's width.
    info.valueText->setWrap(false);
    info.valueText->setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    info.valueText->rectTransform().setPivot({0, 0.5f});
    // With the pivot on the left, x = 28 - 58 = -30 lines the text up with the gauge's left edge.
    info.valueText->rectTransform().setAnchoredPosition(
        {(ICON_SIZE.x + 4) * 0.5f - GAUGE_SIZE.x * 0.5f, GAUGE_SIZE.y * 0.5f});
    // Stays hidden until one of the row's Init methods shows it.
    row.gameObject().setActive(false);
    return info;
}

// Init subtracts this from the starting number to count the destroyed factions: 5 at the start and
// 3 left read as 2 out of 5.
int factionsLeft(const GameInfo& pGame)
{
    const SolarSystem* system = pGame.CurrentSolarSystem();
    return system ? static_cast<int>(system->factions.size()) : 0;
}

}  // namespace

// Four columns of 176 with gaps of 8 take 4 * 176 + 3 * 8 = 728 units; a fifth condition starts a
// second line.
ObjectiveContainer& ObjectiveContainer::build(engine::Transform& pParent)
{
    auto& grid = pParent.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.setCellSize(ROW_SIZE);
    grid.setSpacing({8, 4});
    grid.setConstraint(engine::GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, 4);
    ObjectiveContainer& container = pParent.gameObject().addComponent<ObjectiveContainer>();
    container.firstObjective = &objectiveRow(pParent);
    container.listOfFreeObjective.push_back(container.firstObjective);
    return container;
}

void ObjectiveContainer::onEnable()
{
    const GameInfo* game = GameInfo::Instance();
    Init(game ? game->CurrentVictoryScenario() : nullptr);
}

// Rows go to the back of the free list in the order they were used and are taken from its front.
void ObjectiveContainer::hideObjectives()
{
    for (ObjectiveInfo* row : listOfObjective) {
        row->gameObject().setActive(false);
        listOfFreeObjective.push_back(row);
    }
    listOfObjective.clear();
}

// The row may still hold its former content and be hidden, so the caller must fill it with an Init
// method at once.
ObjectiveInfo& ObjectiveContainer::getObjectiveInfo()
{
    ObjectiveInfo* row = nullptr;
    if (!listOfFreeObjective.empty()) {
        row = listOfFreeObjective.front();
        listOfFreeObjective.erase(listOfFreeObjective.begin());
    } else {
        row = &objectiveRow(firstObjective ? *firstObjective->transform().parent() : transform());
        row->transform().setLocalScale({1, 1, 1});
        if (firstObjective) {
            // Each new row goes in right after the template, ahead of those made before it, so the
            // order on screen can differ from that of listOfObjective.
            row->transform().setSiblingIndex(firstObjective->transform().siblingIndex() + 1);
        }
    }
    listOfObjective.push_back(row);
    return *row;
}

// The old rows are taken back before the null check, so a missing scenario or game leaves an empty
// list rather than the last one.
void ObjectiveContainer::Init(const Scenario* pScenario)
{
    hideObjectives();
    scenario = pScenario;
    const GameInfo* game = GameInfo::Instance();
    if (!pScenario || !game) {
        return;
    }
    // Each entry pairs an option with the player's current value and the value to reach. The order
    // here is the order in which rows are handed out.
    const std::pair<OPTION, std::pair<int, int>> counted[] = {
        {OPTION::ALLY, {game->getNbAllies(), pScenario->thresholdAlly}},
        {OPTION::COLONIZER, {static_cast<int>(game->colonizedPlanets.size()), pScenario->thresholdColonization}},
        {OPTION::DESTRUCTOR,
         {pScenario->startingFactionIANumber - factionsLeft(*game), pScenario->startingFactionIANumber}},
        {OPTION::DOMINATION, {game->AscensionLevel(), pScenario->thresholdDomination}},
        {OPTION::NB_RESEARCH, {game->nbResearchAcquired, pScenario->thresholdNbResearch}},
        {OPTION::PINATOSAURUS, {game->pinatosaurusKilled, pScenario->thresholdPinatosaurusKilled}},
        {OPTION::POPULATION, {game->nbCiv, pScenario->thresholdPopulation}},
        {OPTION::SCORE, {game->getScore(), pScenario->thresholdPointsValue}},
    };
    for (const auto& [option, values] : counted) {
        if (pScenario->hasVictoryOption(option)) {
            getObjectiveInfo().Init(option, values.first, values.second);
        }
    }
    // Resources, structures and tags can have several thresholds each, so they get a row per
    // threshold instead of one per option.
    if (pScenario->hasVictoryOption(OPTION::RESOURCE)) {
        for (const Resource& threshold : pScenario->thresholdResources) {
            const Resource stock(threshold.PrimaryType(),
                                 game->allResources.getResourceQuantity(threshold.PrimaryType()));
            getObjectiveInfo().InitResource(stock, threshold);
        }
    }
    if (pScenario->hasVictoryOption(OPTION::STRUCTURE)) {
        for (const auto& structure : pScenario->thresholdStructureValue) {
            getObjectiveInfo().InitStructure(structure);
        }
    }
    if (pScenario->hasVictoryOption(OPTION::TAG)) {
        for (const Constants::PLANET_TAGS tag : pScenario->thresholdTag) {
            getObjectiveInfo().InitTag(tag, game->hasTag(tag));
        }
    }
}
