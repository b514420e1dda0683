// What each layer may reach: the data layer includes nothing of the game layer above it, no core layer includes a
// view, and no view calls the core's ports. A wrong include or call builds (one library), so only the sources tell.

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

// The C++ sources under a folder of src/.
std::vector<fs::path> sourcesOf(const std::string& pFolder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources() / pFolder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::string where(const fs::path& pFile, int pLine, const std::string& pText)
{
    return fs::relative(pFile, sources()).string() + ":" + std::to_string(pLine) + ": " + pText;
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
    for (const fs::path& file : sourcesOf(pLayer)) {
        ++result.files;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string folder = includedFolder(line);
            if (folder.empty()) {
                continue;
            }
            ++result.includes;
            if (std::find(pBanned.begin(), pBanned.end(), folder) != pBanned.end()) {
                result.banned.push_back(where(file, number, line));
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

TEST(LayerIncludesTest, NoViewCallsThePortsOfTheCore)
{
    // The operations through which the core finds its views; a view finds another by its scene Instance.
    const std::vector<std::string> calls = {
        "HudPort::current(",     "PlanetScenePort::current(",      "MapPort::current(",
        "ScreensPort::current(", "PlanetScenePort::controlState(", "PlanetScenePort::isDisplayedOnScreen("};
    for (const std::string folder : {"planet", "hud", "screens", "map", "app"}) {
        SCOPED_TRACE(folder);
        if (!fs::exists(sources() / folder)) {
            continue;
        }
        std::vector<std::string> found;
        for (const fs::path& file : sourcesOf(folder)) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                for (const std::string& call : calls) {
                    if (line.find(call) != std::string::npos) {
                        found.push_back(where(file, number, line));
                    }
                }
            }
        }
        EXPECT_EQ(found, std::vector<std::string>{});
    }
}

}  // namespace
