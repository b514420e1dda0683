#pragma once
// The page behind a carousel: told each time the button in the top cell changes, it shows that button's choice.
// The current button is drawn by the carousel's current-item image, so the page hides the button itself.

#include "platform/core/Component.h"

class CarousselButton;
class CarousselMenu;

class CarousselContent : public engine::Component {
public:
    CarousselMenu* carousselMenu = nullptr;

    CarousselButton* CurrentCarouselButton() const { return currentCarouselButton; }
    // Pages build their buttons here.
    virtual void InitMenu() {}
    // False when that button was already the current one.
    virtual bool UpdateContent(CarousselButton& pButton);
    // The current button drawn again and forgotten, while a list scrolls under it.
    void releaseCurrent();

protected:
    CarousselButton* currentCarouselButton = nullptr;
};
