/*
 * Looks up the faction and the stock afresh through the current game at each call, closes a
 * finished deal, and builds the widgets the panels share. No state is kept here: a panel holds the
 * faction's id and the returned widgets, and the widgets hold the callbacks passed in. Whatever
 * those callbacks capture must therefore live as long as the widgets do.
 */
#include "map/FactionDeal.h"

#include "data/LocalisationDatabase.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "screens/PopupMessage.h"

namespace {

constexpr float STEP_BUTTON = 60;
constexpr float SLIDER_HEIGHT = 26;

}  // namespace

Faction* FactionDeal::find(std::uint32_t pId)
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    return system ? system->findFaction(pId) : nullptr;
}

int FactionDeal::stock(Constants::RESOURCE_TYPES pType)
{
    const GameInfo* game = GameInfo::Instance();
    // A faction that wants nothing asks for NONE, of which the player holds none.
    return game && pType != Constants::RESOURCE_TYPES::NONE ? game->allResources.getResourceQuantity(pType) : 0;
}

void FactionDeal::end(const std::string& pThanksKey)
{
    const SolarSystemView* map = SolarSystemView::Instance;
    // The bubble needs a selected mini planet whose planet belongs to a faction at this moment.
    // Failing that the deal ends without thanks, and the popup below closes all the same.
    if (MiniPlanet* mini = map ? map->getCurrentMiniPlanet() : nullptr;
        mini && mini->planet() && SolarSystem::currentFactionOf(*mini->planet())) {
        mini->DisplayThanks(pThanksKey);
    }
    if (PopupMessage* popup = PopupMessage::instance) {
        popup->hide();
    }
}

FactionDeal::QuantityRow FactionDeal::quantityRow(engine::Transform& pParent, std::function<void(int)> pStep,
                                                  std::function<void(float)> pSlide)
{
    QuantityRow row;
    const float width = SIZE.x - 20;
    // Puts the buttons' outer edges on the row's ends: the row is 560 - 20 = 540 wide, so the
    // centres lie at 270 - 30 = 240 on either side. The slider gets 540 - 120 - 40 = 380, which
    // leaves a gap of 20 beside each button.
    const float side = width * 0.5f - STEP_BUTTON * 0.5f;
    row.minus = &at(engine::UiFactory::button("Minus", pParent, {STEP_BUTTON, STEP_BUTTON}, "\u2212", TEXT + 8),
                    {-side, QUANTITY_Y});
    // Each button's listener takes its own copy of pStep; pSlide has a single listener and is
    // moved into it.
    row.minus->onClick.add([pStep] { pStep(-1); });
    row.plus =
        &at(engine::UiFactory::button("Plus", pParent, {STEP_BUTTON, STEP_BUTTON}, "+", TEXT + 8), {side, QUANTITY_Y});
    row.plus->onClick.add([pStep] { pStep(1); });
    row.slider = &at(engine::UiFactory::slider("Quantity", pParent, {width - 2 * STEP_BUTTON - 40, SLIDER_HEIGHT}),
                     {0, QUANTITY_Y});
    row.slider->setWholeNumbers(true);
    row.slider->onValueChanged.add(std::move(pSlide));
    return row;
}

engine::Button& FactionDeal::dealButton(engine::Transform& pParent, const char* pKey, std::function<void()> pDeal)
{
    engine::Button& made = at(
        engine::UiFactory::button(pKey, pParent, BUTTON_SIZE, LocalisationDatabase::Instance().getString(pKey), TEXT),
        {0, BUTTON_Y});
    made.onClick.add(std::move(pDeal));
    return made;
}
