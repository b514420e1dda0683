/*
 * Runs one fetch as a routine: Connect starts it, GetData sends the request, waits frame by frame,
 * checks the answer and passes the rows on. The updating flag guards against a second fetch, so
 * every way out of the routine has to clear it. mRequest holds the id only while a request is
 * open, which lets destruction cancel it.
 */
#include "data/SheetDataConnector.h"

#include "data/GameDataAssets.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/Http.h"

#include <algorithm>
#include <sstream>

SheetDataConnector::~SheetDataConnector()
{
    cancelRequest();
}

void SheetDataConnector::onEnable()
{
    // Only the first enabling resets the state; a later one leaves updating alone, so it cannot
    // admit a second fetch beside a running one.
    if (!mEnabledOnce) {
        mEnabledOnce = true;
        updating = false;
        currentStatus = "Offline";
    }
}

void SheetDataConnector::onDestroy()
{
    cancelRequest();
}

void SheetDataConnector::cancelRequest()
{
    if (mRequest) {
        engine::Http::client().cancel(*mRequest);
        mRequest.reset();
    }
}

// The result contains the password, which is why GetData masks it before logging.
std::string SheetDataConnector::requestUrl() const
{
    using engine::Http;
    return webServiceUrl + "?ssid=" + Http::urlEncode(spreadsheetId) + "&sheet=" + Http::urlEncode(worksheetName) +
           "&pass=" + Http::urlEncode(password) + "&action=GetData";
}

void SheetDataConnector::Connect()
{
    if (updating) {
        return;
    }
    updating = true;
    // A routine that did not start would never clear the flag, and later calls would all return
    // early.
    if (!startRoutine(GetData())) {
        updating = false;
    }
}

void SheetDataConnector::fail(std::string pStatus)
{
    currentStatus = std::move(pStatus);
    engine::Log::error(currentStatus);
    updating = false;
}

engine::Routine SheetDataConnector::GetData()
{
    const std::string url = requestUrl();
    if (debugMode) {
        engine::Log::debug("Connecting to webservice on " + engine::Http::maskQueryValue(url, "pass"));
    }
    // Shared with the request's callback, which may come after this routine has ended.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    // The client's own limit only guards against a frame loop that stalls; the wait below is the rule.
    mRequest = engine::Http::client().get(url, maxWaitTime + 1,
                                          [answer](const engine::HttpResponse& pResponse) { *answer = pResponse; });
    float elapsed = 0;
    currentStatus = "Stablishing Connection... ";
    while (!answer->has_value()) {
        co_await engine::nextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        // Checked again after the frame and before the time limit, so an answer arriving in the
        // very frame that passes the limit still counts.
        if (answer->has_value()) {
            break;
        }
        if (elapsed >= maxWaitTime) {
            currentStatus = "Max wait time reached, connection aborted.";
            engine::Log::warning(currentStatus);
            updating = false;
            // The loop ends without an answer, so the error branch below follows and replaces this
            // status with one ending in "no answer".
            cancelRequest();
            break;
        }
    }
    // The request is over; forgetting its id keeps a later cancelRequest from cancelling it.
    mRequest.reset();
    if (!answer->has_value() || !(*answer)->ok()) {
        std::ostringstream status;
        status << "Connection error after" << elapsed
               << "seconds: " << (answer->has_value() ? (*answer)->error : std::string("no answer"));
        fail(status.str());
        co_return;
    }
    const std::string& body = (*answer)->body;
    currentStatus = "Connection stablished, parsing data...";
    if (body == REFUSED_PASSWORD) {
        fail("Connection error: Incorrect Password.");
        co_return;
    }
    // With exceptions off, malformed text yields a discarded value, which the next test catches
    // along with anything but an array of objects.
    nlohmann::json rows = nlohmann::json::parse(body, nullptr, false);
    if (rows.is_discarded() || !rows.is_array() ||
        !std::all_of(rows.begin(), rows.end(), [](const nlohmann::json& pRow) { return pRow.is_object(); })) {
        fail("Data error: could not parse retrieved data as json.");
        co_return;
    }
    ssObjects = std::move(rows);
    currentStatus = "Data Successfully Retrieved!";
    engine::Log::info(currentStatus);
    updating = false;
    const auto& names = GameDataAssets::worksheets();
    // Rows of a worksheet the data assets do not know stay in ssObjects and are not imported.
    if (std::find(names.begin(), names.end(), worksheetName) == names.end()) {
        co_return;
    }
    ScriptableObjectManager* destination =
        dataDestinationObject ? dataDestinationObject.get() : ScriptableObjectManager::Instance;
    if (destination) {
        destination->importWorksheet(worksheetName, ssObjects, "worksheet " + worksheetName);
    }
}
