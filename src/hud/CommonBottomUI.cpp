#include "hud/CommonBottomUI.h"

#include "hud/ScreenUI.h"
#include "planet/ControleManager.h"
#include "platform/input/Input.h"
#include "screens/BackKey.h"

void CommonBottomUI::lateUpdate()
{
    const bool taken = BackKey::taken();
    BackKey::clear();
    if (!engine::Input::backPressed() || taken) {
        return;
    }
    const ControleManager* control = ControleManager::Instance;
    if (mode == MODE::PLANET && control && control->ControlState() == ControleManager::CONTROL_STATE::NORMAL &&
        control->popupHolds() == 0 && ScreenUI::Instance) {
        ScreenUI::Instance->displayPausePopup();
    }
}
