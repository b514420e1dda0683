#pragma once
// A web server for one test, on 127.0.0.1 at a port the system picks, answering from its own thread (bound before
// the constructor returns, so a request made at once waits in the backlog). A route may
// hold its answer until the test ends (a slow service); the destructor releases it and stops the server.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace test {

class LocalHttpServer {
public:
    LocalHttpServer()
    {
        // One request per connection: a client that keeps its connection open would hold the stop for seconds.
        mServer.set_keep_alive_max_count(1);
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // A stop before the loop runs would be lost, and the join would wait for ever.
        for (int wait = 0; wait < 5000 && !mServer.is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LocalHttpServer()
    {
        {
            std::lock_guard lock(mMutex);
            mReleased = true;
        }
        mRelease.notify_all();
        mServer.stop();
        mThread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& pPath) const { return "http://127.0.0.1:" + std::to_string(mPort) + pPath; }
    httplib::Server& server() { return mServer; }

    // Answers pPath with pBody and records the last query it was asked. Serving a path again changes its answer.
    void serve(const std::string& pPath, std::string pBody, int pStatus = 200, std::string pType = "text/plain")
    {
        std::lock_guard lock(mMutex);
        const bool known = mAnswers.contains(pPath);
        mAnswers[pPath] = {std::move(pBody), pStatus, std::move(pType)};
        if (known) {
            return;
        }
        // A route is a pattern: the path is matched as it is written.
        mServer.Get(escaped(pPath), [this, pPath](const httplib::Request& pRequest, httplib::Response& pResponse) {
            std::lock_guard lock(mMutex);
            mLastTarget = pRequest.target;
            ++mRequests;
            const Answer& answer = mAnswers.at(pPath);
            pResponse.status = answer.status;
            pResponse.set_content(answer.body, answer.type.c_str());
        });
    }
    // Answers only when the test ends (or after 10 s at most).
    void serveSlowly(const std::string& pPath)
    {
        mServer.Get(pPath, [this](const httplib::Request&, httplib::Response& pResponse) {
            std::unique_lock lock(mMutex);
            ++mRequests;
            mRelease.wait_for(lock, std::chrono::seconds(10), [this] { return mReleased; });
            pResponse.set_content("late", "text/plain");
        });
    }
    std::string lastTarget()
    {
        std::lock_guard lock(mMutex);
        return mLastTarget;
    }
    int requests()
    {
        std::lock_guard lock(mMutex);
        return mRequests;
    }

private:
    struct Answer {
        std::string body;
        int status = 200;
        std::string type;
    };
    static std::string escaped(const std::string& pPath)
    {
        std::string out;
        for (const char c : pPath) {
            if (std::string_view(".+*?^$()[]{}|\\").find(c) != std::string_view::npos) {
                out += '\\';
            }
            out += c;
        }
        return out;
    }

    httplib::Server mServer;
    std::map<std::string, Answer> mAnswers;
    int mPort = 0;
    std::thread mThread;
    std::mutex mMutex;
    std::condition_variable mRelease;
    bool mReleased = false;
    std::string mLastTarget;
    int mRequests = 0;
};

// Polls until pDone holds, for at most pSeconds of real time; the network answers in its own time.
inline bool pollUntil(const std::function<void()>& pPoll, const std::function<bool()>& pDone, double pSeconds = 10)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(pSeconds);
    while (!pDone()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        pPoll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test
