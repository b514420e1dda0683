#pragma once
// One button of the slot ring: a category, close, back or home-ring button acts when released; a structure button
// selects its structure on press and builds it after a short hold, filling its gauge. It greys out what cannot be
// bought here and follows the stock live.

#include "data/Constants.h"
#include "model/Resource.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"
#include "platform/ui/UiEventHandler.h"

#include <optional>
#include <vector>

class AllResourcesText;

namespace engine {
class Image;
class Label;
}  // namespace engine

class CircleMenuButton : public engine::Component, public engine::UiEventHandler {
public:
    using TYPE = Constants::CIRCLE_MENU_BUTTON_TYPES;

    // The button's template: its face, icon, structure picture, hold gauge and the hidden price and name.
    static void buildTemplate(engine::GameObject& pObject);
    static constexpr const char* TEMPLATE = "CircleMenuButton";
    static constexpr float SIZE = 0.9f;

    void init(TYPE pButtonType, Constants::STRUCTURE_NAMES pStructureName, int pLevel,
              std::optional<std::vector<Resource>> pResourcesPrice, bool pIsOnCompatibleGround);
    void init(TYPE pButtonType) { init(pButtonType, Constants::STRUCTURE_NAMES::NONE, -1, std::nullopt, true); }

    void checkPrice(const CircleMenuButton* pSelectedButton);
    void OnButtonPress();
    void OnButtonUp();
    void action();
    void displayAction();
    void displayCanBuy(bool pValue);
    void reinitGaugeButton();
    bool hasEnoughtRessources() const { return true; }

    TYPE BtType() const { return btType; }
    bool OnCompatibleGround() const { return onCompatibleGround; }
    bool isStructureButton() const { return static_cast<int>(structName) >= 0; }

    std::uint16_t uiEventMask() const override;
    void onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent) override;

    engine::Image* iconSprite = nullptr;
    engine::Image* structureSprite = nullptr;
    AllResourcesText* resourcePrices = nullptr;
    engine::Label* buttonName = nullptr;
    engine::Image* gaugeImage = nullptr;
    float pressDurationForAction = 2;
    float timeSinceFirstPress = 0;
    TYPE btType = TYPE::BACK;
    Constants::STRUCTURE_NAMES structName = Constants::STRUCTURE_NAMES::NONE;
    int structLevel = 0;
    std::optional<std::vector<Resource>> resourcesPricesList;
    bool mouseDown = false;
    bool onCompatibleGround = true;
    // Actions run (each plays the click).
    int clicks = 0;

    static constexpr float STRUCTURE_HOLD = 0.5f;
    static constexpr float UNAFFORDABLE_ALPHA = 0.3f;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Subscription mResourceUpdated;
};
