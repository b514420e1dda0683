#include "screens/TitleUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/ChooseAvailableCiv.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/LoadingSceneView.h"
#include "screens/Options.h"
#include "screens/PlainLook.h"
#include "screens/ServicesPanelsUI.h"

#include <string>

namespace {

using engine::UiFactory;
using GROUP = TitlePort::GROUP;

constexpr engine::Vec2 MENU_BUTTON{460, 96};
constexpr float MENU_GAP = 28;
constexpr float BUTTON_TEXT = 34;
constexpr float TEXT_SIZE = 26;
constexpr float TITLE_SIZE = 40;
constexpr float BAR_HEIGHT = 120;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

engine::RectTransform& stretched(const char* pName, engine::Transform& pParent)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent);
    node.stretch();
    return node;
}

// A column of menu buttons, centred a little below the middle of the screen, from the top.
engine::Button& menuButton(const char* pName, engine::Transform& pParent, int pRow, std::string_view pKey)
{
    engine::Button& button = UiFactory::button(pName, pParent, MENU_BUTTON, text(pKey), BUTTON_TEXT);
    rectOf(button).setAnchoredPosition({0, -80 - static_cast<float>(pRow) * (MENU_BUTTON.y + MENU_GAP)});
    return button;
}

engine::Label& label(const char* pName, engine::Transform& pParent, engine::Vec2 pSize, engine::Vec2 pAt,
                     float pFontSize)
{
    engine::Label& made = UiFactory::label(pName, pParent, pSize, "", pFontSize);
    made.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    made.setWrap(true);
    made.rectTransform().setAnchoredPosition(pAt);
    return made;
}

engine::GameObject& group(TitleUI& pUi, GROUP pGroup, engine::GameObject& pObject)
{
    pUi.groups[static_cast<std::size_t>(pGroup)] = &pObject;
    pObject.setActive(false);
    return pObject;
}

void buildMissions(TitleUI& pUi, engine::Transform& pRoot)
{
    engine::GameObject& root = group(pUi, GROUP::MISSION_LIST, stretched("MissionList", pRoot).gameObject());
    ChooseMissionUI& missions = root.addComponent<ChooseMissionUI>();
    engine::RectTransform& list = UiFactory::node("List", root.transform(), {680, 500});
    list.setAnchoredPosition({0, 330});
    missions.list = &list.transform();
    engine::Image& card = panel("Card", root.transform(), {660, 420});
    card.rectTransform().setAnchoredPosition({0, -230});
    missions.nameLabel = &label("Name", card.transform(), {600, 60}, {0, 160}, TITLE_SIZE);
    missions.descriptionLabel = &label("Description", card.transform(), {600, 170}, {0, 40}, TEXT_SIZE);
    missions.bestLabel = &label("Best", card.transform(), {600, 40}, {0, -75}, TEXT_SIZE);
    missions.launchButton = &UiFactory::button("Launch", card.transform(), {300, 90}, text("TITLE_PLAY"), BUTTON_TEXT);
    rectOf(*missions.launchButton).setAnchoredPosition({0, -150});
    missions.launchButton->onClick.add([&missions] { missions.onLaunch.invoke(missions.chosen()); });
    pUi.missions = &missions;
}

void buildSpecies(TitleUI& pUi, engine::Transform& pRoot)
{
    engine::GameObject& root = group(pUi, GROUP::CHOOSE_FACTION, stretched("ChooseFaction", pRoot).gameObject());
    label("Header", root.transform(), {660, 60}, {0, 580}, TITLE_SIZE).setText(text("TITLE_CHOOSE_SPECIES"));
    engine::RectTransform& grid = UiFactory::node("Grid", root.transform(), {660, 560});
    grid.setAnchoredPosition({0, 250});
    engine::Image& card = panel("Card", root.transform(), {660, 330});
    card.rectTransform().setAnchoredPosition({0, -300});
    // The page's component comes last: its first showing fills what is above.
    ChooseFaction& faction = root.addComponent<ChooseFaction>();
    faction.grid = &grid.transform();
    faction.nameLabel = &label("Name", card.transform(), {600, 60}, {0, 110}, TITLE_SIZE);
    faction.storyLabel = &label("Story", card.transform(), {600, 110}, {0, 10}, TEXT_SIZE);
    faction.startButton = &UiFactory::button("Start", card.transform(), {300, 90}, text("TITLE_START"), BUTTON_TEXT);
    rectOf(*faction.startButton).setAnchoredPosition({0, -100});
    pUi.faction = &faction;

    // The start-team page over the species page, and the switch between them in the back bar's row.
    pUi.team = &ChooseAvailableCiv::build(root.transform());
    pUi.teamSwitch = &UiFactory::button("TeamSwitch", root.transform(), {260, 90}, text("TITLE_TEAM"), BUTTON_TEXT);
    rectOf(*pUi.teamSwitch).setAnchors({1, 0}, {1, 0});
    rectOf(*pUi.teamSwitch).setAnchoredPosition({-170, BAR_HEIGHT / 2});
    pUi.teamSwitch->onClick.add([&pUi] { pUi.showTeamPage(!pUi.team->gameObject().activeSelf()); });
}

// The game services' buttons along the top of the choice of a game.
void buildServicesRow(TitleUI& pUi, engine::Transform& pParent)
{
    const char* keys[] = {"SERVICES_ACHIEVEMENTS", "SERVICES_LEADERBOARDS", "SERVICES_MORE_GAMES"};
    engine::Button** buttons[] = {&pUi.achievementsButton, &pUi.leaderboardsButton, &pUi.moreGamesButton};
    for (int i = 0; i < 3; ++i) {
        engine::Button& button = UiFactory::button(keys[i], pParent, {216, 72}, text(keys[i]), 24);
        rectOf(button).setAnchoredPosition({static_cast<float>(i - 1) * 228, 560});
        *buttons[i] = &button;
    }
}

}  // namespace

TitleUI& TitleUI::build()
{
    engine::Canvas& canvas = UiFactory::canvas("TitleUI");
    TitleUI& ui = canvas.gameObject().addComponent<TitleUI>();
    engine::Transform& root = stretched("Menus", canvas.transform()).transform();
    ui.groups[static_cast<std::size_t>(GROUP::CANVAS)] = &root.gameObject();

    // Home: the whole screen is the first touch.
    engine::GameObject& home = group(ui, GROUP::TITLE_GROUP, stretched("Home", root).gameObject());
    ui.firstTouchButton = &UiFactory::button("FirstTouch", home.transform(), {}, "", BUTTON_TEXT);
    rectOf(*ui.firstTouchButton).stretch();
    if (auto* look = ui.firstTouchButton->gameObject().getComponent<engine::Image>()) {
        look->setColor(engine::Color::clear());
    }
    if (auto* caption = ui.firstTouchButton->transform().find("Text")) {
        caption->gameObject().setActive(false);
    }
    label("TouchToStart", home.transform(), {640, 60}, {0, -430}, TITLE_SIZE).setText(text("TITLE_TOUCH_TO_START"));
    engine::GameObject& title = group(ui, GROUP::TITLE, stretched("Title", root).gameObject());
    ui.versionLabel = &label("Version", title.transform(), {400, 40}, {0, -600}, 22);

    // The choice of a game.
    engine::GameObject& chooseGame = group(ui, GROUP::CHOOSE_GAME, stretched("ChooseGame", root).gameObject());
    ui.continueButton = &menuButton("Continue", chooseGame.transform(), 0, "TITLE_CONTINUE");
    group(ui, GROUP::LOAD_BUTTON, ui.continueButton->gameObject());
    ui.newGameButton = &menuButton("NewGame", chooseGame.transform(), 1, "TITLE_NEW_GAME");
    ui.optionsButton = &menuButton("Options", chooseGame.transform(), 2, "TITLE_OPTIONS");
    ui.encyclopediaButton = &menuButton("Encyclopedia", chooseGame.transform(), 3, "TITLE_ENCYCLOPEDIA");
    ui.encyclopediaButton->gameObject().setActive(false);
    buildServicesRow(ui, chooseGame.transform());

    // A new game's kind.
    engine::GameObject& newGame = group(ui, GROUP::CHOOSE_NEW_GAME, stretched("ChooseNewGame", root).gameObject());
    ui.modesButton = &menuButton("Modes", newGame.transform(), 0, "TITLE_MODES");
    ui.challengesButton = &menuButton("Challenges", newGame.transform(), 1, "TITLE_CHALLENGES");

    buildMissions(ui, root);
    buildSpecies(ui, root);
    ui.options = &Options::build(root);
    group(ui, GROUP::CHOOSE_OPTION, ui.options->gameObject());
    group(ui, GROUP::PLANET_VIEW, stretched("PlanetView", root).gameObject());

    // The back bar along the bottom.
    engine::GameObject& bottom = group(ui, GROUP::COMMON_BOTTOM, stretched("CommonBottom", root).gameObject());
    ui.backButton = &UiFactory::button("Back", bottom.transform(), {260, 90}, text("TITLE_BACK"), BUTTON_TEXT);
    rectOf(*ui.backButton).setAnchors({0, 0}, {0, 0});
    rectOf(*ui.backButton).setAnchoredPosition({170, BAR_HEIGHT / 2});

    ui.loading = &LoadingSceneView::build(canvas.transform());
    group(ui, GROUP::LOADING, ui.loading->gameObject());

    engine::Image& info = panel("PopupInfo", canvas.transform(), {600, 300});
    ui.infoLabel = &label("Text", info.transform(), {540, 240}, {0, 0}, TEXT_SIZE);
    auto& close = UiFactory::button("Close", info.transform(), {160, 70}, "OK", BUTTON_TEXT);
    rectOf(close).setAnchoredPosition({0, -110});
    ui.infoLabel->rectTransform().setAnchoredPosition({0, 30});
    close.onClick.add([&info] { info.gameObject().setActive(false); });
    info.gameObject().setActive(false);
    ui.services = &ServicesPanelsUI::build(canvas.transform());
    return ui;
}

void TitleUI::setShown(GROUP pGroup, bool pShown)
{
    if (engine::GameObject* object = groups[static_cast<std::size_t>(pGroup)]) {
        object->setActive(pShown);
    }
}

void TitleUI::setVersionText(const std::string& pText)
{
    if (versionLabel) {
        versionLabel->setText(pText);
    }
}

void TitleUI::setLoadingCiv(Constants::CIV_TYPES pCivType)
{
    if (loading) {
        loading->setCiv(pCivType);
    }
}

void TitleUI::showTeamPage(bool pShown)
{
    engine::GameObject* page = groups[static_cast<std::size_t>(GROUP::CHOOSE_FACTION)];
    if (!page || !team || !teamSwitch) {
        return;
    }
    // The species page's parts that were shown, and only those, come back with it.
    if (pShown && mUnderTeam.empty()) {
        for (std::size_t i = 0; i < page->transform().childCount(); ++i) {
            engine::GameObject& child = page->transform().child(i).gameObject();
            if (&child != &teamSwitch->gameObject() && &child != &team->gameObject() && child.activeSelf()) {
                mUnderTeam.push_back(&child);
                child.setActive(false);
            }
        }
    } else if (!pShown) {
        for (engine::GameObject* child : mUnderTeam) {
            child->setActive(true);
        }
        mUnderTeam.clear();
    }
    team->gameObject().setActive(pShown);
    if (auto* caption = teamSwitch->transform().find("Text")) {
        if (auto* words = caption->gameObject().getComponent<engine::Label>()) {
            words->setText(text(pShown ? "TITLE_ONE_SPECIES" : "TITLE_TEAM"));
        }
    }
    // Both pages rewrite the first planet: the one shown applies its choice again.
    if (!pShown && faction && faction->chosen() != Constants::CIV_TYPES::NONE) {
        faction->choose(faction->chosen());
    }
}

void TitleUI::displayInfo(const std::string& pText)
{
    if (infoLabel) {
        infoLabel->setText(pText);
        infoLabel->transform().parent()->gameObject().setActive(true);
    }
}

void TitleUI::InitMenu()
{
    if (missions) {
        missions->InitMenu(isModeList && isModeList());
    }
}
