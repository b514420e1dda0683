/*
 * Connects the UI layer to SDL through one process-wide instance that owns the font library and
 * the drawer. Starting installs the hooks for font metrics, picture sizes, keyboard and clipboard;
 * stopping takes them out again before the instance is freed. Typing travels separately: an SDL
 * event watch queues it under a lock, and the main thread later swaps the queue out and passes
 * each item to the UI's event system. Painting delivers waiting typing first, so a frame shows the
 * text that has just come in.
 */
#include "platform/sdl/SdlUi.h"

#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlUiDrawer.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRendererHost.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

namespace {

// The drawer is built with a reference to the fonts, so the fonts must stay declared first:
// members are built in this order and destroyed in reverse.
struct Running {
    SdlFontLibrary fonts;
    SdlUiDrawer drawer;
    Running(SDL_Renderer* pRenderer, SvgTextureCache& pTextures) : drawer(pRenderer, pTextures, fonts) {}
};

// An empty pointer means the UI is stopped; the other functions test for that.
std::unique_ptr<Running>& instance()
{
    static std::unique_ptr<Running> ui;
    return ui;
}

// An input method's text being composed, with its cursor.
struct Composition {
    std::string text;
    int cursor = 0;
};
using Typed = std::variant<std::string, UiEditKey, Composition>;

// Typing as SDL reports it. On Android the keyboard's events arrive from another thread, hence the lock; they
// are handed to the field on the main thread, through a second list kept for that so that neither is made anew.
struct Typing {
    std::mutex lock;
    std::vector<Typed> queue;
    std::vector<Typed> delivering;
    bool busy = false;  // delivering: a listener that asks for the typing again gets it on the next call
};

Typing& typing()
{
    static Typing t;
    return t;
}

// The editing key a key press stands for, if any.
std::optional<UiEditKey> editKeyOf(const SDL_Keysym& pKey)
{
    // Command on a Mac keyboard, Control elsewhere.
    const bool shortcut = (pKey.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Keys without an editing meaning give nothing and are not queued. A and V count only with the
    // shortcut modifier, so a plain "a" arrives once, as text.
    switch (pKey.sym) {
    case SDLK_BACKSPACE:
        return UiEditKey::BACKSPACE;
    case SDLK_DELETE:
        return UiEditKey::DELETE;
    case SDLK_LEFT:
        return UiEditKey::LEFT;
    case SDLK_RIGHT:
        return UiEditKey::RIGHT;
    case SDLK_HOME:
        return UiEditKey::HOME;
    case SDLK_END:
        return UiEditKey::END;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return UiEditKey::ESCAPE;
    case SDLK_PASTE:
        return UiEditKey::PASTE;
    case SDLK_INSERT:
        // Shift+Insert pastes; Insert alone does nothing.
        return (pKey.mod & KMOD_SHIFT) != 0 ? std::optional(UiEditKey::PASTE) : std::nullopt;
    case SDLK_a:
        return shortcut ? std::optional(UiEditKey::SELECT_ALL) : std::nullopt;
    case SDLK_v:
        return shortcut ? std::optional(UiEditKey::PASTE) : std::nullopt;
    default:
        // Enter comes through the input layer's keys.
        return std::nullopt;
    }
}

// SDL calls this as an event is added, possibly from another thread, and ignores the result for a
// watch, so the event still reaches the normal queue. Typing that comes while no field has the
// focus is dropped here, not kept for the next field.
int watchTyping(void*, SDL_Event* pEvent)
{
    if (!UiEventSystem::focus()) {
        return 1;
    }
    Typing& t = typing();
    if (pEvent->type == SDL_TEXTINPUT) {
        const std::lock_guard guard(t.lock);
        t.queue.emplace_back(std::string(pEvent->text.text));
    } else if (pEvent->type == SDL_TEXTEDITING) {
        const std::lock_guard guard(t.lock);
        t.queue.emplace_back(Composition{pEvent->edit.text, pEvent->edit.start});
    } else if (pEvent->type == SDL_KEYDOWN) {
        // The key is worked out before the lock is taken, so the lock covers no more than the
        // push.
        if (const auto key = editKeyOf(pEvent->key.keysym)) {
            const std::lock_guard guard(t.lock);
            t.queue.emplace_back(*key);
        }
    }
    return 1;
}

SDL_Rect sdlRect(const Rect& pRect)
{
    // The position is cut to whole pixels and the size rounded up: x 10.6 with width 20.2 becomes
    // 10 and 21.
    return {static_cast<int>(pRect.x), static_cast<int>(pRect.y), static_cast<int>(std::ceil(pRect.width)),
            static_cast<int>(std::ceil(pRect.height))};
}

std::string clipboardText()
{
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL hands over ownership of the clipboard's text, so it is freed once copied; a null result
    // becomes an empty string.
    SDL_free(text);
    return copy;
}

}  // namespace

void SdlUi::start(SDL_Renderer* pRenderer, SvgTextureCache& pTextures)
{
    // A second start replaces the first completely, so the event watch is not registered twice.
    stop();
    instance() = std::make_unique<Running>(pRenderer, pTextures);
    FontMetrics::setActive(&instance()->fonts);
    // The hook keeps a reference to the cache, which therefore has to live until stop() clears it.
    Image::setSpriteSizeProvider(
        [&pTextures](const Sprite& pSprite) { return pTextures.pictureSize(pSprite.assetPath()); });
    UiRendererHost::setPictureSizes(&pTextures);
    ScreenKeyboard::setBackend({[](const Rect& pField) {
                                    const SDL_Rect area = sdlRect(pField);
                                    SDL_SetTextInputRect(&area);
                                    SDL_StartTextInput();
                                },
                                [] { SDL_StopTextInput(); },
                                [](const Rect& pCaret) {
                                    const SDL_Rect area = sdlRect(pCaret);
                                    SDL_SetTextInputRect(&area);
                                }});
    Clipboard::setBackend({&clipboardText});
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
    // The watch goes first, so nothing more is queued while the rest is taken down.
    SDL_DelEventWatch(&watchTyping, nullptr);
    // Hidden while the backend is still set, because that backend is what reaches
    // SDL_StopTextInput.
    ScreenKeyboard::hide();
    ScreenKeyboard::setBackend({});
    Clipboard::setBackend({});
    Image::setSpriteSizeProvider({});
    UiRendererHost::setPictureSizes(nullptr);
    // The metrics point at the fonts inside the instance, so the pointer is cleared before the
    // instance is destroyed.
    FontMetrics::setActive(nullptr);
    instance().reset();
    const std::lock_guard guard(typing().lock);
    // Typing left over from this run must not reach a field after the next start.
    typing().queue.clear();
}

bool SdlUi::running()
{
    return instance() != nullptr;
}

void SdlUi::deliverTyping()
{
    Typing& t = typing();
    if (t.busy) {
        return;
    }
    t.busy = true;
    {
        const std::lock_guard guard(t.lock);
        // The lock is held for the swap alone. A listener below may cause SDL to add an event, and
        // the watch would then lock the same non-recursive mutex on this thread.
        t.delivering.swap(t.queue);
    }
    for (const Typed& item : t.delivering) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            UiEventSystem::textInput(*text);
        } else if (const auto* composition = std::get_if<Composition>(&item)) {
            UiEventSystem::textEditing(composition->text, composition->cursor);
        } else {
            UiEventSystem::editKey(std::get<UiEditKey>(item));
        }
    }
    // Clearing keeps the vector's capacity, and the next swap gives that storage back to the
    // queue.
    t.delivering.clear();
    t.busy = false;
}

void SdlUi::draw(Vec2 pScreenSize)
{
    paint(pScreenSize);
    drawPainted();
}

void SdlUi::paint(Vec2 pScreenSize)
{
    if (!instance()) {
        return;
    }
    deliverTyping();
    instance()->drawer.paint(pScreenSize);
}

void SdlUi::drawPainted()
{
    if (instance()) {
        instance()->drawer.drawPainted();
    }
}

SdlFontLibrary* SdlUi::fonts()
{
    // The pointer is good until stop() or another start(), which destroy the library.
    return running() ? &instance()->fonts : nullptr;
}

SdlUiDrawer* SdlUi::drawer()
{
    return instance() ? &instance()->drawer : nullptr;
}

}  // namespace engine
