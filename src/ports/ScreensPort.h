#pragma once
// What the core asks of the screens and popups: the message popup with its faction pages, the information popup,
// the structure panel, the encyclopedia, the research screen and the title menus. The scene's screens implement
// it and register it while they live; their buttons call back into the core.

#include "ports/PortRegistration.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Faction;
class Structure;
class Task;

class ScreensPort {
public:
    using Registration = PortRegistration<ScreensPort>;

    virtual ~ScreensPort() = default;

    // The screens' port, or null when no scene offers them.
    static ScreensPort* current() { return Registration::current(); }

    // Which screens the scene has built: the core asks these first, since opening an absent screen would stop
    // the game with nothing on screen, or drop what it was to show.
    virtual bool hasMessagePopup() const = 0;
    virtual bool hasEncyclopedia() const = 0;

    // Message popup (PopupMessage). The popup keeps its own copy of the offers.
    virtual bool isMessagePopupShown() const = 0;
    virtual void displayCommerceWithFaction(const std::string& pMessage, const std::vector<Task>& pOffers) = 0;
    virtual void displayFactionAttack(const std::string& pMessage, Faction& pFaction) = 0;
    // Waits while a popup is open; the faction leaves once the notice closes.
    virtual void displayFactionAbandon(const std::string& pMessage, Faction& pFaction) = 0;

    // Information popup (PopupInfo).
    virtual void displayInfo(const std::string& pText) = 0;

    // Structure panel (InfoUI): the structure it shows, or null.
    virtual Structure* shownStructure() const = 0;
    virtual void newProductionDisplay() = 0;

    // Encyclopedia (EncyclopediaUI), on the entry of an "ENCYCLOPEDIA-category-element" link.
    virtual void OpenEncyclopedia(const std::string& pLink) = 0;
    virtual void showEncyclopedia(bool pShown) = 0;

    // Research screen (ResearchUI::displayNewLevel): true makes it show the rows of the new level at its next
    // refresh, after which it clears the flag.
    virtual bool displayNewLevel() const = 0;
    virtual void setDisplayNewLevel(bool pValue) = 0;

    // Title menus: the mission list refreshes its cells (ChooseMissionUI::InitMenu, whose argument is ignored).
    virtual void InitMenu(bool pValue) = 0;

    // The game services' panels, with what the services hold: achievement -> progress in percent, leaderboard ->
    // best score.
    virtual void displayAchievements(const std::map<std::string, double>& pProgress) = 0;
    virtual void displayLeaderboards(const std::map<std::string, std::int64_t>& pScores) = 0;
    // The panel of the maker's other games (MoreGames), which asks for its list when it first opens.
    virtual void displayMoreGames() = 0;
};
