// The title's start-team page beside the species page, played by touch: the team's averages and its hold on the
// first planet, the deck's slots, the species' details, the page whose start is pressed deciding the game, and the
// loading view that follows.

#include "app/NewGameStart.h"
#include "data/AnimalsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/ResearchSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/GameObject.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/CarrousselChooseMission.h"
#include "screens/ChooseAvailableCiv.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseMissionUI.h"
#include "screens/ChooseStartTeamBt.h"
#include "screens/LoadingSceneView.h"
#include "screens/PopupChooseFaction.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using driver::SceneDriver;
using CIV = Constants::CIV_TYPES;
using SCENARIO = Constants::SCENARIO_NAME;

// Expected texts are taken from the same table as the page's, so the tests do not depend on the
// wording.
std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

class StartTeamTest : public ::testing::Test {
protected:
    // Brings the title to the builder's species page by taps alone. One test calls it a second
    // time to return from a game, so every step here has to work on a used fixture as well as on a
    // new one.
    void SetUp() override
    {
        SceneDriver::resetViews();
        // Set before anything is saved, so that the record below lands in the temporary folder.
        engine::UserDir::configure(folder.path, {});
        PlayerInfo played;
        played.UpdateHighscore(100, 10, CIV::BEAR, SCENARIO::TUTORIAL);
        PlayerInfo::Instance() = played;
        ASSERT_TRUE(GameManager::SavePlayerInfo());
        // On a second call emplace destroys the old driver before it builds the new one, so two
        // runs never overlap.
        run.emplace(11);
        SceneDriver::frame();
        // Home, a new game, the modes, the builder's card: its species left open.
        SceneDriver::tap(*views().firstTouchButton);
        SceneDriver::tap(*views().newGameButton);
        SceneDriver::tap(*views().modesButton);
        CarrousselChooseMission& card = *views().missions->chooseMission;
        SceneDriver::tap(*card.listOfToggles[static_cast<std::size_t>(SCENARIO::BUILDER)]);
        // A check that the tapped toggle really chose the builder; the index relies on the toggles
        // being in enum order.
        ASSERT_EQ(card.scenario->name, SCENARIO::BUILDER);
        SceneDriver::tap(*card.buttonChoose);
        ASSERT_TRUE(shown(*views().faction));
        // Points into the game's live table, which tests may change through row(); the copy on the
        // next line is what TearDown puts back.
        mSpecies = &ScriptableObjectManager::Instance->animalsSo->listOfAnimalStruct;
        mKept = *mSpecies;
    }
    void TearDown() override
    {
        // The pointer is null if SetUp stopped early, and the table may be gone with its manager.
        // The restore comes before run.reset(), while the table can still be written to.
        if (mSpecies && ScriptableObjectManager::Instance) {
            *mSpecies = mKept;
        }
        run.reset();
        PlayerInfo::Instance() = PlayerInfo();
    }

    // Looks the views up at each call, since a new run replaces them; a reference kept across a
    // second SetUp would dangle. It throws because a reference cannot stand for a missing title.
    static TitleUI& views()
    {
        TitleUI* found = SceneDriver::titleViews();
        if (!found) {
            throw std::runtime_error("no title views");
        }
        return *found;
    }
    static ChooseAvailableCiv& team() { return *views().team; }
    static bool shown(engine::Component& pPart) { return pPart.gameObject().activeInHierarchy(); }
    // The home planet of the game being prepared, which the team page fills in before any start is
    // pressed.
    static Planet& firstPlanet() { return *GameInfo::Instance()->CurrentSolarSystem()->planets.front(); }
    // Gives the live row, indexed by the enum value, so that writing to it changes what the pages
    // show.
    AnimalsSO::AnimalStruct& row(CIV pSpecies) { return (*mSpecies)[static_cast<std::size_t>(pSpecies)]; }

    // The switch goes both ways, so it is tapped only if the team is hidden; a tap on an open team
    // page would bring the species page back.
    static void openTeam()
    {
        if (!shown(team())) {
            SceneDriver::tap(*views().teamSwitch);
        }
        ASSERT_TRUE(shown(team()));
        ASSERT_FALSE(shown(*views().faction->startButton)) << "the species page is under the team's";
    }
    // Throws instead of returning null, so a species without a button ends the test at the place
    // where it was asked for.
    static ChooseStartTeamBt& speciesButton(CIV pSpecies)
    {
        for (ChooseStartTeamBt* button : team().speciesButtons) {
            if (button->civType == pSpecies) {
                return *button;
            }
        }
        throw std::runtime_error("no button for the species");
    }
    // A tap on the species' button, then the popup's choose button.
    static void addToTeam(CIV pSpecies)
    {
        SceneDriver::tap(speciesButton(pSpecies));
        PopupChooseFaction& popup = *team().popupChooseFaction;
        ASSERT_TRUE(shown(popup));
        // Makes sure the popup is about the tapped species before its button adds whatever it
        // holds.
        ASSERT_EQ(popup.civType, pSpecies);
        SceneDriver::tap(*popup.chooseButton);
        EXPECT_FALSE(shown(popup));
    }
    // Finds the button by its object's name, which ends in the species' enum value. If none
    // matches, nothing is tapped and the check at the end fails.
    static void chooseSpecies(CIV pSpecies)
    {
        ChooseFaction& faction = *views().faction;
        for (engine::Button* button : faction.buttons) {
            if (button->gameObject().name() == "Species " + std::to_string(static_cast<int>(pSpecies))) {
                SceneDriver::tap(*button);
            }
        }
        // The column turns the species up to its top cell.
        SceneDriver::frames(40);
        ASSERT_EQ(faction.chosen(), pSpecies);
    }

    // Declared before the driver, so it is destroyed after it and the folder outlasts the run that
    // writes to it.
    test::TempFolder folder{"start-team"};
    // Optional so that SetUp can start a fresh run in the middle of a test, and TearDown can end
    // it before the singletons are cleared.
    std::optional<SceneDriver> run;
    std::vector<AnimalsSO::AnimalStruct>* mSpecies = nullptr;
    std::vector<AnimalsSO::AnimalStruct> mKept;
};

TEST_F(StartTeamTest, TheTeamsAveragesAreShownAndItsSpeciesAreTheFirstPlanets)
{
    // Lowered so that the averages have fractions: with the chicken's 2 the first case gives (1 +
    // 2) / 2 = 1.5.
    row(CIV::KOALA).food = 1;
    struct Case {
        const char* name;
        std::vector<CIV> team;
        float food;
        float ascension;
    };
    // The food values are 1 for the koala, 2 for the chicken, 3 for the monkey and 4 for the bear,
    // so the full ship has (3 + 1 + 4) / 3 = 8 / 3. An empty team must give 0, not a division by
    // zero.
    const Case cases[] = {
        {"food 1 and 2", {CIV::KOALA, CIV::CHICKEN}, 1.5f, 5.5f},
        {"food 2 and 3", {CIV::CHICKEN, CIV::MONKEY}, 2.5f, 6.5f},
        {"a full ship", {CIV::MONKEY, CIV::KOALA, CIV::BEAR}, 8.f / 3, 6.f},
        {"nobody", {}, 0.f, 0.f},
    };
    openTeam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The deck still holds the team of the previous case; each filled slot is emptied through
        // its own button.
        for (ChooseStartTeamBt* slot : team().civDeck) {
            if (slot->isNotEmpty()) {
                SceneDriver::tap(*slot->transform().find("Remove")->gameObject().getComponent<engine::Button>());
            }
        }
        // A removed slot becomes the current one. After a team of two, slots 0 and 1 are emptied
        // in turn and 1 is left current, so the next species would go there. Removing slot 0 once
        // more, though it is empty, brings the index back to 0.
        SceneDriver::tap(
            *team().civDeck.front()->transform().find("Remove")->gameObject().getComponent<engine::Button>());
        ASSERT_EQ(team().currentIndex, 0);
        for (const CIV species : c.team) {
            addToTeam(species);
        }
        // The team is read in the order of the deck, so this checks the slots as well as the
        // species.
        EXPECT_EQ(team().team(), c.team);
        EXPECT_NEAR(team().averageFood(), c.food, 1e-5);
        EXPECT_NEAR(team().averageAscension(), c.ascension, 1e-5);
        // The label holds more than the number, so the formatted average is only searched for
        // within it.
        EXPECT_NE(team().foodPerCycle->getText().find(AllResourcesText::averageNumber(c.food)), std::string::npos)
            << team().foodPerCycle->getText();
        // The planet keeps its species as a set, so the order of the choices is lost there and
        // only membership is compared.
        EXPECT_EQ(firstPlanet().listOfCivTypesAvailables, std::set<CIV>(c.team.begin(), c.team.end()));
        // An empty team has no first species, and front() on an empty vector is undefined.
        if (!c.team.empty()) {
            EXPECT_EQ(GameInfo::Instance()->playerFaction, c.team.front());
        }
        EXPECT_EQ(team().startButton->interactable(), !c.team.empty()) << "no game without a species";
        // Which alliance name is given is left open: any entry of the list will do, but a text
        // from outside it fails.
        const std::string name = team().civNameText->text();
        bool named = false;
        for (int n = 0; n < LocalisationKeys::ALLIANCE_NAMES; ++n) {
            named = named || name == text(LocalisationKeys::allianceName(n));
        }
        EXPECT_TRUE(named) << name;
    }
}

TEST_F(StartTeamTest, TheDeckHoldsNoMoreSpeciesThanTheStartingShipHasSeats)
{
    openTeam();
    // The page must be laid out with one slot for each seat; the expectations below rest on there
    // being three.
    ASSERT_EQ(team().civDeck.size(), static_cast<std::size_t>(StarshipStructure::SEATS));
    EXPECT_EQ(team().deckSize, StarshipStructure::SEATS);
    // Owl, pig and lion fill slots 0, 1 and 2 and the index wraps to 0. The panda then takes the
    // owl's place, which leaves 1 as the current slot.
    const CIV chosen[] = {CIV::OWL, CIV::PIG, CIV::LION, CIV::PANDA};
    for (const CIV species : chosen) {
        addToTeam(species);
    }
    EXPECT_EQ(team().team(), (std::vector<CIV>{CIV::PANDA, CIV::PIG, CIV::LION})) << "the fourth wraps to slot 0";
    EXPECT_EQ(team().currentIndex, 1);

    // A removed slot becomes the current one, and the next choice fills it.
    SceneDriver::tap(*team().civDeck[2]->transform().find("Remove")->gameObject().getComponent<engine::Button>());
    EXPECT_EQ(team().currentIndex, 2);
    EXPECT_EQ(team().team(), (std::vector<CIV>{CIV::PANDA, CIV::PIG}));
    EXPECT_FALSE(team().civIsOnDeck(CIV::LION));
    // Slot 2 is the last, so filling it moves the index round to 0, although slot 0 is taken.
    addToTeam(CIV::OWL);
    EXPECT_EQ(team().team(), (std::vector<CIV>{CIV::PANDA, CIV::PIG, CIV::OWL}));
    EXPECT_EQ(team().currentIndex, 0);
}

TEST_F(StartTeamTest, ADeckLaidOutWithMoreSlotsThanSeatsUsesOnlyTheSeats)
{
    // Two more slots laid out before the page is first shown.
    ChooseAvailableCiv& page = team();
    for (int extra = 0; extra < 2; ++extra) {
        auto& slot = engine::GameObject::create("Extra", &page.transform()).addComponent<ChooseStartTeamBt>();
        slot.spriteBody = &engine::GameObject::create("Body", &slot.transform()).addComponent<engine::Image>();
        slot.Reinit();
        page.civDeck.push_back(&slot);
    }
    openTeam();
    EXPECT_EQ(page.deckSize, StarshipStructure::SEATS);
    // Six picks go round the three seats twice, so the index has to wrap two times without
    // reaching the extra slots. ChooseCiv is called directly, past the popup.
    for (int pick = 0; pick < 2 * StarshipStructure::SEATS; ++pick) {
        page.ChooseCiv(static_cast<CIV>(pick));
        EXPECT_LT(page.currentIndex, StarshipStructure::SEATS);
    }
    // Six different species were chosen, yet only the last three are left, one for each seat.
    EXPECT_EQ(page.team().size(), static_cast<std::size_t>(StarshipStructure::SEATS));
    // The surplus slot is hidden as well as skipped, so the player sees no seat that cannot be
    // filled.
    EXPECT_FALSE(page.civDeck.back()->gameObject().activeSelf());
}

TEST_F(StartTeamTest, TheDetailsShowTheSpeciesAndARowForItsFirstResearchOnly)
{
    // An empty first research with a real second one: a popup that looked past the first entry
    // would show a row for the owl.
    row(CIV::OWL).researchTypes = {Constants::RESEARCH_TYPES::NONE, Constants::RESEARCH_TYPES::ASTRONOMY};
    openTeam();
    PopupChooseFaction& popup = *team().popupChooseFaction;
    const PrefabSO& art = *PrefabSO::current();
    struct Case {
        CIV species;
        bool researchRow;
    };
    // The owl has the row hidden, the chicken has it shown again, and the elephant keeps it with
    // another species, so a state left over from the last opening would be noticed.
    for (const Case c : {Case{CIV::OWL, false}, Case{CIV::CHICKEN, true}, Case{CIV::ELEPHANT, true}}) {
        SCOPED_TRACE(static_cast<int>(c.species));
        SceneDriver::tap(speciesButton(c.species));
        ASSERT_TRUE(shown(popup));
        const AnimalsSO::AnimalStruct& species = row(c.species);
        EXPECT_EQ(popup.researchRow->activeSelf(), c.researchRow);
        // The text counts only where the row is shown; a hidden row may still hold the previous
        // species' research.
        if (c.researchRow) {
            EXPECT_EQ(popup.researchText->text(), text(ResearchSO::nameKey(species.researchTypes[0])));
        }
        EXPECT_EQ(popup.factionName->text(), text(AnimalsSO::nameKey(c.species)));
        EXPECT_EQ(popup.factionIcon->sprite().name, art.bigIconFactionOf(c.species));
        EXPECT_EQ(popup.slotGroundType->sprite().name, art.bigSlotSpriteOf(species.groundTypePref));
        EXPECT_EQ(popup.bigFactionImage->sprite().name, art.bigSpriteFactionOf(static_cast<int>(c.species)));
        EXPECT_EQ(popup.criticalChanceText->text(), PopupChooseFaction::percent(species.criticalProd));
        EXPECT_EQ(popup.resistanceSlider->value(), static_cast<float>(species.survivalBase));
        // Food is drawn as a row of icons, one active icon for each unit, so the active ones are
        // counted.
        int eaten = 0;
        for (const engine::Image* icon : popup.foodEatenSprites) {
            eaten += icon->gameObject().activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(eaten, species.food);
        // Left by the close button, not by the choose button, so that the team can be checked as
        // still empty after the loop.
        SceneDriver::tap(*popup.transform().find("Close")->gameObject().getComponent<engine::Button>());
        EXPECT_FALSE(shown(popup));
    }
    EXPECT_TRUE(team().team().empty()) << "closing the details chooses nothing";
}

// The function is static and needs no title page, so this runs without the fixture.
TEST(StartTeamPercent, SharesReadInTheirShortestForm)
{
    // 0.125 must keep its half percent, while whole shares show no decimals. 0.3f * 3 is not
    // exactly 0.9 in binary and must still read as 90%.
    const std::pair<float, const char*> cases[] = {
        {0.08f, "8%"}, {0.125f, "12.5%"}, {0.07f, "7%"}, {0.f, "0%"}, {0.3f * 3, "90%"}};
    for (const auto& [share, written] : cases) {
        EXPECT_EQ(PopupChooseFaction::percent(share), written);
    }
}

// Both pages are filled in for each case, with different species, so the game shows which of the
// two it listened to.
TEST_F(StartTeamTest, ThePageWhoseStartIsPressedDecidesTheGame)
{
    struct Case {
        const char* name;
        bool teamStarts;
        CIV player;
        std::set<CIV> crew;
    };
    // The team's first species is the player's even where it comes before the others in no order of the set.
    const Case cases[] = {
        {"the team's start", true, CIV::PENGUIN, {CIV::PENGUIN, CIV::CHICKEN}},
        {"the species' start", false, CIV::OWL, {CIV::OWL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.teamStarts) {
            // The owl is chosen first and then left behind on the species page; it must appear
            // neither as the player's species nor in the crew.
            chooseSpecies(CIV::OWL);
            openTeam();
            addToTeam(CIV::PENGUIN);
            addToTeam(CIV::CHICKEN);
            SceneDriver::tap(*team().startButton);
        } else {
            // The reverse order: a team of two is made and then abandoned for the species page, so
            // penguin and chicken must not be in the crew.
            openTeam();
            addToTeam(CIV::PENGUIN);
            addToTeam(CIV::CHICKEN);
            // The team page is open here, so the same switch leads back to the species page.
            SceneDriver::tap(*views().teamSwitch);
            chooseSpecies(CIV::OWL);
            SceneDriver::tap(*views().faction->startButton);
        }
        // Looked at between the press and the landing, since these views belong to the title and
        // are not used once the game is on.
        LoadingSceneView& loading = *views().loading;
        ASSERT_TRUE(shown(loading));
        EXPECT_EQ(loading.speciesImage->sprite().name,
                  PrefabSO::current()->bigSpriteFactionOf(static_cast<int>(c.player)));
        // Which tip comes up depends on how many were shown before, so the view is asked for its
        // number.
        EXPECT_EQ(loading.tipText->text(), text(LocalisationKeys::loadingTip(loading.tip())));
        ASSERT_TRUE(SceneDriver::landWithin(app::NewGameStart::MAX_SECONDS));
        const GameInfo& game = *GameInfo::Instance();
        EXPECT_EQ(game.playerFaction, c.player);
        // Gathered as a set, so several civs of one species count once and only the kinds on board
        // are compared.
        std::set<CIV> crew;
        for (const auto& civ : game.colonizedPlanets.front()->listOfCiv) {
            crew.insert(civ->CivType());
        }
        EXPECT_EQ(crew, c.crew);
        // Only the first case needs the way back; after the last one TearDown ends the run.
        if (c.teamStarts) {
            // Back to the title for the next case, its species page open again.
            SetUp();
        }
    }
}

TEST_F(StartTeamTest, TheLoadingViewShowsTheNextTipEachTimeItIsShown)
{
    LoadingSceneView& loading = *views().loading;
    std::set<std::string> tips;
    // One full round: as many shows as there are tips, each made by switching the view on and off
    // again.
    for (int shows = 0; shows < LocalisationKeys::LOADING_TIPS; ++shows) {
        loading.gameObject().setActive(true);
        const std::string tip = loading.tipText->text();
        EXPECT_EQ(tip, text(LocalisationKeys::loadingTip(loading.tip())));
        // A key that is not in the table could come back as its own text, and the comparison above
        // would then pass with nothing translated.
        EXPECT_NE(tip, LocalisationKeys::loadingTip(loading.tip())) << "a tip of the text table";
        tips.insert(tip);
        ASSERT_NE(SoundManager::Instance, nullptr);
        // Waiting follows the view: it begins when the view is switched on and ends when it is
        // switched off, as checked below.
        EXPECT_TRUE(SoundManager::Instance->awaitingGame()) << "the sound bank waits for the game meanwhile";
        loading.gameObject().setActive(false);
        EXPECT_FALSE(SoundManager::Instance->awaitingGame());
    }
    // The set drops repeats, so it reaches the full number only if no tip came twice in the round.
    EXPECT_EQ(tips.size(), static_cast<std::size_t>(LocalisationKeys::LOADING_TIPS)) << "every tip in turn";
    // A run started again in the same process (a replay) shows the tips from the first again.
    loading.gameObject().setActive(true);
    loading.gameObject().setActive(false);
    // The full round ended where it began, and the extra show just before moves the sequence off
    // its first tip. Without that show, tip 0 would come next even if the restart did nothing.
    LoadingSceneView::restartTips();
    loading.gameObject().setActive(true);
    EXPECT_EQ(loading.tip(), 0);
    loading.gameObject().setActive(false);
    // The species can be set while the view is hidden; the picture changes at once and does not
    // wait for the next show.
    loading.setCiv(CIV::LION);
    EXPECT_EQ(loading.speciesImage->sprite().name,
              PrefabSO::current()->bigSpriteFactionOf(static_cast<int>(CIV::LION)));
    EXPECT_EQ(loading.loadingText->text(), text("LOADING"));
}

}  // namespace
