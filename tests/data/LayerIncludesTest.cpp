// What each layer may reach: the data layer includes nothing of the game layer above it, no core layer includes a
// view, and no view calls the core's ports. A wrong include or call builds (one library), so only the sources tell.

#include "support/GameSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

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
    int lines = 0;
    int includes = 0;
    // "file:line: include" of each include of a banned folder.
    std::vector<std::string> banned;
};

Scan scan(const std::string& pLayer, const std::vector<std::string>& pBanned)
{
    Scan result;
    test::eachSourceLine([&](const std::string& pLine, const std::string& pWhere) {
        if (!pWhere.starts_with(pLayer + "/")) {
            return;
        }
        ++result.lines;
        const std::string folder = includedFolder(pLine);
        if (folder.empty()) {
            return;
        }
        ++result.includes;
        if (std::find(pBanned.begin(), pBanned.end(), folder) != pBanned.end()) {
            result.banned.push_back(pWhere + ": " + pLine);
        }
    });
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
        EXPECT_GT(found.lines, 0);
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
    const std::vector<std::string> views = {"planet", "hud", "screens", "map", "app"};
    std::map<std::string, std::vector<std::string>> found;
    test::eachSourceLine([&](const std::string& pLine, const std::string& pWhere) {
        const std::string folder = pWhere.substr(0, pWhere.find('/'));
        if (std::find(views.begin(), views.end(), folder) == views.end()) {
            return;
        }
        for (const std::string& call : calls) {
            if (pLine.find(call) != std::string::npos) {
                found[folder].push_back(pWhere + ": " + pLine);
            }
        }
    });
    for (const std::string& folder : views) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(found[folder], std::vector<std::string>{});
    }
}

}  // namespace
