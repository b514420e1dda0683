#pragma once
// A simulated disk whose first write holds the save worker until the test lets it go, to ask for saves, or quit,
// while one is being written.

#include "platform/io/SimulatedDisk.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace test {

class HeldDisk : public test::SimulatedDisk {
public:
    std::error_code write(const std::filesystem::path& pFile, std::string_view pBytes) override
    {
        {
            std::unique_lock lock(mMutex);
            if (mHold) {
                mWriting = true;
                mChanged.notify_all();
                mChanged.wait(lock, [this] { return !mHold; });
            }
        }
        return SimulatedDisk::write(pFile, pBytes);
    }
    // False when no write began within a minute (the test then fails rather than hangs).
    bool waitUntilWriting()
    {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, std::chrono::minutes(1), [this] { return mWriting; });
    }
    void letGo()
    {
        const std::lock_guard lock(mMutex);
        mHold = false;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHold = true;
    bool mWriting = false;
};

}  // namespace test
