/*
 * Forwards each request of the port to the screen that shows it, and does nothing, or answers with
 * a neutral value, while that screen is absent. The message popup and the structure panel are
 * looked up through their global instances at every call, so no pointer to them is kept here. The
 * encyclopedia, the research screen and the services' panels are plain pointers that stay null
 * until set from outside.
 */
#include "screens/ScreensAdapter.h"

#include "hud/ScreenUI.h"
#include "platform/core/GameObject.h"
#include "screens/EncyclopediaUI.h"
#include "screens/InfoUI.h"
#include "screens/PopupMessage.h"
#include "screens/ResearchUI.h"
#include "screens/ServicesPanelsUI.h"

namespace {

// Null without a ScreenUI and also when it has no structure panel, so callers test the result
// before using it.
InfoUI* panel()
{
    return ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
}

}  // namespace

bool ScreensAdapter::hasMessagePopup() const
{
    return PopupMessage::instance != nullptr;
}

bool ScreensAdapter::isMessagePopupShown() const
{
    return PopupMessage::instance && PopupMessage::instance->isShown();
}

void ScreensAdapter::displayCommerceWithFaction(const std::string& pMessage, const std::vector<Task>& pOffers)
{
    if (PopupMessage* popup = PopupMessage::instance) {
        popup->displayCommerceWithFaction(pMessage, pOffers);
    }
}

void ScreensAdapter::displayFactionAttack(const std::string& pMessage, Faction& pFaction)
{
    if (PopupMessage* popup = PopupMessage::instance) {
        popup->displayFactionAttack(pMessage, pFaction);
    }
}

void ScreensAdapter::displayFactionAbandon(const std::string& pMessage, Faction& pFaction)
{
    if (PopupMessage* popup = PopupMessage::instance) {
        popup->displayFactionAbandon(pMessage, pFaction);
    }
}

Structure* ScreensAdapter::shownStructure() const
{
    const InfoUI* info = panel();
    return info ? info->getStructure() : nullptr;
}

void ScreensAdapter::newProductionDisplay()
{
    if (InfoUI* info = panel()) {
        info->newProductionDisplay();
    }
}

void ScreensAdapter::OpenEncyclopedia(const std::string& pLink)
{
    if (encyclopedia) {
        encyclopedia->OpenEncyclopedia(pLink);
    }
}

void ScreensAdapter::showEncyclopedia(bool pShown)
{
    // Only switches the object on or off; choosing the entry to show is left to OpenEncyclopedia.
    if (encyclopedia) {
        encyclopedia->gameObject().setActive(pShown);
    }
}

bool ScreensAdapter::displayNewLevel() const
{
    return researchUI ? researchUI->displayNewLevel : mDisplayNewLevel;
}

void ScreensAdapter::setDisplayNewLevel(bool pValue)
{
    // The flag has one home at a time, the same one displayNewLevel reads. A value kept here is
    // not carried over when researchUI is set later.
    if (researchUI) {
        researchUI->displayNewLevel = pValue;
    } else {
        mDisplayNewLevel = pValue;
    }
}

void ScreensAdapter::displayAchievements(const std::map<std::string, double>& pProgress)
{
    if (servicesPanels) {
        servicesPanels->displayAchievements(pProgress);
    }
}

void ScreensAdapter::displayLeaderboards(const std::map<std::string, std::int64_t>& pScores)
{
    if (servicesPanels) {
        servicesPanels->displayLeaderboards(pScores);
    }
}

void ScreensAdapter::displayMoreGames()
{
    if (servicesPanels) {
        servicesPanels->displayMoreGames();
    }
}
