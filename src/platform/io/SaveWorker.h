#pragma once
// The one thread that puts saves on the disk, so that the frame never waits for a sync: the main thread encodes a
// save and hands over its bytes and its file's name; here they are written to the temporary file, synced and
// renamed over the save through the save storage. Nothing else is touched off the main thread: what a write
// came to is kept for the main thread to log.

#include "platform/io/SaveStorage.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class SaveWorker {
public:
    SaveWorker() = default;
    // Finishes what was handed over.
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // The game's own.
    static SaveWorker& shared();

    // To be written as the whole new pFile. A write of the same file still waiting its turn is dropped for it:
    // the later save holds everything the earlier one did.
    void submit(SaveStorage& pStorage, std::filesystem::path pFile, std::string pBytes);
    // The newest bytes handed over for pFile and not yet in place, which a read of the file must see.
    std::shared_ptr<const std::string> pending(const SaveStorage& pStorage, const std::filesystem::path& pFile) const;
    // Blocks until everything handed over is on the disk (or failed), then logs how it went; false when a write
    // failed since the last report.
    bool waitIdle();
    // Logs the writes finished since the last report; false when one failed.
    bool reportFinished();

    // How one replacement of a file went: a failure (the previous file kept) or, with the new file in place, a
    // warning; both empty when all is well.
    struct Outcome {
        std::filesystem::path file;
        std::string failure;
        std::string warning;
    };
    // The steps of replacing pFile by pBytes in one go: the temporary file written, synced, renamed over it, the
    // folder synced. A failed step removes the temporary file.
    static Outcome replace(SaveStorage& pStorage, const std::filesystem::path& pFile, std::string_view pBytes);
    // Logs it as the game does; false for a failure.
    static bool log(const Outcome& pOutcome);

private:
    struct Job {
        SaveStorage* storage = nullptr;
        std::filesystem::path file;
        std::shared_ptr<const std::string> bytes;
    };
    void run();

    mutable std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mDone;
    std::deque<Job> mQueue;
    std::optional<Job> mWriting;
    std::vector<Outcome> mOutcomes;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace engine
