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

// What both helpers share: the static Instance and its clearing when the holder is destroyed.
template <class T>
class InstanceHolder : public Component {
public:
    static inline T* Instance = nullptr;

protected:
    T* self() { return static_cast<T*>(this); }

private:
    void releaseInstance() override
    {
        if (Instance == self()) {
            Instance = nullptr;
        }
    }
};

// A later copy destroys its own GameObject at once and gets no callbacks at all (no awake, no onDestroy).
template <class T>
class FirstInstanceWins : public InstanceHolder<T> {
private:
    bool claimInstance() override
    {
        T*& instance = InstanceHolder<T>::Instance;
        if (instance && instance != this->self()) {
            destroy(this->gameObject());
            return false;
        }
        instance = this->self();
        return true;
    }
};

// The newest copy takes Instance and destroys the older one's GameObject (at the end of the frame).
template <class T>
class NewestInstanceWins : public InstanceHolder<T> {
private:
    bool claimInstance() override
    {
        T*& instance = InstanceHolder<T>::Instance;
        if (instance && instance != this->self()) {
            destroy(instance->gameObject());
        }
        instance = this->self();
        return true;
    }
};

}  // namespace engine
