#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the test ends.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace test {

struct TempFolder {
    std::filesystem::path path;

    explicit TempFolder(std::string_view pName = "io")
    {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("orbolith-" + std::string(pName) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace test
