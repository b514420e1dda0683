#pragma once
// The few file-system steps a save is made of, behind one seam so tests can stop a save between any two.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class SaveStorage {
public:
    virtual ~SaveStorage() = default;

    // The whole file; std::errc::no_such_file_or_directory when there is none.
    virtual std::error_code read(const std::filesystem::path& pFile, std::string& pBytes) = 0;
    virtual bool exists(const std::filesystem::path& pFile) = 0;
    virtual std::error_code makeFolders(const std::filesystem::path& pFolder) = 0;

    // The steps of a commit, in order: write the temporary file, sync it, rename it over the save, sync the
    // folder that holds the name.
    virtual std::error_code write(const std::filesystem::path& pFile, std::string_view pBytes) = 0;
    virtual std::error_code sync(const std::filesystem::path& pFile) = 0;
    virtual std::error_code rename(const std::filesystem::path& pFrom, const std::filesystem::path& pTo) = 0;
    virtual std::error_code syncFolder(const std::filesystem::path& pFolder) = 0;

    virtual std::error_code remove(const std::filesystem::path& pFile) = 0;

    // The bytes added at the end of the file, made when there is none; not synced.
    virtual std::error_code append(const std::filesystem::path& pFile, std::string_view pBytes) = 0;

    // The machine's own file system.
    static SaveStorage& disk();
};

}  // namespace engine
