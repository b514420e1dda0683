#pragma once
// The flags the game was started with, read and checked before anything else starts.

#include "data/Constants.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLine {
    // Parsed flags (unset when not given).
    std::optional<std::uint32_t> seed;
    std::optional<float> fixedDt;
    std::optional<std::uint64_t> frames;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> userDir;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    // Test tooling: a digest of every drawn frame written to a file, and frames written as PNGs beside the
    // screenshot.
    std::optional<std::filesystem::path> frameDigests;
    std::vector<std::uint64_t> frameShots;
    // A seeded new game started straight in the game scene.
    std::optional<Constants::SCENARIO_NAME> newGame;
    bool checkData = false;
    // With newGame: the run ends after the first frame the game scene draws, before the landing (start-up timings).
    bool firstGameFrame = false;
    bool help = false;
    bool version = false;

    // Empty when every flag was understood; otherwise what was wrong, ready to show the player.
    std::string error;

    bool ok() const { return error.empty(); }

    // The arguments after the program's name; "--flag value" and "--flag=value" both work.
    static CommandLine parse(const std::vector<std::string_view>& pArguments);
    static CommandLine parse(int pArgc, const char* const* pArgv);

    // The --help text.
    static std::string usage(std::string_view pProgram);
};

}  // namespace app
