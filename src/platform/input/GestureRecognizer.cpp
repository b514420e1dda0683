/*
 * Ties a recogniser's registration with Input to its lifetime and gives subclasses a guarded way
 * to run callbacks: an empty one is skipped, and a std::exception is logged instead of unwinding
 * through Input's gesture loop.
 */
#include "platform/input/GestureRecognizer.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <exception>
#include <string>

namespace engine {

GestureRecognizer::GestureRecognizer()
{
    Input::addGesture(*this);
}

GestureRecognizer::~GestureRecognizer()
{
    Input::removeGesture(*this);
}

void GestureRecognizer::notify(const std::function<void()>& pCallback)
{
    if (!pCallback) {
        return;
    }
    try {
        pCallback();
    } catch (const std::exception& pError) {
        Log::error(std::string("A gesture callback failed: ") + pError.what());
    }
}

}  // namespace engine
