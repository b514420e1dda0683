/*
 * Copies the component's fields into the static switches of Constants as it wakes, and offers a
 * static call, usable without an instance, that deletes the save file.
 */
#include "data/DebugManager.h"

#include "data/Constants.h"
#include "platform/core/SceneManager.h"
#include "platform/io/SaveFile.h"

bool DebugManager::DeleteSave()
{
    return engine::SaveFile(Constants::SAVE_FILENAME).remove();
}

void DebugManager::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    // These assignments overwrite whatever the switches held, so a second instance waking later
    // would replace them all.
    Constants::CONNECT_TO_DB = connectToDB;
    Constants::IS_DEBUG = isDebug;
    Constants::DEBUG_ALL_STRUCTURES_GRATIS = allStructuresGratis;
    Constants::DEBUG_ALL_STRUCTURES_UNLOCK = allStructuresUnlock;
    Constants::DEBUG_IS_BETA = isBeta;
    Constants::DEBUG_IS_ENGLISH = english;
    Constants::DEBUG_IS_RUSSIAN = russian;
    Constants::DEBUG_IS_SPANISH = spanish;
    Constants::FORGE_UPDATE = forgeUpdate;
}
