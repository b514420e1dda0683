/*
 * Level cap and tutorial are tested before any purchase, so buy() spends nothing when isOffered()
 * is false.
 */
#include "screens/AscensionPurchase.h"

#include "data/Constants.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"

bool AscensionPurchase::isOffered()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game || game->AscensionLevel() >= Constants::ASCENCION_LEVEL_MAX) {
        return false;
    }
    const Scenario* scenario = game->CurrentVictoryScenario();
    // A game without a victory scenario still gets the offer.
    return !(scenario && scenario->isTutorial);
}

bool AscensionPurchase::buy()
{
    GameInfo* game = GameInfo::Instance();
    // The order matters: without a game isOffered() is false, and the null pointer is not
    // followed.
    return isOffered() && game->BuyAscensionLevel(game->allResources);
}
