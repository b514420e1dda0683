#include "platform/io/AppInfo.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("%s %s\n", engine::AppInfo::name().data(), engine::AppInfo::version().data());
            return 0;
        }
    }
    return 0;
}
