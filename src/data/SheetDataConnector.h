#pragma once
// Fetches one worksheet from the development sheet service and hands its rows to the data hub's import of that
// worksheet, which takes them whole or keeps its table. Idle until Connect; one fetch at a time.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/io/HttpClient.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

class ScriptableObjectManager;

class SheetDataConnector : public engine::Component {
public:
    ~SheetDataConnector() override;

    void Connect();
    // The request's address, its values URL-encoded.
    std::string requestUrl() const;

    static constexpr const char* REFUSED_PASSWORD = "\"Incorrect Password.\"";

    std::string webServiceUrl;
    std::string spreadsheetId;
    std::string worksheetName;
    std::string password;
    float maxWaitTime = 10;
    // Receives the rows; the current data hub when empty.
    engine::Ref<ScriptableObjectManager> dataDestinationObject;
    bool debugMode = false;
    bool updating = false;
    std::string currentStatus = "Offline";
    nlohmann::json ssObjects = nlohmann::json::array();

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine GetData();
    void fail(std::string pStatus);
    void cancelRequest();

    bool mEnabledOnce = false;
    std::optional<engine::HttpClient::RequestId> mRequest;
};
