#pragma once
// The game scene's ring menus on the driver's new game, views built: slots opened as a tap opens them, buttons
// pressed and held as touches do, frames stepped by hand.

#include "hud/CircleHomeMenu.h"
#include "hud/CircleMenuButton.h"
#include "hud/CivMenuButton.h"
#include "hud/SlotMenu.h"
#include "model/AllResources.h"
#include "planet/PlanetSceneTest.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <vector>

namespace ringtest {

using BUTTON = Constants::CIRCLE_MENU_BUTTON_TYPES;
using TYPES = Constants::STRUCTURE_TYPES;
using RES = Constants::RESOURCE_TYPES;
using GROUND = Constants::GROUND_TYPE;
using STATE = ControleManager::CONTROL_STATE;

class RingMenuTest : public planettest::PlanetSceneTest {
protected:
    static SlotMenu& menu() { return *SlotMenu::Instance; }
    static GameInfo& game() { return *GameInfo::Instance(); }
    static AllResources& stock() { return game().allResources; }

    // A visible slot without a structure, the first at or after pFrom.
    static int emptySlot(int pFrom = 0)
    {
        const auto& slots = planet().slots;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const std::size_t i = (static_cast<std::size_t>(pFrom) + k) % slots.size();
            if (!slots[i]->hasStructure() && slots[i]->isVisibleByPlayer) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static Slot& slotAt(int pIndex) { return *planet().slots[static_cast<std::size_t>(pIndex)]; }

    // Waits out any ring change: the hide, the lay-out and its last step.
    static void settle() { frames(static_cast<int>(1.5f / STEP)); }

    // The category ring of that slot, laid out.
    static void openCategories(int pSlot)
    {
        menu().selectSlot(slotView(pSlot));
        settle();
    }
    static std::vector<BUTTON> kinds()
    {
        std::vector<BUTTON> list;
        for (const CircleMenuButton* button : menu().buttons()) {
            list.push_back(button->BtType());
        }
        return list;
    }
    static CircleMenuButton* button(BUTTON pKind)
    {
        for (CircleMenuButton* button : menu().buttons()) {
            if (button->BtType() == pKind) {
                return button;
            }
        }
        return nullptr;
    }
    // A tap: press, then release on the next frame.
    static void tap(CircleMenuButton& pButton)
    {
        pButton.OnButtonPress();
        frame();
        pButton.OnButtonUp();
    }
    // The structure ring of a category on that slot, laid out.
    static void openStructures(int pSlot, BUTTON pCategory)
    {
        openCategories(pSlot);
        CircleMenuButton* category = button(pCategory);
        ASSERT_NE(category, nullptr);
        tap(*category);
        settle();
    }
    static void give(RES pType, int pQuantity) { stock().addResource(Resource(pType, pQuantity)); }
    static void key(engine::InputEvent::Type pType, engine::Key pKey)
    {
        engine::InputEvent event;
        event.type = pType;
        event.key = pKey;
        engine::Input::inject(event);
    }
    static void emptyStock()
    {
        for (Resource& resource : stock().PrimaryResources()) {
            resource.setQuantity(0);
        }
    }
};

}  // namespace ringtest
