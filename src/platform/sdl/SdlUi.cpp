#include "platform/sdl/SdlUi.h"

#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlUiDrawer.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRendererHost.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

namespace {

struct Running {
    SdlFontLibrary fonts;
    SdlUiDrawer drawer;
    Running(SDL_Renderer* pRenderer, SvgTextureCache& pTextures) : drawer(pRenderer, pTextures, fonts) {}
};

std::unique_ptr<Running>& instance()
{
    static std::unique_ptr<Running> ui;
    return ui;
}

// Typing as SDL reports it. On Android the keyboard's events arrive from another thread, hence the lock; they
// are handed to the field on the main thread.
struct Typing {
    std::mutex lock;
    std::vector<std::variant<std::string, UiEditKey>> queue;
};

Typing& typing()
{
    static Typing t;
    return t;
}

int watchTyping(void*, SDL_Event* pEvent)
{
    if (!UiEventSystem::focus()) {
        return 1;
    }
    Typing& t = typing();
    if (pEvent->type == SDL_TEXTINPUT) {
        const std::lock_guard guard(t.lock);
        t.queue.emplace_back(std::string(pEvent->text.text));
    } else if (pEvent->type == SDL_KEYDOWN) {
        const SDL_Keycode key = pEvent->key.keysym.sym;
        const std::lock_guard guard(t.lock);
        if (key == SDLK_BACKSPACE) {
            t.queue.emplace_back(UiEditKey::BACKSPACE);
        } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            t.queue.emplace_back(UiEditKey::ESCAPE);
        }
        // Enter comes through the input layer's keys.
    }
    return 1;
}

}  // namespace

void SdlUi::start(SDL_Renderer* pRenderer, SvgTextureCache& pTextures)
{
    stop();
    instance() = std::make_unique<Running>(pRenderer, pTextures);
    FontMetrics::setActive(&instance()->fonts);
    Image::setSpriteSizeProvider(
        [&pTextures](const Sprite& pSprite) { return pTextures.pictureSize(pSprite.assetPath()); });
    UiRendererHost::setPictureSizes(&pTextures);
    ScreenKeyboard::setBackend({[](const Rect& pField) {
                                    const SDL_Rect area{static_cast<int>(pField.x), static_cast<int>(pField.y),
                                                        static_cast<int>(std::ceil(pField.width)),
                                                        static_cast<int>(std::ceil(pField.height))};
                                    SDL_SetTextInputRect(&area);
                                    SDL_StartTextInput();
                                },
                                [] { SDL_StopTextInput(); }});
    // Desktop SDL types into nothing until a field asks for the keyboard.
    SDL_StopTextInput();
    SDL_AddEventWatch(&watchTyping, nullptr);
    UiEventSystem::install();
}

void SdlUi::stop()
{
    if (!instance()) {
        return;
    }
    SDL_DelEventWatch(&watchTyping, nullptr);
    ScreenKeyboard::hide();
    ScreenKeyboard::setBackend({});
    Image::setSpriteSizeProvider({});
    UiRendererHost::setPictureSizes(nullptr);
    FontMetrics::setActive(nullptr);
    instance().reset();
    const std::lock_guard guard(typing().lock);
    typing().queue.clear();
}

bool SdlUi::running()
{
    return instance() != nullptr;
}

void SdlUi::deliverTyping()
{
    std::vector<std::variant<std::string, UiEditKey>> queued;
    {
        const std::lock_guard guard(typing().lock);
        queued.swap(typing().queue);
    }
    for (const auto& item : queued) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            UiEventSystem::textInput(*text);
        } else {
            UiEventSystem::editKey(std::get<UiEditKey>(item));
        }
    }
}

void SdlUi::draw(Vec2 pScreenSize)
{
    if (!instance()) {
        return;
    }
    deliverTyping();
    instance()->drawer.draw(pScreenSize);
}

SdlFontLibrary* SdlUi::fonts()
{
    return running() ? &instance()->fonts : nullptr;
}

SdlUiDrawer* SdlUi::drawer()
{
    return instance() ? &instance()->drawer : nullptr;
}

}  // namespace engine
