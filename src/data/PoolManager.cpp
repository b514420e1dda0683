/*
 * Hands spawns and returns on to the engine's pool, after both forms of Despawn have asked
 * isPooled whether the object is already back.
 */
#include "data/PoolManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"

void PoolManager::awake()
{
    // Keeps the pool's object alive when another scene is loaded.
    engine::SceneManager::dontDestroyOnLoad(gameObject());
}

engine::GameObject* PoolManager::Spwan(std::string_view pTemplate)
{
    return engine::ObjectPool::spawn(pTemplate);
}

void PoolManager::Despawn(engine::GameObject* pObject)
{
    // Null and destroyed objects fail this test before isPooled or name() can touch them, and go
    // on to the engine's despawn.
    if (pObject && !pObject->isDestroyed() && engine::ObjectPool::isPooled(*pObject)) {
        engine::Log::warning("\"" + pObject->name() +
                             "\" was returned to the pool twice; the second return is ignored");
        return;
    }
    engine::ObjectPool::despawn(pObject);
}

void PoolManager::Despawn(engine::GameObject* pObject, float pSeconds)
{
    if (!pObject || pObject->isDestroyed()) {
        return;
    }
    if (engine::ObjectPool::isPooled(*pObject)) {
        engine::Log::warning("\"" + pObject->name() +
                             "\" was returned to the pool twice; the second return is ignored");
        return;
    }
    engine::ObjectPool::despawn(*pObject, pSeconds);
}
