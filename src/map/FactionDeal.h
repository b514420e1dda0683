#pragma once
// What the market and the gift panels share: the faction they deal with, found again by its id at each step (it
// may leave the system while a panel is open), the end of a deal (a bubble over the faction's selected planet, the
// popup closed), the player's stock, and the row of minus button, slider and plus button that picks a quantity.

#include "data/Constants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <string>

class Faction;

namespace engine {
class Button;
class Slider;
class Transform;
}  // namespace engine

class FactionDeal {
public:
    static constexpr float TEXT = 28;
    // The panels' room, centred on their object (the popup's page), and the heights of their rows.
    static constexpr engine::Vec2 SIZE{560, 330};
    static constexpr float TOP_Y = 112;
    static constexpr float MIDDLE_Y = 28;
    static constexpr float QUANTITY_Y = -55;
    static constexpr float BUTTON_Y = -128;
    static constexpr engine::Vec2 BUTTON_SIZE{220, 64};

    // Null once the faction has left the system, or without a game.
    static Faction* find(std::uint32_t pId);
    static int stock(Constants::RESOURCE_TYPES pType);
    // The text of pThanksKey over the selected map object when it is a faction's planet, then the popup closes.
    static void end(const std::string& pThanksKey);

    struct QuantityRow {
        engine::Button* minus = nullptr;
        engine::Slider* slider = nullptr;
        engine::Button* plus = nullptr;
    };
    // On QUANTITY_Y across the panel, the slider in whole numbers; the buttons step by one.
    static QuantityRow quantityRow(engine::Transform& pParent, std::function<void(int)> pStep,
                                   std::function<void(float)> pSlide);
    // The panel's action on BUTTON_Y, labelled by the text of pKey.
    static engine::Button& dealButton(engine::Transform& pParent, const char* pKey, std::function<void()> pDeal);

    template <class T>
    static T& at(T& pPart, engine::Vec2 pPosition)
    {
        pPart.gameObject().template getComponent<engine::RectTransform>()->setAnchoredPosition(pPosition);
        return pPart;
    }
};
