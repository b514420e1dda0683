/*
 * init resets the gauge for a slot, scan() sets scaning, and update then counts each frame until
 * FULL, where it stops itself and calls on the slot menu.
 */
#include "hud/ScanGauge.h"

#include "data/LocalisationDatabase.h"
#include "hud/RingArt.h"
#include "hud/SlotMenu.h"
#include "model/Slot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void ScanGauge::init(Slot& pSlot)
{
    scaning = false;
    scanState = 0;
    if (textGauge) {
        textGauge->setText(LocalisationDatabase::Instance().getString("scan_slot"));
    }
    if (gauge) {
        gauge->setFillAmount(0);
    }
    if (slotImage) {
        slotImage->setSprite(engine::Sprite{.name = ringart::groundPicture(pSlot.ground_type)});
    }
}

void ScanGauge::update()
{
    if (!scaning) {
        return;
    }
    ++scanState;
    if (textGauge) {
        textGauge->setText(std::to_string(scanState) + "%");
    }
    if (gauge) {
        // The cast avoids integer division: 37 gives 0.37, not 0.
        gauge->setFillAmount(static_cast<float>(scanState) / FULL);
    }
    if (scanState >= FULL) {
        // Cleared before the call, so a scan begun inside DisplayScanResult would not be cancelled
        // here.
        scaning = false;
        if (SlotMenu::Instance) {
            SlotMenu::Instance->DisplayScanResult();
        }
    }
}
