#include "hud/ScreenUI.h"

#include "planet/MainCamera.h"

void ScreenUI::CloseInfoUI()
{
    displayingInfo = false;
    infoStructure = nullptr;
    if (MainCamera::Instance) {
        MainCamera::Instance->unFollow();
    }
}
