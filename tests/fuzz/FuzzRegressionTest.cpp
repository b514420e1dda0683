/*
 * Replays the stored fuzz inputs as ordinary tests. Each target from FuzzTargets gets its own test
 * case, which looks up the target by name, gathers the files under its corpus and regressions
 * folders and hands their bytes to the target's run function. A second test looks at the folders
 * from the other side, so that none sits there without a target.
 */
#include "entries/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path FUZZ_FOLDER = ORBOLITH_FUZZ_FOLDER;
const char* const KINDS[] = {"corpus", "regressions"};

std::vector<fs::path> filesIn(const fs::path& pFolder)
{
    std::vector<fs::path> files;
    // A missing folder gives an empty list, so a target may have no regressions folder.
    if (fs::is_directory(pFolder)) {
        for (const auto& entry : fs::recursive_directory_iterator(pFolder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting by path makes the replay order repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readBytes(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplayTest : public ::testing::TestWithParam<std::string_view> {};

}  // namespace

// Every crash a fuzzer ever found, and every seed, goes through the same entry function as in the fuzzer.
TEST_P(FuzzReplayTest, EverySeedAndKeptCrashPasses)
{
    const auto* target = FuzzTargets::find(GetParam());
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(filesIn(FUZZ_FOLDER / "corpus" / target->name).empty()) << "a target starts from real files";
    for (const char* kind : KINDS) {
        for (const auto& file : filesIn(FUZZ_FOLDER / kind / target->name)) {
            SCOPED_TRACE(file.string());
            const std::string bytes = readBytes(file);
            // The pointer looks into bytes, which has to live until run returns.
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            // An empty optional means the input passed; any value fails the test.
            EXPECT_EQ(target->run({data, bytes.size()}), std::nullopt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn([] {
                             std::vector<std::string_view> names;
                             for (const auto& target : FuzzTargets::all()) {
                                 names.push_back(target.name);
                             }
                             return names;
                         }()),
                         [](const auto& pInfo) { return std::string(pInfo.param); });

// A case filed under a name that is no target would never be replayed.
TEST(FuzzFoldersTest, EveryFolderNamesATarget)
{
    for (const char* kind : KINDS) {
        // This iterator throws if the folder is missing, so both kinds must exist on disk.
        for (const auto& entry : fs::directory_iterator(FUZZ_FOLDER / kind)) {
            if (entry.is_directory()) {
                EXPECT_NE(FuzzTargets::find(entry.path().filename().string()), nullptr) << entry.path();
            }
        }
    }
}
