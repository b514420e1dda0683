/*
 * Builds the mission page in code and resets its list when it is opened. The static build makes
 * one root node carrying both ChooseMissionUI and CarrousselChooseMission, then has three builders
 * add the scrolling mission column, the mode toggles and the details card. The builders store
 * pointers to the controls in the CarrousselChooseMission and connect the controls' events to its
 * methods, so the behaviour lives there and this code settles layout, ranges and wiring. InitMenu
 * is for use after build, since it relies on the page, list and carousel pointers set there.
 */
#include "screens/ChooseMissionUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "hud/ObjectiveInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/CarousselButton.h"
#include "screens/CarousselMenu.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/PlainLook.h"

#include <string>

namespace {

using engine::UiFactory;
using engine::Vec2;
using SCENARIO = Constants::SCENARIO_NAME;

// Sizes and positions are in the units of the page's layout. COLUMN_X and COLUMN_TOP are shared by
// the toggles and the carousel, and the card hangs from COLUMN_TOP too, so moving one of them
// means checking all three builders.
constexpr float TITLE_SIZE = 38;
constexpr float TEXT_SIZE = 24;
constexpr float SMALL_SIZE = 20;
constexpr float VALUE_SIZE = 32;
constexpr float BUTTON_TEXT = 34;
constexpr Vec2 ICON{150, 150};
constexpr float CARD_WIDTH = 500;
constexpr float CARD_HEIGHT = 1000;
constexpr float COLUMN_X = -262;
constexpr float COLUMN_TOP = 505;
constexpr float ROW = 64;
constexpr float HALF_ROW = 48;
constexpr Vec2 TOGGLE{124, 124};
constexpr float OBJECTIVE_ROW = 40;
constexpr float LOADOUT_WIDTH = 330;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// Pictures take no raycasts, so one laid over a control, such as the frame over the column's top
// cell, does not catch its clicks.
engine::Image& picture(const std::string& pName, engine::Transform& pParent, Vec2 pSize, Vec2 pAt)
{
    engine::Image& image = UiFactory::image(pName, pParent, pSize);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    image.rectTransform().setAnchoredPosition(pAt);
    return image;
}

// A caption over its value, one of the card's figures.
engine::Label& figure(const std::string& pName, engine::Transform& pParent, float pX, float pY,
                      std::string_view pCaptionKey)
{
    // The caption sits 24 above pY and the value 14 below it: for pY = 380 they are centred at 404
    // and 366.
    plainLabel(pName + "Caption", pParent, {150, 30}, {pX, pY + 24}, SMALL_SIZE).setText(text(pCaptionKey));
    return plainLabel(pName, pParent, {150, 44}, {pX, pY - 14}, VALUE_SIZE);
}

// At x = 20 and 250 wide, the slider ends at 145, just before the value labels of buildCustom,
// which start at 150. The range is set here, before a caller adds its listener, so a value
// adjusted to fit the range is not reported to the page.
engine::Slider& slider(const std::string& pName, engine::Transform& pParent, float pY, float pMin, float pMax,
                       bool pWhole)
{
    engine::Slider& made = UiFactory::slider(pName, pParent, {250, 26});
    rectOf(made).setAnchoredPosition({20, pY});
    made.setRange(pMin, pMax);
    made.setWholeNumbers(pWhole);
    return made;
}

// A marker on the preview strip: a slider nobody drags.
engine::Slider& marker(const std::string& pName, engine::Transform& pParent, Vec2 pAt, engine::Color pColor)
{
    engine::Slider& made = UiFactory::slider(pName, pParent, {400, 14});
    rectOf(made).setAnchoredPosition(pAt);
    // Markers share this range and their width, so equal values line up on different markers: 6
    // lies halfway along each of them.
    made.setRange(0, 12);
    made.setInteractable(false);
    if (auto* track = made.gameObject().getComponent<engine::Image>()) {
        track->setColor(engine::Color::clear());
    }
    // With the track cleared and the fill switched off, the remaining images take the marker's
    // colour.
    made.transform().forEachDescendant([pColor](engine::Transform& pPart) {
        if (pPart.gameObject().name() == "Fill") {
            pPart.gameObject().setActive(false);
        } else if (auto* look = pPart.gameObject().getComponent<engine::Image>()) {
            look->setColor(pColor);
        }
    });
    return made;
}

// Makes one objective line, with the icon at the left and rich text from x = -165 on, 17 clear of
// the icon. The row starts inactive, so an unused one shows nothing until it is switched on.
ObjectiveInfo& objectiveRow(engine::Transform& pParent)
{
    engine::RectTransform& row = UiFactory::node("Objective", pParent, {440, OBJECTIVE_ROW});
    ObjectiveInfo& info = row.gameObject().addComponent<ObjectiveInfo>();
    info.iconImage = &picture("Icon", row.transform(), {36, 36}, {-200, 0});
    info.valueText = &UiFactory::label("Value", row.transform(), {390, OBJECTIVE_ROW}, "", TEXT_SIZE);
    info.valueText->setRichText(true);
    info.valueText->setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    info.valueText->rectTransform().setAnchoredPosition({30, 0});
    row.gameObject().setActive(false);
    return info;
}

// Builds the custom game's controls from top to bottom, with y as a running cursor: a control is
// placed at y, then y is lowered for the next. Inserting a row therefore shifts everything after
// it. The cursor goes from 323 to -275 for the preview strip, whose lowest texts reach about -346
// while the node ends at -355, so there is hardly room for another row.
void buildCustom(CarrousselChooseMission& pPage, engine::Transform& pCard)
{
    engine::RectTransform& custom = UiFactory::node("Custom", pCard, {CARD_WIDTH - 20, 710});
    custom.setAnchoredPosition({0, -25});
    // The page gets this whole node as its custom part, the counterpart of the details node that
    // buildCard puts in standardObjects.
    pPage.customObjects.push_back(&custom.gameObject());
    engine::Transform& at = custom.transform();
    float y = 323;
    const auto caption = [&at](const std::string& pName, float pY, std::string_view pKey) {
        engine::Label& made = UiFactory::label(pName, at, {150, 40}, text(pKey), SMALL_SIZE);
        made.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
        made.rectTransform().setAnchoredPosition({-155, pY});
    };
    const auto value = [&at](const std::string& pName, float pY) -> engine::Label& {
        return plainLabel(pName, at, {80, 40}, {190, pY}, TEXT_SIZE);
    };

    caption("PlanetsCaption", y, "TITLE_PLANETS");
    pPage.nbPlanetSlider = &slider("Planets", at, y, 2, 12, true);
    // The listeners in this function hold the page component itself, not a local, so they stay
    // usable after the builder returns, as long as the page lives. The controls sit below the
    // page's own node.
    pPage.nbPlanetSlider->onValueChanged.add([&pPage](float pValue) { pPage.UpdateNbPlanet(pValue); });
    y -= ROW;
    caption("RivalsCaption", y, "TITLE_RIVALS");
    // The upper limit of 4 matches the four rival pictures made for the preview strip; raising it
    // calls for more pictures there.
    pPage.nbFactionSlider = &slider("Rivals", at, y, 0, 4, true);
    pPage.nbFactionSlider->onValueChanged.add([&pPage](float pValue) { pPage.UpdateNbFaction(pValue); });
    y -= ROW;
    caption("SunCaption", y, "TITLE_SUN");
    pPage.dropDownSunType = &UiFactory::dropdown("Sun", at, {250, 50}, TEXT_SIZE);
    rectOf(*pPage.dropDownSunType).setAnchoredPosition({20, y});
    pPage.dropDownSunType->onValueChanged.add([&pPage](int pValue) { pPage.UpdateSunType(pValue); });
    y -= ROW;
    caption("DistanceCaption", y, "TITLE_DISTANCE");
    // The distance and scale sliders take fractions, unlike the planets, rivals and ascension
    // sliders, which are limited to whole numbers.
    pPage.distanceSlider = &slider("Distance", at, y, 0.2f, 8, false);
    pPage.distanceSlider->onValueChanged.add([&pPage](float pValue) { pPage.UpdateSunDistance(pValue); });
    pPage.distanceToSun = &value("DistanceValue", y);
    y -= HALF_ROW;
    pPage.distanceToggleButton = &UiFactory::toggle("RandomDistance", at, {250, 40}, text("TITLE_RANDOM"), SMALL_SIZE);
    rectOf(*pPage.distanceToggleButton).setAnchoredPosition({20, y});
    pPage.distanceToggleButton->onValueChanged.add([&pPage](bool pOn) { pPage.ToggleRandomDistance(pOn); });
    y -= ROW;
    caption("ScaleCaption", y, "TITLE_SCALE");
    pPage.scaleSlider = &slider("Scale", at, y, 0.2f, 1, false);
    pPage.scaleSlider->onValueChanged.add([&pPage](float pValue) { pPage.UpdateScale(pValue); });
    pPage.scaleText = &value("ScaleValue", y);
    y -= ROW;
    caption("AscensionCaption", y, "TITLE_ASCENSION");
    pPage.ascensionSlider = &slider("Ascension", at, y, 1, 10, true);
    pPage.ascensionSlider->onValueChanged.add([&pPage](float pValue) { pPage.UpdateStartAscension(pValue); });
    pPage.ascensionText = &value("AscensionValue", y);
    y -= ROW;
    caption("LoadoutCaption", y, "TITLE_LOADOUT");
    // Wider than the other controls, to the card's edge: a loadout is a name and up to five amounts.
    pPage.dropDownLoadout = &UiFactory::dropdown("Loadout", at, {LOADOUT_WIDTH, 50}, SMALL_SIZE);
    pPage.loadoutFontSize = SMALL_SIZE;
    // Half of the extra width is added to x so that the left edge stays aligned with the other
    // controls: the centre moves from 20 to 60, and 60 - 165 = -105, the same as 20 - 125. All the
    // extra width goes to the right, up to 225.
    rectOf(*pPage.dropDownLoadout).setAnchoredPosition({20 + (LOADOUT_WIDTH - 250) / 2, y});
    pPage.dropDownLoadout->onValueChanged.add([&pPage](int pIndex) { pPage.selectLoadout(pIndex); });
    y -= HALF_ROW;
    pPage.loadoutToggleButton =
        &UiFactory::toggle("AllLoadout", at, {250, 40}, text("TITLE_ALL_RESOURCES"), SMALL_SIZE);
    rectOf(*pPage.loadoutToggleButton).setAnchoredPosition({20, y});
    pPage.loadoutToggleButton->onValueChanged.add([&pPage](bool pOn) { pPage.toggleLoadout(pOn); });
    y -= HALF_ROW;
    pPage.loadoutCaption = &plainLabel("LoadoutText", at, {460, 40}, {0, y}, SMALL_SIZE);
    pPage.loadoutCaption->setRichText(true);

    // The system in small: the sun, the planets along the strip, the band where air can be held, the first
    // planet's place and the rivals.
    y -= 70;
    engine::RectTransform& strip = UiFactory::node("Preview", at, {460, 90});
    strip.setAnchoredPosition({0, y});
    pPage.solarSystemSunImage = &picture("Sun", strip.transform(), {600, 600}, {-205, 0});
    // At most 11 pictures are made here. Together with the separate FirstPlanet picture that gives
    // 12, the upper limit of the planets slider.
    for (int i = 0; i < Constants::NUMBER_OF_PLANET_MAX && i < 11; ++i) {
        engine::Image& planet =
            picture("Planet " + std::to_string(i), strip.transform(), {300, 300}, {-150 + 34.f * i, 10});
        if (const PrefabSO* art = PrefabSO::current()) {
            // The pictures repeat after the first five planet types, so planet 7 looks like planet
            // 2.
            planet.setSprite({.name = art->miniPlanetOf(static_cast<Constants::PLANET_MATRICE_TYPE>(i % 5))});
        }
        pPage.listOfPlanets.push_back(&planet);
    }
    pPage.solarSystemPlanetImage = &picture("FirstPlanet", strip.transform(), {300, 300}, {-180, 10});
    if (const PrefabSO* art = PrefabSO::current()) {
        pPage.solarSystemPlanetImage->setSprite({.name = art->miniPlanetOf(Constants::PLANET_MATRICE_TYPE{})});
    }
    // Both band markers lie at the same place, so their handles read as the two ends of one band
    // on a single scale. The first planet's marker has the same x and width but sits 14 higher,
    // which keeps it comparable yet apart.
    pPage.minSolarSystemDistanceSlider =
        &marker("BandNear", strip.transform(), {20, -34}, engine::Color::hex(0x6FD67A));
    pPage.maxSolarSystemDistanceSlider = &marker("BandFar", strip.transform(), {20, -34}, engine::Color::hex(0x6FD67A));
    pPage.solarSystemDistanceSlider = &marker("FirstPlace", strip.transform(), {20, -20}, engine::Color::hex(0xFFE066));
    pPage.minAthmoUA = &plainLabel("BandNearText", strip.transform(), {100, 26}, {-60, -58}, SMALL_SIZE);
    pPage.maxAthmoUA = &plainLabel("BandFarText", strip.transform(), {100, 26}, {60, -58}, SMALL_SIZE);
    // The picture at index i shows the circle of faction i; the list order is the faction number.
    for (int i = 0; i < 4; ++i) {
        engine::Image& rival = picture("Rival " + std::to_string(i), strip.transform(), {34, 34}, {150 + 36.f * i, 36});
        if (const PrefabSO* art = PrefabSO::current()) {
            rival.setSprite({.name = art->circleOfFaction(i)});
        }
        pPage.listOfFactions.push_back(&rival);
    }
    pPage.ascensionSolarSystemText = &plainLabel("AscensionLevel", strip.transform(), {60, 30}, {-205, 0}, TEXT_SIZE);
    // The custom controls start hidden while the details node, which shares the card's middle with
    // them, starts visible.
    custom.gameObject().setActive(false);
}

// Builds one toggle per scenario mode, in the same place as the carousel column. The toggle's
// number is the scenario's enum value, which serves both to pick its icon and name and as the
// argument of changeCurrentMission. The column node is handed over as checkBoxesGroup, so the page
// can treat the modes as one block.
void buildToggles(CarrousselChooseMission& pPage, engine::Transform& pRoot)
{
    engine::RectTransform& column = UiFactory::node("Modes", pRoot, {TOGGLE.x + 40, 1000});
    // With the pivot at the top, COLUMN_TOP gives the column's upper edge, and its contents hang
    // down from there.
    column.setPivot({0.5f, 1});
    column.setAnchoredPosition({COLUMN_X, COLUMN_TOP});
    engine::ToggleGroup& group = column.gameObject().addComponent<engine::ToggleGroup>();
    pPage.checkBoxesGroup = &column.gameObject();
    const PrefabSO* art = PrefabSO::current();
    const Vec2 size{TOGGLE.x + 30, TOGGLE.y + 44};
    for (int mode = 0; mode < Constants::NB_SCENARIO_MODE; ++mode) {
        const auto scenario = static_cast<SCENARIO>(mode);
        engine::Toggle& toggle = UiFactory::toggle("Mode " + std::to_string(mode), column.transform(), size, "", 1);
        auto& place = rectOf(toggle);
        place.setAnchors({0.5f, 1}, {0.5f, 1});
        // Toggles are 168 high with a gap of 14, so centres are 182 apart: mode 0 lies at -94 and
        // mode 1 at -276 below the column's top. The first one begins 10 below the edge.
        place.setAnchoredPosition({0, -size.y / 2 - 10 - static_cast<float>(mode) * (size.y + 14)});
        // The box is the mode's icon, the mark the frame of the one chosen.
        toggle.transform().forEachDescendant([art, scenario](engine::Transform& pPart) {
            auto* look = pPart.gameObject().getComponent<engine::Image>();
            auto* rect = pPart.gameObject().getComponent<engine::RectTransform>();
            // Parts without an image or rect are skipped, and without art the toggles keep the
            // look they were made with.
            if (!look || !rect || !art) {
                return;
            }
            if (pPart.gameObject().name() == "Background") {
                look->setSprite({.name = art->scenarioIconOf(scenario, false)});
                look->setColor(engine::Color::white());
                rect->setAnchors({0.5f, 1}, {0.5f, 1});
                rect->setPivot({0.5f, 1});
                rect->setAnchoredPosition({0, 0});
                rect->setSizeDelta(TOGGLE);
            } else if (pPart.gameObject().name() == "Checkmark") {
                look->setSprite({.name = art->carouselFrame});
                look->setColor(engine::Color::white());
                rect->stretch({-8, -8}, {-8, -8});
            }
        });
        // The toggle is 44 taller than its icon to leave room for this name: the icon fills the
        // height from 84 down to -40, and the name lies between -49 and -83.
        plainLabel("Name", toggle.transform(), {size.x + 20, 34}, {0, -size.y / 2 + 18}, 20)
            .setText(text(LocalisationKeys::scenarioName(scenario)));
        toggle.setGroup(&group);
        // RAPID is marked as chosen without a notification, so building the page does not itself
        // call changeCurrentMission.
        toggle.setIsOnWithoutNotify(scenario == SCENARIO::RAPID);
        toggle.onValueChanged.add([&pPage, mode](bool pOn) {
            // Only switching on counts; a toggle going off leaves the current mission alone.
            if (pOn) {
                pPage.changeCurrentMission(mode);
            }
        });
        // Pushed in loop order, so the position in this list equals the mode's number.
        pPage.listOfToggles.push_back(&toggle);
    }
}

// Builds the scrolling mission column and links its three parts: the page supplies the content,
// the menu tracks the current cell, and the endless list makes and fills the cells. The back
// panel, the column and the frame are siblings created in that order, which puts the panel behind
// and the frame in front.
void buildColumn(ChooseMissionUI& pUi, CarrousselChooseMission& pPage, engine::Transform& pRoot)
{
    const PrefabSO* art = PrefabSO::current();
    // Behind the column, and the frame of its top cell: the list's two decorations.
    engine::Image& back = panel("ColumnBack", pRoot, {190, 1010});
    back.rectTransform().setAnchoredPosition({COLUMN_X, COLUMN_TOP - 505});
    pPage.menuImage2 = &back.gameObject();

    engine::RectTransform& column = UiFactory::node("Carousel", pRoot, {170, 980});
    column.setPivot({0.5f, 1});
    column.setAnchoredPosition({COLUMN_X, COLUMN_TOP - 15});
    CarousselMenu& menu = column.gameObject().addComponent<CarousselMenu>();
    // The menu's step is a cell plus its gap and must agree with the height and spacing given to
    // setCells below. If they differ, the menu's idea of a cell's place drifts further from the
    // list's with each cell.
    menu.cellHeight = ChooseMissionUI::CELL_HEIGHT + ChooseMissionUI::CELL_SPACING;
    menu.carousselContent = &pPage;
    pPage.carousselMenu = &menu;
    engine::EndlessList& list = UiFactory::endlessList("List", column.transform(), {170, 980});
    rectOf(list).stretch();
    if (auto* look = list.gameObject().getComponent<engine::Image>()) {
        // The list's own background is made clear so that the panel behind it shows through.
        look->setColor(engine::Color::clear());
    }
    pPage.verticalMenu = &list;
    menu.useList(list);

    // The column starts 15 below COLUMN_TOP, so going down another half cell puts the frame's
    // centre on the top cell. It is 16 larger than the icon both ways, leaving a border of 8 on
    // each side.
    engine::Image& frame = picture("CurrentFrame", pRoot, {ICON.x + 16, ICON.y + 16},
                                   {COLUMN_X, COLUMN_TOP - 15 - ChooseMissionUI::CELL_HEIGHT / 2});
    if (art) {
        frame.setSprite({.name = art->carouselFrame});
    }
    pPage.menuImage1 = &frame.gameObject();
    engine::Image& current = picture("CurrentItem", frame.transform(), ICON, {0, 0});
    menu.currentMenuItemImage = &current;

    // The list gets two functions: the first makes a bare cell, and the second ties a cell to an
    // entry through ScrollCellIndex. Anything that depends on the entry belongs in the second,
    // because the first is not told which entry the cell is for.
    list.setCells(
        [&menu](engine::Transform& pParent) -> engine::GameObject& {
            engine::Image& icon = UiFactory::image("Cell", pParent, ICON);
            icon.setPreserveAspect(true);
            engine::Button& button = icon.gameObject().addComponent<engine::Button>();
            CarousselButton& cell = icon.gameObject().addComponent<CarousselButton>();
            cell.carousselMenu = &menu;
            cell.buttonType = CarousselButton::BUTTON_TYPE::MISSION;
            cell.button = &button;
            cell.image = &icon;
            // The cell's place is read when it is clicked rather than stored when it is made, so
            // the handler follows the cell's current order among its siblings.
            button.onClick.add(
                [&menu, &icon] { menu.bringCellToTop(static_cast<int>(icon.transform().siblingIndex())); });
            return icon.gameObject();
        },
        [](engine::GameObject& pCell, int pIndex) {
            if (auto* cell = pCell.getComponent<CarousselButton>()) {
                cell->ScrollCellIndex(pIndex);
            }
        },
        ChooseMissionUI::CELL_HEIGHT, ChooseMissionUI::CELL_SPACING);
    // InitMenu selects the first cell through this pointer.
    pUi.carousel = &menu;
}

// Builds the card to the right of the column: title and figures on top, the details or the custom
// controls in the middle, and the two buttons at the bottom. The card spans x from -150 to 350 and
// the column's back panel ends at -167, which leaves a gap of 17.
void buildCard(CarrousselChooseMission& pPage, engine::Transform& pRoot)
{
    engine::Image& card = panel("Card", pRoot, {CARD_WIDTH, CARD_HEIGHT});
    card.rectTransform().setAnchoredPosition({100, COLUMN_TOP - CARD_HEIGHT / 2});
    pPage.background = &card;
    engine::Transform& at = card.transform();
    // Positions inside the card are measured from its centre, so top is 500 and the title, at top
    // - 50, lies at 450.
    const float top = CARD_HEIGHT / 2;
    pPage.missionTitle = &plainLabel("Name", at, {CARD_WIDTH - 40, 60}, {0, top - 50}, TITLE_SIZE);
    pPage.planetNumberText = &figure("Planets", at, -150, top - 120, "TITLE_PLANETS");
    pPage.periodText = &figure("Days", at, 0, top - 120, "TITLE_DAY_LIMIT");
    pPage.factionNumberText = &figure("Rivals", at, 150, top - 120, "TITLE_RIVALS");
    pPage.bigIconImage = &picture("Icon", at, {170, 170}, {0, top - 270});

    // What the custom game's controls take the place of.
    engine::RectTransform& details = UiFactory::node("Details", at, {CARD_WIDTH - 20, 560});
    details.setAnchoredPosition({0, top - 660});
    engine::Transform& detail = details.transform();
    pPage.packDescription = &plainLabel("Description", detail, {CARD_WIDTH - 50, 150}, {0, 200}, TEXT_SIZE);
    pPage.packDescription->setRichText(true);
    pPage.rankImage = &picture("Rank", detail, {90, 90}, {-150, 70});
    pPage.turnTxt = &plainLabel("BestDays", detail, {160, 44}, {-40, 70}, VALUE_SIZE);
    pPage.rankFactionImage = &picture("BestSpecies", detail, {90, 90}, {150, 70});
    pPage.scoreTxt = &plainLabel("BestScore", detail, {300, 44}, {0, 70}, VALUE_SIZE);
    engine::RectTransform& objectives = UiFactory::node("Objectives", detail, {440, 220});
    objectives.setAnchoredPosition({0, -120});
    // Five rows of 40 with four gaps of 4 take 216 of the node's 220, so a sixth objective would
    // not fit.
    auto& layout = objectives.gameObject().addComponent<engine::VerticalLayoutGroup>();
    layout.setSpacing(4);
    pPage.firstObjective = &objectiveRow(objectives.transform());
    // The first row is also entered in the list of free rows, so it can be used like those made
    // later.
    pPage.listOfFreeObjective.push_back(pPage.firstObjective);
    // Further rows come from this function, which the page can call after the builder has
    // returned. It refers to the objectives node, so it must not be called once that node is gone.
    pPage.makeObjective = [&objectives]() -> ObjectiveInfo& { return objectiveRow(objectives.transform()); };
    // Only the details node is listed as standard; the title, figures and buttons lie outside it
    // and are unaffected by switching this group.
    pPage.standardObjects.push_back(&details.gameObject());

    buildCustom(pPage, at);

    pPage.buttonChoose = &UiFactory::button("Launch", at, {300, 90}, text("TITLE_PLAY"), BUTTON_TEXT);
    // Play covers x from -190 to 110 and the leaderboard button 115 to 225, so widening either one
    // makes them overlap.
    rectOf(*pPage.buttonChoose).setAnchoredPosition({-40, -top + 70});
    pPage.buttonChoose->onClick.add([&pPage] { pPage.LaunchCurrentScenario(); });
    pPage.showLeaderBoardButton = &UiFactory::button("Leaderboard", at, {110, 90}, text("TITLE_SCORES"), 20);
    rectOf(*pPage.showLeaderBoardButton).setAnchoredPosition({170, -top + 70});
    pPage.showLeaderBoardButton->onClick.add([&pPage] { pPage.DisplayLeaderBoard(); });
}

}  // namespace

// Both components sit on the root, so they are shown, hidden and destroyed together. The caller
// gets the ChooseMissionUI and reaches the page through chooseMission. The toggles are added after
// the column they share a place with and so come in front of it.
ChooseMissionUI& ChooseMissionUI::build(engine::Transform& pParent)
{
    engine::RectTransform& root = UiFactory::node("MissionList", pParent);
    root.stretch();
    ChooseMissionUI& ui = root.gameObject().addComponent<ChooseMissionUI>();
    CarrousselChooseMission& page = root.gameObject().addComponent<CarrousselChooseMission>();
    ui.chooseMission = &page;
    buildColumn(ui, page, root.transform());
    buildToggles(page, root.transform());
    buildCard(page, root.transform());
    return ui;
}

// UpdateMenu runs in both cases. For a mode nothing more happens; otherwise the list goes back to
// its starting position with the first cell selected.
void ChooseMissionUI::InitMenu(bool pIsAMode)
{
    if (!chooseMission) {
        return;
    }
    chooseMission->UpdateMenu();
    if (!pIsAMode && chooseMission->verticalMenu && carousel) {
        // The order matters: the current cell is let go before the list moves and fills its cells
        // anew, and the first button is selected only once the cells hold their entries again.
        // Selecting earlier would act on cells about to be refilled.
        chooseMission->releaseCurrent();
        chooseMission->verticalMenu->setPosition(FIRST_POSITION);
        chooseMission->verticalMenu->refill();
        carousel->SelectFirstButton();
    }
}
