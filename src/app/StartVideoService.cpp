#include "app/StartVideoService.h"

#include "ports/HudPort.h"

namespace app {

void StartVideoService::ShowStartVideo()
{
    if (HudPort* hud = HudPort::current()) {
        hud->displayGameScreen();
    }
}

}  // namespace app
