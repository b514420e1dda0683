/*
 * Offers one ground conversion for a slot, sells it and loops a small preview of it. init looks
 * the slot's ground up in the table and leaves the result in groundTypeTransformed and
 * resourcePrice, which checkPrice and Terraform then work from. While the component is enabled, a
 * change of the stock leads to checkPrice, which recolours the gauge and the price. update runs
 * the preview, with duringAnim as the lock between drain and refill.
 */
#include "hud/TerraformButton.h"

#include "hud/AllResourcesText.h"
#include "hud/RingArt.h"
#include "hud/SlotMenu.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace {

using GROUND = Constants::GROUND_TYPE;
using TYPE = Constants::RESOURCE_TYPES;

constexpr float DRAIN = 0.05f;
constexpr float PUNCH_AT = 0.1f;
constexpr float PUNCH = 0.2f;
constexpr float PUNCH_SECONDS = 0.5f;

}  // namespace

const std::vector<TerraformButton::Change>& TerraformButton::changes()
{
    // Built once, at the first call. No ground appears twice under from, so a match is the only
    // one: SANDY becomes SAVANNA for WATER if there is an atmosphere, VOLCANIC becomes ROCK for
    // ICE with or without one.
    static const std::vector<Change> TABLE = {
        {GROUND::SANDY, GROUND::SAVANNA, TYPE::WATER, true},
        {GROUND::ROCK, GROUND::FERTILE, TYPE::FERTILIZER, true},
        {GROUND::SWAMP, GROUND::JUNGLE, TYPE::SAND, true},
        {GROUND::VOLCANIC, GROUND::ROCK, TYPE::ICE, false},
    };
    return TABLE;
}

void TerraformButton::init(Slot& pSlot)
{
    // Cleared first: a slot without a conversion keeps these values, and a price of NONE makes
    // checkPrice and Terraform return at once.
    resourcePrice = Resource(TYPE::NONE, 0);
    groundTypeTransformed = GROUND::NONE;
    const auto found =
        std::ranges::find_if(changes(), [&pSlot](const Change& pChange) { return pChange.from == pSlot.ground_type; });
    const bool air = pSlot.parentPlanet && pSlot.parentPlanet->hasAtmosphere();
    if (found == changes().end() || (found->needsAtmosphere && !air)) {
        gameObject().setActive(false);
    } else {
        groundTypeTransformed = found->to;
        resourcePrice = Resource(found->price, PRICE);
        if (terraformPrice) {
            terraformPrice->displayResource(&resourcePrice);
        }
        // Coloured now, not only at the next change of the stock.
        checkPrice();
    }
    if (slotImageIn) {
        slotImageIn->setSprite(engine::Sprite{.name = ringart::groundPicture(pSlot.ground_type)});
    }
    if (slotImageOut && groundTypeTransformed != GROUND::NONE) {
        slotImageOut->setSprite(engine::Sprite{.name = ringart::groundPicture(groundTypeTransformed)});
    }
}

void TerraformButton::onEnable()
{
    mResourceUpdated = DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource&) { checkPrice(); });
}

void TerraformButton::onDisable()
{
    // The callback captures this, so it is dropped as soon as the component is disabled.
    mResourceUpdated = Subscription();
}

void TerraformButton::checkPrice()
{
    const GameInfo* game = GameInfo::Instance();
    if (!terraformPrice || !game || resourcePrice.PrimaryType() == TYPE::NONE) {
        return;
    }
    const engine::Color color =
        game->allResources.HaveEnoughResourcesFor(resourcePrice) ? engine::Color::white() : AllResourcesText::RED;
    if (gaugeImage) {
        gaugeImage->setColor(color);
    }
    terraformPrice->resourceText->setColor(color);
}

void TerraformButton::update()
{
    if (!slotImageIn) {
        return;
    }
    const float fill = slotImageIn->fillAmount();
    // Takes off a twentieth of what is left at each update, so the fill nears 0 without reaching
    // it; from 1 it needs 45 updates to fall to PUNCH_AT or below.
    slotImageIn->setFillAmount(fill + (0 - fill) * DRAIN);
    if (slotImageIn->fillAmount() <= PUNCH_AT && !duringAnim) {
        // Closes this branch until reanim; meanwhile the fill stays at 0, which would otherwise
        // start a new punch at every update.
        duringAnim = true;
        slotImageIn->setFillAmount(0);
        if (slotImageOut) {
            engine::GameObject& after = slotImageOut->gameObject();
            engine::Tweens::killAll(after);
            engine::Tweens::punchScale(after, {PUNCH, PUNCH, 0}, PUNCH_SECONDS).onComplete([this] { reanim(); });
        } else {
            reanim();
        }
    }
}

void TerraformButton::reanim()
{
    if (slotImageIn) {
        slotImageIn->setFillAmount(1);
    }
    duringAnim = false;
}

void TerraformButton::Terraform()
{
    GameInfo* game = GameInfo::Instance();
    if (resourcePrice.PrimaryType() == TYPE::NONE || !game) {
        return;
    }
    if (!game->allResources.buyWithPrimaryResource(resourcePrice)) {
        return;
    }
    SlotMenu* menu = SlotMenu::Instance;
    // init keeps no reference to its slot, so the ground is changed on the slot the menu has open
    // now.
    SlotView* open = menu ? menu->CurrentSlotView() : nullptr;
    if (groundTypeTransformed != GROUND::NONE && open && open->slot()) {
        open->slot()->Terraform(groundTypeTransformed);
    }
    if (menu) {
        menu->hideMenu();
    }
}
