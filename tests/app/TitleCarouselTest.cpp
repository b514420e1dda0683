// The title's carousels on the started title scene: the stepped column's cells and timing, the endless list's
// cells and its rest on a cell, the mission card (best result and rank, the custom game's controls and what they
// write), and the species page's arrows.

#include "app/TitleScene.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "model/SolarSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "screens/CarousselButton.h"
#include "screens/CarousselContent.h"
#include "screens/CarousselMenu.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/PopupInfo.h"
#include "screens/TitleUI.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using driver::SceneDriver;
using SCENARIO = Constants::SCENARIO_NAME;
using CIV = Constants::CIV_TYPES;
using RANK = Constants::RANK;

// A page that writes down when it was told about which button.
class RecordingContent : public CarousselContent {
public:
    // Each entry pairs the engine time of the call with the button's action value, so a test can
    // check both the order of the tellings and the moment of the animation at which each one came.
    struct Told {
        float at;
        int value;
    };
    std::vector<Told> told;
    bool UpdateContent(CarousselButton& pButton) override
    {
        // The call is written down first and then passed on to the base class, so the menu gets
        // the answer an ordinary page would give and its course does not depend on the recording.
        told.push_back({engine::Time::time(), pButton.ActionValue()});
        return CarousselContent::UpdateContent(pButton);
    }
};

class TitleCarouselTest : public ::testing::Test {
protected:
    // The user folder is pointed at the temp folder before the driver starts the title, so what
    // the title reads and saves lies in the test's own folder. One frame then lets the scene start
    // before its views and its TitleScene are looked up. The two rows are copied by value, since
    // the controls under test write into the rows themselves.
    void SetUp() override
    {
        SceneDriver::resetViews();
        engine::UserDir::configure(folder.path, {});
        run.emplace(11);
        SceneDriver::frame();
        ASSERT_NE(SceneDriver::titleViews(), nullptr);
        const auto scenes = engine::findObjectsOfType<app::TitleScene>();
        ASSERT_FALSE(scenes.empty());
        title = scenes.front();
        custom = *row(SCENARIO::CUSTOM);
        rapid = *row(SCENARIO::RAPID);
    }
    void TearDown() override
    {
        // The rows are the data hub's: what a test edits is put back.
        if (ScriptableObjectManager::Instance) {
            *row(SCENARIO::CUSTOM) = custom;
            *row(SCENARIO::RAPID) = rapid;
        }
        // The driver ends after the rows have gone back, while the data hub could still be asked
        // for them. The profile is one object for the whole process, so it is emptied here for the
        // next test.
        run.reset();
        PlayerInfo::Instance() = PlayerInfo();
    }
    // The pointer leads to the hub's own row and not to a copy: writing through it changes what
    // the card reads next, and reading through it shows what the card's controls wrote.
    static std::shared_ptr<Scenario> row(SCENARIO pScenario)
    {
        return ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario);
    }
    static TitleUI& views() { return *SceneDriver::titleViews(); }
    static CarrousselChooseMission& card() { return *views().missions->chooseMission; }
    static const PrefabSO& art() { return *PrefabSO::current(); }
    static bool shown(const engine::Component& pPart) { return pPart.gameObject().activeInHierarchy(); }
    // Runs whole frames until the time is covered, so a time that is no multiple of the step is
    // rounded up. The margin of 1e-4 absorbs float drift: for 0.01 s at 0.005 a step, a sum a hair
    // under 0.01 after two frames would otherwise let a third frame run.
    static void seconds(float pSeconds, float pStep = SceneDriver::STEP)
    {
        for (float passed = 0; passed < pSeconds - 1e-4f; passed += pStep) {
            SceneDriver::frame(pStep);
        }
    }
    // Opening the list of modes puts a scenario of its own on the card, rapid at the start, so the
    // wanted one is chosen after the opening and not before.
    void showModes(SCENARIO pScenario)
    {
        title->displayChooseMissionGroup(true);
        card().changeCurrentMission(pScenario);
    }

    // Declared before the driver and so destroyed after it, which keeps the folder in place for as
    // long as a scene may use it.
    test::TempFolder folder{"title-carousel"};
    std::optional<SceneDriver> run;
    // Belongs to the running scene and is good until TearDown ends the driver.
    app::TitleScene* title = nullptr;
    Scenario custom;
    Scenario rapid;
};

// ---- The stepped column ----

class SteppedColumnTest : public TitleCarouselTest {
protected:
    // Builds a column by hand under the title's canvas, so its timing can be watched apart from
    // the title's own pages. The pivot at the top middle makes the local y count downwards from
    // the top edge as negative numbers. Action values start at 100, so a cell index and a value
    // cannot be mistaken for each other in a check. The six buttons are in the list before the
    // menu's Init runs.
    void SetUp() override
    {
        TitleCarouselTest::SetUp();
        engine::Transform& canvas = views().gameObject().transform();
        engine::RectTransform& column = engine::UiFactory::node("Column", canvas, {100, 300});
        column.setPivot({0.5f, 1});
        menu = &column.gameObject().addComponent<CarousselMenu>();
        menu->cellHeight = 40;
        page = &engine::UiFactory::node("Page", canvas).gameObject().addComponent<RecordingContent>();
        menu->carousselContent = page;
        for (int i = 0; i < 6; ++i) {
            engine::Image& face = engine::UiFactory::image("Button " + std::to_string(i), column.transform(), {30, 30});
            face.gameObject().addComponent<engine::Button>();
            CarousselButton& button = face.gameObject().addComponent<CarousselButton>();
            button.carousselMenu = menu;
            button.Init(i, 100 + i);
            menu->carousselButtons.push_back(&button);
        }
        menu->Init();
    }
    // Looks a button up by its place in the list, which stays the same while the cells turn: after
    // a selection, at(2) still follows button 2 on its way up, whatever its index has become.
    engine::Vec3 at(int pButton) const
    {
        return menu->carousselButtons[static_cast<std::size_t>(pButton)]->transform().localPosition();
    }
    std::vector<int> toldValues() const
    {
        std::vector<int> values;
        for (const auto& told : page->told) {
            values.push_back(told.value);
        }
        return values;
    }

    CarousselMenu* menu = nullptr;
    RecordingContent* page = nullptr;
};

TEST_F(SteppedColumnTest, ButtonsStandOneCellApartWithTheFirstToTheRight)
{
    const struct {
        int button;
        float x;
        float y;
    } cells[] = {{0, 25, -20}, {1, 0, -60}, {2, 0, -100}, {3, 0, -140}, {4, 0, -180}, {5, 0, -220}};
    // A cell is 40 high and a button stands at its middle, so button 3 is at -(3 * 40 + 20) =
    // -140. The top cell alone is pushed 25 to the right.
    for (const auto& cell : cells) {
        EXPECT_FLOAT_EQ(at(cell.button).x, cell.x) << "button " << cell.button;
        EXPECT_FLOAT_EQ(at(cell.button).y, cell.y) << "button " << cell.button;
    }
    EXPECT_EQ(menu->currentButton, menu->carousselButtons[0]);
    EXPECT_EQ(menu->lastCell(), 5);
    // getIndex is the way back from a height to a cell: (60 - 20) / 40 = 1. It is not held to the
    // last cell, as (260 - 20) / 40 = 6 while lastCell is 5, so a caller has to allow for an index
    // past the end.
    EXPECT_EQ(menu->getIndex(-60), 1);
    EXPECT_EQ(menu->getIndex(-260), 6) << "one cell below the last";
}

// The waits add up to checks at 0.01, 0.135, 0.26, 0.27, 0.485, 0.505 and 0.515 s after the
// selection. The first step runs from about 0.01 to 0.26 s and the second ends at 0.512 s, so the
// lock, which opens at 0.5 s, is already gone when the last button lands.
TEST_F(SteppedColumnTest, SelectingTheThirdCellTakesTwoQuarterSecondStepsAndLocksForHalfASecond)
{
    // Frames this short are needed to tell the unlocking at 0.5 s from the landing at 0.512 s.
    constexpr float STEP = 0.005f;
    const float start = engine::Time::time();
    menu->SelectButton(2);
    // The cells change at once, the buttons follow.
    EXPECT_EQ(menu->currentButton, menu->carousselButtons[2]);
    // Each index drops by two and wraps round the six cells: button 0 goes to 0 - 2 + 6 = 4,
    // button 1 to 5, and button 5 to 3 without wrapping.
    EXPECT_EQ(menu->carousselButtons[0]->index, 4);
    EXPECT_EQ(menu->carousselButtons[1]->index, 5);
    EXPECT_EQ(menu->carousselButtons[5]->index, 3);

    seconds(0.01f, STEP);
    EXPECT_FLOAT_EQ(at(2).y, -100) << "the first step starts after 0.01 s";
    EXPECT_TRUE(page->told.empty());
    EXPECT_TRUE(menu->locked());
    seconds(0.125f, STEP);
    // Halfway through the first step the button has to be well clear of both -100 and -60. The
    // bounds are wide on purpose, so the check holds for any smooth curve between the two cells.
    EXPECT_LT(at(2).y, -60.5f);
    EXPECT_GT(at(2).y, -99.5f);
    seconds(0.125f, STEP);
    EXPECT_NEAR(at(2).y, -60, 0.1f) << "the first step ends at 0.26 s, where the second starts";
    EXPECT_FLOAT_EQ(at(2).x, 0);
    // The page hears of every button that takes the top cell, also one that just passes through.
    // Value 101 comes with the first step, and 102, the button really chosen, with the second.
    EXPECT_EQ(toldValues(), std::vector<int>{101}) << "the second button passed the top cell";
    seconds(0.01f, STEP);
    EXPECT_EQ(toldValues(), (std::vector<int>{101, 102}));
    ASSERT_EQ(page->told.size(), 2U);
    // A telling falls on a frame, so its time may differ from the planned one by up to one step.
    EXPECT_NEAR(page->told[0].at - start, 0.011f, STEP);
    EXPECT_NEAR(page->told[1].at - start, 0.262f, STEP);
    seconds(0.215f, STEP);
    EXPECT_TRUE(menu->locked()) << "locked until 0.5 s";
    seconds(0.02f, STEP);
    EXPECT_FALSE(menu->locked());
    seconds(0.01f, STEP);
    EXPECT_FLOAT_EQ(at(2).y, -20) << "the second step ends at 0.512 s";
    EXPECT_FLOAT_EQ(at(2).x, 25);
    EXPECT_FLOAT_EQ(at(0).y, -180);
    EXPECT_FLOAT_EQ(at(1).y, -220) << "the buttons that left the top wrapped to the bottom";
}

TEST_F(SteppedColumnTest, SelectingTheTopCellMovesNothingButStillLocks)
{
    // With no distance to cover there is no step and the page hears nothing, yet the lock runs its
    // full half second: it is still closed at 0.1 s and open at 0.55 s.
    menu->SelectButton(0);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(at(0).y, -20);
    EXPECT_TRUE(page->told.empty());
    EXPECT_TRUE(menu->locked());
    seconds(0.45f);
    EXPECT_FALSE(menu->locked());
}

// ---- The endless list's cells ----

TEST_F(TitleCarouselTest, AnEndlessCellShowsTheChoiceOfItsPlaceInTheList)
{
    // The hunt is given a result so that its cells must carry the icon of a completed mission
    // while the other missions keep the plain one.
    PlayerInfo played;
    played.UpdateHighscore(50, 40, CIV::BEAR, SCENARIO::MISSION_HUNT);
    PlayerInfo::Instance() = played;
    const auto species = ChooseFaction::speciesInOrder();
    // A cell shows place idx + 1, wrapped round its list in both directions. For the challenges
    // idx 11 and idx -2 are places 12 and -1, thirteen apart, and both show the hunt, the last
    // one; idx 25 and idx -1 are places 26 and 0 and both show the free mission. The species wrap
    // in the same way over their own count.
    const struct {
        CarousselButton::BUTTON_TYPE type;
        bool modes;
        int idx;
        int value;
        bool completed;
    } cells[] = {
        {CarousselButton::BUTTON_TYPE::MISSION, true, 7, static_cast<int>(SCENARIO::BUILDER), false},
        {CarousselButton::BUTTON_TYPE::MISSION, true, 4, static_cast<int>(SCENARIO::TUTORIAL), false},
        {CarousselButton::BUTTON_TYPE::MISSION, false, 25, static_cast<int>(SCENARIO::MISSION_FREE), false},
        {CarousselButton::BUTTON_TYPE::MISSION, false, -1, static_cast<int>(SCENARIO::MISSION_FREE), false},
        {CarousselButton::BUTTON_TYPE::MISSION, false, 0, static_cast<int>(SCENARIO::MISSION_EXPLORER), false},
        {CarousselButton::BUTTON_TYPE::MISSION, false, -2, static_cast<int>(SCENARIO::MISSION_HUNT), true},
        {CarousselButton::BUTTON_TYPE::MISSION, false, 11, static_cast<int>(SCENARIO::MISSION_HUNT), true},
        {CarousselButton::BUTTON_TYPE::CIV, false, -1, static_cast<int>(species[0]), false},
        {CarousselButton::BUTTON_TYPE::CIV, false, 15, static_cast<int>(species[0]), false},
        {CarousselButton::BUTTON_TYPE::CIV, false, 2, static_cast<int>(species[3]), false},
    };
    bool modes = false;
    CarousselMenu& menu = views().gameObject().addComponent<CarousselMenu>();
    // The menu asks this function which list it stands for. It reads the local flag by reference,
    // so the loop can switch between modes and challenges without building a new menu.
    menu.isModeList = [&modes] { return modes; };
    engine::Image& face = engine::UiFactory::image("Cell", views().gameObject().transform(), {50, 50});
    CarousselButton& cell = face.gameObject().addComponent<CarousselButton>();
    cell.carousselMenu = &menu;
    cell.image = &face;
    for (const auto& expected : cells) {
        cell.buttonType = expected.type;
        modes = expected.modes;
        cell.ScrollCellIndex(expected.idx);
        const std::string what = "idx " + std::to_string(expected.idx);
        EXPECT_EQ(cell.ActionValue(), expected.value) << what;
        EXPECT_EQ(cell.Index(), expected.value) << what;
        // The name keeps the place before wrapping: idx 25 is called "Cell 26" although it shows
        // the first challenge.
        EXPECT_EQ(face.gameObject().name(), "Cell " + std::to_string(expected.idx + 1));
        const std::string sprite =
            expected.type == CarousselButton::BUTTON_TYPE::CIV
                ? art().npcBodySpriteOf(static_cast<CIV>(expected.value))
                : art().scenarioIconOf(static_cast<SCENARIO>(expected.value), expected.completed);
        EXPECT_EQ(face.sprite().name, sprite) << what;
    }
    // Were the two icons the same, the sprite checks above could not tell a completed mission from
    // an open one.
    EXPECT_NE(art().scenarioIconOf(SCENARIO::MISSION_HUNT, true), art().scenarioIconOf(SCENARIO::MISSION_HUNT, false));
}

TEST_F(TitleCarouselTest, TheChallengeColumnComesToRestOnACellAndItsCardFollows)
{
    title->displayChooseMissionGroup(false);
    ASSERT_TRUE(shown(*card().verticalMenu));
    ASSERT_EQ(card().scenario->name, SCENARIO::MISSION_FREE);
    EXPECT_FALSE(card().checkBoxesGroup->activeInHierarchy());

    // A tap on the third cell glides it up to the top.
    SceneDriver::tap(*card().verticalMenu->cells()[2]->getComponent<engine::RectTransform>());
    // The glide is given time to finish. Position counts in cells, and idx 1 is place 2 of the
    // ring, two cells past the free mission at idx -1.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(card().verticalMenu->position(), 1);
    EXPECT_EQ(card().scenario->name, SCENARIO::MISSION_PLANET_SCIENCE);

    // A drag let go between two cells settles on the nearer one.
    const auto corners = card().verticalMenu->gameObject().getComponent<engine::RectTransform>()->worldCorners();
    // The drag starts in the middle of the column. The y is mirrored by 1280 because pointer
    // positions and world corners count it in opposite directions.
    const engine::Vec2 from{(corners[0].x + corners[2].x) / 2, 1280 - (corners[0].y + corners[2].y) / 2};
    engine::Input::inject(engine::InputEvent::down(1, from));
    SceneDriver::frame();
    const float pitch = ChooseMissionUI::CELL_HEIGHT + ChooseMissionUI::CELL_SPACING;
    // The drag covers 1.3 cells in ten even moves, 0.13 of a cell a frame, so the finger is let go
    // between two cells and a list that simply stopped there would rest on a fraction.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::inject(
            engine::InputEvent::move(1, {from.x, from.y - pitch * 1.3f * static_cast<float>(i) / 10}));
        SceneDriver::frame(0.1f);
    }
    engine::Input::inject(engine::InputEvent::up(1, {from.x, from.y - pitch * 1.3f}));
    seconds(3);
    const float rest = card().verticalMenu->position();
    EXPECT_FLOAT_EQ(rest, std::round(rest));
    EXPECT_NE(rest, 1);
    // The expected mission is worked out from the first index the list reports, so the check does
    // not assume how far the list ran on after the finger left it.
    const int top = CarousselButton::missionAt(card().verticalMenu->firstIndex(), false);
    EXPECT_EQ(static_cast<int>(card().scenario->name), top) << "the card shows the top cell";
    EXPECT_EQ(card().CurrentCarouselButton()->ActionValue(), top);
}

// ---- The mission card ----

TEST_F(TitleCarouselTest, AChallengesBestDaysGiveItsRankOnTheCard)
{
    // A base of 30 days makes the cases easy to read: 17 days is far enough below it for an S,
    // while 30 days, the base itself, already falls to D.
    row(SCENARIO::MISSION_EXPLORER)->rankTurnBase = 30;
    const struct {
        int days;
        RANK rank;
    } ranks[] = {{17, RANK::S}, {20, RANK::A}, {23, RANK::B}, {29, RANK::C}, {30, RANK::D}};
    title->displayChooseMissionGroup(false);
    for (const auto& expected : ranks) {
        // Every case starts from an empty profile, so the 17 days of the first one cannot stand as
        // the best result for the slower ones after it.
        PlayerInfo played;
        played.UpdateHighscore(500, expected.days, CIV::OWL, SCENARIO::MISSION_EXPLORER);
        PlayerInfo::Instance() = played;
        // The profile has been replaced behind the card, so the card is taken to another mission
        // and back to make it read the new result.
        card().changeCurrentMission(SCENARIO::MISSION_FREE);
        card().changeCurrentMission(SCENARIO::MISSION_EXPLORER);
        const std::string what = std::to_string(expected.days) + " days";
        ASSERT_TRUE(shown(*card().rankImage)) << what;
        EXPECT_EQ(card().rankImage->sprite().name, art().rankIconOf(expected.rank)) << what;
        EXPECT_EQ(card().turnTxt->text(), std::to_string(expected.days));
        EXPECT_EQ(card().rankFactionImage->sprite().name, art().npcBodySpriteOf(CIV::OWL));
        EXPECT_FALSE(shown(*card().scoreTxt)) << "a challenge is ranked, not scored";
        EXPECT_EQ(card().bigIconImage->sprite().name, art().scenarioIconOf(SCENARIO::MISSION_EXPLORER, true));
    }
    // The explorer is not among the rows that TearDown puts back, so the test restores the base it
    // changed.
    row(SCENARIO::MISSION_EXPLORER)->rankTurnBase = 135;
}

TEST_F(TitleCarouselTest, ACompletedModeShowsItsScoreUnlessItIsTheCustomGame)
{
    PlayerInfo played;
    played.UpdateHighscore(1234, 30, CIV::BEAR, SCENARIO::RAPID);
    // The custom game has a stored score as well, so the empty card below shows that the score is
    // held back and not that there is none.
    played.UpdateHighscore(999, 30, CIV::BEAR, SCENARIO::CUSTOM);
    PlayerInfo::Instance() = played;
    showModes(SCENARIO::RAPID);
    EXPECT_TRUE(shown(*card().scoreTxt));
    EXPECT_EQ(card().scoreTxt->text(), "1234");
    EXPECT_FALSE(shown(*card().rankImage));
    card().changeCurrentMission(SCENARIO::CUSTOM);
    EXPECT_FALSE(shown(*card().scoreTxt));
    EXPECT_FALSE(shown(*card().rankImage));
    card().changeCurrentMission(SCENARIO::CLASSIC);
    EXPECT_FALSE(shown(*card().scoreTxt)) << "not completed";
    EXPECT_EQ(card().bigIconImage->sprite().name, art().scenarioIconOf(SCENARIO::CLASSIC, false));
}

TEST_F(TitleCarouselTest, TheModesAreTogglesAndTheChosenOneIsOnTheCard)
{
    title->displayChooseMissionGroup(true);
    EXPECT_TRUE(card().checkBoxesGroup->activeInHierarchy());
    EXPECT_FALSE(shown(*card().verticalMenu)) << "nor its decorations";
    EXPECT_FALSE(card().menuImage1->activeInHierarchy());
    EXPECT_EQ(card().scenario->name, SCENARIO::RAPID) << "the toggle on at the start";
    // The toggles are looked up by the scenario's enumeration value, so their order in the list
    // has to follow the enumeration.
    card().listOfToggles[static_cast<std::size_t>(SCENARIO::CLASSIC)]->setIsOn(true);
    EXPECT_EQ(card().scenario->name, SCENARIO::CLASSIC);
    EXPECT_FALSE(card().listOfToggles[static_cast<std::size_t>(SCENARIO::RAPID)]->isOn()) << "one at a time";
    title->displayChooseMissionGroup(false);
    EXPECT_FALSE(card().checkBoxesGroup->activeInHierarchy());
    EXPECT_TRUE(shown(*card().verticalMenu));
    EXPECT_TRUE(card().menuImage1->activeInHierarchy());
    EXPECT_TRUE(card().menuImage2->activeInHierarchy());
}

TEST_F(TitleCarouselTest, ThePlanetCountBoundsTheRivalsAndThePreviewPlanets)
{
    showModes(SCENARIO::CUSTOM);
    // The rivals are limited to the smaller of 4 and planets - 1: seven planets still allow 4,
    // three allow 2. The previews show planets - 1, so seven planets light 6 images and two light
    // 1.
    const struct {
        int planets;
        float rivalsAtMost;
        int previews;
    } counts[] = {{7, 4, 6}, {5, 4, 4}, {3, 2, 2}, {2, 1, 1}};
    for (const auto& expected : counts) {
        // The rivals are pushed to the top before the planets are lowered, so every lower limit
        // has a value to pull down, and the row must receive the value that was pulled down.
        card().nbFactionSlider->setValue(4);
        card().nbPlanetSlider->setValue(static_cast<float>(expected.planets));
        const std::string what = std::to_string(expected.planets) + " planets";
        EXPECT_EQ(row(SCENARIO::CUSTOM)->startingNbPlanet, expected.planets) << what;
        EXPECT_EQ(card().planetNumberText->text(), std::to_string(expected.planets));
        EXPECT_FLOAT_EQ(card().nbFactionSlider->maxValue(), expected.rivalsAtMost) << what;
        EXPECT_EQ(row(SCENARIO::CUSTOM)->startingFactionIANumber, static_cast<int>(expected.rivalsAtMost))
            << what << ": the rivals follow the lower maximum";
        const auto previews = std::count_if(card().listOfPlanets.begin(), card().listOfPlanets.end(),
                                            [](engine::Image* pPlanet) { return pPlanet->gameObject().activeSelf(); });
        EXPECT_EQ(previews, expected.previews) << what;
    }
}

TEST_F(TitleCarouselTest, TheScaleAndTheDistancesReadAsTheCardWritesThem)
{
    showModes(SCENARIO::CUSTOM);
    // Everything follows from scale / 0.2. A scale of 0.5 gives 2.5: the text is "2.5X", the
    // farthest distance 4 * 2.5 = 10, and the preview shrinks to 0.1 / 2.5 = 0.04.
    const struct {
        float scale;
        const char* text;
        float farthest;
        float preview;
    } scales[] = {{0.6f, "3X", 12, 0.1f / 3}, {0.2f, "1X", 4, 0.1f}, {0.5f, "2.5X", 10, 0.04f}};
    for (const auto& expected : scales) {
        card().scaleSlider->setValue(expected.scale);
        EXPECT_EQ(card().scaleText->text(), expected.text);
        for (engine::Slider* slider : {card().distanceSlider, card().solarSystemDistanceSlider,
                                       card().minSolarSystemDistanceSlider, card().maxSolarSystemDistanceSlider}) {
            EXPECT_FLOAT_EQ(slider->maxValue(), expected.farthest) << expected.text;
        }
        EXPECT_FLOAT_EQ(row(SCENARIO::CUSTOM)->startingPlanetsDistanceBase, expected.scale);
        EXPECT_NEAR(card().listOfPlanets[0]->transform().localScale().x, expected.preview, 1e-6f);
        EXPECT_NEAR(card().solarSystemSunImage->transform().localScale().y, expected.preview, 1e-6f);
    }
    const std::string unit = LocalisationDatabase::Instance().getString("astronomical_unit");
    // Distances are written with at most one decimal. 0.75 and 1.25 are exact ties in binary and
    // go to the even digit, 0.8 and 1.2, while 0.35f is stored a little under 0.35 and gives 0.3.
    // A whole number loses its decimal.
    const struct {
        float au;
        const char* text;
    } distances[] = {{0.75f, "0.8"}, {1.25f, "1.2"}, {2, "2"}, {0.35f, "0.3"}};
    for (const auto& expected : distances) {
        EXPECT_EQ(CarrousselChooseMission::distanceText(expected.au), expected.text + unit);
    }
    // The rounding is for the label alone: the row keeps the full 1.25.
    card().distanceSlider->setValue(1.25f);
    EXPECT_EQ(card().distanceToSun->text(), "1.2" + unit);
    EXPECT_FLOAT_EQ(row(SCENARIO::CUSTOM)->startingPlanetSunDistance, 1.25f);
}

TEST_F(TitleCarouselTest, TheCustomControlsLeaveEveryOtherScenarioAsItIs)
{
    showModes(SCENARIO::CUSTOM);
    // Copied after the card has been filled from the row. Filling moves sliders that can write, so
    // the copy is compared with the one taken in SetUp to show that nothing was written back.
    const Scenario customShown = *row(SCENARIO::CUSTOM);
    EXPECT_EQ(customShown.startingNbPlanet, custom.startingNbPlanet) << "showing the row does not rewrite it";
    EXPECT_EQ(customShown.startingFactionIANumber, custom.startingFactionIANumber);
    EXPECT_FLOAT_EQ(customShown.startingPlanetSunDistance, custom.startingPlanetSunDistance);
    card().changeCurrentMission(SCENARIO::RAPID);
    // Controls moved while another scenario is in view, as a refill or a clamp would move them.
    card().nbFactionSlider->setValue(0);
    card().dropDownSunType->setValue(static_cast<int>(Constants::SUN_TYPES::GIANT_RED));
    // The handlers are also called directly, as a control's event would call them, so the guard
    // has to hold in the handlers and not just in the controls.
    card().UpdateSunType(static_cast<int>(Constants::SUN_TYPES::GIANT_BLUE));
    card().UpdateNbFaction(3);
    card().nbPlanetSlider->setValue(2);
    card().scaleSlider->setValue(1);
    // Opening the modes again refills the card. Any value left over in the controls would have its
    // chance to reach a row here, before the rows are compared.
    title->displayChooseMissionGroup(true);
    const Scenario& now = *row(SCENARIO::RAPID);
    EXPECT_EQ(now.startingFactionIANumber, rapid.startingFactionIANumber);
    EXPECT_EQ(now.startingSunType, rapid.startingSunType);
    EXPECT_EQ(now.startingNbPlanet, rapid.startingNbPlanet);
    EXPECT_FLOAT_EQ(now.startingPlanetsDistanceBase, rapid.startingPlanetsDistanceBase);
    EXPECT_EQ(row(SCENARIO::CUSTOM)->startingFactionIANumber, customShown.startingFactionIANumber);
    EXPECT_EQ(row(SCENARIO::CUSTOM)->startingSunType, customShown.startingSunType);
}

TEST_F(TitleCarouselTest, TheCustomGameStartsWithWhatItsControlsChose)
{
    showModes(SCENARIO::CUSTOM);
    std::shared_ptr<Scenario> started;
    CIV species = CIV::BEAR;
    // Takes the place of the real launch, so the scenario handed over can be examined without
    // starting a game.
    card().onLaunch = [&](CIV pSpecies, std::shared_ptr<Scenario> pScenario) {
        species = pSpecies;
        started = std::move(pScenario);
    };
    // A loadout is chosen first and then overruled by the toggle that gives every resource. The
    // choice has to survive underneath, as the second launch, with the toggle off, must start with
    // loadout 1.
    card().dropDownLoadout->setValue(1);
    card().loadoutToggleButton->setIsOn(true);
    card().distanceToggleButton->setIsOn(true);
    EXPECT_EQ(card().distanceToSun->text(), "?");
    card().LaunchCurrentScenario();
    ASSERT_TRUE(started);
    EXPECT_EQ(species, CIV::NONE) << "the species is chosen next";
    EXPECT_EQ(started->startingResourcesList.size(), 31U);
    for (const Resource& resource : started->startingResourcesList) {
        EXPECT_EQ(resource.Quantity(), CarrousselChooseMission::ALL_LOADOUT_QUANTITY);
        EXPECT_NE(resource.PrimaryType(), Constants::RESOURCE_TYPES::SCIENCE_UNIT);
        EXPECT_NE(resource.PrimaryType(), Constants::RESOURCE_TYPES::ASCENSION);
    }
    // The card shows "?", so the player cannot see the distance, but the launched scenario still
    // has to carry a usable number from 0.5 to 4.
    EXPECT_GE(started->startingPlanetSunDistance, 0.5f);
    EXPECT_LE(started->startingPlanetSunDistance, 4.f);

    card().loadoutToggleButton->setIsOn(false);
    card().LaunchCurrentScenario();
    const auto& loadouts = ScriptableObjectManager::Instance->scenarioSo->customLoadout;
    ASSERT_GT(loadouts.size(), 1U);
    EXPECT_EQ(started->startingResourcesList.size(), loadouts[1].listOfResources.size()) << "the loadout chosen";
}

// ---- The species page ----

TEST_F(TitleCarouselTest, AnArrowStepLandsHalfASecondLaterAndTurnsTheColumnToo)
{
    title->displayChooseFaction();
    ChooseFaction& page = *views().faction;
    const auto species = ChooseFaction::speciesInOrder();
    ASSERT_EQ(page.chosen(), species[0]);
    page.moveToNextFaction();
    // The step lands after half a second: at 0.48 s the old species still stands, and at 0.52 s
    // the new one does.
    seconds(0.48f);
    EXPECT_EQ(page.chosen(), species[0]);
    seconds(0.04f);
    EXPECT_EQ(page.chosen(), species[1]);
    ASSERT_NE(page.carousselMenu->currentButton, nullptr);
    EXPECT_EQ(page.carousselMenu->currentButton->ActionValue(), static_cast<int>(species[1]));
    EXPECT_EQ(page.carousselMenu->currentButton->index, 0);

    // Both presses come before either has landed, and both count: from place 1 two steps back lead
    // to -1, which wraps to the last species.
    page.moveToPreviousFaction();
    page.moveToPreviousFaction();
    seconds(0.52f);
    EXPECT_EQ(page.chosen(), species.back()) << "round the end of the column";
    EXPECT_EQ(page.carousselMenu->currentButton->ActionValue(), static_cast<int>(species.back()));
}

TEST_F(TitleCarouselTest, AnArrowStepNeverLandsOnceThePageHasClosed)
{
    title->displayChooseFaction();
    ChooseFaction& page = *views().faction;
    const auto species = ChooseFaction::speciesInOrder();
    page.moveToNextFaction();
    // The page closes 0.2 s into the half second of the step. The full second waited afterwards
    // gives a step still pending ample time to land, and neither the choice nor the column may
    // move.
    seconds(0.2f);
    title->back();
    ASSERT_FALSE(shown(page));
    seconds(1);
    EXPECT_EQ(page.chosen(), species[0]);
    EXPECT_EQ(page.carousselMenu->currentButton->ActionValue(), static_cast<int>(species[0]));
}

// ---- The decor and the information popup ----

namespace decor {

using TitleDecorTest = TitleCarouselTest;

TEST_F(TitleDecorTest, TheSolarSystemGrowsAsThePlayerGoesFurtherInAndTheCameraClimbsAtTheLaunch)
{
    seconds(0.6f);
    engine::GameObject& system = *views().solarSystem;
    EXPECT_FLOAT_EQ(system.transform().localScale().x, 0) << "nothing behind the home";
    EXPECT_FLOAT_EQ(views().camera->transform().position().y, app::TitleScene::HOME_CAMERA_Y);
    // Each step opens a group through a pointer to the member function, so one loop checks them
    // all. The last one goes home again, which has to bring the system back from full size to
    // nothing.
    const struct {
        void (app::TitleScene::*open)();
        float scale;
    } steps[] = {{&app::TitleScene::displayChooseGameGroup, 0.3f},
                 {&app::TitleScene::displayChooseNewGameGroup, 0.5f},
                 {&app::TitleScene::displayChooseFaction, 1.f},
                 {&app::TitleScene::displayTitleGroup, 0.f}};
    for (const auto& step : steps) {
        (title->*step.open)();
        seconds(0.6f);
        EXPECT_NEAR(system.transform().localScale().y, step.scale * TitleUI::DECOR_SIZE, 1e-4f);
    }
    // The species is given, so the game is launched without asking for one. After 0.3 s the camera
    // must be on its way, strictly between the two heights, which rules out a jump.
    title->displayFreeGame(CIV::OWL, row(SCENARIO::CLASSIC));
    seconds(0.3f);
    const float rising = views().camera->transform().position().y;
    EXPECT_GT(rising, app::TitleScene::HOME_CAMERA_Y);
    EXPECT_LT(rising, app::TitleScene::LAUNCH_CAMERA_Y);
    EXPECT_EQ(views().planetImage->sprite().name,
              art().miniPlanetOf(GameInfo::Instance()->CurrentSolarSystem()->planets.front()->miniPlanetGraphType))
        << "the planet of the game to be played";
}

TEST_F(TitleDecorTest, TheVersionOpensItsNotesAndTheBackKeyClosesThemAlone)
{
    title->displayTitleGroup();
    SceneDriver::tap(*views().versionButton);
    seconds(0.6f);
    PopupInfo& popup = *views().popupInfo;
    ASSERT_TRUE(shown(popup));
    EXPECT_EQ(popup.descriptionTxt->text(), LocalisationDatabase::Instance().getString("VERSION_INFO"));
    // At home a back press that reached the title would ask to quit, so the popup has to take the
    // press for itself. The checks below cover both the group and the request to quit.
    engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
    SceneDriver::frame();
    engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
    seconds(0.5f);
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(title->isShown(app::TitleScene::GROUP::TITLE_GROUP)) << "the press closed the popup, nothing else";
    EXPECT_FALSE(engine::Engine::quitRequested());
}

}  // namespace decor

}  // namespace
