#pragma once
// The game's own C++ sources (src/), line by line, for tests that look for what the code must not write.

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// Calls pVisit(line, place) for every line of every .cpp and .h under src/; the place reads "planet/File.cpp:12".
template <class Visit>
void eachSourceLine(Visit pVisit)
{
    const auto sources = std::filesystem::path(ORBOLITH_TEST_ASSETS).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            pVisit(line, entry.path().lexically_relative(sources).string() + ":" + std::to_string(number));
        }
    }
}

}  // namespace test
