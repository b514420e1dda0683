#pragma once
// A file system in memory that knows what has reached the disk, for crash tests of saving: after a crash, writes
// not yet synced may be lost or torn, and names not yet synced in their folder may be lost, as crash-tested
// databases model a power cut.

#include "platform/io/SaveStorage.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Thrown where the power went out; nothing after it runs.
struct SimulatedCrash {};

class SimulatedDisk : public engine::SaveStorage {
public:
    using Path = std::filesystem::path;

    // Every step a save took (each change to the disk is one step), in order.
    std::vector<std::string> steps;
    // The step (counted from 0) that fails with an I/O error instead of being done.
    std::optional<std::size_t> failAt;
    // The step before which the power goes out: SimulatedCrash is thrown and nothing more happens.
    std::optional<std::size_t> crashAt;

    // A file as if written and synced long ago.
    void putSynced(const Path& pFile, std::string_view pBytes)
    {
        const int node = mNextNode++;
        mNodes[node] = {std::string(pBytes), std::string(pBytes)};
        mNames[pFile] = node;
        mSyncedNames[pFile] = node;
    }

    // What reads see now, by name.
    std::map<Path, std::string> files() const
    {
        std::map<Path, std::string> out;
        for (const auto& [name, node] : mNames) {
            out[name] = mNodes.at(node).current;
        }
        return out;
    }

    // Every disk that a power cut now could leave behind, as it reads once the machine is back. Each file written
    // since its last sync holds its old synced bytes, nothing, the first half of the new bytes, the new length with
    // only the first half written, or all of the new bytes; the name changes of each folder since it was last
    // synced reach the disk as a prefix of their order, a rename being one change.
    std::vector<SimulatedDisk> statesAfterCrash() const
    {
        std::vector<SimulatedDisk> out;
        std::set<std::map<Path, std::string>> seen;
        for (const auto& names : namesAfterCrash()) {
            std::vector<int> torn;
            for (const auto& [name, node] : names) {
                if (mNodes.at(node).synced != mNodes.at(node).current &&
                    std::find(torn.begin(), torn.end(), node) == torn.end()) {
                    torn.push_back(node);
                }
            }
            // One choice of contents per unsynced file, counted like the digits of a number.
            std::vector<std::size_t> choice(torn.size(), 0);
            for (;;) {
                SimulatedDisk disk;
                for (const auto& [name, node] : names) {
                    const auto at = std::find(torn.begin(), torn.end(), node);
                    const Node& file = mNodes.at(node);
                    disk.putSynced(name,
                                   at == torn.end() ? file.synced : contentAfterCrash(file, choice[at - torn.begin()]));
                }
                if (seen.insert(disk.files()).second) {
                    out.push_back(std::move(disk));
                }
                std::size_t digit = 0;
                while (digit < choice.size() && ++choice[digit] == CONTENT_OUTCOMES) {
                    choice[digit++] = 0;
                }
                if (digit == choice.size()) {
                    break;
                }
            }
        }
        return out;
    }

    std::error_code read(const Path& pFile, std::string& pBytes) override
    {
        const auto found = mNames.find(pFile);
        if (found == mNames.end()) {
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        pBytes = mNodes.at(found->second).current;
        return {};
    }

    bool exists(const Path& pFile) override { return mNames.contains(pFile); }

    // Folders are taken as already on the disk: the saves under test make theirs long before they crash.
    std::error_code makeFolders(const Path&) override
    {
        return step("make folders", [] { return std::error_code{}; });
    }

    std::error_code write(const Path& pFile, std::string_view pBytes) override
    {
        return step("write", [&] {
            nodeFor(pFile).current = std::string(pBytes);
            return std::error_code{};
        });
    }

    std::error_code append(const Path& pFile, std::string_view pBytes) override
    {
        return step("append", [&] {
            nodeFor(pFile).current += pBytes;
            return std::error_code{};
        });
    }

    std::error_code sync(const Path& pFile) override
    {
        return step("sync", [&] {
            const auto found = mNames.find(pFile);
            if (found == mNames.end()) {
                return std::make_error_code(std::errc::no_such_file_or_directory);
            }
            Node& file = mNodes[found->second];
            file.synced = file.current;
            return std::error_code{};
        });
    }

    std::error_code rename(const Path& pFrom, const Path& pTo) override
    {
        return step("rename", [&] {
            const auto found = mNames.find(pFrom);
            if (found == mNames.end()) {
                return std::make_error_code(std::errc::no_such_file_or_directory);
            }
            const int node = found->second;
            mNames.erase(found);
            mNames[pTo] = node;
            mPending.push_back({pTo.parent_path(), {{pFrom, std::nullopt}, {pTo, node}}});
            return std::error_code{};
        });
    }

    std::error_code syncFolder(const Path& pFolder) override
    {
        return step("sync folder", [&] {
            std::erase_if(mPending, [&](const NameChange& pChange) {
                if (pChange.folder != pFolder) {
                    return false;
                }
                apply(pChange, mSyncedNames);
                return true;
            });
            return std::error_code{};
        });
    }

    std::error_code remove(const Path& pFile) override
    {
        return step("remove", [&] {
            if (mNames.erase(pFile) == 0) {
                return std::make_error_code(std::errc::no_such_file_or_directory);
            }
            mPending.push_back({pFile.parent_path(), {{pFile, std::nullopt}}});
            return std::error_code{};
        });
    }

private:
    struct Node {
        std::string synced;
        std::string current;
    };
    // One atomic change to the names of a folder: each name now points at a node, or at nothing.
    struct NameChange {
        Path folder;
        std::vector<std::pair<Path, std::optional<int>>> names;
    };

    static constexpr std::size_t CONTENT_OUTCOMES = 5;

    // The file's node, a new empty one under a name not yet synced in its folder when there is none.
    Node& nodeFor(const Path& pFile)
    {
        auto found = mNames.find(pFile);
        if (found == mNames.end()) {
            const int node = mNextNode++;
            mNodes[node] = {};
            found = mNames.emplace(pFile, node).first;
            mPending.push_back({pFile.parent_path(), {{pFile, node}}});
        }
        return mNodes[found->second];
    }

    static std::string contentAfterCrash(const Node& pFile, std::size_t pOutcome)
    {
        const std::string& written = pFile.current;
        switch (pOutcome) {
        case 0:
            return pFile.synced;
        case 1:
            return {};
        case 2:
            return written.substr(0, written.size() / 2);
        case 3:
            return written.substr(0, written.size() / 2) + std::string(written.size() - written.size() / 2, '\0');
        default:
            return written;
        }
    }

    static void apply(const NameChange& pChange, std::map<Path, int>& pNames)
    {
        for (const auto& [name, node] : pChange.names) {
            if (node) {
                pNames[name] = *node;
            } else {
                pNames.erase(name);
            }
        }
    }

    // The synced names plus, for each folder, each prefix of its pending changes.
    std::vector<std::map<Path, int>> namesAfterCrash() const
    {
        std::vector<std::map<Path, int>> out{mSyncedNames};
        std::set<Path> folders;
        for (const auto& change : mPending) {
            folders.insert(change.folder);
        }
        for (const auto& folder : folders) {
            std::vector<std::map<Path, int>> grown;
            for (const auto& names : out) {
                auto kept = names;
                grown.push_back(kept);
                for (const auto& change : mPending) {
                    if (change.folder == folder) {
                        apply(change, kept);
                        grown.push_back(kept);
                    }
                }
            }
            out = std::move(grown);
        }
        return out;
    }

    template <class F>
    std::error_code step(const char* pName, F&& pDo)
    {
        const std::size_t index = steps.size();
        steps.push_back(pName);
        if (crashAt == index) {
            throw SimulatedCrash{};
        }
        if (failAt == index) {
            return std::make_error_code(std::errc::io_error);
        }
        return pDo();
    }

    std::map<int, Node> mNodes;
    std::map<Path, int> mNames;
    std::map<Path, int> mSyncedNames;
    std::vector<NameChange> mPending;
    int mNextNode = 1;
};

}  // namespace test
