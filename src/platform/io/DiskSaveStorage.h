#pragma once
// The save steps on the machine's own POSIX file system, each one durable when it returns.

#include "platform/io/SaveStorage.h"

namespace engine {

class DiskSaveStorage : public SaveStorage {
public:
    std::error_code read(const std::filesystem::path& pFile, std::string& pBytes) override;
    bool exists(const std::filesystem::path& pFile) override;
    std::error_code makeFolders(const std::filesystem::path& pFolder) override;
    std::error_code write(const std::filesystem::path& pFile, std::string_view pBytes) override;
    std::error_code sync(const std::filesystem::path& pFile) override;
    std::error_code rename(const std::filesystem::path& pFrom, const std::filesystem::path& pTo) override;
    std::error_code syncFolder(const std::filesystem::path& pFolder) override;
    std::error_code remove(const std::filesystem::path& pFile) override;
    std::error_code append(const std::filesystem::path& pFile, std::string_view pBytes) override;
};

}  // namespace engine
