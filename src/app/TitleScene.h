#pragma once
// The scene the game opens on and the controller of its flow: the home groups, the saved game found and loaded,
// a new game made (the tutorial or a chosen scenario and species), and the game scene loaded behind the loading
// view.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "ports/TitlePort.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SaveFile;
class Scene;
}  // namespace engine

class GameInfo;
class PlayerInfo;
class Scenario;
class EncyclopediaUI;
class TitleUI;

namespace app {

class TitleScene : public engine::Component {
public:
    static constexpr std::string_view NAME = "TitleScene";
    static constexpr std::string_view GAME_SCENE = "GameScene";
    using GROUP = TitlePort::GROUP;

    static void build(engine::Scene& pScene);

    // The groups as the display operations left them.
    bool isShown(GROUP pGroup) const { return mShown[static_cast<std::size_t>(pGroup)]; }

    void displayTitleGroup();
    // Also looks for a game to continue.
    void displayChooseGameGroup();
    void displayChooseMissionGroup(bool pIsMode);
    void displayChooseOptionGroup();
    void displayChooseNewGameGroup();
    void displayChooseFaction();
    void hideAll();

    // The first touch at home: the tutorial for a first game, else the choice of a game.
    void StartAterFirstTouch();
    void LaunchFirstScenario();
    // A new game of the scenario; pCivType NONE leaves the species to choose first.
    void displayFreeGame(Constants::CIV_TYPES pCivType, std::shared_ptr<Scenario> pScenario);
    void launchFreeGame();
    void launchLoadGame();
    void DisplayPopupVersionInfo();
    void displayEncyclopedia();
    // The title's encyclopedia on a link's entry: the links of its own pages lead there when no game controller
    // is there to open them.
    void openEncyclopedia(const std::string& pLink);
    void hideUI();
    void hideEncyclopedia();
    // The title's own encyclopedia, shown directly when no game controller is there to show it.
    EncyclopediaUI* encyclopedia = nullptr;
    // One step back through the groups; from home, the game closes.
    void back();

    // True when a game in progress was loaded.
    bool loadSave();

    // The asynchronous load of the game scene has been asked for.
    bool gameSceneLoadStarted() const { return mLoadStarted; }

    static constexpr float LAUNCH_DELAY = 0.5f;
    static constexpr float HOME_CAMERA_Y = 8.4f;
    static constexpr float LAUNCH_CAMERA_Y = 10.f;

    bool canLoadAGame = false;
    bool scenarioModeType = false;
    std::string versionText;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // The first scenario index the old layout did not have: later ones move up by one.
    static constexpr std::size_t MIGRATED_SCENARIO_INDEX = 4;
    static void migrateProfile(PlayerInfo& pProfile);
    static void migrateGame(GameInfo& pGame);

private:
    // The title's controls, each to its step of the flow.
    static void bindViews(TitleScene& pTitle, TitleUI& pUi);
    void tellSaveSetAside();
    void setAsideFailed(engine::SaveFile& pFile);
    // The game in progress could not be read: the file is set aside, the profile read from it written back.
    void keepProfileOnly(engine::SaveFile& pFile, bool pMigrating, float pAppVersion);
    engine::Routine waitAndLoadGameScene(float pDelay);
    void LoadLevel(std::string_view pLevel);
    // A dash in the table of groups leaves the group as it is.
    enum class Change { OFF, ON, KEEP };
    void show(GROUP pGroup, Change pChange);
    void show(GROUP pGroup, bool pShown) { show(pGroup, pShown ? Change::ON : Change::OFF); }
    void scaleSolarSystem(float pScale);
    // The first colonised planet of the current game into the title's planet view.
    void showFirstPlanet();
    void showLoading();

    std::array<bool, TitlePort::GROUP_COUNT> mShown{};
    bool mEncyclopediaOpen = false;
    bool mLoadStarted = false;
    // The text links lead to the title's encyclopedia, set at the start when no game controller had them.
    bool mOwnsLinks = false;
};

}  // namespace app
