#pragma once
// Scene objects kept for reuse, by name: spawning a template takes back an object of that name that was put
// away, or instantiates the template (see Templates). Putting an object away stops its tweens, named calls and
// routines (those of everything under it too) and deactivates it; it stays where it is in the tree.
//
//     GameObject* block = ObjectPool::spawn("ResourceBloc");
//     ObjectPool::despawn(*block, 4.5f);   // in 4.5 s of game time
//
// An object is put away once: a second despawn does nothing, so one object is never handed to two callers, and
// a delayed despawn does nothing to an object that has been spawned again since it was asked for.

#include <cstddef>
#include <string_view>

namespace engine {

class GameObject;

class ObjectPool {
public:
    // An active object named pTemplate, or nullptr (logged) when none is pooled and no such template exists.
    static GameObject* spawn(std::string_view pTemplate);
    // Null, destroyed or already pooled objects are left alone.
    static void despawn(GameObject* pObject);
    // After pDelaySeconds of scaled time (paused at time scale 0); the object may be destroyed meanwhile.
    static void despawn(GameObject& pObject, float pDelaySeconds);

    static bool isPooled(const GameObject& pObject);
    // Objects waiting under that name (destroyed ones not counted).
    static std::size_t pooledCount(std::string_view pName);
    // Tests: forgets every pooled object and pending despawn.
    static void reset();
};

}  // namespace engine
