#include "app/TitleScene.h"

#include "app/GameScene.h"
#include "app/ProfileVersion.h"
#include "app/TitleScreen.h"
#include "data/DebugManager.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LinkText.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/ScenarioManager.h"
#include "game/SoundManager.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "game/save/SavedGame.h"
#include "model/AchievementManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/Structure.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/io/AppInfo.h"
#include "platform/io/SaveFile.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "screens/BackKey.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseAvailableCiv.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/EncyclopediaUI.h"
#include "screens/ScreensAdapter.h"
#include "screens/TitleUI.h"

#include <sstream>
#include <string>

namespace app {

namespace {

// The art is 720 x 1280 at 100 pixels a unit: exactly the view of a camera of this size on a 9:16 phone.
constexpr float VIEW_SIZE = 6.4f;
constexpr engine::Vec2 ART_SIZE{7.2f, 12.8f};
// The top of the sky, shown only if the art cannot be drawn.
constexpr engine::Color NIGHT = engine::Color::hex(0x0A0E2C);

// The solar system behind the menus, a little above the middle of the screen.
constexpr float DECOR_RISE = 1.5f;
constexpr float DECOR_HOME = 0.f;
constexpr float DECOR_CHOOSE_GAME = 0.3f;
constexpr float DECOR_NEW_GAME = 0.5f;
constexpr float DECOR_OPTIONS = 0.5f;
constexpr float DECOR_MISSIONS = 0.7f;
constexpr float DECOR_SPECIES = 1.f;

Planet* firstColonisedPlanet()
{
    const GameInfo* game = GameInfo::Instance();
    return game && !game->colonizedPlanets.empty() ? game->colonizedPlanets.front() : nullptr;
}

// The planet a game arrives on: its first colony, or the system's first planet before any.
Planet* arrivalPlanet()
{
    if (Planet* first = firstColonisedPlanet()) {
        return first;
    }
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    return system && !system->planets.empty() ? system->planets.front().get() : nullptr;
}

}  // namespace

void TitleScene::build(engine::Scene& pScene)
{
    // Its switches must be set before the data hub and the text table read them.
    pScene.createObject("DebugManager").addComponent<DebugManager>();
    // The data hub lives on across scenes; a second one made by a later visit to the title removes itself.
    pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
    // The structure lookups read the hub's tables, so they come after it.
    pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
    // Kept across scenes like the hub: the title's menu music starts it, the game's tracks and effects follow.
    pScene.createObject("SoundManager").addComponent<SoundManager>();

    engine::GameObject& eye = pScene.createObject("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.setOrthographicSize(VIEW_SIZE);
    camera.setBackgroundColor(NIGHT);
    TitleScene& title = eye.addComponent<TitleScene>();

    engine::GameObject& background = pScene.createObject("Background");
    background.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::titleBackground)});
    background.addComponent<TitleScreen>(camera, ART_SIZE);
    // The world sits where the camera rests at home; it climbs away from it when a game starts.
    background.transform().setPosition({0, HOME_CAMERA_Y, 0});
    engine::GameObject& decor = pScene.createObject("SolarSystem");
    decor.transform().setPosition({0, HOME_CAMERA_Y + DECOR_RISE, 0});
    decor.transform().setLocalScale({0, 0, 1});
    engine::SpriteRenderer& system = decor.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::titleSolarSystem)});
    system.setSortingOrder(1);
    TitleUI& views = TitleUI::build();
    views.camera = &camera;
    views.solarSystem = &decor;
    bindViews(title, views);
    ScreensAdapter& screens = pScene.createObject("ScreensAdapter").addComponent<ScreensAdapter>();
    screens.servicesPanels = views.services;
    screens.encyclopedia = views.encyclopedia;
    views.encyclopedia->onClosed = [&title] { title.hideEncyclopedia(); };
    title.encyclopedia = views.encyclopedia;
}

void TitleScene::bindViews(TitleScene& pTitle, TitleUI& pUi)
{
    pUi.isModeList = [&pTitle] { return pTitle.scenarioModeType; };
    pUi.firstTouchButton->onClick.add([&pTitle] { pTitle.StartAterFirstTouch(); });
    pUi.continueButton->onClick.add([&pTitle] { pTitle.launchLoadGame(); });
    pUi.newGameButton->onClick.add([&pTitle] { pTitle.displayChooseNewGameGroup(); });
    pUi.optionsButton->onClick.add([&pTitle] { pTitle.displayChooseOptionGroup(); });
    pUi.encyclopediaButton->onClick.add([&pTitle] { pTitle.displayEncyclopedia(); });
    pUi.modesButton->onClick.add([&pTitle] { pTitle.displayChooseMissionGroup(true); });
    pUi.challengesButton->onClick.add([&pTitle] { pTitle.displayChooseMissionGroup(false); });
    pUi.backButton->onClick.add([&pTitle] { pTitle.back(); });
    pUi.versionButton->onClick.add([&pTitle] { pTitle.DisplayPopupVersionInfo(); });
    pUi.missions->chooseMission->onLaunch = [&pTitle](Constants::CIV_TYPES pCivType,
                                                      std::shared_ptr<Scenario> pScenario) {
        pTitle.displayFreeGame(pCivType, std::move(pScenario));
    };
    // Both pages rewrite the first planet's species: the one whose start is pressed applies its choice last.
    pUi.faction->startButton->onClick.add([&pTitle, &pUi] {
        pUi.faction->choose(pUi.faction->chosen());
        pTitle.launchFreeGame();
    });
    pUi.team->startButton->onClick.add([&pTitle, &pUi] {
        pUi.team->UpdateDeck();
        pTitle.launchFreeGame();
    });
    pUi.achievementsButton->onClick.add([] { GameManager::DisplayAchievements(); });
    pUi.leaderboardsButton->onClick.add([] { GameManager::DisplayHighscore(Constants::SCENARIO_NAME::CLASSIC); });
    pUi.moreGamesButton->onClick.add([] { GameManager::DiscoverOurGame(); });
}

void TitleScene::start()
{
    if (!LinkText::openLink) {
        LinkText::openLink = [this](const std::string& pLink) { openEncyclopedia(pLink); };
        mOwnsLinks = true;
    }
    // The controller of a game left for the title lives on until the next game scene replaces it; its clock
    // must not run the title's new game meanwhile.
    if (GameManager* controller = GameManager::Instance) {
        controller->gameState = GameManager::GAME_STATE::MENU;
    }
    if (const ScenarioManager* scenarios = ScenarioManager::Instance; scenarios && scenarios->comeFromGame) {
        displayChooseGameGroup();
    } else {
        displayTitleGroup();
    }
    canLoadAGame = engine::SaveFile(Constants::SAVE_FILENAME).exists() && loadSave();
    // The window as the profile keeps it: turned when the player applied landscape, on this start or a later one.
    engine::Screen::setLandscape(PlayerInfo::Instance().isLandscapeMode);
    // Signed in once the profile is read, so that every achievement it holds is reported again.
    if (engine::GameServices* services = engine::GameServices::current()) {
        AchievementManager::signIn(*services);
    }
    // The application's own version: the profile's stored number is what migration compares.
    versionText = "Version " + std::string(engine::AppInfo::version());
    TitlePort* port = TitlePort::current();
    if (port) {
        port->setVersionText(versionText);
    }
    show(GROUP::LOAD_BUTTON, canLoadAGame);
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playMenuMusic();
    }
    show(GROUP::LOADING, false);
    if (port) {
        port->moveCameraY(HOME_CAMERA_Y, 0.f);
    }
}

void TitleScene::lateUpdate()
{
    // After the popups: a press that closed one does not also step back.
    if (engine::Input::backPressed() && !BackKey::taken()) {
        back();
    }
}

void TitleScene::show(GROUP pGroup, Change pChange)
{
    if (pChange == Change::KEEP) {
        return;
    }
    const bool shown = pChange == Change::ON;
    mShown[static_cast<std::size_t>(pGroup)] = shown;
    if (TitlePort* port = TitlePort::current()) {
        port->setShown(pGroup, shown);
    }
}

void TitleScene::scaleSolarSystem(float pScale)
{
    if (TitlePort* port = TitlePort::current()) {
        port->scaleSolarSystem(pScale);
    }
}

void TitleScene::showFirstPlanet()
{
    TitlePort* port = TitlePort::current();
    if (Planet* planet = firstColonisedPlanet(); planet && port) {
        port->showPlanet(*planet);
    }
}

// ---- Groups ----

void TitleScene::displayTitleGroup()
{
    for (const GROUP group : {GROUP::TITLE_GROUP, GROUP::TITLE}) {
        show(group, true);
    }
    for (const GROUP group : {GROUP::CHOOSE_GAME, GROUP::MISSION_LIST, GROUP::CHOOSE_NEW_GAME, GROUP::CHOOSE_OPTION,
                              GROUP::CHOOSE_FACTION, GROUP::PLANET_VIEW, GROUP::COMMON_BOTTOM}) {
        show(group, false);
    }
    scaleSolarSystem(DECOR_HOME);
}

void TitleScene::displayChooseGameGroup()
{
    for (const GROUP group : {GROUP::TITLE_GROUP, GROUP::TITLE, GROUP::MISSION_LIST, GROUP::CHOOSE_NEW_GAME,
                              GROUP::CHOOSE_OPTION, GROUP::CHOOSE_FACTION}) {
        show(group, false);
    }
    show(GROUP::CHOOSE_GAME, true);
    show(GROUP::COMMON_BOTTOM, true);
    scaleSolarSystem(DECOR_CHOOSE_GAME);
    canLoadAGame = engine::SaveFile(Constants::SAVE_FILENAME).exists() && loadSave();
    show(GROUP::LOAD_BUTTON, canLoadAGame);
    show(GROUP::PLANET_VIEW, canLoadAGame);
    if (canLoadAGame) {
        showFirstPlanet();
    }
}

void TitleScene::displayChooseMissionGroup(bool pIsMode)
{
    for (const GROUP group :
         {GROUP::TITLE_GROUP, GROUP::CHOOSE_GAME, GROUP::CHOOSE_NEW_GAME, GROUP::CHOOSE_FACTION, GROUP::PLANET_VIEW}) {
        show(group, false);
    }
    show(GROUP::MISSION_LIST, true);
    scaleSolarSystem(DECOR_MISSIONS);
    scenarioModeType = pIsMode;
    if (TitlePort* port = TitlePort::current()) {
        port->InitMenu();
    }
}

void TitleScene::displayChooseNewGameGroup()
{
    for (const GROUP group :
         {GROUP::TITLE_GROUP, GROUP::CHOOSE_GAME, GROUP::MISSION_LIST, GROUP::CHOOSE_FACTION, GROUP::PLANET_VIEW}) {
        show(group, false);
    }
    show(GROUP::CHOOSE_NEW_GAME, true);
    scaleSolarSystem(DECOR_NEW_GAME);
}

void TitleScene::displayChooseOptionGroup()
{
    for (const GROUP group : {GROUP::TITLE_GROUP, GROUP::CHOOSE_GAME, GROUP::MISSION_LIST, GROUP::CHOOSE_NEW_GAME,
                              GROUP::CHOOSE_FACTION, GROUP::PLANET_VIEW}) {
        show(group, false);
    }
    show(GROUP::CHOOSE_OPTION, true);
    scaleSolarSystem(DECOR_OPTIONS);
}

void TitleScene::displayChooseFaction()
{
    for (const GROUP group : {GROUP::TITLE_GROUP, GROUP::CHOOSE_GAME, GROUP::MISSION_LIST, GROUP::CHOOSE_NEW_GAME}) {
        show(group, false);
    }
    show(GROUP::CHOOSE_FACTION, true);
    scaleSolarSystem(DECOR_SPECIES);
}

void TitleScene::hideAll()
{
    for (const GROUP group : {GROUP::TITLE_GROUP, GROUP::CHOOSE_GAME, GROUP::MISSION_LIST, GROUP::CHOOSE_NEW_GAME,
                              GROUP::CHOOSE_FACTION, GROUP::PLANET_VIEW, GROUP::COMMON_BOTTOM}) {
        show(group, false);
    }
}

// ---- A new game ----

void TitleScene::StartAterFirstTouch()
{
    // A first game left for later is continued from the choice of a game, not started over by a new tutorial.
    if (PlayerInfo::Instance().isFirstPlayerGame() && !canLoadAGame) {
        LaunchFirstScenario();
    } else {
        displayChooseGameGroup();
    }
}

void TitleScene::LaunchFirstScenario()
{
    const auto* hub = ScriptableObjectManager::Instance;
    std::shared_ptr<Scenario> tutorial =
        hub && hub->scenarioSo ? hub->scenarioSo->getScenario(Constants::SCENARIO_NAME::TUTORIAL) : nullptr;
    if (!tutorial) {
        engine::Log::error("TitleScene: no tutorial in the scenario table; the title stays");
        return;
    }
    GameInfo& game = GameInfo::create();
    game.StartNewGame(tutorial);
    if (Planet* first = arrivalPlanet()) {
        if (TitlePort* port = TitlePort::current()) {
            port->showPlanet(*first);
        }
        first->setAvailableCivType(tutorial->startCivType);
    }
    game.playerFaction = tutorial->startCivType;
    hideAll();
    show(GROUP::TITLE, false);
    showLoading();
    LoadLevel(GAME_SCENE);
}

void TitleScene::displayFreeGame(Constants::CIV_TYPES pCivType, std::shared_ptr<Scenario> pScenario)
{
    if (!pScenario) {
        engine::Log::error("TitleScene: a new game needs a scenario");
        return;
    }
    GameInfo& game = GameInfo::create();
    game.StartNewGame(std::move(pScenario));
    Planet* first = game.CurrentSolarSystem() && !game.CurrentSolarSystem()->planets.empty()
                        ? game.CurrentSolarSystem()->planets.front().get()
                        : nullptr;
    if (first) {
        if (TitlePort* port = TitlePort::current()) {
            port->showPlanet(*first);
        }
    }
    show(GROUP::PLANET_VIEW, true);
    if (pCivType == Constants::CIV_TYPES::NONE) {
        displayChooseFaction();
        return;
    }
    if (first) {
        first->setAvailableCivType(pCivType);
    }
    game.playerFaction = pCivType;
    launchLoadGame();
}

void TitleScene::launchFreeGame()
{
    launchLoadGame();
}

void TitleScene::launchLoadGame()
{
    hideAll();
    if (TitlePort* port = TitlePort::current()) {
        port->moveCameraY(LAUNCH_CAMERA_Y, 2.f);
    }
    startRoutine(waitAndLoadGameScene(LAUNCH_DELAY));
}

void TitleScene::showLoading()
{
    show(GROUP::LOADING, true);
    if (TitlePort* port = TitlePort::current(); port && GameInfo::Instance()) {
        port->setLoadingCiv(GameInfo::Instance()->playerFaction);
    }
}

engine::Routine TitleScene::waitAndLoadGameScene(float pDelay)
{
    show(GROUP::TITLE, false);
    showLoading();
    // The pictures of the planet the game scene arrives on.
    GameScene::wantFirstPictures(arrivalPlanet());
    co_await engine::waitSeconds(pDelay);
    LoadLevel(GAME_SCENE);
}

void TitleScene::LoadLevel(std::string_view pLevel)
{
    engine::SceneManager::loadSceneAsync(pLevel);
    mLoadStarted = true;
}

// ---- The rest of the title ----

void TitleScene::DisplayPopupVersionInfo()
{
    if (TitlePort* port = TitlePort::current()) {
        port->displayInfo(LocalisationDatabase::Instance().getString("VERSION_INFO"));
    }
}

void TitleScene::displayEncyclopedia()
{
    hideUI();
    mEncyclopediaOpen = true;
    if (GameManager* controller = GameManager::Instance) {
        controller->displayEncyclopedia(true);
    } else if (encyclopedia) {
        encyclopedia->gameObject().setActive(true);
    }
    if (TitlePort* port = TitlePort::current()) {
        port->moveCameraY(16.f, 0.f);
    }
}

void TitleScene::openEncyclopedia(const std::string& pLink)
{
    if (!mEncyclopediaOpen) {
        displayEncyclopedia();
    }
    if (encyclopedia) {
        encyclopedia->OpenEncyclopedia(pLink);
    }
}

void TitleScene::onDestroy()
{
    // A game scene's controller that took the links over keeps them.
    if (mOwnsLinks && !GameManager::Instance) {
        LinkText::openLink = nullptr;
    }
}

void TitleScene::hideUI()
{
    show(GROUP::CANVAS, false);
}

void TitleScene::hideEncyclopedia()
{
    mEncyclopediaOpen = false;
    show(GROUP::CANVAS, true);
    if (TitlePort* port = TitlePort::current()) {
        port->moveCameraY(HOME_CAMERA_Y, 0.f);
    }
}

void TitleScene::back()
{
    if (isShown(GROUP::CHOOSE_FACTION)) {
        displayChooseMissionGroup(scenarioModeType);
    } else if (isShown(GROUP::MISSION_LIST)) {
        displayChooseNewGameGroup();
    } else if (isShown(GROUP::CHOOSE_NEW_GAME)) {
        displayChooseGameGroup();
    } else if (isShown(GROUP::CHOOSE_GAME)) {
        displayTitleGroup();
    } else if (isShown(GROUP::CHOOSE_OPTION)) {
        displayChooseGameGroup();
    } else if (mEncyclopediaOpen) {
        if (GameManager* controller = GameManager::Instance) {
            controller->displayEncyclopedia(false);
        }
        hideEncyclopedia();
    } else if (isShown(GROUP::TITLE_GROUP)) {
        engine::Engine::requestQuit();
    }
}

// ---- The saved game ----

bool TitleScene::loadSave()
{
    using Status = engine::SaveFile::LoadStatus;
    engine::SaveFile file(Constants::SAVE_FILENAME);
    std::string unread;
    const Status systemFound = file.entry("SolarSystem", unread);
    GameInfo::create();
    if (file.setAside()) {
        tellSaveSetAside();
        return false;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    // The profile is read whenever it exists: the options screen writes it alone, before any game.
    const Status profileRead = SavedGame::loadPlayerInfo(file);
    if (profileRead == Status::LOADED) {
        std::ostringstream version;
        version << profile.Version();
        engine::Log::info("Load version " + version.str());
    } else if (profileRead == Status::MISSING) {
        engine::Log::info("Pas de Player info");
    }
    const bool profileLost = profileRead == Status::FAILED || profileRead == Status::DAMAGED;
    if (systemFound == Status::MISSING) {
        if (profileLost) {
            setAsideFailed(file);
        }
        return false;
    }
    if (profileLost) {
        setAsideFailed(file);
        return false;
    }

    const float savedVersion = profile.Version();
    const float appVersion = ProfileVersion::fromAppVersion(engine::AppInfo::version());
    const bool migrating = ProfileVersion::needsMigration(savedVersion, appVersion);
    const Status gameRead = SavedGame::loadGame(file);
    GameInfo* game = GameInfo::Instance();
    // The record read whole but not its system: the system's entry is damaged or failed.
    const bool systemFailed = gameRead == Status::LOADED && game && !game->CurrentSolarSystem();
    if (gameRead == Status::FAILED || gameRead == Status::DAMAGED || systemFailed) {
        keepProfileOnly(file, migrating, appVersion);
        return false;
    }
    const bool loaded = gameRead == Status::LOADED && game && !game->gameover && game->CurrentSolarSystem();
    if (loaded) {
        engine::Log::info("TitleScene: the saved game of day " + std::to_string(GameInfo::Instance()->nbDaysElapsed) +
                          " can be continued");
    } else {
        // A finished game is not offered again.
        GameInfo::create();
    }
    if (migrating) {
        migrateProfile(profile);
        if (loaded) {
            migrateGame(*GameInfo::Instance());
        }
    }
    if (loaded && migrating && isShown(GROUP::CHOOSE_GAME)) {
        DisplayPopupVersionInfo();
    }
    profile.setVersion(appVersion);
    if (migrating && loaded) {
        // The migrated game and the profile that says so go out together: a profile at the new version over a
        // game still at the old layout would never be migrated again.
        const GameInfo& migrated = *GameInfo::Instance();
        const bool written = file.transaction()
                                 .put("SolarSystem", *migrated.CurrentSolarSystem())
                                 .put("PlayerInfo", profile)
                                 .put("GameInfo", migrated)
                                 .commit();
        if (!written) {
            engine::Log::error(
                "TitleScene: the migrated game could not be saved; it is migrated again at the next start");
        }
    } else {
        GameManager::SavePlayerInfo();
    }
    return loaded;
}

void TitleScene::keepProfileOnly(engine::SaveFile& pFile, bool pMigrating, float pAppVersion)
{
    pFile.putAside("the game in progress could not be read by this version");
    GameInfo::create();
    PlayerInfo& profile = PlayerInfo::Instance();
    if (pMigrating) {
        migrateProfile(profile);
    }
    profile.setVersion(pAppVersion);
    // Into a new file at once: the next start must not run on a fresh profile.
    if (!GameManager::SavePlayerInfo()) {
        engine::Log::error("TitleScene: the profile could not be written back; it is read from the file set aside");
    }
    if (TitlePort* port = TitlePort::current()) {
        port->displayInfo(LocalisationDatabase::Instance().getString("save_game_lost"));
    }
}

void TitleScene::migrateProfile(PlayerInfo& pProfile)
{
    auto& stats = pProfile.scenarioVictoryStats;
    for (std::size_t index = stats.size() - 1; index > MIGRATED_SCENARIO_INDEX; --index) {
        stats[index] = stats[index - 1];
    }
    stats[MIGRATED_SCENARIO_INDEX] =
        ScenarioVictoryStat{.score = 0, .nbTurn = -1, .civType = Constants::CIV_TYPES::CHICKEN};
}

void TitleScene::migrateGame(GameInfo& pGame)
{
    // The old layout counted ten ticks where this one counts one.
    pGame.time /= 10;
    if (static_cast<std::size_t>(pGame.CurrentScenarioName()) >= MIGRATED_SCENARIO_INDEX) {
        const auto moved = static_cast<Constants::SCENARIO_NAME>(static_cast<int>(pGame.CurrentScenarioName()) + 1);
        // The old layout had no scenario past the one before the last: a game naming it is kept as it stands.
        if (Constants::toName(moved).empty()) {
            engine::Log::warning("TitleScene: the saved game's scenario " +
                                 std::to_string(static_cast<int>(pGame.CurrentScenarioName())) +
                                 " has no place in this version's list; it is kept as it stands");
        } else {
            pGame.setCurrentScenarioName(moved);
        }
    }
    for (Planet* planet : pGame.colonizedPlanets) {
        for (const auto& place : planet->slots) {
            if (place->hasStructure()) {
                place->structure->setOldProductionTime(place->structure->oldProductionTime() / 10);
            }
        }
    }
}

void TitleScene::tellSaveSetAside()
{
    if (TitlePort* port = TitlePort::current()) {
        port->displayInfo(LocalisationDatabase::Instance().getString("save_damaged"));
    }
}

void TitleScene::setAsideFailed(engine::SaveFile& pFile)
{
    pFile.putAside("an entry could not be read by this version");
    GameInfo::create();
    tellSaveSetAside();
}

}  // namespace app
