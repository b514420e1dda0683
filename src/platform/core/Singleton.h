#pragma once
// The two ways a manager keeps one instance across scene loads: the first copy wins, or the newest does.
//
//     class MusicPlayer : public engine::FirstInstanceWins<MusicPlayer> { ... };   // MusicPlayer::Instance
//
// The helper is the component's base class. It claims T::Instance just before the component's awake and clears
// it after the holder's onDestroy, so T's own hooks stay free to override and see Instance already set.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

// A later copy destroys its own GameObject at once and gets no callbacks at all (no awake, no onDestroy).
template <class T>
class FirstInstanceWins : public Component {
public:
    static inline T* Instance = nullptr;

private:
    bool claimInstance() override
    {
        T* self = static_cast<T*>(this);
        if (Instance && Instance != self) {
            destroy(gameObject());
            return false;
        }
        Instance = self;
        return true;
    }
    void releaseInstance() override
    {
        if (Instance == static_cast<T*>(this)) {
            Instance = nullptr;
        }
    }
};

// The newest copy takes Instance and destroys the older one's GameObject (at the end of the frame).
template <class T>
class NewestInstanceWins : public Component {
public:
    static inline T* Instance = nullptr;

private:
    bool claimInstance() override
    {
        T* self = static_cast<T*>(this);
        if (Instance && Instance != self) {
            destroy(Instance->gameObject());
        }
        Instance = self;
        return true;
    }
    void releaseInstance() override
    {
        if (Instance == static_cast<T*>(this)) {
            Instance = nullptr;
        }
    }
};

}  // namespace engine
