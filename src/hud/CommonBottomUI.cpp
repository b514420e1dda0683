#include "hud/CommonBottomUI.h"

#include "hud/ScreenUI.h"
#include "planet/ControleManager.h"
#include "platform/input/Input.h"
#include "screens/BackKey.h"

void CommonBottomUI::lateUpdate()
{
    if (!engine::Input::backPressed() || BackKey::taken()) {
        return;
    }
    const ControleManager* control = ControleManager::Instance;
    if (mode == MODE::PLANET && control && control->ControlState() == ControleManager::CONTROL_STATE::NORMAL &&
        control->popupHolds() == 0 && ScreenUI::Instance) {
        BackKey::take();
        ScreenUI::Instance->displayPausePopup();
    }
}
