/*
 * Drives the HUD's resource bar frame by frame and checks what its cells and its food line show.
 * ResourceViewTest builds the bar on the scene of HudSceneTest, and FoodLineTest adds known meals
 * and ascension on the planet. The tests change the stock, tap or drag at cell centres, step
 * frames, then read labels, colours and the cell order. A quantity set directly on a resource is
 * followed by a refresh call on the bar, while one added through the stock is expected to show at
 * once. The cell order lives in the PlayerInfo singleton, so it outlasts the bar and the game that
 * changed it.
 */
#include "hud/ResourceView.h"

#include "HudSceneTest.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/ScriptableObjectManager.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "hud/AllResourcesText.h"
#include "hud/ResourceCell.h"
#include "hud/ResourceCellManager.h"
#include "model/DelegatesAndEvents.h"
#include "platform/core/Log.h"
#include "platform/io/SaveReader.h"
#include "platform/io/SaveWriter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"
#include "support/FakeHud.h"

#include <algorithm>
#include <string>

namespace {

using hudtest::RES;

// The picture at the end of a cell's quantity, taken by the type's own number.
std::string icon(RES pType)
{
    return "<sprite=\"icons_ressources\" index=" + std::to_string(static_cast<int>(pType)) + ">";
}

// A quantity and its picture inside a link to the resource's encyclopedia entry, as the food line
// writes them. The picture's number comes from the caller, not from the type as in icon().
std::string piece(const char* pType, int pQuantity, int pPicture)
{
    return std::string("<link=ENCYCLOPEDIA-RESOURCES-") + pType + ">" + std::to_string(pQuantity) +
           "<sprite=\"icons_ressources\" index=" + std::to_string(pPicture) + "></link>";
}

class ResourceViewTest : public hudtest::HudSceneTest {
protected:
    void SetUp() override
    {
        HudSceneTest::SetUp();
        buildBar();
    }
    // Kept apart from SetUp() because the drag test builds the bar again after each new game. The
    // frame and the layout come before any test asks for a cell's centre to touch.
    void buildBar()
    {
        mBar = &ResourceView::build(hud());
        frame();
        layout();
    }

    ResourceCellManager& cells() { return *mBar->resourceCellManager; }
    ResourceCell& cell(int pIndex) { return *cells().resourceTypeCells[static_cast<std::size_t>(pIndex)]; }
    // Searches the cells themselves, so it tells what is on screen and not what the profile says.
    // A cell without a resource is passed over before its type is read. The result is -1 when no
    // cell shows the type, and that must not go on to cell(), where the cast would make it a huge
    // index.
    int cellShowing(RES pType)
    {
        for (int i = 0; i < cells().size; ++i) {
            if (cell(i).hasResource && cell(i).resource.PrimaryType() == pType) {
                return i;
            }
        }
        return -1;
    }
    engine::Vec2 centre(int pIndex) { return centreOf(cell(pIndex).bgImage->rectTransform()); }
    // The cell recorded in the profile for that type, to be held against cellShowing().
    static int order(RES pType)
    {
        return PlayerInfo::Instance().resourceTypeDisplayedIndex[static_cast<std::size_t>(pType)];
    }

    ResourceView* mBar = nullptr;
};

TEST_F(ResourceViewTest, TheBuiltInOrderPutsEachTypeInItsCell)
{
    // The position in this list is the number of the cell: wood in 0, rare gas in 19, tree seeds
    // in 32.
    const RES shown[] = {
        RES::WOOD, RES::STONE,        RES::IRON,      RES::GOLD,    RES::ASCENSION, RES::EXPLOSIVE, RES::FOOD,
        RES::OIL,  RES::COAL,         RES::SAND,      RES::URANIUM, RES::STEEL,     RES::PLASTIC,   RES::COMPUTER,
        RES::PROB, RES::SCIENCE_UNIT, RES::MISSILE,   RES::GLASS,   RES::WATER,     RES::RARE_GAS,  RES::TECH,
        RES::ICE,  RES::PAPER,        RES::BOOK,      RES::CLAY,    RES::CONCRETE,  RES::DIAMOND,   RES::FERTILIZER,
        RES::RUBY, RES::EMERALD,      RES::NETHERIUM, RES::COPPER,  RES::TREE_SEED};
    // An assertion and not an expectation, because the loop reads the list above up to this size.
    ASSERT_EQ(cells().size, 33);
    for (int i = 0; i < cells().size; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cellShowing(shown[i]), i);
    }
    EXPECT_EQ(cellShowing(RES::ASCENSION), 4);
    EXPECT_EQ(cellShowing(RES::RARE_GAS), 19);
    EXPECT_EQ(cellShowing(RES::NETHERIUM), 30);
}

TEST_F(ResourceViewTest, ACellShowsItsQuantityAndIconOnceTheTypeIsDiscovered)
{
    // The empty cell below proves something only if the new game has not found rubies yet.
    ASSERT_FALSE(stock().isDiscovered(RES::RUBY));
    ResourceCell& ruby = cell(cellShowing(RES::RUBY));
    EXPECT_FALSE(ruby.labelShown()) << "never found and none held: an empty cell";
    EXPECT_TRUE(ruby.bgImage->gameObject().activeSelf()) << "the background stays";

    stock().addPrimaryResource(static_cast<int>(RES::RUBY), 2500);
    EXPECT_TRUE(ruby.labelShown());
    EXPECT_EQ(ruby.cellText->text(), "2.5k" + icon(RES::RUBY));
    // Taking the same amount away brings the stock back to 0 but leaves the type discovered, so
    // the label stays.
    stock().addPrimaryResource(static_cast<int>(RES::RUBY), -2500);
    EXPECT_EQ(ruby.cellText->text(), "0" + icon(RES::RUBY)) << "found once, shown even at 0";
}

TEST_F(ResourceViewTest, ALitCellFadesOnePercentAFrameToItsDarkRest)
{
    ResourceCell& wood = cell(0);
    stock().addPrimaryResource(static_cast<int>(RES::WOOD), 3);
    EXPECT_EQ(wood.bgImage->color(), ResourceCell::LIT);
    frame();
    // One frame covers a hundredth of the way from lit to rest. With a resting red of 0.2, for
    // example, it would go from 1 to 0.992.
    EXPECT_NEAR(wood.bgImage->color().r, 1 + (ResourceCell::defaultColor.r - 1) * 0.01f, 1e-6f);
    EXPECT_NEAR(wood.bgImage->color().a, 0.6f + (ResourceCell::defaultColor.a - 0.6f) * 0.01f, 1e-6f);
    // If each frame takes 1% of what is left, 0.99 to the power 501 leaves about 0.0065 of the
    // way, which is inside the tolerance of 0.01.
    frames(500);
    EXPECT_NEAR(wood.bgImage->color().r, ResourceCell::defaultColor.r, 0.01f);
    EXPECT_NEAR(wood.bgImage->color().a, ResourceCell::defaultColor.a, 0.01f);
}

TEST_F(ResourceViewTest, AnEmptyCellIsAFaintWholePlaceOnNoBand)
{
    ResourceCell& ruby = cell(cellShowing(RES::RUBY));
    ASSERT_FALSE(ruby.labelShown());
    // Gives any fade time to run, so the colour compared next is the one the cell rests on.
    frames(200);
    EXPECT_EQ(ruby.bgImage->color(), ResourceCell::EMPTY) << "a faint place, not the dark rest of a quantity";
    EXPECT_LT(ResourceCell::EMPTY.a, 0.15f);
    // Nothing but its label under it: no marks in a corner.
    EXPECT_EQ(ruby.bgImage->transform().childCount(), 1U);
    // The bar's own image is fully transparent, so only the cells put anything behind the
    // quantities.
    EXPECT_EQ(mBar->gameObject().getComponent<engine::Image>()->color().a, 0.f) << "the clouds go on between the cells";

    stock().addPrimaryResource(static_cast<int>(RES::RUBY), 5);
    frames(500);
    EXPECT_NEAR(ruby.bgImage->color().a, ResourceCell::defaultColor.a, 0.01f) << "a quantity gets its backing";
}

TEST_F(ResourceViewTest, ATapShowsTheNameForThreeSecondsOrUntilTheNextTap)
{
    ResourceCell& wood = cell(0);
    // Setting the quantity on the resource is followed by a refresh of the whole bar, which writes
    // the label the test starts from.
    stock().getResource(RES::WOOD)->setQuantity(40);
    mBar->UpdateAllResources(stock());
    const std::string name = "<size=20>" + LocalisationDatabase::Instance().getString("RESOURCE_0") + " </size>";
    const std::string quantity = "40" + icon(RES::WOOD);

    tap(centre(0));
    EXPECT_EQ(wood.cellText->text(), name);
    // A frame is a fiftieth of a second here: 145 frames are 2.9 s and the 10 that follow make 3.1
    // s, one check on each side of the limit.
    frames(145);
    EXPECT_EQ(wood.cellText->text(), name);
    frames(10);
    EXPECT_EQ(wood.cellText->text(), quantity) << "back to the quantity after 3 s";

    tap(centre(0));
    tap(centre(0));
    EXPECT_EQ(wood.cellText->text(), quantity) << "a second tap returns at once";
    // Four seconds, longer than the first tap's three. A timer left running by that tap would turn
    // the cell to its name in this time.
    frames(200);
    EXPECT_EQ(wood.cellText->text(), quantity) << "and leaves no toggle pending";

    const int emptyCell = cellShowing(RES::TREE_SEED);
    // Adding 0 leaves nothing to show. The text is read after this call, so whatever the call
    // itself does to the label is not taken for an effect of the tap.
    stock().addPrimaryResource(static_cast<int>(RES::TREE_SEED), 0);
    const std::string before = cell(emptyCell).cellText->text();
    tap(centre(emptyCell));
    EXPECT_EQ(cell(emptyCell).cellText->text(), before) << "a cell of nothing does not turn";
}

TEST_F(ResourceViewTest, EveryCellKeepsItsQuantityInsideItselfHoweverLarge)
{
    const float room = ResourceCell::WIDTH - 4;
    // Runs from a single digit, which must not be shrunk at all, to nine digits, which must fit
    // without falling to 0.6 of the full size.
    for (const int quantity : {1, 999, 2300, 100000, 999999, 123456789}) {
        for (int i = 0; i < cells().size; ++i) {
            stock().getResource(cell(i).resource.PrimaryType())->setQuantity(quantity);
        }
        mBar->UpdateAllResources(stock());
        for (int i = 0; i < cells().size; ++i) {
            SCOPED_TRACE(std::to_string(quantity) + " in cell " + std::to_string(i));
            engine::Label& text = *cell(i).cellText;
            // The label fits by its scale and not by its font size, so the width on screen is the
            // preferred width times this: 100 at a scale of 0.7 takes 70. Both axes must share it
            // or the text would be distorted.
            const float scale = text.transform().localScale().x;
            EXPECT_LE(text.preferredSize().x * scale, room + 0.01f);
            EXPECT_FLOAT_EQ(text.transform().localScale().y, scale);
            EXPECT_GT(scale, 0.6f) << "still readable";
            if (quantity == 1) {
                EXPECT_EQ(scale, 1.f) << "a short quantity keeps its full size";
            }
        }
    }
}

TEST_F(ResourceViewTest, EveryNameShownAfterATapStaysInsideItsCellInEveryLanguage)
{
    using LOCAL = LocalisationDatabase::LOCAL;
    const float room = ResourceCell::WIDTH - 4;
    const TextDataSO& texts = *ScriptableObjectManager::Instance->textDataSo;
    // The language belongs to the shared database, so the one in use is kept to be put back at the
    // end.
    const LOCAL before = LocalisationDatabase::Instance().local;
    for (int i = 0; i < cells().size; ++i) {
        stock().getResource(cell(i).resource.PrimaryType())->setQuantity(5);
    }
    mBar->UpdateAllResources(stock());
    for (const LOCAL language : {LOCAL::FR, LOCAL::EN, LOCAL::RU, LOCAL::ES}) {
        LocalisationDatabase::Instance().updateDictionnary(language, texts);
        for (int i = 0; i < cells().size; ++i) {
            SCOPED_TRACE("language " + std::to_string(static_cast<int>(language)) + ", cell " + std::to_string(i));
            ResourceCell& shown = cell(i);
            // Turns the cell directly instead of by a tap, so no frames are spent on the 132
            // combinations of cell and language.
            shown.toggleNameView();
            ASSERT_TRUE(shown.nameView);
            engine::Label& text = *shown.cellText;
            // A name may be broken over several lines, so the laid-out size is measured, and its
            // height is checked as well as its width.
            const engine::TextLayoutResult& laid = text.textLayout();
            const float scale = text.transform().localScale().x;
            EXPECT_LE(laid.width * scale, room + 0.01f) << text.text();
            EXPECT_LE(laid.height * scale, ResourceCell::HEIGHT + 0.01f) << text.text();
            EXPECT_GT(scale, 0.6f) << "still readable: " << text.text();
            // Broken between words only.
            std::string joined = text.text();
            // With the line breaks turned into spaces, a name broken between words reads as it
            // does in the database. One broken inside a word would keep a stray space, as in "Ra
            // re gas" for "Rare gas", and fail the comparison.
            std::ranges::replace(joined, '\n', ' ');
            const std::string name = LocalisationDatabase::Instance().getString(
                LocalisationKeys::resourceName(shown.resource.PrimaryType()));
            // The closing bracket of the size mark comes right before the name, so the name must
            // be there from its first letter.
            EXPECT_TRUE(joined.ends_with(">" + name + " </size>")) << text.text();
            // Back to the quantity, so that the next language's pass turns the cell to its name
            // again and not away from it.
            shown.toggleNameView();
        }
    }
    LocalisationDatabase::Instance().updateDictionnary(before, texts);
}

TEST_F(ResourceViewTest, TheNameStaysThreeSecondsOfThePlayersTimeAtAnySpeed)
{
    ResourceCell& wood = cell(0);
    stock().getResource(RES::WOOD)->setQuantity(40);
    mBar->UpdateAllResources(stock());
    for (const float speed : {1.f, 20.f, 100.f}) {
        SCOPED_TRACE(speed);
        // At a speed of 100, the 2.9 s stepped below are 290 s of game time. A name timed by the
        // game's clock would be gone long before the first check.
        engine::Time::setTimeScale(speed);
        tap(centre(0));
        ASSERT_TRUE(wood.nameView);
        frames(145);
        EXPECT_TRUE(wood.nameView) << "2.9 s after the tap";
        frames(10);
        EXPECT_FALSE(wood.nameView) << "3.1 s after the tap";
    }
}

TEST_F(ResourceViewTest, DraggingACellOntoAnotherSwapsThemForEveryLaterGame)
{
    stock().getResource(RES::IRON)->setQuantity(30);
    stock().getResource(RES::FOOD)->setQuantity(80);
    mBar->UpdateAllResources(stock());
    ASSERT_EQ(cellShowing(RES::IRON), 2);
    ASSERT_EQ(cellShowing(RES::FOOD), 6);

    press(centre(2));
    // A move of 20 while pressed is enough to start the drag. The carried cell appears and the one
    // it came from is dimmed to half.
    move(centre(2) + engine::Vec2{20, 0});
    ASSERT_TRUE(cells().duringDrag);
    EXPECT_TRUE(cells().dragResourceCell->gameObject().activeSelf()) << "the carried cell follows the finger";
    EXPECT_EQ(cells().dragResourceCell->resource.PrimaryType(), RES::IRON);
    EXPECT_FLOAT_EQ(cell(2).cellText->color().a, 0.5f);
    // Read before the finger reaches the target, because the label may already be shrunk to fit.
    // The target is enlarged from this scale and not from 1: a label at 0.8 would go to 0.96.
    const float rest = cell(6).cellText->transform().localScale().x;
    move(centre(6));
    EXPECT_EQ(cells().targetResourceCell, &cell(6));
    EXPECT_FLOAT_EQ(cell(6).cellText->transform().localScale().x, rest * 1.2f) << "the target stands out";
    // A refresh fits the label again, which could put the resting scale back. The enlargement has
    // to survive it for as long as the cell is the target.
    stock().getResource(RES::FOOD)->setQuantity(81);
    mBar->UpdateAllResources(stock());
    EXPECT_FLOAT_EQ(cell(6).cellText->transform().localScale().x, rest * 1.2f)
        << "a change of the target's stock during the drag keeps it standing out";
    release(centre(6));

    EXPECT_FALSE(cells().duringDrag);
    EXPECT_FALSE(cells().dragResourceCell->gameObject().activeSelf());
    EXPECT_EQ(cellShowing(RES::FOOD), 2);
    EXPECT_EQ(cellShowing(RES::IRON), 6);
    // The profile must agree with the cells, because the next game's bar is laid out from it.
    EXPECT_EQ(order(RES::IRON), 6);
    EXPECT_EQ(order(RES::FOOD), 2);
    EXPECT_EQ(cell(2).cellText->color(), engine::Color::white());

    // The next game opens with that order.
    startGame();
    // The helpers read the cells through mBar, which has to point at the new game's bar before
    // anything is checked.
    buildBar();
    EXPECT_EQ(cellShowing(RES::FOOD), 2);
    EXPECT_EQ(cellShowing(RES::IRON), 6);

    // And the profile's record keeps it.
    engine::SaveWriter writer;
    engine::SaveType<PlayerInfo>::write(PlayerInfo::Instance(), writer);
    const std::string bytes = writer.takeBytes();
    // A new profile holds the built-in order, with iron in 2 and food in 6, so an order missing
    // from the saved record would show as a difference.
    PlayerInfo read;
    engine::SaveReader reader(bytes);
    engine::SaveType<PlayerInfo>::read(reader, read);
    EXPECT_EQ(read.resourceTypeDisplayedIndex, PlayerInfo::Instance().resourceTypeDisplayedIndex);
    // The profile read back takes the place of the live one, so the third game opens from what was
    // saved.
    PlayerInfo::Instance() = read;
    startGame();
    buildBar();
    EXPECT_EQ(cellShowing(RES::FOOD), 2);
    EXPECT_EQ(cellShowing(RES::IRON), 6);
}

TEST_F(ResourceViewTest, ADropAwayFromTheCellsOrOnTheSameCellKeepsTheOrder)
{
    stock().getResource(RES::GOLD)->setQuantity(5);
    mBar->UpdateAllResources(stock());
    // A copy, so a change made by one of the drops shows against it.
    const auto before = PlayerInfo::Instance().resourceTypeDisplayedIndex;
    const struct {
        const char* name;
        engine::Vec2 to;
    } drops[] = {
        {"far below the bar", {360, 1100}},
        {"back on the cell it came from", centre(3)},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.name);
        press(centre(3));
        move(centre(3) + engine::Vec2{40, 30});
        // Each drag passes over cell 4 on its way, so a target has been set by then. If it were
        // kept after the finger leaves, the release would swap gold into that cell.
        move(centre(4));
        move(d.to);
        release(d.to);
        EXPECT_FALSE(cells().duringDrag);
        EXPECT_EQ(PlayerInfo::Instance().resourceTypeDisplayedIndex, before);
        EXPECT_EQ(cellShowing(RES::GOLD), 3);
    }
}

TEST_F(ResourceViewTest, AnOrderTheBarCannotShowIsReplacedAtTheFirstDisplay)
{
    PlayerInfo& profile = PlayerInfo::Instance();
    // Two types now claim cell 1 and none claims cell 0, an order that cannot be shown.
    profile.resourceTypeDisplayedIndex[static_cast<std::size_t>(RES::WOOD)] = 1;  // stone's cell too
    engine::LogCapture log;
    // Showing a single resource is enough to set the whole order back to the built-in one, with
    // one warning in the log.
    cells().displayResource(Resource(RES::WOOD, 1));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(profile.resourceTypeDisplayedIndex, PlayerInfo().resourceTypeDisplayedIndex);

    profile.resourceTypeDisplayedIndex[static_cast<std::size_t>(RES::STONE)] = -1;
    cells().displayResource(Resource(RES::STONE, 1));
    EXPECT_EQ(order(RES::STONE), 1) << "a -1 takes the type's own number";
}

// The bar's food line, tested on a planet whose meals and ascension are known. The values are set
// after the bar is built, so the tests make the line be written again before they read it.
class FoodLineTest : public ResourceViewTest {
protected:
    void SetUp() override
    {
        ResourceViewTest::SetUp();
        // The one colonised planet eats 8 a day and raises no ascension.
        planet().foodEatenPerPeriod = 8;
        // A gain of 0 writes nothing between the plus and the minus, hence the "+ -" at the start
        // of the lines expected below.
        planet().ascentionPerPeriod = 0;
    }
    std::string line() { return mBar->foodText->getText(); }
    // The time is set before the update because the same shortage is told differently at different
    // ticks. The quantity is set directly, so the bar is updated by hand.
    void showFood(int pStock, std::uint32_t pTime)
    {
        game().time = pTime;
        stock().getResource(RES::FOOD)->setQuantity(pStock);
        mBar->updateFood(*stock().getResource(RES::FOOD));
    }
};

TEST_F(FoodLineTest, TheLineIsTheDaysGainAndMealsRedWithAnAlertAfterTheTenthSecond)
{
    fakes::FakeHud hudPort;
    // The line is written from the game's totals, so these confirm that no other planet adds to
    // the 8 meals.
    ASSERT_EQ(GameManager::Instance->getNbFoodEatenByPeriod(), 8);
    ASSERT_EQ(GameManager::Instance->getAscentionByPeriod(), 0);
    const std::string fed = "+ -" + piece("FOOD", 8, 19);
    // The stock alone decides the colour: 8 held against 8 eaten is still enough, 7 is not. The
    // tick decides only whether the shortage is told as well.
    const struct {
        const char* name;
        int stock;
        std::uint32_t tick;
        std::string line;
        std::size_t alerts;
    } cases[] = {
        {"enough food", 8, 150, fed, 0},
        {"short at tick 150: red and told", 7, 150, "<color=#FF0000>" + fed + "</color>", 1},
        {"short at tick 210, a second into the day: only red", 7, 210, "<color=#FF0000>" + fed + "</color>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake HUD gathers the notices of all the cases, so it is emptied to count those of
        // this one.
        hudPort.notices.clear();
        showFood(c.stock, c.tick);
        EXPECT_EQ(line(), c.line);
        // Stops here on a wrong count, because the first notice is read next.
        ASSERT_EQ(hudPort.notices.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(hudPort.notices.front().eventType, EventManager::EVENT_TYPE::EVENT_NO_MORE_FOOD);
            EXPECT_TRUE(hudPort.notices.front().isAnAlert);
        }
    }
}

TEST_F(FoodLineTest, AGainAndAFoodChangeOrANewCivRewriteTheLine)
{
    planet().ascentionPerPeriod = 12;
    planet().foodEatenPerPeriod = 30;
    // The planet's figures are changed first, since this call alone has to rewrite the line with
    // them.
    stock().addPrimaryResource(static_cast<int>(RES::FOOD), 100);
    EXPECT_EQ(line(), "+" + piece("ASCENSION", 12, 26) + " -" + piece("FOOD", 30, 19));
    planet().foodEatenPerPeriod = 31;
    ASSERT_FALSE(planet().listOfCiv.empty());
    // A planet's field changes without telling the bar. The event is what makes the line read the
    // new 31.
    DelegatesAndEvents::NewCivCreated(*planet().listOfCiv.front());
    EXPECT_EQ(line(), "+" + piece("ASCENSION", 12, 26) + " -" + piece("FOOD", 31, 19));
}

TEST_F(FoodLineTest, WithNoPlanetOnScreenTheLineIsTheStock)
{
    PlanetView* view = PlanetView::Instance;
    // Taken away only for the one update and put back at once, because the refresh that follows is
    // to find the planet again.
    PlanetView::Instance = nullptr;
    showFood(1234, 0);
    PlanetView::Instance = view;
    EXPECT_EQ(line(), "1234");
    mBar->UpdateAllResources(stock());
    EXPECT_EQ(line(), "+ -" + piece("FOOD", 8, 19)) << "the planet's HUD shown again rewrites the line";
}

TEST_F(FoodLineTest, TheTrendShowsItsArrowAndAFallInRed)
{
    // A reference, so filling it writes into the stock's own record of past food.
    auto& last = stock().foodLastTurnPerSeconds;
    // Both percentages come out below the exact change: -12.7 gives -13 and 5.5 gives 5. The text
    // is written in every case, even when its label is hidden, as it is unless food falls.
    const struct {
        const char* name;
        int before, now;
        bool up, down, percent;
        std::string text;
    } cases[] = {
        {"a fall of 12.7%", 1000, 873, false, true, true, "<color=#FF0000>-13%</color>"},
        {"a rise of 5.5%", 1000, 1055, true, false, false, "<color=#00FF00>+5%</color>"},
        {"no change", 1000, 1000, false, false, false, "<color=#00FF00>+0%</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game().time = 0;
        // The whole record gets the same value, so the trend does not depend on which entry is
        // compared with the present stock.
        std::fill(last.begin(), last.end(), c.before);
        showFood(c.now, 0);
        EXPECT_EQ(mBar->foodArrowUp->gameObject().activeSelf(), c.up);
        EXPECT_EQ(mBar->foodArrowDown->gameObject().activeSelf(), c.down);
        EXPECT_EQ(mBar->foodPercentText->gameObject().activeSelf(), c.percent);
        EXPECT_EQ(mBar->foodPercentText->text(), c.text);
        EXPECT_EQ(mBar->foodTrendBacking->gameObject().activeSelf(), c.up || c.down) << "backed only when shown";
    }
}

}  // namespace
