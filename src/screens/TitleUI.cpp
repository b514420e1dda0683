/*
 * Builds the title's whole tree of controls once, under one canvas, and keeps pointers to the
 * parts that other code drives. Each screen is recorded in the groups array and hidden at that
 * moment, apart from the root of the menus, so nothing but the canvas shows until setShown is
 * called. The handlers added here stay inside the title: the species arrows, the team switch and
 * the popup's closing. The methods after build() tolerate absent parts, since the camera, the
 * solar system and isModeList are not set by build().
 */
#include "screens/TitleUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "model/Planet.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/CarousselMenu.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseAvailableCiv.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/EncyclopediaUI.h"
#include "screens/LoadingSceneView.h"
#include "screens/Options.h"
#include "screens/PlainLook.h"
#include "screens/PopupInfo.h"
#include "screens/ServicesPanelsUI.h"

#include <string>

namespace {

using engine::UiFactory;
using GROUP = TitlePort::GROUP;

// With the gap below, the rows of a menu column are 96 + 28 = 124 apart.
constexpr engine::Vec2 MENU_BUTTON{460, 96};
constexpr float MENU_GAP = 28;
constexpr float BUTTON_TEXT = 34;
constexpr float TEXT_SIZE = 26;
constexpr float TITLE_SIZE = 40;
constexpr float BAR_HEIGHT = 120;
// The column, its back and the frame of the current species are all placed from this x and the top
// below, so changing one of the two moves them together.
constexpr float SPECIES_COLUMN_X = -290;
constexpr float SPECIES_TOP = 555;
constexpr float SPECIES_CELL = 64;

// The caller gets the words as they are at this moment, not the key, so a label built from them
// holds a fixed string.
std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// A node that fills its parent. The pages are made this way, so the offsets of their parts are
// measured from the middle of the screen unless a part sets its own anchors.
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
    // Row 0 sits at -80, row 1 at -204 and row 3 at -452.
    rectOf(button).setAnchoredPosition({0, -80 - static_cast<float>(pRow) * (MENU_BUTTON.y + MENU_GAP)});
    return button;
}

engine::Label& label(const char* pName, engine::Transform& pParent, engine::Vec2 pSize, engine::Vec2 pAt,
                     float pFontSize)
{
    return plainLabel(pName, pParent, pSize, pAt, pFontSize);
}

// Records the object for setShown and hides it, then hands it back so that a page can be made,
// registered and filled in one go. A later call for the same group would replace the earlier
// object.
engine::GameObject& group(TitleUI& pUi, GROUP pGroup, engine::GameObject& pObject)
{
    pUi.groups[static_cast<std::size_t>(pGroup)] = &pObject;
    pObject.setActive(false);
    return pObject;
}

void buildMissions(TitleUI& pUi, engine::Transform& pRoot)
{
    ChooseMissionUI& missions = ChooseMissionUI::build(pRoot);
    group(pUi, GROUP::MISSION_LIST, missions.gameObject());
    // Reads isModeList through the screen at each call instead of copying it now, because the flow
    // sets it after the build. Until then the answer is false.
    const auto modes = [&pUi] { return pUi.isModeList && pUi.isModeList(); };
    missions.chooseMission->isModeList = modes;
    missions.carousel->isModeList = modes;
    pUi.missions = &missions;
}

// Lays out the column of species on the left and the card of the current one on the right, then
// ties the two together and puts the start-team page on top.
void buildSpecies(TitleUI& pUi, engine::Transform& pRoot)
{
    const PrefabSO* art = PrefabSO::current();
    // group() hides the page at once, so its parts below are all in place before it is first
    // shown.
    engine::GameObject& root = group(pUi, GROUP::CHOOSE_FACTION, stretched("ChooseFaction", pRoot).gameObject());
    label("Header", root.transform(), {660, 60}, {0, 590}, TITLE_SIZE).setText(text("TITLE_CHOOSE_SPECIES"));
    engine::Image& back = panel("ColumnBack", root.transform(), {150, 1060});
    // Half the panel's height of 1060 is 530, so its top edge lies at SPECIES_TOP and its bottom
    // at 555 - 1060 = -505.
    back.rectTransform().setAnchoredPosition({SPECIES_COLUMN_X + 12, SPECIES_TOP - 530});
    engine::RectTransform& column = UiFactory::node("Carousel", root.transform(), {110, 1024});
    // With the pivot on its top edge the column hangs down from 545, and its height of 1024 has
    // room for 16 cells of 64.
    column.setPivot({0.5f, 1});
    column.setAnchoredPosition({SPECIES_COLUMN_X, SPECIES_TOP - 10});
    CarousselMenu& menu = column.gameObject().addComponent<CarousselMenu>();
    menu.cellHeight = SPECIES_CELL;
    engine::Image& frame = UiFactory::image("CurrentFrame", root.transform(), {92, 92});
    // The y is the middle of the column's top cell: 555 - 10 - 32 = 513. A change of the cell's
    // height moves the frame with it.
    frame.rectTransform().setAnchoredPosition(
        {SPECIES_COLUMN_X + CarousselMenu::CURRENT_X, SPECIES_TOP - 10 - SPECIES_CELL / 2});
    // The frame lies over the column, so it must not catch the touches meant for it.
    frame.setRaycastTarget(false);
    if (art) {
        frame.setSprite({.name = art->carouselFrame});
    }
    menu.currentMenuItemImage = &UiFactory::image("CurrentItem", frame.transform(), {72, 72});
    menu.currentMenuItemImage->setPreserveAspect(true);
    menu.currentMenuItemImage->setRaycastTarget(false);

    engine::Image& card = panel("Card", root.transform(), {540, 1060});
    card.rectTransform().setAnchoredPosition({80, SPECIES_TOP - 530});
    // The page's component comes last: its first showing fills what is above.
    ChooseFaction& faction = root.addComponent<ChooseFaction>();
    // The link goes both ways: the page drives the column, and the column asks the page for its
    // content. Both pointers have to be set.
    faction.carousselMenu = &menu;
    menu.carousselContent = &faction;
    faction.column = &column.transform();
    faction.bigFactionImage = &UiFactory::image("Portrait", card.transform(), {300, 300});
    faction.bigFactionImage->setPreserveAspect(true);
    faction.bigFactionImage->setRaycastTarget(false);
    faction.bigFactionImage->rectTransform().setAnchoredPosition({0, 330});
    // The sprite is passed as a pointer to a member of PrefabSO, so one helper serves both arrows.
    // The button goes on the picture's own object, and without art the arrow still works but has
    // no sprite.
    const auto arrow = [&card, art](const char* pName, float pX, std::string PrefabSO::*pSprite) -> engine::Button& {
        engine::Image& face = UiFactory::image(pName, card.transform(), {96, 96});
        face.rectTransform().setAnchoredPosition({pX, 330});
        if (art) {
            face.setSprite({.name = art->*pSprite});
        }
        return face.gameObject().addComponent<engine::Button>();
    };
    faction.previousButton = &arrow("Previous", -215, &PrefabSO::arrowPrevious);
    faction.nextButton = &arrow("Next", 215, &PrefabSO::arrowNext);
    // The reference captured is to the component itself, not to a local of this function, so it
    // stays good after the build returns.
    faction.previousButton->onClick.add([&faction] { faction.moveToPreviousFaction(); });
    faction.nextButton->onClick.add([&faction] { faction.moveToNextFaction(); });
    faction.nameLabel = &label("Name", card.transform(), {500, 60}, {0, 140}, TITLE_SIZE);
    faction.storyLabel = &label("Story", card.transform(), {490, 260}, {0, -40}, TEXT_SIZE);
    faction.storyLabel->setRichText(true);
    faction.startButton = &UiFactory::button("Start", card.transform(), {300, 90}, text("TITLE_START"), BUTTON_TEXT);
    rectOf(*faction.startButton).setAnchoredPosition({0, -450});
    pUi.faction = &faction;

    // The start-team page over the species page, and the switch between them in the back bar's row.
    pUi.team = &ChooseAvailableCiv::build(root.transform());
    pUi.teamSwitch = &UiFactory::button("TeamSwitch", root.transform(), {260, 90}, text("TITLE_TEAM"), BUTTON_TEXT);
    // Tied to the bottom right corner, as the back button is to the bottom left. The offsets of
    // -170 and 170 mirror each other, and both buttons are centred at half the bar's height.
    rectOf(*pUi.teamSwitch).setAnchors({1, 0}, {1, 0});
    rectOf(*pUi.teamSwitch).setAnchoredPosition({-170, BAR_HEIGHT / 2});
    // The team page's own active flag is the state of the switch, so no separate flag has to be
    // kept in step with it.
    pUi.teamSwitch->onClick.add([&pUi] { pUi.showTeamPage(!pUi.team->gameObject().activeSelf()); });
}

// The game services' buttons along the top of the choice of a game.
void buildServicesRow(TitleUI& pUi, engine::Transform& pParent)
{
    // The two arrays run in parallel: the key at an index names and captions the button stored
    // through the pointer at the same index, so they must be reordered together.
    const char* keys[] = {"SERVICES_ACHIEVEMENTS", "SERVICES_LEADERBOARDS", "SERVICES_MORE_GAMES"};
    engine::Button** buttons[] = {&pUi.achievementsButton, &pUi.leaderboardsButton, &pUi.moreGamesButton};
    for (int i = 0; i < 3; ++i) {
        engine::Button& button = UiFactory::button(keys[i], pParent, {216, 72}, text(keys[i]), 24);
        // The centres fall at -228, 0 and 228. With a width of 216 that leaves 12 between
        // neighbours.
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
    // Stored directly and not through group(), which would hide the root and with it each page
    // below it.
    ui.groups[static_cast<std::size_t>(GROUP::CANVAS)] = &root.gameObject();

    // The planet of the game to be played, behind the menus: under the services' row and clear of the solar
    // system's outer orbit below it.
    engine::GameObject& planetView = group(ui, GROUP::PLANET_VIEW, stretched("PlanetView", root).gameObject());
    ui.planetImage = &UiFactory::image("Planet", planetView.transform(), {220, 220});
    ui.planetImage->setPreserveAspect(true);
    ui.planetImage->setRaycastTarget(false);
    ui.planetImage->rectTransform().setAnchoredPosition({0, 404});

    // Home: the whole screen is the first touch.
    engine::GameObject& home = group(ui, GROUP::TITLE_GROUP, stretched("Home", root).gameObject());
    // The empty size does not matter, as the button is stretched over the screen on the next line.
    ui.firstTouchButton = &UiFactory::button("FirstTouch", home.transform(), {}, "", BUTTON_TEXT);
    rectOf(*ui.firstTouchButton).stretch();
    // The picture is made clear, not removed: the button keeps its full face while the title
    // behind it stays visible.
    if (auto* look = ui.firstTouchButton->gameObject().getComponent<engine::Image>()) {
        look->setColor(engine::Color::clear());
    }
    if (auto* caption = ui.firstTouchButton->transform().find("Text")) {
        caption->gameObject().setActive(false);
    }
    label("TouchToStart", home.transform(), {640, 60}, {0, -430}, TITLE_SIZE).setText(text("TITLE_TOUCH_TO_START"));
    engine::GameObject& title = group(ui, GROUP::TITLE, stretched("Title", root).gameObject());
    engine::Image& logo = UiFactory::image("Logo", title.transform(), {640, 200},
                                           {.name = PrefabSO::currentPicture(&PrefabSO::titleLogo)});
    logo.setPreserveAspect(true);
    logo.setRaycastTarget(false);
    logo.rectTransform().setAnchoredPosition({0, 400});
    ui.versionButton = &UiFactory::button("Version", title.transform(), {400, 50}, "", 22);
    rectOf(*ui.versionButton).setAnchoredPosition({0, -600});
    if (auto* look = ui.versionButton->gameObject().getComponent<engine::Image>()) {
        look->setColor(engine::Color::clear());
    }
    // The factory puts a button's caption in a child named Text. setVersionText writes there,
    // which is why the button itself is built with an empty caption.
    ui.versionLabel = ui.versionButton->transform().find("Text")->gameObject().getComponent<engine::Label>();

    // The choice of a game.
    engine::GameObject& chooseGame = group(ui, GROUP::CHOOSE_GAME, stretched("ChooseGame", root).gameObject());
    ui.continueButton = &menuButton("Continue", chooseGame.transform(), 0, "TITLE_CONTINUE");
    // The button is a group of its own inside the page, so it can be hidden when there is nothing
    // to continue while its row stays empty. It is seen when both groups are shown.
    group(ui, GROUP::LOAD_BUTTON, ui.continueButton->gameObject());
    ui.newGameButton = &menuButton("NewGame", chooseGame.transform(), 1, "TITLE_NEW_GAME");
    ui.optionsButton = &menuButton("Options", chooseGame.transform(), 2, "TITLE_OPTIONS");
    ui.encyclopediaButton = &menuButton("Encyclopedia", chooseGame.transform(), 3, "TITLE_ENCYCLOPEDIA");
    buildServicesRow(ui, chooseGame.transform());

    // A new game's kind.
    engine::GameObject& newGame = group(ui, GROUP::CHOOSE_NEW_GAME, stretched("ChooseNewGame", root).gameObject());
    ui.modesButton = &menuButton("Modes", newGame.transform(), 0, "TITLE_MODES");
    ui.challengesButton = &menuButton("Challenges", newGame.transform(), 1, "TITLE_CHALLENGES");

    buildMissions(ui, root);
    buildSpecies(ui, root);
    ui.options = &Options::build(root);
    group(ui, GROUP::CHOOSE_OPTION, ui.options->gameObject());

    // The back bar along the bottom.
    engine::GameObject& bottom = group(ui, GROUP::COMMON_BOTTOM, stretched("CommonBottom", root).gameObject());
    ui.backButton = &UiFactory::button("Back", bottom.transform(), {260, 90}, text("TITLE_BACK"), BUTTON_TEXT);
    rectOf(*ui.backButton).setAnchors({0, 0}, {0, 0});
    // The button is 260 wide, so a centre at 170 leaves 40 to the screen's edge. A centre at 60
    // puts its height of 90 in the middle of the bar of 120.
    rectOf(*ui.backButton).setAnchoredPosition({170, BAR_HEIGHT / 2});

    // From here on the parts hang from the canvas and not from the menus' root, so hiding the
    // CANVAS group does not hide them.
    ui.loading = &LoadingSceneView::build(canvas.transform());
    group(ui, GROUP::LOADING, ui.loading->gameObject());

    engine::Image& info = panel("PopupInfo", canvas.transform(), {600, 300});
    ui.popupInfo = &info.gameObject().addComponent<PopupInfo>();
    ui.popupInfo->descriptionTxt = &label("Text", info.transform(), {540, 200}, {0, 30}, TEXT_SIZE);
    auto& close = UiFactory::button("Close", info.transform(), {160, 70}, "OK", BUTTON_TEXT);
    rectOf(close).setAnchoredPosition({0, -110});
    close.onClick.add([&ui] { ui.popupInfo->hide(); });
    // The popup is no group, so it is hidden by hand here and shown through displayInfo.
    info.gameObject().setActive(false);
    ui.services = &ServicesPanelsUI::build(canvas.transform());
    ui.encyclopedia = &EncyclopediaUI::build(canvas.transform());
    return ui;
}

// A group without an object is passed over in silence, so the flow may name any group without
// checking first.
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

// Swaps the species page and the start-team page, which is a child of it. The parts of the species
// page are therefore hidden one by one, since hiding the page itself would take the team page
// along.
void TitleUI::showTeamPage(bool pShown)
{
    engine::GameObject* page = groups[static_cast<std::size_t>(GROUP::CHOOSE_FACTION)];
    if (!page || !team || !teamSwitch) {
        return;
    }
    // The species page's parts that were shown, and only those, come back with it.
    if (pShown && mUnderTeam.empty()) {
        // Runs when nothing is recorded yet. A second call to show the team page finds the list
        // filled and leaves the first record as it is.
        for (std::size_t i = 0; i < page->transform().childCount(); ++i) {
            engine::GameObject& child = page->transform().child(i).gameObject();
            // The switch must stay to lead back, and the team page is the one being opened. A part
            // already hidden is not recorded, so closing the team page does not bring it up by
            // mistake.
            if (&child != &teamSwitch->gameObject() && &child != &team->gameObject() && child.activeSelf()) {
                mUnderTeam.push_back(&child);
                child.setActive(false);
            }
        }
    } else if (!pShown) {
        for (engine::GameObject* child : mUnderTeam) {
            child->setActive(true);
        }
        // Emptied so that the next opening records afresh what is shown by then.
        mUnderTeam.clear();
    }
    team->gameObject().setActive(pShown);
    if (auto* caption = teamSwitch->transform().find("Text")) {
        if (auto* words = caption->gameObject().getComponent<engine::Label>()) {
            // The caption names the page that a tap leads to, not the one on screen.
            words->setText(text(pShown ? "TITLE_ONE_SPECIES" : "TITLE_TEAM"));
        }
    }
    // Both pages rewrite the first planet: the one shown applies its choice again.
    if (!pShown && faction && faction->chosen() != Constants::CIV_TYPES::NONE) {
        // NONE means no species has been picked yet, so there is nothing to apply again.
        faction->choose(faction->chosen());
    }
}

void TitleUI::displayInfo(const std::string& pText)
{
    if (popupInfo) {
        popupInfo->displayInfo(pText);
    }
}

void TitleUI::scaleSolarSystem(float pScale)
{
    if (solarSystem) {
        const float size = pScale * DECOR_SIZE;
        // A scale of 1 gives a size of 1.1 across and up. The tween touches these two axes alone,
        // and it runs on unscaled time so that a stopped game does not hold it.
        engine::Tweens::scaleTo(*solarSystem, {size, size, 1}, DECOR_SECONDS, engine::Axes::XY).setUnscaled();
    }
}

void TitleUI::moveCameraY(float pY, float pTime)
{
    if (!camera) {
        return;
    }
    engine::GameObject& eye = camera->gameObject();
    // A move still under way has to end first, or it would go on pulling the camera towards its
    // old height.
    engine::Tweens::kill(eye, engine::TweenKind::Move);
    // No time, or a negative one, means a jump: the new height is set at once and x and z are
    // kept.
    if (pTime <= 0) {
        const engine::Vec3 at = eye.transform().position();
        eye.transform().setPosition({at.x, pY, at.z});
        return;
    }
    // The zeros for x and z are not used, as the tween is limited to the Y axis.
    engine::Tweens::moveTo(eye, {0, pY, 0}, pTime, engine::Space::World, engine::Axes::Y).setUnscaled();
}

void TitleUI::showPlanet(Planet& pPlanet)
{
    // Without art the picture is left as it was.
    if (const PrefabSO* art = PrefabSO::current(); art && planetImage) {
        planetImage->setSprite({.name = art->miniPlanetOf(pPlanet.miniPlanetGraphType)});
    }
}

void TitleUI::InitMenu()
{
    if (missions) {
        // An unset isModeList counts as false, so the list is then filled with the challenges.
        missions->InitMenu(isModeList && isModeList());
    }
}
