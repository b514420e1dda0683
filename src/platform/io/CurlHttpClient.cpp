/*
 * Runs GET requests side by side on one libcurl multi handle, without threads. get only registers
 * a request under a new id; poll does the network work, collects the answers and then calls the
 * callbacks. A request that can't start waits in a separate list, so its callback too comes from
 * poll and never from inside get.
 */
#include "platform/io/CurlHttpClient.h"

#include "platform/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace engine {

// libcurl holds raw pointers to body and error while the transfer runs, so a Transfer must stay at
// one address. The map therefore owns it through a unique_ptr.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::string body;
    Done done;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

// libcurl may call this many times for one body. Returning any count other than the one handed in
// would make it abort the transfer.
std::size_t collect(char* pData, std::size_t pSize, std::size_t pCount, void* pBody)
{
    static_cast<std::string*>(pBody)->append(pData, pSize * pCount);
    return pSize * pCount;
}

CURLM* multi(void* pHandle)
{
    return static_cast<CURLM*>(pHandle);
}

}  // namespace

CurlHttpClient::CurlHttpClient()
{
    // Global set-up happens once per process, and later clients reuse its result. If it failed,
    // mMulti stays null and every get is refused.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) {
        mMulti = curl_multi_init();
    }
}

CurlHttpClient::~CurlHttpClient()
{
    // Each easy handle is detached and freed before the multi handle it belongs to. Requests still
    // open are dropped without calling their callbacks.
    for (auto& [id, transfer] : mTransfers) {
        curl_multi_remove_handle(multi(mMulti), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    if (mMulti) {
        curl_multi_cleanup(multi(mMulti));
    }
}

HttpClient::RequestId CurlHttpClient::get(const std::string& pUrl, float pTimeoutSeconds, Done pDone)
{
    // Ids start at 1 and are not reused, so a late cancel can't hit a newer request.
    const RequestId id = ++mLastId;
    CURL* easy = mMulti && Http::isWebAddress(pUrl) ? curl_easy_init() : nullptr;
    if (!easy) {
        mRefused.emplace_back(id, std::move(pDone));
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->done = std::move(pDone);
    // 1.5 seconds becomes 1500 ms. A zero, negative, infinite or NaN time-out falls back to 30000
    // ms.
    const long timeoutMs =
        std::isfinite(pTimeoutSeconds) && pTimeoutSeconds > 0 ? std::lround(pTimeoutSeconds * 1000) : 30000;
    curl_easy_setopt(easy, CURLOPT_URL, pUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_multi_add_handle(multi(mMulti), easy);
    mTransfers.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::cancel(RequestId pRequest)
{
    // The request may be in either container, so both are searched; an unknown id does nothing.
    std::erase_if(mRefused, [pRequest](const auto& pEntry) { return pEntry.first == pRequest; });
    const auto found = mTransfers.find(pRequest);
    if (found == mTransfers.end()) {
        return;
    }
    curl_multi_remove_handle(multi(mMulti), found->second->easy);
    curl_easy_cleanup(found->second->easy);
    mTransfers.erase(found);
}

void CurlHttpClient::poll()
{
    // Callbacks may start or cancel requests: each is called once the client's own state is settled.
    std::vector<std::pair<Done, HttpResponse>> finished;
    for (auto& [id, done] : mRefused) {
        // Written in place: g++ 12's link-time optimiser takes the move of a local answer holding this long text
        // for a read past its short-string buffer (a false -Wstringop-overread).
        finished.emplace_back(std::move(done), HttpResponse{});
        finished.back().second.error = "not a web address, or no web client";
    }
    mRefused.clear();
    if (mMulti && !mTransfers.empty()) {
        int running = 0;
        // Does what can be done now without waiting for the network, so the frame isn't held up.
        curl_multi_perform(multi(mMulti), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi(mMulti), &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The message names only the easy handle, while the map is keyed by id, hence the
            // search.
            const auto found = std::find_if(mTransfers.begin(), mTransfers.end(), [message](const auto& pEntry) {
                return pEntry.second->easy == message->easy_handle;
            });
            if (found == mTransfers.end()) {
                continue;
            }
            Transfer& transfer = *found->second;
            HttpResponse response;
            if (message->data.result == CURLE_OK) {
                response.completed = true;
                curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
                response.body = std::move(transfer.body);
                // A 404 is still a completed answer and keeps its body and status, but the error
                // text makes ok() false.
                if (response.status < 200 || response.status >= 300) {
                    response.error = "HTTP status " + std::to_string(response.status);
                }
            } else {
                // The buffer holds the more detailed text when libcurl wrote one; otherwise the
                // general text for the code is used.
                response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(message->data.result);
            }
            // The callback and the answer are moved out before the transfer is erased. The message
            // must not be read after the handle is removed, as its data goes with it.
            finished.emplace_back(std::move(transfer.done), std::move(response));
            curl_multi_remove_handle(multi(mMulti), transfer.easy);
            curl_easy_cleanup(transfer.easy);
            mTransfers.erase(found);
        }
    }
    // The loops over mRefused and mTransfers are over by now, so a callback may call get or cancel
    // without upsetting an iterator.
    for (auto& [done, response] : finished) {
        if (done) {
            done(response);
        }
    }
}

}  // namespace engine
