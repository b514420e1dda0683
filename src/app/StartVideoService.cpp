/*
 * Opens the game screen directly, or does nothing without a ScreenManager.
 */
#include "app/StartVideoService.h"

#include "hud/ScreenManager.h"

namespace app {

void StartVideoService::ShowStartVideo()
{
    if (ScreenManager::Instance) {
        ScreenManager::Instance->displayGameScreen();
    }
}

}  // namespace app
