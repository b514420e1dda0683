#include "platform/io/SaveFile.h"

#include "platform/core/Log.h"
#include "platform/io/SaveFileLayout.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/UserDir.h"

namespace engine {

namespace {

// Enough to keep every damaged file of a long life; past it the file stays where it is and saving stops.
constexpr int MAX_SET_ASIDE = 1000;

std::filesystem::path withSuffix(const std::filesystem::path& pFile, std::string_view pSuffix)
{
    std::filesystem::path out = pFile;
    out += std::string(pSuffix);
    return out;
}

std::filesystem::path temporaryFor(const std::filesystem::path& pFile)
{
    return withSuffix(pFile, ".tmp");
}

}  // namespace

struct SaveFile::Contents {
    enum class State { ABSENT, INTACT, DAMAGED, UNREADABLE };
    State state = State::ABSENT;
    SaveFileLayout::Entries entries;
    // Entries of an INTACT file that fail their own check.
    std::vector<std::string> damagedEntries;
};

SaveFile::SaveFile(std::string pName, SaveStorage& pStorage) : mName(std::move(pName)), mStorage(&pStorage) {}

std::filesystem::path SaveFile::path() const
{
    return UserDir::path(mName);
}

std::string_view SaveFile::statusName(LoadStatus pStatus)
{
    switch (pStatus) {
    case LoadStatus::LOADED:
        return "loaded";
    case LoadStatus::MISSING:
        return "missing";
    case LoadStatus::DAMAGED:
        return "damaged";
    case LoadStatus::FAILED:
        return "failed";
    case LoadStatus::UNREADABLE:
        return "unreadable";
    }
    return "unknown";
}

SaveFile::Contents SaveFile::readContents()
{
    Contents contents;
    const auto file = path();
    if (file.empty()) {
        contents.state = Contents::State::UNREADABLE;
        return contents;
    }
    std::string bytes;
    // A save still being written is what the file holds from now on.
    if (const auto pending = SaveWorker::shared().pending(*mStorage, file)) {
        bytes = *pending;
    } else if (const auto error = mStorage->read(file, bytes)) {
        if (error == std::errc::no_such_file_or_directory) {
            return contents;
        }
        Log::error("Save file " + file.string() + " could not be read: " + error.message());
        contents.state = Contents::State::UNREADABLE;
        return contents;
    }
    auto decoded = SaveFileLayout::decode(bytes);
    if (decoded.damage) {
        contents.state =
            setDamagedFileAside(file, *decoded.damage) ? Contents::State::DAMAGED : Contents::State::UNREADABLE;
        return contents;
    }
    contents.state = Contents::State::INTACT;
    contents.entries = std::move(decoded.entries);
    contents.damagedEntries = std::move(decoded.damagedEntries);
    if (!contents.damagedEntries.empty()) {
        reportDamagedEntries(contents.damagedEntries);
    }
    return contents;
}

void SaveFile::reportDamagedEntries(const std::vector<std::string>& pTags)
{
    if (mDamagedEntriesReported) {
        return;
    }
    mDamagedEntriesReported = true;
    std::string tags;
    for (const auto& tag : pTags) {
        // Appended piece by piece: g++ 12's link-time optimiser misreads a literal chosen by ?: and prefixed to a
        // string as a copy of more than the largest object (a false -Wstringop-overflow).
        if (!tags.empty()) {
            tags += ", ";
        }
        tags += '"';
        tags += tag;
        tags += '"';
    }
    Log::error("Save file " + mName + " has damaged entries (" + tags + "); its other entries are read");
}

bool SaveFile::setDamagedFileAside(const std::filesystem::path& pFile, const std::string& pWhy)
{
    for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
        const auto aside = withSuffix(pFile, n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
        if (mStorage->exists(aside)) {
            continue;
        }
        if (const auto error = mStorage->rename(pFile, aside)) {
            Log::error("Save file " + pFile.string() + " is damaged (" + pWhy + ") and could not be set aside (" +
                       error.message() + "); it is left as it is and nothing will be saved over it");
            return false;
        }
        mStorage->syncFolder(pFile.parent_path());
        mSetAside = aside;
        Log::error("Save file " + pFile.string() + " is damaged (" + pWhy + "); it was set aside as " + aside.string() +
                   " and the game goes on without it");
        return true;
    }
    Log::error("Save file " + pFile.string() + " is damaged (" + pWhy + ") and too many damaged files are set " +
               "aside already; it is left as it is and nothing will be saved over it");
    return false;
}

bool SaveFile::putAside(std::string_view pWhy)
{
    SaveWorker::shared().waitIdle();
    const std::filesystem::path file = path();
    return !file.empty() && mStorage->exists(file) && setDamagedFileAside(file, std::string(pWhy));
}

void SaveFile::reportFailedRead(std::string_view pTag, std::string_view pWhy) const
{
    Log::error("Save entry " + mName + "?tag=" + std::string(pTag) + " could not be loaded: " + std::string(pWhy));
}

SaveFile::LoadStatus SaveFile::entry(std::string_view pTag, std::string& pBytes)
{
    auto contents = readContents();
    switch (contents.state) {
    case Contents::State::ABSENT:
        return LoadStatus::MISSING;
    case Contents::State::DAMAGED:
        return LoadStatus::DAMAGED;
    case Contents::State::UNREADABLE:
        return LoadStatus::UNREADABLE;
    case Contents::State::INTACT:
        break;
    }
    const auto found = contents.entries.find(pTag);
    if (found == contents.entries.end()) {
        // Not found beside damaged entries, it may be one of them, its tag being what was damaged.
        return contents.damagedEntries.empty() ? LoadStatus::MISSING : LoadStatus::DAMAGED;
    }
    pBytes = std::move(found->second);
    return LoadStatus::LOADED;
}

bool SaveFile::exists() const
{
    const auto file = path();
    return !file.empty() && (mStorage->exists(file) || SaveWorker::shared().pending(*mStorage, file));
}

bool SaveFile::exists(std::string_view pTag)
{
    const auto contents = readContents();
    return contents.state == Contents::State::INTACT && contents.entries.contains(pTag);
}

bool SaveFile::remove()
{
    const auto file = path();
    if (file.empty()) {
        return false;
    }
    // A save still being written would put the file back.
    SaveWorker::shared().waitIdle();
    // A temporary file left by a save that never finished goes too.
    mStorage->remove(temporaryFor(file));
    if (const auto error = mStorage->remove(file); error && error != std::errc::no_such_file_or_directory) {
        Log::error("Save file " + file.string() + " could not be deleted: " + error.message());
        return false;
    }
    mStorage->syncFolder(file.parent_path());
    return true;
}

bool SaveFile::remove(std::string_view pTag)
{
    return transaction().erase(pTag).commit();
}

bool SaveFile::commit(const SaveTransaction::Changes& pChanges, Writing pWriting)
{
    // Here the file is replaced at once: a write still waiting on the worker must not land after it.
    if (pWriting == Writing::NOW) {
        SaveWorker::shared().waitIdle();
    }
    auto contents = readContents();
    if (contents.state == Contents::State::UNREADABLE) {
        Log::error("Save to " + mName + " refused: the file there cannot be read and is kept as it is");
        return false;
    }
    // The damaged entries are kept in the file set aside; the intact ones go on in the new file, written even when
    // nothing else changes.
    bool changed = !contents.damagedEntries.empty();
    if (changed && !setDamagedFileAside(path(), "entries fail their checks")) {
        return false;
    }
    for (const auto& [tag, bytes] : pChanges) {
        if (bytes) {
            contents.entries.insert_or_assign(tag, *bytes);
            changed = true;
        } else {
            changed = contents.entries.erase(tag) > 0 || changed;
        }
    }
    if (!changed) {
        return true;
    }
    const auto file = path();
    std::string bytes = SaveFileLayout::encode(contents.entries);
    if (pWriting == Writing::OFF_THE_FRAME) {
        SaveWorker::shared().submit(*mStorage, file, std::move(bytes));
        return true;
    }
    return SaveWorker::log(SaveWorker::replace(*mStorage, file, bytes));
}

}  // namespace engine
