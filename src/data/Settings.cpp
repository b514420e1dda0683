/*
 * The first holder to awake claims both static pointers, and the destructor clears each one only
 * while it still points here, so neither outlives its holder.
 */
#include "data/Settings.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

Settings::~Settings()
{
    if (instance == this) {
        instance = nullptr;
    }
    if (s == &_settings) {
        s = nullptr;
    }
}

void Settings::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    if (!instance) {
        instance = this;
    } else {
        engine::Log::warning("A settings holder already exists; this one's settings are not used");
    }
    if (!s) {
        s = &_settings;
    }
}
