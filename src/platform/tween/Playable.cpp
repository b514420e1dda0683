/*
 * Runs a tween's callback so that an empty one is skipped and one that throws costs a log line,
 * not the rest of the step.
 */
#include "platform/tween/Playable.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace engine {

void Playable::callGuarded(const std::function<void()>& pCallback)
{
    if (!pCallback) {
        return;
    }
    try {
        pCallback();
    } catch (const std::exception& pError) {
        Log::error(std::string("A tween's callback failed: ") + pError.what());
    } catch (...) {
        Log::error("A tween's callback failed");
    }
}

}  // namespace engine
