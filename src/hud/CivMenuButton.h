#pragma once
// The free-civ button of the home ring: up to three of the planet's free civs ready to be dragged onto slots, or a
// civ of the next species for sale, bought by holding a gauge, or a message when the planet is full or has no
// species left. The offered species' portrait spins while an affordable hold goes on.

#include "model/Resource.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/UiEventHandler.h"

#include <array>
#include <optional>
#include <vector>

class Civ;
class CivView;
class GaugeButton;
class AllResourcesText;

namespace engine {
class GameObject;
class Image;
class Label;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CivMenuButton : public engine::Component {
public:
    // The scene's parts.
    engine::GameObject* buyInfoGO = nullptr;
    AllResourcesText* civPriceText = nullptr;
    std::array<engine::Transform*, 3> transformPosition{};
    engine::SpriteRenderer* bgFreeCiv = nullptr;
    engine::Label* buildMoreHousesMessages = nullptr;
    GaugeButton* gaugeButton = nullptr;
    engine::Image* bigCivImageButton = nullptr;

    std::optional<Resource> price;
    bool canChangeBigFactionImage = true;
    engine::Color initGaugeColor = engine::Color::white();

    void hideMessage();
    void DisplayMessage(const std::string& pKey);
    void displayBuyButton(bool pValue);
    void ChangeCivViews(const std::vector<Civ*>& pCivs, bool pAnimate);
    void displayCivAvailable();
    void InitBuyButton();
    void UpdateCivView(bool pAnimate);
    void CivDragOnCenter();
    void checkPriceColor(int pStock);
    // Buys one civ; a touch that has bought one buys no other.
    void BuyACiv();
    void enableBigFactionImage() { canChangeBigFactionImage = true; }
    void reinitPositon(CivView& pCivView);
    void UpdateNbFreeCivText() {}

    // The buy panel's touch: a press starts a touch, a release with the buy panel shown buys at once.
    void OnPress();
    void OnRelease();

    // Civs bought, and civ views laid on the anchors by the last lay-out.
    int civsBought = 0;
    std::vector<CivView*> laidOut;

    static constexpr float CIV_SCALE = 1.3f;
    static constexpr float SPIN_SECONDS = 0.2f;
    static constexpr float MIN_FILL = 0.05f;

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void placeAtAnchor(CivView& pView, int pAnchor);

    Subscription mResourceUpdated;
    bool mBoughtThisTouch = false;
    // The background's size at rest, which a purchase's bounce comes back to.
    engine::Vec3 mBackgroundScale{1, 1, 1};
};

// The buy panel's UI node: it hears the touch for the button and its gauge, the gauge first, so that a hold that
// fills it and the release that ends it are one purchase.
class CivMenuButtonTouch : public engine::Component, public engine::UiEventHandler {
public:
    explicit CivMenuButtonTouch(CivMenuButton& pButton) : button(&pButton) {}

    std::uint16_t uiEventMask() const override;
    void onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent) override;

    CivMenuButton* button;
};
