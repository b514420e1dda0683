/*
 * Drives the debug switches, the settings holder and the save deletion through real engine objects
 * and checks the static state they leave behind. A component takes its effect when its object
 * becomes active, so the tests add it to an inactive object, fill in its fields and only then
 * activate it. The results land in the static members of Constants and Settings, which outlive a
 * single test. The fixture therefore resets the engine on both sides of a test and puts the
 * switches back afterwards.
 */
#include "data/DebugManager.h"
#include "data/Constants.h"
#include "data/DebugGroup.h"
#include "data/LocalisationDatabase.h"
#include "data/Settings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Locale.h"
#include "platform/io/SaveFile.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using LOCAL = LocalisationDatabase::LOCAL;

class DebugManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        // The scene's builder is empty because the tests make their own objects. It still has to
        // be loaded, since object() dereferences the active scene.
        engine::SceneManager::registerScene("Title", [](engine::Scene&) {});
        engine::SceneManager::loadScene("Title");
    }
    void TearDown() override
    {
        engine::Engine::reset();
        // The shipped switches again, for the tests that follow.
        Constants::CONNECT_TO_DB = Constants::IS_DEBUG = Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        Constants::DEBUG_ALL_STRUCTURES_UNLOCK = Constants::DEBUG_IS_BETA = false;
        Constants::DEBUG_IS_ENGLISH = Constants::DEBUG_IS_RUSSIAN = Constants::DEBUG_IS_SPANISH = false;
        Constants::FORGE_UPDATE = true;
        engine::Locale::setPreferredLanguage("");
    }
    static engine::GameObject& object(const char* pName)
    {
        return engine::SceneManager::activeScene()->createObject(pName);
    }
};

TEST_F(DebugManagerTest, ItsFieldsBecomeTheSwitchesWhenItIsCreated)
{
    engine::GameObject& holder = object("Debug");
    // Held inactive so that adding the component does not yet apply it; otherwise the switches
    // would be copied from the default fields before the next lines set them.
    holder.setActive(false);
    DebugManager& debug = holder.addComponent<DebugManager>();
    debug.connectToDB = debug.isDebug = debug.allStructuresGratis = debug.allStructuresUnlock = true;
    debug.isBeta = debug.spanish = true;
    debug.forgeUpdate = false;
    EXPECT_FALSE(Constants::IS_DEBUG) << "nothing before it is created";
    holder.setActive(true);
    EXPECT_TRUE(Constants::CONNECT_TO_DB);
    EXPECT_TRUE(Constants::IS_DEBUG);
    EXPECT_TRUE(Constants::DEBUG_ALL_STRUCTURES_GRATIS);
    EXPECT_TRUE(Constants::DEBUG_ALL_STRUCTURES_UNLOCK);
    EXPECT_TRUE(Constants::DEBUG_IS_BETA);
    EXPECT_TRUE(Constants::DEBUG_IS_SPANISH);
    EXPECT_FALSE(Constants::FORGE_UPDATE);
    EXPECT_TRUE(Constants::PLAY_SOUND) << "not one of its switches";
}

TEST_F(DebugManagerTest, ALanguageSwitchWinsOverTheDeviceAndEnglishOverTheOthers)
{
    // A row with two flags set tests precedence. With english and russian both true the result is
    // EN, and with russian and spanish it is RU.
    const struct {
        const char* name;
        bool english, russian, spanish;
        LOCAL expected;
    } cases[] = {
        {"none: the device's French", false, false, false, LOCAL::FR},
        {"english", true, false, false, LOCAL::EN},
        {"english and russian", true, true, false, LOCAL::EN},
        {"russian and spanish", false, true, true, LOCAL::RU},
        {"spanish", false, false, true, LOCAL::ES},
    };
    engine::Locale::setPreferredLanguage("fr");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        engine::GameObject& holder = object("Debug");
        holder.setActive(false);
        // Each pass makes a new component, which must write its false fields as well as its true
        // ones. The fourth row expects RU right after a row that turned English on, so a switch
        // left over from that row would give EN.
        DebugManager& debug = holder.addComponent<DebugManager>();
        debug.english = each.english;
        debug.russian = each.russian;
        debug.spanish = each.spanish;
        holder.setActive(true);
        EXPECT_EQ(LocalisationDatabase::chooseLanguage(), each.expected);
    }
}

TEST_F(DebugManagerTest, ADebugGroupHidesItselfOutsideDebugRuns)
{
    for (const bool debug : {false, true}) {
        // The switch is set directly, with no DebugManager involved, and before activation,
        // because that is when the group reads it. With false, setActive(true) ends with the group
        // inactive again.
        Constants::IS_DEBUG = debug;
        engine::GameObject& group = object("Cheats");
        group.setActive(false);
        group.addComponent<DebugGroup>();
        group.setActive(true);
        EXPECT_EQ(group.activeSelf(), debug);
    }
}

TEST_F(DebugManagerTest, TheFirstSettingsHolderKeepsItsAssetAndALaterOneWarnsOnce)
{
    Settings& first = object("Settings").addComponent<Settings>();
    EXPECT_EQ(Settings::s, &first._settings);
    // Capturing starts after the first holder exists, so the single entry counted below belongs to
    // the second one.
    engine::LogCapture capture;
    Settings& second = object("Settings 2").addComponent<Settings>();
    EXPECT_EQ(Settings::s, &first._settings);
    EXPECT_EQ(Settings::instance, &first);
    EXPECT_EQ(capture.entries().size(), 1u);
    EXPECT_TRUE(second.isActiveAndEnabled()) << "it stays alive";
    // The reset destroys both holders, so `first` and `second` must not be used after it.
    // Settings::s points into the first holder and has to be cleared with it.
    engine::Engine::reset();
    EXPECT_EQ(Settings::s, nullptr) << "never an asset that is gone";
}

TEST_F(DebugManagerTest, DeleteSaveRemovesTheSavedGame)
{
    test::TempFolder folder("debug");
    // Saves are directed into a temporary folder, so the deletion below cannot reach a player's
    // own save.
    engine::UserDir::configure(folder.path, {});
    std::filesystem::create_directories(folder.path / "Save");
    std::ofstream(folder.path / Constants::SAVE_FILENAME) << "saved";
    // Proves that the file just written is the one SaveFile looks at; without this, the check
    // after the deletion could pass for a wrong path.
    ASSERT_TRUE(engine::SaveFile(Constants::SAVE_FILENAME).exists());
    EXPECT_TRUE(DebugManager::DeleteSave());
    EXPECT_FALSE(std::filesystem::exists(folder.path / Constants::SAVE_FILENAME));
    EXPECT_TRUE(DebugManager::DeleteSave()) << "nothing left to delete is no failure";
}

}  // namespace
