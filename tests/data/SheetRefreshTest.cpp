/*
 * Drives worksheet fetches from the connector's request through the answer to the tables and
 * lookups, against a local HTTP server. SheetService plays the remote side on the server's threads
 * and records the queries, while the test thread polls HTTP and steps the engine by hand until the
 * connector is idle. A scene must be loaded before a connector is made, and the connection switch
 * and settings file must be in place before that load to have an effect. The singletons, the
 * switch and the player's folder are shared state, so the fixture sets them up anew around each
 * test.
 */
#include "data/Constants.h"
#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "data/SheetDataConnector.h"
#include "data/SheetRefreshSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "platform/io/Http.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <mutex>

namespace {

using nlohmann::json;
using NAMES = Constants::STRUCTURE_NAMES;

// The ampersand and the space force the connector to encode the value: sent raw, the ampersand
// would end the pass parameter early and the service would refuse it.
constexpr const char* PASSWORD = "s3cret&pass word";

// The sheet service: a worksheet's rows by its name, the refused password, and the queries it was asked.
class SheetService {
public:
    explicit SheetService(test::LocalHttpServer& pServer)
    {
        pServer.server().Get("/probe", [](const httplib::Request&, httplib::Response& pResponse) {
            pResponse.set_content("ok", "text/plain");
        });
        pServer.server().Get("/exec", [this](const httplib::Request& pRequest, httplib::Response& pResponse) {
            std::unique_lock lock(mutex);
            // Noted before the password check, so refused requests are counted too.
            asked.push_back(pRequest.target);
            const std::string sheet = pRequest.get_param_value("sheet");
            if (pRequest.get_param_value("pass") != PASSWORD) {
                // The refusal is a JSON string sent with the default success status, so it can be
                // told from rows by the body alone.
                pResponse.set_content("\"Incorrect Password.\"", "application/json");
                return;
            }
            if (slow.count(sheet)) {
                // The wait gives up the mutex, so other requests and queries() go on while this
                // answer is held. It ends when released is set, or after 10 seconds.
                release.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
            }
            const auto found = bodies.find(sheet);
            pResponse.set_content(found != bodies.end() ? found->second : "[]", "application/json");
        });
    }
    ~SheetService()
    {
        {
            // Setting the flag under the mutex keeps a handler that is just about to wait from
            // missing it. Without the wake-up a held answer would block its server thread for the
            // rest of its 10 seconds.
            std::lock_guard lock(mutex);
            released = true;
        }
        release.notify_all();
    }
    std::vector<std::string> queries()
    {
        std::lock_guard lock(mutex);
        return asked;
    }

    std::mutex mutex;
    std::condition_variable release;
    bool released = false;
    std::map<std::string, std::string> bodies;
    std::set<std::string> slow;
    std::vector<std::string> asked;
};

class SheetRefreshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene is registered after the reset, as the reset would otherwise undo it. The
        // player's folder points into the temporary one, so no real settings are read.
        engine::Engine::reset();
        engine::UserDir::configure(folder.path, {});
        engine::SceneManager::registerScene("Title", [](engine::Scene& pScene) {
            pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
            pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
        });
    }
    void TearDown() override
    {
        engine::Engine::reset();
        // The switch is a global that outlives the fixture, so a test that turned it on must not
        // hand it to the next.
        Constants::CONNECT_TO_DB = false;
    }

    void writeSettings(const std::string& pPassword = PASSWORD, float pMaxWait = 10)
    {
        std::ofstream(folder.path / SheetRefreshSettings::FILE_NAME)
            << json{{"webServiceUrl", server.url("/exec")}, {"spreadsheetId", "sheet id/1"}, {"password", pPassword},
                    {"probeUrl", server.url("/probe")},     {"maxWaitTime", pMaxWait},       {"debugMode", true}}
                   .dump();
    }
    static json shippedRows(const char* pFile)
    {
        std::ifstream in(engine::Assets::path(std::string("data/") + pFile + ".json"));
        return json::parse(in);
    }
    // Frames of 20 ms while the service answers in its own time, until pDone or 10 s of real time.
    static bool framesUntil(const std::function<bool()>& pDone)
    {
        return test::pollUntil(
            [] {
                // Game time advances 0.02 s per pass however long the pass really takes, so waits
                // measured in game time come out as a fixed number of frames.
                engine::Http::poll();
                engine::Engine::frame(0.02f);
            },
            pDone);
    }
    SheetDataConnector& connector(const std::string& pWorksheet, float pMaxWait = 10)
    {
        // Needs a loaded scene, which the new object joins. Connect is left to the test, so it can
        // change fields such as the password first.
        SheetDataConnector& made =
            engine::SceneManager::activeScene()->createObject("Connector").addComponent<SheetDataConnector>();
        made.webServiceUrl = server.url("/exec");
        made.spreadsheetId = "sheet id/1";
        made.worksheetName = pWorksheet;
        made.password = PASSWORD;
        made.maxWaitTime = pMaxWait;
        made.debugMode = true;
        return made;
    }
    static const NaturalStructureSO::NaturalStructureStruct forest()
    {
        return GoogleSheetDatabase::Instance->getNaturalStructure(NAMES::NAT_FOREST);
    }

    // Members are destroyed in reverse order: the service goes first and releases held answers,
    // then the server it registered with, then the folder.
    test::TempFolder folder{"sheets"};
    test::LocalHttpServer server;
    SheetService service{server};
};

TEST_F(SheetRefreshTest, GoodRowsReplaceTheTableAndTheDepositLookups)
{
    engine::SceneManager::loadScene("Title");
    ASSERT_EQ(forest().workerMax, 3);
    json rows = shippedRows("NaturalStructures");
    // The lookup gave 3 before the fetch, so a 7 read back can come from nowhere but the fetched
    // rows.
    rows[0]["Worker"] = 7;
    service.bodies["NaturalStructures"] = rows.dump();
    engine::LogCapture capture;
    SheetDataConnector& fetch = connector("NaturalStructures");
    fetch.Connect();
    fetch.Connect();
    ASSERT_TRUE(framesUntil([&fetch] { return !fetch.updating; }));
    EXPECT_EQ(fetch.currentStatus, "Data Successfully Retrieved!");
    EXPECT_EQ(forest().workerMax, 7) << "the lookups are rebuilt after the import";
    const auto queries = service.queries();
    ASSERT_EQ(queries.size(), 1u) << "a second Connect while busy starts nothing";
    EXPECT_EQ(queries[0], "/exec?ssid=sheet%20id%2F1&sheet=NaturalStructures&pass=s3cret%26pass%20word&action=GetData");
    EXPECT_TRUE(capture.contains("Connecting to webservice on " + server.url("/exec") +
                                 "?ssid=sheet%20id%2F1&sheet=NaturalStructures&pass=***&action=GetData"));
    // The searched text is a piece of the password that encoding leaves unchanged, so both the raw
    // and the encoded form would be caught.
    for (const auto& entry : capture.entries()) {
        EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
    }
}

TEST_F(SheetRefreshTest, AWorksheetWithOneBadRowKeepsTheOldTableWhole)
{
    engine::SceneManager::loadScene("Title");
    const auto before = ScriptableObjectManager::Instance->naturalStructureSo->listOfStuctures.size();
    json rows = shippedRows("NaturalStructures");
    rows[0]["Worker"] = 7;
    // The good change comes before the bad cell, so an import that wrote rows as it read them
    // would leave a 7 behind.
    rows[1]["Levels"] = "a lot";
    service.bodies["NaturalStructures"] = rows.dump();
    engine::LogCapture capture;
    SheetDataConnector& fetch = connector("NaturalStructures");
    fetch.Connect();
    ASSERT_TRUE(framesUntil([&fetch] { return !fetch.updating; }));
    EXPECT_EQ(ScriptableObjectManager::Instance->naturalStructureSo->listOfStuctures.size(), before);
    EXPECT_EQ(forest().workerMax, 3) << "not even the good rows are taken";
    EXPECT_GT(capture.entries().size(), 0u);
}

TEST_F(SheetRefreshTest, TheRefusalsEndTheFetchAndKeepTheTable)
{
    // The first case leaves the body empty because the password check answers before the body is
    // looked up. The third is valid JSON but an object, and gets the same status as text that
    // cannot be parsed.
    const struct {
        const char* name;
        const char* password;
        const char* body;
        const char* status;
    } cases[] = {
        {"refused password", "wrong", "", "Connection error: Incorrect Password."},
        {"not JSON", PASSWORD, "<html>", "Data error: could not parse retrieved data as json."},
        {"not rows", PASSWORD, "{\"Name\": 1}", "Data error: could not parse retrieved data as json."},
    };
    engine::SceneManager::loadScene("Title");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        service.bodies["TagsData"] = each.body;
        engine::LogCapture capture;
        SheetDataConnector& fetch = connector("TagsData");
        fetch.password = each.password;
        fetch.Connect();
        ASSERT_TRUE(framesUntil([&fetch] { return !fetch.updating; }));
        EXPECT_EQ(fetch.currentStatus, each.status);
        EXPECT_TRUE(capture.contains(each.status));
        EXPECT_TRUE(fetch.ssObjects.empty()) << "never parsed";
        EXPECT_FALSE(ScriptableObjectManager::Instance->tagsSo->listOfTags.empty());
    }
}

TEST_F(SheetRefreshTest, ASlowAnswerIsAbandonedAtMaxWaitTime)
{
    engine::SceneManager::loadScene("Title");
    // The service holds this answer far longer in real time than the 26 passes should take, so the
    // timeout ends the fetch and not a reply.
    service.slow.insert("TagsData");
    engine::LogCapture capture;
    SheetDataConnector& fetch = connector("TagsData", 0.5f);
    fetch.Connect();
    int frames = 0;
    ASSERT_TRUE(framesUntil([&] {
        ++frames;
        return !fetch.updating;
    }));
    EXPECT_EQ(frames, 26) << "25 frames of 20 ms, then the check";
    EXPECT_TRUE(capture.contains("Max wait time reached, connection aborted."));
    EXPECT_TRUE(capture.contains("Connection error after0.5seconds: no answer"));
    EXPECT_EQ(fetch.currentStatus, "Connection error after0.5seconds: no answer");
    // Started but not waited for: the sheet is still held, and the service's destructor lets it
    // go.
    fetch.Connect();
    EXPECT_TRUE(fetch.updating) << "an idle connector fetches again";
}

TEST_F(SheetRefreshTest, AnUnknownWorksheetIsFetchedButImportsNothing)
{
    engine::SceneManager::loadScene("Title");
    service.bodies["Scratch"] = "[{\"Name\": \"x\"}]";
    engine::LogCapture capture;
    SheetDataConnector& fetch = connector("Scratch");
    fetch.Connect();
    ASSERT_TRUE(framesUntil([&fetch] { return !fetch.updating; }));
    EXPECT_EQ(fetch.currentStatus, "Data Successfully Retrieved!");
    EXPECT_EQ(fetch.ssObjects.size(), 1u);
    EXPECT_FALSE(capture.contains("No table is refilled"));
}

TEST_F(SheetRefreshTest, TheSwitchStartsEveryWorksheetButTheConstantsFromThePlayersSettings)
{
    writeSettings();
    engine::SceneManager::loadScene("Title");
    for (int frame = 0; frame < 20; ++frame) {
        engine::Http::poll();
        engine::Engine::frame(0.02f);
    }
    EXPECT_TRUE(service.queries().empty()) << "off: no request at all";

    // After the reset the scene has to be registered again, and the switch set before the scene is
    // loaded.
    engine::Engine::reset();
    Constants::CONNECT_TO_DB = true;
    engine::SceneManager::registerScene("Title", [](engine::Scene& pScene) {
        pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
        pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
    });
    engine::SceneManager::loadScene("Title");
    ASSERT_TRUE(framesUntil([this] { return service.queries().size() >= 12; }));
    auto& connectors = GoogleSheetDatabase::Instance->connectors;
    ASSERT_EQ(connectors.size(), 13u);
    // Waiting until all thirteen are idle gives a stray request for the constants time to show up
    // in the queries.
    ASSERT_TRUE(framesUntil([&connectors] {
        return std::none_of(connectors.begin(), connectors.end(), [](const auto& pOne) { return pOne->updating; });
    }));
    std::set<std::string> sheets;
    for (const std::string& query : service.queries()) {
        // Skips the 7 characters of "&sheet=" and takes the text up to the next ampersand:
        // "&sheet=TagsData&pass=" gives TagsData. The set drops repeats.
        const auto at = query.find("&sheet=") + 7;
        sheets.insert(query.substr(at, query.find('&', at) - at));
    }
    EXPECT_EQ(sheets.size(), 12u);
    EXPECT_FALSE(sheets.contains("Constants"));
}

TEST_F(SheetRefreshTest, WithoutTheSettingsFileNothingIsFetched)
{
    // The switch is on, but this test does not call writeSettings, so the temporary player's
    // folder has no settings to offer.
    Constants::CONNECT_TO_DB = true;
    engine::LogCapture capture;
    engine::SceneManager::loadScene("Title");
    for (int frame = 0; frame < 20; ++frame) {
        engine::Http::poll();
        engine::Engine::frame(0.02f);
    }
    EXPECT_TRUE(capture.contains("No worksheet refresh: no SheetRefresh.json in the player's folder"));
    EXPECT_TRUE(service.queries().empty());
    EXPECT_TRUE(GoogleSheetDatabase::Instance->connectors.empty());
}

}  // namespace
