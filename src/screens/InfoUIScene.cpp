/*
 * Builds the structure panel's widgets in code under a given overlay and wires them to the InfoUI
 * component that fills and drives them. Small helpers make a widget, place it from its parent's
 * centre and return it, so build() can chain them and store the result in InfoUI's fields. Content
 * sits in blocks as large as the panel: information and upgrade share one, removal has its own,
 * and the ship page is nested in the information block. Button callbacks hold references to the
 * components and read the shown structure at the moment of the click. Pictures come from the
 * current PrefabSO record where it has them, otherwise the plain look stays. The panel is returned
 * inactive, with no structure chosen.
 */
#include "screens/InfoUIScene.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "hud/RecipeView.h"
#include "hud/ResourceGauge.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/ButtonInfoUI.h"
#include "screens/InfoUI.h"
#include "screens/PlainLook.h"
#include "screens/StarshipInfoUI.h"

#include <algorithm>
#include <string>

namespace {

using engine::UiFactory;
using engine::Vec2;

// Positions below count from the panel's centre with y upwards, so its edges lie at x = -390 and
// 390, y = -350 and 350. A new size moves the close and force buttons and the title's width along,
// but the other offsets are fixed numbers.
constexpr Vec2 PANEL_SIZE{780, 700};
constexpr float BOTTOM_MARGIN = 12;
constexpr Vec2 CLOSE_SIZE{64, 64};
constexpr Vec2 TAB_SIZE{220, 58};
constexpr float TAB_Y = 190;
constexpr Vec2 LINE_SIZE{340, 36};
constexpr float TEXT_SIZE = 24;
constexpr float TITLE_SIZE = 38;
constexpr Vec2 PORTRAIT_SIZE{56, 56};
// Distance from one worker row to the next; the rows are 56 high, which leaves a gap of 6.
constexpr float WORKER_ROW_HEIGHT = 62;
constexpr Vec2 FREE_SIZE{120, 50};
constexpr Vec2 GAUGE_ROW_SIZE{460, 40};
// A change of this row height has to be carried into the 46 per row of the list size below,
// otherwise the list no longer shows four whole rows in its 184 units.
constexpr Vec2 CARGO_ROW_SIZE{700, 44};
// Four rows in sight between the figures and the destination; more scroll.
constexpr Vec2 CARGO_LIST_SIZE{720, 4 * 46};

// A picture of the structure panel's block, sliced at pBorder; false where the record lacks it (the plain colour
// stays).
bool dress(engine::Image& pImage, std::string PrefabSO::*pField, float pBorder)
{
    // The field is passed as a member pointer so that one helper serves each picture of the
    // record. An empty name means no picture, and the image is then left untouched for the caller
    // to decide.
    std::string name = PrefabSO::currentPicture(pField);
    if (name.empty()) {
        return false;
    }
    engine::Sprite sprite{.name = std::move(name)};
    sprite.border = {pBorder, pBorder, pBorder, pBorder};
    pImage.setSprite(sprite);
    pImage.setType(engine::Image::Type::SLICED);
    // The plain colour would tint the picture, so it is reset to white once a sprite is set.
    pImage.setColor(engine::Color::white());
    return true;
}

constexpr float ROW_BORDER = 16;

// Captions are looked up once, while the panel is built, so the language must be loaded before;
// nothing here refreshes them afterwards.
std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// Pins both anchors to the parent's centre, which turns pPosition into an offset from there
// whatever the parent's size. It works for any component whose object carries a RectTransform, so
// an AllResourcesText can be placed as well as a Label, and it returns its argument so that
// creation, placing and storing fit in one expression.
template <class Widget>
Widget& at(Widget& pWidget, Vec2 pPosition)
{
    auto& rect = *pWidget.gameObject().template getComponent<engine::RectTransform>();
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setAnchoredPosition(pPosition);
    return pWidget;
}

// The text starts empty because InfoUI or the ship page writes it later. Lines are left-aligned;
// callers that need centred text change the alignment afterwards.
engine::Label& line(const char* pName, engine::Transform& pParent, Vec2 pSize = LINE_SIZE, float pFont = TEXT_SIZE)
{
    engine::Label& label = UiFactory::label(pName, pParent, pSize, "", pFont);
    label.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    return label;
}

// The label and the AllResourcesText share one object, so hiding or moving either affects both.
// The component needs its resourceText link to have somewhere to write, and callers also reach the
// label's alignment through it.
AllResourcesText& resourceLine(const char* pName, engine::Transform& pParent, Vec2 pSize = LINE_SIZE)
{
    engine::Label& label = line(pName, pParent, pSize);
    AllResourcesText& text = label.gameObject().addComponent<AllResourcesText>();
    text.resourceText = &label;
    return text;
}

// A column whose hidden lines take no room.
engine::Transform& column(const char* pName, engine::Transform& pParent, Vec2 pAt, Vec2 pSize)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent, pSize);
    at(node, pAt);
    // The group positions the lines itself, which is why lines added to a column are not passed
    // through at().
    auto& group = node.gameObject().addComponent<engine::VerticalLayoutGroup>();
    group.setSpacing(4);
    return node.transform();
}

// A container centred on its parent and as large as the panel. Its children therefore keep panel
// coordinates, and switching the one object shows or hides all of them.
engine::GameObject& block(const char* pName, engine::Transform& pParent)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent, PANEL_SIZE);
    at(node, {0, 0});
    return node.gameObject();
}

ButtonInfoUI& tab(const char* pName, engine::Transform& pParent, float pX, InfoUI& pInfo, engine::GameObject* pContent,
                  std::string pCaption)
{
    engine::Button& button = UiFactory::button(pName, pParent, TAB_SIZE, std::move(pCaption), TEXT_SIZE);
    at(button, {pX, TAB_Y});
    ButtonInfoUI& tab = button.gameObject().addComponent<ButtonInfoUI>();
    tab.infoUI = &pInfo;
    tab.button = &button;
    tab.image = button.gameObject().getComponent<engine::Image>();
    tab.contentBlock = pContent;
    // The record's pictures are copied only when their count equals the tab's own array, so the
    // copy can't run past its end; with any other count the tab keeps its default sprites.
    if (const PrefabSO* record = PrefabSO::current(); record && record->infoTabs.size() == tab.sprites.size()) {
        std::ranges::copy(record->infoTabs, tab.sprites.begin());
    }
    // Comes after the button, image and sprites are set, since the unselected look is applied to
    // them.
    tab.Deselect();
    return tab;
}

// One gauge row: the resource's name, its slider and its amount.
ResourceGauge& gaugeRow(engine::Transform& pParent)
{
    // Across the row the slider covers x from -120 to 120, the name ends at -120 and the amount
    // starts at 130, so widening one part means moving its neighbours.
    engine::RectTransform& row = UiFactory::node("ResourceGauge", pParent, {GAUGE_ROW_SIZE.x, GAUGE_ROW_SIZE.y});
    ResourceGauge& gauge = row.gameObject().addComponent<ResourceGauge>();
    gauge.label = &at(line("Name", row.transform(), {160, GAUGE_ROW_SIZE.y}), {-200, 0});
    gauge.gauge = &at(UiFactory::slider("Gauge", row.transform(), {240, 20}), {0, 0});
    gauge.value = &at(line("Value", row.transform(), {100, GAUGE_ROW_SIZE.y}), {180, 0});
    return gauge;
}

// A cargo row: the good's icon and name, the slider that loads it and the amount aboard.
ResourceGauge& cargoRow(engine::Transform& pParent)
{
    engine::RectTransform& row = UiFactory::node("Cargo", pParent, {CARGO_ROW_SIZE.x, CARGO_ROW_SIZE.y});
    ResourceGauge& gauge = row.gameObject().addComponent<ResourceGauge>();
    gauge.iconImage = &at(UiFactory::image("Icon", row.transform(), {36, 36}), {-310, 0});
    gauge.iconImage->setPreserveAspect(true);
    gauge.label = &at(line("Name", row.transform(), {170, CARGO_ROW_SIZE.y}), {-195, 0});
    engine::Slider& slider = UiFactory::slider("Gauge", row.transform(), {320, 16});
    at(slider, {80, 0});
    slider.setWholeNumbers(true);
    // The callback is added after the slider is set to whole numbers, so that setup step isn't
    // reported as loading. It captures the gauge component itself, which sits on the slider's
    // parent row and so goes away with it.
    slider.onValueChanged.add([&gauge](float pValue) { gauge.OnResourceGaugeChangeOnSpaceShip(pValue); });
    gauge.gauge = &slider;
    gauge.value = &at(line("Value", row.transform(), {90, CARGO_ROW_SIZE.y}), {300, 0});
    return gauge;
}

// The ship page: its destination, the price per civ, the fuel gauge, and the fill and launch buttons in one place;
// above them, its cargo.
StarshipInfoUI& starshipPage(engine::Transform& pParent)
{
    // Same place and size as the production group built in build(), 780 by 240 at y = -200, so a
    // structure can show one or the other but not both.
    engine::RectTransform& node = UiFactory::node("StarshipInfo", pParent, {PANEL_SIZE.x, 240});
    at(node, {0, -200});
    engine::Transform& root = node.transform();
    StarshipInfoUI& page = node.gameObject().addComponent<StarshipInfoUI>();

    // The list is a child of the page yet rises above it: y = 215 inside a page at -200 is 15 in
    // the panel. With a height of 184 its lower edge is at 123 in the page, just over the
    // destination line, whose top is at 117.
    engine::ScrollView& cargo = UiFactory::scrollView("CargoList", root, CARGO_LIST_SIZE, 2);
    at(cargo, {0, 215});
    cargo.setDirections(false, true);
    cargo.gameObject().getComponent<engine::Image>()->setColor(engine::Color::clear());
    // No row is made here. The page receives the parent for the rows and the function that makes
    // one, and adds them as the cargo requires.
    page.cargoList = &cargo.content()->transform();
    page.cargoGaugePrefab = cargoRow;

    page.destinationTxt = &at(line("Destination", root, {640, 44}), {-40, 95});
    page.destinationTxt->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    engine::Button& clear = UiFactory::button("DeleteDestination", root, {52, 52}, "\u00D7", TITLE_SIZE);
    at(clear, {320, 95});
    clear.onClick.add([&page] { page.DeleteDestination(); });
    page.deleteDestinationButton = &clear;
    engine::Button& choose =
        UiFactory::button("SelectDestination", root, {420, 64}, text("choose_destination"), TEXT_SIZE);
    at(choose, {0, 60});
    choose.onClick.add([&page] { page.SelectDestination(); });
    page.selectDestinationButton = &choose;
    page.travelCostPerCiv = &at(resourceLine("CostPerCiv", root, {500, 44}), {0, 48});
    page.travelCostPerCiv->resourceText->setAlignment(engine::HorizontalAlignment::CENTER,
                                                      engine::VerticalAlignment::MIDDLE);

    engine::RectTransform& row = UiFactory::node("Fuel", root, {700, 48});
    at(row, {0, -5});
    ResourceGauge& gauge = row.gameObject().addComponent<ResourceGauge>();
    page.fuelIcon = &at(UiFactory::image("FuelIcon", row.transform(), {44, 44}), {-320, 0});
    page.fuelIcon->setPreserveAspect(true);
    // The page and the gauge point at the same icon, and below at the same fill image, so a change
    // through either is seen by both. The gauge gets no name or value label; the quantity text
    // belongs to the page.
    gauge.iconImage = page.fuelIcon;
    engine::Slider& slider = UiFactory::slider("FuelGauge", row.transform(), {440, 30});
    at(slider, {-60, 0});
    slider.setInteractable(false);
    slider.setWholeNumbers(true);
    gauge.gauge = &slider;
    // A gauge, not a control: no knob.
    slider.transform().find("Handle Slide Area")->gameObject().setActive(false);
    // The lookups of the knob and the fill go by child name, so they depend on how UiFactory names
    // the parts of a slider.
    page.fuelImage = slider.transform().find("Fill")->gameObject().getComponent<engine::Image>();
    gauge.fillImage = page.fuelImage;
    page.fuelGauge = &gauge;
    page.cargoQuantityText = &at(line("Quantity", row.transform(), {170, 48}, 34), {260, 0});

    // Held to fill: the page fills while the finger stays on it.
    engine::Button& fill = UiFactory::button("FillCargo", root, {300, 70}, text("ship_fill"), TEXT_SIZE);
    at(fill, {-180, -80});
    fill.onPointerDown.add([&page](engine::UiPointerEvent&) { page.fillGargo(); });
    fill.onPointerUp.add([&page](engine::UiPointerEvent&) { page.releaseGauge(); });
    // A finger that slides off the button may be lifted elsewhere, so leaving it has to stop the
    // filling just as lifting does.
    fill.onPointerExit.add([&page](engine::UiPointerEvent&) { page.releaseGauge(); });
    page.fillCargoButton = &fill;
    engine::Button& launch = UiFactory::button("Launch", root, {300, 70}, text("ship_launch"), TITLE_SIZE);
    // Exactly where the fill button stands, so the page has to keep one of the two hidden.
    at(launch, {-180, -80});
    launch.onClick.add([&page] { page.Launch(); });
    page.launchButton = &launch;
    page.launchText = &at(line("LaunchText", root, {360, 90}), {190, -80});
    page.launchText->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    return page;
}

}  // namespace

// Creation order matters: the content blocks come first because the tabs store pointers to them,
// and InfoUI's own fields are complete before the panel is returned. Strings and picture names are
// read during this call only.
InfoUI& InfoUIScene::build(engine::Transform& pOverlay)
{
    engine::Image& look = panel("InfoUI", pOverlay, PANEL_SIZE);
    dress(look, &PrefabSO::infoPanel, PANEL_BORDER);
    look.rectTransform().setAnchors({0.5f, 0}, {0.5f, 0});
    // Anchored to the middle of the overlay's bottom edge, the centre goes up by half the height
    // plus the margin, 350 + 12 = 362, which leaves 12 units free under the panel.
    look.rectTransform().setAnchoredPosition({0, PANEL_SIZE.y * 0.5f + BOTTOM_MARGIN});
    engine::Transform& root = look.transform();
    InfoUI& info = look.gameObject().addComponent<InfoUI>();

    info.title =
        &at(line("Title", root, {PANEL_SIZE.x - 3 * CLOSE_SIZE.x, 56}, TITLE_SIZE), {-CLOSE_SIZE.x * 0.5f, 305});
    info.title->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    info.description = &at(line("Description", root, {PANEL_SIZE.x - 3 * CLOSE_SIZE.x, 70}, 22), {0, 248});
    info.description->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::TOP);
    engine::Button& close = UiFactory::button("Close", root, CLOSE_SIZE, "\u00D7", TITLE_SIZE);
    // Three quarters of the button's size from the corner puts its centre at (342, 302) and leaves
    // 16 units to both edges. The force button mirrors this on the left.
    at(close, {PANEL_SIZE.x * 0.5f - CLOSE_SIZE.x * 0.75f, PANEL_SIZE.y * 0.5f - CLOSE_SIZE.y * 0.75f});
    close.onClick.add([&info] { info.closeFromButton(); });
    if (std::string face = PrefabSO::currentPicture(&PrefabSO::infoClose); !face.empty()) {
        close.gameObject().getComponent<engine::Image>()->setSprite(engine::Sprite{.name = std::move(face)});
        close.gameObject().getComponent<engine::Image>()->setColor(engine::Color::white());
        // The picture replaces the cross character, so the caption is hidden; without a picture
        // the character stays as the only sign.
        close.transform().find("Text")->gameObject().setActive(false);
    }

    engine::GameObject& infoBlock = block("InfoContent", root);
    engine::GameObject& sellBlock = block("SellContent", root);
    sellBlock.setActive(false);

    // The information content: the figures, then the production with its workers.
    engine::Transform& left = column("Figures", infoBlock.transform(), {-190, 60}, {LINE_SIZE.x, 190});
    // Seven lines of 36 with gaps of 4 would need 276 units in a column of 190, so the lines that
    // don't apply to a structure have to be hidden.
    info.nbCivCapacityText = &line("Housing", left);
    info.nbEnergieCapacityText = &line("EnergyProduced", left);
    info.nbShieldCapacityText = &line("Shield", left);
    info.nbPolutionReduceText = &line("PollutionReduced", left);
    info.nbRegenText = &line("Regeneration", left);
    info.nbAscentionBonusText = &line("AscensionBonus", left);
    info.canRegenText = &line("CanRegenerate", left);
    engine::Transform& right = column("Needs", infoBlock.transform(), {190, 60}, {LINE_SIZE.x, 190});
    info.score = &line("Score", right);
    info.nbWorkerMax = &line("Room", right);
    info.energieText = &line("EnergyCost", right);
    info.polutionText = &line("PollutionProduced", right);
    info.nbRecipeText = &resourceLine("Recipes", right);
    engine::GameObject& built = block("Content", infoBlock.transform());
    info.content = &built;
    info.hystoryResourceText = &at(resourceLine("History", built.transform(), {700, 36}), {0, -340});
    info.hystoryResourceText->resourceText->setAlignment(engine::HorizontalAlignment::CENTER,
                                                         engine::VerticalAlignment::MIDDLE);

    engine::GameObject& site = block("DuringConstruction", infoBlock.transform());
    info.duringConstructionTransform = &site;
    info.productionRate = &at(line("ProductionRate", infoBlock.transform(), {200, 44}), {-270, -60});
    engine::Dropdown& recipes = UiFactory::dropdown("Recipes", infoBlock.transform(), {460, 46}, 20);
    at(recipes, {110, -60});
    RecipeView& recipeView = recipes.gameObject().addComponent<RecipeView>();
    recipeView.dropDownRecip = &recipes;
    // The new index is dropped, since changeRecipe takes no argument; the view has been given the
    // dropdown itself.
    recipes.onValueChanged.add([&recipeView](int) { recipeView.changeRecipe(); });
    info.recipeView = &recipeView;

    engine::RectTransform& group = UiFactory::node("ProductionRateGroup", infoBlock.transform(), {PANEL_SIZE.x, 240});
    at(group, {0, -200});
    info.productionRateGroup = &group.gameObject();
    info.productionTime = &at(line("ProductionTime", group.transform(), {120, 40}), {-300, 90});
    engine::Slider& slider = UiFactory::slider("ProductionSlider", group.transform(), {500, 18});
    at(slider, {60, 90});
    // This slider only displays progress, so the player can't drag it.
    slider.setInteractable(false);
    info.productionRateSlider = &slider;
    for (std::size_t i = 0; i < InfoUI::WORKER_ROWS; ++i) {
        const std::string index = std::to_string(i);
        engine::Image& row = UiFactory::image("Worker" + index, group.transform(), {PANEL_SIZE.x - 60, 56});
        // Rows go downwards: y = 35, -27 and -89 inside the group, which is -165, -227 and -289 in
        // the panel.
        at(row, {0, 35 - WORKER_ROW_HEIGHT * static_cast<float>(i)});
        if (!dress(row, &PrefabSO::infoRow, ROW_BORDER)) {
            // Without a picture the row image is made transparent and only holds the portrait, the
            // bonus and the button together.
            row.setColor(engine::Color::clear());
        }
        row.setRaycastTarget(false);
        info.npcFactionImage[i] = &at(UiFactory::image("Portrait", row.transform(), PORTRAIT_SIZE), {-300, 0});
        info.npcFactionImage[i]->setPreserveAspect(true);
        info.ncpProductionBonusText[i] = &at(resourceLine("Bonus", row.transform(), {300, 50}), {-80, 0});
        engine::Button& free = UiFactory::button("Free", row.transform(), FREE_SIZE, text("free_worker"), TEXT_SIZE);
        at(free, {250, 0});
        dress(*free.gameObject().getComponent<engine::Image>(), &PrefabSO::infoRelease, ROW_BORDER);
        info.freeCivButton[i] = &free;
        // Row i stands for entry i of the slot's worker list, so the rows must be filled in that
        // order. The index is captured by value because the loop counter is gone by the time of
        // the click. Everything else is looked up then: with two workers, rows 0 and 1 act while
        // row 2 fails the size check and does nothing, as does a click with no structure, slot or
        // planet view.
        free.onClick.add([&info, i] {
            Structure* shown = info.getStructure();
            Slot* slot = shown ? shown->parentSlot : nullptr;
            PlanetView* view = PlanetView::Instance;
            if (!slot || !view || i >= slot->listOfAffectedCiv.size()) {
                return;
            }
            if (CivView* civ = view->findCivView(*slot->listOfAffectedCiv[i])) {
                info.RemoveACiv(*civ);
            }
        });
    }

    info.starshipInfoUI = &starshipPage(infoBlock.transform());

    // In the upgrade preview the price and the button take the recipes' place.
    engine::GameObject& upgrade = block("UpgradeInfo", infoBlock.transform());
    info.UpgradeInfoTransform = &upgrade;
    // The price spans x from -135 to 195 and the button 195 to 365, over the dropdown's -120 to
    // 340 on the same line, so the dropdown must be hidden during the preview.
    info.upgradePriceText = &at(resourceLine("UpgradePrice", upgrade.transform(), {330, 44}), {30, -60});
    engine::Button& upgradeButton =
        UiFactory::button("Upgrade", upgrade.transform(), {170, 52}, text("tab_upgrade"), TEXT_SIZE);
    at(upgradeButton, {280, -60});
    upgradeButton.onClick.add([&info] { info.upgradeStructure(); });

    // The removal content: what it costs, what it gives back, and the button.
    info.costPriceText = &at(resourceLine("RemovalCost", sellBlock.transform(), {500, 44}), {-60, 80});
    info.destructPriceText = &at(resourceLine("Refund", sellBlock.transform(), {700, 80}), {0, -10});
    info.slotTypeText = &at(line("Biome", sellBlock.transform(), {500, 44}), {-60, -110});
    engine::Button& remove =
        UiFactory::button("Remove", sellBlock.transform(), {240, 60}, text("tab_remove"), TEXT_SIZE);
    at(remove, {0, -250});
    remove.onClick.add([&info] { info.RemoveStructure(); });

    engine::Button& force = UiFactory::button("ForceProduction", root, CLOSE_SIZE, "+1", TEXT_SIZE);
    at(force, {-PANEL_SIZE.x * 0.5f + CLOSE_SIZE.x * 0.75f, PANEL_SIZE.y * 0.5f - CLOSE_SIZE.y * 0.75f});
    force.onClick.add([&info] { info.ForceProduction(); });
    // The button is created in each build and only its visibility depends on the debug flag, so
    // forceProductionButton is never null after this function.
    force.gameObject().setActive(Constants::IS_DEBUG);
    info.forceProductionButton = &force;

    ButtonInfoUI& first = tab("InfoTab", root, -240, info, &infoBlock, text("tab_info"));
    // Shares the information block with the first tab, because the preview compares levels in the
    // same figure lines. Its click therefore goes through displayUpgradeInfo instead of the plain
    // Action the other two use.
    ButtonInfoUI& upgradeTab = tab("UpgradeTab", root, 0, info, &infoBlock, text("tab_upgrade"));
    ButtonInfoUI& sellTab = tab("SellTab", root, 240, info, &sellBlock, text("tab_remove"));
    first.button->onClick.add([&first] { first.Action(); });
    upgradeTab.button->onClick.add([&info, &upgradeTab] { info.displayUpgradeInfo(upgradeTab); });
    sellTab.button->onClick.add([&sellTab] { sellTab.Action(); });
    // InfoUI calls this whenever its pool has no spare row, passing the parent the row goes under.
    info.resourceGaugePrefab = gaugeRow;
    info.panel = &root;
    info.firstButtonInfo = &first;
    // The order must match BUTTON_INFO_INDEX: INFO 0, UPGRADE 1, SELL 2.
    info.ButtonsInfo = {&first, &upgradeTab, &sellTab};
    // Has to name the block left active above, as the removal block was switched off; the next tab
    // change starts from it.
    info.currentTransformInfo = &infoBlock;
    look.gameObject().setActive(false);
    return info;
}
