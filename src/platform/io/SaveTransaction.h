#pragma once
// Entries written and removed together: the file holds all of them or, after any failure or crash, none.

#include "platform/io/SaveType.h"
#include "platform/io/SaveWriter.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFile;

class SaveTransaction {
public:
    // Tag -> the entry's new bytes, or nullopt to remove it.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    explicit SaveTransaction(SaveFile& pFile) : mFile(&pFile) {}

    // The record is written out now, as it stands; a codec that throws spoils the whole transaction.
    template <SaveRecord T>
    SaveTransaction& put(std::string_view pTag, const T& pRecord)
    {
        SaveWriter writer;
        try {
            SaveType<T>::write(pRecord, writer);
        } catch (const std::exception& error) {
            spoil(pTag, error.what());
            return *this;
        }
        mChanges.insert_or_assign(std::string(pTag), writer.takeBytes());
        return *this;
    }

    SaveTransaction& erase(std::string_view pTag);

    // Replaces the file in one step with the old entries plus these changes. False, with the reason logged,
    // when nothing was changed; the previous file is then untouched.
    [[nodiscard]] bool commit();
    // The same, but the new file is only encoded here: it is written, synced and renamed into place on the save
    // worker (SaveWorker), which the file's reads see at once. False when nothing was handed over; a failure of the
    // write itself is logged when the main thread next hears from the worker.
    [[nodiscard]] bool commitOffTheFrame();

    const Changes& changes() const { return mChanges; }

private:
    void spoil(std::string_view pTag, std::string_view pWhy);

    SaveFile* mFile = nullptr;
    Changes mChanges;
    bool mSpoiled = false;
};

}  // namespace engine
