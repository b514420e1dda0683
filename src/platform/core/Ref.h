#pragma once
// A handle to a GameObject or Component that reads null once its object has been destroyed.

#include "platform/core/HandleTable.h"

#include <type_traits>

namespace engine {

// Holds the pointer together with the object's generation-checked handle: get() hands the pointer out only
// while the handle is alive, so a Ref kept across frames never dangles. An object destroyed with destroy()
// reads null from the end of the frame that carries the destruction out (GameObject::isDestroyed() says so
// earlier). T is GameObject or a Component class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* pObject) : mObject(pObject), mHandle(pObject ? pObject->handle() : Handle{}) {}
    Ref(T& pObject) : Ref(&pObject) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& pOther)
        : mObject(pOther.get()), mHandle(mObject ? pOther.handle() : Handle{})
    {
    }

    T* get() const { return HandleTable::alive(mHandle) ? mObject : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset()
    {
        mObject = nullptr;
        mHandle = {};
    }
    Handle handle() const { return mHandle; }

    // Two dead Refs compare equal, as two null pointers do.
    template <class U>
    bool operator==(const Ref<U>& pOther) const
    {
        return get() == pOther.get();
    }
    bool operator==(const T* pOther) const { return get() == pOther; }

private:
    T* mObject = nullptr;
    Handle mHandle;
};

}  // namespace engine
