/*
 * Binds the panel to a faction, lets the player choose a quantity, and trades it from the stock
 * for satisfaction. Both buttons and the slider end in addResources(), which reads the stock
 * again, limits the quantity and redraws. The writing flag marks the panel's own changes to the
 * slider, so that they don't come back as the player's input. init() has to run before Give() can
 * do anything, as no faction is bound until then.
 */
#include "map/GiveToFactionUI.h"

#include "data/LocalisationDatabase.h"
#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "map/FactionDeal.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Resource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using engine::UiFactory;

constexpr engine::Vec2 DESCRIPTION_SIZE{540, 100};
constexpr engine::Vec2 GIVEN_SIZE{400, 52};
constexpr float DESCRIPTION_Y = FactionDeal::TOP_Y;
constexpr float GIVEN_Y = FactionDeal::MIDDLE_Y;

}  // namespace

void GiveToFactionUI::awake()
{
    layout();
}

void GiveToFactionUI::layout()
{
    // Both awake() and init() call this and either may come first; the flag keeps the second call
    // from building the widgets twice.
    if (laidOut) {
        return;
    }
    laidOut = true;
    engine::Transform& in = transform();
    engine::Label& description = FactionDeal::at(
        UiFactory::label("Description", in, DESCRIPTION_SIZE, "", FactionDeal::TEXT), {0, DESCRIPTION_Y});
    description.setWrap(true);
    description.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    descriptionTxt = &description.gameObject().addComponent<AllResourcesText>();
    giveResourceTxt =
        &FactionDeal::at(UiFactory::label("Given", in, GIVEN_SIZE, "", FactionDeal::TEXT + 4), {0, GIVEN_Y});
    giveResourceTxt->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    const FactionDeal::QuantityRow row = FactionDeal::quantityRow(
        in, [this](int pStep) { addResources(pStep); }, [this](float pValue) { onValueChange(pValue); });
    minusButton = row.minus;
    plusButton = row.plus;
    giveSlider = row.slider;
    giveButton = &FactionDeal::dealButton(in, "GIFT_FACTION", [this] { Give(); });
}

Faction* GiveToFactionUI::faction() const
{
    // An id of 0 means that no faction is bound yet. Keeping the id rather than a pointer means a
    // faction that has left is found as null, not through a stale address.
    return factionId ? FactionDeal::find(factionId) : nullptr;
}

void GiveToFactionUI::init(Faction& pFaction)
{
    // The object may not have awoken yet, and the widgets are used below.
    layout();
    resourceType = pFaction.getWantedResourceType();
    quantityGiven = 0;
    factionId = pFaction.Id();
    const Resource unit(resourceType, 1);
    descriptionTxt->displayResourceWithText(LocalisationDatabase::Instance().getString("GIFT_TO_FACTION_DESCRIPTION"),
                                            &unit);
    // Should the slider report a change while its maximum moves, onValueChange() ignores it; the
    // quantity has just been set to 0.
    writing = true;
    giveSlider->setMaxValue(static_cast<float>(FactionDeal::stock(resourceType)));
    writing = false;
    updateDisplay();
}

void GiveToFactionUI::updateDisplay()
{
    if (!laidOut) {
        return;
    }
    giveResourceTxt->setText(
        TextUtilsPG::FormatNumber(quantityGiven) + "/" +
        AllResourcesText::getBasicStringFromResource(Resource(resourceType, FactionDeal::stock(resourceType))));
    writing = true;
    giveSlider->setValueWithoutNotify(static_cast<float>(quantityGiven));
    writing = false;
}

void GiveToFactionUI::addResources(int pValue)
{
    // The floor at 0 keeps the bounds of the clamp below in order, since std::clamp is undefined
    // when the low bound exceeds the high one.
    const int held = std::max(0, FactionDeal::stock(resourceType));
    writing = true;
    if (giveSlider) {
        giveSlider->setMaxValue(static_cast<float>(held));
    }
    writing = false;
    // The sum is made in 64 bits so that a large step can't overflow before it is limited. With 30
    // chosen and 50 held, a step of 40 gives 50 and one of -40 gives 0. A step of 0 just fits the
    // old quantity to the present stock.
    quantityGiven =
        static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(quantityGiven) + pValue, 0, held));
    updateDisplay();
}

void GiveToFactionUI::onValueChange(float pQuantity)
{
    if (writing) {
        return;
    }
    // Turns the slider's position into a step, so that it passes through the same limits as the
    // buttons: at 30 with 12 chosen, the step is 18.
    addResources(static_cast<int>(pQuantity) - quantityGiven);
}

int GiveToFactionUI::gain(Constants::RESOURCE_TYPES pType, int pQuantity)
{
    const auto* hub = ScriptableObjectManager::Instance;
    const int score = hub && hub->resourceSo ? hub->resourceSo->getResourcesScoreValue(pType) : 0;
    // Worked in double so that the product can't overflow an int. A score of 30 for 9 units is
    // worth 2.7 and counts as 2; the diplomacy bonus is added after that cut, so a gift worth less
    // than one point still earns it.
    const double worth = static_cast<double>(score) * pQuantity / WORTH_PER_SATISFACTION;
    const GameInfo* game = GameInfo::Instance();
    return static_cast<int>(std::trunc(worth)) + (game ? game->getDiplomacyBonus() : 0);
}

std::string GiveToFactionUI::thanksKey(int pQuantity, int pGain)
{
    // The quantity is tested before the gain, so an empty gift gets its own key whatever the gain.
    // For a real gift, a gain of 0 gives thanks_1, 5 gives thanks_2 and 6 gives thanks_3.
    if (pQuantity <= 0) {
        return "thanks_0";
    }
    if (pGain == 0) {
        return "thanks_1";
    }
    return pGain <= GENEROUS_GAIN ? "thanks_2" : "thanks_3";
}

void GiveToFactionUI::Give()
{
    Faction* partner = faction();
    GameInfo* game = GameInfo::Instance();
    if (!partner || !game) {
        return;
    }
    // Confirming with nothing chosen is a valid answer: it costs a point of satisfaction and
    // closes the popup.
    if (quantityGiven <= 0) {
        partner->setSatisfaction(partner->Satisfaction() - NOTHING_GIVEN_COST);
        FactionDeal::end(thanksKey(quantityGiven, 0));
        return;
    }
    // The stock may have dropped since the quantity was chosen: then nothing is given.
    if (!game->allResources.buyWithPrimaryResource(Resource(resourceType, quantityGiven))) {
        // Brings the quantity down to what is left and redraws; the popup stays open for another
        // try.
        addResources(0);
        return;
    }
    // One figure both raises the satisfaction and picks the thanks, so the two can't disagree.
    const int gained = gain(resourceType, quantityGiven);
    partner->setSatisfaction(partner->Satisfaction() + gained);
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::CIV_AFFECTED_BONUS);
    }
    FactionDeal::end(thanksKey(quantityGiven, gained));
}
