/*
 * Checks what becomes of a notice posted through the static EventManager::AddEvent, and that the
 * notice kinds match their names and texts. The fixture loads a small scene, which sets
 * EventManager::Instance, and then creates the game record that supplies the day. A notice takes
 * its day from that record and its planet name from the planet passed in, and ends up in the list
 * of a FakeHud that the test keeps alive. The last two tests need no scene: they walk the enum and
 * the shipped text tables.
 */
#include "model/EventManager.h"

#include "data/ScriptableObjectManager.h"
#include "data/TextDataSO.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/FakeHud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EVENT = EventManager::EVENT_TYPE;
using CIV = Constants::CIV_TYPES;

// The smallest scene in which a notice can be posted: the data manager, the event manager and a
// game record.
class EventManagerTest : public ::testing::Test {
protected:
    // The engine is reset first so nothing of an earlier test remains. Loading the scene must come
    // before the assertion, since that is what sets the event manager's instance.
    void SetUp() override
    {
        engine::Engine::reset();
        engine::SceneManager::registerScene("Game", [](engine::Scene& pScene) {
            pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
            pScene.createObject("EventManager").addComponent<EventManager>();
        });
        engine::SceneManager::loadScene("Game");
        ASSERT_NE(EventManager::Instance, nullptr);
        game = &GameInfo::create();
        // A day other than 0, so that a stamped notice differs from one posted without a game
        // record.
        game->nbDaysElapsed = 12;
    }
    // Both the game record and the engine are global state, so they are cleared here for the next
    // test.
    void TearDown() override
    {
        GameInfo::setInstance(nullptr);
        engine::Engine::reset();
    }

    GameInfo* game = nullptr;
    Planet planet{"Gliese"};
};

}  // namespace

TEST_F(EventManagerTest, ANoticeReachesTheLogPanelStampedWithTheDayAndThePlanet)
{
    fakes::FakeHud hud;
    const Resource wood(Constants::RESOURCE_TYPES::WOOD, 5);
    // A resource is passed although this kind does not keep one, so the check below proves that it
    // is dropped.
    EventManager::AddEvent(EVENT::EVENT_STRUCTURE_BUILT, &planet, &wood, CIV::PANDA, false, {"House"});
    ASSERT_EQ(hud.notices.size(), 1u);
    const auto& notice = hud.notices.front();
    EXPECT_EQ(notice.eventType, EVENT::EVENT_STRUCTURE_BUILT);
    EXPECT_EQ(notice.nbDays, 12);
    EXPECT_EQ(notice.planetName, "Gliese");
    EXPECT_FALSE(notice.resource.has_value()) << "only the collect notice carries a resource";
    EXPECT_FALSE(notice.isAnAlert);
    EXPECT_EQ(notice.civType, CIV::PANDA);
    EXPECT_EQ(notice.params, std::vector<std::string>{"House"});
}

TEST_F(EventManagerTest, TheShortFormCarriesNoResourceAndOneEmptyParameter)
{
    fakes::FakeHud hud;
    // This overload has neither a resource nor a parameter list; the notice still gets a list
    // holding one empty string.
    EventManager::AddEvent(EVENT::EVENT_FACTION_DESTROYED, nullptr, CIV::BEAR, true);
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices[0].planetName, "") << "no planet, no planet suffix";
    EXPECT_FALSE(hud.notices[0].resource.has_value());
    EXPECT_TRUE(hud.notices[0].isAnAlert);
    EXPECT_EQ(hud.notices[0].params, std::vector<std::string>{""});
}

TEST_F(EventManagerTest, OnlyTheCollectNoticeKeepsItsResource)
{
    fakes::FakeHud hud;
    const Resource stone(Constants::RESOURCE_TYPES::STONE, 7);
    EventManager::AddEvent(EVENT::EVENT_COLLECT_RESOURCES, &planet, &stone, CIV::BEAR, false, {""});
    ASSERT_EQ(hud.notices.size(), 1u);
    ASSERT_TRUE(hud.notices[0].resource.has_value());
    EXPECT_EQ(hud.notices[0].resource->Quantity(), 7);
    EXPECT_EQ(hud.notices[0].resource->PrimaryType(), Constants::RESOURCE_TYPES::STONE);
}

TEST_F(EventManagerTest, ANoticeWithNowhereToGoIsDroppedQuietly)
{
    struct Case {
        const char* name;
        bool hud;
        // Matters only when there is a HUD.
        bool logPanel;
        bool eventManager;
    };
    const Case cases[] = {
        {"no HUD at all", false, false, true},
        {"a HUD without its log panel", true, false, true},
        {"no event manager in the scene", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Optional, because the fake receives notices merely by existing; the first row needs it
        // absent.
        std::optional<fakes::FakeHud> hud;
        if (c.hud) {
            hud.emplace();
            hud->logUIExists = c.logPanel;
        }
        // The instance is static, so it is put back right after the calls; the following rows and
        // tests rely on it.
        EventManager* kept = EventManager::Instance;
        if (!c.eventManager) {
            EventManager::Instance = nullptr;
        }
        // Both overloads are tried, with and without a planet.
        EventManager::AddEvent(EVENT::EVENT_CIV_KILLED, &planet, CIV::BEAR, true);
        EventManager::AddEvent(EVENT::EVENT_VICTORY, nullptr, nullptr, CIV::BEAR, true, {"x", "y"});
        EventManager::Instance = kept;
        if (hud) {
            EXPECT_TRUE(hud->notices.empty());
        }
        EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0u);
    }
}

TEST_F(EventManagerTest, WithoutAGameRecordANoticeCountsDayZero)
{
    // Takes away the record made in the setup; the day then falls back to 0 instead of 12.
    GameInfo::setInstance(nullptr);
    fakes::FakeHud hud;
    EventManager::AddEvent(EVENT::EVENT_HELLO, &planet, CIV::BEAR, true);
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices[0].nbDays, 0);
}

TEST(EventManagerTypes, TheFactionActionNoticesFollowTheActionsInOrder)
{
    EXPECT_EQ(EventManager::EVENT_TYPE_MEMBER_COUNT, 40);
    // The two enums are tied by a fixed offset: the action with value 0 is notice 11, the one with
    // value 3 is notice 14. Adding or moving a member in one enum alone breaks the pairing, and
    // the comparison of names shows where.
    for (const auto& action : Constants::members<Constants::FACTION_ACTIONS>()) {
        SCOPED_TRACE(action.name);
        const auto notice = static_cast<EVENT>(11 + static_cast<int>(action.value));
        EXPECT_EQ(Constants::toName(notice), "EVENT_FACTION_ACTION_" + std::string(action.name));
    }
    // The values must run from 0 without a gap or a duplicate, in the order in which the members
    // are listed.
    int expected = 0;
    for (const auto& member : Constants::members<EVENT>()) {
        EXPECT_EQ(static_cast<int>(member.value), expected++) << member.name;
    }
}

TEST(EventManagerTexts, EveryNoticeHasItsTextInTheFourLanguages)
{
    // Loads the shipped tables directly, so the real texts are checked rather than made-up ones.
    GameDataAssets assets;
    {
        engine::LogCapture quiet;
        assets.loadShippedTables();
    }
    for (const auto& member : Constants::members<EVENT>()) {
        SCOPED_TRACE(member.name);
        // The enum member's name is the key of its row, so renaming a member means renaming the
        // row too.
        const auto* row = assets.textDataSo->find(std::string(member.name));
        ASSERT_NE(row, nullptr);
        // The built structure's name and the faction's name fill these; every other notice is posted bare.
        const int kind = static_cast<int>(member.value);
        const bool named = member.value == EVENT::EVENT_STRUCTURE_BUILT ||
                           member.value == EVENT::EVENT_FACTION_WANT_TO_COMMUNICATE || (kind >= 11 && kind <= 25);
        // The placeholder must be present exactly when a name is supplied, in each language. A
        // second placeholder is refused for every kind, because no more than one name is passed.
        for (const std::string* text : {&row->en, &row->fr, &row->ru, &row->es}) {
            EXPECT_FALSE(text->empty());
            EXPECT_EQ(text->find("{0}") != std::string::npos, named) << *text;
            EXPECT_EQ(text->find("{1}"), std::string::npos) << *text;
        }
    }
}
