#pragma once
// The screens and popups, registered for as long as the fake lives, recording every call the core makes on them;
// the research screen's new-level flag is kept as the screen keeps it.

#include "game/Task.h"
#include "ports/ScreensPort.h"
#include "support/CallLog.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fakes {

class FakeScreens : public ScreensPort {
public:
    FakeScreens() : mRegistration(*this) {}
    // Registered at its own address: never copied or moved.
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;

    // What the core reads.
    Structure* panelStructure = nullptr;
    bool newLevelFlag = false;
    bool messagePopupShown = false;
    bool messagePopupPresent = true;
    bool encyclopediaPresent = true;
    bool encyclopediaShown = false;
    // Every offer list the popup was handed, whole.
    std::vector<std::vector<Task>> commerceOffers;
    // The factions whose leaving notice the popup was handed, in order, until the reader clears them.
    std::vector<Faction*> leaving;

    CallLog log;

    bool hasMessagePopup() const override { return messagePopupPresent; }
    bool hasEncyclopedia() const override { return encyclopediaPresent; }
    bool isMessagePopupShown() const override { return messagePopupShown; }
    void displayCommerceWithFaction(const std::string& pMessage, const std::vector<Task>& pOffers) override
    {
        commerceOffers.push_back(pOffers);
        log.add("displayCommerceWithFaction", pMessage);
    }
    void displayFactionAttack(const std::string& pMessage, Faction&) override
    {
        log.add("displayFactionAttack", pMessage);
    }
    void displayFactionAbandon(const std::string& pMessage, Faction& pFaction) override
    {
        leaving.push_back(&pFaction);
        log.add("displayFactionAbandon", pMessage);
    }
    void displayInfo(const std::string& pText) override { log.add("displayInfo", pText); }
    Structure* shownStructure() const override { return panelStructure; }
    void newProductionDisplay() override { log.add("newProductionDisplay"); }
    void OpenEncyclopedia(const std::string& pLink) override { log.add("OpenEncyclopedia", pLink); }
    void showEncyclopedia(bool pShown) override { encyclopediaShown = pShown; }
    bool displayNewLevel() const override { return newLevelFlag; }
    void setDisplayNewLevel(bool pValue) override
    {
        newLevelFlag = pValue;
        log.add("setDisplayNewLevel", pValue);
    }
    void InitMenu(bool pValue) override { log.add("InitMenu", pValue); }
    void displayAchievements(const std::map<std::string, double>& pProgress) override
    {
        log.add("displayAchievements", static_cast<int>(pProgress.size()));
    }
    void displayLeaderboards(const std::map<std::string, std::int64_t>& pScores) override
    {
        log.add("displayLeaderboards", static_cast<int>(pScores.size()));
    }
    void displayMoreGames() override { log.add("displayMoreGames"); }

private:
    Registration mRegistration;
};

}  // namespace fakes
