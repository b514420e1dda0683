#pragma once
// The SDL2 backend: starts SDL, opens the game's window and plugs its event pump and drawing into the engine.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SdlBackend {
public:
    struct Settings {
        // The software renderer into a fixed 720 x 1280 frame, so that frames are the same on every machine.
        bool fixedFrame = false;
        // The renderer of the fixed frame; another than "software" only to measure it.
        std::string fixedDriver = "software";
        // The --user-dir flag; the player's data folder falls back to the platform's per-user folder.
        std::optional<std::filesystem::path> userDir;
    };

    // False, with the reason logged, when SDL or the window cannot start.
    static bool start(const Settings& pSettings);
    // Closes the window and SDL, unplugging the engine's hooks.
    static void stop();
    static bool running();
    // Sound reached a device (else the game runs silent).
    static bool soundOpen();

    // Keeps each drawn frame from now on, so that the last one can be written.
    static void keepFrames(bool pKeep);
    static bool writeScreenshot(const std::filesystem::path& pFile);
    // A hash of the last kept frame's pixels, 0 when none was kept.
    static std::uint64_t frameDigest();
    // Pictures rasterised from SVG so far (0 when not started): what a frame measured spends outside drawing.
    static std::size_t rasterisedCount();

    // The running program's own file, found without SDL started (an empty path when unknown).
    static std::filesystem::path executable(const char* pArgv0);
};

}  // namespace engine
