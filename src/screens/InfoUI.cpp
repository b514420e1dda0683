/*
 * Drives the panel that describes one structure, either standing on a slot or previewed before it
 * is built. Open() stores the structure, slides the panel in and calls updateInfo(), which
 * rewrites the lines from the model; tab changes and actions go through updateInfo() again. Within
 * a refresh the order matters, because later steps overwrite labels set by earlier ones:
 * production, then figures, then what depends on the kind of structure and its next level, then
 * names. The structure pointer is borrowed, so destruction events close the panel before it can go
 * stale. Actions find their slot through the planet view's slot menu.
 */
#include "screens/InfoUI.h"

#include "data/Constants.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/RecipesSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CamembertGauge.h"
#include "hud/RecipeView.h"
#include "hud/ResourceGauge.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/AllResources.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/Recipe.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "planet/CivView.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "planet/SpaceShipView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "screens/ButtonInfoUI.h"
#include "screens/StarshipInfoUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// An empty list with static lifetime, so refreshProduction() can bind a reference whether or not
// the structure has a slot. With it the worker loop finds no workers and hides the rows.
const std::vector<Civ*> NO_CIVS;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// Null is accepted, so a panel that lacks some of its widgets can still be refreshed without a
// check at each call. The overload below takes game objects directly, as they are switched
// themselves and not through an owner.
template <class Widget>
void show(Widget* pWidget, bool pShown)
{
    if (pWidget) {
        pWidget->gameObject().setActive(pShown);
    }
}

void show(engine::GameObject* pObject, bool pShown)
{
    if (pObject) {
        pObject->setActive(pShown);
    }
}

std::string name(Constants::STRUCTURE_NAMES pName)
{
    return std::string(Constants::toName(pName));
}

// A borrowed pointer into the shared data hub, null when the hub or its recipe table is absent.
// Callers test it before use.
const RecipesSO* recipes()
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub ? hub->recipeSo.get() : nullptr;
}

// Counts the recipes open to a structure at the given level, with 0 when there is no table.
// refreshByKind() calls it for the present level and the next one to show the gain of an upgrade.
int unlockedRecipes(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    const RecipesSO* table = recipes();
    return table ? static_cast<int>(table->getListOfRecipesUnlockedForStructure(pName, pLevel).size()) : 0;
}

// What a building takes out of its planet's pollution: only a level that cleans (negative pollution) counts.
int pollutionReduction(int pPollution)
{
    return pPollution < 0 ? -pPollution : 0;
}

}  // namespace

engine::RectTransform* InfoUI::rect()
{
    return gameObject().getComponent<engine::RectTransform>();
}

// A structure counts as a preview when it has no slot, or when its slot holds a different
// structure or none. Merely pointing at a slot is not enough: the slot must own this very object
// for it to count as standing there.
bool InfoUI::showsPreview() const
{
    return structure && (!structure->parentSlot || structure->parentSlot->structure.get() != structure);
}

// Moves the panel vertically and keeps the x recorded in awake(). It uses the anchored position
// when there is a RectTransform and the local position otherwise, the same choice awake() makes,
// so both work in the same coordinates.
void InfoUI::placeAt(float pY)
{
    if (engine::RectTransform* node = rect()) {
        node->setAnchoredPosition({initPosition.x, pY});
    } else {
        transform().setLocalPosition({initPosition.x, pY, initPosition.z});
    }
}

// The rest position is recorded here and later slides are measured from it, not from where the
// panel happens to be. Otherwise an opening that interrupts another slide would shift the panel a
// little further.
void InfoUI::awake()
{
    if (const engine::RectTransform* node = rect()) {
        initPosition = {node->anchoredPosition().x, node->anchoredPosition().y, 0};
    } else {
        initPosition = transform().localPosition();
    }
    mStructureDestroyed = DelegatesAndEvents::onDestroyStructure.subscribe(
        [this](Structure& pStructure) { onStructureDestroyed(pStructure); });
    // The comparison uses the planet pointer cached by Open(), so the structure need not be asked
    // for its planet while that planet is being destroyed.
    mPlanetDestroyed = DelegatesAndEvents::onPlanetDestroyed.subscribe([this](Planet& pPlanet) {
        if (structure && mPlanet == &pPlanet) {
            closeIfShowing(structure);
        }
    });
}

// Both handlers capture this, so their subscriptions are given up along with the component. An
// event arriving later must not reach a destroyed panel.
void InfoUI::onDestroy()
{
    mStructureDestroyed = {};
    mPlanetDestroyed = {};
    structure = nullptr;
}

// ---- Opening, closing, refresh ----

void InfoUI::Open(Structure& pStructure, float pDelay)
{
    // The structure is set before the other Open() is called, because showsPreview() reads it to
    // choose the height at which the panel comes to rest.
    structure = &pStructure;
    mPlanet = pStructure.getPlanet();
    // Upgrade mode may still be on from the structure shown before. Clearing it here makes the new
    // one start with its present level.
    hideUpgrade();
    Open(pDelay);
    if (currentButtonInfo) {
        currentButtonInfo->Action();
        currentButtonInfo->Select();
    }
    if (encyclopediaButton) {
        // The handler is cleared before it is added, since the button outlives a single opening.
        // Without this, a third opening would leave three handlers and one click would ask for the
        // encyclopedia three times.
        encyclopediaButton->onClick.clear();
        encyclopediaButton->onClick.add([this] { TaskOnEncyclopediaClick(); });
    }
    hideResources();
    refreshHistory();
    if (costPriceText) {
        // A price of zero or less reads as free. Above that, the price is an amount of explosive,
        // the same resource RemoveStructure() charges.
        const int price = pStructure.getDestructionPrice();
        if (price <= 0) {
            costPriceText->setText(text("free"));
            show(costPriceText, true);
        } else {
            const Resource explosive(Constants::RESOURCE_TYPES::EXPLOSIVE, price);
            costPriceText->displayResource(&explosive);
        }
    }
    if (resourcesStateInSlot) {
        engine::GameObject& pie = resourcesStateInSlot->gameObject();
        // Any running scale animation is stopped before the pie is shrunk to nothing, so two
        // animations do not fight over it on a quick reopening. Only x and y grow back, as z is
        // already 1.
        engine::Tweens::killAll(pie);
        pie.transform().setLocalScale({0, 0, 1});
        engine::Tweens::scaleTo(pie, {1, 1, 1}, OPEN_SECONDS, engine::Axes::XY);
    }
    if (slotTypeText && pStructure.parentSlot) {
        slotTypeText->setText(text("BIOME_" + std::string(Constants::toName(pStructure.parentSlot->ground_type))));
    }
    updateInfo();
    if (firstButtonInfo) {
        displayInfo(firstButtonInfo, firstButtonInfo->contentBlock);
    }
}

// Stops any earlier slide, puts the panel SLIDE_FROM_BELOW under its rest height and animates it
// up. With a rest height of 100 and an offset of 40 it would travel from 60 to 100; a preview
// first lowers the rest height by PREVIEW_DROP. The tween is tied to the game object, so killAll()
// in Close() ends it.
void InfoUI::Open(float pDelay)
{
    gameObject().setActive(true);
    engine::Tweens::killAll(gameObject());
    // A preview from the build ring shows its top only, clear of the ring's buttons.
    const float rest = initPosition.y - (showsPreview() ? PREVIEW_DROP : 0.f);
    placeAt(rest - SLIDE_FROM_BELOW);
    engine::Tweens::value(
        rest - SLIDE_FROM_BELOW, rest, pDelay, [this](float pY) { placeAt(pY); }, &gameObject());
}

// The slide is stopped before the panel is put back, or its next step would move it again. The
// recipe view is told to forget its building, and the pointers are cleared so that update() and
// updateInfo() return early from then on.
void InfoUI::Close()
{
    engine::Tweens::killAll(gameObject());
    placeAt(initPosition.y);
    if (recipeView) {
        recipeView->forget();
    }
    structure = nullptr;
    mPlanet = nullptr;
    gameObject().setActive(false);
}

// Does nothing unless the given structure is the one on display, so events about other buildings
// leave the panel alone. The slot is read before closing. When this is the screen's own info panel
// the close goes through ScreenUI, otherwise the panel closes itself.
void InfoUI::closeIfShowing(const Structure* pStructure)
{
    if (!pStructure || pStructure != structure) {
        return;
    }
    const Slot* slot = pStructure->parentSlot;
    if (ScreenUI::Instance && ScreenUI::Instance->infoUI == this) {
        ScreenUI::Instance->CloseInfoUI();
    } else {
        Close();
    }
    // A built slot's focus is left through the panel: without it the player would have nothing to tap.
    SlotView* focused = currentSlotView();
    // The slot menu is hidden only if the player is still focused on the slot the structure stood
    // on. A non-null focused view also proves that PlanetView and its slot menu exist, which is
    // why they are used here without another check.
    const ControleManager* control = ControleManager::Instance;
    if (focused && slot && focused->SlotModel() == slot && control &&
        control->ControlState() == ControleManager::CONTROL_STATE::SLOT_FOCUS) {
        PlanetView::Instance->slotMenu->hideMenu();
    }
}

void InfoUI::onStructureDestroyed(Structure& pStructure)
{
    // An upgrade counts its old level as gone while the building stays on its slot: the panel stays on it.
    const bool stays = pStructure.parentSlot && pStructure.parentSlot->structure.get() == &pStructure;
    if (!stays) {
        closeIfShowing(&pStructure);
    }
}

// Hides the history line when nothing has been produced yet, so no heading stands over an empty
// list.
void InfoUI::refreshHistory()
{
    if (!structure || !hystoryResourceText) {
        return;
    }
    const std::vector<Resource>& history = structure->resourceProduceHistory;
    if (history.empty()) {
        show(hystoryResourceText, false);
        return;
    }
    const AllResourcesText::Lists lists{&history};
    hystoryResourceText->displayResourceWithText(text("resource_history"), &lists);
    show(hystoryResourceText, true);
}

// A lighter refresh than updateInfo(): it touches the history and the solid and liquid pie and
// leaves the tabs, prices and figures as they are.
void InfoUI::newProductionDisplay()
{
    refreshHistory();
    if (structure && structure->parentSlot && resourcesStateInSlot) {
        const auto split = structure->parentSlot->getSolidLiquidRepartition();
        resourcesStateInSlot->UpdateChart({split[0], split[1]}, PIE_MAX);
    }
}

void InfoUI::update()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game || !structure || !productionRateGroup || !productionRateGroup->activeInHierarchy() ||
        !productionRateSlider) {
        return;
    }
    // Signed: a production stamped after the clock (a loaded game, a forced production) reads as just made.
    const std::int64_t elapsed = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(game->time) - static_cast<std::int64_t>(structure->oldProductionTime()));
    const auto e = static_cast<float>(elapsed);
    // With a period of 50 ticks, an elapsed time of exactly 50 sets the bar full, 0 empties it,
    // and a value such as 20 moves it on by ten units per second of frame time. The bar therefore
    // glides between game ticks instead of jumping with the clock.
    if (e == productionRateSlider->maxValue()) {
        productionRateSlider->setValue(e);
    } else if (e > 0) {
        productionRateSlider->setValue(productionRateSlider->value() + engine::Time::deltaTime() * 10.f);
    } else {
        productionRateSlider->setValue(0);
    }
}

// Safe to call repeatedly, as it starts by hiding the optional lines and lets the steps below show
// those that apply. It returns at once when no structure is open, which covers calls from actions
// that have just closed the panel.
void InfoUI::updateInfo()
{
    if (!structure) {
        return;
    }
    Structure& s = *structure;
    const bool built = s.IsConstruct();
    show(duringConstructionTransform, !built);
    show(content, built);
    show(UpgradeInfoTransform, upgradeMode);
    show(starshipInfoUI, s.getName() == Constants::STRUCTURE_NAMES::SHIP && !upgradeMode);
    show(nbRecipeText, false);
    show(upgradePriceText, false);
    show(recipeView, false);
    if (resourcesStateInSlot && s.parentSlot) {
        const auto split = s.parentSlot->getSolidLiquidRepartition();
        resourcesStateInSlot->UpdateChart({split[0], split[1]}, PIE_MAX);
    }
    // The table row is looked up for a building that is not yet constructed, as its production and
    // energy figures are taken from the table. In other cases the row stays default and the model
    // itself supplies the values.
    StructureSO::ArtificialStructureStruct row;
    if (!built && !s.isNatural() && GoogleSheetDatabase::Instance) {
        row = GoogleSheetDatabase::Instance->getStructure(s.getName(), s.getLevel());
    }
    show(productionRateGroup, false);
    refreshProduction(row);
    refreshFigures(row);
    if (canRegenText) {
        const auto* deposit = dynamic_cast<const NaturalStructure*>(&s);
        show(canRegenText, deposit && deposit->canRegen);
    }
    refreshByKind();
    refreshNames();
}

void InfoUI::refreshProduction(const StructureSO::ArtificialStructureStruct& pRow)
{
    Structure& s = *structure;
    // The rows around the portraits are hidden first, because the branches for previews and idle
    // structures do not visit them. Workers of the structure shown before would otherwise remain.
    for (engine::Image* portrait : npcFactionImage) {
        if (engine::Transform* row = portrait ? portrait->transform().parent() : nullptr) {
            row->gameObject().setActive(false);
        }
    }
    const std::uint32_t period = s.getProductionTime();
    if (s.IsConstruct() && period != 0) {
        if (productionRate) {
            productionRate->setText("+" + ColorNormal(std::to_string(s.getQuantityForProduction())));
        }
        const std::vector<Civ*>& civs = s.parentSlot ? s.parentSlot->listOfAffectedCiv : NO_CIVS;
        const PrefabSO* art = PrefabSO::current();
        // Worker i fills row i, and rows past the end of the list are hidden: with two workers,
        // rows 0 and 1 show and the others do not. Workers beyond WORKER_ROWS are not listed.
        for (std::size_t i = 0; i < WORKER_ROWS; ++i) {
            engine::Image* portrait = npcFactionImage[i];
            engine::Transform* row = portrait ? portrait->transform().parent() : nullptr;
            const bool shown = i < civs.size();
            if (row) {
                row->gameObject().setActive(shown);
            }
            if (!shown) {
                continue;
            }
            const Civ& civ = *civs[i];
            const auto type = static_cast<std::size_t>(civ.CivType());
            // The type is checked against the sprite list before it is used as an index. Without a
            // matching sprite the portrait is made transparent, so it does not keep showing the
            // face of an earlier worker.
            const bool drawn = portrait && art && type < art->npcBodySprites.size();
            if (drawn) {
                portrait->setSprite(engine::Sprite{.name = art->npcBodySprites[type]});
            }
            if (portrait) {
                portrait->setColor(drawn ? engine::Color::white() : engine::Color::clear());
            }
            const std::vector<Resource>& prefs = civ.getPrefResource();
            if (ncpProductionBonusText[i] && !prefs.empty()) {
                const Resource& pref = prefs.front();
                const float bonus = civ.getPercentCritical() * static_cast<float>(pref.Quantity());
                // A blank between the share and the resource: "+40% 4" and not "+40%4".
                ncpProductionBonusText[i]->displayResourcePlusText("+" + AllResourcesText::averageNumber(bonus) + "% ",
                                                                   &pref);
            }
        }
        show(productionRate, true);
        show(productionRateGroup, true);
        if (productionTime) {
            productionTime->setText(secondsOf(static_cast<float>(period)) + "<size=20>s</size>");
        }
        if (productionRateSlider) {
            const GameInfo* game = GameInfo::Instance();
            // The maximum is the production period in ticks, and update() compares the elapsed
            // time against it to tell a full bar. Elapsed time is signed and floored at zero,
            // since a stamp later than the clock would wrap around in unsigned arithmetic.
            productionRateSlider->setMaxValue(static_cast<float>(period));
            const std::int64_t elapsed =
                game ? static_cast<std::int64_t>(game->time) - static_cast<std::int64_t>(s.oldProductionTime()) : 0;
            productionRateSlider->setValue(static_cast<float>(std::max<std::int64_t>(0, elapsed)));
        }
    } else if (!s.IsConstruct() && !isDetailedView) {
        const bool produces = pRow.prodTime > 0;
        show(productionRate, produces);
        if (productionRate && produces) {
            productionRate->setText(text("production") + " " + std::to_string(pRow.prodTime / 10) + " pps");
        }
        show(productionRateGroup, produces);
    } else {
        show(productionRate, false);
    }
}

void InfoUI::refreshFigures(const StructureSO::ArtificialStructureStruct& pRow)
{
    Structure& s = *structure;
    const Planet* planet = s.getPlanet();
    const auto* building = dynamic_cast<const ArtificialStructure*>(&s);
    // For a building the sign of its pollution decides the line. At -30 the reduction is 30 and
    // reads "-30", while the pollution line gets 0 and is hidden; at 12 the reduction is 0 and
    // hidden, and the pollution line shows 12. Other structures report their reduction separately.
    const int reduction = building ? pollutionReduction(s.getPolutionProduce()) : s.getPolutionReduce();
    displayTextInfo(false, nbCivCapacityText, s.getHumanCapacity(), 0, "+", "", false);
    displayTextInfo(false, nbPolutionReduceText, reduction, 0, "-", "", false);
    displayTextInfo(false, nbShieldCapacityText, s.getShield(), 0, "+", "", false);
    displayTextInfo(false, nbRegenText, s.getRegen(), 0, "+", "", false);
    displayTextInfo(false, nbAscentionBonusText, static_cast<int>(s.getAscentionBonus()), 0, "+", "%", false);
    displayTextInfo(false, score, s.getScoreValue(), 0, text("score") + " ", "", false);
    displayTextInfo(false, nbWorkerMax, s.getNbWorkerMax(), 0, text("room") + " ", "", false);
    // Without a planet this is false, so the energy cost of a preview is then coloured as lacking.
    const bool enough = planet && planet->HasEnoughEnergieForStructure(s);
    if (s.IsConstruct()) {
        // A building that is already active is not coloured as short of energy, even when the
        // planet has no room for its cost again.
        displayTextInfo(false, energieText, s.getEnergieCost(), 0, text("energy_cost") + " ", "",
                        !enough && !s.IsActive());
        displayTextInfo(false, nbEnergieCapacityText, s.getEnergieProduce(), 0, "+", "", false);
    } else {
        displayTextInfo(false, energieText, pRow.energieNeeded, 0, text("energy_cost") + " ", "", !enough);
        displayTextInfo(false, nbEnergieCapacityText, pRow.energieProduct, 0, "+", "", false);
    }
    // A building that pollutes shows it here; its reduction line carries only what it cleans.
    displayTextInfo(false, polutionText, std::max(0, s.getPolutionProduce()), 0, text("pollution_produce") + " ", "",
                    false);
}

// An empty refund gives the "no_resource_needed" text whatever the research. Otherwise the
// resources are listed once recycling is acquired, and a message about the missing research stands
// in their place until then. Having no game counts as not having the research.
void InfoUI::showRefund(const std::vector<Resource>& pRefund)
{
    if (!destructPriceText) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    if (game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::RECYCLING) && !pRefund.empty()) {
        destructPriceText->displayResources(&pRefund);
    } else {
        destructPriceText->setText(pRefund.empty() ? text("no_resource_needed") : text("destruct_message_no_research"));
    }
    show(destructPriceText, true);
}

// Chooses the tabs and the lines that depend on the kind of structure. A deposit can be removed
// but not upgraded and returns early; a building goes on to recipes and then to its next level. It
// must run after refreshProduction() and refreshFigures(), because it rewrites some of their
// labels.
void InfoUI::refreshByKind()
{
    Structure& s = *structure;
    ButtonInfoUI* upgradeTab = ButtonsInfo[static_cast<std::size_t>(BUTTON_INFO_INDEX::UPGRADE)];
    ButtonInfoUI* sellTab = ButtonsInfo[static_cast<std::size_t>(BUTTON_INFO_INDEX::SELL)];
    const GameInfo* game = GameInfo::Instance();
    if (const auto* deposit = dynamic_cast<const NaturalStructure*>(&s)) {
        show(sellTab, true);
        show(upgradeTab, false);
        showRefund(deposit->getResourcesWhenDestroyed());
        return;
    }
    auto* building = dynamic_cast<ArtificialStructure*>(&s);
    if (!building || !game) {
        show(sellTab, false);
        show(upgradeTab, false);
        return;
    }
    show(sellTab, true);
    showRefund(game->getPriceForDestructStructure(building->DefaultStructureData()));
    const Constants::STRUCTURE_NAMES n = s.getName();
    const int level = s.getLevel();
    int recipesNow = 0;
    if (building->haveARecipe()) {
        if (recipeView) {
            show(recipeView, true);
            recipeView->displayRecipes(*building);
        }
        if (productionRate) {
            int outputs = 0;
            // The recipe is read from the structure held by the recipe view when it has one,
            // otherwise from the building. The total replaces the plain quantity written by
            // refreshProduction(): outputs of 2 and 1 with a production quantity of 4 give "+12".
            // With no recipe chosen it reads "+0".
            const ArtificialStructure* listed =
                recipeView && recipeView->currentStructure ? recipeView->currentStructure : building;
            if (const Recipe* recipe = listed->CurrentRecipe()) {
                for (const Resource& out : recipe->getOutResources()) {
                    outputs += out.Quantity();
                }
            }
            productionRate->setText("+" + ColorNormal(std::to_string(outputs * s.getQuantityForProduction())));
        }
        recipesNow = unlockedRecipes(n, level);
        if (nbRecipeText) {
            std::vector<Resource> products;
            if (const RecipesSO* table = recipes()) {
                // Quantity 1 is a placeholder that lets the resource types be passed as resources;
                // the line tells what can be made, not how much.
                for (const Constants::RESOURCE_TYPES type : table->getListOfResourceTypeProductForStructure(n, level)) {
                    products.emplace_back(type, 1);
                }
            }
            const AllResourcesText::Lists lists{&products};
            nbRecipeText->displayResourceWithText(text("GENERATE") + " {0}", &lists);
            show(nbRecipeText, true);
        }
    }
    const GoogleSheetDatabase* database = GoogleSheetDatabase::Instance;
    // At the highest level the table has no further row, so the tab is hidden and the labels keep
    // the values refreshFigures() gave them.
    if (!database || !database->structureExist(n, level + 1)) {
        show(upgradeTab, false);
        return;
    }
    const StructureSO::ArtificialStructureStruct next = database->getStructure(n, level + 1);
    // The recipe view was shown above for a building with recipes; in upgrade mode it is hidden
    // again while the next level is described.
    show(recipeView, !upgradeMode && building->haveARecipe());
    if (!game->CanHaveAccessToThisStructure(next)) {
        show(upgradeTab, false);
        return;
    }
    if (upgradeTab) {
        // A building still under construction keeps its upgrade tab visible but inactive. For a
        // finished one the tab is put in its unselected look, unless it is the current tab, whose
        // selection must survive the refresh.
        if (!s.IsConstruct()) {
            upgradeTab->SetInActive();
        } else if (upgradeTab != currentButtonInfo) {
            upgradeTab->Deselect();
        }
        show(upgradeTab, true);
    }
    if (upgradeMode && upgradePriceText) {
        upgradePriceText->displayResources(&next.listOfResourcesUpgradePrices);
    }
    // Outside upgrade mode displayTextInfo() ignores the next level's values, so the same calls
    // serve both modes.
    const bool up = upgradeMode;
    const Planet* planet = s.getPlanet();
    displayTextInfo(up, nbCivCapacityText, s.getHumanCapacity(), next.humanCapacity, "+", "", false);
    displayTextInfo(up, nbPolutionReduceText, pollutionReduction(s.getPolutionProduce()),
                    pollutionReduction(next.pollution), "-", "", false);
    displayTextInfo(up, nbShieldCapacityText, s.getShield(), next.shield, "+", "", false);
    displayTextInfo(up, nbRegenText, s.getRegen(), next.regen, "+", "", false);
    displayTextInfo(up, nbAscentionBonusText, static_cast<int>(s.getAscentionBonus()),
                    static_cast<int>(next.ascentionBonus), "+", "%", false);
    displayTextInfo(up, nbEnergieCapacityText, s.getEnergieProduce(), next.energieProduct, "+", "", false);
    displayTextInfo(up, energieText, s.getEnergieCost(), next.energieNeeded, text("energy_cost") + " ", "",
                    !(planet && planet->HasEnoughEnergieForStructure(next)));
    displayTextInfo(up, nbWorkerMax, s.getNbWorkerMax(), next.workerMax, text("room") + " ", "", false);
    displayTextInfo(up, score, s.getScoreValue(), next.scoreValue, text("score") + " ", "", false);
    displayTextInfo(up, polutionText, std::max(0, s.getPolutionProduce()), std::max(0, next.pollution),
                    text("pollution_produce") + " ", "", false);
    // The count goes into the label inside the recipe line, after the text for that line was set
    // above. In upgrade mode, 3 recipes now and 5 at the next level show as 5 in the upgrade
    // colour.
    if (nbRecipeText && nbRecipeText->resourceText && building->haveARecipe()) {
        displayTextInfo(up, nbRecipeText->resourceText, recipesNow, unlockedRecipes(n, level + 1), text("recipe") + " ",
                        "", false);
    }
    if (up && productionTime) {
        const float d = static_cast<float>(building->DefaultStructureData().prodTime);
        const float nextPeriod = static_cast<float>(next.prodTime);
        const float period = static_cast<float>(s.getProductionTime());
        if (d >= 1 && nextPeriod >= 1 && nextPeriod < d) {
            // Carries the building's present speed-up over to the next level by scaling the new
            // period with period / d. With a base of 100 ticks, an actual period of 80 and a next
            // base of 60, t is 60 - 60 * 0.2 = 48, shown as 4.8 s. The guard keeps d from being
            // zero and skips levels that are no faster.
            const float t = nextPeriod - nextPeriod * ((d - period) / d);
            productionTime->setText(ColorForUpgrade(secondsOf(t) + "<size=20>s</size>"));
            show(productionRate, true);
        }
    }
}

// Builds localisation keys from the structure's name. For a building X at level 2 the title key is
// X_2, or X_3 in upgrade mode, while the description key is DESC_X_1 at whatever level. A natural
// structure uses X_NAME and DESC_X.
void InfoUI::refreshNames()
{
    if (!description) {
        return;
    }
    Structure& s = *structure;
    const std::string n = name(s.getName());
    if (s.isNatural()) {
        description->setText(text("DESC_" + n));
        if (title) {
            title->setText(text(n + "_NAME"));
        }
        show(ButtonsInfo[static_cast<std::size_t>(BUTTON_INFO_INDEX::SELL)], true);
    } else {
        description->setText(text("DESC_" + n + "_1"));
        if (title) {
            title->setText(text(n + "_" + std::to_string(upgradeMode ? s.getLevel() + 1 : s.getLevel())));
        }
    }
}

// ---- Tabs ----

void InfoUI::displayInfo(ButtonInfoUI* pButton, engine::GameObject* pContent)
{
    if (currentButtonInfo) {
        currentButtonInfo->Deselect();
    }
    currentButtonInfo = pButton;
    if (pButton) {
        pButton->Select();
    }
    // The blocks are switched only when the content really changes, and a null content just hides
    // the old block. currentTransformInfo is also the parent given to new gauge rows, so it has to
    // follow the visible block.
    if (currentTransformInfo != pContent) {
        show(currentTransformInfo, false);
        show(pContent, true);
        currentTransformInfo = pContent;
    }
    updateInfo();
}

// The upgrade view reuses the first tab's content, so that block is brought up first and the
// selection then moves to the upgrade button. The mode is set before the last updateInfo(), which
// is the call that writes the next level's values.
void InfoUI::displayUpgradeInfo(ButtonInfoUI& pButton)
{
    if (firstButtonInfo) {
        displayInfo(firstButtonInfo, firstButtonInfo->contentBlock);
    }
    if (currentButtonInfo) {
        currentButtonInfo->Deselect();
    }
    currentButtonInfo = &pButton;
    pButton.Select();
    upgradeMode = true;
    updateInfo();
}

// Changes the mode and hides the upgrade block but leaves the figures alone; they return to the
// present level at the next updateInfo().
void InfoUI::hideUpgrade()
{
    upgradeMode = false;
    show(UpgradeInfoTransform, false);
}

// ---- Lines ----

void InfoUI::displayTextInfo(bool pDisplayInfoForUpgrade, engine::Label* pLabel, int pCurrentValue, int pNextLevelValue,
                             const std::string& pCharacter, const std::string& pSuffix, bool pNotEnough)
{
    if (!pLabel) {
        return;
    }
    // Going from 10 to 15 in upgrade mode shows 15 in the upgrade colour, while 10 to 5 keeps 10
    // in the normal one. A shortage takes precedence over both colours and, in upgrade mode, shows
    // the next value even if it is lower.
    const bool better = pDisplayInfoForUpgrade && pNextLevelValue > pCurrentValue;
    const int shown = pDisplayInfoForUpgrade && (pNotEnough || better) ? pNextLevelValue : pCurrentValue;
    const std::string line = pCharacter + std::to_string(shown) + pSuffix;
    pLabel->setText(pNotEnough ? ColorForNotEnought(line) : better ? ColorForUpgrade(line) : ColorNormal(line));
    // A line with nothing to tell is hidden: a current value of 0 stays out of sight unless the
    // upgrade raises it. A shortage alone does not bring it back.
    pLabel->gameObject().setActive(pCurrentValue > 0 || better);
}

std::string InfoUI::ColorNormal(const std::string& pText)
{
    return "<color=#FFFFFF>" + pText + "</color>";
}

std::string InfoUI::ColorForUpgrade(const std::string& pText) const
{
    return "<color=" + upgradeColor + ">" + pText + "</color>";
}

std::string InfoUI::ColorForNotEnought(const std::string& pText) const
{
    return "<color=" + notEnoughColor + ">" + pText + "</color>";
}

std::string InfoUI::secondsOf(float pTicks)
{
    // Tenths of a second are ticks: rounding the ticks to a whole, halves to even, rounds the seconds to one
    // decimal.
    const auto tenths = static_cast<std::int64_t>(std::nearbyint(pTicks));
    // 25 ticks become "2.5" and 30 become "3", as a zero decimal is dropped. For -5 the integer
    // division gives 0 and loses the sign, so the minus is put in by hand to get "-0.5"; for -25
    // the whole part already carries it.
    const std::int64_t whole = tenths / 10;
    const std::int64_t decimal = std::abs(tenths % 10);
    // Appended apart: g++ 12's link-time optimiser misreads a literal chosen by ?: and prefixed to a string as a
    // copy of more than the largest object (a false -Wstringop-overflow).
    std::string seconds = tenths < 0 && whole == 0 ? "-" : "";
    seconds += std::to_string(whole);
    if (decimal != 0) {
        seconds += '.';
        seconds += std::to_string(decimal);
    }
    return seconds;
}

// Uses the structure's internal name and not its translated title, so the link does not depend on
// the language.
void InfoUI::TaskOnEncyclopediaClick()
{
    if (!structure || !GameManager::Instance) {
        return;
    }
    const std::string category = structure->isNatural() ? "NATURAL_STRUCTURES" : "STRUCTURES";
    GameManager::Instance->displayEncyclopedia("ENCYCLOPEDIA-" + category + "-" + name(structure->getName()));
}

// ---- Gauge rows ----

void InfoUI::hideResources()
{
    // Hidden rows go to the unused list for getResourceGauge() to hand out again. The active list
    // is cleared afterwards, so a row is never in both lists.
    for (ResourceGauge* row : listOfResourceGauge) {
        row->gameObject().setActive(false);
        listOfUnusedResourceGauge.push_back(row);
    }
    listOfResourceGauge.clear();
}

// Takes the row that has been unused longest, or makes a new one when none is left. The result is
// null when a new row is needed and no factory is set. A reused row is still inactive and holds
// old values, so the caller must activate and initialise it.
ResourceGauge* InfoUI::getResourceGauge()
{
    if (!listOfUnusedResourceGauge.empty()) {
        ResourceGauge* row = listOfUnusedResourceGauge.front();
        listOfUnusedResourceGauge.erase(listOfUnusedResourceGauge.begin());
        return row;
    }
    if (!resourceGaugePrefab) {
        return nullptr;
    }
    ResourceGauge& row = resourceGaugePrefab(panel ? *panel : transform());
    row.transform().setLocalScale({1, 1, 1});
    return &row;
}

// A resource with no capacity and no stock gets no row and leaves pIndex as it was, so the next
// one closes the gap. With pIndex at 2 the row lies two steps below GAUGE_ROW_TOP. The gauge is
// made non-interactive because it only displays a value.
void InfoUI::displayResources(const Resource& pResource, int& pIndex, int pMax)
{
    if (pMax <= 0 && pResource.Quantity() < 1) {
        return;
    }
    ResourceGauge* row = getResourceGauge();
    if (!row) {
        return;
    }
    row->gameObject().setActive(true);
    if (currentTransformInfo) {
        row->transform().setParent(&currentTransformInfo->transform(), false);
    }
    row->transform().setLocalPosition({GAUGE_ROW_X, GAUGE_ROW_TOP - GAUGE_ROW_STEP * static_cast<float>(pIndex), 0});
    row->init(pResource, pMax);
    if (row->gauge) {
        row->gauge->setInteractable(false);
    }
    listOfResourceGauge.push_back(row);
    ++pIndex;
}

// Values and maxima are paired by position, and the shorter list sets the end: four values with
// three maxima give at most three rows. pIndex runs on across calls, so several lists can be
// stacked.
void InfoUI::displayResources(const std::vector<Resource>* pValues, const std::vector<Resource>& pMaxima, int& pIndex)
{
    if (!pValues) {
        return;
    }
    const std::size_t count = std::min(pValues->size(), pMaxima.size());
    for (std::size_t i = 0; i < count; ++i) {
        displayResources((*pValues)[i], pIndex, pMaxima[i].Quantity());
    }
}

// ---- Actions ----

SlotView* InfoUI::currentSlotView()
{
    const PlanetView* view = PlanetView::Instance;
    return view && view->slotMenu ? view->slotMenu->CurrentSlotView() : nullptr;
}

namespace {

void closePanelAndMenu()
{
    if (ScreenUI::Instance) {
        ScreenUI::Instance->CloseInfoUI();
    }
    if (PlanetView::Instance && PlanetView::Instance->slotMenu) {
        PlanetView::Instance->slotMenu->hideMenu();
    }
}

}  // namespace

// Requires the displayed structure to be the one standing on the focused slot, so a preview cannot
// be removed. Payment is the last condition, so nothing is charged for an attempt that fails an
// earlier test. The inhabitants are dealt with while the structure is still there, and the
// structure pointer is not used after its removal.
void InfoUI::RemoveStructure()
{
    GameInfo* game = GameInfo::Instance();
    SlotView* view = currentSlotView();
    Slot* slot = view ? view->SlotModel() : nullptr;
    if (!structure || !game || !slot || slot->structure.get() != structure) {
        return;
    }
    const int price = structure->getDestructionPrice();
    if (price > 0 &&
        !game->allResources.buyWithPrimaryResource(Resource(Constants::RESOURCE_TYPES::EXPLOSIVE, price))) {
        return;
    }
    slot->killAllCiv();
    slot->removeStructure(true);
    closePanelAndMenu();
}

// Name and next level are copied before the view changes anything. Unless the debug setting waives
// it, the next level must exist in the table, be accessible and be affordable. The old level's
// score is shown as a loss before the upgrade, while getScoreValue() still refers to that level.
void InfoUI::upgradeStructure()
{
    GameInfo* game = GameInfo::Instance();
    SlotView* view = currentSlotView();
    const GoogleSheetDatabase* database = GoogleSheetDatabase::Instance;
    if (!structure || !game || !view || !database) {
        return;
    }
    const Constants::STRUCTURE_NAMES n = structure->getName();
    const int next = structure->getLevel() + 1;
    if (!Constants::DEBUG_ALL_STRUCTURES_GRATIS) {
        if (!database->structureExist(n, next)) {
            return;
        }
        const StructureSO::ArtificialStructureStruct row = database->getStructure(n, next);
        if (!game->CanHaveAccessToThisStructure(row) ||
            !game->allResources.HaveEnoughResourcesFor(row.listOfResourcesUpgradePrices)) {
            return;
        }
    }
    view->displayPoint(-structure->getScoreValue());
    view->upgrade(n, next);
    if (firstButtonInfo) {
        displayInfo(firstButtonInfo, firstButtonInfo->contentBlock);
    }
    closePanelAndMenu();
}

// Passes the previewed structure's name and level to the slot view, which does the building. The
// view is fetched before the menu is hidden, as the menu is where it comes from; the menu is
// hidden even when there was nothing to build.
void InfoUI::BuildCurrentStructure()
{
    SlotView* view = currentSlotView();
    if (structure && view) {
        view->construct(structure->getName(), structure->getLevel());
    }
    if (PlanetView::Instance && PlanetView::Instance->slotMenu) {
        PlanetView::Instance->slotMenu->hideMenu();
    }
}

// The cast yields null when the slot's view is not a spaceship, so nothing is launched then,
// though the menu still closes.
void InfoUI::LaunchShip()
{
    SlotView* view = currentSlotView();
    if (auto* ship = view ? dynamic_cast<SpaceShipView*>(view->structureView()) : nullptr) {
        ship->launch();
    }
    if (PlanetView::Instance && PlanetView::Instance->slotMenu) {
        PlanetView::Instance->slotMenu->hideMenu();
    }
}

// Available in debug builds only. It runs a production through the game manager and then refreshes
// the panel; the list of what was produced is needed for the call and dropped afterwards.
void InfoUI::ForceProduction()
{
    if (!Constants::IS_DEBUG || !structure || !GameManager::Instance) {
        return;
    }
    std::vector<Resource> produced;
    GameManager::Instance->ProductFromStructure(*structure, structure->getPlanet(), 1, produced);
    updateInfo();
}

// The worker is removed through its own slot, and the refresh then closes the gap in the worker
// rows. One without a slot is ignored.
void InfoUI::RemoveACiv(CivView& pCivView)
{
    Civ* civ = pCivView.civ();
    if (!civ || !civ->ParentSlot()) {
        return;
    }
    civ->ParentSlot()->removeACiv(*civ);
    updateInfo();
}

// An open slot menu takes priority and is the one told to hide; the info panel is closed directly
// only when no menu is open.
void InfoUI::closeFromButton()
{
    if (PlanetView::Instance && PlanetView::Instance->slotMenu && PlanetView::Instance->slotMenu->isOpen()) {
        PlanetView::Instance->slotMenu->hideMenu();
    } else if (ScreenUI::Instance) {
        ScreenUI::Instance->CloseInfoUI();
    }
}

// Closes an expanded recipe list before anything else and returns true to say the request was used
// up. False means nothing was closed here and the caller may go on to the panel itself.
bool InfoUI::closeTopmost()
{
    engine::Dropdown* list = recipeView ? recipeView->dropDownRecip : nullptr;
    if (!isOpen() || !list || !list->isExpanded()) {
        return false;
    }
    list->hide();
    return true;
}
