#pragma once
// One save file in the player's folder and its tagged entries ("Save/SavedGalaxy.txt", tag "SolarSystem").

#include "platform/io/SaveReader.h"
#include "platform/io/SaveStorage.h"
#include "platform/io/SaveTransaction.h"
#include "platform/io/SaveType.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file whose header or framing fails its checks is damaged as a whole: the first operation that reads it logs
// why, moves it aside (never overwriting anything) and goes on as if there were no file. Within intact framing an
// entry that fails its own check is damaged alone: the others are handed out, and the first save over the file
// moves it aside before writing the intact entries and its own into a new one.
class SaveFile {
public:
    enum class LoadStatus {
        LOADED,
        // No file, or no entry of that tag.
        MISSING,
        // The entry (or the whole file, then set aside) failed its checks; no value was read.
        DAMAGED,
        // The entry is intact but held fewer or other values than its codec reads outside its guards.
        FAILED,
        // The file could not be read at all (refused name, no player folder, a read error); it is left alone.
        UNREADABLE,
    };

    // How a commit replaces the file: here and now, or encoded here and written by the save worker.
    enum class Writing { NOW, OFF_THE_FRAME };

    // The file name under the player's folder (UserDir).
    explicit SaveFile(std::string pName, SaveStorage& pStorage = SaveStorage::disk());

    const std::string& name() const { return mName; }
    // The file on disk; empty (with an error logged) when the name is refused or no player folder is set.
    std::filesystem::path path() const;

    bool exists() const;
    bool exists(std::string_view pTag);
    // The whole file with every entry; true when it is gone.
    bool remove();
    // One entry, the others kept; true when it is gone.
    bool remove(std::string_view pTag);

    // One entry written in its own commit; several entries of one save belong in one transaction().
    template <SaveRecord T>
    bool save(std::string_view pTag, const T& pRecord)
    {
        return transaction().put(pTag, pRecord).commit();
    }
    SaveTransaction transaction() { return SaveTransaction(*this); }

    // Reads the entry into an existing object. A damaged file never reaches the object; after FAILED the
    // object holds the values read before the failure and is not to be used as loaded.
    template <SaveRecord T>
    [[nodiscard]] LoadStatus loadInto(std::string_view pTag, T& pRecord)
    {
        std::string bytes;
        const LoadStatus found = entry(pTag, bytes);
        if (found != LoadStatus::LOADED) {
            return found;
        }
        SaveReader reader(bytes);
        try {
            SaveType<T>::read(reader, pRecord);
        } catch (const SaveReadError& error) {
            reportFailedRead(pTag, error.what());
            return LoadStatus::FAILED;
        }
        return LoadStatus::LOADED;
    }

    // Reads the entry into a new object made with its constructor without arguments; nullopt unless LOADED.
    template <SaveRecord T>
    std::optional<T> load(std::string_view pTag, LoadStatus* pStatus = nullptr)
    {
        std::optional<T> record(std::in_place);
        const LoadStatus status = loadInto(pTag, *record);
        if (pStatus) {
            *pStatus = status;
        }
        if (status != LoadStatus::LOADED) {
            record.reset();
        }
        return record;
    }

    // The entry's raw bytes, checked.
    LoadStatus entry(std::string_view pTag, std::string& pBytes);

    // Moves the whole file aside as damaged, for a read that failed outside its codec's guards (a FAILED entry):
    // the player's file is never saved over. True when it was moved.
    bool putAside(std::string_view pWhy);

    // Where this object moved a damaged file, to tell the player.
    const std::optional<std::filesystem::path>& setAside() const { return mSetAside; }

    static std::string_view statusName(LoadStatus pStatus);

private:
    friend class SaveTransaction;

    struct Contents;
    Contents readContents();
    bool commit(const SaveTransaction::Changes& pChanges, Writing pWriting);
    bool setDamagedFileAside(const std::filesystem::path& pFile, const std::string& pWhy);
    void reportDamagedEntries(const std::vector<std::string>& pTags);
    void reportFailedRead(std::string_view pTag, std::string_view pWhy) const;

    std::string mName;
    SaveStorage* mStorage = nullptr;
    std::optional<std::filesystem::path> mSetAside;
    bool mDamagedEntriesReported = false;
};

}  // namespace engine
