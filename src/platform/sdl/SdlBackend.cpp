#include "platform/sdl/SdlBackend.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/SilentAudioDevice.h"
#include "platform/input/Input.h"
#include "platform/io/UserDir.h"
#include "platform/render/PicturesAhead.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlFrameDrawer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

namespace engine {

namespace {

// The per-user folder is <data>/<ORGANISATION>/<APPLICATION>/ on desktops; Android gives the app's own.
constexpr const char* ORGANISATION = "Orbolith";
constexpr const char* APPLICATION = "Orbolith";
// The desktop window's sides, in either orientation.
constexpr int LONG_SIDE = 1280;
constexpr int SHORT_SIDE = 720;

struct Backend {
    SdlWindow window;
    SvgTextureCache textures;
    SdlFrameDrawer drawer{window, textures};
    SdlAudioDevice sound;
    // Where sound goes when the device cannot open: the game keeps its timing and stays quiet.
    SilentAudioDevice silence;
    SdlBrowser browser;
};

std::unique_ptr<Backend>& backend()
{
    static std::unique_ptr<Backend> instance;
    return instance;
}

std::filesystem::path platformUserDir()
{
    char* path = SDL_GetPrefPath(ORGANISATION, APPLICATION);
    if (!path) {
        Log::warning(std::string("no per-user data folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

bool SdlBackend::start(const Settings& pSettings)
{
    stop();
    // Android delivers its back button as a key instead of closing the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::warning(std::string("PNG support is missing, screenshots will fail: ") + IMG_GetError());
    }
    // An explicit folder needs no platform one (which SDL would make on disk).
    UserDir::configure(pSettings.userDir, pSettings.userDir ? std::filesystem::path() : platformUserDir());

    auto created = std::make_unique<Backend>();
    if (!created->window.open({.fixedTarget = pSettings.fixedFrame, .fixedDriver = pSettings.fixedDriver})) {
        IMG_Quit();
        SDL_Quit();
        return false;
    }
    created->textures.setRenderer(created->window.renderer());
    SdlUi::start(created->window.renderer(), created->textures);
    if (created->sound.open()) {
        Audio::setDevice(&created->sound);
    } else {
        Audio::setDevice(&created->silence);
    }
    Screen::setSize(
        {static_cast<float>(created->window.drawWidth()), static_cast<float>(created->window.drawHeight())});
    backend() = std::move(created);

    SdlInput::reset();
    SdlInput::setWindow(&backend()->window);
    // The pan threshold is in centimetres: it needs the display's density, when the system knows it. A fixed
    // frame takes the standard density, so that a recording replays alike on any machine.
    const float dpi = pSettings.fixedFrame ? 0 : backend()->window.frameDpi();
    Input::setDpi(dpi > 0 ? dpi : Input::DEFAULT_DPI);
    Engine::setInputHook(&SdlInput::inputStep);
    Engine::setDrawHook([] { backend()->drawer.drawFrame(); });
    Browser::setOpener(&backend()->browser);
    Screen::setOrientationHandler([](bool pLandscape) {
        const bool turned = backend() && backend()->window.resize(pLandscape ? LONG_SIDE : SHORT_SIDE,
                                                                  pLandscape ? SHORT_SIDE : LONG_SIDE);
        if (turned) {
            Screen::setSize({static_cast<float>(backend()->window.drawWidth()),
                             static_cast<float>(backend()->window.drawHeight())});
        }
    });
    return true;
}

void SdlBackend::stop()
{
    if (!backend()) {
        return;
    }
    Engine::setInputHook({});
    Engine::setDrawHook({});
    PicturesAhead::clear();
    Screen::setOrientationHandler({});
    Audio::setDevice(nullptr);
    Browser::setOpener(nullptr);
    SdlInput::setWindow(nullptr);
    // Sound and textures go before their devices, the renderer before SDL.
    SdlUi::stop();
    backend().reset();
    IMG_Quit();
    SDL_Quit();
}

bool SdlBackend::soundOpen()
{
    return backend() && backend()->sound.isOpen();
}

bool SdlBackend::running()
{
    return backend() != nullptr;
}

void SdlBackend::keepFrames(bool pKeep)
{
    if (backend()) {
        backend()->drawer.setCaptureEachFrame(pKeep);
    }
}

bool SdlBackend::writeScreenshot(const std::filesystem::path& pFile)
{
    if (!backend()) {
        Log::error("cannot write the screenshot " + pFile.string() + ": the window is not open");
        return false;
    }
    return backend()->window.writeCapture(pFile);
}

std::uint64_t SdlBackend::frameDigest()
{
    return backend() ? backend()->window.captureDigest() : 0;
}

std::size_t SdlBackend::rasterisedCount()
{
    return backend() ? backend()->textures.rasterisedCount() : 0;
}

std::filesystem::path SdlBackend::executable(const char* pArgv0)
{
    const std::filesystem::path named = pArgv0 ? std::filesystem::path(pArgv0) : std::filesystem::path();
    char* base = SDL_GetBasePath();
    if (!base) {
        return named;
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder / (named.has_filename() ? named.filename() : std::filesystem::path("orbolith"));
}

}  // namespace engine
