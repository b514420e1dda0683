/*
 * Counts the player's weapons over all colonies, sets them against the ammunition in stock, and
 * fires and pays for an attack with everything at once. The rows are laid out once, then each
 * refresh rewrites their texts and the stored price together, so what is shown and what is charged
 * come from one computation. Refreshes come from the resource event while the panel is enabled,
 * from enabling itself and from the end of an attack. The shots are the map's work: the panel
 * hands it the price as a budget and takes payment only after the map has accepted shots.
 */
#include "map/WeaponInfoUI.h"

#include "data/LocalisationDatabase.h"
#include "data/TextUtilsPG.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>

namespace {

using RES = Constants::RESOURCE_TYPES;
using NAMES = Constants::STRUCTURE_NAMES;

constexpr engine::Vec2 ROW_SIZE{400, 40};
// Measured from row top to row top: with rows 40 high, 44 leaves 4 units between them.
constexpr float ROW_GAP = 44;
constexpr float TEXT = 24;

// Without a running game the stock counts as 0, so the panel shows a shortage and the callers need
// no check of their own.
int stock(RES pType)
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->allResources.getResourceQuantity(pType) : 0;
}

// The label pointers start null and are filled only by build, so a refresh before that must pass
// over them.
void set(engine::Label* pLabel, const std::string& pText)
{
    if (pLabel) {
        pLabel->setText(pText);
    }
}

void show(engine::GameObject* pPart, bool pShown)
{
    if (pPart) {
        pPart->setActive(pShown);
    }
}

// One row: the weapon's name and count on the left, the ammunition against it on the right.
engine::GameObject& row(const char* pName, engine::Transform& pParent, float pY, const std::string& pTitle,
                        engine::Label*& pNumber, engine::Label*& pStock)
{
    // Anchored to the top centre of the parent, so pY is an offset from the top edge and more
    // negative values lie lower. pNumber and pStock are references to the component's own
    // pointers, which this function fills for later refreshes.
    engine::RectTransform& node = engine::UiFactory::node(pName, pParent, ROW_SIZE);
    node.setAnchors({0.5f, 1}, {0.5f, 1});
    node.setAnchoredPosition({0, pY});
    engine::Label& title = engine::UiFactory::label("Title", node.transform(), {180, ROW_SIZE.y}, pTitle, TEXT);
    title.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    title.rectTransform().setAnchoredPosition({-100, 0});
    pNumber = &engine::UiFactory::label("Number", node.transform(), {60, ROW_SIZE.y}, "0", TEXT);
    pNumber->rectTransform().setAnchoredPosition({30, 0});
    pStock = &engine::UiFactory::label("Stock", node.transform(), {120, ROW_SIZE.y}, "", TEXT);
    // getStringResources colours its text with tags, which would appear as plain characters
    // without rich text.
    pStock->setRichText(true);
    pStock->rectTransform().setAnchoredPosition({130, 0});
    return node.gameObject();
}

}  // namespace

WeaponInfoUI& WeaponInfoUI::build(engine::GameObject& pObject)
{
    auto& ui = pObject.addComponent<WeaponInfoUI>();
    engine::Transform& in = pObject.transform();
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    // The rows sit at -40, -84 and -128. The places are fixed: a row hidden for lack of weapons
    // leaves its gap, and the others do not move up.
    ui.CanonGroup = &row("Canon", in, -40, texts.getString("CANON_1"), ui.canonNumberText, ui.canonResourcesNumberText);
    ui.missileGroup = &row("Missile", in, -40 - ROW_GAP, texts.getString("MISSILE_1"), ui.missileNumberText,
                           ui.missileResourcesNumberText);
    ui.laserGroup = &row("Laser", in, -40 - 2 * ROW_GAP, texts.getString("LASER_1"), ui.laserNumberText,
                         ui.laserResourcesNumberText);
    ui.infoTxt = &engine::UiFactory::label("Info", in, {400, 44}, "", 20);
    ui.infoTxt->setWrap(true);
    ui.infoTxt->rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    // Works out to -40 - 132 + 12 = -160, just under the third row.
    ui.infoTxt->rectTransform().setAnchoredPosition({0, -40 - 3 * ROW_GAP + 12});
    ui.attackButton = &engine::UiFactory::button("AttackTotal", in, {220, 64}, texts.getString("attack_total"), TEXT);
    auto& rect = *ui.attackButton->gameObject().getComponent<engine::RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setAnchoredPosition({0, 46});
    // ui refers to the component, not to a local of build, so the capture outlives this call. It
    // must not outlive the component.
    ui.attackButton->onClick.add([&ui] { ui.AttackTotal(); });
    return ui;
}

void WeaponInfoUI::onEnable()
{
    mResourceUpdated =
        DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource& pResource) { DisplayInfo(pResource); });
    DisplayInfo();
}

void WeaponInfoUI::onDisable()
{
    // Replaces the handle taken in onEnable, which takes a new one each time the panel is enabled
    // again.
    mResourceUpdated = {};
}

void WeaponInfoUI::DisplayInfo()
{
    // The explosive only serves to pass the type filter of the other overload. Its quantity is not
    // used, since the refresh reads every stock afresh.
    DisplayInfo(Resource(RES::EXPLOSIVE, stock(RES::EXPLOSIVE)));
}

void WeaponInfoUI::DisplayInfo(const Resource& pResource)
{
    const SolarSystemView* map = SolarSystemView::Instance;
    // Outside an attack the price and texts keep their last values, which is why AttackTotal
    // checks the stock again before firing.
    if (!gameObject().activeInHierarchy() || !map || !map->isDuringAttack()) {
        return;
    }
    const RES type = pResource.PrimaryType();
    if (type == RES::PROB || type == RES::MISSILE || type == RES::EXPLOSIVE) {
        attackPrice = getAttackTotalCost();
    }
}

std::string WeaponInfoUI::getStringResources(int pNbProjectile, RES pResourceType)
{
    const int held = stock(pResourceType);
    // A stock equal to the need counts as enough. With 3 missiles for 5 launchers the text is
    // "3/5" in red, with 5 for 5 it is "5/5" in white.
    return std::string("<color=#") + (held < pNbProjectile ? STOCK_SHORT : STOCK_ENOUGH) + ">" + std::to_string(held) +
           "/" + std::to_string(pNbProjectile) + "</color>";
}

// More than a getter: it also rewrites the labels, hides rows and switches the sight. Each weapon
// needs one unit of its ammunition: explosives for cannons, missiles for launchers, PROB for
// lasers.
std::vector<Resource> WeaponInfoUI::getAttackTotalCost()
{
    int missiles = 0;
    int cannons = 0;
    int lasers = 0;
    if (const GameInfo* game = GameInfo::Instance()) {
        for (const Planet* colony : game->colonizedPlanets) {
            missiles += colony->getNumberOfStructure(NAMES::MISSILE);
            cannons += colony->getNumberOfStructure(NAMES::CANON);
            lasers += colony->getNumberOfStructure(NAMES::LASER);
        }
    }
    set(canonNumberText, std::to_string(cannons));
    set(missileNumberText, std::to_string(missiles));
    set(laserNumberText, std::to_string(lasers));
    set(canonResourcesNumberText, getStringResources(cannons, RES::EXPLOSIVE));
    set(missileResourcesNumberText, getStringResources(missiles, RES::MISSILE));
    set(laserResourcesNumberText, getStringResources(lasers, RES::PROB));
    const int missileStock = stock(RES::MISSILE);
    const int explosiveStock = stock(RES::EXPLOSIVE);
    const int probeStock = stock(RES::PROB);
    std::vector<Resource> price;
    // The price is capped at the stock, so a shortage shrinks the attack instead of blocking it: 5
    // launchers with 3 missiles give a price of 3. A kind with weapons but no stock still gets an
    // entry, of 0, while a kind without weapons gets none.
    if (missiles > 0) {
        price.emplace_back(RES::MISSILE, std::min(missiles, missileStock));
    }
    if (cannons > 0) {
        price.emplace_back(RES::EXPLOSIVE, std::min(cannons, explosiveStock));
    }
    if (lasers > 0) {
        price.emplace_back(RES::PROB, std::min(lasers, probeStock));
    }
    show(CanonGroup, cannons > 0);
    show(missileGroup, missiles > 0);
    show(laserGroup, lasers > 0);
    SolarSystemUI* panel = SolarSystemUI::Instance;
    engine::GameObject* sight = panel ? panel->attackSight : nullptr;
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    if (missiles + cannons + lasers == 0) {
        set(infoTxt, texts.getString("no_war_structure"));
        show(sight, false);
    } else if (missileStock > 0 || explosiveStock > 0 || probeStock > 0) {
        set(infoTxt, "");
        // Only the change from hidden to shown starts the growth. This runs at every ammunition
        // change, and restarting it would make a visible sight shrink to nothing each time. Older
        // tweens are killed first, as they would write to the same scale.
        if (sight && !sight->activeSelf()) {
            sight->setActive(true);
            engine::Tweens::killAll(*sight);
            sight->transform().setLocalScale({0, 0, 1});
            engine::Tweens::scaleTo(*sight, {1, 1, 1}, SIGHT_GROW_SECONDS);
        }
    } else {
        set(infoTxt, texts.getString("not_enough_resource_to_attack"));
        show(sight, false);
    }
    return price;
}

void WeaponInfoUI::AttackTotal()
{
    GameInfo* game = GameInfo::Instance();
    SolarSystemView* map = SolarSystemView::Instance;
    if (!game || !map || !game->allResources.HaveEnoughResourcesFor(attackPrice)) {
        return;
    }
    // A copy: each payment raises the resource event, which recomputes attackPrice under the loop.
    const std::vector<Resource> price = attackPrice;
    // Paid only for what leaves: without a live target nothing is fired and nothing is taken.
    const std::size_t before = map->shotsInFlight();
    map->AttackTotal(price);
    // The count includes shots still waiting for their launch, so delayed shots are seen at once:
    // 2 before and 5 after means the attack took place.
    if (map->shotsInFlight() > before) {
        game->allResources.buyWithPrimaryResources(price);
    }
    // Also needed when nothing was paid, since no resource event then refreshes the price and
    // texts.
    attackPrice = getAttackTotalCost();
}
