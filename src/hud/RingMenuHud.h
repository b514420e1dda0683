#pragma once
// The HUD port's operations on the slot menu, its home ring and the centred message, which the HUD's adapter
// forwards to.

#include <string>

struct RingMenuHud {
    static bool hasSlotMenu();
    // The slot view at that index of the planet on screen.
    static void selectSlot(int pSlotIndex);
    static void displayHomeMenuButton(bool pShow);
    static void InitMenu();
    static void updateInfos();
    static void updateResourcesInfo();
    static void UpdateCivView(bool pAnimate);
    static void displayCircleMessage(const std::string& pText);
};
