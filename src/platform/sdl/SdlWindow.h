#pragma once
// The game's window and its renderer, drawing either straight to the window or a fixed-size frame (straight to a
// window of its size, else into a target of its own).

#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class SdlWindow {
public:
    struct Settings {
        std::string title = "Orbolith";
        int width = 720;
        int height = 1280;
        // Software renderer into a frame of exactly width x height, so that frames are the same on every machine:
        // the window itself when it has that size, else a target shown inside bars.
        bool fixedTarget = false;
        // The renderer of a fixed frame; another than "software" only to measure it.
        std::string fixedDriver = "software";
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video started. False, with the reason logged, when no window or renderer could be made.
    bool open(const Settings& pSettings);
    // SDL's video shows nothing (its offscreen or dummy driver): a window there is drawn by the software
    // renderer, as no GL driver there would be more than a software rasteriser loaded for pixels nobody sees.
    static bool unseen();
    void close();
    // The window at that size, and a fixed frame too; false, with the reason logged, when the frame cannot be
    // made again (the old one is kept).
    bool resize(int pWidth, int pHeight);
    bool isOpen() const { return mRenderer != nullptr; }

    SDL_Renderer* renderer() const { return mRenderer; }
    SDL_Window* window() const { return mWindow; }
    bool fixedTarget() const { return mFixed; }
    // The fixed frame is drawn into a target of its own (the window has another size), not into the window.
    bool drawsIntoTarget() const { return mTarget != nullptr; }

    // Size in pixels of what a frame is drawn into (the fixed target, or the window's drawable area).
    int drawWidth() const;
    int drawHeight() const;

    // A point as mouse and touch events give it (window coordinates, which are points, not pixels, on high-DPI
    // screens) as a pixel of the drawn frame: the drawable area's, or the fixed target's inside its bars.
    Vec2 frameFromWindow(Vec2 pWindowPoint) const;
    // The window's size in window coordinates.
    Vec2 windowSize() const;
    // Frame pixels per pixel of the display (below 1 when a fixed frame is shown enlarged).
    float framePixelsPerDisplayPixel() const;
    // The dots per inch of the display the window is on, in frame pixels; 0 when the system does not say.
    float frameDpi() const;

    // A frame: begin, draw with renderer(), then present.
    void beginFrame();
    // Points the renderer back at the frame (after drawing into other targets).
    void useFrameTarget();
    void present();

    // Keeps a copy of the frame drawn so far (call between beginFrame and present).
    bool capture();
    bool hasCapture() const { return mCapture != nullptr; }
    // Writes the kept frame as a PNG, replacing the file only once the whole image is written.
    bool writeCapture(const std::filesystem::path& pFile) const;
    // A hash of the kept frame's pixels (0 when none), for comparing many frames without writing them.
    std::uint64_t captureDigest() const;

private:
    // Where the fixed frame is shown in the drawable area, and at what scale.
    struct Letterbox {
        Vec2 offset;
        float scale = 1;
    };
    Letterbox letterbox() const;
    // Drops the fixed frame's target when the window has the frame's size, else makes it; false when it cannot.
    bool matchFrameSize();
    Vec2 outputSize() const;

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    bool mFixed = false;
    SDL_Texture* mTarget = nullptr;
    SDL_Surface* mCapture = nullptr;
    int mTargetWidth = 0;
    int mTargetHeight = 0;
    // Without vsync an open window waits out the rest of a display frame instead of spinning.
    bool mPaced = false;
    unsigned long long mLastPresent = 0;
};

}  // namespace engine
