// What each layer of the core may include: the data layer nothing of the game layer above it, and no core layer
// a view. A wrong include builds (one library), so only the sources can tell.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& sources()
{
    static const fs::path folder = fs::path(ORBOLITH_TEST_ASSETS).parent_path() / "src";
    return folder;
}

// The first folder of a quoted include ("game" for #include "game/GameManager.h"), empty for any other line.
std::string includedFolder(std::string_view pLine)
{
    const auto hash = pLine.find_first_not_of(" \t");
    if (hash == std::string_view::npos || pLine[hash] != '#') {
        return {};
    }
    const auto word = pLine.find_first_not_of(" \t", hash + 1);
    if (word == std::string_view::npos || pLine.substr(word, 7) != "include") {
        return {};
    }
    const auto open = pLine.find('"', word);
    const auto slash = open == std::string_view::npos ? open : pLine.find('/', open);
    const auto close = open == std::string_view::npos ? open : pLine.find('"', open + 1);
    if (slash == std::string_view::npos || close == std::string_view::npos || slash > close) {
        return {};
    }
    return std::string(pLine.substr(open + 1, slash - open - 1));
}

struct Scan {
    int files = 0;
    int includes = 0;
    // "file:line: include" of each include of a banned folder.
    std::vector<std::string> banned;
};

Scan scan(const std::string& pLayer, const std::vector<std::string>& pBanned)
{
    Scan result;
    for (const auto& entry : fs::recursive_directory_iterator(sources() / pLayer)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        ++result.files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string folder = includedFolder(line);
            if (folder.empty()) {
                continue;
            }
            ++result.includes;
            if (std::find(pBanned.begin(), pBanned.end(), folder) != pBanned.end()) {
                result.banned.push_back(fs::relative(entry.path(), sources()).string() + ":" + std::to_string(number) +
                                        ": " + line);
            }
        }
    }
    return result;
}

TEST(LayerIncludesTest, TheIncludeOfALineIsReadAsItsFirstFolder)
{
    const struct {
        const char* line;
        const char* folder;
    } cases[] = {
        {"#include \"game/GameManager.h\"", "game"},
        {"  #  include \"data/Constants.h\" // why", "data"},
        {"#include <gtest/gtest.h>", ""},
        {"#include \"Local.h\"", ""},
        {"// #include is how \"game/x.h\" would come in", ""},
        {"#pragma once", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        EXPECT_EQ(includedFolder(each.line), each.folder);
    }
}

TEST(LayerIncludesTest, NoLayerIncludesWhatLiesAboveIt)
{
    const std::vector<std::string> views = {"planet", "hud", "map", "screens", "app"};
    std::vector<std::string> aboveData = views;
    aboveData.push_back("game");
    const struct {
        const char* layer;
        std::vector<std::string> banned;
    } cases[] = {
        {"data", aboveData},
        {"model", views},
        {"game", views},
        {"ports", views},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.layer);
        const Scan found = scan(each.layer, each.banned);
        // A scan that read nothing would pass whatever the sources say.
        EXPECT_GT(found.files, 0);
        EXPECT_GT(found.includes, 0);
        EXPECT_EQ(found.banned, std::vector<std::string>{});
    }
}

}  // namespace
