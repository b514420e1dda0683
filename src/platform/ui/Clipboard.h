#pragma once
// The system's clipboard as a text field pastes from it; the backend plugs in the real one, tests their own.

#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    struct Backend {
        std::function<std::string()> text;  // what the clipboard holds as UTF-8, empty for nothing
    };
    static void setBackend(Backend pBackend);

    // Empty without a backend.
    static std::string text();
};

}  // namespace engine
