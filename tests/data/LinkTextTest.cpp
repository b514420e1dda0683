/*
 * Checks how LinkText colours the links of a label and how a touch on a link reaches the opener.
 * Colouring happens on a frame, so the tests run one after setting a text and before reading it
 * back. A tap goes through InteractiveText, which remembers the index of the touched link, and the
 * link's id is handed to the static LinkText::openLink when one is set.
 */
#include "data/LinkText.h"
#include "data/InteractiveText.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"

#include <string>
#include <vector>

namespace {

using engine::Label;
using engine::UiFactory;

class LinkTextTest : public uitest::UiTest {
protected:
    void TearDown() override
    {
        // The opener is static and outlives the test, while the lambda stored in it may hold a
        // reference to a local vector; left set, it could be called after that vector is gone.
        LinkText::openLink = nullptr;
        UiTest::TearDown();
    }
    // A 300 x 40 label in the middle of the screen, its text from its left edge: the first link's characters
    // start at x 210 on screen.
    Label& label(const std::string& pText)
    {
        Label& made = UiFactory::label("Text", root(), {300, 40}, pText, 10);
        layout();
        return made;
    }
    // The middle of the link's first box, as a screen point.
    static engine::Vec2 linkPoint(Label& pLabel, int pLink)
    {
        for (const auto& [index, box] : pLabel.linkRects()) {
            if (index == pLink) {
                // The boxes are measured from the label's centre, which lies at (360, 640) in the
                // layout. Half the width and height lead from the box's corner to its middle.
                return screenOf(engine::Vec2{360, 640} + engine::Vec2{box.x + box.width / 2, box.y + box.height / 2});
            }
        }
        // Only records the failure: the test goes on with the point (0, 0) and may report a missed
        // tap as well.
        ADD_FAILURE() << "no box for link " << pLink;
        return {};
    }
};

TEST_F(LinkTextTest, EveryLinkIsColouredOnceEvenWhenTwoShareTheirText)
{
    // Replacing the text Wood wherever it occurs would colour the first link twice, so each link
    // has to be handled at its own place. Link text that already begins with a tag, bold or
    // colour, stays unchanged, so a second pass adds nothing.
    const struct {
        const char* name;
        const char* text;
        const char* coloured;
    } cases[] = {
        {"two links, one text",
         "<link=ENCYCLOPEDIA-RESOURCES-WOOD>Wood</link> and <link=ENCYCLOPEDIA-RESOURCES>Wood</link>",
         "<link=ENCYCLOPEDIA-RESOURCES-WOOD><color=#0092ff>Wood</color></link> and "
         "<link=ENCYCLOPEDIA-RESOURCES><color=#0092ff>Wood</color></link>"},
        {"styled link text", "<link=ENCYCLOPEDIA-CIVS><b>Bears</b></link>",
         "<link=ENCYCLOPEDIA-CIVS><b>Bears</b></link>"},
        {"no link", "plain Wood</link>", "plain Wood</link>"},
        {"already coloured", "<link=A><color=#0092ff>Wood</color></link>",
         "<link=A><color=#0092ff>Wood</color></link>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(LinkText::colouredLinks(each.text), each.coloured);
    }
}

TEST_F(LinkTextTest, ALabelIsColouredOnTheFirstFrameItHasLinksAndAgainWhenShown)
{
    Label& text = label("no links yet");
    LinkText& links = text.gameObject().addComponent<LinkText>();
    engine::Engine::frame(1.f / 60);
    EXPECT_FALSE(links.hasInitLink) << "checked again each frame";
    // While hasInitLink is false the component keeps looking, so a link that arrives after the
    // first frame is still coloured.
    text.setText("see <link=ENCYCLOPEDIA-CIVS>species</link>");
    engine::Engine::frame(1.f / 60);
    EXPECT_TRUE(links.hasInitLink);
    EXPECT_EQ(text.text(), "see <link=ENCYCLOPEDIA-CIVS><color=#0092ff>species</color></link>");
    // Hiding and showing the label makes the component look for links again, although hasInitLink
    // was already true.
    text.gameObject().setActive(false);
    text.setText("now <link=ENCYCLOPEDIA-CIVS>bees</link>");
    text.gameObject().setActive(true);
    engine::Engine::frame(1.f / 60);
    EXPECT_EQ(text.text(), "now <link=ENCYCLOPEDIA-CIVS><color=#0092ff>bees</color></link>");
}

TEST_F(LinkTextTest, ATouchedLinkIsHandedToTheOpenerAndATouchBesideOrWithoutOneOpensNothing)
{
    std::vector<std::string> opened;
    LinkText::openLink = [&opened](const std::string& pLink) { opened.push_back(pLink); };
    Label& text = label("<link=ENCYCLOPEDIA-RESOURCES-WOOD>wood</link> or <link=ENCYCLOPEDIA-CIVS>species</link>");
    text.gameObject().addComponent<LinkText>();
    InteractiveText& touched = text.gameObject().addComponent<InteractiveText>();
    engine::Engine::frame(1.f / 60);
    // The frame before has put colour tags into the text, so the label is laid out again before
    // its link boxes are read.
    layout();

    tap(linkPoint(text, 1));
    EXPECT_EQ(opened, std::vector<std::string>{"ENCYCLOPEDIA-CIVS"});
    EXPECT_EQ(touched.m_selectedLink, 1);

    opened.clear();
    // x 500 is still inside the label, whose right edge is at 360 + 150 = 510, but past the end of
    // its words.
    tap(screenOf({360 + 140, 640}));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(touched.m_selectedLink, 1) << "kept when no link is touched";
    tap(linkPoint(text, 0));
    EXPECT_EQ(touched.m_selectedLink, 0);
    EXPECT_EQ(opened, std::vector<std::string>{"ENCYCLOPEDIA-RESOURCES-WOOD"});

    // With no game to open it (the title before a game), a touch only selects.
    LinkText::openLink = nullptr;
    tap(linkPoint(text, 1));
    EXPECT_EQ(touched.m_selectedLink, 1);
    // The one entry is from the tap before; this tap added none.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
