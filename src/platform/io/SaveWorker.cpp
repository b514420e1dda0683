/*
 * Carries finished save bytes from the calling thread to one background thread and brings the
 * results back. A submitted job waits in the queue, moves to mWriting while its disk steps run
 * without the lock, and leaves an outcome that is logged on whichever thread next asks for a
 * report. One mutex guards the queue, mWriting, the outcomes and the stop flag; mWork wakes the
 * worker and mDone wakes whoever waits for it to go idle.
 */
#include "platform/io/SaveWorker.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

SaveWorker::~SaveWorker()
{
    {
        const std::lock_guard lock(mMutex);
        // Set under the mutex, or the worker could test the flag just before the change, miss the
        // notification and sleep on while the join waits.
        mStopping = true;
    }
    mWork.notify_all();
    if (mThread.joinable()) {
        mThread.join();
    }
}

SaveWorker& SaveWorker::shared()
{
    static SaveWorker worker;
    return worker;
}

void SaveWorker::submit(SaveStorage& pStorage, std::filesystem::path pFile, std::string pBytes)
{
    reportFinished();
    {
        const std::lock_guard lock(mMutex);
        // Shared, so that a reader holding the result of pending keeps the bytes after the job
        // itself is gone.
        auto bytes = std::make_shared<const std::string>(std::move(pBytes));
        // Only waiting jobs are searched. The one being written has left the queue, so newer bytes
        // for the same file queue up behind it and are renamed into place last.
        const auto waiting = std::ranges::find_if(
            mQueue, [&](const Job& pJob) { return pJob.storage == &pStorage && pJob.file == pFile; });
        if (waiting != mQueue.end()) {
            waiting->bytes = std::move(bytes);
        } else {
            mQueue.push_back({&pStorage, std::move(pFile), std::move(bytes)});
        }
        // Started by the first job. The new thread's first act is to take the mutex, so it waits
        // until this block ends.
        if (!mThread.joinable()) {
            mThread = std::thread([this] { run(); });
        }
    }
    mWork.notify_one();
}

std::shared_ptr<const std::string> SaveWorker::pending(const SaveStorage& pStorage,
                                                       const std::filesystem::path& pFile) const
{
    const std::lock_guard lock(mMutex);
    const auto same = [&](const Job& pJob) { return pJob.storage == &pStorage && pJob.file == pFile; };
    // The queue holds one job a file, newer than the one being written.
    if (const auto waiting = std::ranges::find_if(mQueue, same); waiting != mQueue.end()) {
        return waiting->bytes;
    }
    return mWriting && same(*mWriting) ? mWriting->bytes : nullptr;
}

bool SaveWorker::waitIdle()
{
    {
        std::unique_lock lock(mMutex);
        mDone.wait(lock, [this] { return mQueue.empty() && !mWriting; });
    }
    return reportFinished();
}

bool SaveWorker::reportFinished()
{
    // Swapped out so that logging runs without the lock and each outcome is reported once.
    std::vector<Outcome> outcomes;
    {
        const std::lock_guard lock(mMutex);
        outcomes.swap(mOutcomes);
    }
    bool allWritten = true;
    for (const Outcome& outcome : outcomes) {
        // The call to log comes first in the expression; the other way round, a first failure
        // would silence the outcomes after it.
        allWritten = log(outcome) && allWritten;
    }
    return allWritten;
}

void SaveWorker::run()
{
    std::unique_lock lock(mMutex);
    for (;;) {
        mWork.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        // The wait ends with an empty queue only when stopping, so jobs already queued are still
        // written before the thread leaves.
        if (mQueue.empty()) {
            return;
        }
        // Taken and popped under one hold of the lock, so pending and waitIdle never find the job
        // in neither place. Only this thread changes mWriting, which lets the write below read it
        // unlocked.
        mWriting = std::move(mQueue.front());
        mQueue.pop_front();
        lock.unlock();
        Outcome outcome;
        try {
            outcome = replace(*mWriting->storage, mWriting->file, *mWriting->bytes);
        } catch (const std::exception& pError) {
            outcome = {mWriting->file, std::string("finish (") + pError.what() + ")", {}};
        } catch (...) {
            // Whatever stopped the write, the thread goes on for the next save.
            outcome = {mWriting->file, "finish", {}};
        }
        lock.lock();
        // Clearing the job and storing its outcome under the same lock means that a woken waitIdle
        // finds the result to report.
        mWriting.reset();
        mOutcomes.push_back(std::move(outcome));
        mDone.notify_all();
    }
}

SaveWorker::Outcome SaveWorker::replace(SaveStorage& pStorage, const std::filesystem::path& pFile,
                                        std::string_view pBytes)
{
    std::filesystem::path temporary = pFile;
    // Appended to the full name, so "a.sav" gives "a.sav.tmp" in the same folder and the rename
    // stays within one directory.
    temporary += ".tmp";
    Outcome outcome{pFile, {}, {}};
    const auto failed = [&](std::string_view pStep, const std::error_code& pError) {
        outcome.failure = std::string(pStep) + " (" + pError.message() + ")";
        pStorage.remove(temporary);
        return outcome;
    };
    if (const auto error = pStorage.makeFolders(pFile.parent_path())) {
        return failed("make its folder", error);
    }
    if (const auto error = pStorage.write(temporary, pBytes)) {
        return failed("write", error);
    }
    // Synced before the rename; otherwise a crash could leave the save's name on contents that had
    // not reached the disk.
    if (const auto error = pStorage.sync(temporary)) {
        return failed("sync", error);
    }
    if (const auto error = pStorage.rename(temporary, pFile)) {
        return failed("rename", error);
    }
    if (const auto error = pStorage.syncFolder(pFile.parent_path())) {
        // The new save is in place and reads back; only its survival of a power cut is in doubt.
        outcome.warning = error.message();
    }
    return outcome;
}

bool SaveWorker::log(const Outcome& pOutcome)
{
    if (!pOutcome.failure.empty()) {
        Log::error("Save to " + pOutcome.file.string() + " failed to " + pOutcome.failure +
                   "; the previous save is kept");
        return false;
    }
    if (!pOutcome.warning.empty()) {
        Log::warning("Save to " + pOutcome.file.string() + " could not sync its folder: " + pOutcome.warning);
    }
    return true;
}

}  // namespace engine
