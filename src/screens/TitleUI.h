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
class Camera;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

class ChooseAvailableCiv;
class ChooseFaction;
class PopupInfo;
class ChooseMissionUI;
class LoadingSceneView;
class Options;
class EncyclopediaUI;
class ServicesPanelsUI;

class TitleUI : public engine::Component, public TitlePort {
public:
    static TitleUI& build();

    static constexpr float DECOR_SECONDS = 0.5f;
    // The solar system's size at a scale of 1.
    static constexpr float DECOR_SIZE = 1.1f;

    void setShown(GROUP pGroup, bool pShown) override;
    void scaleSolarSystem(float pScale) override;
    void setVersionText(const std::string& pText) override;
    void setLoadingCiv(Constants::CIV_TYPES pCivType) override;
    void showPlanet(Planet& pPlanet) override;
    void moveCameraY(float pY, float pTime) override;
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
    engine::Button* encyclopediaButton = nullptr;
    engine::Button* modesButton = nullptr;
    engine::Button* challengesButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::Label* versionLabel = nullptr;
    // A tap on the version opens its notes.
    engine::Button* versionButton = nullptr;
    PopupInfo* popupInfo = nullptr;
    // The world behind the menus: the camera that climbs as a game starts, the solar system that grows as the
    // player goes further in, and the planet of the game to be played.
    engine::Camera* camera = nullptr;
    engine::GameObject* solarSystem = nullptr;
    engine::Image* planetImage = nullptr;
    ChooseMissionUI* missions = nullptr;
    ChooseFaction* faction = nullptr;
    ChooseAvailableCiv* team = nullptr;
    engine::Button* teamSwitch = nullptr;
    LoadingSceneView* loading = nullptr;
    // The game services' panels, and their buttons on the choice of a game.
    ServicesPanelsUI* services = nullptr;
    EncyclopediaUI* encyclopedia = nullptr;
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
