/*
 * Keeps one backend at a time in a function-local static and wires it into Screen, Audio and
 * Engine. From start until stop, the draw hook records each frame using the picture sizes held
 * here, while lastFrame, pictures and audio fall back to an idle set when nothing runs.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessPictures.h"
#include "platform/headless/SilentAudioDevice.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Screen.h"

#include <memory>

namespace engine {

namespace {

struct Backend {
    Vec2 screen;
    HeadlessPictures pictures;
    SilentAudioDevice audio;
    RenderFrame frame;
};

std::unique_ptr<Backend>& backend()
{
    static std::unique_ptr<Backend> instance;
    return instance;
}

// Asked for before a start, the parts still answer: nothing drawn, nothing playing.
Backend& parts()
{
    static Backend idle;
    return backend() ? *backend() : idle;
}

}  // namespace

void HeadlessBackend::start(const Settings& pSettings)
{
    // Starting again drops the earlier frame, picture sizes and sounds.
    stop();
    backend() = std::make_unique<Backend>();
    backend()->screen = pSettings.screen;
    Screen::setSize(pSettings.screen);
    Audio::setDevice(&backend()->audio);
    Engine::setDrawHook([] {
        Backend& running = *backend();
        Screen::setSize(running.screen);
        running.frame.record(running.screen, running.pictures);
    });
}

void HeadlessBackend::stop()
{
    if (!backend()) {
        return;
    }
    // The hook and the audio device refer into the backend, so both are detached before it is
    // freed.
    Engine::setDrawHook({});
    Audio::setDevice(nullptr);
    backend().reset();
}

bool HeadlessBackend::running()
{
    return backend() != nullptr;
}

const RenderFrame& HeadlessBackend::lastFrame()
{
    return parts().frame;
}

HeadlessPictures& HeadlessBackend::pictures()
{
    return parts().pictures;
}

SilentAudioDevice& HeadlessBackend::audio()
{
    return parts().audio;
}

}  // namespace engine
