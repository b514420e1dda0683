#pragma once
// What the application knows of itself: its name and the version it was built as.

#include <string_view>

namespace engine {

struct AppInfo {
    static std::string_view name();
    // "0.1.0", from the build.
    static std::string_view version();
};

}  // namespace engine
