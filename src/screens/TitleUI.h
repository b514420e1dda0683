#pragma once
// The title's screens on one overlay canvas: the home, the choice of a game, of a new game's kind, the mission
// list with its card, the species page, the options, the back bar and the loading view. The title's flow shows
// and hides them through its port; the scene binds the controls to the flow.

#include "platform/core/Component.h"
#include "ports/TitlePort.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

class ChooseAvailableCiv;
class ChooseFaction;
class ChooseMissionUI;
class LoadingSceneView;
class Options;
class ServicesPanelsUI;

class TitleUI : public engine::Component, public TitlePort {
public:
    static TitleUI& build();

    void setShown(GROUP pGroup, bool pShown) override;
    void scaleSolarSystem(float) override {}
    void setVersionText(const std::string& pText) override;
    void setLoadingCiv(Constants::CIV_TYPES pCivType) override;
    void showPlanet(Planet&) override {}
    void moveCameraY(float, float) override {}
    void displayInfo(const std::string& pText) override;
    void InitMenu() override;
    // The start-team page instead of the species page, or back.
    void showTeamPage(bool pShown);

    // The objects of each group, null where a group has none of its own.
    std::array<engine::GameObject*, GROUP_COUNT> groups{};

    engine::Button* firstTouchButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* newGameButton = nullptr;
    engine::Button* optionsButton = nullptr;
    // Hidden until the encyclopedia has a panel.
    engine::Button* encyclopediaButton = nullptr;
    engine::Button* modesButton = nullptr;
    engine::Button* challengesButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::Label* versionLabel = nullptr;
    engine::Label* infoLabel = nullptr;
    ChooseMissionUI* missions = nullptr;
    ChooseFaction* faction = nullptr;
    ChooseAvailableCiv* team = nullptr;
    engine::Button* teamSwitch = nullptr;
    LoadingSceneView* loading = nullptr;
    // The game services' panels, and their buttons on the choice of a game.
    ServicesPanelsUI* services = nullptr;
    engine::Button* achievementsButton = nullptr;
    engine::Button* leaderboardsButton = nullptr;
    engine::Button* moreGamesButton = nullptr;
    Options* options = nullptr;
    // Set by the flow: whether the mission list shows the modes or the challenges.
    std::function<bool()> isModeList;

private:
    Registration mRegistration{*this};
    // What the start-team page hides of the species page while it is shown.
    std::vector<engine::GameObject*> mUnderTeam;
};
