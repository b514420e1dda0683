#pragma once
// The slot circle menu, at its least: opening and closing around a slot, the home button's visibility, and the
// free-civ button's re-lay of the free civs, counted so that the scene's gestures can be followed.

#include "platform/core/Component.h"

class CircleHomeMenu;
class SlotView;

class SlotMenu : public engine::Component {
public:
    static inline SlotMenu* Instance = nullptr;

    void selectSlot(SlotView& pSlotView);
    void hideMenu();
    // The home circle menu's object follows.
    void displayHomeMenuButton(bool pDisplay);
    // The home circle menu's refresh (CircleHomeMenu::updateInfos).
    void refreshHomeMenu();
    // The free-civ button lays the free civs out again (CivMenuButton::UpdateCivView).
    void updateFreeCivs() { ++freeCivRelays; }
    bool isOpen() const { return openOn != nullptr; }

    SlotView* openOn = nullptr;
    CircleHomeMenu* homeMenuButtons = nullptr;
    bool homeButtonShown = true;
    // The menu is opening, closing or moving to another slot.
    bool duringTransistion = false;
    int freeCivRelays = 0;
    // Taps passed to the menu, whatever it made of them.
    int tapsTaken = 0;

protected:
    void awake() override { Instance = this; }
    void onDestroy() override
    {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
