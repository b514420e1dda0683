/*
 * Carries out single save steps with POSIX calls and reports each failure as an error_code made
 * from errno. write and append only hand the bytes to the system; sync and syncFolder ask for them
 * to reach the disk. To replace a file so that it survives a crash, a caller writes a new file,
 * syncs it, renames it over the old one and then syncs the folder. Descriptors are opened per
 * call, so no state is kept between steps.
 */
#include "platform/io/DiskSaveStorage.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Must be called straight after the failing call, before another one overwrites errno.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Owns a descriptor so every early return closes it.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& pPath, int pFlags, mode_t pMode = 0)
    {
        // A signal can interrupt open before it has done anything, so EINTR means try again.
        // O_CLOEXEC keeps the descriptor from leaking into programs the process starts.
        do {
            mFd = ::open(pPath.c_str(), pFlags | O_CLOEXEC, pMode);
        } while (mFd < 0 && errno == EINTR);
    }
    ~Descriptor()
    {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return mFd; }
    bool ok() const { return mFd >= 0; }
    // close() can report a write-back error that write() did not: it must be checked, once.
    std::error_code close()
    {
        const int fd = mFd;
        // Given up before the call, so the destructor can't close the same number a second time,
        // when it may already belong to another file.
        mFd = -1;
        return ::close(fd) == 0 ? std::error_code{} : lastError();
    }
    std::error_code syncNow()
    {
        int result = 0;
        do {
            result = ::fsync(mFd);
        } while (result != 0 && errno == EINTR);
        return result == 0 ? std::error_code{} : lastError();
    }

private:
    int mFd = -1;
};

}  // namespace

SaveStorage& SaveStorage::disk()
{
    static DiskSaveStorage storage;
    return storage;
}

std::error_code DiskSaveStorage::read(const std::filesystem::path& pFile, std::string& pBytes)
{
    // Cleared first, so a failed open leaves it empty. If a later read fails, the part read so far
    // stays in it and only the returned error tells.
    pBytes.clear();
    Descriptor file(pFile, O_RDONLY);
    if (!file.ok()) {
        return lastError();
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return lastError();
        }
        // Zero bytes is the end of the file, the one way out without an error.
        if (got == 0) {
            return {};
        }
        pBytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool DiskSaveStorage::exists(const std::filesystem::path& pFile)
{
    // A path that can't be examined is reported as not existing, not as an error.
    std::error_code ignored;
    return std::filesystem::exists(pFile, ignored);
}

std::error_code DiskSaveStorage::makeFolders(const std::filesystem::path& pFolder)
{
    std::error_code error;
    // Folders that already exist are no error, so this can be called before every save.
    std::filesystem::create_directories(pFolder, error);
    return error;
}

namespace {

// pFlags decides whether old content is cut off or added to. A failure halfway leaves the bytes
// already written in the file.
std::error_code writeAll(const std::filesystem::path& pFile, int pFlags, std::string_view pBytes)
{
    Descriptor file(pFile, O_WRONLY | O_CREAT | pFlags, 0644);
    if (!file.ok()) {
        return lastError();
    }
    while (!pBytes.empty()) {
        const ssize_t written = ::write(file.fd(), pBytes.data(), pBytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes sets no errno and could repeat forever, so it is reported as a
        // general I/O error.
        if (written <= 0) {
            return written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
        }
        // write may take less than it was given: if 10 of 25 bytes went out, the loop goes on with
        // the other 15.
        pBytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return file.close();
}

}  // namespace

std::error_code DiskSaveStorage::write(const std::filesystem::path& pFile, std::string_view pBytes)
{
    return writeAll(pFile, O_TRUNC, pBytes);
}

std::error_code DiskSaveStorage::append(const std::filesystem::path& pFile, std::string_view pBytes)
{
    return writeAll(pFile, O_APPEND, pBytes);
}

std::error_code DiskSaveStorage::sync(const std::filesystem::path& pFile)
{
    // There is no O_CREAT here, so syncing a missing file is an error and doesn't create an empty
    // one.
    Descriptor file(pFile, O_WRONLY);
    if (!file.ok()) {
        return lastError();
    }
    if (const auto error = file.syncNow()) {
        return error;
    }
    return file.close();
}

std::error_code DiskSaveStorage::rename(const std::filesystem::path& pFrom, const std::filesystem::path& pTo)
{
    // An existing pTo is replaced in one step, so a reader finds either the old file or the new
    // one.
    return std::rename(pFrom.c_str(), pTo.c_str()) == 0 ? std::error_code{} : lastError();
}

std::error_code DiskSaveStorage::syncFolder(const std::filesystem::path& pFolder)
{
    // Syncing the folder makes its entries durable, such as a new name after a rename; syncing the
    // file alone doesn't cover them. O_DIRECTORY makes the open fail on anything but a folder.
    Descriptor folder(pFolder, O_RDONLY | O_DIRECTORY);
    if (!folder.ok()) {
        return lastError();
    }
    return folder.syncNow();
}

std::error_code DiskSaveStorage::remove(const std::filesystem::path& pFile)
{
    return ::unlink(pFile.c_str()) == 0 ? std::error_code{} : lastError();
}

}  // namespace engine
