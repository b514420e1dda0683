#pragma once
// Small helpers the game's run and replay tests share.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

// The whole file as bytes ("" when it cannot be read), for comparing screenshots and reading recordings.
inline std::string readAll(const std::filesystem::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace apptest
