/*
 * Creates the game scene's overlay canvas in code and connects its parts. The panels are made
 * first, then their pointers are handed to UIManager, ScreenUI, ScreensAdapter and ScreenManager,
 * which work the HUD from there. The order of creation matters: later siblings are drawn over
 * earlier ones, and the popups hear Escape in an order that depends on it too. Click handlers
 * either capture objects of this same overlay or look up a singleton when clicked, because some of
 * the managers do not exist yet when the buttons are made.
 */
#include "hud/HudScene.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "hud/BottomPlanetUI.h"
#include "hud/CommonBottomUI.h"
#include "hud/DecalUI.h"
#include "hud/HudAdapter.h"
#include "hud/ListOfTasksUI.h"
#include "hud/LogUI.h"
#include "hud/ResourceView.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "hud/SimulationTimer.h"
#include "hud/SlotMenu.h"
#include "hud/StructureInfo.h"
#include "hud/UIManager.h"
#include "map/SolarSystemUI.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/EncyclopediaUI.h"
#include "screens/GameOverUI.h"
#include "screens/InfoUI.h"
#include "screens/InfoUIScene.h"
#include "screens/MissionUI.h"
#include "screens/Options.h"
#include "screens/PlainLook.h"
#include "screens/Popup.h"
#include "screens/PopupAscention.h"
#include "screens/PopupBackgroundImage.h"
#include "screens/PopupMessage.h"
#include "screens/PopupMessageScene.h"
#include "screens/PopupTuto.h"
#include "screens/ResearchUI.h"
#include "screens/ScreensAdapter.h"
#include "screens/ServicesPanelsUI.h"
#include "screens/VictoryUI.h"

namespace {

using engine::UiFactory;

constexpr engine::Vec2 PAUSE_SIZE{600, 820};
constexpr engine::Vec2 PAUSE_BUTTON{400, 84};
constexpr engine::Vec2 SERVICE_BUTTON{164, 60};
constexpr engine::Vec2 TUTO_SIZE{640, 320};
constexpr engine::Vec2 TUTO_PICTURE{200, 150};
constexpr engine::Vec2 CLOSE_SIZE{64, 64};
constexpr engine::Vec2 TASKS_BUTTON{140, 60};
// Height above the bottom edge of the parent, as the button is anchored to the lower right corner.
constexpr float TASKS_BUTTON_Y = 345;
// Also used to place the tutorial popup, so a change here moves that popup as well.
constexpr float CINEMATIC_BAR_HEIGHT = 110;
constexpr float TEXT_SIZE = 27;
constexpr float TITLE_SIZE = 40;

// A node that fills its parent and follows its size. It serves as a group: switching its object
// off hides everything under it.
engine::RectTransform& stretched(const char* pName, engine::Transform& pParent)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent);
    node.stretch();
    return node;
}

// A round × in the top right corner of a panel.
engine::Button& closeButton(engine::Transform& pPanel)
{
    engine::Button& close = UiFactory::button("Close", pPanel, CLOSE_SIZE, "\u00D7", TITLE_SIZE);
    auto& rect = *close.gameObject().getComponent<engine::RectTransform>();
    rect.setAnchors({1, 1}, {1, 1});
    // With its pivot in the middle, the button's centre goes 0.75 * 64 = 48 inwards on both axes,
    // which leaves a gap of 48 - 32 = 16 to the panel's edges.
    rect.setAnchoredPosition({-CLOSE_SIZE.x * 0.75f, -CLOSE_SIZE.y * 0.75f});
    return close;
}

// Makes the top and bottom bars from a single picture and returns their common parent, so that
// both are shown and hidden with one switch.
engine::GameObject& cinematicBorders(engine::Transform& pParent)
{
    engine::RectTransform& borders = stretched("CinematicBorder", pParent);
    for (int edge = 0; edge < 2; ++edge) {
        engine::Image& bar =
            UiFactory::image(edge == 0 ? "Top" : "Bottom", borders.transform(), {0, CINEMATIC_BAR_HEIGHT},
                             {.name = PrefabSO::currentPicture(&PrefabSO::cinematicBorder)});
        auto& rect = bar.rectTransform();
        // 1 is the parent's top edge and 0 its bottom edge. The offset below then becomes (0.5 -
        // 1) * 110 = -55 for the top bar and +55 for the bottom one, so each lies just inside the
        // screen.
        const float y = edge == 0 ? 1.f : 0.f;
        rect.setAnchors({0, y}, {1, y});
        // The anchors span the parent's whole width, so a width of 0 here means no difference from
        // it; the height is absolute because both anchors share one y.
        rect.setSizeDelta({0, CINEMATIC_BAR_HEIGHT});
        // Centred on its pivot, so that the bottom one turns round in place, its lit edge inwards.
        rect.setAnchoredPosition({0, (0.5f - y) * CINEMATIC_BAR_HEIGHT});
        if (edge == 1) {
            bar.transform().setLocalRotationZ(180);
        }
    }
    return borders.gameObject();
}

template <class T>
T& hiddenPanel(const char* pName, engine::Transform& pParent)
{
    T& panel = stretched(pName, pParent).gameObject().template addComponent<T>();
    panel.gameObject().setActive(false);
    return panel;
}

}  // namespace

// The slot menu has to exist already, since it is linked to the info screen and to UIManager here.
// The order of the steps is part of the result: moving a block changes what covers what.
void HudScene::build(engine::Scene& pScene, SlotMenu& pSlotMenu)
{
    engine::Canvas& canvas = UiFactory::canvas("ScreenUI");
    canvas.setSortingOrder(OVERLAY_ORDER);
    engine::Transform& overlay = canvas.transform();

    // The game HUD, which cinematic mode hides whole.
    engine::RectTransform& gameUI = stretched("GameUI", overlay);
    engine::RectTransform& gameScreen = stretched("GameScreen", gameUI.transform());
    // The top bar and the map's panels, at its least: nothing is drawn in them yet; they are the empty objects the
    // HUD switches show and hide.
    engine::GameObject& topUI = stretched("TopUI", gameScreen.transform()).gameObject();
    engine::GameObject& communUI = stretched("CommunUI", gameScreen.transform()).gameObject();
    CommonBottomUI& commonBottom = CommonBottomUI::build(stretched("CommonBottomUI", communUI.transform()).transform());
    BottomPlanetUI& bottomPlanet =
        BottomPlanetUI::build(stretched("BottomPlanetUI", gameScreen.transform()).transform());
    engine::GameObject& simulationTimer = SimulationTimer::build(gameScreen.transform()).gameObject();
    ResourceView& resourceBar = ResourceView::build(gameScreen.transform());
    resourceBar.gameObject().addComponent<DecalUI>();
    pSlotMenu.displayHomeMenuButton(false);
    ListOfTasksUI& tasks = ListOfTasksUI::build(gameScreen.transform());
    // Nothing needs filling here: the list takes its rows from the task manager whenever it is
    // enabled.
    tasks.gameObject().setActive(false);
    // Beside the planet's info bar, so that it shows on the planet screen only.
    engine::Button& tasksButton = UiFactory::button("TasksButton", bottomPlanet.transform(), TASKS_BUTTON,
                                                    LocalisationDatabase::Instance().getString("TASKS_BUTTON"), 24);
    rectOf(tasksButton).setAnchors({1, 0}, {1, 0});
    // The centre sits 70 + 20 = 90 left of the parent's right edge, which leaves a margin of 20
    // beside the button.
    rectOf(tasksButton).setAnchoredPosition({-TASKS_BUTTON.x * 0.5f - 20, TASKS_BUTTON_Y});
    tasksButton.onClick.add([] {
        // The screen manager is created at the end of this build, so it is looked up at the click
        // instead of being captured.
        if (ScreenManager* screens = ScreenManager::Instance) {
            screens->displayTaskUI();
        }
    });
    engine::GameObject& solarSystemUI = stretched("SolarSystemUI", gameScreen.transform()).gameObject();
    SolarSystemUI::build(solarSystemUI);
    solarSystemUI.setActive(false);
    // A child of the overlay and not of GameUI: cinematic mode hides GameUI whole, and the bars
    // have to stay visible then.
    engine::GameObject& borders = cinematicBorders(overlay);

    InfoUI& info = InfoUIScene::build(overlay);
    // A slot menu without a description panel is accepted; there is then nothing to link to the
    // info screen.
    if (pSlotMenu.descriptionInfo) {
        pSlotMenu.descriptionInfo->infoUI = &info;
    }
    VictoryUI& victory = VictoryUI::build(overlay);
    GameOverUI& gameOver = GameOverUI::build(overlay);
    LogUI::build(overlay).resourceUI = &resourceBar.gameObject();

    // The backdrop lies under the popups and over everything else.
    engine::GameObject& backdropRoot = stretched("PopupBackgroundImage", overlay).gameObject();
    // The size is left empty because the image is stretched over the whole overlay just below.
    engine::Image& dim = UiFactory::image("Backdrop", backdropRoot.transform(), {},
                                          {.name = PrefabSO::currentPicture(&PrefabSO::popupBackdrop)});
    dim.rectTransform().stretch();
    PopupBackgroundImage& backdrop = backdropRoot.addComponent<PopupBackgroundImage>(&dim);
    dim.setColor(backdrop.unActiveColor);
    // A full-screen image that took raycasts would swallow every tap meant for the HUD under it,
    // even while it is not dimming anything.
    dim.setRaycastTarget(false);
    // Over the backdrop: the research screen dims itself behind its own popup.
    ResearchUI& research = ResearchUI::build(overlay);
    PopupAscention::build(overlay);
    EncyclopediaUI& encyclopedia = EncyclopediaUI::build(overlay);

    // Made before the pause, so that it hears Escape first, and drawn over it (see below): topmost first.
    PopupMessage& message = PopupMessageScene::build(overlay);
    engine::Image& pauseImage = panel("PopupPause", overlay, PAUSE_SIZE);
    Popup& pause = pauseImage.gameObject().addComponent<Popup>();
    // Lives inside the popup, so hiding the popup's object hides the mission card and its buttons
    // with it.
    MissionUI& mission = stretched("MissionUI", pauseImage.transform()).gameObject().addComponent<MissionUI>();
    // Makes one centred line of the card and returns its address for the matching MissionUI field.
    // The width, 600 - 2 * 64 = 472, leaves a button's width free on both sides, so the text stays
    // centred and off the close button. pY is the line's centre, counted from the panel's top
    // edge.
    const auto cardLine = [&mission](const char* pName, float pY, float pHeight, float pSize) {
        engine::Label& line =
            UiFactory::label(pName, mission.transform(), {PAUSE_SIZE.x - 2 * CLOSE_SIZE.x, pHeight}, "", pSize);
        line.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
        line.setWrap(true);
        line.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
        line.rectTransform().setAnchoredPosition({0, pY});
        return &line;
    };
    // The positions and heights fit together: the title covers -24 to -104, the description -105
    // to -225 and the score -226 to -270. A taller line needs the ones below it moved down.
    mission.nameText = cardLine("Title", -64, 80, TITLE_SIZE);
    mission.descriptionText = cardLine("Description", -165, 120, TEXT_SIZE * 0.9f);
    mission.scoreText = cardLine("BestScore", -248, 44, TEXT_SIZE);
    closeButton(pauseImage.transform()).onClick.add([&pause] { pause.hide(); });
    // The key is looked up once, as the button is made, so the caption is the text of the language
    // in use at that moment.
    const auto pauseButton = [&mission](const char* pName, std::string_view pKey, int pRow) {
        engine::Button& button = UiFactory::button(pName, mission.transform(), PAUSE_BUTTON,
                                                   LocalisationDatabase::Instance().getString(pKey), TITLE_SIZE * 0.8f);
        // Rows are 84 + 24 = 108 apart: rows 0 to 3 have their centres at 80, -28, -136 and -244.
        // Another row would run into the service buttons at -336.
        rectOf(button).setAnchoredPosition({0, 80 - static_cast<float>(pRow) * (PAUSE_BUTTON.y + 24)});
        return &button;
    };
    mission.resumeButton = pauseButton("Resume", "PAUSE_RESUME", 0);
    // One of the two stands in the row: giving up before the victory, the result once it is reached.
    mission.buttonGiveUp = pauseButton("GiveUp", "PAUSE_GIVE_UP", 1);
    mission.buttonDisplayVictory = pauseButton("DisplayVictory", "PAUSE_SHOW_END", 1);
    // Both buttons lead to the same GiveUp call; which of them is visible is not decided here.
    mission.buttonGiveUp->onClick.add([&mission] { mission.GiveUp(); });
    mission.buttonDisplayVictory->onClick.add([&mission] { mission.GiveUp(); });
    mission.optionsButton = pauseButton("Options", "TITLE_OPTIONS", 2);
    mission.titleButton = pauseButton("BackToTitle", "PAUSE_BACK_TO_TITLE", 3);
    // Over the popup's own buttons, closed by its ×; the pause's closing takes it too.
    Options& options = Options::build(pauseImage.transform());
    closeButton(options.transform()).onClick.add([&options] { options.gameObject().setActive(false); });
    // Attached only now because the handler needs the options panel, which is built after the
    // button so as to cover it.
    mission.optionsButton->onClick.add([&options] { options.gameObject().setActive(true); });
    mission.titleButton->onClick.add([] {
        if (GameManager* controller = GameManager::Instance) {
            controller->restart();
        }
    });
    const char* serviceKeys[] = {"SERVICES_ACHIEVEMENTS", "SERVICES_LEADERBOARDS", "SERVICES_MORE_GAMES"};
    // Runs parallel to the keys: entry i is the field that receives the button named and captioned
    // by key i. A new button needs an entry in both arrays and a higher loop bound.
    engine::Button** serviceButtons[] = {&mission.achievementsButton, &mission.leaderboardsButton,
                                         &mission.moreGamesButton};
    for (int i = 0; i < 3; ++i) {
        engine::Button& button = UiFactory::button(serviceKeys[i], mission.transform(), SERVICE_BUTTON,
                                                   LocalisationDatabase::Instance().getString(serviceKeys[i]), 20);
        // i - 1 gives -1, 0 and 1, so the centres are at -176, 0 and 176. The row is 3 * 164 + 2 *
        // 12 = 516 wide and fits in the panel's 600.
        rectOf(button).setAnchoredPosition({static_cast<float>(i - 1) * (SERVICE_BUTTON.x + 12), -336});
        *serviceButtons[i] = &button;
    }
    mission.achievementsButton->onClick.add([] { GameManager::DisplayAchievements(); });
    mission.leaderboardsButton->onClick.add([] {
        // Read at the click, so the leaderboard is the one of the scenario being played then;
        // without a game it is the classic one.
        const GameInfo* game = GameInfo::Instance();
        GameManager::DisplayHighscore(game ? game->CurrentScenarioName() : Constants::SCENARIO_NAME::CLASSIC);
    });
    mission.moreGamesButton->onClick.add([] { GameManager::DiscoverOurGame(); });
    // Switched off once its content is complete; the popup is opened later through ScreenUI's
    // popupPause.
    pauseImage.gameObject().setActive(false);
    // The message was created earlier and would be drawn under the pause. Moving it behind the
    // pause in sibling order puts it on top while the order of creation, and with it the order for
    // Escape, stays as it was.
    message.transform().setSiblingIndex(pauseImage.transform().siblingIndex() + 1);

    engine::Image& tutoImage = panel("PopupTuto", overlay, TUTO_SIZE);
    tutoImage.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    // Hung from the top edge: the centre is at -160 - 165 = -325, so the popup begins 165 down, 55
    // below the cinematic bar.
    tutoImage.rectTransform().setAnchoredPosition({0, -TUTO_SIZE.y * 0.5f - CINEMATIC_BAR_HEIGHT * 1.5f});
    PopupTuto& tuto = tutoImage.gameObject().addComponent<PopupTuto>();
    tuto.image = &UiFactory::image("Image", tutoImage.transform(), TUTO_PICTURE);
    tuto.image->setPreserveAspect(true);
    tuto.image->rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    tuto.image->rectTransform().setAnchoredPosition({TUTO_PICTURE.x * 0.5f + PANEL_BORDER, 0});
    // 640 - 200 - 64 = 376, less three borders: one before the picture, one between picture and
    // text, one after the text. The 64 is the strip kept for the close button.
    const engine::Vec2 textSize{TUTO_SIZE.x - TUTO_PICTURE.x - 3 * PANEL_BORDER - CLOSE_SIZE.x,
                                TUTO_SIZE.y - 2 * PANEL_BORDER};
    tuto.descriptionTxt = &UiFactory::label("Text", tutoImage.transform(), textSize, "", TEXT_SIZE);
    tuto.descriptionTxt->setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    // Right of the picture, clear of the close button.
    tuto.descriptionTxt->rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    tuto.descriptionTxt->rectTransform().setAnchoredPosition(
        {TUTO_PICTURE.x + 2 * PANEL_BORDER + textSize.x * 0.5f, 0});
    closeButton(tutoImage.transform()).onClick.add([&tuto] { tuto.hide(); });

    // The managers from here on receive plain pointers to objects built above. A field left out
    // stays at its default, so a new panel has to be added here as well as built.
    UIManager& hud = pScene.createObject("UIManager").addComponent<UIManager>();
    hud.bottomPlanetUI = &bottomPlanet;
    hud.topUI = &topUI;
    hud.communUI = &communUI;
    hud.simulationTimer = &simulationTimer;
    hud.circleUI = &pSlotMenu;
    hud.ressourceUI = &resourceBar.gameObject();
    hud.cinematicBorder = &borders;
    // The group that cinematic mode hides; whatever should survive that mode must be placed
    // outside it.
    hud.gameUI = &gameUI.gameObject();

    // Sits on the canvas object itself and not under GameUI, so it stays active while the game HUD
    // is hidden.
    ScreenUI& screen = canvas.gameObject().addComponent<ScreenUI>();
    screen.resourceView = &resourceBar;
    screen.infoUI = &info;
    screen.gameOverUI = &gameOver;
    screen.victoryUI = &victory;
    screen.popupPause = &pause;
    screen.currentMissionUI = &mission;
    screen.popupTuto = &tuto;
    // Added this late because the handler needs ScreenUI, which did not exist when the button was
    // made.
    mission.resumeButton->onClick.add([&screen] { screen.hidePausePopup(); });

    // Needs no fields set: it finds the HUD's singletons at each call and registers itself with
    // the port in awake.
    pScene.createObject("HudAdapter").addComponent<HudAdapter>();
    // Over the pause popup, whose row opens them.
    ServicesPanelsUI& servicesPanels = ServicesPanelsUI::build(overlay);
    servicesPanels.hideWith = &pause.gameObject();
    ScreensAdapter& screensAdapter = pScene.createObject("ScreensAdapter").addComponent<ScreensAdapter>();
    screensAdapter.servicesPanels = &servicesPanels;
    screensAdapter.researchUI = &research;
    screensAdapter.encyclopedia = &encyclopedia;

    ScreenManager& screens = pScene.createObject("ScreenManager").addComponent<ScreenManager>();
    screens.GameScreen = &gameScreen.gameObject();
    screens.listOfTasksUI = &tasks;
    // The same research screen that the screens adapter holds, so both ways of reaching it act on
    // a single panel.
    screens.researchUI = &research;
    screens.SolarSystemUI = &solarSystemUI;
    screens.commonBottomUI = &commonBottom;
}
