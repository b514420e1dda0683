/*
 * Owns the SDL window, its renderer and, in fixed mode, a frame whose size does not depend on the
 * window. A frame runs from beginFrame() through the drawing and an optional capture() to
 * present(). When the renderer's output already has the fixed size, drawing goes straight to it;
 * otherwise it goes to a target texture that present() scales up or down between black bars. The
 * letterbox worked out for that picture also maps window points back to frame pixels. A null
 * target means drawing into the window itself.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <system_error>

namespace engine {

namespace {

// About sixty frames a second.
constexpr Uint64 PACED_FRAME_MS = 16;

// SDL keeps just the latest error, so this is called right after the call that failed.
std::string sdlError(std::string_view pWhat)
{
    return std::string(pWhat) + ": " + SDL_GetError();
}

}  // namespace

bool SdlWindow::unseen()
{
    // The driver is null until SDL's video is initialised, and the answer is then false.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

SdlWindow::~SdlWindow()
{
    close();
}

bool SdlWindow::open(const Settings& pSettings)
{
    close();
    // A fixed frame follows the driver named in the settings; otherwise software is chosen when
    // the video driver shows no window.
    const bool software = pSettings.fixedTarget ? pSettings.fixedDriver == "software" : unseen();
    if (pSettings.fixedTarget) {
        // SDL reads this hint while creating the renderer, so it has to be set beforehand.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, pSettings.fixedDriver.c_str());
    }
    if (software) {
        // The software renderer's frame is shown from the window's own pixels, not uploaded to a second renderer
        // that would draw it again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    mWindow = SDL_CreateWindow(pSettings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pSettings.width,
                               pSettings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) {
        Log::error(sdlError("cannot open the window"));
        return false;
    }
    if (pSettings.fixedTarget) {
        // A fixed frame may need a texture to draw into, so the renderer is asked for target
        // support whichever driver is used.
        mRenderer =
            SDL_CreateRenderer(mWindow, -1, (software ? SDL_RENDERER_SOFTWARE : 0) | SDL_RENDERER_TARGETTEXTURE);
    } else if (software) {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    } else {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!mRenderer) {
            Log::warning(sdlError("no accelerated renderer, drawing in software"));
            mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!mRenderer) {
        Log::error(sdlError("cannot create a renderer"));
        close();
        return false;
    }
    if (pSettings.fixedTarget) {
        mFixed = true;
        mTargetWidth = pSettings.width;
        mTargetHeight = pSettings.height;
        if (!matchFrameSize()) {
            // Closing here leaves no half-open window: after a failed open, window and renderer
            // are both null.
            close();
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Without vsync nothing would hold the loop back, so present() waits instead. A renderer that
    // cannot be queried is treated as having none, and a fixed frame is not paced.
    mPaced = !pSettings.fixedTarget &&
             (SDL_GetRendererInfo(mRenderer, &info) != 0 || (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0);
    return true;
}

// Goes from dependents to owners: the target texture before its renderer, the renderer before its
// window. Pointers are nulled as they go, so calling this again, or before any open, does nothing.
void SdlWindow::close()
{
    if (mCapture) {
        SDL_FreeSurface(mCapture);
        mCapture = nullptr;
    }
    if (mTarget) {
        SDL_DestroyTexture(mTarget);
        mTarget = nullptr;
    }
    if (mRenderer) {
        SDL_DestroyRenderer(mRenderer);
        mRenderer = nullptr;
    }
    mFixed = false;
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
}

bool SdlWindow::resize(int pWidth, int pHeight)
{
    if (!mWindow || !mRenderer) {
        return false;
    }
    SDL_SetWindowSize(mWindow, pWidth, pHeight);
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Without a fixed frame the drawing size is read from the renderer each time, so there is
    // nothing else to update.
    if (!mFixed) {
        return true;
    }
    // The kept capture has the old frame's size, so it is dropped too.
    if (mCapture) {
        SDL_FreeSurface(mCapture);
        mCapture = nullptr;
    }
    // A target of the old size goes; the frame is made again at the new one where the window needs it.
    if (mTarget) {
        SDL_DestroyTexture(mTarget);
        mTarget = nullptr;
    }
    mTargetWidth = pWidth;
    mTargetHeight = pHeight;
    return matchFrameSize();
}

// Keeps one rule: the target exists exactly when the output's size differs from the frame's. A
// frame of 800 by 600 on an output of 1600 by 1200 gets a target, and loses it once the output is
// 800 by 600. An existing target is assumed to have the current frame size, which is why resize()
// destroys it first.
bool SdlWindow::matchFrameSize()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    const bool straight = width == mTargetWidth && height == mTargetHeight;
    if (straight && mTarget) {
        SDL_DestroyTexture(mTarget);
        mTarget = nullptr;
    } else if (!straight && !mTarget) {
        mTarget = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, mTargetWidth,
                                    mTargetHeight);
        if (!mTarget) {
            Log::error(sdlError("cannot create the fixed-size frame"));
            return false;
        }
    }
    return true;
}

int SdlWindow::drawWidth() const
{
    // The fixed size is reported whatever the window's size, so layout and captures do not depend
    // on the display.
    if (mFixed) {
        return mTargetWidth;
    }
    int width = 0;
    if (mRenderer) {
        SDL_GetRendererOutputSize(mRenderer, &width, nullptr);
    }
    return width;
}

int SdlWindow::drawHeight() const
{
    if (mFixed) {
        return mTargetHeight;
    }
    int height = 0;
    if (mRenderer) {
        SDL_GetRendererOutputSize(mRenderer, nullptr, &height);
    }
    return height;
}

Vec2 SdlWindow::outputSize() const
{
    int width = 0;
    int height = 0;
    if (mRenderer) {
        SDL_GetRendererOutputSize(mRenderer, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::windowSize() const
{
    int width = 0;
    int height = 0;
    if (mWindow) {
        SDL_GetWindowSize(mWindow, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

SdlWindow::Letterbox SdlWindow::letterbox() const
{
    const Vec2 output = outputSize();
    if (!mFixed || mTargetWidth <= 0 || mTargetHeight <= 0 || !(output.x > 0) || !(output.y > 0)) {
        return {};
    }
    // The smaller ratio lets the whole frame fit: 800 by 600 in 1920 by 1080 allows 2.4 and 1.8,
    // so 1.8 is used. The picture is then 1440 by 1080, with an offset of 240 on the left and 0 at
    // the top.
    const float scale =
        std::min(output.x / static_cast<float>(mTargetWidth), output.y / static_cast<float>(mTargetHeight));
    return {{(output.x - static_cast<float>(mTargetWidth) * scale) / 2,
             (output.y - static_cast<float>(mTargetHeight) * scale) / 2},
            scale};
}

Vec2 SdlWindow::frameFromWindow(Vec2 pWindowPoint) const
{
    const Vec2 window = windowSize();
    const Vec2 output = outputSize();
    // High-DPI: the drawable area has more pixels than the window has points.
    const Vec2 pixels = window.x > 0 && window.y > 0
                            ? Vec2{pWindowPoint.x * output.x / window.x, pWindowPoint.y * output.y / window.y}
                            : pWindowPoint;
    const Letterbox shown = letterbox();
    // With that same frame and a window of 960 by 540 points, the point (480, 270) becomes pixel
    // (960, 540), then (720 / 1.8, 540 / 1.8) = (400, 300), the frame's centre. Points over the
    // bars land outside the frame and are not clamped.
    return shown.scale > 0 ? (pixels - shown.offset) / shown.scale : pixels;
}

float SdlWindow::framePixelsPerDisplayPixel() const
{
    const float scale = letterbox().scale;
    return scale > 0 ? 1 / scale : 1;
}

float SdlWindow::frameDpi() const
{
    float dpi = 0;
    const int display = mWindow ? SDL_GetWindowDisplayIndex(mWindow) : -1;
    // 0 stands for an unknown density, so callers have to check for it.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) {
        return 0;
    }
    // A frame pixel shown larger means fewer of them to the inch: 96 dpi at scale 2 gives 48.
    return dpi * framePixelsPerDisplayPixel();
}

void SdlWindow::beginFrame()
{
    // A window the frame's size is drawn into straight; the fixed-size target stays for one that differs.
    if (mFixed && mRenderer && !matchFrameSize()) {
        return;
    }
    useFrameTarget();
}

void SdlWindow::useFrameTarget()
{
    if (mRenderer) {
        // A null target makes SDL draw into the window.
        SDL_SetRenderTarget(mRenderer, mTarget);
    }
}

void SdlWindow::present()
{
    if (!mRenderer) {
        return;
    }
    if (mTarget) {
        // Show the fixed frame as large as the window allows, bars around it.
        SDL_SetRenderTarget(mRenderer, nullptr);
        const Letterbox box = letterbox();
        const SDL_FRect shown = {box.offset.x, box.offset.y, static_cast<float>(mTargetWidth) * box.scale,
                                 static_cast<float>(mTargetHeight) * box.scale};
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
        SDL_RenderCopyF(mRenderer, mTarget, nullptr, &shown);
    }
    SDL_RenderPresent(mRenderer);
    if (mPaced) {
        const Uint64 now = SDL_GetTicks64();
        // With the last present at 1000 ms and now at 1006, the wait is 10 ms. A stored time of 0
        // means no frame was shown yet, so the first one does not wait.
        if (mLastPresent != 0 && now < mLastPresent + PACED_FRAME_MS) {
            SDL_Delay(static_cast<Uint32>(mLastPresent + PACED_FRAME_MS - now));
        }
        // The clock is read again after the wait, so the next interval starts from when this frame
        // really ended.
        mLastPresent = SDL_GetTicks64();
    }
}

// Reads the current render target, so it belongs after the drawing and before present(). In fixed
// mode the picture is therefore the frame itself, without bars or scaling.
bool SdlWindow::capture()
{
    const int width = drawWidth();
    const int height = drawHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::error(sdlError("cannot keep the frame"));
        return false;
    }
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        Log::error(sdlError("cannot read the frame"));
        SDL_FreeSurface(surface);
        return false;
    }
    // The old capture is replaced only once the new one was read, so a failure leaves it in place.
    if (mCapture) {
        SDL_FreeSurface(mCapture);
    }
    mCapture = surface;
    return true;
}

std::uint64_t SdlWindow::captureDigest() const
{
    if (!mCapture) {
        return 0;
    }
    // FNV-1a over each row's pixels, the row padding left out.
    std::uint64_t hash = 14695981039346656037ull;
    const auto* rows = static_cast<const unsigned char*>(mCapture->pixels);
    // Three bytes a pixel in RGB24: a row 10 pixels wide hashes 30 bytes, even if the pitch rounds
    // it up to 32. Padding is not picture data and could make equal frames differ.
    const auto rowBytes = static_cast<std::size_t>(mCapture->w) * 3;
    for (int y = 0; y < mCapture->h; ++y) {
        const unsigned char* row = rows + static_cast<std::ptrdiff_t>(y) * mCapture->pitch;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            hash = (hash ^ row[i]) * 1099511628211ull;
        }
    }
    return hash;
}

bool SdlWindow::writeCapture(const std::filesystem::path& pFile) const
{
    if (!mCapture) {
        Log::error("no frame was drawn to write to " + pFile.string());
        return false;
    }
    // Written beside the final file and then renamed, so a failed write does not leave a broken
    // picture under the final name. The same folder keeps the rename within one file system.
    std::filesystem::path partial = pFile;
    partial += ".tmp";
    if (IMG_SavePNG(mCapture, partial.string().c_str()) != 0) {
        Log::error("cannot write the screenshot " + pFile.string() + ": " + IMG_GetError());
        // Failing to remove the partial file is ignored, as the write error was already logged.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, pFile, error);
    if (error) {
        Log::error("cannot write the screenshot " + pFile.string() + ": " + error.message());
        // The error is reused only after its message was logged; the removal overwrites it.
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace engine
