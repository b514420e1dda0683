// The encyclopedia over a started game: which page and entry each link opens, the breadcrumb's links, the back
// history, the height an expanded entry takes so that no text is cut, the pooled entries, and the back key.
#include "data/LinkText.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/EncyclopediaElement.h"
#include "screens/EncyclopediaUI.h"
#include "support/ScreenSceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace screentest {
namespace {

using CATEGORY = Constants::ENCYCLOPEDIA_CATEGORY;

// Opens pages through GameManager, as a link in the game does, and reads the result from the
// single panel instance. The panel keeps its entries in a pool: those a page does not need stay in
// the list but inactive, which is why active() filters them.
class EncyclopediaTest : public ScreenSceneTest {
protected:
    static EncyclopediaUI& panel() { return *EncyclopediaUI::instance; }
    static void open(const std::string& pLink) { GameManager::Instance->displayEncyclopedia(pLink); }

    // The active entries, in list order.
    static std::vector<EncyclopediaElement*> active()
    {
        std::vector<EncyclopediaElement*> made;
        for (EncyclopediaElement* entry : panel().listOfEncyclopediaElement) {
            if (entry->gameObject().activeSelf()) {
                made.push_back(entry);
            }
        }
        return made;
    }
    // The position of the expanded entry in the pool, or -1.
    static int expanded()
    {
        // The index is compared below with positions in entriesOf, so the pool has to be filled
        // from its front in row order. A collapsed page, whose current entry is null, also ends in
        // -1.
        const auto& pool = panel().listOfEncyclopediaElement;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i] == panel().currentEncyclopediaElement) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(EncyclopediaTest, EachLinkOpensItsPageOnItsEntry)
{
    ASSERT_NE(EncyclopediaUI::instance, nullptr);
    struct Case {
        const char* link;
        CATEGORY page;
        int entry;
    };
    // The house's row is looked up, so the order of the structures may change without touching the
    // test. A missing row gives -1 and stops at the ASSERT_GE.
    const int house = [] {
        const auto rows = EncyclopediaUI::entriesOf(CATEGORY::STRUCTURES);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].link == "ENCYCLOPEDIA-STRUCTURES-HOUSE") {
                return static_cast<int>(i);
            }
        }
        return -1;
    }();
    ASSERT_GE(house, 0);
    // A link without an entry depends on its page: TAGS opens on row 3, RESOURCES on none. What
    // follows a known entry, as in WOOD-X, is ignored.
    const Case cases[] = {
        {"ENCYCLOPEDIA-STRUCTURES-HOUSE", CATEGORY::STRUCTURES, house},
        {"ENCYCLOPEDIA-NOTIONS-ENERGY", CATEGORY::NOTIONS, 4},
        {"ENCYCLOPEDIA-TAGS-WINDY", CATEGORY::TAGS, 14},
        {"ENCYCLOPEDIA-TAGS", CATEGORY::TAGS, 3},
        {"ENCYCLOPEDIA-RESOURCES-WOOD-X", CATEGORY::RESOURCES, 0},
        {"ENCYCLOPEDIA-RESOURCES-STONE", CATEGORY::RESOURCES, 1},
        {"ENCYCLOPEDIA-RESOURCES", CATEGORY::RESOURCES, -1},
        {"ENCYCLOPEDIA-PLANETS-FROZEN", CATEGORY::PLANETS, 0},
        // A name no member bears selects the page's default member.
        {"ENCYCLOPEDIA-SLOTS-NOPE", CATEGORY::SLOTS, static_cast<int>(Constants::getGroundType("NOPE"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Going back to the first page before each case clears the active entries, so no case can
        // pass on what the one before left open.
        open("ENCYCLOPEDIA");
        EXPECT_TRUE(panel().gameObject().activeSelf());
        EXPECT_TRUE(panel().firstPage->activeSelf());
        EXPECT_TRUE(active().empty());
        open(c.link);
        EXPECT_FALSE(panel().firstPage->activeSelf());
        EXPECT_EQ(active().size(), EncyclopediaUI::entriesOf(c.page).size());
        EXPECT_EQ(expanded(), c.entry);
        const std::string crumb = panel().title->text();
        // The search runs over the raw text with its markup, since the page's link id stands
        // inside it.
        EXPECT_NE(crumb.find("ENCYCLOPEDIA-" + std::string(Constants::toName(c.page))), std::string::npos) << crumb;
        EXPECT_NE(crumb.find(LinkText::LINK_COLOR), std::string::npos) << "the breadcrumb's links are coloured";
    }
    EXPECT_EQ(state(), STATE::ENCYCLOPEDIA);
}

TEST_F(EncyclopediaTest, TheAnimalsPageExpandsTheRequestedSpecies)
{
    const auto rows = EncyclopediaUI::entriesOf(CATEGORY::ANIMALS);
    ASSERT_EQ(static_cast<int>(rows.size()), Constants::NUMBER_OF_CIV_TYPE);
    for (const char* species : {"PENGUIN", "CRODODILE"}) {
        SCOPED_TRACE(species);
        // The species names must be spelled as in the entries' own links, because the same string
        // is compared with link below.
        open(std::string("ENCYCLOPEDIA-ANIMALS-") + species);
        ASSERT_NE(panel().currentEncyclopediaElement, nullptr);
        // index carries the species' enum value, while expanded() gives its place in the list. The
        // two are separate numbers and need not agree.
        EXPECT_EQ(panel().currentEncyclopediaElement->index, static_cast<int>(Constants::getAnimalName(species)));
        EXPECT_EQ(panel().currentEncyclopediaElement->link, std::string("ENCYCLOPEDIA-ANIMALS-") + species);
    }
    open("ENCYCLOPEDIA-ANIMALS-PENGUIN");
    EXPECT_EQ(expanded(), 7) << "the penguin's place in the display order";
}

TEST_F(EncyclopediaTest, LinksOfNoPageLeaveThePageAsItIs)
{
    // WOOD is row 0 of its page, so a refused link has to leave both this breadcrumb and that
    // expanded row in place.
    open("ENCYCLOPEDIA-RESOURCES-WOOD");
    const std::string crumb = panel().title->text();
    for (const char* link : {"ENCYCLOPEDIA-FOO-BAR", "ENCYCLOPEDIA-ALL-WOOD", "ENCYCLOPEDIA-ALL"}) {
        SCOPED_TRACE(link);
        open(link);
        EXPECT_EQ(panel().title->text(), crumb);
        EXPECT_EQ(expanded(), 0);
    }
}

TEST_F(EncyclopediaTest, TheTagsPageListsEveryTagAndResearchTextsFillTheirNumbers)
{
    const auto tags = EncyclopediaUI::entriesOf(CATEGORY::TAGS);
    ASSERT_EQ(tags.size(), 15u);
    EXPECT_EQ(tags.back().link, "ENCYCLOPEDIA-TAGS-WINDY");
    for (const auto& row : EncyclopediaUI::entriesOf(CATEGORY::RESEARCHS)) {
        // A {0} still in the text would mean that the research's number was not filled in before
        // the row was handed out.
        EXPECT_EQ(row.description.find("{0}"), std::string::npos) << row.link;
    }
}

// Forests, mountains, bushes and herds draw their pictures from their ground: their entries show one of those,
// not the first species' portrait the page falls back to when a deposit has no picture at all.
TEST_F(EncyclopediaTest, EveryNaturalSiteShowsAPictureOfItsOwn)
{
    const PrefabSO& table = *PrefabSO::current();
    const std::string standIn = table.npcBodySpriteOf(Constants::CIV_TYPES{});
    const auto sites = EncyclopediaUI::entriesOf(CATEGORY::NATURAL_STRUCTURES);
    ASSERT_FALSE(sites.empty());
    for (const auto& site : sites) {
        EXPECT_FALSE(site.icon.empty()) << site.link;
        EXPECT_NE(site.icon, standIn) << site.link;
    }
    const auto forest = std::find_if(sites.begin(), sites.end(), [](const EncyclopediaUI::Entry& pEntry) {
        return pEntry.link == "ENCYCLOPEDIA-NATURAL_STRUCTURES-NAT_FOREST";
    });
    ASSERT_NE(forest, sites.end());
    // The forest takes the first tree sprite of the first natural structure in the table, so both
    // lists must have at least one element here.
    EXPECT_EQ(forest->icon, table.naturalStructures.front().treeSprite.front());
}

TEST_F(EncyclopediaTest, BackOpensTheEntriesBeforeAndDisablesItselfAtTheFirst)
{
    open("ENCYCLOPEDIA-RESOURCES-WOOD");
    EncyclopediaElement* a = panel().currentEncyclopediaElement;
    ASSERT_NE(a, nullptr);
    EncyclopediaElement* b = active().at(2);
    // The first call expands b and adds a step to the history, the second collapses it. One press
    // then returns to WOOD instead of reopening b, and since WOOD was opened first, nothing is
    // left to go back to.
    panel().SelectEncyclopediaElement(*b);
    panel().SelectEncyclopediaElement(*b);
    EXPECT_EQ(panel().currentEncyclopediaElement, nullptr) << "a second tap collapses it";
    EXPECT_TRUE(panel().historyBackButton->interactable());
    panel().historyBackButton->press();
    EXPECT_EQ(panel().currentHistoricLink, "ENCYCLOPEDIA-RESOURCES-WOOD");
    EXPECT_EQ(expanded(), 0);
    EXPECT_FALSE(panel().historyBackButton->interactable());

    // A, B then C in a new opening of the panel: back leads to B, then to A.
    panel().Close();
    // Closing dropped the old history. ENERGY is row 4, then rows 5 and 6 are chosen, so two steps
    // lead back from 6 to 5 to 4, where the button goes dead.
    open("ENCYCLOPEDIA-NOTIONS-ENERGY");
    panel().SelectEncyclopediaElement(*active().at(5));
    panel().SelectEncyclopediaElement(*active().at(6));
    panel().HistoricBack();
    EXPECT_EQ(expanded(), 5);
    EXPECT_TRUE(panel().historyBackButton->interactable());
    panel().HistoricBack();
    EXPECT_EQ(expanded(), 4);
    EXPECT_FALSE(panel().historyBackButton->interactable());
}

TEST_F(EncyclopediaTest, AnExpandedEntryIsTallEnoughForItsWholeDescription)
{
    open("ENCYCLOPEDIA-NOTIONS");
    EncyclopediaElement& entry = *active().front();
    // Makes pCount one-letter words, 2 * pCount - 1 characters, so that the number of words grows
    // while the text stays short.
    const auto words = [](int pCount) {
        std::string made;
        for (int i = 0; i < pCount; ++i) {
            made += i ? " a" : "a";
        }
        return made;
    };
    struct Case {
        std::string description;
        float height;
    };
    // The heights fit 13 per word with a floor of 250: 25 words give 325 and 40 give 520, while 19
    // would give 247 and are raised to 250.
    const Case cases[] = {{words(25), 325}, {"", 250}, {words(19), 250}, {words(40), 520}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.size());
        entry.description->setText(c.description);
        // The text is set before Expand, which works the height out afresh even on an entry
        // already expanded: it falls from 325 to 250 in the second case.
        entry.Expand();
        EXPECT_FLOAT_EQ(entry.height(), c.height);
        EXPECT_TRUE(entry.content->activeSelf());
    }
    // Few long words over many lines: the laid-out text sets the height.
    std::string longWords;
    // Twelve words would count for 12 * 13 = 156, under the floor, though 40 letters each make
    // them fill far more room.
    for (int i = 0; i < 12; ++i) {
        longWords += (i ? " " : "") + std::string(40, 'w');
    }
    entry.description->setText(longWords);
    entry.Expand();
    const float laidOut = entry.description->preferredSize().y;
    // Makes sure the case is a real one: text and header together need more than the 156 that the
    // word count gives.
    EXPECT_GT(laidOut + entry.defaultHeaderSize, 13 * 12.f);
    EXPECT_GE(entry.height(), laidOut + entry.defaultHeaderSize);
    entry.hide();
    EXPECT_FLOAT_EQ(entry.height(), entry.defaultHeaderSize);
    EXPECT_FALSE(entry.content->activeSelf());
}

TEST_F(EncyclopediaTest, TheListGoesToTheExpandedEntryWhileGameTimeStandsStill)
{
    struct Case {
        const char* link;
        bool nearTop;
    };
    // The far entry comes first. The list must then travel back up for WOOD, which would otherwise
    // pass without any scrolling. The normalized position is near 1 at the top and near 0 at the
    // bottom.
    for (const Case c : {Case{"ENCYCLOPEDIA-RESOURCES-TREE_SEED", false}, Case{"ENCYCLOPEDIA-RESOURCES-WOOD", true}}) {
        SCOPED_TRACE(c.link);
        open(c.link);
        // These frames run in the ENCYCLOPEDIA state, where the game clock stands still, so the
        // scroll must not depend on game time.
        frames(0.2f);
        ASSERT_EQ(state(), STATE::ENCYCLOPEDIA);
        const float v = panel().scrollRect->verticalNormalizedPosition();
        if (c.nearTop) {
            EXPECT_GT(v, 0.9f);
        } else {
            EXPECT_LT(v, 0.1f);
        }
    }
}

TEST_F(EncyclopediaTest, ReopeningAPageClonesNoEntry)
{
    // The first pass lets the pool grow to the size of the largest page. The second must find
    // enough entries there, so an unchanged size means that none was cloned.
    for (int c = 1; c < Constants::ENCYCLOPEDIA_CATEGORY_MEMBER_COUNT; ++c) {
        open("ENCYCLOPEDIA-" + std::string(Constants::toName(static_cast<CATEGORY>(c))));
    }
    const std::size_t pool = panel().listOfEncyclopediaElement.size();
    for (int c = 1; c < Constants::ENCYCLOPEDIA_CATEGORY_MEMBER_COUNT; ++c) {
        open("ENCYCLOPEDIA-" + std::string(Constants::toName(static_cast<CATEGORY>(c))));
    }
    EXPECT_EQ(panel().listOfEncyclopediaElement.size(), pool);
}

TEST_F(EncyclopediaTest, TheBackKeyClosesTheEncyclopediaAloneAndTheGameGoesOn)
{
    open("ENCYCLOPEDIA-RESOURCES-WOOD");
    frame();
    ASSERT_EQ(state(), STATE::ENCYCLOPEDIA);
    // The same key opens the pause popup in the running game, so a press handled by both would
    // close the encyclopedia and pause at once.
    pressBack();
    frames(0.5f);
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_EQ(state(), STATE::NORMAL);
    EXPECT_FALSE(screen().popupPause->gameObject().activeInHierarchy()) << "one press, one action";
}

}  // namespace
}  // namespace screentest
