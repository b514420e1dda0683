/*
 * Builds a weapon button, prices its salvo and fires it when clicked. build assembles the widgets
 * and wires the click to Action, but the button cannot fire until Init has been given the number
 * of weapons and has filled priceResourceList. update copies gaugeFill into the gauge, and Action
 * asks the same function whether the cooldown is over, so the picture and the rule agree. Both
 * depend on lastAttackTime, which only a paid salvo moves.
 */
#include "map/ButtonWarUI.h"

#include "data/ConstantsSO.h"
#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "map/PlanetAttackerUI.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using PT = Constants::PROJECTILE_TYPES;
using RES = Constants::RESOURCE_TYPES;

constexpr float ICON = 56;
constexpr engine::Vec2 GAUGE{80, 12};

}  // namespace

ButtonWarUI& ButtonWarUI::build(engine::Transform& pParent, Constants::STRUCTURE_NAMES pStructureName,
                                PlanetAttackerUI& pAttackerUI)
{
    engine::Button& made = engine::UiFactory::button("ButtonWarUI", pParent, {SIZE, SIZE}, "", 20);
    engine::Transform& in = made.transform();
    ButtonWarUI& war = made.gameObject().addComponent<ButtonWarUI>();
    war.button = &made;
    war.structureName = pStructureName;
    war.attackerUI = &pAttackerUI;
    const PrefabSO* names = PrefabSO::current();
    // projectileType does not follow the structure until Init, so the picture is picked from the
    // structure here; whatever is neither MISSILE nor LASER gets the CANONBALL one.
    const PT kind = pStructureName == NAMES::MISSILE ? PT::MISSILE
                    : pStructureName == NAMES::LASER ? PT::LASER
                                                     : PT::CANONBALL;
    engine::Image& icon = engine::UiFactory::image("Icon", in, {ICON, ICON},
                                                   {.name = names ? names->projectileSpriteOf(kind) : std::string()});
    icon.setPreserveAspect(true);
    icon.setRaycastTarget(false);
    icon.rectTransform().setAnchoredPosition({0, 10});
    engine::Image& back =
        engine::UiFactory::image("GaugeBack", in, GAUGE, {.name = names ? names->gaugeBack : std::string()});
    back.setType(engine::Image::Type::SLICED);
    back.setRaycastTarget(false);
    // -96 * 0.5 + 12 gives -36: half the button down, then one gauge height back up.
    back.rectTransform().setAnchoredPosition({0, -SIZE * 0.5f + GAUGE.y});
    war.gauge = &engine::UiFactory::image("Gauge", back.transform(), GAUGE - engine::Vec2{4, 4},
                                          {.name = names ? names->gaugeFill : std::string()});
    war.gauge->setType(engine::Image::Type::FILLED);
    war.gauge->setFillMethod(engine::Image::FillMethod::HORIZONTAL);
    war.gauge->setFillOrigin(engine::Image::FillOrigin::LEFT);
    war.gauge->setColor(engine::Color::hex(engine::UiFactory::ACCENT));
    war.gauge->setRaycastTarget(false);
    engine::Label& price = engine::UiFactory::label("Price", in, {SIZE + 40, 34}, "", 22);
    price.setRichText(true);
    price.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    price.rectTransform().setAnchoredPosition({0, -SIZE * 0.5f - 20});
    war.priceText = &price.gameObject().addComponent<AllResourcesText>();
    war.priceText->resourceText = &price;
    // war sits on the same object as the button, so the captured reference goes away together with
    // the click that uses it.
    made.onClick.add([&war] { war.Action(); });
    return war;
}

float ButtonWarUI::cooldownOf(Constants::STRUCTURE_NAMES pStructureName)
{
    const ConstantsSO& constants = tunableConstants();
    switch (pStructureName) {
    case NAMES::CANON:
        return constants.CANON_TIME_BETWEEN_ATTACKS;
    case NAMES::MISSILE:
        return constants.MISSILE_TIME_BETWEEN_ATTACKS;
    case NAMES::LASER:
        return constants.LASER_TIME_BETWEEN_ATTACKS;
    default:
        return 0;
    }
}

void ButtonWarUI::Init(int pNumber)
{
    numberOfProjectile = pNumber;
    priceResourceList.clear();
    timeBetweenAttacks = cooldownOf(structureName);
    // Zero weapons leave the price list empty, and Action refuses an empty list.
    if (pNumber <= 0) {
        return;
    }
    // The salvo costs one unit per weapon: three CANON structures give a price of 3 EXPLOSIVE for
    // 3 CANONBALL shots.
    switch (structureName) {
    case NAMES::MISSILE:
        projectileType = PT::MISSILE;
        priceResourceList.emplace_back(RES::MISSILE, pNumber);
        break;
    case NAMES::LASER:
        projectileType = PT::LASER;
        priceResourceList.emplace_back(RES::PROB, pNumber);
        break;
    case NAMES::CANON:
        projectileType = PT::CANONBALL;
        priceResourceList.emplace_back(RES::EXPLOSIVE, pNumber);
        break;
    default:
        break;
    }
    if (priceText) {
        priceText->displayResources(&priceResourceList);
    }
}

float ButtonWarUI::gaugeFill() const
{
    // No cooldown counts as full and keeps a zero divisor out of the division below. Otherwise,
    // with 10 seconds between attacks and the last one at 50, time 54 gives 0.4 and 60 or later
    // gives 1.
    if (timeBetweenAttacks <= 0) {
        return 1;
    }
    return std::min(1.f, (engine::Time::timeSinceLevelLoad() - lastAttackTime) / timeBetweenAttacks);
}

void ButtonWarUI::Action()
{
    GameInfo* game = GameInfo::Instance();
    // Paid only for a salvo that leaves: a full gauge, a live target, a weapon priced.
    if (gaugeFill() < 1 || !game || !attackerUI || !attackerUI->canFire() || priceResourceList.empty()) {
        return;
    }
    // The payment comes after the tests that cost nothing and before the attack, so a refusal
    // leaves the gauge full and the player can try again.
    if (!game->allResources.buyWithPrimaryResources(priceResourceList)) {
        return;
    }
    attackerUI->Attack(projectileType, numberOfProjectile);
    lastAttackTime = engine::Time::timeSinceLevelLoad();
}

void ButtonWarUI::update()
{
    if (gauge) {
        gauge->setFillAmount(gaugeFill());
    }
}
