/*
 * Gathers tagged changes in memory and passes them to the save file as one map. Once a value fails
 * to encode, both commits return false without calling the file, so the surviving changes are not
 * written without the lost one.
 */
#include "platform/io/SaveTransaction.h"

#include "platform/core/Log.h"
#include "platform/io/SaveFile.h"

namespace engine {

SaveTransaction& SaveTransaction::erase(std::string_view pTag)
{
    // The nullopt stays in the map as an order to remove, and it replaces bytes put earlier under
    // the same tag.
    mChanges.insert_or_assign(std::string(pTag), std::nullopt);
    return *this;
}

void SaveTransaction::spoil(std::string_view pTag, std::string_view pWhy)
{
    Log::error("Save entry \"" + std::string(pTag) + "\" could not be written (" + std::string(pWhy) +
               "); nothing of this save is kept");
    mSpoiled = true;
}

bool SaveTransaction::commit()
{
    if (mSpoiled) {
        return false;
    }
    return mFile->commit(mChanges, SaveFile::Writing::NOW);
}

bool SaveTransaction::commitOffTheFrame()
{
    if (mSpoiled) {
        return false;
    }
    return mFile->commit(mChanges, SaveFile::Writing::OFF_THE_FRAME);
}

}  // namespace engine
