#pragma once
// A scene's side of ScreensPort while the scene lives: the message popup, the structure panel, the research
// screen's new-level flag, the encyclopedia and the game services' panels. A scene without a research screen
// keeps the flag here. The title has one too, for its services' panels,
// and no message popup.

#include "platform/core/Component.h"
#include "ports/ScreensPort.h"

class EncyclopediaUI;
class ResearchUI;
class ServicesPanelsUI;

class ScreensAdapter : public engine::Component, public ScreensPort {
public:
    bool hasMessagePopup() const override;
    bool hasEncyclopedia() const override { return encyclopedia != nullptr; }
    bool isMessagePopupShown() const override;
    void displayCommerceWithFaction(const std::string& pMessage, const std::vector<Task>& pOffers) override;
    void displayFactionAttack(const std::string& pMessage, Faction& pFaction) override;
    void displayFactionAbandon(const std::string& pMessage, Faction& pFaction) override;
    void displayInfo(const std::string&) override {}

    Structure* shownStructure() const override;
    void newProductionDisplay() override;

    void OpenEncyclopedia(const std::string& pLink) override;
    void showEncyclopedia(bool pShown) override;
    bool displayNewLevel() const override;
    void setDisplayNewLevel(bool pValue) override;
    void InitMenu(bool) override {}
    void displayAchievements(const std::map<std::string, double>& pProgress) override;
    void displayLeaderboards(const std::map<std::string, std::int64_t>& pScores) override;
    void displayMoreGames() override;

    ServicesPanelsUI* servicesPanels = nullptr;
    ResearchUI* researchUI = nullptr;
    EncyclopediaUI* encyclopedia = nullptr;

protected:
    void awake() override { mRegistration = Registration(*this); }
    void onDestroy() override { mRegistration.release(); }

private:
    Registration mRegistration;
    bool mDisplayNewLevel = false;
};
