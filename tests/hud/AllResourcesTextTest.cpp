/*
 * Builds price, cost and average texts through one AllResourcesText widget and compares them, tag
 * by tag, with strings put together by a local helper. The formatting tests set the widget's flags
 * and the stock, write a resource, a list or an average, then read the label back. The tap tests
 * go further: they lay the text out, turn a link's rectangle into a screen point and tap it, to
 * see which encyclopedia page opens. Flags and label text stay on the widget between writes, so
 * the order of steps inside a test matters.
 */
#include "hud/AllResourcesText.h"
#include "game/GameManager.h"

#include "HudSceneTest.h"
#include "data/LocalisationDatabase.h"
#include "platform/ui/Label.h"
#include "support/FakeScreens.h"

#include <string>
#include <vector>

namespace {

using hudtest::RES;
using hudtest::STATE;

// The expected markup of one piece: the quantity and its icon share a single link, so a tap on
// either counts. The quantity comes in already formatted, such as "1.5k" for 1500, which keeps the
// expectation independent of the widget's own number formatting.
std::string link(const char* pType, const std::string& pQuantity, int pPicture)
{
    return std::string("<link=ENCYCLOPEDIA-RESOURCES-") + pType + ">" + pQuantity +
           "<sprite=\"icons_ressources\" index=" + std::to_string(pPicture) + "></link>";
}

class AllResourcesTextTest : public hudtest::HudSceneTest {
protected:
    // A widget on its own label of the overlay, wide enough for a line of pieces.
    AllResourcesText& widget()
    {
        // The widget goes on the label's own object, where it finds the label it writes to.
        engine::Label& label = engine::UiFactory::label("Price", hud(), {600, 60}, "", 28);
        return label.gameObject().addComponent<AllResourcesText>();
    }
};

TEST_F(AllResourcesTextTest, APieceIsTheLinkedQuantityAndIconByTheWidgetsFlags)
{
    AllResourcesText& text = widget();
    // One below the price of 2000 and equal to the price of 1999. Both prices are written "2k", so
    // only the colour tells the case that can be paid from the one that cannot.
    stock().getResource(RES::IRON)->setQuantity(1999);
    const std::string stone = LocalisationDatabase::Instance().getString("RESOURCE_1");
    // Without a real translation the detail case would compare against the bare key and prove
    // nothing about names.
    ASSERT_NE(stone, "RESOURCE_1");
    // The four flags stand in the order plus, quantity, detail, price.
    const struct {
        const char* name;
        bool plus, quantity, detail, price;
        Resource resource;
        std::string piece;
    } cases[] = {
        {"plain", false, true, false, false, {RES::WOOD, 1500}, link("WOOD", "1.5k", 0)},
        {"with a plus", true, true, false, false, {RES::WOOD, 1500}, "+" + link("WOOD", "1.5k", 0)},
        {"detail mode: the name, then a line break",
         false,
         true,
         true,
         false,
         {RES::STONE, 2500},
         stone + link("STONE", "2.5k", 1) + "\n"},
        {"no quantity: the icon link even at 0",
         false,
         false,
         false,
         false,
         {RES::COPPER, 0},
         "<link=ENCYCLOPEDIA-RESOURCES-COPPER><sprite=\"icons_ressources\" index=31></link>"},
        {"a zero quantity writes nothing", true, true, true, true, {RES::WOOD, 0}, ""},
        {"a price the stock cannot pay is red",
         false,
         true,
         false,
         true,
         {RES::IRON, 2000},
         "<color=#FF0000>" + link("IRON", "2k", 2) + "</color>"},
        {"a price the stock pays keeps the label's colour",
         false,
         true,
         false,
         true,
         {RES::IRON, 1999},
         link("IRON", "2k", 2)},
        {"the plus and the name inside the red, the break after it",
         true,
         true,
         true,
         true,
         {RES::IRON, 2000},
         "<color=#FF0000>+" + LocalisationDatabase::Instance().getString("RESOURCE_2") + link("IRON", "2k", 2) +
             "</color>\n"},
    };
    // Each round sets all four flags, since the widget is shared and a flag left over from the
    // round before would change the piece.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text.displayPlus = c.plus;
        text.displayQuantity = c.quantity;
        text.isDetailToggled = c.detail;
        text.isPrice = c.price;
        // The returned string and the text written on the label are checked apart, as they come
        // from two calls.
        EXPECT_EQ(text.getStringFromResource(&c.resource), c.piece);
        text.displayResource(&c.resource);
        EXPECT_EQ(text.getText(), c.piece);
    }
    // The cast picks the overload for one resource; a bare nullptr would fit the list overload as
    // well.
    EXPECT_EQ(text.getStringFromResource(static_cast<const Resource*>(nullptr)), "");
}

TEST_F(AllResourcesTextTest, ListsPutABlankAfterEachPieceAndANullListHidesTheWidget)
{
    AllResourcesText& text = widget();
    const std::vector<Resource> three{{RES::WOOD, 5}, {RES::STONE, 0}, {RES::GOLD, 7}};
    text.displayResources(&three);
    // The stone at 0 writes no piece but keeps its blank, hence two blanks between wood and gold
    // and one at the end.
    EXPECT_EQ(text.getText(), link("WOOD", "5", 0) + "  " + link("GOLD", "7", 3) + " ");

    text.displayResources(nullptr);
    EXPECT_FALSE(text.gameObject().activeSelf());
    // An empty list is not a null one: it brings the hidden widget back, with an empty text.
    const std::vector<Resource> none;
    text.displayResources(&none);
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(text.getText(), "");

    text.isDetailToggled = true;
    const std::vector<Resource> two{{RES::WOOD, 5}, {RES::GOLD, 7}};
    const auto& names = LocalisationDatabase::Instance();
    EXPECT_EQ(text.getStringFromResource(&two), names.getString("RESOURCE_0") + link("WOOD", "5", 0) + "\n " +
                                                    names.getString("RESOURCE_3") + link("GOLD", "7", 3) + "\n ")
        << "one resource a line, each next line starting with the blank";
    // Detail mode is still on from the step above, yet no names or line breaks appear here.
    EXPECT_EQ(AllResourcesText::getBasicStringFromResources(&three),
              link("WOOD", "5", 0) + " " + link("STONE", "0", 1) + " " + link("GOLD", "7", 3) + " ")
        << "the basic form ignores the flags and writes zeros";
    // Written out in full because the single basic form puts its blank inside the link, before the
    // closing tag, where the helper has none.
    EXPECT_EQ(AllResourcesText::getBasicStringFromResource({RES::GOLD, 7}),
              "<link=ENCYCLOPEDIA-RESOURCES-GOLD>7<sprite=\"icons_ressources\" index=3> </link>");
}

TEST_F(AllResourcesTextTest, APriceListReddensOnlyWhatTheStockCannotPay)
{
    AllResourcesText& text = widget();
    text.isPrice = true;
    // Wood matches its price of 50 exactly and counts as paid; glass is one short of 4. The blank
    // after a red piece stays outside the colour tag.
    stock().getResource(RES::WOOD)->setQuantity(50);
    stock().getResource(RES::GLASS)->setQuantity(3);
    const std::vector<Resource> price{{RES::WOOD, 50}, {RES::GLASS, 4}};
    text.displayResources(&price);
    EXPECT_EQ(text.getText(), link("WOOD", "50", 0) + " <color=#FF0000>" + link("GLASS", "4", 17) + "</color> ");
}

TEST_F(AllResourcesTextTest, TextsTakeThePiecesInTheirPlaceholders)
{
    AllResourcesText& text = widget();
    const Resource coal(RES::COAL, 12);
    const std::vector<Resource> wood{{RES::WOOD, 3}};
    const std::vector<Resource> gold{{RES::GOLD, 4}};
    // The null in the middle shows that a missing list empties its own placeholder without
    // shifting the numbers of the others.
    const AllResourcesText::Lists lists{&wood, nullptr, &gold};
    // Lists and averages end with a blank, so "{0}|" becomes a piece, a blank, then the bar; a
    // single resource adds none. The writes capture the locals above by reference and run only in
    // the loop.
    const struct {
        const char* name;
        std::function<void()> write;
        std::string shown;
    } cases[] = {
        {"a resource in every {0}", [&] { text.displayResourceWithText("{0} then {0}", &coal); },
         link("COAL", "12", 8) + " then " + link("COAL", "12", 8)},
        {"a null resource leaves the text",
         [&] { text.displayResourceWithText("Mine {0}", static_cast<const Resource*>(nullptr)); }, "Mine {0}"},
        {"lists by number, a null one empty", [&] { text.displayResourceWithText("{0}|{1}|{2}", &lists); },
         link("WOOD", "3", 0) + " ||" + link("GOLD", "4", 3) + " "},
        {"a null array leaves the text",
         [&] { text.displayResourceWithText("{0}", static_cast<const AllResourcesText::Lists*>(nullptr)); }, "{0}"},
        {"a text then the piece", [&] { text.displayResourcePlusText("Cost: ", &coal); },
         "Cost: " + link("COAL", "12", 8)},
        {"an average of 2.5 food a day", [&] { text.displayResourceAverageWithText("{0}/day", RES::FOOD, 2.5f); },
         link("FOOD", "2.5", 19) + " /day"},
        {"an average of 0 is written", [&] { text.displayResourceAverageWithText("{0}", RES::WOOD, 0); },
         link("WOOD", "0", 0) + " "},
        {"an average to two decimals at most", [&] { text.displayResourceAverageWithText("{0}", RES::WOOD, 1.23456f); },
         link("WOOD", "1.23", 0) + " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        EXPECT_EQ(text.getText(), c.shown);
    }
}

TEST_F(AllResourcesTextTest, AveragesAreWrittenLikeZeroPointHashHash)
{
    // At most two decimals, with trailing zeros dropped. The half in 0.125 rounds up to 0.13,
    // while -1.005f is stored slightly nearer to -1 and so gives "-1". A value that rounds to zero
    // from below loses its minus sign.
    const struct {
        float quantity;
        const char* written;
    } cases[] = {{2.5f, "2.5"}, {3, "3"}, {0.125f, "0.13"}, {-1.005f, "-1"}, {12.999f, "13"}, {-0.001f, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(AllResourcesText::averageNumber(c.quantity), c.written);
    }
}

TEST_F(AllResourcesTextTest, ColoursWrapTheTextAgainAtEachCall)
{
    AllResourcesText& text = widget();
    text.setText("12");
    // The second colour wraps the text already wrapped by the first, so the later one is
    // outermost. Its alpha of 0.2 does not show in the tag.
    text.SetColor(engine::Color{0, 1, 0, 1});
    text.SetColor(engine::Color{1, 0, 0, 0.2f});
    EXPECT_EQ(text.getText(), "<color=#FF0000><color=#00FF00>12</color></color>");
    // A new text drops the old tags, so the reset below wraps the plain "7" just once.
    text.setText("7");
    text.reinitColor();
    EXPECT_EQ(text.getText(), "<color=#FFFFFF>7</color>") << "the label's colour at creation";
}

TEST_F(AllResourcesTextTest, AColourReachesALabelAddedAfterTheWidget)
{
    engine::GameObject& object = engine::GameObject::create("Late label", &hud());
    object.addComponent<engine::RectTransform>();
    AllResourcesText& text = object.addComponent<AllResourcesText>();
    // Proves the widget started without a label, so the colour below can only arrive by a later
    // lookup.
    ASSERT_EQ(text.resourceText, nullptr);
    engine::Label& label = object.addComponent<engine::Label>();
    label.setText("5");
    text.SetColor(engine::Color{1, 0, 0, 1});
    EXPECT_EQ(label.text(), "<color=#FF0000>5</color>") << "a colour looks its label up like every other write";
}

class AllResourcesTextTapTest : public AllResourcesTextTest {
protected:
    // A price of two pieces on the left of a wide label; the screen points of each piece's middle.
    AllResourcesText& price()
    {
        AllResourcesText& text = widget();
        const std::vector<Resource> two{{RES::WOOD, 5}, {RES::GOLD, 7}};
        text.displayResources(&two);
        // Link rectangles and corners are read from the laid out text, so this comes before any
        // call to linkPoint.
        layout();
        return text;
    }
    // Links are numbered in the order of the pieces: 0 is wood, 1 is gold. The link's middle is
    // taken relative to the middle of the label, scaled to world units and added to it; y is then
    // flipped, because screen points count from the opposite edge.
    engine::Vec2 linkPoint(AllResourcesText& pText, int pIndex)
    {
        const auto rects = pText.resourceText->linkRects();
        for (const auto& [index, rect] : rects) {
            if (index == pIndex) {
                const auto corners = pText.resourceText->rectTransform().worldCorners();
                const engine::Vec2 pivot{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
                const engine::Vec2 local{rect.x + rect.width / 2, rect.y + rect.height / 2};
                const engine::Vec2 world = pivot + local * SCALE;
                return {world.x, SCREEN.y - world.y};
            }
        }
        // Records a failure without stopping, so a tap at the origin that opens nothing cannot
        // pass for a good result.
        ADD_FAILURE() << "no link " << pIndex;
        return {};
    }
};

TEST_F(AllResourcesTextTapTest, ATapOpensTheLinkUnderItInAnyState)
{
    AllResourcesText& text = price();
    fakes::FakeScreens screens;
    const struct {
        const char* name;
        std::function<void()> enter;
    } states[] = {
        {"NORMAL", [] {}},
        {"a build menu", [] { ASSERT_TRUE(control().displayBuildMenu()); }},
        {"a popup", [] { control().displayPopup(true); }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        // The fake screens serve all the states, so calls of the earlier round, or of the setup,
        // must not mix with this one's.
        screens.log.calls.clear();
        // A failed assertion inside a state's function leaves only that function; the round still
        // goes on to the tap.
        state.enter();
        tap(linkPoint(text, 1));
        EXPECT_EQ(screens.log.calls, (std::vector<std::string>{"OpenEncyclopedia \"ENCYCLOPEDIA-RESOURCES-GOLD\""}));
        EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
        // Closes what this round opened, so the next state does not start under an encyclopedia or
        // a popup.
        control().hideEncyclopedia();
        control().hidePopup();
    }
    // The last round left its own call in the log, which would hide whether this tap opened
    // anything.
    screens.log.calls.clear();
    tap(linkPoint(text, 0) + engine::Vec2{0, 200});
    EXPECT_TRUE(screens.log.calls.empty()) << "no link under the finger, nothing opens";
}

TEST_F(AllResourcesTextTapTest, ALinkTappedOpensTheEncyclopediaOrNothingWithoutOne)
{
    AllResourcesText& text = price();
    ASSERT_EQ(control().ControlState(), STATE::NORMAL);
    tap(linkPoint(text, 0));
    EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
    // Closing through the game manager has to bring back both the normal state and a time scale of
    // 1.
    GameManager::Instance->displayEncyclopedia(false);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // A scene whose screens have no encyclopedia yet answers the same.
    fakes::FakeScreens screens;
    // The same link is tapped again, so the absent encyclopedia is the only reason for the state
    // to stay normal and the log empty.
    screens.encyclopediaPresent = false;
    tap(linkPoint(text, 0));
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_TRUE(screens.log.calls.empty());
}

}  // namespace
