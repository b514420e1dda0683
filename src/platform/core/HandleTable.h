#pragma once
// Generation-checked identities of scene objects and components, so a handle can tell that its object is gone.

#include <cstdint>

namespace engine {

// Index 0 is never handed out, so a default Handle is the null one.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class HandleTable {
public:
    static Handle acquire();
    // Bumps the slot's generation, so every copy of the handle reads dead from now on.
    static void release(Handle pHandle);
    static bool alive(Handle pHandle);
};

}  // namespace engine
