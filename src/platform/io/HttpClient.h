#pragma once
// Web requests without threads: a GET is started, the client is polled once per frame, and the answer (or the
// error, or the time-out) arrives through the request's callback from one of those polls.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    // An answer came, whatever its status.
    bool completed = false;
    long status = 0;
    std::string body;
    // Empty when the request succeeded with a 2xx status.
    std::string error;
    bool ok() const { return completed && error.empty(); }
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    virtual ~HttpClient() = default;
    // Only http and https addresses are fetched; another gets its error at the next poll. pTimeoutSeconds bounds
    // the whole request.
    virtual RequestId get(const std::string& pUrl, float pTimeoutSeconds, Done pDone) = 0;
    // Its callback is never called.
    virtual void cancel(RequestId pRequest) = 0;
    // Moves the transfers on and delivers what has finished.
    virtual void poll() = 0;
    virtual std::size_t pending() const = 0;
};

}  // namespace engine
