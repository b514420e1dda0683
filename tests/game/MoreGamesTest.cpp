/*
 * Checks the panel that downloads an XML list of games and makes a button for each game other than
 * this one. The show helper serves the list from a local server, builds the panel and runs polls
 * and frames until no request is pending. The tests then look at the button slots, the caption,
 * the stored pictures and the addresses given to a recording opener. Engine, templates and browser
 * opener are global, so they are set up before each test and put back after it.
 */
#include "game/MoreGames.h"
#include "game/ButtonMoreGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/io/Browser.h"
#include "platform/io/Http.h"
#include "platform/pool/Templates.h"
#include "platform/render/DownloadedPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* BOM = "\xEF\xBB\xBF";

// Takes the browser's place: it notes each address in order and reports success, so no page is
// opened during the tests.
class RecordingOpener : public engine::BrowserOpener {
public:
    bool open(const std::string& pUrl) override
    {
        opened.push_back(pUrl);
        return true;
    }
    std::vector<std::string> opened;
};

class MoreGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::Templates::reset();
        engine::Browser::setOpener(&opener);
        // The panel's buttons come from this template. Image and Button are added first, so they
        // are already on the object when ButtonMoreGame joins it.
        engine::Templates::add("ButtonMoreGame", [](engine::GameObject& pObject) {
            pObject.addComponent<engine::Image>();
            pObject.addComponent<engine::Button>();
            pObject.addComponent<ButtonMoreGame>();
        });
        engine::SceneManager::registerScene("Title", [](engine::Scene&) {});
        engine::SceneManager::loadScene("Title");
        server.serve("/icon.png", "PNG bytes", 200, "image/png");
        server.serve("/broken.png", "gone", 404);
    }
    void TearDown() override
    {
        engine::Engine::reset();
        engine::Templates::reset();
        // The opener is a member of the fixture and ends with it, so the global pointer to it must
        // be cleared here.
        engine::Browser::setOpener(nullptr);
    }

    // The panel, shown once the list is served; frames run until every request has been answered.
    MoreGames& show(const std::string& pList, int pStatus = 200)
    {
        // The list must be in place before the panel is made active below, or the request could be
        // answered without it.
        server.serve(MoreGames::PATH, pList, pStatus, "text/xml");
        engine::Scene& scene = *engine::SceneManager::activeScene();
        engine::GameObject& panel = scene.createObject("MoreGames");
        // Kept inactive while its fields are filled in, so that the panel does not start with no
        // caption and the wrong host.
        panel.setActive(false);
        MoreGames& games = panel.addComponent<MoreGames>();
        engine::GameObject& caption = scene.createObject("Caption", &panel.transform());
        games.label = caption;
        games.scheme = "http";
        games.host = server.url("").substr(std::string("http://").size());
        panel.setActive(true);
        // Requests are answered only while they are polled, so polls and frames alternate until
        // none is pending. That covers the list as well as the icons it leads to.
        EXPECT_TRUE(test::pollUntil(
            [] {
                engine::Http::poll();
                engine::Engine::frame(0.02f);
            },
            [] { return engine::Http::client().pending() == 0; }));
        engine::Engine::frame(0.02f);
        return games;
    }
    std::string icon(const char* pName = "icon.png") { return server.url(std::string("/") + pName); }
    // Reads the caption's own flag, which does not depend on whether the panel above it is active.
    static bool captionShown(const MoreGames& pGames) { return pGames.label->activeSelf(); }

    test::LocalHttpServer server;
    RecordingOpener opener;
};

TEST_F(MoreGamesTest, TheGameItselfLeavesNoGapWithOrWithoutAByteOrderMark)
{
    for (const std::string& mark : {std::string(BOM), std::string()}) {
        SCOPED_TRACE(mark.empty() ? "without a mark" : "with a mark");
        // Three games are listed, with this one in the middle and the last inside a nested
        // element. The list gives three slots, but this game takes none, so Bees moves up to slot
        // 1 and slot 2 stays empty.
        const std::string list = mark + "<games><game name=\"Moles\" url=\"https://a.example/moles\"/>"
                                        "<game name=\"Orbolith\" url=\"https://a.example/self\"/>"
                                        "<list><game name=\"Bees\" url=\"https://a.example/bees\"/></list></games>";
        MoreGames& games = show(list);
        ASSERT_EQ(games.buttonsMoreGames.size(), 3u);
        ASSERT_TRUE(games.buttonsMoreGames[0]);
        ASSERT_TRUE(games.buttonsMoreGames[1]);
        EXPECT_FALSE(games.buttonsMoreGames[2]) << "the last slot stays empty";
        EXPECT_EQ(games.buttonsMoreGames[0]->url, "https://a.example/moles");
        EXPECT_EQ(games.buttonsMoreGames[1]->url, "https://a.example/bees");
        EXPECT_EQ(games.buttonsMoreGames[1]->transform().parent(), &games.transform());
        EXPECT_TRUE(captionShown(games));
        // Pressed through the Button component, so the link from the press to the game's address
        // is tested too. Two rounds leave the same address twice in the opener.
        games.buttonsMoreGames[1]->gameObject().getComponent<engine::Button>()->press();
        engine::destroy(games.gameObject());
        // Runs a frame after the destroy call so that the old panel is gone before the next round
        // builds its own.
        engine::Engine::frame(0.02f);
    }
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://a.example/bees", "https://a.example/bees"}));
}

TEST_F(MoreGamesTest, AnIconReadBeforeItsNameShowsItsOwnButton)
{
    // The icon stands before the name in each element, so when the icon is read it is not yet
    // known whose it is, nor whether the element is this game's own entry.
    MoreGames& games = show("<games><game icon=\"" + icon() +
                            "\" name=\"Moles\" url=\"https://a.example/moles\"/>"
                            "<game icon=\"" +
                            icon("broken.png") +
                            "\" name=\"Bees\"/>"
                            "<game icon=\"" +
                            icon() + "\" name=\"Orbolith\"/></games>");
    ASSERT_EQ(games.buttonsMoreGames.size(), 3u);
    const auto& moles = games.buttonsMoreGames[0];
    ASSERT_TRUE(moles);
    EXPECT_TRUE(moles->gameObject().activeSelf()) << "shown once its icon is in";
    EXPECT_EQ(moles->iconBytes, "PNG bytes");
    // Its face draws the icon, kept for the drawing while the button lives.
    const std::string& drawn = moles->gameObject().getComponent<engine::Image>()->sprite().name;
    EXPECT_EQ(drawn, moles->iconSprite);
    // The picture is kept under a sprite path ending in .svg, although its bytes were served as a
    // PNG; the drawing finds it by that path.
    const std::string* kept = engine::DownloadedPictures::bytesOf("sprites/" + drawn + ".svg");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, "PNG bytes");
    const auto& bees = games.buttonsMoreGames[1];
    ASSERT_TRUE(bees);
    EXPECT_FALSE(bees->gameObject().activeSelf()) << "its icon failed: it stays hidden";
    EXPECT_FALSE(games.buttonsMoreGames[2]);
    // The button whose icon failed is still a child of the panel: it is hidden, not destroyed.
    EXPECT_EQ(games.transform().childCount(), 3u) << "the caption and two buttons; the game itself left none";
}

TEST_F(MoreGamesTest, AButtonGoneForgetsItsIcon)
{
    MoreGames& games = show("<games><game icon=\"" + icon() + "\" name=\"Moles\"/></games>");
    ASSERT_EQ(games.buttonsMoreGames.size(), 1u);
    // Copied, not referenced, because the button that holds the name is destroyed before the name
    // is looked up again.
    const std::string drawn = games.buttonsMoreGames[0]->iconSprite;
    ASSERT_FALSE(drawn.empty());
    // Counted while the button still lives, so the drop by exactly one shows that its picture went
    // and no other did.
    const std::size_t held = engine::DownloadedPictures::count();
    engine::destroy(games.gameObject());
    engine::Engine::frame(0.02f);
    EXPECT_EQ(engine::DownloadedPictures::bytesOf("sprites/" + drawn + ".svg"), nullptr);
    EXPECT_EQ(engine::DownloadedPictures::count(), held - 1);
}

TEST_F(MoreGamesTest, OnlyWebAddressesAreOpened)
{
    MoreGames& games = show("<games><game name=\"Moles\" url=\"file:///home/player/.ssh\"/>"
                            "<game name=\"Bees\" url=\"javascript:alert(1)\"/></games>");
    for (const auto& button : games.buttonsMoreGames) {
        ASSERT_TRUE(button);
        // Both entries still get a button; the refusal comes when the button acts, and neither
        // address reaches the opener.
        button->Action();
    }
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(MoreGamesTest, NoListLeavesThePanelEmpty)
{
    const struct {
        const char* name;
        std::string list;
        int status;
    } cases[] = {
        {"a failing service", "<games><game name=\"Moles\"/></games>", 500},
        {"not a document", "<games><game name=\"Moles\">", 200},
        {"only the game itself", "<games><game name=\"Orbolith\"/></games>", 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MoreGames& games = show(each.list, each.status);
        // Holds both for a list without slots and for one whose slots are all empty, since the
        // cases need not end in the same way.
        EXPECT_TRUE(std::none_of(games.buttonsMoreGames.begin(), games.buttonsMoreGames.end(),
                                 [](const auto& pButton) { return static_cast<bool>(pButton); }));
        EXPECT_FALSE(captionShown(games));
        // The one child left is the caption itself, which is hidden.
        EXPECT_EQ(games.transform().childCount(), 1u);
        engine::destroy(games.gameObject());
        engine::Engine::frame(0.02f);
    }
}

}  // namespace
