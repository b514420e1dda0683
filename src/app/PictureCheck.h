#pragma once
// --check-data's look at the shipped art: every SVG under sprites/ declares a size in its header that parses, and
// no side past the largest texture the game makes.

#include <filesystem>

namespace app {

class PictureCheck {
public:
    // The reports on the pictures under pFolder (the shipped sprites/ when empty), each logged with its file.
    static int run(const std::filesystem::path& pFolder = {});
};

}  // namespace app
