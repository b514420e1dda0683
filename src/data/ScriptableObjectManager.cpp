/*
 * Marks the hub's object as persistent, then loads the shipped tables into it.
 */
#include "data/ScriptableObjectManager.h"

#include "platform/core/SceneManager.h"

void ScriptableObjectManager::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    loadShippedTables();
}
