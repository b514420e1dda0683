#pragma once
// Web requests on libcurl's multi interface: every transfer moves on inside poll(), on the calling thread.

#include "platform/io/HttpClient.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId get(const std::string& pUrl, float pTimeoutSeconds, Done pDone) override;
    void cancel(RequestId pRequest) override;
    void poll() override;
    std::size_t pending() const override { return mTransfers.size() + mRefused.size(); }

private:
    struct Transfer;

    void* mMulti = nullptr;
    RequestId mLastId = 0;
    std::map<RequestId, std::unique_ptr<Transfer>> mTransfers;
    // Requests refused before they started, answered at the next poll like any other.
    std::vector<std::pair<RequestId, Done>> mRefused;
};

}  // namespace engine
