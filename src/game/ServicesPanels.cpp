/*
 * Routes a request to see the local achievements or leaderboards to the current screens, passing
 * only the part of the holdings that view needs.
 */
#include "game/ServicesPanels.h"

#include "ports/ScreensPort.h"

void ServicesPanels::show(engine::LocalGameServices::View pView, const engine::LocalGameServices::Holdings& pHoldings)
{
    ScreensPort* screens = ScreensPort::current();
    if (!screens) {
        return;
    }
    if (pView == engine::LocalGameServices::View::ACHIEVEMENTS) {
        screens->displayAchievements(pHoldings.achievements);
    } else {
        screens->displayLeaderboards(pHoldings.leaderboards);
    }
}
